// Reading a root query, matching one item against one word entry, and the eleven modes on
// small hand-made rows whose expected counts are worked out by hand in each case.

#include "engine/search/search_test_support.h"
#include "roots/root_colours.h"
#include "roots/root_hit_display.h"
#include "roots/root_item_matcher.h"
#include "roots/root_modes.h"
#include "roots/root_query.h"
#include "roots/root_search.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mizwar {
namespace {

using test::show;

// Items are split on spaces and on the Arabic comma. A leading count stays in the spelling and is
// also read into countPrefix. A "-" excludes the word that follows it, even across a space, and
// that word's count moves to the exclusion. A 0 prefix also excludes the word, but carries no
// count. Without keepRepeats, a spelling seen before is dropped: "2رحم" and "رحم" differ, so both
// stay. A bare digit, a bare dash or an Arabic semicolon gives nothing.
TEST(RootQuery, ReadsItemsCountsAndExclusions) {
    struct Case {
        std::u16string query;
        bool keepRepeats;
        std::vector<std::u16string> items; // as written, count included
        std::vector<std::int64_t> prefixes;
        std::vector<std::u16string> exclusions;
        std::vector<std::int64_t> exclusionCounts;
    };
    // Stands for an item or exclusion written without a count.
    const std::int64_t none = kNoRootCount;
    const Case cases[] = {
        {u"  رحم   قول ", false, {u"رحم", u"قول"}, {none, none}, {}, {}},
        {u"3رحم قول", false, {u"3رحم", u"قول"}, {3, none}, {}, {}},
        {u"-رحم", false, {}, {}, {u"رحم"}, {none}},
        {u"- 2رحم قول", false, {u"قول"}, {none}, {u"رحم"}, {2}},
        {u"0رحم 0؟؟م", false, {}, {}, {u"رحم", u"؟؟م"}, {none, none}},
        {u"رحم رحم قول رحم", false, {u"رحم", u"قول"}, {none, none}, {}, {}},
        {u"رحم رحم قول رحم",
         true,
         {u"رحم", u"رحم", u"قول", u"رحم"},
         {none, none, none, none},
         {},
         {}},
        {u"2رحم رحم", false, {u"2رحم", u"رحم"}, {2, none}, {}, {}},
        {u"رحم،قول", false, {u"رحم", u"قول"}, {none, none}, {}, {}},
        {u"ال.رحم-ب /ال * ر؟م/",
         false,
         {u"ال.رحم-ب", u"/ال", u"*", u"ر؟م/"},
         {none, none, none, none},
         {},
         {}},
        {u"3 - ؛", false, {}, {}, {}, {}},
        // A shadda typed after its vowel is read before it, as the word entries write it.
        {u"\u0625\u0646\u064E\u0651 -\u062D\u0642\u064E\u0651",
         false,
         {u"\u0625\u0646\u0651\u064E"},
         {none},
         {u"\u062D\u0642\u0651\u064E"},
         {none}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.query));
        const RootQuery q = ParseRootQuery(c.query, c.keepRepeats);
        std::vector<std::u16string> items;
        std::vector<std::int64_t> prefixes;
        for (const RootItem& i : q.items) {
            items.push_back(i.spelt);
            prefixes.push_back(i.countPrefix);
        }
        std::vector<std::u16string> exclusions;
        std::vector<std::int64_t> counts;
        for (const RootExclusion& e : q.exclusions) {
            exclusions.push_back(e.text);
            counts.push_back(e.count);
        }
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(prefixes, c.prefixes);
        EXPECT_EQ(exclusions, c.exclusions);
        EXPECT_EQ(counts, c.exclusionCounts);
    }
}

// Entries are slash-delimited fields, with a "." field between the head and the rest. An item must
// equal a whole field: رح and ج fail. A leading slash ties the item to the first field, so /ال
// matches but /رحم does not. A trailing slash ties it to the last field before the ".", so رحم/
// and نِ/ match, but ال/ and رهب/ do not. "/رحم/" needs a head of that field alone. Each ؟ stands
// for one letter. A slash joins adjacent fields in order. A "." requires both sides. After "-",
// the entry must lack the field: رحم-ب.ال fails because the entry holds ال.
TEST(RootItemMatcher, TagEntriesMatchWholeFieldsAndTheAnchorsOfTheHead) {
    const std::u16string withPrefix = u"/ال/رحم/./جح/سم/ج2/";
    const std::u16string rootOnly = u"/رحم/./سم/";
    const std::u16string suffixed = u"/ف/رهب/وْ/نِ/./د/";
    const std::u16string waw = u"/و/";
    struct Case {
        std::u16string item;
        std::u16string entry;
        bool matches;
    };
    const Case cases[] = {
        {u"رحم", withPrefix, true},
        {u"ال", withPrefix, true},
        {u"جح", withPrefix, true},
        {u"ج2", withPrefix, true},
        {u"رح", withPrefix, false},
        {u"ج", withPrefix, false},
        {u"/ال", withPrefix, true},
        {u"/رحم", withPrefix, false},
        {u"رحم/", withPrefix, true},
        {u"ال/", withPrefix, false},
        {u"/رحم/", withPrefix, false},
        {u"/رحم/", rootOnly, true},
        {u"رهب/", suffixed, false},
        {u"نِ/", suffixed, true},
        {u"/ف", suffixed, true},
        {u"ر؟م", withPrefix, true},
        {u"؟؟", withPrefix, true},
        {u"؟؟؟؟", withPrefix, false},
        {u"ال/رحم", withPrefix, true},
        {u"رحم/ال", withPrefix, false},
        {u"*", withPrefix, true},
        {u"*", waw, true},
        {u"و", waw, true},
        {u"/و/", waw, true},
        {u"و/", waw, true},
        {u"ال.رحم", withPrefix, true},
        {u"ال.قول", withPrefix, false},
        {u"رحم-ال", withPrefix, false},
        {u"رحم-ب", withPrefix, true},
        {u"رحم-ب.ال", withPrefix, false},
        {u"رحم.رحم", rootOnly, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.item) + " in " + show(c.entry));
        EXPECT_EQ(RootItemMatcher(c.item, RootEntryKind::Tags).matches(c.entry), c.matches);
    }
}

// For "إنّ/ما", Roots accepts either part, while RootsExact accepts only the whole entry. "إن"
// without its shadda matches neither.
TEST(RootItemMatcher, RootEntriesMatchWholeEntries) {
    struct Case {
        std::u16string item;
        std::u16string entry;
        bool roots;      // RootEntryKind::Roots
        bool rootsExact; // RootEntryKind::RootsExact
    };
    const Case cases[] = {
        {u"رحم", u"رحم", true, true},    {u"رح", u"رحم", false, false},
        {u"ما", u"إنّ/ما", true, false},  {u"إنّ", u"إنّ/ما", true, false},
        {u"إن", u"إنّ/ما", false, false}, {u"إنّ/ما", u"إنّ/ما", true, true},
        {u"ر؟م", u"رحم", true, true},    {u"*", u"مِن", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.item) + " in " + show(c.entry));
        EXPECT_EQ(RootItemMatcher(c.item, RootEntryKind::Roots).matches(c.entry), c.roots);
        EXPECT_EQ(RootItemMatcher(c.item, RootEntryKind::RootsExact).matches(c.entry),
                  c.rootsExact);
    }
}

// A row written as the items each word matches: "A", "B", "AB" (both), "-" (none).
RootMatchTable rowOf(int items, const std::vector<std::string>& words) {
    RootMatchTable t(items, static_cast<int>(words.size()));
    for (std::size_t w = 0; w < words.size(); ++w)
        for (char c : words[w])
            if (c != '-')
                t.set(c - 'A', static_cast<int>(w));
    return t;
}

TEST(RootModes, CountTheWayEachModeSays) {
    const std::int64_t none = kNoRootCount;
    struct Case {
        const char* what;
        int mode;
        int items;
        std::vector<std::string> words;
        std::vector<std::int64_t> prefixes;
        std::int64_t count;
    };
    // Worked cases. Mode 1 sums the matches. With prefixes, one item whose count equals its prefix
    // keeps the row, otherwise it scores 0. Mode 12 counts the distinct items present. Mode 10
    // counts each word once: in AB,B the item A takes AB, so B has only one new word, which holds
    // prefix 1 but not 2. Mode 2 needs every item present and lets one word serve both, which mode
    // 9 forbids. Modes 3 and 4 need order: in B,A,B, mode 3 finds A then B, while mode 4 fails on
    // the B before A. Modes 5 to 8 count blocks of adjacent words: A,B,A gives 2 in mode 5 but 1
    // in mode 6, and B,A,B gives 1 ordered block in mode 7.
    const Case cases[] = {
        {"1: the sum of the items' counts", 1, 2, {"A", "-", "B", "A"}, {none, none}, 3},
        {"1: a word of two items counts twice", 1, 2, {"AB", "-"}, {none, none}, 2},
        {"1: no item", 1, 2, {"-", "-"}, {none, none}, 0},
        {"1: a prefix held exactly", 1, 2, {"A", "A", "B"}, {2, none}, 3},
        {"1: a prefix not held", 1, 2, {"A", "B"}, {2, none}, 0},
        {"1: one of two prefixes held", 1, 2, {"A", "B", "B"}, {2, 2}, 3},
        {"12: the items present", 12, 3, {"A", "A", "B"}, {none, none, none}, 2},
        {"10: a word matched twice counts once", 10, 2, {"AB", "B"}, {none, none}, 2},
        {"10: new words of a prefixed item", 10, 2, {"AB", "B"}, {none, 1}, 2},
        {"10: prefix counts new words only", 10, 2, {"AB", "B"}, {none, 2}, 0},
        {"2: all items", 2, 2, {"A", "B", "B"}, {none, none}, 3},
        {"2: a missing item", 2, 2, {"A", "A"}, {none, none}, 0},
        {"2: a prefixed item held", 2, 2, {"A", "B", "B"}, {none, 2}, 3},
        {"2: a prefixed item not held", 2, 2, {"A", "B"}, {none, 2}, 0},
        {"2: one word carries both", 2, 2, {"AB"}, {none, none}, 2},
        {"9: one word cannot serve both", 9, 2, {"AB"}, {none, none}, 0},
        {"9: distinct words", 9, 2, {"AB", "B"}, {none, none}, 2},
        {"3: in order", 3, 2, {"B", "A", "B"}, {none, none}, 2},
        {"4: B before the A taken", 4, 2, {"B", "A", "B"}, {none, none}, 0},
        {"3: out of order", 3, 2, {"B", "A"}, {none, none}, 0},
        {"4: in order, nothing before", 4, 2, {"A", "B", "A"}, {none, none}, 2},
        {"5: A B A gives two blocks", 5, 2, {"A", "B", "A"}, {none, none}, 2},
        {"6: A B A gives one", 6, 2, {"A", "B", "A"}, {none, none}, 1},
        {"7: B A B gives one ordered block", 7, 2, {"B", "A", "B"}, {none, none}, 1},
        {"8: A B A B gives two", 8, 2, {"A", "B", "A", "B"}, {none, none}, 2},
        {"7: A B A B overlapping", 7, 2, {"A", "B", "A", "B"}, {none, none}, 2},
        {"5: a gap breaks the block", 5, 2, {"A", "-", "B"}, {none, none}, 0},
        // Greedy: the word "AB" takes A, so the next word, which is only A, breaks the block.
        {"5: greedy, never revised", 5, 2, {"AB", "A"}, {none, none}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ApplyRootMode(c.mode, rowOf(c.items, c.words), c.prefixes).count, c.count);
    }
}

TEST(RootModes, RecordTheWordsTakenInColumnOrder) {
    const std::int64_t none = kNoRootCount;
    // Mode 1: item by item, so that equal letters make runs.
    EXPECT_EQ(ApplyRootMode(1, rowOf(2, {"B", "A", "AB"}), {none, none}).marks,
              (std::vector<RootWordMark>{{1, 0}, {2, 0}, {0, 1}, {2, 1}}));
    // Mode 5: each block's words with the item each took; the blocks overlap.
    EXPECT_EQ(ApplyRootMode(5, rowOf(2, {"A", "B", "A"}), {none, none}).marks,
              (std::vector<RootWordMark>{{0, 0}, {1, 1}, {1, 1}, {2, 0}}));
    // In mode 6 the blocks of B,A,B,A start at words 0 and 2 and do not overlap. Each records B
    // (item 1) then A (item 0) in word order.
    EXPECT_EQ(FindRootBlocks(6, rowOf(2, {"B", "A", "B", "A"})),
              (std::vector<RootBlock>{{0, {1, 0}}, {2, {1, 0}}}));
}

TEST(RootColourLetters, RepeatedItemsShareALetterAndManyItemsAllTakeA) {
    const auto letters = [](std::u16string_view q, bool keep) {
        return RootItemLetters(ParseRootQuery(q, keep).items);
    };
    // Kept repeats reuse the first letter, so the third item, رحم, gets a again: abac.
    EXPECT_EQ(letters(u"رحم قول رحم علم", true), u"abac");
    EXPECT_EQ(letters(u"رحم قول رحم علم", false), u"abc");
    // Sixteen different two-letter items, each starting with a successive letter from ا.
    std::u16string sixteen;
    for (int k = 0; k < 16; ++k)
        sixteen += std::u16string(1, static_cast<char16_t>(u'ا' + k)) + u"ب ";
    EXPECT_EQ(letters(sixteen, false), std::u16string(16, u'a'));
    // Each {word, item} pair becomes the word number followed by the item's letter.
    EXPECT_EQ(RootHitsText({{3, 0}, {12, 1}}, u"ab"), u"3a12b");
}

TEST(RootHitDisplay, ColoursWordsByIndexAndListsRunsOrBlocks) {
    const std::u16string text = u"بسم الله الرحمن الرحيم";
    EXPECT_EQ(ParseRootHits(u"2a3a"), (std::vector<RootHitMark>{{2, u'a'}, {3, u'a'}}));
    // Word indexes count from 0. 2 is الرحمن at offset 9, 3 is الرحيم at offset 16, and 9 lies
    // beyond the text and is dropped. The ranges come out in text order.
    EXPECT_EQ(RootColouredWords(text, u"3b2a9a"),
              (std::vector<RootColouredRange>{{{9, 6}, u'a'}, {{16, 6}, u'b'}}));
    // Verse numbers of a surah shown with them are not words.
    EXPECT_EQ(RootColouredWords(u"قل ١ هو", u"1a"),
              (std::vector<RootColouredRange>{{{5, 2}, u'a'}}));

    const RootQuery two = ParseRootQuery(u"رحم سمو", false);
    // This list layout gives each item a line with its spelling and hit count, followed by one
    // coloured line per word it took. Runs 1 and 2 are رحم's two words, and run 4 is سمو's single
    // word.
    const auto runs = RootSmallDisplay(text, u"2a3a0b", 1, two, u"ab");
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0], (ColouredLine{{u"-- رحم 2", 0}}));
    EXPECT_EQ(runs[1], (ColouredLine{{u"الرحمن", u'a'}}));
    EXPECT_EQ(runs[3], (ColouredLine{{u"-- سمو 1", 0}}));
    EXPECT_EQ(runs[4], (ColouredLine{{u"بسم", u'b'}}));

    const RootQuery pair = ParseRootQuery(u"رحم رحم", true);
    const auto blocks = RootSmallDisplay(text, u"2a3a", 7, pair, u"aa");
    ASSERT_EQ(blocks.size(), 1u);
    // A block is one line: a "- " lead, then each word with a trailing space in its item's colour.
    EXPECT_EQ(blocks[0], (ColouredLine{{u"- ", 0}, {u"الرحمن ", u'a'}, {u"الرحيم ", u'a'}}));
}

} // namespace
} // namespace mizwar

namespace mizwar {
namespace {

TEST(RootColours, AColourEqualToTheDisplayIsLeftOutAndTheLettersMoveOn) {
    Settings::Appearance look;
    EXPECT_EQ(UsableRootColours(look).size(), 15u - 1u); // clBlack is the display text colour
    // Making the display colour equal to colour 3 drops colour 3 from the usable list.
    look.displayTextColour = look.rootColours[3];
    look.rootColours[13] = vcl::clNavy;
    const auto usable = UsableRootColours(look);
    ASSERT_EQ(usable.size(), 14u);
    // The fourth item ("d") takes the former fifth colour.
    EXPECT_EQ(ColourOfLetter(usable, u'd', look.displayTextColour), look.rootColours[4]);
    EXPECT_EQ(ColourOfLetter(usable, u'a', look.displayTextColour), look.rootColours[0]);
    EXPECT_EQ(ColourOfLetter(usable, u'o', look.displayTextColour), look.displayTextColour);
    EXPECT_EQ(ColourOfLetter(usable, u'z', look.displayTextColour), look.displayTextColour);
}

} // namespace
} // namespace mizwar

namespace mizwar {
namespace {

// Word offsets in the text are 0, 7, 14 and 18. Block {0,13} spans words 0 to 1, and {14,10} spans
// words 2 to 3. In mode 5, the blocks at words 1–2 and 2–3 share word 2.
TEST(RootDisplayBoxSearch, EveryModeLooksForBlocksAmongTheWordsShown) {
    const std::vector<std::u16string_view> entries{u"/ال/رحم/./جح/", u"/ال/رحم/./جح/",
                                                   u"/قول/./فع/", u"/ال/رحم/./جح/"};
    const std::u16string text = u"الرحمن الرحيم قال الرحيم";
    struct Case {
        std::u16string query;
        int mode;
        std::vector<HitRange> blocks;
    };
    const Case cases[] = {
        // Mode 1 is looked for as mode 5: two consecutive رحم words.
        {u"رحم رحم", 1, {{0, 13}}},
        // Mode 3 as mode 7: قول then رحم.
        {u"قول رحم", 3, {{14, 10}}},
        // Mode 5: in any order, so both رحم قول and قول رحم.
        {u"رحم قول", 5, {{7, 10}, {14, 10}}},
        // One item: each word a block.
        {u"قول", 2, {{14, 3}}},
        {u"علم", 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::show(c.query));
        const RootDisplayBlocks r = RootDisplayBoxSearch(entries, text, c.query, c.mode);
        EXPECT_TRUE(r.refusal.empty());
        EXPECT_EQ(r.blocks, c.blocks);
    }
    // A count prefix in the query is refused with this value.
    EXPECT_EQ(RootDisplayBoxSearch(entries, text, u"2رحم قول", 7).refusal, kCountPrefixRefused);
}

} // namespace
} // namespace mizwar
