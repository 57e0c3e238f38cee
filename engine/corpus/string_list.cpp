/*
 * Stores a list of UTF-16 strings as one character buffer plus an offset and length per entry. The
 * buffer is held by shared pointer, so copies and derivedFrom lists share it; push_back copies it
 * before appending when shared, while pushSpanOf only records offsets. Lists are built from UTF-8
 * or native-order UTF-16 file contents, line breaks removed, and searched with a two-unit
 * prefilter that tests sixteen places per step on SSE2.
 */
#include "corpus/string_list.h"

#include "base/utf.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mizwar {

StringList::StringList(std::initializer_list<std::u16string_view> entries) {
    for (auto e : entries)
        push_back(e);
}

// Reserving the summed length first means the appends never reallocate; the buffer has one owner
// here, so push_back never copies it.
StringList::StringList(const std::vector<std::u16string>& entries) {
    std::size_t total = 0;
    for (const auto& e : entries)
        total += e.size();
    buffer_ = std::make_shared<std::u16string>();
    buffer_->reserve(total);
    spans_.reserve(entries.size());
    for (const auto& e : entries)
        push_back(e);
}

void StringList::reserve(std::size_t entries, std::size_t chars) {
    spans_.reserve(entries);
    if (!buffer_)
        buffer_ = std::make_shared<std::u16string>();
    buffer_->reserve(chars);
}

std::u16string_view StringList::operator[](std::size_t i) const {
    const Span s = spans_[i];
    return std::u16string_view(*buffer_).substr(s.offset, s.length);
}

std::u16string_view StringList::at(std::size_t i) const {
    if (i >= spans_.size())
        throw std::out_of_range("StringList::at");
    return (*this)[i];
}

void StringList::push_back(std::u16string_view entry) {
    // A buffer shared with another list is copied whole before appending, so the other list never
    // sees the new text; the copy keeps every offset, so existing spans stay valid.
    if (!buffer_)
        buffer_ = std::make_shared<std::u16string>();
    else if (buffer_.use_count() > 1)
        buffer_ = std::make_shared<std::u16string>(*buffer_);
    const auto offset = static_cast<std::uint32_t>(buffer_->size());
    buffer_->append(entry);
    spans_.push_back({offset, static_cast<std::uint32_t>(entry.size())});
}

void StringList::pushSpanOf(const StringList& source, std::size_t i, std::size_t from,
                            std::size_t count) {
    // The offsets come from source but are read against this list's buffer, so they give the
    // source's text only when the buffer is shared, as after derivedFrom(source). For an entry of
    // length 10, from 7 and count 5 give start 7, length 3; from 12 gives an empty span at the
    // entry's end.
    const Span s = source.spans_.at(i);
    const std::size_t start = std::min<std::size_t>(from, s.length);
    const std::size_t length = std::min<std::size_t>(count, s.length - start);
    spans_.push_back(
        {s.offset + static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(length)});
}

StringList StringList::derivedFrom(const StringList& source) {
    StringList out;
    // A source without a buffer gets a fresh empty one, so the result always has a buffer to read
    // from.
    out.buffer_ = source.buffer_ ? source.buffer_ : std::make_shared<std::u16string>();
    return out;
}

StringList StringList::fromUtf8Lines(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    StringList lines;
    // Room for the most units the text can give; the buffer keeps only what was written.
    std::unique_ptr<char16_t[]> units(new char16_t[text.size() + 1]);
    char16_t* out = units.get();
    std::size_t count = 0;
    for (char c : text)
        count += c == '\n' ? 1 : 0;
    lines.spans_.reserve(count + 1);
    std::size_t pos = 0;
    // A final line break ends the loop without an empty entry after it: "a\n\nb\n" gives "a", "",
    // "b", the count utf8LineCount reports.
    while (pos < text.size()) {
        const void* nl = std::memchr(text.data() + pos, '\n', text.size() - pos);
        const std::size_t end =
            nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - text.data()) : text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        char16_t* const begin = out;
        out = decodeUtf8(line, out);
        lines.spans_.push_back({static_cast<std::uint32_t>(begin - units.get()),
                                static_cast<std::uint32_t>(out - begin)});
        pos = end + 1;
    }
    lines.buffer_ = std::make_shared<std::u16string>(units.get(), out);
    return lines;
}

std::size_t StringList::utf8LineCount(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    if (text.empty())
        return 0;
    const auto breaks = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    // Text without a final break has one line more than breaks: "a\nb" and "a\nb\n" both give 2.
    return text.back() == '\n' ? breaks : breaks + 1;
}

StringList StringList::fromUtf16Lines(std::string_view bytes) {
    StringList lines;
    // An odd trailing byte is left out by the division; units are copied in the machine's byte
    // order.
    lines.buffer_ = std::make_shared<std::u16string>(bytes.size() / sizeof(char16_t), u'\0');
    std::u16string& text = *lines.buffer_;
    std::memcpy(text.data(), bytes.data(), text.size() * sizeof(char16_t));
    std::size_t count = 0;
    for (char16_t c : text)
        count += c == u'\n' ? 1 : 0;
    lines.spans_.reserve(count + 1);
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find(u'\n', pos);
        if (end == std::u16string::npos)
            end = text.size();
        std::size_t length = end - pos;
        // A \r just before the break is left out of the entry but stays in the buffer.
        if (length > 0 && text[end - 1] == u'\r')
            --length;
        lines.spans_.push_back(
            {static_cast<std::uint32_t>(pos), static_cast<std::uint32_t>(length)});
        pos = end + 1;
    }
    return lines;
}

namespace {

// Whether `p[0, len)` holds `needle` (at least two units). Each place where the needle's units k
// and k + 1 stand is a candidate, checked whole; sixteen places are tried at once where the
// processor can compare eight units in one step.
bool holds(const char16_t* p, std::size_t len, std::u16string_view needle) {
    const std::size_t m = needle.size();
    if (len < m)
        return false;
    const std::size_t k = m > 2 ? 1 : 0; // past a leading "/" of a code field
    const char16_t first = needle[k], second = needle[k + 1];
    // Worked: needle "/ab" (m = 3, k = 1) in "x/ab" (len 4) gives lastKey 2; at key 2, p[2] = 'a'
    // and p[3] = 'b', and matchesAt compares p[1..3] with the whole needle.
    const std::size_t lastKey = len - m + k; // the last place unit k can stand
    const auto matchesAt = [&](std::size_t key) {
        return std::equal(needle.begin(), needle.end(), p + (key - k));
    };
    std::size_t i = k;
#if defined(__SSE2__)
    const __m128i a = _mm_set1_epi16(static_cast<short>(first));
    const __m128i b = _mm_set1_epi16(static_cast<short>(second));
    const auto pairAt = [&](std::size_t at) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at + 1));
        return _mm_and_si128(_mm_cmpeq_epi16(x, a), _mm_cmpeq_epi16(y, b));
    };
    // The bound keeps every load in range: the highest unit read is i + 16, at most lastKey + 1,
    // which is at most len - 1 for any needle of two or more units.
    for (; i + 16 <= lastKey + 1; i += 16) {
        // Packing turns each 16-bit lane, all ones or all zeros, into one byte, so bit j of the
        // mask stands for key i + j.
        auto mask =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(pairAt(i), pairAt(i + 8))));
        while (mask) {
            if (matchesAt(i + static_cast<unsigned>(__builtin_ctz(mask))))
                return true;
            mask &= mask - 1;
        }
    }
    for (; i + 8 <= lastKey + 1; i += 8) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
        auto mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(x, a), _mm_cmpeq_epi16(y, b))));
        while (mask) {
            // Without packing each unit sets two mask bits, so the bit index is halved and both
            // bits are cleared after a check.
            const unsigned unit = static_cast<unsigned>(__builtin_ctz(mask)) / 2;
            if (matchesAt(i + unit))
                return true;
            mask &= ~(3u << (2 * unit));
        }
    }
#endif
    // Finishes the keys the vector loops left, or all of them without SSE2.
    for (; i <= lastKey; ++i)
        if (p[i] == first && p[i + 1] == second && matchesAt(i))
            return true;
    return false;
}

} // namespace

std::vector<std::size_t> StringList::entriesContaining(std::u16string_view needle) const {
    std::vector<std::size_t> out;
    if (needle.empty()) {
        // An empty needle matches every entry, giving all indexes in order.
        out.resize(size());
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = i;
        return out;
    }
    for (std::size_t i = 0; i < spans_.size(); ++i) {
        const std::u16string_view entry = (*this)[i];
        const bool found = needle.size() == 1 ? entry.find(needle[0]) != std::u16string_view::npos
                                              : holds(entry.data(), entry.size(), needle);
        if (found)
            out.push_back(i);
    }
    return out;
}

// Entries of a derived list need not lie in buffer order, so the range runs from the lowest offset
// to the highest end: spans 40+5 and 10+3 give offset 10, length 35, text between them included.
std::u16string_view StringList::coveringText(std::size_t first, std::size_t last) const {
    last = std::min(last, spans_.size());
    if (first >= last)
        return {};
    std::size_t lo = spans_[first].offset;
    std::size_t hi = lo;
    for (std::size_t i = first; i < last; ++i) {
        lo = std::min<std::size_t>(lo, spans_[i].offset);
        hi = std::max<std::size_t>(hi, std::size_t{spans_[i].offset} + spans_[i].length);
    }
    return std::u16string_view(*buffer_).substr(lo, hi - lo);
}

bool TextHolds(std::u16string_view text, std::u16string_view needle) {
    if (needle.size() < 2)
        return needle.empty() || text.find(needle[0]) != std::u16string_view::npos;
    return holds(text.data(), text.size(), needle);
}

std::size_t StringList::bytes() const {
    // Counts capacities, and a shared buffer counts in full for each list holding it.
    return (buffer_ ? buffer_->capacity() * sizeof(char16_t) : 0) +
           spans_.capacity() * sizeof(Span);
}

bool StringList::operator==(const StringList& o) const {
    // Compares entry texts, not buffers or offsets, so a derived list can equal a list with its
    // own copy.
    if (size() != o.size())
        return false;
    for (std::size_t i = 0; i < size(); ++i)
        if ((*this)[i] != o[i])
            return false;
    return true;
}

} // namespace mizwar
