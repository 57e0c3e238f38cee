// The operations on the sorting window's table of the whole text (rendering 6, where every
// character of a word is a letter): number filters, the search box, exclusion and selection, the
// complements, the memory, the merge and the removal of marks. Every expected figure comes from a
// plain split of the text at spaces and line breaks.

#include "corpus/corpus_store.h"
#include "session/session.h"
#include "sorting/element_table_operations.h"
#include "sorting/element_table_search.h"
#include "sorting/grid_menu_state.h"
#include "sorting/sorting_commands.h"
#include "sorting/sorting_window_model.h"
#include "sorting/table_memory.h"
#include "sorting/text_complement.h"
#include "support/corpus_scans.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace mizwar {
namespace {

// Checks the operations on the sorting window's whole-text table against figures computed here
// without the engine. plainWords splits the corpus text into distinct words with counts in
// first-met order, lettersOf counts their non-mark characters, and totalsOf with filterBar turns
// any keep test into the info bar the table must show. One ScriptedPrompts and one Session over
// the embedded corpus are shared by the whole suite. SetUp therefore restores the table, search
// options, memory flags and memory, sorts the whole text again, and records how many notices exist
// so each test sees only its own. The last test builds small windows by hand and compares their
// menu states by item name.
std::u16string dec(std::int64_t n) {
    const std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

bool markChar(char16_t c) {
    return (c >= 0x064B && c <= 0x0652) || c == 0x0670;
}

// The letters of a word: its characters but the eight vowel marks and the dagger alef.
std::int64_t lettersOf(std::u16string_view w) {
    std::int64_t n = 0;
    for (const char16_t c : w)
        n += markChar(c) ? 0 : 1;
    return n;
}

// Used with stripMarks so the expected words are the bare forms the merge test compares with.
std::u16string withoutMarks(std::u16string_view w) {
    std::u16string out;
    for (const char16_t c : w)
        if (!markChar(c))
            out.push_back(c);
    return out;
}

// Distinct words in the order met, with their counts, by a split at spaces and line breaks.
struct PlainWord {
    std::u16string word;
    std::int64_t count = 0;
};
std::vector<PlainWord> plainWords(std::u16string_view text, bool stripMarks = false) {
    std::vector<PlainWord> out;
    std::unordered_map<std::u16string, std::size_t> at;
    std::u16string w;
    // The loop runs one step past the end so that the last word, which has no separator after it,
    // is still counted. For "a b a" the word is flushed at i = 1, 3 and 5, giving {a, 2} and {b,
    // 1}.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u' ' && text[i] != u'\n') {
            w.push_back(text[i]);
            continue;
        }
        // Two separators in a row leave the word empty, and an empty word is never counted.
        if (w.empty())
            continue;
        // Marks are stripped before the lookup, so spellings that differ only in marks share one
        // entry, placed where the first of them was met.
        if (stripMarks)
            w = withoutMarks(w);
        // A new word is mapped to the index it is about to take in out. A word seen before gets
        // back its old index, so only its count grows.
        const auto [it, added] = at.try_emplace(w, out.size());
        if (added)
            out.push_back({w, 0});
        ++out[it->second].count;
        w.clear();
    }
    return out;
}

struct Totals {
    std::int64_t rows = 0, repetitions = 0, weighted = 0;
};
// Over the kept words: rows counts them, repetitions adds their counts, and weighted adds count
// times letters. A kept 3-letter word met twice adds 1, 2 and 6.
template <typename Keep> Totals totalsOf(const std::vector<PlainWord>& words, Keep keep) {
    Totals t;
    for (const PlainWord& p : words)
        if (keep(p)) {
            ++t.rows;
            t.repetitions += p.count;
            t.weighted += p.count * lettersOf(p.word);
        }
    return t;
}

// The expected bar: repetitions, then distinct words, then weighted letters, with four spaces
// before each later field.
std::u16string filterBar(const Totals& t) {
    return u"الكلمات " + dec(t.repetitions) + u"    النوع " + dec(t.rows) + u"    الحروف " +
           dec(t.weighted);
}

// Every operation below must number the remaining rows 1..n again. The ASSERT only leaves this
// helper, so the calling test goes on after a failure.
void expectNumberedFrom1(const ElementTable& t) {
    for (std::size_t i = 0; i < t.rows.size(); ++i)
        ASSERT_EQ(t.rows[i].sequence, static_cast<std::int64_t>(i) + 1) << i;
}

class ElementTableOperations : public ::testing::Test {
protected:
    // The session receives the prompts by reference, so the prompts are made first, and
    // TearDownTestSuite destroys the session before them. words_ is computed once from the same
    // WholeText that SortWholeText sorts.
    static void SetUpTestSuite() {
        prompts_ = std::make_unique<ScriptedPrompts>();
        CorpusStore corpus = CorpusStore::fromEmbeddedData();
        corpus.SetRendering(TextRendering::StandardWithoutMarks);
        session_ = std::make_unique<Session>(Settings{}, *prompts_, std::move(corpus));
        words_ = plainWords(session_->corpus().WholeText());
    }
    static void TearDownTestSuite() {
        session_.reset();
        prompts_.reset();
    }
    // The session is shared by all tests, so each test first undoes what earlier ones left behind.
    // The shown verses, search options, store flags, show-search-order flag and memory are reset,
    // then the whole-text table is rebuilt.
    void SetUp() override {
        session().table().ShowAllVerses();
        session().searchOptions() = SearchOptions{};
        window().addRepetitionsOnStore = true;
        window().showSearchOrder = false;
        ClearStore(window());
        ASSERT_TRUE(SortWholeText(session().sortingContext()));
        // Notices persist on the shared prompts, so only those added after this count are the
        // test's own.
        notices_ = prompts_->notices().size();
    }

    static Session& session() { return *session_; }
    static SortingWindowState& window() { return session_->sorting(); }
    // The measure every operation gets: the corpus counting options with the sorting context's
    // code value.
    static ElementMeasure measure() {
        return {session_->corpus().countingOptions(), session_->sortingContext().codeValue};
    }
    std::vector<std::u16string> newNotices() const {
        const auto& all = prompts_->notices();
        return {all.begin() + static_cast<std::ptrdiff_t>(notices_), all.end()};
    }
    static std::vector<std::u16string> elements() {
        std::vector<std::u16string> out;
        for (const ElementRow& r : window().table.rows)
            out.push_back(r.element);
        return out;
    }

    static std::unique_ptr<ScriptedPrompts> prompts_;
    static std::unique_ptr<Session> session_;
    static std::vector<PlainWord> words_;
    std::size_t notices_ = 0;
};

std::unique_ptr<ScriptedPrompts> ElementTableOperations::prompts_;
std::unique_ptr<Session> ElementTableOperations::session_;
std::vector<PlainWord> ElementTableOperations::words_;

// The two answers are the lower and the upper bound, asked in that order as the two prompt checks
// below show. The rows left are the words met once, in first-met order, and the current row goes
// back to the first.
TEST_F(ElementTableOperations, RepetitionBetweenOneAndOneKeepsTheWordsMetOnce) {
    prompts_->queueAnswer(u"1");
    prompts_->queueAnswer(u"1");
    ASSERT_TRUE(AskAndFilterElements(window(), NumberFilterKind::Range, FilterColumn::Repetition,
                                     measure(), *prompts_));
    const auto once = [](const PlainWord& p) { return p.count == 1; };
    const Totals expected = totalsOf(words_, once);
    EXPECT_EQ(window().table.infoBar, filterBar(expected));
    EXPECT_EQ(prompts_->questions().back().prompt, u"وأصغر من أو يساوي");
    EXPECT_EQ(prompts_->questions()[prompts_->questions().size() - 2].prompt,
              u"تكرار الكلمة أكبر من أو يساوي");
    std::vector<std::u16string> wanted;
    for (const PlainWord& p : words_)
        if (once(p))
            wanted.push_back(p.word);
    EXPECT_EQ(elements(), wanted);
    expectNumberedFrom1(window().table);
    EXPECT_EQ(window().currentRow, 0);
    EXPECT_TRUE(newNotices().empty());
}

TEST_F(ElementTableOperations, FiltersKeepWhatAPlainTestOfTheColumnKeeps) {
    const std::int64_t big = std::numeric_limits<std::int64_t>::max();
    // A filter gives a kind, two bounds and a divisor, as the cases fill them. keep is the plain
    // test the expected bar is built from.
    struct Case {
        NumberFilter filter;
        FilterColumn column;
        bool (*keep)(const PlainWord&);
    };
    // The cases are: exactly 11 letters; a count divisible by 19; an odd number of letters;
    // Outside 2..max, which keeps counts below 2; and prime counts.
    const Case cases[] = {
        {{NumberFilterKind::Range, 11, 11, 1},
         FilterColumn::Measure,
         [](const PlainWord& p) { return lettersOf(p.word) == 11; }},
        {{NumberFilterKind::Divisible, 0, 0, 19},
         FilterColumn::Repetition,
         [](const PlainWord& p) { return p.count % 19 == 0; }},
        {{NumberFilterKind::NotDivisible, 0, 0, 2},
         FilterColumn::Measure,
         [](const PlainWord& p) { return lettersOf(p.word) % 2 != 0; }},
        {{NumberFilterKind::Outside, 2, big, 1},
         FilterColumn::Repetition,
         [](const PlainWord& p) { return p.count < 2; }},
        {{NumberFilterKind::Prime, 0, 0, 1},
         FilterColumn::Repetition,
         [](const PlainWord& p) {
             // Trial division up to the square root. Counts 0 and 1 are not prime, and for 9 the
             // test stops at d = 3.
             if (p.count < 2)
                 return false;
             for (std::int64_t d = 2; d * d <= p.count; ++d)
                 if (p.count % d == 0)
                     return false;
             return true;
         }},
    };
    for (const Case& c : cases) {
        // FilterElements narrows the table it is given, so each case starts from the whole text
        // again. Otherwise the filters would pile up.
        ASSERT_TRUE(SortWholeText(session().sortingContext()));
        FilterElements(window(), c.filter, c.column, measure());
        EXPECT_EQ(window().table.infoBar, filterBar(totalsOf(words_, c.keep)))
            << static_cast<int>(c.filter.kind);
        expectNumberedFrom1(window().table);
    }
    // The sequence filter reads the numbers the rows carry: 5..7 of the whole text.
    ASSERT_TRUE(SortWholeText(session().sortingContext()));
    // The whole-text table numbers the words in first-met order, so sequences 5..7 are words_[4],
    // words_[5] and words_[6].
    FilterElements(window(), {NumberFilterKind::Range, 5, 7, 1}, FilterColumn::Sequence, measure());
    EXPECT_EQ(elements(),
              (std::vector<std::u16string>{words_[4].word, words_[5].word, words_[6].word}));
}

// Each case must fail without touching the table or its bar. The table and bar were captured right
// after SetUp.
TEST_F(ElementTableOperations, BadAnswersChangeNothing) {
    const std::vector<std::u16string> before = elements();
    const std::u16string bar = window().table.infoBar;
    struct Case {
        NumberFilterKind kind;
        std::vector<std::u16string> answers; // empty text: cancel
        std::u16string notice;               // empty: none
    };
    const Case cases[] = {
        {NumberFilterKind::Divisible, {u"0"}, u"أدخل عددا طبيعيا أكبر من الصفر"},
        {NumberFilterKind::Divisible, {u"-3"}, u"أدخل عددا طبيعيا أكبر من الصفر"},
        {NumberFilterKind::Divisible, {u""}, u""},
        {NumberFilterKind::Range, {u"1", u""}, u""},
        {NumberFilterKind::Range, {u"ب"}, u"أدخل عددا صحيحا"},
        {NumberFilterKind::Outside, {u"2", u"ب"}, u"أدخل عددا صحيحا"},
        {NumberFilterKind::NotDivisible, {u"ب"}, u"أدخل عددا صحيحا"},
    };
    for (const Case& c : cases) {
        const std::size_t shown = prompts_->notices().size();
        for (const std::u16string& a : c.answers)
            a.empty() ? prompts_->queueCancel() : prompts_->queueAnswer(a);
        EXPECT_FALSE(
            AskAndFilterElements(window(), c.kind, FilterColumn::Repetition, measure(), *prompts_));
        // No answer is left over: asking stops at the first bad or cancelled answer, and each case
        // scripts answers only up to that point.
        EXPECT_EQ(prompts_->unusedAnswers(), 0u);
        const auto& notices = prompts_->notices();
        if (c.notice.empty()) {
            EXPECT_EQ(notices.size(), shown);
        } else {
            ASSERT_EQ(notices.size(), shown + 1);
            EXPECT_EQ(notices.back(), c.notice);
        }
        EXPECT_EQ(elements(), before);
        EXPECT_EQ(window().table.infoBar, bar);
    }
}

// Keeping counts of 2 and more enables adopting. The complement against the adopted table then
// gives back exactly the words met once, in text order, with a positive return and their own bar.
TEST_F(ElementTableOperations, ComplementInTheAdoptedTableGivesBackWhatAFilterTookOut) {
    const std::int64_t big = std::numeric_limits<std::int64_t>::max();
    FilterElements(window(), {NumberFilterKind::Range, 2, big, 1}, FilterColumn::Repetition,
                   measure());
    EXPECT_TRUE(window().controls.adoptEnabled);
    EXPECT_TRUE(GridMenuStateOf(window(), false).complementInAdopted);
    EXPECT_GT(ComplementInAdopted(window(), measure()), 0);
    std::vector<std::u16string> once;
    for (const PlainWord& p : words_)
        if (p.count == 1)
            once.push_back(p.word);
    EXPECT_EQ(elements(), once);
    EXPECT_EQ(window().table.infoBar,
              filterBar(totalsOf(words_, [](const PlainWord& p) { return p.count == 1; })));
    EXPECT_EQ(window().caption, u"إحصاء كل الكلمات المكمِّلة بالنسبة للجدول المعتمد ");
    expectNumberedFrom1(window().table);
}

TEST_F(ElementTableOperations, ComplementInTheWholeTextOfTheWholeTextIsEmpty) {
    EXPECT_TRUE(TextComplementAvailable(window().table));
    // Nothing in the text lies outside the whole-text table. The result is the no-results bar and
    // an empty table and display text.
    EXPECT_EQ(ComplementInText(session().sortingContext()), 0);
    EXPECT_EQ(window().table.infoBar, u"لا يوجد نتائج");
    EXPECT_TRUE(window().table.empty());
    EXPECT_TRUE(window().displayText.empty());

    // After a filter the complement is the words the filter left out, in the text's order.
    ASSERT_TRUE(SortWholeText(session().sortingContext()));
    FilterElements(window(), {NumberFilterKind::Range, 1, 1, 1}, FilterColumn::Repetition,
                   measure());
    // After keeping only the words met once, the complement in the text is every word met more
    // than once.
    EXPECT_GT(ComplementInText(session().sortingContext()), 0);
    const auto many = [](const PlainWord& p) { return p.count > 1; };
    EXPECT_EQ(window().table.infoBar, filterBar(totalsOf(words_, many)));
    EXPECT_EQ(window().caption, u"إحصاء كل الكلمات المكمِّلة في القرآن الكريم كله ");
}

TEST_F(ElementTableOperations, SearchBoxListsTheWordsThatHoldItAndTheRestWithTheUnderscore) {
    const auto holds = [](const PlainWord& p) {
        return p.word.find(u"الله") != std::u16string::npos;
    };
    const Totals found = totalsOf(words_, holds);
    const std::u16string adoptedBar = window().table.infoBar;
    const std::size_t all = window().table.rows.size();

    // A plain search lists the rows that contain the text and gives them a bar built from those
    // rows. The carried column switches to the match detail.
    EXPECT_EQ(SearchTable(window(), u"الله", session().searchOptions(), measure()).outcome,
              TableSearchResult::Outcome::Listed);
    EXPECT_EQ(window().table.infoBar, u"الكلمات " + dec(found.repetitions) + u"    النوع " +
                                          dec(found.rows) + u"    الحروف " + dec(found.weighted));
    EXPECT_EQ(window().table.rowCount(), found.rows);
    EXPECT_EQ(window().table.carriedColumn, element_col::MatchDetail);
    for (const ElementRow& r : window().table.rows) {
        EXPECT_TRUE(r.element.find(u"الله") != std::u16string::npos) << r.element.size();
        // The hit list: length 4 and the 0-based place of the first hit.
        EXPECT_TRUE(r.matchDetail.starts_with(
            u"4." + dec(static_cast<std::int64_t>(r.element.find(u"الله"))) + u"."));
    }
    expectNumberedFrom1(window().table);

    // "_" lists the others: every row of the adopted table is in exactly one of the two lists.
    const std::vector<std::u16string> with = elements();
    // A leading underscore lists the rows that do not hold the text. The two lists split the
    // adopted table with no row in both.
    SearchTable(window(), u"_الله", session().searchOptions(), measure());
    EXPECT_EQ(window().table.rows.size() + with.size(), all);
    const std::set<std::u16string> withSet(with.begin(), with.end());
    for (const ElementRow& r : window().table.rows)
        EXPECT_FALSE(withSet.contains(r.element));

    // Emptying the box, or leaving the "_" alone, brings back the adopted table and its bar, even
    // after a filter.
    for (const std::u16string_view box : {u"", u"_"}) {
        FilterElements(window(), {NumberFilterKind::Range, 1, 1, 1}, FilterColumn::Repetition,
                       measure());
        EXPECT_EQ(SearchTable(window(), box, session().searchOptions(), measure()).outcome,
                  TableSearchResult::Outcome::Restored);
        EXPECT_EQ(window().table.rows.size(), all);
        EXPECT_EQ(window().table.infoBar, adoptedBar);
        EXPECT_EQ(window().table.carriedColumn, element_col::Carried);
    }
    EXPECT_TRUE(newNotices().empty());
}

TEST_F(ElementTableOperations, SearchBoxKeepsTheTableForATextItCannotSearch) {
    const std::vector<std::u16string> before = elements();
    // In the number-search mode a text without a number form is refused.
    session().searchOptions().NumberSearch.effective = true;
    const TableSearchResult r =
        SearchTable(window(), u"الله", session().searchOptions(), measure());
    session().searchOptions().NumberSearch.effective = false;
    EXPECT_EQ(r.outcome, TableSearchResult::Outcome::Refused);
    EXPECT_EQ(r.notice, u"هذه ليست صيغة بحث بالأرقام");
    EXPECT_EQ(elements(), before);
    // Nothing is shown by the search itself: the window decides where the sentence goes.
    EXPECT_TRUE(newNotices().empty());

    // A sentence of the compiler that does not stop the search comes with the rows.
    const TableSearchResult open =
        SearchTable(window(), u"(الله", session().searchOptions(), measure());
    EXPECT_NE(open.outcome, TableSearchResult::Outcome::Refused);
    EXPECT_FALSE(open.notice.empty());

    // A text found nowhere empties the table and shows the no-results bar.
    EXPECT_EQ(SearchTable(window(), u"ققققق", session().searchOptions(), measure()).outcome,
              TableSearchResult::Outcome::Emptied);
    EXPECT_EQ(window().table.infoBar, u"لا يوجد نتائج");
    EXPECT_TRUE(window().table.empty());
    EXPECT_TRUE(newNotices().empty());
}

TEST_F(ElementTableOperations, SearchOrderKeepsEachRowsOwnSequence) {
    // With the search order shown, each listed row keeps the sequence it had in the whole-text
    // table. That is its first-met place in words_ plus one.
    window().showSearchOrder = true;
    SearchTable(window(), u"الله", session().searchOptions(), measure());
    std::unordered_map<std::u16string, std::int64_t> place;
    for (std::size_t i = 0; i < words_.size(); ++i)
        place.emplace(words_[i].word, static_cast<std::int64_t>(i) + 1);
    for (const ElementRow& r : window().table.rows)
        EXPECT_EQ(r.sequence, place.at(r.element));
    EXPECT_EQ(window().searchRowLabel, u"1");
    // Row index 4 gets the label 5.
    EXPECT_EQ(SearchRowLabel(window(), 4), u"5");
}

TEST_F(ElementTableOperations, ExclusionAndSelectionMoveTheMatchDetailWithTheRows) {
    SearchTable(window(), u"الله", session().searchOptions(), measure());
    const std::vector<ElementRow> found = window().table.rows;
    ASSERT_GE(found.size(), 6u);
    // Rows 3..4 (0-based 2..3) go: the row above them becomes current.
    EXPECT_EQ(ExcludeRows(window(), 3, 2, measure()), static_cast<int>(found.size()) - 2);
    EXPECT_EQ(window().currentRow, 1);
    const auto& rows = window().table.rows;
    EXPECT_EQ(rows[2].element, found[4].element);
    EXPECT_EQ(rows[2].matchDetail, found[4].matchDetail);
    expectNumberedFrom1(window().table);
    // A block at the top leaves the first row current.
    ExcludeRows(window(), 0, 1, measure());
    EXPECT_EQ(window().currentRow, 0);
    EXPECT_EQ(rows[0].element, found[4].element);
    // Selection keeps only rows 1..2 (0-based).
    EXPECT_EQ(KeepRows(window(), 1, 2, measure()), 2);
    EXPECT_EQ(rows[0].element, found[5].element);
    EXPECT_EQ(rows[0].matchDetail, found[5].matchDetail);
    // The selection follows no plain test of the words, so the expected bar is summed from the
    // rows that remain.
    Totals kept;
    for (const ElementRow& r : rows) {
        kept.rows += 1;
        kept.repetitions += r.repetition;
        kept.weighted += r.repetition * lettersOf(r.element);
    }
    EXPECT_EQ(window().table.infoBar, filterBar(kept));
    // Everything removed empties the table.
    EXPECT_EQ(ExcludeRows(window(), 0, 1, measure()), 0);
    EXPECT_EQ(window().table.infoBar, u"لا يوجد نتائج");
}

TEST_F(ElementTableOperations, MemoryAddsOrKeepsTheLargerRepetition) {
    // The table is stored twice. When adding, each count doubles; otherwise the larger of two
    // equal counts is kept, so it stays as it was. Either way the memory keeps the table's order.
    for (const bool sum : {true, false}) {
        ASSERT_TRUE(SortWholeText(session().sortingContext()));
        ClearStore(window());
        window().addRepetitionsOnStore = sum;
        StoreTable(window());
        StoreTable(window());
        ASSERT_EQ(window().memory.size(), words_.size());
        for (std::size_t i = 0; i < words_.size(); ++i) {
            EXPECT_EQ(window().memory[i].element, words_[i].word);
            ASSERT_EQ(window().memory[i].repetition, words_[i].count * (sum ? 2 : 1)) << i;
        }
        EXPECT_TRUE(GridMenuStateOf(window(), false).storedItems);
    }
    // The memory shown as the table, then added to a filtered table.
    ShowStoredAsTable(window(), measure());
    EXPECT_EQ(window().table.rows.size(), words_.size());
    EXPECT_EQ(window().table.adopted.size(), words_.size());
    const Totals all = totalsOf(words_, [](const PlainWord&) { return true; });
    EXPECT_EQ(window().table.infoBar, filterBar(all));

    // With adding on, storing the memory into the table of words met once doubles those words.
    // Every other word is appended with its own count, so the totals are the whole text plus the
    // once-met words again.
    window().addRepetitionsOnStore = true;
    FilterElements(window(), {NumberFilterKind::Range, 1, 1, 1}, FilterColumn::Repetition,
                   measure());
    AddStoredToTable(window(), measure());
    // The words met once now count twice; every other word is appended with its count.
    Totals merged = all;
    merged.repetitions +=
        totalsOf(words_, [](const PlainWord& p) { return p.count == 1; }).repetitions;
    merged.weighted += totalsOf(words_, [](const PlainWord& p) { return p.count == 1; }).weighted;
    EXPECT_EQ(window().table.infoBar, filterBar(merged));
    expectNumberedFrom1(window().table);

    // Clearing the memory turns the stored-items menu entry off.
    ClearStore(window());
    EXPECT_FALSE(GridMenuStateOf(window(), false).storedItems);
}

TEST_F(ElementTableOperations, RemovingTheMarksThenMergingCountsTheBareWords) {
    // A marked rendering, so the words carry marks that the whole-text fixture's rendering lacks.
    // SurahTexts()[1] is filled as words in summary form.
    const CorpusStore& marked = testing::corpusIn(TextRendering::Standard);
    const std::u16string& surah = marked.SurahTexts()[1];
    SortingWindowState w;
    const ElementMeasure m{marked.countingOptions(), {}};
    ScriptedPrompts prompts;
    ASSERT_TRUE(
        FillFromSource(w.table, surah, 0, ElementSource::words(), FillMode::Summary, m, prompts));
    ShowFilledTable(w, u"فرز");
    ASSERT_TRUE(MarksInElements(w.table));
    // While marks remain, merging is not offered.
    EXPECT_FALSE(GridMenuStateOf(w, false).merge);
    // Stripping the marks leaves equal bare words in separate rows. The table is marked unmerged,
    // adopting is enabled, merging is offered, and the memory and repetition filters are hidden.
    StripElementMarks(w, m);
    EXPECT_FALSE(MarksInElements(w.table));
    EXPECT_TRUE(w.table.unmerged);
    EXPECT_TRUE(w.controls.adoptEnabled);
    const GridMenuState menu = GridMenuStateOf(w, false);
    EXPECT_TRUE(menu.merge);
    EXPECT_FALSE(menu.memoryShown);
    EXPECT_FALSE(menu.repetitionFiltersShown);
    // Merging joins equal bare words in first-met order and adds up their counts, as plainWords
    // does when it strips marks. Each merged row is measured again and the table is summarised, so
    // merging is offered no more.
    MergeEqualElements(w, m);
    const std::vector<PlainWord> bare = plainWords(surah, true);
    ASSERT_EQ(w.table.rows.size(), bare.size());
    for (std::size_t i = 0; i < bare.size(); ++i) {
        EXPECT_EQ(w.table.rows[i].element, bare[i].word);
        EXPECT_EQ(w.table.rows[i].repetition, bare[i].count);
        // Measured again without the marks.
        EXPECT_EQ(w.table.rows[i].measure, lettersOf(bare[i].word));
    }
    const Totals t = totalsOf(bare, [](const PlainWord&) { return true; });
    EXPECT_EQ(w.table.infoBar, filterBar(t));
    EXPECT_TRUE(w.table.summarised);
    EXPECT_FALSE(GridMenuStateOf(w, false).merge);
}

TEST_F(ElementTableOperations, GoToSequenceFindsTheRowOrSaysSo) {
    window().showSearchOrder = true;
    SearchTable(window(), u"الله", session().searchOptions(), measure());
    const ElementRow third = window().table.rows[2];
    // Asking for the third row's own sequence moves the current row to index 2.
    prompts_->queueAnswer(dec(third.sequence));
    EXPECT_TRUE(AskAndGoToSequence(window(), *prompts_));
    EXPECT_EQ(window().currentRow, 2);
    // An absent number gives the not-found notice and a letter gives the integer notice. Neither
    // moves the current row.
    prompts_->queueAnswer(u"999999");
    EXPECT_FALSE(AskAndGoToSequence(window(), *prompts_));
    prompts_->queueAnswer(u"ب");
    EXPECT_FALSE(AskAndGoToSequence(window(), *prompts_));
    EXPECT_EQ(newNotices(),
              (std::vector<std::u16string>{u"لا يوجد ما تبحث عنه", u"أدخل عددا صحيحا"}));
    EXPECT_EQ(window().currentRow, 2);
}

// The names of the items a menu state shows or enables.
std::vector<std::string> itemsOn(const GridMenuState& m) {
    const std::pair<const char*, bool> items[] = {
        {"numberFilters", m.numberFilters},
        {"repetitionFiltersShown", m.repetitionFiltersShown},
        {"excludeSelected", m.excludeSelected},
        {"keepSelectedShown", m.keepSelectedShown},
        {"complementInText", m.complementInText},
        {"complementInAdopted", m.complementInAdopted},
        {"memoryShown", m.memoryShown},
        {"storeTable", m.storeTable},
        {"storedItems", m.storedItems},
        {"goToSequenceShown", m.goToSequenceShown},
        {"goToRow", m.goToRow},
        {"copyColumn", m.copyColumn},
        {"addToList", m.addToList},
        {"clearAndAddToList", m.clearAndAddToList},
        {"clearList", m.clearList},
        {"merge", m.merge},
        {"letterDetail", m.letterDetail},
        {"removeMarks", m.removeMarks},
        {"sendToComparison", m.sendToComparison},
        {"explainCodesShown", m.explainCodesShown},
    };
    std::vector<std::string> out;
    for (const auto& [name, on] : items)
        if (on)
            out.emplace_back(name);
    return out;
}

TEST(GridMenuStates, FollowTheTableTheSelectionAndTheMemory) {
    // Each row has measure 3 and repetition 1, and an unmerged table is marked as not summarised.
    const auto windowOf = [](std::initializer_list<const char16_t*> elements, bool unmerged) {
        SortingWindowState w;
        std::int64_t n = 0;
        for (const char16_t* e : elements)
            w.table.rows.push_back(ElementRow::filled(++n, e, 3, 1));
        w.table.unmerged = unmerged;
        w.table.summarised = !unmerged;
        ShowFilledTable(w, u"فرز");
        return w;
    };
    SortingWindowState oneRow = windowOf({u"قال"}, false);
    SortingWindowState words = windowOf({u"قال", u"قالوا", u"قُل"}, false);
    words.selectionTop = 0;
    words.selectionBottom = 2;
    // An unmerged table with a repeated word, one selected row, one stored item and the search
    // order shown.
    SortingWindowState partial = windowOf({u"قال", u"قالوا", u"قال"}, true);
    partial.selectionTop = partial.selectionBottom = 1;
    partial.memory.push_back(ElementRow::filled(1, u"قال", 3, 1));
    partial.showSearchOrder = true;
    SortingWindowState filtered = windowOf({u"قال", u"قالوا", u"قيل"}, false);
    // Filtering on sequence 1..2 makes the table a filtered one, which offers the complement in
    // the adopted table.
    FilterElements(filtered, {NumberFilterKind::Range, 1, 2, 1}, FilterColumn::Sequence,
                   ElementMeasure{CountingOptions{}, {}});
    SortingWindowState phrases = windowOf({u"قال الله", u"إن الله"}, false);
    SortingWindowState letters = windowOf({u"ق", u"ا", u"ل"}, true);
    letters.table.lettersMode = true;
    SortingWindowState codes = windowOf({u"N", u"V"}, false);
    // Root mode with the tag kind set is the case that shows the code explanation.
    codes.table.rootMode = codes.table.tagKind = true;
    const SortingWindowState empty;

    struct Case {
        const char* name;
        const SortingWindowState& w;
        bool listHolds;
        std::vector<std::string> on;
    };
    const Case cases[] = {
        {"one row",
         oneRow,
         false,
         {"repetitionFiltersShown", "complementInText", "memoryShown", "storeTable", "goToRow",
          "copyColumn", "addToList", "letterDetail"}},
        {"all selected, a mark, a list",
         words,
         true,
         {"numberFilters", "repetitionFiltersShown", "excludeSelected", "complementInText",
          "memoryShown", "storeTable", "goToRow", "copyColumn", "addToList", "clearAndAddToList",
          "clearList", "letterDetail", "removeMarks", "sendToComparison"}},
        {"unmerged, one selected, memory",
         partial,
         false,
         {"numberFilters", "excludeSelected", "keepSelectedShown", "complementInText", "storeTable",
          "storedItems", "goToSequenceShown", "goToRow", "copyColumn", "addToList", "merge",
          "letterDetail", "sendToComparison"}},
        {"filtered",
         filtered,
         false,
         {"numberFilters", "repetitionFiltersShown", "excludeSelected", "keepSelectedShown",
          "complementInText", "complementInAdopted", "memoryShown", "storeTable", "goToRow",
          "copyColumn", "addToList", "letterDetail", "sendToComparison"}},
        {"phrases",
         phrases,
         false,
         {"numberFilters", "repetitionFiltersShown", "excludeSelected", "keepSelectedShown",
          "memoryShown", "storeTable", "goToRow", "copyColumn", "addToList", "letterDetail",
          "sendToComparison"}},
        {"letters",
         letters,
         false,
         {"numberFilters", "excludeSelected", "keepSelectedShown", "storeTable", "goToRow",
          "copyColumn", "addToList", "merge", "sendToComparison"}},
        {"codes",
         codes,
         false,
         {"numberFilters", "repetitionFiltersShown", "excludeSelected", "keepSelectedShown",
          "complementInText", "memoryShown", "storeTable", "goToRow", "copyColumn", "addToList",
          "letterDetail", "sendToComparison", "explainCodesShown"}},
        {"empty", empty, true, {"repetitionFiltersShown", "memoryShown", "clearList"}},
    };
    // listHolds is passed as the second argument to GridMenuStateOf.
    for (const Case& c : cases)
        EXPECT_EQ(itemsOn(GridMenuStateOf(c.w, c.listHolds)), c.on) << c.name;
}

} // namespace
} // namespace mizwar
