# The header-only libraries of the command line: CLI11 reads the arguments, nlohmann/json writes
# the JSON documents (the CLI tests read them with it too). Both are found through their CMake
# packages; where a package lacks its config file, the header alone is enough.
find_package(CLI11 CONFIG QUIET)
if(NOT TARGET CLI11::CLI11)
    find_path(MIZWAR_CLI11_INCLUDE_DIR CLI/CLI.hpp REQUIRED)
    add_library(CLI11::CLI11 INTERFACE IMPORTED)
    target_include_directories(CLI11::CLI11 INTERFACE "${MIZWAR_CLI11_INCLUDE_DIR}")
endif()

find_package(nlohmann_json CONFIG QUIET)
if(NOT TARGET nlohmann_json::nlohmann_json)
    find_path(MIZWAR_NLOHMANN_JSON_INCLUDE_DIR nlohmann/json.hpp REQUIRED)
    add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
    target_include_directories(nlohmann_json::nlohmann_json
                               INTERFACE "${MIZWAR_NLOHMANN_JSON_INCLUDE_DIR}")
endif()
