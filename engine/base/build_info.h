#pragma once

#include <string_view>

namespace mizwar {

// What the program says of itself, so that a figure seen in a window or printed by the command
// line can be traced to a build. Both come from the build (the source file is made by
// cmake/write_build_info.cmake): one place for the whole program.

// The program's version: the project version of the top CMakeLists.txt, as "4.4.3".
std::u16string_view programVersion();

// The day the program was built, as "2026/12/13" (UTC).
std::u16string_view buildDate();

} // namespace mizwar
