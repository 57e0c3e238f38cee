// The commands of the main window that fill the sorting window, run on a session over the text the
// program carries, checked against plain splits of the same text: the whole text, the rows of the
// verse table and its selection with their captions, the words only the selected rows hold, and
// an empty result.

#include "corpus/corpus_store.h"
#include "session/root_commands.h"
#include "session/session.h"
#include "sorting/sorting_commands.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace mizwar {
namespace {

// Words in the order met and their counts, by a split at spaces and line breaks.
struct PlainWords {
    // Every word of the text in reading order, repeats included, so its size is the total word
    // count.
    std::vector<std::u16string> all;
    // Each distinct word once, at its first occurrence, which is the row order the window is
    // expected to use.
    std::vector<std::u16string> order;
    // Occurrences of each word; the keys are exactly the entries of order.
    std::unordered_map<std::u16string, std::int64_t> counts;
};

// The loop runs one step past the end so a last word with no separator after it is still flushed.
// For example, " a  b a" gives all = a, b, a, order = a, b and counts a = 2, b = 1.
PlainWords splitWords(std::u16string_view text) {
    PlainWords p;
    std::u16string w;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u' ' && text[i] != u'\n') {
            w.push_back(text[i]);
            continue;
        }
        // A leading separator or two separators in a row reach here with no word gathered, so no
        // empty word is recorded.
        if (w.empty())
            continue;
        p.all.push_back(w);
        // The post-increment returns the count before this word, so zero marks its first
        // occurrence and only then does it join order.
        if (p.counts[w]++ == 0)
            p.order.push_back(w);
        w.clear();
    }
    return p;
}

// The letters of a text: every character but spaces, line breaks, the eight vowel marks, the
// dagger alef and the small yeh.
std::int64_t plainLetters(std::u16string_view text) {
    // For example, the marked word «بِسْمِ» has six characters but counts three letters, since its
    // kasras and sukun fall inside the excluded range.
    std::int64_t n = 0;
    for (const char16_t c : text) {
        const bool mark = (c >= 0x064B && c <= 0x0652) || c == 0x0670 || c == 0x06E6;
        if (c != u' ' && c != u'\n' && !mark)
            ++n;
    }
    return n;
}

// std::to_string gives ASCII digits and each char widens to one char16_t, so 42 becomes u"42", the
// digit form the info bar is compared against.
std::u16string dec(std::int64_t n) {
    std::u16string out;
    const std::string s = std::to_string(n);
    out.assign(s.begin(), s.end());
    return out;
}

// One session is shared by all tests in the suite and built once from the embedded corpus, so
// table shape, root state and window contents carry from one test to the next unless SetUp or the
// test itself resets them.
class SortingCommands : public ::testing::Test {
protected:
    // The prompts are created first because the session is built on *prompts_.
    static void SetUpTestSuite() {
        prompts_ = std::make_unique<ScriptedPrompts>();
        session_ = std::make_unique<Session>(Settings{}, *prompts_,
                                             CorpusStore::fromEmbeddedData(CorpusOptions{}));
    }
    // Resetting in reverse order releases the session before the prompts it was built on.
    static void TearDownTestSuite() {
        session_.reset();
        prompts_.reset();
    }
    void SetUp() override {
        session().table().ShowAllVerses();
        // The flag is only switched off when it is on, so a test that left the root state active
        // does not leak it into the next.
        if (session().searchOptions().rootSearchState())
            session().searchOptions().setRootSearchState(false);
        // Each test starts with the statistics kind «جذور», whatever the test before chose.
        session().roots().statisticsKind = static_cast<int>(StatisticsKind::Roots);
        // Remembers how many notices exist at the start, so newNotices reports only those this
        // test produced.
        notices_ = prompts_->notices().size();
    }

    static Session& session() { return *session_; }
    static SortingWindowState& window() { return session_->sorting(); }
    static const CorpusStore& corpus() { return session_->corpus(); }
    // The notices added since SetUp, in the order they were raised.
    std::vector<std::u16string> newNotices() const {
        const auto& all = prompts_->notices();
        return {all.begin() + static_cast<std::ptrdiff_t>(notices_), all.end()};
    }

    // The verse table holding `verses` (VerseNo) in this order.
    static void showVerses(const std::vector<int>& verses) {
        // Starting from the full verse table and overwriting rows 1..n, then keeping n rows,
        // leaves row i+1 holding verses[i]; duplicates are allowed, so {1, 1} gives two rows of
        // verse 1.
        VerseTable& t = session().table();
        t.ShowAllVerses();
        for (std::size_t i = 0; i < verses.size(); ++i)
            t.setVerseRow(static_cast<int>(i) + 1, verses[i], corpus().ActiveLine(verses[i]));
        t.keepRows(static_cast<int>(verses.size()), true);
    }
    // The same reshaping for the surah table: row i+1 holds surah surahs[i].
    static void showSurahs(const std::vector<int>& surahs) {
        VerseTable& t = session().table();
        t.ShowAllSurahs();
        for (std::size_t i = 0; i < surahs.size(); ++i)
            t.setSurahRow(static_cast<int>(i) + 1, surahs[i]);
        t.keepRows(static_cast<int>(surahs.size()), true);
    }

    // The window's rows are exactly the plain split's distinct words with their counts.
    static void expectSummaryOf(std::u16string_view text) {
        // Row i must be the i-th distinct word of the split, its repetition that word's count and
        // its measure the letters of a single occurrence, not multiplied by the count.
        const PlainWords p = splitWords(text);
        const ElementTable& t = window().table;
        ASSERT_EQ(t.rows.size(), p.order.size());
        for (std::size_t i = 0; i < p.order.size(); ++i) {
            EXPECT_EQ(t.rows[i].element, p.order[i]) << i;
            EXPECT_EQ(t.rows[i].repetition, p.counts.at(p.order[i])) << i;
            EXPECT_EQ(t.rows[i].measure, plainLetters(p.order[i])) << i;
        }
    }

    // Static so they outlive each test object; notices_ is per test and set in SetUp.
    static std::unique_ptr<ScriptedPrompts> prompts_;
    static std::unique_ptr<Session> session_;
    std::size_t notices_ = 0;
};

std::unique_ptr<ScriptedPrompts> SortingCommands::prompts_;
std::unique_ptr<Session> SortingCommands::session_;

TEST_F(SortingCommands, WholeTextGivesEveryDistinctWordAndTheTotalsOnTheBar) {
    // Each successful fill is expected to raise the generation by exactly one.
    const std::uint64_t before = window().generation;
    ASSERT_TRUE(SortWholeText(session().sortingContext()));
    const std::u16string& text = corpus().WholeText();
    const PlainWords p = splitWords(text);
    // Since spaces and line breaks carry no letters, the letters of the whole text equal the sum
    // over distinct words of letters times count, which is what weightedMeasureSum is checked
    // against.
    const std::int64_t letters = plainLetters(text);
    const ElementTable& t = window().table;
    EXPECT_EQ(window().caption, u"فرز كلمات وحروف كل آيات القرآن الكريم");
    EXPECT_EQ(window().generation, before + 1);
    EXPECT_EQ(t.rowCount(), static_cast<int>(p.order.size()));
    EXPECT_EQ(t.totalRepetition(), static_cast<std::int64_t>(p.all.size()));
    EXPECT_EQ(t.weightedMeasureSum(), letters);
    // The bar is three labelled totals separated by four spaces: occurrences, distinct words, and
    // letters.
    EXPECT_EQ(t.infoBar, u"الكلمات " + dec(static_cast<std::int64_t>(p.all.size())) +
                             u"    النوع " + dec(static_cast<std::int64_t>(p.order.size())) +
                             u"    الحروف " + dec(letters));
    expectSummaryOf(text);
    // The first word is current and shown; words leave «مستقل ومطابق» on.
    EXPECT_EQ(window().currentRow, 0);
    EXPECT_EQ(window().displayText, p.order.front());
    EXPECT_TRUE(window().controls.independentMatchEnabled);
    EXPECT_TRUE(window().controls.independentMatchChecked);
    // Adopting stays disabled after a whole-text fill of words.
    EXPECT_FALSE(window().controls.adoptEnabled);
    EXPECT_FALSE(t.rootMode);
    // A successful fill raises no notice.
    EXPECT_TRUE(newNotices().empty());
}

struct CaptionCase {
    const char* what;
    bool surahs;
    std::vector<int> numbers; // empty: every verse or surah
    // One-based row numbers of the verse table for the first and last selected row.
    int selectTop, selectBottom;
    const char16_t* tableCaption;    // F11 / Shift+F11: every row of the table
    const char16_t* selectedCaption; // F12 / Shift+F12: the selected rows
};

TEST_F(SortingCommands, CaptionsOfTheTableAndSelectionCommands) {
    const CaptionCase cases[] = {
        {"all verses, one selected",
         false,
         {},
         8,
         8,
         u"فرز كلمات وحروف كل آيات القرآن الكريم",
         u"فرز كلمات وحروف الآية رقم 1 من سورة البقرة"},
        {"all verses, two selected",
         false,
         {},
         1,
         2,
         u"فرز كلمات وحروف كل آيات القرآن الكريم",
         u"فرز كلمات وحروف الآيات المحددة من القرآن الكريم    آيتين اثنتين"},
        {"all verses, all selected",
         false,
         {},
         1,
         6236,
         u"فرز كلمات وحروف كل آيات القرآن الكريم",
         u"فرز كلمات وحروف كل آيات القرآن الكريم   "},
        {"five verses, three selected",
         false,
         {1, 2, 8, 9, 10},
         2,
         4,
         u"فرز كلمات وحروف 5 آيات التي في الجدول",
         u"فرز كلمات وحروف الآيات المحددة من القرآن الكريم   3 آيات"},
        {"one verse",
         false,
         {6236},
         1,
         1,
         u"فرز كلمات وحروف  آية واحدة التي في الجدول",
         u"فرز كلمات وحروف الآية رقم 6 من سورة الناس"},
        {"all surahs, one selected",
         true,
         {},
         112,
         112,
         u"فرز كلمات وحروف كل سُور القرآن الكريم",
         u"فرز كلمات وحروف سورة الإخلاص"},
        {"all surahs, all selected",
         true,
         {},
         1,
         114,
         u"فرز كلمات وحروف كل سُور القرآن الكريم",
         u"فرز كلمات وحروف كل سُور القرآن الكريم   "},
        {"twelve surahs, eleven selected",
         true,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         2,
         12,
         u"فرز كلمات وحروف 12 سُورة التي في الجدول",
         u"فرز كلمات وحروف السُور المحددة من القرآن الكريم   11 سُورة"},
    };
    // The cases run in order on the shared table, so each case reshapes the table before
    // selecting.
    for (const CaptionCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.surahs)
            c.numbers.empty() ? session().table().ShowAllSurahs() : showSurahs(c.numbers);
        else
            c.numbers.empty() ? session().table().ShowAllVerses() : showVerses(c.numbers);
        VerseTable& table = session().table();
        table.setSelection(c.selectTop, c.selectBottom);
        // Both fill modes run for every case because the caption depends on the table and
        // selection only, not on whether words are summed or listed one by one.
        for (const FillMode fill : {FillMode::Summary, FillMode::EachOccurrence}) {
            ASSERT_TRUE(SortTableRows(session().sortingContext(), fill));
            EXPECT_EQ(window().caption, c.tableCaption);
            ASSERT_TRUE(SortSelectedRows(session().sortingContext(), fill));
            EXPECT_EQ(window().caption, c.selectedCaption);
        }
    }
    EXPECT_TRUE(newNotices().empty());
}

// SetUp shows all verses, so table row 8 holds verse 8 and its active line is the expected text.
TEST_F(SortingCommands, OneSelectedVerseListsItsWordsSummaryOrOneByOne) {
    VerseTable& table = session().table();
    table.setSelection(8, 8);
    const std::u16string& verse = corpus().ActiveLine(8);
    ASSERT_TRUE(SortSelectedRows(session().sortingContext(), FillMode::Summary));
    expectSummaryOf(verse);
    // The summary fill shows five columns; the one-by-one fill below shows four.
    EXPECT_EQ(window().table.columnsShown, 5);

    ASSERT_TRUE(SortSelectedRows(session().sortingContext(), FillMode::EachOccurrence));
    const PlainWords p = splitWords(verse);
    const ElementTable& t = window().table;
    ASSERT_EQ(t.rows.size(), p.all.size());
    // Each occurrence gets its own row with repetition 1 and a one-based sequence in reading
    // order, so repeated words appear more than once.
    for (std::size_t i = 0; i < p.all.size(); ++i) {
        EXPECT_EQ(t.rows[i].element, p.all[i]);
        EXPECT_EQ(t.rows[i].repetition, 1);
        EXPECT_EQ(t.rows[i].sequence, static_cast<std::int64_t>(i) + 1);
    }
    // One-by-one rows are flagged as not merged into distinct words.
    EXPECT_TRUE(t.unmerged);
    EXPECT_EQ(t.columnsShown, 4);
}

TEST_F(SortingCommands, SeveralRowsAreJoinedBySpaces) {
    showSurahs({112, 113, 114});
    ASSERT_TRUE(SortTableRows(session().sortingContext(), FillMode::Summary));
    const auto& surahs = corpus().SurahTexts();
    // SurahTexts is zero-based, so index 111 is surah 112; joining with single spaces matches how
    // the command joins several rows.
    expectSummaryOf(surahs[111] + u" " + surahs[112] + u" " + surahs[113]);
    EXPECT_EQ(window().caption, u"فرز كلمات وحروف 3 سُور التي في الجدول");
}

TEST_F(SortingCommands, DistinguishingWordsOfTwoRows) {
    // Al-Fatiha: rows 2 and 3 are selected; a word of theirs is kept when rows 1 and 4..7 do
    // not hold it.
    showVerses({1, 2, 3, 4, 5, 6, 7});
    session().table().setSelection(2, 3);
    ASSERT_TRUE(SortDistinguishingWords(session().sortingContext()));

    // The trailing space after each verse is harmless: splitWords skips the empty word it would
    // make.
    std::u16string others;
    for (int v : {1, 4, 5, 6, 7})
        others += corpus().ActiveLine(v) + u" ";
    const PlainWords elsewhere = splitWords(others);
    const PlainWords selected = splitWords(corpus().ActiveLine(2) + u" " + corpus().ActiveLine(3));
    std::vector<std::u16string> kept;
    std::int64_t repetitions = 0, weighted = 0;
    // The expected rows keep the selected rows' first-occurrence order and drop any word that the
    // unselected rows hold, whatever its count there.
    for (const std::u16string& w : selected.order)
        if (!elsewhere.counts.contains(w)) {
            kept.push_back(w);
            repetitions += selected.counts.at(w);
            // Letters of the word times its occurrences in the selection, matching the weighted
            // letter total on the bar.
            weighted += plainLetters(w) * selected.counts.at(w);
        }
    // «الرحمن الرحيم» of row 3 is in row 1 too, so only row 2's words stay.
    ASSERT_FALSE(kept.empty());
    // Guards that the filter actually removed something, so the test would fail if the command
    // returned every selected word.
    ASSERT_LT(kept.size(), selected.order.size());

    const ElementTable& t = window().table;
    ASSERT_EQ(t.rows.size(), kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(t.rows[i].element, kept[i]);
        // Both the order key and the sequence are expected to run 1, 2, 3… over the kept rows.
        EXPECT_EQ(t.rows[i].orderKey, static_cast<std::int64_t>(i) + 1);
        EXPECT_EQ(t.rows[i].sequence, static_cast<std::int64_t>(i) + 1);
        EXPECT_EQ(t.rows[i].repetition, selected.counts.at(kept[i]));
        EXPECT_EQ(t.rows[i].measure, plainLetters(kept[i]));
    }
    EXPECT_EQ(t.infoBar, u"الكلمات " + dec(repetitions) + u"    النوع " +
                             dec(static_cast<std::int64_t>(kept.size())) + u"    الحروف " +
                             dec(weighted));
    EXPECT_EQ(window().caption, u"فرز الكلمات التي تتميز بها الآيات المحددة عن باقي آيات الجدول");
}

TEST_F(SortingCommands, DistinguishingRootsOfTwoRowsInTheRootState) {
    ASSERT_TRUE(ToggleRootState(session()));
    showVerses({1, 2, 3, 4, 5, 6, 7});
    session().table().setSelection(2, 3);
    ASSERT_TRUE(SortDistinguishingWords(session().sortingContext()));
    std::u16string others;
    // In the root state the comparison uses each verse's root text, split at spaces like words.
    for (int v : {1, 4, 5, 6, 7})
        others += corpus().RootsOfVerse(v) + u" ";
    const PlainWords elsewhere = splitWords(others);
    const PlainWords selected =
        splitWords(corpus().RootsOfVerse(2) + u" " + corpus().RootsOfVerse(3));
    std::vector<std::u16string> kept;
    std::int64_t repetitions = 0;
    for (const std::u16string& r : selected.order)
        if (!elsewhere.counts.contains(r)) {
            kept.push_back(r);
            repetitions += selected.counts.at(r);
        }
    ASSERT_FALSE(kept.empty());
    const ElementTable& t = window().table;
    ASSERT_EQ(t.rows.size(), kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(t.rows[i].element, kept[i]);
    EXPECT_TRUE(t.rootMode);
    // Only the prefix is checked; the bar's label changes to «الجذور» and the letter total is left
    // unchecked.
    EXPECT_TRUE(t.infoBar.starts_with(u"الجذور " + dec(repetitions) + u"    النوع " +
                                      dec(static_cast<std::int64_t>(kept.size())) +
                                      u"    الحروف "));
    EXPECT_EQ(window().caption, u"فرز الجذور التي تتميز بها الآيات المحددة عن باقي آيات الجدول");
    // Leaves the root state before the test ends.
    ASSERT_TRUE(ToggleRootState(session()));
}

TEST_F(SortingCommands, AnEmptyResultLeavesTheWindowAsItWas) {
    // A first successful fill gives a known window state that the failed commands below must leave
    // unchanged.
    ASSERT_TRUE(SortSelectedRows(session().sortingContext(), FillMode::Summary));
    // A full copy, so later changes to the window do not alter the comparison values.
    const SortingWindowState before = window();
    // Every other row holds the selected verse's words: nothing distinguishes it.
    showVerses({1, 1});
    session().table().setSelection(1, 1);
    EXPECT_FALSE(SortDistinguishingWords(session().sortingContext()));
    // The display box's caret between two spaces touches no word.
    const std::u16string box = u"قال  قال";
    // In «قال  قال» position 4 is the second of the two spaces, so the caret touches neither word.
    EXPECT_FALSE(SortDisplayWord(session().sortingContext(), {box, 4, 0, 4}));
    // Each of the two failed commands raises the same notice once.
    EXPECT_EQ(newNotices(), std::vector<std::u16string>(2, u"لا يوجد نتائج"));
    EXPECT_EQ(window().caption, before.caption);
    // An unchanged generation shows no fill took place.
    EXPECT_EQ(window().generation, before.generation);
    EXPECT_EQ(window().table.infoBar, before.table.infoBar);
    ASSERT_EQ(window().table.rows.size(), before.table.rows.size());
    for (std::size_t i = 0; i < before.table.rows.size(); ++i)
        EXPECT_EQ(window().table.rows[i].element, before.table.rows[i].element);
}

TEST_F(SortingCommands, TheWordAroundTheCaretOfTheDisplayBox) {
    const std::u16string box = u"بِسْمِ ٱللَّهِ ٱلرَّحْمَٰنِ";
    // Index of the first character of the second word, «ٱللَّهِ».
    const std::size_t second = box.find(u' ') + 1;
    // The caret at the word's start, two units inside it, and on the space right after it all
    // select the same word.
    for (const std::size_t caret : {second, second + 2, box.find(u' ', second)}) {
        ASSERT_TRUE(SortDisplayWord(session().sortingContext(), {box, caret, 0, caret}));
        ASSERT_EQ(window().table.rowCount(), 1);
        // The element keeps its vowel marks exactly as written in the box.
        EXPECT_EQ(window().table.rows[0].element, u"ٱللَّهِ");
    }
    EXPECT_EQ(window().caption, u"فرز كلمات وحروف النص المحدد من القرآن الكريم   ");
}

TEST_F(SortingCommands, TheSpecialKindListsOnlyTheItemsOfTheSpecialList) {
    ASSERT_TRUE(ToggleRootState(session()));
    // Set after toggling so the toggle cannot replace the kind.
    session().roots().statisticsKind = static_cast<int>(StatisticsKind::Special);
    session().table().setSelection(1, 1);
    // Without a special list there is nothing to list.
    EXPECT_FALSE(SortSelectedRows(session().sortingContext(), FillMode::Summary));
    // The roots of 1:1, as its root text has them, and one root it does not hold.
    const PlainWords roots = splitWords(corpus().RootsOfVerse(1));
    ASSERT_FALSE(roots.all.empty());
    // The first root of verse 1:1 plus an entry chosen not to be among them; only the first should
    // produce rows.
    window().specialList = {roots.all.front(), u"ظظظ"};
    ASSERT_TRUE(SortSelectedRows(session().sortingContext(), FillMode::Summary));
    ASSERT_GT(window().table.rowCount(), 0);
    for (const auto& row : window().table.rows)
        EXPECT_EQ(row.element, roots.all.front());
}

TEST_F(SortingCommands, OneSelectedVerseInTheRootStateListsItsRoots) {
    ASSERT_TRUE(ToggleRootState(session()));
    // SetUp set the kind to roots, and after the toggle it is expected to read 1.
    ASSERT_EQ(session().roots().statisticsKind, 1);
    VerseTable& table = session().table();
    table.setSelection(1, 1);
    ASSERT_TRUE(SortSelectedRows(session().sortingContext(), FillMode::Summary));
    const std::u16string roots = corpus().RootsOfVerse(1);
    const PlainWords p = splitWords(roots);
    expectSummaryOf(roots);
    const ElementTable& t = window().table;
    EXPECT_EQ(window().caption, u"فرز جذور وحروف الآية رقم 1 من سورة الفاتحة");
    EXPECT_EQ(t.infoBar, u"جذور " + dec(static_cast<std::int64_t>(p.all.size())) + u"    النوع " +
                             dec(static_cast<std::int64_t>(p.order.size())) + u"    الحروف " +
                             dec(plainLetters(roots)));
    EXPECT_TRUE(t.rootMode);
    EXPECT_FALSE(t.tagKind);
    // The element column header changes to «الجذر» in the root state.
    EXPECT_EQ(t.elementHeader(), u"الجذر");
    // Unlike words, roots disable and clear «مستقل ومطابق».
    EXPECT_FALSE(window().controls.independentMatchEnabled);
    EXPECT_FALSE(window().controls.independentMatchChecked);

    // An entry of two bases such as «إنّ/ما» stays one element.
    VerseNo twoBases = 0;
    // Scans verses in order and stops at the first whose root text contains a slash.
    for (VerseNo v = 1; v <= kVerseTotal && twoBases == 0; ++v)
        if (corpus().RootsOfVerse(v).find(u'/') != std::u16string::npos)
            twoBases = v;
    ASSERT_NE(twoBases, 0);
    table.setSelection(twoBases, twoBases);
    // Filling one by one is compared with a split at spaces only, so an entry with a slash must
    // stay one row, not split at the slash.
    ASSERT_TRUE(SortSelectedRows(session().sortingContext(), FillMode::EachOccurrence));
    const PlainWords entries = splitWords(corpus().RootsOfVerse(twoBases));
    ASSERT_EQ(window().table.rows.size(), entries.all.size());
    for (std::size_t i = 0; i < entries.all.size(); ++i)
        EXPECT_EQ(window().table.rows[i].element, entries.all[i]);

    // The whole table in the root state.
    ASSERT_TRUE(SortTableRows(session().sortingContext(), FillMode::Summary));
    EXPECT_EQ(window().caption, u"فرز جذور وحروف كل آيات القرآن الكريم");
    std::int64_t entryCount = 0;
    // The expected total is the number of root entries across every verse, counted with the same
    // split.
    for (VerseNo v = 1; v <= kVerseTotal; ++v)
        entryCount += static_cast<std::int64_t>(splitWords(corpus().RootsOfVerse(v)).all.size());
    EXPECT_EQ(window().table.totalRepetition(), entryCount);
    ASSERT_TRUE(ToggleRootState(session()));
}

TEST_F(SortingCommands, TagKindsListTheItemsOfTheTagStrings) {
    ASSERT_TRUE(ToggleRootState(session()));
    // Switches to a tag kind by number; chooseStatisticsKind(1) below returns to the kind the
    // other tests expect.
    session().roots().chooseStatisticsKind(6);
    session().table().setSelection(1, 1);
    ASSERT_TRUE(SortSelectedRows(session().sortingContext(), FillMode::Summary));
    const ElementTable& t = window().table;
    EXPECT_TRUE(t.rootMode);
    EXPECT_TRUE(t.tagKind);
    // The bar label becomes «متعلقات», and its first total is the table's own total repetition.
    EXPECT_TRUE(t.infoBar.starts_with(u"متعلقات " + dec(t.totalRepetition()) + u"    النوع "));
    // Every item is written in the verse's tag strings.
    const std::u16string tags = corpus().TagsOfVerse(1);
    for (const ElementRow& r : t.rows)
        EXPECT_NE(tags.find(r.element), std::u16string::npos);
    session().roots().chooseStatisticsKind(1);
    ASSERT_TRUE(ToggleRootState(session()));
}

TEST_F(SortingCommands, SegmentsFollowTheCodeScheme) {
    session().table().setSelection(1, 1);
    CodeState& codes = session().codes();
    // Saved so the shared session gets its scheme back at the end of the test.
    const CodeScheme before = codes.scheme;
    ASSERT_TRUE(SortSelectedRows(session().sortingContext(), FillMode::Summary));
    // The generation of the last successful fill, to prove the failed command below fills nothing.
    const std::uint64_t generation = window().generation;

    codes.scheme = CodeScheme(u"جدول خاص");
    // Under this scheme segmenting yields nothing, so the command fails with one notice and the
    // window stays unfilled.
    EXPECT_FALSE(SortSelectedSegments(session().sortingContext(), FillMode::Summary));
    EXPECT_EQ(newNotices(), std::vector<std::u16string>{u"لا يوجد نتائج"});
    EXPECT_EQ(window().generation, generation);

    // The base segmentation scheme name, as in the segmentation rule tests.
    codes.scheme = CodeScheme(u"حساب التجزئة");
    ASSERT_TRUE(SortSelectedSegments(session().sortingContext(), FillMode::EachOccurrence));
    EXPECT_EQ(window().caption, u"فرز تجزئات وحروف الآية رقم 1 من سورة الفاتحة");
    // Each segment is a piece of a word of the verse written without its marks.
    std::u16string bare;
    // Strips the same marks the segmentation drops, so every segment should be a substring of this
    // bare text.
    for (const char16_t c : corpus().ActiveLine(1))
        if (!((c >= 0x064B && c <= 0x0652) || c == 0x0670))
            bare.push_back(c);
    const ElementTable& t = window().table;
    // Each word gives at least one segment, so there are at least as many rows as bare words.
    ASSERT_GE(t.rowCount(), static_cast<int>(splitWords(bare).all.size()));
    for (const ElementRow& r : t.rows) {
        EXPECT_EQ(r.element.find(u' '), std::u16string::npos);
        EXPECT_NE(bare.find(r.element), std::u16string::npos);
    }
    // Segments filled one by one are flagged as not merged, like one-by-one words.
    EXPECT_TRUE(t.unmerged);
    codes.scheme = before;
}

TEST_F(SortingCommands, LettersOfTheDisplayBoxSelection) {
    const std::u16string box = u"قال بِسْمِ ٱللَّهِ";
    // The selection runs from the start of the second word to the end of the box, so its length is
    // size minus start.
    const std::size_t start = box.find(u' ') + 1;
    ASSERT_TRUE(SortDisplayLetters(session().sortingContext(),
                                   {box, start, box.size() - start, box.size()}));
    const std::u16string_view selected = std::u16string_view(box).substr(start);
    std::vector<std::u16string> letters;
    // Keeps only characters that plainLetters counts, so marks are dropped while «ٱ», being
    // outside the excluded set, stays a letter.
    for (const char16_t c : selected)
        if (plainLetters(std::u16string(1, c)) == 1)
            letters.emplace_back(1, c);
    const ElementTable& t = window().table;
    ASSERT_EQ(t.rows.size(), letters.size());
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // One row per letter in reading order, each with repetition 1.
        EXPECT_EQ(t.rows[i].element, letters[i]);
        EXPECT_EQ(t.rows[i].repetition, 1);
    }
    EXPECT_EQ(t.columnsShown, 4);
    EXPECT_FALSE(t.lettersMode);
    // The bar holds a single total: the number of letters selected.
    EXPECT_EQ(t.infoBar, u"عدد الحروف " + dec(static_cast<std::int64_t>(letters.size())));
    EXPECT_EQ(window().caption, u"فرز مفصل لحروف النص المحدد من القرآن الكريم   ");
}

} // namespace
} // namespace mizwar
