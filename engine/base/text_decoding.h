#pragma once

// The text of a file's bytes: UTF-16 with its byte order mark, or UTF-8 with or without one; and
// the Windows Arabic code page (1256) that older files of Arabic text are written in.

#include <optional>
#include <string>
#include <string_view>

namespace mizwar {

// The text of `bytes` when they are UTF-16 after a byte order mark (either byte order, surrogates
// paired) or well-formed UTF-8 (its mark dropped); nothing otherwise.
std::optional<std::u16string> decodeUnicodeText(std::string_view bytes);

// `bytes` read in the Windows Arabic code page: every byte is one character.
std::u16string decodeWindows1256(std::string_view bytes);

} // namespace mizwar
