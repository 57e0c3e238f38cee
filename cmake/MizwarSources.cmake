# The public sources the program's text data is made from. They are never part of the project:
# the build reads them from ../shared/data beside the checkout, or from the folder named by the
# MIZWAR_SOURCES environment variable (or CMake variable).
if(DEFINED ENV{MIZWAR_SOURCES} AND NOT MIZWAR_SOURCES)
    set(MIZWAR_SOURCES "$ENV{MIZWAR_SOURCES}")
endif()
if(NOT MIZWAR_SOURCES)
    get_filename_component(MIZWAR_SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/../shared/data" ABSOLUTE)
endif()
set(MIZWAR_SOURCES "${MIZWAR_SOURCES}" CACHE PATH "Folder holding the public text sources" FORCE)

set(MIZWAR_SOURCE_FILES
    tanzil-uthmani-1.0.2/quran-uthmani.xml
    tanzil-uthmani-1.0.2/quran-data.xml
    tanzil-simple-1.0.2/quran-simple.xml
    qac-morphology-0.4/quranic-corpus-morphology-0.4.from-tf.tsv)

set(_missing "")
foreach(f IN LISTS MIZWAR_SOURCE_FILES)
    if(NOT EXISTS "${MIZWAR_SOURCES}/${f}")
        string(APPEND _missing "\n    ${f}")
    endif()
endforeach()
if(_missing)
    message(FATAL_ERROR
        "Mizwar's text data is built from public sources that were not found in\n"
        "    ${MIZWAR_SOURCES}\n"
        "Missing:${_missing}\n"
        "They are the Tanzil Uthmani and Simple texts 1.0.2 (tanzil.net) and the Quranic Arabic "
        "Corpus morphology 0.4 (corpus.quran.com), as listed in ../shared/data/README.md. Put them "
        "in ../shared/data beside the checkout, or set MIZWAR_SOURCES to the folder that holds them.")
endif()
