#include "text_file_input.h"

#include "base/utf.h"
#include "command.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace mizwar::cli {

namespace {

constexpr std::u16string_view kNoSuchFile = u"لا يوجد ملف نصي بهذا الاسم";
constexpr std::u16string_view kTooLarge = u"الملف النصي أكبر من 16 ميغابايت";
constexpr std::u16string_view kNotText = u"الملف ليس نصا بترميز UTF-8 أو UTF-16";

std::u16string fromUtf16(std::string_view command, std::string_view bytes, bool bigEndian) {
    if (bytes.size() % 2 != 0)
        throw Refusal(command, kNotText);
    std::u16string text;
    text.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        text.push_back(static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a));
    }
    // Surrogates must come in pairs.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF)
                throw Refusal(command, kNotText);
            ++i;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            throw Refusal(command, kNotText);
        }
    }
    return text;
}

} // namespace

std::u16string readTextFileArgument(std::string_view command, const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw Refusal(command, kNoSuchFile);
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        throw Refusal(command, kNoSuchFile);
    if (size > kMaxTextFileBytes)
        throw Refusal(command, kTooLarge);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Refusal(command, kNoSuchFile);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string_view view = bytes;
    if (view.starts_with("\xFF\xFE"))
        return fromUtf16(command, view.substr(2), false);
    if (view.starts_with("\xFE\xFF"))
        return fromUtf16(command, view.substr(2), true);
    const std::string_view utf8 = view.starts_with("\xEF\xBB\xBF") ? view.substr(3) : view;
    if (!isValidUtf8(utf8))
        throw Refusal(command, kNotText);
    return utf8ToUtf16(utf8);
}

} // namespace mizwar::cli
