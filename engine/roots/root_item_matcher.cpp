/*
 * Matches one root-search item against an entry string. The constructor splits the item at "."
 * into required pieces and, after a "-", into forbidden pieces, then compiles each piece into a
 * pattern. For tag entries it may tie affix pieces to one side, and it records in needed_ the
 * longest run without wildcards. matches asks pieceMatches for every piece, using the boundary
 * rules of the entry kind.
 */
#include "roots/root_item_matcher.h"

#include "counting/letter_classes.h"

#include <algorithm>

namespace mizwar {

namespace {

constexpr char16_t kAnyLetter = u'\u061F'; // ؟

bool rootMark(char16_t c) {
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x06D6 && c <= 0x06ED);
}

bool sameAt(std::u16string_view pattern, std::u16string_view entry, std::size_t at) {
    if (at + pattern.size() > entry.size())
        return false;
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        const char16_t p = pattern[k];
        const char16_t c = entry[at + k];
        // A "؟" in the pattern accepts any character that LetterChar accepts, and nothing else.
        if (p != c && !(p == kAnyLetter && LetterChar(c)))
            return false;
    }
    return true;
}

// Where the head of a tag string ends: the index of the "." of "/./", or the end of an entry
// without codes (the separated waw "/و/").
std::size_t headEnd(std::u16string_view entry) {
    const std::size_t dot = entry.find(u"/./");
    // Returning dot + 1 puts the end just after the "/" that opens "/./", so an end-anchored
    // pattern, which ends in "/", lines up with it.
    return dot == std::u16string_view::npos ? entry.size() : dot + 1;
}

// Splits at any of `separators`, dropping empty and repeated pieces.
std::vector<std::u16string_view> splitPieces(std::u16string_view s,
                                             std::u16string_view separators) {
    std::vector<std::u16string_view> out;
    std::size_t from = 0;
    // Looping while from <= size reads the last piece after the final separator; empty pieces left
    // by adjacent separators are dropped.
    while (from <= s.size()) {
        std::size_t to = s.find_first_of(separators, from);
        if (to == std::u16string_view::npos)
            to = s.size();
        const std::u16string_view piece = s.substr(from, to - from);
        if (!piece.empty() && std::find(out.begin(), out.end(), piece) == out.end())
            out.push_back(piece);
        from = to + 1;
    }
    return out;
}

} // namespace

RootItemMatcher::Piece RootItemMatcher::compile(std::u16string_view text) const {
    Piece p;
    if (text == u"*") {
        p.any = true;
        return p;
    }
    p.wildcard = text.find(kAnyLetter) != std::u16string_view::npos;
    if (kind_ != RootEntryKind::Tags) {
        p.pattern = std::u16string(text);
        return p;
    }
    p.field = std::u16string(text);
    p.anchoredStart = text.front() == u'/';
    // Example: "/ك" is anchored at the start, "ك/" at the end and "/ك/" at both.
    p.anchoredEnd = text.size() > 1 && text.back() == u'/';
    if (text == u"/")
        p.anchoredEnd = false;
    p.pattern = std::u16string(text);
    // Every tag pattern is brought to the form "/…/", so "ك" becomes "/ك/" and matches only a
    // whole field between slashes.
    if (!p.anchoredStart)
        p.pattern.insert(p.pattern.begin(), u'/');
    if (p.pattern.size() < 2 || p.pattern.back() != u'/')
        p.pattern.push_back(u'/');
    return p;
}

RootItemMatcher::RootItemMatcher(std::u16string_view item, RootEntryKind kind) : kind_(kind) {
    if (item == u"*") {
        any_ = true;
        return;
    }
    const bool compound = item.find_first_of(u".-") != std::u16string_view::npos;
    if (!compound) {
        required_.push_back(compile(item));
        findNeededText();
        return;
    }
    // Example: "a.b-c.d" requires a and b and forbids c and d; any later "-" also separates
    // forbidden pieces.
    const std::size_t minus = item.find(u'-');
    for (std::u16string_view piece : splitPieces(item.substr(0, minus), u"."))
        required_.push_back(compile(piece));
    if (minus != std::u16string_view::npos)
        for (std::u16string_view piece : splitPieces(item.substr(minus + 1), u".-"))
            forbidden_.push_back(compile(piece));
    // An item made only of separators, such as ".", leaves no pieces and so matches everything.
    if (required_.empty() && forbidden_.empty())
        any_ = true;
    if (kind_ == RootEntryKind::Tags)
        placeAffixes();
    findNeededText();
}

void RootItemMatcher::findNeededText() {
    // A piece matches where its pattern stands in the entry, "؟" standing for any letter, so each
    // run of the pattern without "؟" is in every entry it matches.
    for (const Piece& p : required_) {
        if (p.any)
            continue;
        std::u16string_view rest = p.pattern;
        while (!rest.empty()) {
            const std::size_t wildcard = std::min(rest.find(kAnyLetter), rest.size());
            // Example: "ab؟cde" gives the runs "ab" and "cde", and "cde" is kept as the longer;
            // over all required pieces, a tie keeps the earlier run.
            if (wildcard > needed_.size())
                needed_ = std::u16string(rest.substr(0, wildcard));
            rest.remove_prefix(std::min(wildcard + 1, rest.size()));
        }
    }
}

void RootItemMatcher::placeAffixes() {
    const auto holds = [this](std::u16string_view code) {
        return std::any_of(required_.begin(), required_.end(),
                           [code](const Piece& p) { return p.field == code; });
    };
    const bool prefixes = holds(kAnyPrefixCode);
    const bool suffixes = holds(kAnySuffixCode);
    // With both, a field written both ways may stand on either side: no place is asked.
    if (prefixes == suffixes)
        return;
    // Only pieces written as a plain field, with no wildcard and no anchor, are tied to the side
    // named by the single affix code that is present.
    const AffixPlace place = prefixes ? AffixPlace::Prefix : AffixPlace::Suffix;
    for (Piece& p : required_)
        if (!p.any && !p.wildcard && !p.anchoredStart && !p.anchoredEnd &&
            isAffixSpelling(p.field, place))
            p.place = place;
}

bool RootItemMatcher::pieceMatches(const Piece& p, std::u16string_view entry) const {
    if (p.any)
        return true;
    const std::u16string_view pattern = p.pattern;
    if (pattern.empty() || pattern.size() > entry.size())
        return false;
    if (kind_ == RootEntryKind::Tags) {
        // With both anchors, the pattern must be the whole head, from the start up to the "/"
        // before ".".
        if (p.anchoredStart && p.anchoredEnd)
            return headEnd(entry) == pattern.size() && sameAt(pattern, entry, 0);
        if (p.anchoredStart)
            return sameAt(pattern, entry, 0);
        if (p.anchoredEnd) {
            const std::size_t end = headEnd(entry);
            return end >= pattern.size() && sameAt(pattern, entry, end - pattern.size());
        }
        if (!p.wildcard) {
            // The "/" that opens the pattern stands every few characters of a tag string: the
            // rest of the pattern is looked for, and the "/" before it checked.
            const std::u16string_view rest = pattern.substr(1);
            // Starting at 1 keeps at - 1 valid; a match of the rest counts only where a "/" stands
            // just before it.
            for (std::size_t at = entry.find(rest, 1); at != std::u16string_view::npos;
                 at = entry.find(rest, at + 1))
                if (entry[at - 1] == u'/')
                    return true;
            return false;
        }
        for (std::size_t at = 0; at + pattern.size() <= entry.size(); ++at)
            if (sameAt(pattern, entry, at))
                return true;
        return false;
    }
    const bool exact = kind_ == RootEntryKind::RootsExact;
    const auto bounds = [&](char16_t c) {
        // A boundary is any character that is neither a letter nor a mark. In RootsExact mode "/"
        // is not a boundary either, so a match beside a "/" fails.
        return !LetterChar(c) && !rootMark(c) && !(exact && c == u'/');
    };
    for (std::size_t at = 0; at + pattern.size() <= entry.size(); ++at) {
        if (!sameAt(pattern, entry, at))
            continue;
        const std::size_t end = at + pattern.size();
        // Example: the pattern "كتب" fails inside "مكتب" because the letter "م" stands before it,
        // but it matches at the start of "كتب ذلك".
        if ((at == 0 || bounds(entry[at - 1])) && (end == entry.size() || bounds(entry[end])))
            return true;
    }
    return false;
}

bool RootItemMatcher::matches(std::u16string_view entry) const {
    if (any_)
        return true;
    for (const Piece& p : required_)
        if (!pieceMatches(p, entry) || (p.place && !holdsAffixAt(entry, p.field, *p.place)))
            return false;
    for (const Piece& p : forbidden_)
        if (pieceMatches(p, entry))
            return false;
    return true;
}

} // namespace mizwar
