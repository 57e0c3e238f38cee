#include "corpus/string_list.h"

#include <algorithm>
#include <stdexcept>

namespace mizwar {

StringList::StringList(std::initializer_list<std::u16string_view> entries) {
    for (auto e : entries)
        push_back(e);
}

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
    const Span s = source.spans_.at(i);
    const std::size_t start = std::min<std::size_t>(from, s.length);
    const std::size_t length = std::min<std::size_t>(count, s.length - start);
    spans_.push_back(
        {s.offset + static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(length)});
}

StringList StringList::derivedFrom(const StringList& source) {
    StringList out;
    out.buffer_ = source.buffer_ ? source.buffer_ : std::make_shared<std::u16string>();
    return out;
}

std::size_t StringList::bytes() const {
    return (buffer_ ? buffer_->capacity() * sizeof(char16_t) : 0) +
           spans_.capacity() * sizeof(Span);
}

bool StringList::operator==(const StringList& o) const {
    if (size() != o.size())
        return false;
    for (std::size_t i = 0; i < size(); ++i)
        if ((*this)[i] != o[i])
            return false;
    return true;
}

} // namespace mizwar
