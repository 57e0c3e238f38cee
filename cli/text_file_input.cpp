/*
 * Reads a file named on the command line as UTF-16 text. It refuses with one sentence when the
 * path is not a regular file, cannot be sized or opened, is larger than kMaxTextFileBytes, or
 * fails decodeUnicodeText.
 */
#include "text_file_input.h"

#include "base/text_decoding.h"
#include "command.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <system_error>

namespace mizwar::cli {

namespace {

constexpr std::u16string_view kNoSuchFile = u"لا يوجد ملف نصي بهذا الاسم";
constexpr std::u16string_view kTooLarge = u"الملف النصي أكبر من 16 ميغابايت";
constexpr std::u16string_view kNotText = u"الملف ليس نصا بترميز UTF-8 أو UTF-16";

} // namespace

std::u16string readTextFileArgument(std::string_view command, const std::filesystem::path& path) {
    // The error_code overloads keep filesystem failures from throwing; a failure is reported as
    // the no-such-file refusal instead.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw Refusal(command, kNoSuchFile);
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        throw Refusal(command, kNoSuchFile);
    // The size is checked before reading, so an oversized file is never loaded into memory.
    if (size > kMaxTextFileBytes)
        throw Refusal(command, kTooLarge);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Refusal(command, kNoSuchFile);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::optional<std::u16string> text = decodeUnicodeText(bytes);
    if (!text)
        throw Refusal(command, kNotText);
    return std::move(*text);
}

} // namespace mizwar::cli
