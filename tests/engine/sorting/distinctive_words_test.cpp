/*
 * Checks the distinctive-words sorting against the test's own space-split word counts. The surah
 * word index must count like the whole-word search, and each of the six modes of
 * FindDistinctiveWords must keep as many words as a plain walk over every other surah. Mode 1
 * totals over all surahs must equal the words found in one surah only. The chooser must fill the
 * sorting window and report its progress, leave the window as it was when nothing is kept, and
 * read a typed surah number or name.
 */
#include "corpus/corpus_tables.h"
#include "search/pattern_matcher.h"
#include "session/session.h"
#include "sorting/distinctive_words.h"
#include "sorting/element_sources.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace mizwar {
namespace {

// ---- the test's own tokenizer and counts ------------------------------------------------------

// The words of a text: what stands between spaces (and line breaks).
std::vector<std::u16string> spaceWords(std::u16string_view text) {
    // Splits at space, LF and CR; a run of separators yields no empty word.
    std::vector<std::u16string> words;
    std::u16string word;
    for (char16_t c : text) {
        if (c == u' ' || c == u'\n' || c == u'\r') {
            if (!word.empty())
                words.push_back(std::move(word));
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

using Counts = std::map<std::u16string, std::int64_t>;

// Per surah, each word with its count.
std::vector<Counts> countsBySurah(const std::vector<std::u16string>& texts) {
    // One map per text, at index surah minus one.
    std::vector<Counts> out(texts.size());
    for (std::size_t s = 0; s < texts.size(); ++s)
        for (const std::u16string& w : spaceWords(texts[s]))
            ++out[s][w];
    return out;
}

// The number of words of surah s (1-based) that the rules of `mode` keep, by a plain walk.
int plainKept(const std::vector<Counts>& counts, int s, int mode) {
    int kept = 0;
    for (const auto& [w, own] : counts[static_cast<std::size_t>(s - 1)]) {
        bool ok = true, equal = false;
        std::int64_t elsewhere = 0;
        // Compares the word with each of the other 113 surahs: elsewhere sums their counts, and
        // equal records whether any of them has the same count.
        for (int t = 1; t <= 114; ++t) {
            if (t == s)
                continue;
            const auto it = counts[static_cast<std::size_t>(t - 1)].find(w);
            const std::int64_t c =
                it == counts[static_cast<std::size_t>(t - 1)].end() ? 0 : it->second;
            elsewhere += c;
            equal = equal || c == own;
            // Mode 1 keeps a word absent from every other surah; modes 3 and 5 need it strictly
            // more frequent here than in each other surah; modes 2, 4 and 6 need it at least as
            // frequent.
            if (mode == 1)
                ok = ok && c == 0;
            else if (mode == 3 || mode == 5)
                ok = ok && c < own;
            else
                ok = ok && c <= own;
        }
        // Mode 6 also needs one other surah with exactly the same count, and modes 4 and 5 need at
        // least one occurrence elsewhere; for example, a word seen twice here and twice in one
        // other surah passes modes 2, 4 and 6 and fails 1, 3 and 5.
        if (mode == 6)
            ok = ok && equal;
        if (mode == 4 || mode == 5)
            ok = ok && elsewhere > 0;
        kept += ok ? 1 : 0;
    }
    return kept;
}

std::int64_t plainLetters(std::u16string_view text) {
    std::int64_t n = 0;
    for (char16_t c : text)
        n += ((c >= u'\u0621' && c <= u'\u064A' && c != u'\u0640') || c == u'\u0671') ? 1 : 0;
    return n;
}

std::u16string decimal(std::int64_t n) {
    const std::string s = std::to_string(n);
    // std::to_string gives only ASCII digits and a minus sign, so widening each char keeps the
    // text.
    return std::u16string(s.begin(), s.end());
}

class DistinctiveWordsTest : public ::testing::Test {
protected:
    // The session is built with default settings and no corpus argument.
    DistinctiveWordsTest() : session_(Settings{}, prompts_) {}

    ScriptedPrompts prompts_;
    Session session_;
};

// The index gives, for every word of every surah, the exact whole-word count of the word in its
// own surah and in the next one.
TEST_F(DistinctiveWordsTest, TheIndexCountsAsTheWholeWordSearch) {
    // Runs once over the word texts and once over the root texts given by DistinctiveTexts.
    for (const bool roots : {false, true}) {
        const std::vector<std::u16string> texts = DistinctiveTexts(session_.corpus(), roots);
        const SurahWordIndex index(texts);
        const ElementSource source =
            roots ? ElementSource::rootStatistics(StatisticsKind::Roots) : ElementSource::words();
        for (int s = 1; s <= 114; ++s) {
            // next wraps from 114 back to 1, so the index is also checked for a word against a
            // different surah's text.
            const int next = s % 114 + 1;
            const auto& own = texts[static_cast<std::size_t>(s - 1)];
            const auto& other = texts[static_cast<std::size_t>(next - 1)];
            const DistinctSequence words = DistinctElementsOf(own, 0, source);
            for (const DistinctElement& d : words.distinct) {
                ASSERT_EQ(index.count(s, d.element), CountWholeWordHits(d.element, own, false))
                    << "surah " << s << (roots ? " roots" : " words");
                ASSERT_EQ(index.count(next, d.element), CountWholeWordHits(d.element, other, false))
                    << "surah " << next << (roots ? " roots" : " words");
            }
        }
    }
}

TEST_F(DistinctiveWordsTest, TheSixModesOfAlFatiha) {
    const std::vector<std::u16string>& texts = session_.corpus().SurahTexts();
    const std::vector<Counts> counts = countsBySurah(texts);
    const SurahWordIndex index(texts);
    const DistinctSequence words = DistinctElementsOf(texts[0], 0, ElementSource::words());
    // The kept counts of Al-Fatiha for modes 1 to 6; the plain walk must give them, and the
    // function must agree with the walk.
    const int expected[] = {7, 14, 8, 7, 1, 6};
    for (int mode = 1; mode <= 6; ++mode) {
        EXPECT_EQ(plainKept(counts, 1, mode), expected[mode - 1]) << "mode " << mode;
        EXPECT_EQ(static_cast<int>(FindDistinctiveWords(index, words.distinct, 1, mode).size()),
                  plainKept(counts, 1, mode))
            << "mode " << mode;
    }
}

TEST_F(DistinctiveWordsTest, WordsOfOneSurahOnlyAddUpOverTheSurahs) {
    const std::vector<std::u16string>& texts = session_.corpus().SurahTexts();
    std::map<std::u16string, std::set<int>> surahsOf;
    // For each word, the set of surahs it appears in.
    for (int s = 1; s <= 114; ++s)
        for (const std::u16string& w : spaceWords(texts[static_cast<std::size_t>(s - 1)]))
            surahsOf[w].insert(s);
    std::size_t inOneSurah = 0;
    for (const auto& [w, surahs] : surahsOf)
        inOneSurah += surahs.size() == 1 ? 1 : 0;

    const SurahWordIndex index(texts);
    std::size_t sum = 0;
    for (int s = 1; s <= 114; ++s) {
        const DistinctSequence words =
            DistinctElementsOf(texts[static_cast<std::size_t>(s - 1)], 0, ElementSource::words());
        // Mode 1 keeps exactly the words absent from every other surah, so over all surahs each
        // single-surah word is counted once.
        sum += FindDistinctiveWords(index, words.distinct, s, 1).size();
    }
    EXPECT_EQ(sum, inOneSurah);
}

TEST_F(DistinctiveWordsTest, TheChooserFillsTheSortingWindow) {
    DistinctiveWordsChooser chooser;
    // Index 0 is surah 1.
    chooser.SelectSurah(0);
    int steps = 0, total = -1;
    // The progress callback keeps the last pair of steps done and steps in all.
    ASSERT_TRUE(chooser.Run(session_.sortingContext(), [&](int done, int all) {
        steps = done;
        total = all;
    }));
    const std::vector<Counts> counts = countsBySurah(session_.corpus().SurahTexts());
    std::int64_t occurrences = 0, letters = 0, rows = 0;
    for (const auto& [w, own] : counts[0]) {
        bool elsewhere = false;
        // The 0-based indices 1 to 113 cover surahs 2 to 114, every surah but the first.
        for (int t = 1; t < 114; ++t)
            elsewhere = elsewhere || counts[static_cast<std::size_t>(t)].contains(w);
        if (elsewhere)
            continue;
        ++rows;
        occurrences += own;
        // The letters of each kept word are weighted by its occurrences.
        letters += own * plainLetters(w);
    }
    const SortingWindowState& w = session_.sorting();
    EXPECT_EQ(static_cast<std::int64_t>(w.table.rows.size()), rows);
    EXPECT_EQ(w.table.infoBar, u"الكلمات " + decimal(occurrences) + u"    النوع " + decimal(rows) +
                                   u"    الحروف " + decimal(letters));
    EXPECT_EQ(w.caption,
              u"فرز الكلمات التي تتميز بها سورة ( 1-الفاتحة ) عن باقي سُور القرآن الكريم");
    EXPECT_EQ(steps, total);
    // One step per distinct word of surah 1.
    EXPECT_EQ(static_cast<std::size_t>(total), counts[0].size());
}

TEST_F(DistinctiveWordsTest, NothingKeptLeavesTheWindow) {
    DistinctiveWordsChooser chooser;
    chooser.SelectSurah(0);
    ASSERT_TRUE(chooser.Run(session_.sortingContext()));
    const auto rows = session_.sorting().table.rows.size();
    // Mode 5 in surah 108 (al-Kawthar) keeps nothing when no word is both shared and more frequent
    // there; whichever surah gives no row leaves the window as it was.
    const std::vector<Counts> counts = countsBySurah(session_.corpus().SurahTexts());
    int empty = 0;
    // The loop stops at the first surah where mode 5 keeps no word.
    for (int s = 1; s <= 114 && empty == 0; ++s)
        if (plainKept(counts, s, 5) == 0)
            empty = s;
    ASSERT_GT(empty, 0);
    chooser.SelectSurah(empty - 1);
    chooser.mode = 5;
    // With no word kept, Run returns false, shows a notice and keeps the earlier rows.
    EXPECT_FALSE(chooser.Run(session_.sortingContext()));
    EXPECT_EQ(prompts_.notices().back(), u"لا يوجد نتائج");
    EXPECT_EQ(session_.sorting().table.rows.size(), rows);
}

TEST_F(DistinctiveWordsTest, TypingChoosesTheSurah) {
    DistinctiveWordsChooser chooser;
    struct Case {
        std::u16string typed;
        bool ok;
        int surah;
        std::u16string notice;
    };
    // A 1-based number gives the 0-based index and 0 gives index 0, while a failed entry keeps the
    // previous selection; text selects a surah by name, here index 11.
    const Case cases[] = {
        {u"2", true, 1, u""},
        {u"0", true, 0, u""},
        {u"114", true, 113, u""},
        {u"115", false, 113, u"العدد الذي أدخلته غير صحيح"},
        {u"-3", false, 113, u"العدد الذي أدخلته غير صحيح"},
        {u"يوس", true, 11, u""},
        {u"قرقر", false, 11, u"لا يوجد سُورة بهذا الإسم"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chooser.Typed(c.typed, prompts_), c.ok);
        EXPECT_EQ(chooser.surahIndex(), c.surah);
        if (!c.ok) {
            EXPECT_EQ(prompts_.notices().back(), c.notice);
        }
    }
}

} // namespace
} // namespace mizwar
