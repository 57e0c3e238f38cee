/*
 * Loads an INI settings file into an ordered model of preamble comments and sections of lines,
 * answers lookups that ignore ASCII case, applies writes and erases, and writes the whole model
 * back. The constructor reads bounded bytes and turns away UTF-16 without a mark; parse then
 * decodes to UTF-16, splits lines and fills preamble_, sections_ and the name indexes. Sections
 * are found through sectionIndex_. Keys are scanned in order while a section has fewer than
 * kIndexedKeys lines and looked up in its keys map from then on, so addLine, reindexKeys and
 * reindexSections must follow every change to lines or sections. toBytes emits UTF-8 with the
 * remembered mark and line end, quoting through storedValue so that values read back unchanged.
 */
#include "base/ini_file.h"

#include "base/ascii_text.h"
#include "base/atomic_write.h"
#include "base/bounded_file.h"
#include "base/utf.h"

#include <algorithm>
#include <system_error>

namespace mizwar {

namespace {

// Only these four count as blanks: CR and LF have already split the text into lines, and NUL or
// other control characters are kept as part of a name or value.
bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\f' || c == u'\v';
}

std::u16string_view trim(std::u16string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool isQuote(char16_t c) {
    return c == u'"' || c == u'\'';
}

// A value enclosed in a matching pair of quotes is read without them, as Windows does.
std::u16string_view unquote(std::u16string_view v) {
    // At least two units are needed, so a lone `"` is no pair; `"a b"` gives `a b`, while `'x"` is
    // left as it is because its ends differ.
    if (v.size() >= 2 && isQuote(v.front()) && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::u16string decodeUtf16(std::string_view bytes, bool littleEndian, bool& clean) {
    std::u16string out;
    out.reserve(bytes.size() / 2);
    // A trailing odd byte is dropped; parse has already marked the file damaged from its size.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        // Little endian takes the second byte as the high one: bytes 41 00 give U+0041.
        out.push_back(static_cast<char16_t>(littleEndian ? (b << 8 | a) : (a << 8 | b)));
    }
    // A lone half of a surrogate pair is no character: U+FFFD, as for bad UTF-8 bytes.
    for (size_t i = 0; i < out.size(); ++i) {
        const bool high = out[i] >= 0xD800 && out[i] <= 0xDBFF;
        const bool low = out[i] >= 0xDC00 && out[i] <= 0xDFFF;
        // A high half followed by a low half is one valid pair, so the low half is skipped rather
        // than replaced.
        if (high && i + 1 < out.size() && out[i + 1] >= 0xDC00 && out[i + 1] <= 0xDFFF)
            ++i; // a whole pair
        else if (high || low) {
            out[i] = 0xFFFD;
            clean = false;
        }
    }
    return out;
}

// A text file holds no NUL bytes; a file in which every other byte or so is NUL is UTF-16
// written without its byte-order mark, whose bytes read as UTF-8 give nothing but damage.
bool looksLikeUtf16WithoutMark(std::string_view bytes) {
    // A file with a UTF-16 mark is decoded by parse, and fewer than two bytes cannot hold a UTF-16
    // unit.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") || bytes.size() < 2)
        return false;
    const auto nuls = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\0'));
    // A quarter of the bytes being NUL is enough: 100 bytes with 25 NULs count as UTF-16, while
    // ASCII text written as UTF-16 is about half NULs.
    return nuls * 4 >= bytes.size();
}

bool validSectionName(std::u16string_view name) {
    // A name with blanks at its ends would be trimmed on reading and so come back different; an
    // empty name passes, as parse also makes one from `[]`.
    if (name != trim(name))
        return false;
    for (char16_t c : name)
        if (c == u']' || c == u'\r' || c == u'\n' || c == u'\0')
            return false;
    return true;
}

bool validKeyName(std::u16string_view key) {
    if (key.empty() || key != trim(key))
        return false;
    // Such a line would be read back as a section header or a comment.
    if (key.front() == u'[' || key.front() == u';' || key.front() == u'#')
        return false;
    for (char16_t c : key)
        if (c == u'=' || c == u'\r' || c == u'\n' || c == u'\0')
            return false;
    return true;
}

// The value as it must stand in the file to be read back unchanged.
std::u16string storedValue(std::u16string_view value) {
    std::u16string out;
    out.reserve(value.size() + 2);
    for (char16_t c : value) {
        if (c == u'\r' || c == u'\n')
            out.push_back(u' ');
        else if (c != u'\0')
            out.push_back(c);
    }
    // Quotes are added when trimming or unquote would change the text on reading. ` a` is stored
    // as `" a"`, and `"x"` as `""x""`, which parse unquotes back to `"x"`; an empty value stays
    // empty.
    const bool needsQuotes = !out.empty() && (out != trim(out) || unquote(out) != out);
    if (needsQuotes)
        return u"\"" + out + u"\"";
    return out;
}

} // namespace

IniFile::IniFile(std::filesystem::path path) : path_(std::move(path)) {
    const FileBytes file = readBoundedFile(path_, kMaxFileBytes);
    fileState_ = file.state;
    // Only Read goes on to parsing; Missing keeps its own result and every other state of the file
    // counts as Unreadable, leaving the contents empty.
    switch (file.state) {
    case FileReadState::Missing:
        loadResult_ = LoadResult::Missing;
        return;
    case FileReadState::Read:
        break;
    default:
        loadResult_ = LoadResult::Unreadable;
        return;
    }
    if (looksLikeUtf16WithoutMark(file.bytes)) {
        // Whatever it holds cannot be told apart from damage; it is left as it is.
        loadResult_ = LoadResult::Unreadable;
        return;
    }
    // A damaged file still keeps every line that could be read; only the result tells the two
    // apart.
    loadResult_ = parse(file.bytes) ? LoadResult::Read : LoadResult::Damaged;
}

bool IniFile::parse(std::string_view bytes) {
    // Everything is reset first, so parse can replace earlier contents, including the mark and
    // line-end style that toBytes uses.
    preamble_.clear();
    sections_.clear();
    sectionIndex_.clear();
    byteOrderMark_ = false;
    crlf_ = false;
    bool clean = true;

    std::u16string text;
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        byteOrderMark_ = true;
        // An odd byte count means the last unit is cut off; decodeUtf16 drops it.
        clean = bytes.size() % 2 == 0;
        // FF FE marks little endian, FE FF big endian.
        text = decodeUtf16(bytes.substr(2), bytes[0] == '\xFF', clean);
    } else {
        if (bytes.starts_with("\xEF\xBB\xBF")) {
            byteOrderMark_ = true;
            bytes.remove_prefix(3);
        }
        text = utf8ToUtf16(bytes);
        // Valid UTF-8 converts back to the very same bytes; invalid bytes became U+FFFD.
        if (utf16ToUtf8(text) != bytes)
            clean = false;
    }

    const size_t firstBreak = text.find_first_of(u"\r\n");
    // The style is taken from the first break alone: CR LF there gives CR LF on saving; a file
    // with no break, or one whose first break is LF or a lone CR, is written with LF.
    crlf_ = firstBreak != std::u16string::npos && text.compare(firstBreak, 2, u"\r\n") == 0;

    Section* current = nullptr;
    bool inSection = false; // false before the first section
    size_t pos = 0;
    // `<=` lets a last line without a break be read. For "a\n" the second pass reads an empty line
    // at position 2, which is skipped, and pos becomes 3.
    while (pos <= text.size()) {
        size_t end = text.find_first_of(u"\r\n", pos);
        if (end == std::u16string::npos)
            end = text.size();
        const std::u16string_view raw(text.data() + pos, end - pos);
        pos = end + 1;
        // CR LF is one break; a lone CR or a lone LF each ends a line on its own.
        if (end < text.size() && text[end] == u'\r' && pos < text.size() && text[pos] == u'\n')
            ++pos;

        // The length is counted in UTF-16 units of the untrimmed line.
        if (raw.size() > kMaxLineLength || raw.find(u'\0') != std::u16string_view::npos) {
            clean = false;
            continue;
        }
        const std::u16string_view line = trim(raw);
        if (line.empty())
            continue;
        // A comment keeps the whole trimmed line in key and belongs to the section it follows, or
        // to the preamble before any section.
        if (line.front() == u';' || line.front() == u'#') {
            Line comment{std::u16string(line), {}, true};
            if (inSection)
                addLine(*current, std::move(comment));
            else
                preamble_.push_back(std::move(comment));
            continue;
        }
        // Text after `]` is ignored. In `[ Main ] x`, close is 6 and the name is `Main`; without
        // `]` the rest of the line, trimmed, is the name.
        if (line.front() == u'[') {
            const size_t close = line.find(u']');
            if (close == std::u16string_view::npos)
                clean = false; // taken as a section all the same, so its keys stay in it
            const std::u16string_view name =
                trim(line.substr(1, close == line.npos ? line.npos : close - 1));
            // A repeated header returns the existing section, so its keys join the first one of
            // that name.
            current = &sectionForWriting(name);
            inSection = true;
            continue;
        }
        const size_t equals = line.find(u'=');
        const std::u16string_view key =
            equals == line.npos ? std::u16string_view{} : trim(line.substr(0, equals));
        // A line without `=`, one such as `=x` with an empty key, and any key before the first
        // section are all dropped.
        if (!inSection || key.empty()) {
            clean = false;
            continue;
        }
        // The value is trimmed before unquoting, so ` "a b" ` gives `a b`. A repeated key is kept
        // as its own line; the index keeps the first.
        addLine(*current, Line{std::u16string(key),
                               std::u16string(unquote(trim(line.substr(equals + 1)))), false});
    }
    return clean;
}

std::string IniFile::toBytes() const {
    const std::u16string_view lineEnd = crlf_ ? u"\r\n" : u"\n";
    std::u16string text;
    for (const Line& line : preamble_) {
        text += line.key;
        text += lineEnd;
    }
    // A blank line is written before each section except the first, and before the first as well
    // when there is a preamble. Blank lines of the read file are not kept, so this is the only
    // spacing.
    bool first = preamble_.empty();
    for (const Section& section : sections_) {
        if (!first)
            text += lineEnd;
        first = false;
        text += u"[" + section.name + u"]";
        text += lineEnd;
        for (const Line& line : section.lines) {
            if (line.comment) {
                text += line.key;
            } else {
                text += line.key;
                text += u'=';
                text += storedValue(line.value);
            }
            text += lineEnd;
        }
    }
    // Text read as UTF-16 is written back as UTF-8, with the UTF-8 mark when the file had any
    // mark.
    std::string bytes = byteOrderMark_ ? "\xEF\xBB\xBF" : "";
    bytes += utf16ToUtf8(text);
    return bytes;
}

bool IniFile::save() const {
    // An object with no path, from the default constructor, fails here without touching any file.
    return !path_.empty() && saveAs(path_);
}

bool IniFile::saveAs(const std::filesystem::path& path) const {
    return writeFileAtomically(path, toBytes());
}

// Letters are lowered the same way SameName compares them, so names that compare equal always hash
// alike, as the unordered map requires.
size_t IniFile::NameHash::operator()(std::u16string_view name) const {
    size_t hash = 14695981039346656037ull; // FNV-1a over the units as names are compared
    for (char16_t c : name) {
        hash ^= asciiLower(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

bool IniFile::SameName::operator()(std::u16string_view a, std::u16string_view b) const {
    return sameIgnoringAsciiCase(a, b);
}

const IniFile::Section* IniFile::findSection(std::u16string_view name) const {
    const auto found = sectionIndex_.find(name);
    // The pointer leads into sections_ and lasts only until a section is added or erased.
    return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

IniFile::Section* IniFile::findSection(std::u16string_view name) {
    const auto found = sectionIndex_.find(name);
    return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

IniFile::Section& IniFile::sectionForWriting(std::u16string_view name) {
    if (Section* s = findSection(name))
        return *s;
    // The index gets the position the new section is about to take; the reference returned lasts
    // until the next section is added.
    sectionIndex_.emplace(std::u16string(name), sections_.size());
    sections_.push_back(Section{std::u16string(name), {}, {}});
    return sections_.back();
}

const IniFile::Line* IniFile::findKey(std::u16string_view section, std::u16string_view key) const {
    const Section* s = findSection(section);
    return s ? findKey(*s, key) : nullptr;
}

const IniFile::Line* IniFile::findKey(const Section& section, std::u16string_view key) {
    // The threshold counts every line, comments included. Below it the scan returns the first key
    // of that name and skips comments.
    if (section.lines.size() < kIndexedKeys) {
        for (const Line& line : section.lines)
            if (!line.comment && sameIgnoringAsciiCase(line.key, key))
                return &line;
        return nullptr;
    }
    const auto found = section.keys.find(key);
    return found == section.keys.end() ? nullptr : &section.lines[found->second];
}

// A repeated key is kept in its place but not indexed: the first of that name is the one read.
void IniFile::addLine(Section& section, Line line) {
    // Once the index exists, each new key joins it; try_emplace leaves an earlier key of the same
    // name in place.
    if (!line.comment && section.lines.size() >= kIndexedKeys)
        section.keys.try_emplace(line.key, section.lines.size());
    section.lines.push_back(std::move(line));
    // The index is built in one go when the section reaches kIndexedKeys lines. With 15 lines,
    // adding the 16th builds it over all 16; the 17th then goes in through the branch above.
    if (section.lines.size() == kIndexedKeys)
        reindexKeys(section);
}

void IniFile::reindexKeys(Section& section) {
    section.keys.clear();
    // Below the threshold the map stays empty and findKey scans the lines instead.
    if (section.lines.size() < kIndexedKeys)
        return;
    for (size_t i = 0; i < section.lines.size(); ++i)
        if (!section.lines[i].comment)
            section.keys.try_emplace(section.lines[i].key, i);
}

void IniFile::reindexSections() {
    sectionIndex_.clear();
    // Positions shift after an erase, so the whole index is rebuilt; try_emplace keeps the first
    // of a name.
    for (size_t i = 0; i < sections_.size(); ++i)
        sectionIndex_.try_emplace(sections_[i].name, i);
}

bool IniFile::hasSection(std::u16string_view section) const {
    return findSection(section) != nullptr;
}

bool IniFile::hasKey(std::u16string_view section, std::u16string_view key) const {
    return findKey(section, key) != nullptr;
}

std::optional<std::u16string> IniFile::value(std::u16string_view section,
                                             std::u16string_view key) const {
    // An empty optional tells an absent key apart from a key with an empty value.
    if (const Line* line = findKey(section, key))
        return line->value;
    return std::nullopt;
}

std::vector<std::u16string> IniFile::sectionNames() const {
    std::vector<std::u16string> names;
    for (const Section& s : sections_)
        names.push_back(s.name);
    return names;
}

std::vector<std::u16string> IniFile::keyNames(std::u16string_view section) const {
    std::vector<std::u16string> names;
    if (const Section* s = findSection(section))
        for (const Line& line : s->lines)
            if (!line.comment)
                names.push_back(line.key);
    return names;
}

std::u16string IniFile::readText(std::u16string_view section, std::u16string_view key,
                                 std::u16string_view fallback) const {
    if (const Line* line = findKey(section, key))
        return line->value;
    return std::u16string(fallback);
}

std::int32_t IniFile::readInteger(std::u16string_view section, std::u16string_view key,
                                  std::int32_t fallback) const {
    if (const Line* line = findKey(section, key))
        if (const auto v = parseVclInteger(line->value))
            return *v;
    return fallback;
}

bool IniFile::readBool(std::u16string_view section, std::u16string_view key, bool fallback) const {
    // The fallback is passed as 1 or 0, so text that is no integer returns it unchanged; `2` and
    // `-1` read as true.
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

VclColour IniFile::readColour(std::u16string_view section, std::u16string_view key,
                              VclColour fallback) const {
    if (const Line* line = findKey(section, key))
        if (const auto c = VclColour::parse(line->value))
            return *c;
    return fallback;
}

bool IniFile::writeText(std::u16string_view section, std::u16string_view key,
                        std::u16string_view value) {
    // The names are checked before anything changes, so a refused write never creates a section.
    if (!validSectionName(section) || !validKeyName(key))
        return false;
    // What is kept is what a later read gives back: line breaks and NULs cannot be stored.
    std::u16string kept;
    kept.reserve(value.size());
    // This is the same filter storedValue applies, so the kept value is exactly what a later parse
    // of the saved file returns.
    for (char16_t c : value)
        if (c != u'\0')
            kept.push_back(c == u'\r' || c == u'\n' ? u' ' : c);
    Section& s = sectionForWriting(section);
    // findKey gives a const pointer into s.lines; its offset recovers the index, so the line can
    // be changed in place, keeping its position and spelling.
    if (const Line* line = findKey(s, key))
        s.lines[static_cast<size_t>(line - s.lines.data())].value = std::move(kept);
    else
        addLine(s, Line{std::u16string(key), std::move(kept), false});
    return true;
}

bool IniFile::writeInteger(std::u16string_view section, std::u16string_view key,
                           std::int32_t value) {
    const std::string digits = std::to_string(value);
    // to_string yields only ASCII digits and `-`, so widening each char is exact: -42 becomes
    // u"-42".
    return writeText(section, key, std::u16string(digits.begin(), digits.end()));
}

bool IniFile::writeBool(std::u16string_view section, std::u16string_view key, bool value) {
    return writeText(section, key, value ? u"1" : u"0");
}

bool IniFile::writeColour(std::u16string_view section, std::u16string_view key, VclColour value) {
    return writeText(section, key, value.toText());
}

void IniFile::eraseKey(std::u16string_view section, std::u16string_view key) {
    Section* s = findSection(section);
    if (!s)
        return;
    const size_t before = s->lines.size();
    // Every non-comment line of that name goes, repeated ones included, so no later copy comes to
    // the surface.
    std::erase_if(s->lines, [&](const Line& line) {
        return !line.comment && sameIgnoringAsciiCase(line.key, key);
    });
    // The index is rebuilt because the positions after an erased line have shifted.
    if (s->lines.size() != before)
        reindexKeys(*s);
}

void IniFile::eraseSection(std::u16string_view section) {
    const size_t before = sections_.size();
    std::erase_if(sections_,
                  [&](const Section& s) { return sameIgnoringAsciiCase(s.name, section); });
    // Section positions shift after an erase, so sectionIndex_ is rebuilt.
    if (sections_.size() != before)
        reindexSections();
}

} // namespace mizwar
