#include "base/utf.h"

namespace mizwar {

namespace {

// One sequence that is not a plain ASCII byte or a well-formed two-byte character, at in[i]:
// writes its one or two units and returns the bytes it takes.
size_t decodeSequence(std::string_view in, size_t i, char16_t*& out) {
    const size_t n = in.size();
    auto cont = [&](size_t k) {
        return k < n && (static_cast<unsigned char>(in[k]) & 0xC0) == 0x80;
    };
    const unsigned char c = static_cast<unsigned char>(in[i]);
    char32_t cp = 0xFFFD;
    size_t len = 1;
    if (c < 0x80) {
        cp = c;
    } else if ((c & 0xE0) == 0xC0 && cont(i + 1)) {
        cp = (char32_t(c & 0x1F) << 6) | (in[i + 1] & 0x3F);
        len = 2;
        if (cp < 0x80) { // overlong: only the lead byte is consumed
            cp = 0xFFFD;
            len = 1;
        }
    } else if ((c & 0xF0) == 0xE0 && cont(i + 1) && cont(i + 2)) {
        cp = (char32_t(c & 0x0F) << 12) | (char32_t(in[i + 1] & 0x3F) << 6) | (in[i + 2] & 0x3F);
        len = 3;
        if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) {
            cp = 0xFFFD;
            len = 1;
        }
    } else if ((c & 0xF8) == 0xF0 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
        cp = (char32_t(c & 0x07) << 18) | (char32_t(in[i + 1] & 0x3F) << 12) |
             (char32_t(in[i + 2] & 0x3F) << 6) | (in[i + 3] & 0x3F);
        len = 4;
        if (cp < 0x10000 || cp > 0x10FFFF) {
            cp = 0xFFFD;
            len = 1;
        }
    }
    if (cp >= 0x10000) {
        cp -= 0x10000;
        *out++ = static_cast<char16_t>(0xD800 + (cp >> 10));
        *out++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
        *out++ = static_cast<char16_t>(cp);
    }
    return len;
}

} // namespace

char16_t* decodeUtf8(std::string_view in, char16_t* out) {
    const size_t n = in.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(in[i]);
        // The common cases first: ASCII and the two-byte letters and marks of the Arabic text.
        if (c < 0x80) {
            *out++ = c;
            ++i;
            continue;
        }
        if ((c & 0xE0) == 0xC0 && c >= 0xC2 && i + 1 < n &&
            (static_cast<unsigned char>(in[i + 1]) & 0xC0) == 0x80) {
            *out++ = static_cast<char16_t>(((c & 0x1F) << 6) | (in[i + 1] & 0x3F));
            i += 2;
            continue;
        }
        i += decodeSequence(in, i, out);
    }
    return out;
}

std::u16string utf8ToUtf16(std::string_view in) {
    // Every byte gives at most one unit (a four-byte character gives two).
    std::u16string out(in.size(), u'\0');
    out.resize(static_cast<size_t>(decodeUtf8(in, out.data()) - out.data()));
    return out;
}

std::string utf16ToUtf8(std::u16string_view in) {
    std::string out;
    out.reserve(in.size() * 2);
    for (size_t i = 0; i < in.size(); ++i) {
        char32_t cp = in[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 &&
            in[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (in[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

bool isValidUtf8(std::string_view bytes) {
    // Whatever decodes without a replacement character encodes back to the very same bytes.
    return utf16ToUtf8(utf8ToUtf16(bytes)) == bytes;
}

} // namespace mizwar
