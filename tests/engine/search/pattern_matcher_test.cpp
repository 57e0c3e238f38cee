/*
 * Drives the pattern matcher through a table of queries, options and texts, and through direct
 * calls, checking hit counts, hit positions and the state it leaves behind. runQuery runs each
 * table row, and its hits are compared as length.offset. pairs with offsets counted from 0. The
 * direct tests call CountPatternHits or a PatternMatcher with a start position, an initial count
 * and a MatchState, whose First/Last hit fields use 1-based positions. Further tests cover whether
 * a matcher rereads its options and class slots at each call, the between-verses pass, patterns
 * that could loop, agreement with CharMatches on one character, and CountWholeWordHits.
 */
#include "search/pattern_matcher.h"
#include "search_test_support.h"

#include <gtest/gtest.h>
#include <vector>

namespace mizwar {
namespace {

using test::makeOptions;
using test::Opt;
using test::runQuery;
using test::show;

// One table row holds a query run under options against a text, the expected number of hits and
// the expected hit list. Offsets in that list start at 0: كتب searched in كَتَبَ gives 5.0., five
// code units from the first.
struct Case {
    // Streamed into the failure message of both checks in the table test.
    const char* what;
    std::u16string query;
    SearchOptions options;
    std::u16string text;
    int count;
    std::u16string hits; // length.offset. per hit
};

// Four words around كتب: alone, after a prefix, before a suffix, inside a word.
// Positions: كتب 1-3, الكتب 5-9, كتبه 11-14, مكتبة 16-20.
const std::u16string kBoundaries = u"كتب الكتب كتبه مكتبة";

// A fully vocalised line: كَتَبَ 1-6, كَتَبْنَا 8-16, كُتُبٌ 18-23.
const std::u16string kVocalised = u"كَتَبَ كَتَبْنَا كُتُبٌ";

// ثُمَّ as the corpus stores it: the shadda before the vowel of its letter.
const std::u16string kThumma = u"ث\u064Fم\u0651\u064E";

// Each row pins down one rule, and rows marked … carry on the rule of the row above. In
// kBoundaries the كتب inside الكتب sits at positions 7-9, so its hit is 3.6. In لَلَل the query لل
// hits 3.0. and then, starting again one unit after that start, 3.2., sharing the middle ل.
std::vector<Case> cases() {
    return {
        // ---- letters and marks -----------------------------------------------------------
        {"marks in the text are skipped where a letter is expected", u"كتب", makeOptions(), u"كَتَبَ",
         1, u"5.0."},
        {"a mark in the query must be in the text", u"كَتب", makeOptions(), kVocalised, 2,
         u"5.0.5.7."},
        {"hits overlap: each attempt starts one after the last start", u"لل", makeOptions(), u"لَلَل",
         2, u"3.0.3.2."},
        {"an unasked shadda is skipped before a vowel", u"ثمَ", makeOptions(), kThumma, 1, u"5.0."},
        {"without the shadda allowance the shadda stops it", u"ثمَ", makeOptions({Opt::NoShadda}),
         kThumma, 0, u""},
        {"the dagger alef is skipped when allowed", u"رحمن", makeOptions(), u"الرَّحْمَٰنِ", 1, u"9.2."},
        {"the dagger alef stops a letter when not allowed", u"رحمن", makeOptions({Opt::NoDagger}),
         u"الرَّحْمَٰنِ", 0, u""},
        {"the small yeh is skipped where a letter is expected", u"فىه", makeOptions(), u"فِىۦهِ", 1,
         u"5.0."},
        {"؟ is any letter, never a mark, space or small yeh", u"؟", makeOptions(), u"بَ ۦ", 1,
         u"1.0."},
        {"= wants a bare letter", u"ب=", makeOptions(), u"بَ ب", 1, u"1.3."},
        {"^ is any of the eight marks", u"ب^", makeOptions(), u"بَ بً بُ ب", 3, u"2.0.2.3.2.6."},
        {"% is a short vowel", u"ب%", makeOptions(), u"بَ بً بُ", 2, u"2.0.2.6."},
        {"@ is a tanwin", u"ب@", makeOptions(), u"بَ بً بُ", 1, u"2.3."},
        {"~ is a mark but not the shadda", u"ب~", makeOptions(), u"بْ بّ", 1, u"2.0."},
        {"a query shadda is matched like any mark when asked for", u"بّ",
         makeOptions({Opt::NoShadda}), u"بَّ بّ", 1, u"2.4."},

        // ---- letter symbols and classes ----------------------------------------------------
        {": is a dotted letter", u":ا", makeOptions(), u"با حا تا", 2, u"2.0.2.6."},
        {"| is an undotted letter", u"|ا", makeOptions(), u"با حا تا", 1, u"2.3."},
        {"؛ is a one-dot letter", u"؛ا", makeOptions(), u"با نا تا", 2, u"2.0.2.3."},
        {"/ is a letter that joins the next", u"/ا", makeOptions(), u"دا ىا", 1, u"2.3."},
        {"\\ is a letter that does not join, or hamza", u"\\ا", makeOptions(), u"دا با ءا", 2,
         u"2.0.2.6."},
        {"a bracketed letter class", u"(بت)ا", makeOptions(), u"با تا ثا", 2, u"2.0.2.3."},
        {"a class with an exclusion", u"(:-ب)ا", makeOptions(), u"با تا ثا", 2, u"2.3.2.6."},
        {"a class of everything but one letter", u"(-ب)ا", makeOptions(), u"با تا", 1, u"2.3."},
        {"a mark class begins a pattern", u"{َُ}", makeOptions(), u"بَ بُ بِ", 2, u"1.1.1.4."},
        {"a mark class after a letter", u"ب{^-ّ}", makeOptions(), u"بّ بَ", 1, u"2.3."},
        {"unbalanced brackets stay literal", u"(ب))", makeOptions(), u"(ب)) ب", 1, u"4.0."},

        // ---- unification ---------------------------------------------------------------------
        {"alefs apart by default", u"أمر", makeOptions(), u"امر أمر ٱمر", 1, u"3.4."},
        {"alefs unified, wasla included", u"أمر", makeOptions({Opt::Alefs}), u"امر أمر ٱمر", 3,
         u"3.0.3.4.3.8."},
        {"hamzas unified", u"ءا", makeOptions({Opt::Hamzas}), u"أا ئا اا", 2, u"2.0.2.3."},
        {"yas unified", u"ي", makeOptions({Opt::Yaas}), u"ى ئ ي", 3, u"1.0.1.2.1.4."},
        {"has unified", u"ه", makeOptions({Opt::Haas}), u"ة ه", 2, u"1.0.1.2."},
        {"waws unified", u"و", makeOptions({Opt::Waws}), u"ؤ و", 2, u"1.0.1.2."},

        // ---- exact mode ----------------------------------------------------------------------
        {"exact: a bare query letter wants a bare text letter", u"كتب", makeOptions({Opt::Exact}),
         kVocalised, 0, u""},
        {"exact: bare text matches", u"كتب", makeOptions({Opt::Exact}), u"كتب", 1, u"3.0."},
        {"exact: marks as written, then bare", u"كَتب", makeOptions({Opt::Exact}), u"كَتَبَ كَتب", 1,
         u"4.7."},
        {"exact: a letter followed by a mark symbol takes a mark", u"ب^", makeOptions({Opt::Exact}),
         u"ب بَ", 1, u"2.2."},

        // ---- stars ---------------------------------------------------------------------------
        {"a star takes letters inside one word", u"ك*ب", makeOptions(), u"كتب كب كتاب", 3,
         u"3.0.2.4.4.7."},
        {"a star never takes a space", u"ك*ب", makeOptions(), u"كت بب", 0, u""},
        {"a leading star records the hit from the word start", u"*تب", makeOptions(), u"كتب", 1,
         u"3.0."},
        {"a star before ؟ stops at the last y of the word", u"ك*؟ه", makeOptions(), u"كتبهه", 1,
         u"5.0."},
        {"a star before ؟ takes at least one letter", u"ك*؟ه", makeOptions(), u"كه", 0, u""},
        {"a star before a space takes the rest of the word", u"ك* ب", makeOptions(), u"كتب بيت", 1,
         u"5.0."},
        {"a star between spaces is one word", u"ا * ب", makeOptions(), u"ا ت ب", 1, u"5.0."},
        {"… and not two words", u"ا * ب", makeOptions(), u"ا ت ث ب", 0, u""},
        {"with the star as a word group it may be several words", u"ا * ب",
         makeOptions({Opt::StarIsWordGroup}), u"ا ت ث ب", 1, u"7.0."},
        {"a star gives back a letter to a final ؟", u"كت*؟", makeOptions(), u"كتب كت كتبوا", 2,
         u"3.0.5.7."},
        {"a star gives back to a mark symbol", u"ب*%", makeOptions(), u"بْسَمْ بْ", 1, u"4.0."},
        {"a leading star gives back to a mark symbol", u"*%", makeOptions(), u"كَتَبْ", 1, u"4.0."},
        {"a star before a letter class stops at its first letter", u"ك*(بت)", makeOptions(),
         u"كتاب", 1, u"2.0."},
        {"a star gives back to a mark class", u"ب*{ُِ}", makeOptions(), u"بَسِمَ بَسَ", 1, u"4.0."},
        {"a star gives back to ؟ before a class", u"ك*؟(بت)", makeOptions(), u"كاتب", 1, u"4.0."},
        {"a star gives back to ؟ before a space", u"ك*؟ ب", makeOptions(), u"كتب بيت", 1, u"5.0."},
        {"a star that gives back still stays in its word", u"ك*؟", makeOptions(), u"ك بت", 0, u""},
        {"exact: the star gives back to a bare letter", u"كت*؟", makeOptions({Opt::Exact}),
         u"كتب كتبَ", 1, u"3.0."},

        // ---- spaces --------------------------------------------------------------------------
        {"a space must be in the text", u"كتبقال", makeOptions(), u"كَتَبَ قَالَ", 0, u""},
        {"IgnoreSpaces lets a query run across a word gap", u"كتبقال",
         makeOptions({Opt::IgnoreSpaces}), u"كَتَبَ قَالَ", 1, u"11.0."},

        // ---- independence modes on word boundaries -------------------------------------------
        {"mode 0 counts every hit", u"كتب", makeOptions({}, 0), kBoundaries, 4,
         u"3.0.3.6.3.10.3.16."},
        {"mode 1: begins a word", u"كتب", makeOptions({}, 1), kBoundaries, 2, u"3.0.3.10."},
        {"mode 2: ends a word", u"كتب", makeOptions({}, 2), kBoundaries, 2, u"3.0.3.6."},
        {"mode 3: a whole word", u"كتب", makeOptions({}, 3), kBoundaries, 1, u"3.0."},
        {"mode 4: ends a longer word", u"كتب", makeOptions({}, 4), kBoundaries, 1, u"3.6."},
        {"mode 5: begins a longer word", u"كتب", makeOptions({}, 5), kBoundaries, 1, u"3.10."},
        {"mode 6: inside a word", u"كتب", makeOptions({}, 6), kBoundaries, 1, u"3.16."},
        {"marks after a hit do not attach it", u"كتب", makeOptions({}, 3), u"كَتَبَ قال", 1, u"5.0."},
        {"exact: a dagger alef after the hit attaches it", u"كتب", makeOptions({Opt::Exact}, 3),
         u"كتبٰ", 0, u""},
        {"… while loose matching steps over it", u"كتب", makeOptions({}, 3), u"كتبٰ", 1, u"3.0."},
        {"mode 3 with a leading space: only the end must be free", u" كتب", makeOptions({}, 3),
         u"قال كتبوا ثم كتب", 1, u"4.12."},
        {"the same query in mode 0", u" كتب", makeOptions({}, 0), u"قال كتبوا ثم كتب", 2,
         u"4.3.4.12."},
        {"mode 3 with spaces on both sides counts every hit", u" كتب ", makeOptions({}, 3),
         u"قال كتب ثم", 1, u"5.3."},
        {"mode 3 with a trailing star: only the start must be free", u"كتب*", makeOptions({}, 3),
         kBoundaries, 2, u"3.0.4.10."},

        {"a word-length pattern as whole words", u"؟؟ ؟؟؟", makeOptions({}, 3),
         u"قل كتب ثم قال كتبه", 2, u"6.0.6.7."},
        {"the same pattern inside words too", u"؟؟ ؟؟؟", makeOptions({}, 0), u"قل كتب ثم قال كتبه",
         3, u"6.0.6.7.6.11."},
        {"the floating hamza: a joining letter, hamza, any letter", u"/(ء)؟", makeOptions(),
         u"شيءا سوء ا", 1, u"3.1."},

        // ---- number search -------------------------------------------------------------------
        {"equal digits are equal letters", u"م1ت1ن", makeOptions({Opt::Numbers}),
         u"يَمُوتُونَ تَمُوتُونَ بِمَيِّتِينَ مَاتِينَ", 3, u"7.2.7.13.9.24."},
        {"different digits are different letters", u"م1ت2ن", makeOptions({Opt::Numbers}),
         u"يَمُوتُونَ تَمُوتُونَ بِمَيِّتِينَ مَاتِينَ", 1, u"7.35."},
        {"ranks begin with 1, so 2 before 1 never matches", u"م2ت1ن", makeOptions({Opt::Numbers}),
         u"يَمُوتُونَ مَاتِينَ", 0, u""},
        {"a mark in a number query does not shift the positions", u"مُ1ت1ن",
         makeOptions({Opt::Numbers}), u"يَمُوتُونَ", 1, u"7.2."},
        {"number letters are compared after unification", u"1ل1", makeOptions({Opt::Numbers}),
         u"ألا ألأ", 1, u"3.4."},
        {"… which the options decide", u"1ل1", makeOptions({Opt::Numbers, Opt::Alefs}), u"ألا ألأ",
         2, u"3.0.3.4."},
        {"number search with a star that gives back", u"1*1", makeOptions({Opt::Numbers}), u"كك", 1,
         u"2.0."},

        // ---- degenerate shapes ---------------------------------------------------------------
        {"an empty pattern finds nothing", u"", makeOptions(), u"كتب", 0, u""},
        {"a pattern of stars is dropped", u"**", makeOptions(), u"كتب", 0, u""},
        {"a hyphen in the text is skipped at an attempt's start", u"ب", makeOptions(), u"-ب", 1,
         u"1.1."},
    };
}

// Every row is checked on both its count and its hit list. show turns the UTF-16 strings into
// narrow strings so the two lists compare and print readably. EXPECT_EQ lets the loop go on past a
// failing row.
TEST(PatternMatcher, CountsAndPositionsOfEveryQueryForm) {
    for (const Case& c : cases()) {
        const auto run = runQuery(c.query, c.options, c.text);
        EXPECT_EQ(run.count, c.count) << c.what << ": " << show(c.query) << " in " << show(c.text);
        EXPECT_EQ(show(run.hits), show(c.hits)) << c.what;
    }
}

// With the third argument true, the result is 1 only when a hit starts at the first position. كتب
// كتب gives 1, while و كتب كتب gives 0 even though it holds two later hits. The arguments after it
// are the start position, the initial count, the options, the compiled query and the state.
TEST(PatternMatcher, StopAtFirstTellsWhetherTheFirstHitBeginsTheText) {
    const SearchOptions o = makeOptions();
    const CompiledQuery q;
    MatchState st;
    EXPECT_EQ(CountPatternHits(u"كتب", u"كتب كتب", true, 1, 0, o, q, st), 1);
    EXPECT_EQ(CountPatternHits(u"كتب", u"و كتب كتب", true, 1, 0, o, q, st), 0);
    EXPECT_EQ(CountPatternHits(u"كتب", u"قال", true, 1, 0, o, q, st), 0);
}

// Hit positions are 1-based with exclusive ends: the first ب of ببب has FirstHitStart 1 and
// FirstHitEnd 2, and the last has 3 and 4.
TEST(PatternMatcher, StartAndInitialCountAndHitPositions) {
    const SearchOptions o = makeOptions();
    const CompiledQuery q;
    MatchState st;
    // Start 1 and initial count 0: three one-letter hits give 3, which LastCount also keeps.
    EXPECT_EQ(CountPatternHits(u"ب", u"ببب", false, 1, 0, o, q, st), 3);
    EXPECT_EQ(st.FirstHitStart, 1);
    EXPECT_EQ(st.FirstHitEnd, 2);
    EXPECT_EQ(st.LastHitStart, 3);
    EXPECT_EQ(st.LastHitEnd, 4);
    EXPECT_EQ(st.LastCount, 3);

    // Starting later with a count already at 5 leaves the first hit where it was.
    EXPECT_EQ(CountPatternHits(u"ب", u"ببب", false, 2, 5, o, q, st), 7);
    EXPECT_EQ(st.FirstHitStart, 1);
    EXPECT_EQ(st.LastHitStart, 3);
    // A start beyond the text returns the initial count.
    EXPECT_EQ(CountPatternHits(u"ب", u"ببب", false, 9, 4, o, q, st), 4);
    // LastCount follows the returned value even when no attempt was made.
    EXPECT_EQ(st.LastCount, 4);
}

// RecordHits gathers all hits into HitList, and RecordPerHit adds one list per hit. In اب ب the
// two ب are at offsets 1 and 3, each of length 1, so HitList joins 1.1. and 1.3. while PerHitList
// holds them apart.
TEST(PatternMatcher, RecordsEachHitOnItsOwnWhenAsked) {
    const SearchOptions o = makeOptions();
    const CompiledQuery q;
    MatchState st;
    st.RecordHits = true;
    st.RecordPerHit = true;
    EXPECT_EQ(CountPatternHits(u"ب", u"اب ب", false, 1, 0, o, q, st), 2);
    EXPECT_EQ(show(st.HitList), "1.1.1.3.");
    ASSERT_EQ(st.PerHitList.size(), 2u);
    EXPECT_EQ(show(st.PerHitList[0]), "1.1.");
    EXPECT_EQ(show(st.PerHitList[1]), "1.3.");
}

// Changes made to o after the matcher is built must take effect on the next count, so o must
// outlive the matcher.
TEST(PatternMatcher, ReadsTheOptionsAtEveryCall) {
    SearchOptions o = makeOptions();
    const CompiledQuery q;
    MatchState st;
    PatternMatcher matcher(u"أ", o, q);
    EXPECT_EQ(matcher.count(u"ا أ", false, 1, 0, st), 1);
    // With alefs unified, the pattern أ also matches ا, so ا أ gives 2.
    o.UnifyAlefs.set(true);
    EXPECT_EQ(matcher.count(u"ا أ", false, 1, 0, st), 2);
    // Setting only the effective copy to 3 (whole word) is enough. In اا أ neither alef of اا is a
    // whole word and only أ stands alone, giving 1.
    o.IndependenceMode.effective = 3;
    EXPECT_EQ(matcher.count(u"اا أ", false, 1, 0, st), 1);
}

// Pattern letters a and b name slots 0 and 1 of LetterClassSets. The test requires that slot
// contents be read at each count rather than fixed when the matcher is built.
TEST(PatternMatcher, ReadsTheClassSetsItNamesAtEveryCall) {
    const SearchOptions o = makeOptions();
    CompiledQuery q;
    q.LetterClassSets[0] = u"كت";
    MatchState st;
    PatternMatcher matcher(u"a", o, q); // slot "a"
    // Slot 0 holds كت, so the ك and ت of كتب match and ب does not, giving 2.
    EXPECT_EQ(matcher.count(u"كتب", false, 1, 0, st), 2);
    q.LetterClassSets[1] = u"ب"; // a slot the pattern does not name changes nothing
    EXPECT_EQ(matcher.count(u"كتب", false, 1, 0, st), 2);
    q.LetterClassSets[0] = u"ب"; // the named slot changes what matches
    // Only the ب of كتب is left to match, giving 1.
    EXPECT_EQ(matcher.count(u"كتب", false, 1, 0, st), 1);
}

// In whole-text mode with a WholeTextPass, only hits that run across a verse end are counted, and
// each counted hit adds to Rows the pair of verse numbers it joins. VerseEnds lists 0 and then,
// for each verse, the 1-based position just after it: 8 is the separator after verse 1, and 17 is
// one past the 16-unit text.
TEST(PatternMatcher, WholeTextCountsOnlyHitsAcrossVerses) {
    // Verse 1 "كتب قال" (1-7), separator 8, verse 2 "موسى كتب" (9-16).
    const std::u16string whole = u"كتب قال موسى كتب";
    const std::vector<int> ends = {0, 8, 17};
    const SearchOptions o = makeOptions();
    const CompiledQuery q;
    MatchState st;
    st.WholeTextMode = true;

    // كتب occurs twice, but each occurrence lies inside one verse, so nothing is counted or
    // listed.
    WholeTextPass inside{ends, false, {}, {}, {}};
    EXPECT_EQ(CountPatternHits(u"كتب", whole, false, 1, 0, o, q, st, &inside), 0);
    EXPECT_TRUE(inside.Rows.empty());

    WholeTextPass across{ends, false, {}, {}, {}};
    // قال موسى starts in verse 1 at positions 5-7 and ends in verse 2, so it counts once with the
    // row (1, 2).
    EXPECT_EQ(CountPatternHits(u"قال موسى", whole, false, 1, 0, o, q, st, &across), 1);
    ASSERT_EQ(across.Rows.size(), 1u);
    EXPECT_EQ(across.Rows[0], std::make_pair(1, 2));

    // Here the fourth member answers true for every pair, and the crossing hit is then dropped.
    WholeTextPass excluded{ends, false, {}, [](int, int) { return true; }, {}};
    EXPECT_EQ(CountPatternHits(u"قال موسى", whole, false, 1, 0, o, q, st, &excluded), 0);

    // With the second member true and the third member answering true for every pair, the crossing
    // hit is not counted either.
    WholeTextPass sameSurah{ends, true, [](int, int) { return true; }, {}, {}};
    EXPECT_EQ(CountPatternHits(u"قال موسى", whole, false, 1, 0, o, q, st, &sameSurah), 0);
}

// The letters sit at ا 1, ب 3, ج 5 and د 7, with verse ends at 4 and 8. The pattern of three
// one-letter words hits both ا ب ج and ب ج د, and each joins verses 1 and 2. The pair is counted
// once, so the result is 1, not 2.
TEST(PatternMatcher, WholeTextCountsOnePairOfVersesOnce) {
    const std::u16string whole = u"ا ب ج د"; // verses "ا ب" and "ج د"
    const std::vector<int> ends = {0, 4, 8};
    const SearchOptions o = makeOptions();
    const CompiledQuery q;
    MatchState st;
    st.WholeTextMode = true;
    WholeTextPass pass{ends, false, {}, {}, {}};
    EXPECT_EQ(CountPatternHits(u"؟ ؟ ؟", whole, false, 1, 0, o, q, st, &pass), 1);
}

// Each call here has to return. A hang would stall the whole test run rather than fail one check.
TEST(PatternMatcher, ShapesThatWouldGoRoundInCirclesStillEnd) {
    // A star followed by "=" and a mismatch sends the matcher back to the star at the same
    // place; an attempt that consumes nothing would never move on. Both must end.
    const SearchOptions o = makeOptions();
    const CompiledQuery q;
    MatchState st;
    EXPECT_EQ(CountPatternHits(u"ب*=ت", u"بب 1 ت", false, 1, 0, o, q, st), 0);
    EXPECT_EQ(CountPatternHits(u"=", u"ب َ ب", false, 1, 0, o, q, st), 0);
    // Uncompiled, two stars act as one: the first gives the ق back to the second.
    EXPECT_EQ(CountPatternHits(u"**ق", u"ا ق", false, 1, 0, o, q, st), 1);
    // *؟* covers each word of كتب قال once, giving two hits.
    EXPECT_EQ(CountPatternHits(u"*؟*", u"كتب قال", false, 1, 0, o, q, st), 2);
}

// For every single-character pattern in the list, the matcher run on a one-character text must
// agree with CharMatches. This is checked under default options and again with all five
// unifications on. The letters a and b read slots 0 and 1, filled with بت and with ء, ا and a
// space.
TEST(PatternMatcher, AgreesWithCharMatchesOnEveryArabicCharacter) {
    CompiledQuery q;
    q.LetterClassSets[0] = u"بت";
    q.LetterClassSets[1] = u"ءا ";
    for (const SearchOptions& o :
         {makeOptions(), makeOptions({Opt::Alefs, Opt::Hamzas, Opt::Yaas, Opt::Haas, Opt::Waws})}) {
        for (char16_t p : std::u16string(u"ابتأإآٱءؤئىيةهو؟/\\:|؛ab")) {
            PatternMatcher matcher(std::u16string(1, p), o, q);
            // The loop runs up to U+0700 so that its last round tests a space instead.
            for (unsigned code = 0x0600; code <= 0x0700; ++code) {
                const char16_t s = code == 0x0700 ? u' ' : static_cast<char16_t>(code);
                // Characters the matcher steps over where a letter is expected.
                if (std::u16string_view(
                        u"\u064E\u064B\u064F\u064C\u0650\u064D\u0652\u0651\u06E6\u0670")
                        .find(s) != std::u16string_view::npos)
                    continue;
                MatchState st;
                // A one-character pattern on a one-character text has only one place to start, so
                // a count of 1 means the character matched.
                const bool found = matcher.count(std::u16string(1, s), false, 1, 0, st) == 1;
                EXPECT_EQ(found, CharMatches(p, s, o, &q.LetterClassSets))
                    << show(std::u16string(1, p)) << " U+" << std::hex << code;
            }
        }
    }
}

// CountWholeWordHits counts hits that stand as whole words. In the first call the two bare كتب
// count, while الكتب and كتبه do not. The calls with true still count only a standalone كتب.
TEST(CountWholeWordHits, CountsWholeWordsOnly) {
    EXPECT_EQ(CountWholeWordHits(u"كتب", u"كتب الكتب كتبه كتب", false), 2);
    EXPECT_EQ(CountWholeWordHits(u"كتب", u"كتبَ", false), 0); // a mark after it: not whole
    EXPECT_EQ(CountWholeWordHits(u"كتب", u"الكتب كتب", true), 1);
    EXPECT_EQ(CountWholeWordHits(u"كتب", u"الكتب", true), 0);
    // An empty pattern or an empty text gives 0.
    EXPECT_EQ(CountWholeWordHits(u"", u"كتب", false), 0);
    EXPECT_EQ(CountWholeWordHits(u"كتب", u"", false), 0);
    EXPECT_EQ(CountWholeWordHits(u"ما", u"ماما ما", false), 1); // no overlap, only the whole one
}

} // namespace
} // namespace mizwar
