#pragma once

// Whether one item of a root query matches one word entry: a word's tag string ("/" head "/./"
// codes "/") or its root entry ("رحم", "إنّ/ما").

#include "grammar/affix_place.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

// The word entries a root query is matched against.
enum class RootEntryKind {
    Tags = 0,  // each word's tag string (the search box)
    Roots = 1, // each word's root entry
    // Root entries, the item standing for a whole entry even against "/" (the sorting window's
    // «مستقل ومطابق»).
    RootsExact = 2,
};

// One item compiled for many words.
//
// On tag entries an item stands for whole "/"-delimited fields: "رحم" matches a word whose tag
// string has the field رحم anywhere (the prefix, the root, a suffix or a code); "ال/رحم" the two
// fields one after the other. A written leading "/" ties the item to the first field of the
// head, a written trailing "/" to the last field of the head (the segment before "/./"); both
// make it the whole head. On root entries the item must be a whole entry: the characters around
// it are neither letters nor marks (nor "/" for `RootsExact`).
//
// In both, "؟" stands for any one letter, every other character compares as it is written. "*"
// matches every word. A compound item «a.b-c» matches a word in which all of a, b (the pieces
// before "-", split at ".") match and none of the pieces after "-" does. Joined with «سق» (all
// prefixes) a piece written as a prefix must be one of the word's prefixes, joined with «لق» (all
// suffixes) a piece written as a suffix one of its suffixes: the only field written both ways is
// «هَا», so «هَا.سق» is ها التنبيه before the stem and «هَا.لق» the هَا of يا أيها.
class RootItemMatcher {
public:
    RootItemMatcher(std::u16string_view item, RootEntryKind kind);

    bool matches(std::u16string_view entry) const;
    // The item matches every word ("*").
    bool matchesEverything() const { return any_; }
    // A text that every entry the item matches holds (the longest that one of its required
    // pieces spells out to the letter); empty when there is none to name.
    std::u16string_view neededText() const { return needed_; }

private:
    struct Piece {
        std::u16string pattern; // on tag entries with its delimiting "/" added
        bool anchoredStart = false;
        bool anchoredEnd = false;
        bool wildcard = false; // holds "؟"
        bool any = false;      // "*"
        // Joined with «سق» (or «لق») in a compound item, a prefix (suffix) spelling must stand
        // among the word's prefixes (suffixes): «هَا.سق» is ها التنبيه before the stem, not the
        // هَا after أيّ.
        std::optional<AffixPlace> place;
        std::u16string field; // the piece as written, for the place test
    };
    Piece compile(std::u16string_view text) const;
    bool pieceMatches(const Piece& p, std::u16string_view entry) const;
    void placeAffixes();
    void findNeededText();

    RootEntryKind kind_;
    bool any_ = false;
    std::vector<Piece> required_;
    std::vector<Piece> forbidden_;
    std::u16string needed_;
};

} // namespace mizwar
