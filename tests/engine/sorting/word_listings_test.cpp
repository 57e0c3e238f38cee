// The word listings of the word and letter statistics menu on the text the program carries (the
// standard orthography without marks): every expected row, count and total is worked out here by
// splitting the verses at spaces and scanning the words, not by the listing code.

#include "corpus/corpus_store.h"
#include "session/root_commands.h"
#include "session/session.h"
#include "sorting/word_listings.h"
#include "support/rendering_six_corpus.h"
#include "support/scripted_prompts.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace mizwar {
namespace {

// Every fixture session and every expected tally reads this one corpus, so listing rows and the
// test's own scans always see the same verses.
const CorpusStore& plainText() {
    return test::renderingSixCorpus();
}

// std::to_string writes only ASCII digits and a minus sign, so widening each char to char16_t
// keeps the number intact. For example, 3388 becomes u"3388".
std::u16string dec(std::int64_t n) {
    const std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

// The words of every verse, split at spaces, in order.
std::vector<std::u16string> allWords() {
    // The loop runs one step past the end of the line so that the last word is flushed. The
    // !w.empty() check keeps runs of spaces, and leading or trailing spaces, from producing empty
    // words.
    std::vector<std::u16string> out;
    for (const std::u16string& line : plainText().ActiveLines()) {
        std::u16string w;
        for (std::size_t i = 0; i <= line.size(); ++i) {
            if (i < line.size() && line[i] != u' ') {
                w.push_back(line[i]);
            } else if (!w.empty()) {
                out.push_back(w);
                w.clear();
            }
        }
    }
    return out;
}

// Tallies for each distinct word. order lists the words by first appearance, counts holds each
// word's repetitions, and total is the sum of all counts.
struct Tally {
    std::vector<std::u16string> order;
    std::map<std::u16string, std::int64_t> counts;
    std::int64_t total = 0;
    std::int64_t letters = 0; // Σ length × count: every character of a word here is a letter
};

// counts[w]++ == 0 is true only on a word's first sighting, so order keeps first-appearance order.
// The listing's rows are compared against that order as they stand, so the listing must list in
// the same order.
Tally tallyWords(const std::function<bool(const std::u16string&)>& keep) {
    Tally t;
    for (const std::u16string& w : allWords()) {
        if (!keep(w))
            continue;
        // total counts every kept occurrence, not distinct words. The distinct figure is
        // order.size().
        ++t.total;
        t.letters += static_cast<std::int64_t>(w.size());
        if (t.counts[w]++ == 0)
            t.order.push_back(w);
    }
    return t;
}

struct WordListingFixture : ::testing::Test {
    ScriptedPrompts prompts;
    // Default settings and the scripted prompts. Refusals and other messages from the listing code
    // end up in prompts.notices(), which the tests inspect.
    Session session{Settings{}, prompts, plainText()};

    // Every listing call writes into this table, replacing the rows of the previous listing.
    const ElementTable& table() const { return session.sorting().table; }

    // The window's rows as element → repetition, in order.
    std::vector<std::pair<std::u16string, std::int64_t>> rows() const {
        std::vector<std::pair<std::u16string, std::int64_t>> out;
        for (const ElementRow& r : table().rows)
            out.emplace_back(r.element, r.repetition);
        return out;
    }
    // Builds the expected (word, count) rows in first-appearance order, matching the shape rows()
    // returns.
    static std::vector<std::pair<std::u16string, std::int64_t>> rowsOf(const Tally& t) {
        std::vector<std::pair<std::u16string, std::int64_t>> out;
        for (const std::u16string& w : t.order)
            out.emplace_back(w, t.counts.at(w));
        return out;
    }
    // The expected information bar: kind, total occurrences, distinct count and letter total,
    // separated as the code shows. For words ending in «ون» this gives "الكلمات 3388    النوع 1001
    // الحروف 20653".
    static std::u16string bar(const Tally& t, std::u16string_view kind = u"الكلمات") {
        return std::u16string(kind) + u" " + dec(t.total) + u"    النوع " +
               dec(static_cast<std::int64_t>(t.order.size())) + u"    الحروف " + dec(t.letters);
    }
};

TEST_F(WordListingFixture, WordsEndingWithWunMatchTheDoneFigures) {
    // The tally is first pinned to fixed figures, so a change in the corpus fails here rather than
    // only as a row mismatch later.
    const Tally want = tallyWords([](const std::u16string& w) { return w.ends_with(u"ون"); });
    EXPECT_EQ(bar(want), u"الكلمات 3388    النوع 1001    الحروف 20653");
    ASSERT_TRUE(SortEdgeWords(session.sortingContext(), EdgeMode::Ends, u"ون").filled);
    EXPECT_EQ(session.sorting().caption,
              u"إحصاء كل الكلمات التي تنتهي بـ *ون* في القرآن الكريم كله");
    EXPECT_EQ(table().infoBar, bar(want));
    EXPECT_EQ(rows(), rowsOf(want));
    // Each row carries the hits of «ون» in its word.
    for (const ElementRow& r : table().rows) {
        // For each hit the expected carried text appends "2." + the hit's offset + ".". Searching
        // again from at + 1 also finds overlapping hits. A word with «ون» at offset 3 carries
        // "2.3.".
        std::u16string hits;
        for (auto at = r.element.find(u"ون"); at != std::u16string::npos;
             at = r.element.find(u"ون", at + 1))
            hits += u"2." + dec(static_cast<std::int64_t>(at)) + u".";
        EXPECT_EQ(r.carried, hits);
    }
    // A successful listing raises no notice.
    EXPECT_TRUE(prompts.notices().empty());
}

TEST_F(WordListingFixture, BeginningBothLengthAndCount) {
    struct Case {
        EdgeMode mode;
        std::u16string_view first, second;
        std::function<bool(const std::u16string&)> keep;
        std::u16string_view caption;
    };
    // In Both mode the second pattern is the required ending. A leading digit makes the pattern's
    // letter appear exactly that many times, here with «ل» also first. A "-x" part excludes words
    // holding that letter.
    const Case cases[] = {
        {EdgeMode::Begins,
         u"است",
         {},
         [](const auto& w) { return w.starts_with(u"است"); },
         u"إحصاء كل الكلمات التي تبدأ بـ *است* في القرآن الكريم كله"},
        {EdgeMode::Both, u"ي", u"ون",
         [](const auto& w) { return w.starts_with(u"ي") && w.ends_with(u"ون"); },
         u"إحصاء كل الكلمات التي تبدأ بـ *ي*   وتنتهي بـ *ون* في القرآن الكريم كله"},
        // A written count: the word holds the pattern that many times.
        {EdgeMode::Begins,
         u"2ل",
         {},
         [](const auto& w) {
             return w.starts_with(u"ل") && std::count(w.begin(), w.end(), u'ل') == 2;
         },
         u"إحصاء كل الكلمات التي تبدأ بـ *2ل* في القرآن الكريم كله"},
        {EdgeMode::Ends,
         u"ون-ك",
         {},
         [](const auto& w) { return w.ends_with(u"ون") && w.find(u'ك') == std::u16string::npos; },
         u"إحصاء كل الكلمات التي تنتهي بـ *ون-ك* في القرآن الكريم كله"},
    };
    for (const Case& c : cases) {
        const Tally want = tallyWords(c.keep);
        // Each case must match at least one word, so the comparison checks real rows and not a
        // refusal.
        ASSERT_FALSE(want.order.empty());
        // The cases run one after another on the same session; each listing replaces the window's
        // table and caption.
        ASSERT_TRUE(SortEdgeWords(session.sortingContext(), c.mode, c.first, c.second).filled);
        EXPECT_EQ(rows(), rowsOf(want));
        EXPECT_EQ(table().infoBar, bar(want));
        EXPECT_EQ(session.sorting().caption, c.caption);
    }

    // The length comes as text, the way it is typed in the search box.
    ASSERT_TRUE(SortWordsOfLength(session.sortingContext(), u"1").filled);
    const Tally single = tallyWords([](const auto& w) { return w.size() == 1; });
    // Exactly three distinct one-letter words exist. They are sorted before comparing because
    // order follows first appearance, not the alphabet.
    EXPECT_EQ(rowsOf(single).size(), 3u);
    EXPECT_EQ(rows(), rowsOf(single));
    std::vector<std::u16string> letters(single.order.begin(), single.order.end());
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(letters, (std::vector<std::u16string>{u"ص", u"ق", u"ن"}));
    EXPECT_EQ(session.sorting().caption,
              u"إحصاء كل الكلمات التي عدد حروفها 1 في القرآن الكريم كله");
    EXPECT_TRUE(prompts.notices().empty());
}

TEST_F(WordListingFixture, WordsHoldingAPattern) {
    const Tally want =
        tallyWords([](const auto& w) { return w.find(u"الله") != std::u16string::npos; });
    // Containment is a substring match, so words that merely hold «الله» inside a longer word
    // count too.
    EXPECT_EQ(want.order.size(), 10u);
    EXPECT_TRUE(want.counts.contains(u"اللهو"));
    EXPECT_TRUE(want.counts.contains(u"اللهب"));
    ASSERT_TRUE(SortContainingWords(session.sortingContext(), u"الله").filled);
    EXPECT_EQ(rows(), rowsOf(want));
    EXPECT_EQ(table().infoBar, bar(want));
    EXPECT_EQ(session.sorting().caption,
              u"إحصاء كل الكلمات التي يوجد بها (الله) في القرآن الكريم كله");

    // A count of 0 makes the pattern an exclusion: the words without it.
    const Tally without =
        tallyWords([](const auto& w) { return w.find(u"الله") == std::u16string::npos; });
    // "0الله" keeps only the words without the pattern, so its rows are the complement of the
    // previous listing.
    ASSERT_TRUE(SortContainingWords(session.sortingContext(), u"0الله").filled);
    EXPECT_EQ(rows(), rowsOf(without));
    // A written count: the words that hold the letter twice.
    const Tally twice =
        tallyWords([](const auto& w) { return std::count(w.begin(), w.end(), u'ك') == 2; });
    ASSERT_TRUE(SortContainingWords(session.sortingContext(), u"2ك").filled);
    EXPECT_EQ(rows(), rowsOf(twice));
    // Exclusions only.
    const Tally noAlef = tallyWords([](const auto& w) {
        return w.find(u'ا') == std::u16string::npos && w.find(u'ل') == std::u16string::npos;
    });
    // Two exclusions and no positive pattern: a word is kept only when it holds neither letter.
    ASSERT_TRUE(SortContainingWords(session.sortingContext(), u"-ا-ل").filled);
    EXPECT_EQ(rows(), rowsOf(noAlef));
    EXPECT_TRUE(prompts.notices().empty());
}

TEST_F(WordListingFixture, PhrasesAreNotWidenedOnTheirSpaceSide) {
    // « الله» as a phrase: the hit begins with the space, so only its end is widened.
    Tally want;
    // The phrase starts at the space, so it is widened only to the right, up to the next space or
    // the line's end. end starts at at + 5, the length of " الله". Searching from at + 1 also
    // takes every later hit in the same verse.
    for (const std::u16string& line : plainText().ActiveLines()) {
        for (std::size_t at = line.find(u" الله"); at != std::u16string::npos;
             at = line.find(u" الله", at + 1)) {
            std::size_t end = at + 5;
            while (end < line.size() && line[end] != u' ')
                ++end;
            const std::u16string phrase = line.substr(at, end - at);
            ++want.total;
            if (want.counts[phrase]++ == 0)
                want.order.push_back(phrase);
        }
    }
    // The trailing true asks for phrases instead of words; the caption then says phrases.
    ASSERT_TRUE(SortContainingWords(session.sortingContext(), u" الله", true).filled);
    EXPECT_EQ(rows(), rowsOf(want));
    EXPECT_EQ(session.sorting().caption,
              u"إحصاء كل العبارات التي يوجد بها ( الله) في القرآن الكريم كله");
}

TEST_F(WordListingFixture, LetterContainment) {
    // Checking only the first «ب» is enough. If any «ب» has a «م» after it, the first «ب» has one
    // too.
    const Tally want = tallyWords([](const auto& w) {
        const auto b = w.find(u'ب');
        return b != std::u16string::npos && w.find(u'م', b + 1) != std::u16string::npos;
    });
    ASSERT_TRUE(SortLetterContainingWords(session.sortingContext(), ContainmentMode::InOrder, u"بم")
                    .filled);
    EXPECT_EQ(rows(), rowsOf(want));
    EXPECT_EQ(session.sorting().caption,
              u"إحصاء كل الكلمات التي يوجد بها حروف  *بم*    بالترتيب في القرآن الكريم كله");
    // In any order, the three letters of "ممم" require at least three «م», regardless of position.
    const Tally three =
        tallyWords([](const auto& w) { return std::count(w.begin(), w.end(), u'م') >= 3; });
    ASSERT_TRUE(
        SortLetterContainingWords(session.sortingContext(), ContainmentMode::AnyOrder, u"ممم")
            .filled);
    EXPECT_EQ(rows(), rowsOf(three));
}

TEST_F(WordListingFixture, RefusalsLeaveTheWindowAsItWas) {
    // A successful listing comes first, so each refusal can be checked against a window that
    // already has content.
    ASSERT_TRUE(SortEdgeWords(session.sortingContext(), EdgeMode::Ends, u"ون").filled);
    const auto before = rows();
    const std::u16string caption = session.sorting().caption;
    struct Case {
        // run receives a fresh SortingContext from the session on each call.
        std::function<ListingOutcome(SortingContext)> run;
        std::u16string_view sentence;
    };
    // Refusals cover an empty pattern, a count that is not an integer ("ثلاثة" and "2.5"), and
    // patterns or lengths that match no word.
    const Case cases[] = {
        {[](SortingContext c) { return SortEdgeWords(c, EdgeMode::Begins, u""); },
         u"اكتب المطلوب في مربع البحث"},
        {[](SortingContext c) { return SortContainingWords(c, u""); },
         u"اكتب المطلوب في مربع البحث"},
        {[](SortingContext c) {
             return SortLetterContainingWords(c, ContainmentMode::InOrder, u"");
         },
         u"اكتب المطلوب في مربع البحث"},
        {[](SortingContext c) { return SortWordsOfLength(c, u"ثلاثة"); }, u"أدخل عددا صحيحا"},
        {[](SortingContext c) { return SortWordsOfLength(c, u"2.5"); }, u"أدخل عددا صحيحا"},
        {[](SortingContext c) { return SortEdgeWords(c, EdgeMode::Begins, u"ظظظ"); },
         u"لا يوجد نتائج"},
        {[](SortingContext c) { return SortWordsOfLength(c, u"40"); }, u"لا يوجد نتائج"},
    };
    for (const Case& c : cases) {
        // Each refusal must add exactly one notice with its sentence and leave the rows and
        // caption unchanged.
        const std::size_t shown = prompts.notices().size();
        EXPECT_FALSE(c.run(session.sortingContext()).filled);
        ASSERT_EQ(prompts.notices().size(), shown + 1);
        EXPECT_EQ(prompts.notices().back(), c.sentence);
        EXPECT_EQ(rows(), before);
        EXPECT_EQ(session.sorting().caption, caption);
    }
}

// In the root state the words are the root entries of the verses.
TEST(WordListingRootState, RootsThatBeginWithAText) {
    ScriptedPrompts prompts;
    // The root state uses the embedded data instead of the plain-text corpus, because the roots of
    // each verse come from it.
    Session session{Settings{}, prompts, CorpusStore::fromEmbeddedData()};
    ASSERT_TRUE(ToggleRootState(session));
    Tally want;
    // Each verse's roots are split at spaces. The separator branch clears entry, and an empty
    // entry never starts with «قو», so repeated spaces add nothing.
    for (int v = 1; v <= kVerseTotal; ++v) {
        const std::u16string roots = session.corpus().RootsOfVerse(v);
        std::u16string entry;
        for (std::size_t i = 0; i <= roots.size(); ++i) {
            if (i < roots.size() && roots[i] != u' ') {
                entry.push_back(roots[i]);
                continue;
            }
            if (entry.starts_with(u"قو")) {
                ++want.total;
                want.letters += static_cast<std::int64_t>(entry.size());
                if (want.counts[entry]++ == 0)
                    want.order.push_back(entry);
            }
            entry.clear();
        }
    }
    ASSERT_FALSE(want.order.empty());
    ASSERT_TRUE(SortEdgeWords(session.sortingContext(), EdgeMode::Begins, u"قو").filled);
    EXPECT_EQ(session.sorting().caption, u"إحصاء كل الجذور التي تبدأ بـ *قو* في القرآن الكريم كله");
    // The information bar names roots instead of words but keeps the same figures.
    EXPECT_EQ(session.sorting().table.infoBar, WordListingFixture::bar(want, u"الجذور"));
    std::vector<std::pair<std::u16string, std::int64_t>> rows;
    for (const ElementRow& r : session.sorting().table.rows)
        rows.emplace_back(r.element, r.repetition);
    EXPECT_EQ(rows, WordListingFixture::rowsOf(want));
    // The table built in the root state carries rootMode.
    EXPECT_TRUE(session.sorting().table.rootMode);
}

TEST(WordStatisticsMenu, CaptionsAndEnablingFollowTheSearchBox) {
    const SearchOptions options;
    // The second argument switches the captions from words to roots.
    const auto words = WordStatisticsMenuState(u"كتب", false, true, false, options);
    EXPECT_EQ(words.ends, u"إحصاء الكلمات التي تنتهي بـ");
    EXPECT_EQ(words.containing, u"إحصاء الكلمات التي يوجد بها");
    const auto roots = WordStatisticsMenuState(u"كتب", true, true, false, options);
    EXPECT_EQ(roots.begins, u"إحصاء الجذور التي تبدأ بـ");
    EXPECT_EQ(roots.length, u"إحصاء الجذور التي عدد حروفها ...");
    struct Case {
        std::u16string_view box;
        bool edges, letters, containing, phrases;
    };
    // As the cases show, the edge listings are enabled only for a box without a space. Phrases
    // need a letter plus a leading or trailing space. "=ح>3" disables every listing, while "==ح>3"
    // leaves only containment enabled.
    const Case cases[] = {
        {u"كتب", true, true, true, false},     {u"قال رب", false, true, true, false},
        {u" الله", false, true, true, true},   {u"الله ", false, true, true, true},
        {u" ", false, true, true, false}, // a pattern without a letter
        {u"=ح>3", false, false, false, false}, {u"==ح>3", false, false, true, false},
        {u"ك؟ب", true, false, true, false},    {u"ك*", true, false, true, false},
    };
    for (const Case& c : cases) {
        const auto m = WordStatisticsMenuState(c.box, false, true, false, options);
        EXPECT_EQ(m.beginsEnabled, c.edges);
        EXPECT_EQ(m.endsEnabled, c.edges);
        EXPECT_EQ(m.lettersEnabled, c.letters);
        EXPECT_EQ(m.containingEnabled, c.containing);
        EXPECT_EQ(m.phrasesEnabled, c.phrases);
    }
    EXPECT_EQ(WordStatisticsMenuState(u" الله", false, true, false, options).containing,
              u"إحصاء العبارات التي يوجد بها");
    // In the root state phrases are disabled even for a box that would enable them for words.
    EXPECT_FALSE(WordStatisticsMenuState(u" الله", true, true, false, options).phrasesEnabled);
    // nabraEnabled is true only when the third argument is true and the fourth false.
    EXPECT_TRUE(WordStatisticsMenuState(u"", false, true, false, options).nabraEnabled);
    EXPECT_FALSE(WordStatisticsMenuState(u"", false, false, false, options).nabraEnabled);
    EXPECT_FALSE(WordStatisticsMenuState(u"", false, true, true, options).nabraEnabled);
}

} // namespace
} // namespace mizwar
