#include "letter_codes/code_file.h"

#include "base/atomic_write.h"
#include "base/bounded_file.h"
#include "base/utf.h"

#include <limits>
#include <vector>

namespace mizwar {

namespace {

// The file's text, honouring a UTF-8 or UTF-16 byte-order mark; UTF-8 otherwise. Line 1 of
// files written by the Windows program may be in an Arabic code page: it is ignored anyway,
// and the value lines are plain ASCII in every encoding.
std::u16string decodeFileText(std::string_view bytes) {
    auto byteAt = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    if (bytes.size() >= 2 &&
        ((byteAt(0) == 0xFF && byteAt(1) == 0xFE) || (byteAt(0) == 0xFE && byteAt(1) == 0xFF))) {
        const bool little = byteAt(0) == 0xFF;
        std::u16string text;
        text.reserve(bytes.size() / 2);
        for (std::size_t k = 2; k + 1 < bytes.size(); k += 2) {
            const char16_t lo = little ? byteAt(k) : byteAt(k + 1);
            const char16_t hi = little ? byteAt(k + 1) : byteAt(k);
            text.push_back(static_cast<char16_t>(hi << 8 | lo));
        }
        return text;
    }
    if (bytes.size() >= 3 && byteAt(0) == 0xEF && byteAt(1) == 0xBB && byteAt(2) == 0xBF)
        bytes.remove_prefix(3);
    return utf8ToUtf16(bytes);
}

// Lines split at CRLF, LF or CR; a line end after the last line does not start another line.
std::vector<std::u16string> splitLines(std::u16string_view text) {
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] != u'\r' && text[k] != u'\n')
            continue;
        lines.emplace_back(text.substr(start, k - start));
        if (text[k] == u'\r' && k + 1 < text.size() && text[k + 1] == u'\n')
            ++k;
        start = k + 1;
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

std::u16string trimBlanks(std::u16string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return std::u16string(s);
}

} // namespace

std::optional<std::int32_t> parseCodeValue(std::u16string_view cell) {
    const std::u16string s = trimBlanks(cell);
    std::u16string_view v = s;
    bool negative = false;
    if (!v.empty() && (v.front() == u'-' || v.front() == u'+')) {
        negative = v.front() == u'-';
        v.remove_prefix(1);
    }
    if (v.empty())
        return std::nullopt;
    std::int64_t m = 0;
    for (char16_t c : v) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        m = m * 10 + (c - u'0');
        if (m > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -m : m;
    if (value > std::numeric_limits<std::int32_t>::max() ||
        value < std::numeric_limits<std::int32_t>::min())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

CodeFileContents parseCodeFile(std::string_view bytes) {
    const std::vector<std::u16string> lines = splitLines(decodeFileText(bytes));
    // Line n (1-based) holds row n - 1; line 1 is the caption.
    auto lineOfRow = [&](std::size_t row) -> const std::u16string* {
        return row < lines.size() ? &lines[row] : nullptr;
    };

    CodeFileContents c;
    c.state = CodeFileState::Read;
    CodeTable table;
    for (std::size_t row = 1; row <= kCodeLetterRows; ++row) {
        const std::u16string* line = lineOfRow(row);
        c.cells[row - 1] = line ? trimBlanks(*line) : std::u16string();
        const auto value = line ? parseCodeValue(*line) : std::nullopt;
        if (value)
            table.values[row - 1] = *value;
        else
            c.state = CodeFileState::Damaged;
    }
    // The mark rows count only when all ten are numbers; an older file without them (or with
    // an empty row 40, the way such files were recognised) gives ten zeros.
    bool marksUsable = true;
    for (std::size_t row = kCodeLetterRows + 1; row <= kCodeRows; ++row) {
        const std::u16string* line = lineOfRow(row);
        const auto value = line ? parseCodeValue(*line) : std::nullopt;
        if (!value) {
            marksUsable = false;
            break;
        }
        table.values[row - 1] = *value;
    }
    for (std::size_t row = kCodeLetterRows + 1; row <= kCodeRows; ++row) {
        if (marksUsable) {
            c.cells[row - 1] = trimBlanks(*lineOfRow(row));
        } else {
            c.cells[row - 1].assign(1, u'0');
            table.values[row - 1] = 0;
        }
    }
    c.marksZeroed = !marksUsable;
    if (c.state == CodeFileState::Read)
        c.table = table;
    return c;
}

CodeFileContents readCodeFile(const std::filesystem::path& path) {
    const FileBytes file = readBoundedFile(path, kMaxCodeFileBytes);
    if (file.state == FileReadState::Read)
        return parseCodeFile(file.bytes);
    // A folder, a pipe, a device, a file far too large or one that cannot be read is no code
    // table: it counts as damaged, and nothing of it is read.
    CodeFileContents c;
    c.state =
        file.state == FileReadState::Missing ? CodeFileState::Missing : CodeFileState::Damaged;
    c.cells.fill(std::u16string(1, u'0'));
    return c;
}

CodeTable loadCodeFile(const std::filesystem::path& path) {
    return readCodeFile(path).table;
}

std::string formatCodeFile(const CodeTable& table) {
    std::string out = "\xEF\xBB\xBF" + utf16ToUtf8(kCodeFileCaption) + "\r\n";
    for (std::int32_t v : table.values)
        out.append(std::to_string(v)).append("\r\n");
    return out;
}

bool writeCodeFile(const std::filesystem::path& path, const CodeTable& table) {
    return writeFileAtomically(path, formatCodeFile(table));
}

} // namespace mizwar
