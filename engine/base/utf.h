#pragma once

#include <string>
#include <string_view>

namespace mizwar {

// UTF-8 <-> UTF-16 conversion for the engine's edges (files, the command line).
// Invalid UTF-8 bytes become U+FFFD; unpaired surrogates are written as U+FFFD.
std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);
// The same conversion written at `out`, which has room for utf8.size() units (every byte gives at
// most one unit); returns the end of what was written.
char16_t* decodeUtf8(std::string_view utf8, char16_t* out);

// True when `bytes` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool isValidUtf8(std::string_view bytes);

} // namespace mizwar
