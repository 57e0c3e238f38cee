#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mizwar {

// A list of many short strings kept in one buffer: each entry is a span of it. Copies share the
// buffer (it is never changed once an entry points into it), so a list derived from another (the
// separated tag list from the merged one) costs only its spans. Entries read as string views that
// stay valid as long as any list sharing the buffer lives.
class StringList {
public:
    StringList() = default;
    StringList(std::initializer_list<std::u16string_view> entries);
    explicit StringList(const std::vector<std::u16string>& entries);

    std::size_t size() const { return spans_.size(); }
    bool empty() const { return spans_.empty(); }
    std::u16string_view operator[](std::size_t i) const;
    std::u16string_view at(std::size_t i) const;
    std::u16string_view back() const { return (*this)[size() - 1]; }

    // Appends a copy of `entry` (the buffer is copied first if another list shares it).
    void push_back(std::u16string_view entry);
    // An entry that is a part of another list's entry, sharing its buffer; `source` must share
    // this list's buffer (made by `derivedFrom`).
    void pushSpanOf(const StringList& source, std::size_t i, std::size_t from,
                    std::size_t count = std::u16string_view::npos);
    // An empty list sharing `source`'s buffer, to be filled with `pushSpanOf` and `push_back`.
    static StringList derivedFrom(const StringList& source);
    void reserve(std::size_t entries) { spans_.reserve(entries); }
    // Room for `entries` entries of `chars` characters in all (for a list filled by push_back).
    void reserve(std::size_t entries, std::size_t chars);

    // The lines of a UTF-8 text, decoded straight into one buffer: an optional byte-order mark is
    // skipped, LF or CR LF end a line, and a final line end does not start another (empty) line.
    static StringList fromUtf8Lines(std::string_view text);
    // How many entries fromUtf8Lines gives for `text`, counted without decoding it.
    static std::size_t utf8LineCount(std::string_view text);
    // The lines of a text stored as UTF-16 units in this machine's byte order (`bytes` holds the
    // units' bytes; an odd last byte is ignored), copied into one buffer: LF or CR LF end a line,
    // and a final line end does not start another line.
    static StringList fromUtf16Lines(std::string_view bytes);

    // The indices of the entries that hold `needle`, in order (an empty needle is in every entry).
    // One pass over the buffer: this is how a code is looked for in every word's tag string.
    std::vector<std::size_t> entriesContaining(std::u16string_view needle) const;

    // The part of the buffer from the start of the first-placed to the end of the last-placed of
    // the entries first..last-1: one text that holds every one of them (empty when there is none).
    std::u16string_view coveringText(std::size_t first, std::size_t last) const;

    // Memory held: the buffer (shared or not) and the spans.
    std::size_t bytes() const;

    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::u16string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::u16string_view;
        const_iterator(const StringList* list, std::size_t i) : list_(list), i_(i) {}
        std::u16string_view operator*() const { return (*list_)[i_]; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator==(const const_iterator& o) const { return i_ == o.i_; }
        bool operator!=(const const_iterator& o) const { return i_ != o.i_; }

    private:
        const StringList* list_;
        std::size_t i_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    bool operator==(const StringList& o) const;

private:
    struct Span {
        std::uint32_t offset = 0, length = 0;
    };
    std::shared_ptr<std::u16string> buffer_;
    std::vector<Span> spans_;
};

// Whether `needle` occurs in `text` (an empty needle occurs in every text); the scan compares
// eight characters in one step.
bool TextHolds(std::u16string_view text, std::u16string_view needle);

} // namespace mizwar
