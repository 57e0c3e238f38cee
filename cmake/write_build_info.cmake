# Writes the source file that tells the program its version and the day it was built.
# Run at every build (see engine/CMakeLists.txt) with -DVERSION=<project version> -DOUTPUT=<file>;
# the file is replaced only when its text changes (a new version or a new day), so an unchanged
# build recompiles nothing. The day honours SOURCE_DATE_EPOCH, for reproducible builds.
string(TIMESTAMP day "%Y/%m/%d" UTC)
set(text "// Made at build time by cmake/write_build_info.cmake; not to be edited.
#include \"base/build_info.h\"

namespace mizwar {

std::u16string_view programVersion() {
    return u\"${VERSION}\";
}

std::u16string_view buildDate() {
    return u\"${day}\";
}

} // namespace mizwar
")
file(WRITE "${OUTPUT}.new" "${text}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
