/*
 * Checks how tag and root entries of whole words become per-verse lines. separateWawEntries turns
 * a leading conjunction waw into an entry of its own, perVerseWordLines deals flat entries out to
 * verse lines by their word counts, and WordLists joins both so each variant lines up with its own
 * text.
 */
#include "corpus/word_lists.h"

#include <gtest/gtest.h>

namespace mizwar {
namespace {

using Lines = std::vector<std::u16string>;

TEST(SeparateWawEntries, SplitsTheConjunctionWawOffItsWord) {
    const Lines tags{u"/و/قول/./ف/", u"/وَ/ءامن/./ف/", u"/ربب/./ع5/", u"/ب/سمي/./حج/"};
    const Lines roots{u"قول", u"ءمن", u"ربب", u"سمي"};
    Lines separatedTags, separatedRoots;
    // The waw's root entry is the waw itself, vowel kept ("وَ"). The tags without a waw pass
    // through unchanged, and that includes the one that opens with ب.
    separateWawEntries(tags, roots, separatedTags, separatedRoots);
    EXPECT_EQ(separatedTags,
              (Lines{u"/و/", u"/قول/./ف/", u"/وَ/", u"/ءامن/./ف/", u"/ربب/./ع5/", u"/ب/سمي/./حج/"}));
    EXPECT_EQ(separatedRoots, (Lines{u"و", u"قول", u"وَ", u"ءمن", u"ربب", u"سمي"}));
}

TEST(SeparateWawEntries, AShortRootListReadsAsEmptyRoots) {
    const Lines tags{u"/و/قول/./ف/", u"/ربب/./ع5/"};
    Lines separatedTags, separatedRoots;
    // Past the end of the root list a root reads as empty, but the waw entry still gets "و".
    separateWawEntries(tags, Lines{u"قول"}, separatedTags, separatedRoots);
    EXPECT_EQ(separatedTags.size(), 3u);
    EXPECT_EQ(separatedRoots, (Lines{u"و", u"قول", u""}));
}

TEST(PerVerseWordLines, TakesAsManyEntriesAsTheLineHasWords) {
    const Lines lines{u"a b", u"c", u"", u"d e f"};
    const Lines entries{u"1", u"2", u"3", u"4", u"5", u"6"};
    EXPECT_EQ(perVerseWordLines(lines, entries), (Lines{u"1 2", u"3", u"", u"4 5 6"}));
}

TEST(PerVerseWordLines, EntriesBeyondTheEndReadAsEmpty) {
    // A replaced tag list ("j.txt") of another length is taken as it is.
    const Lines lines{u"a b", u"c d e"};
    // "c d e" asks for three entries but only "3" is left, so the two missing ones join as empty:
    // "3  ".
    EXPECT_EQ(perVerseWordLines(lines, Lines{u"1", u"2", u"3"}), (Lines{u"1 2", u"3  "}));
}

TEST(WordLists, BuildsBothVariantsAlignedWithTheirLines) {
    const Lines merged{u"وَقَالَ رَبِّ", u"هُوَ"};
    const Lines separated{u"وَ قَالَ رَبِّ", u"هُوَ"};
    const WordLists words(Lines{u"/و/قول/./ف/", u"/ربب/./ع/", u"/هو/./ض/"},
                          Lines{u"قول", u"ربب", u"هو"}, merged, separated);
    // One waw split off gives three tags plus one.
    EXPECT_EQ(words.SeparatedTags().size(), 4u);
    EXPECT_EQ(words.mergedVerseTags(), (Lines{u"/و/قول/./ف/ /ربب/./ع/", u"/هو/./ض/"}));
    EXPECT_EQ(words.separatedVerseTags(), (Lines{u"/و/ /قول/./ف/ /ربب/./ع/", u"/هو/./ض/"}));
    EXPECT_EQ(words.mergedVerseRoots(), (Lines{u"قول ربب", u"هو"}));
    EXPECT_EQ(words.separatedVerseRoots(), (Lines{u"و قول ربب", u"هو"}));
}

} // namespace
} // namespace mizwar
