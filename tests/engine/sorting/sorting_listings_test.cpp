// The listings that open in the sorting window, on a session over the text the program carries:
// the word and root listings of the root state, the «==» statistics and the word or letter at a
// place of every row, each checked against a plain scan of the verses and their roots.

#include "corpus/corpus_store.h"
#include "session/root_commands.h"
#include "session/session.h"
#include "sorting/sorting_listings.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mizwar {
namespace {

// Splits on spaces and line breaks. The loop runs one step past the end so the last piece is
// flushed, and runs of separators give no empty pieces: "قال  ربي\n" yields two pieces.
std::vector<std::u16string> splitAtSpaces(std::u16string_view text) {
    std::vector<std::u16string> out;
    std::u16string piece;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u' ' && text[i] != u'\n') {
            piece.push_back(text[i]);
        } else if (!piece.empty()) {
            out.push_back(piece);
            piece.clear();
        }
    }
    return out;
}

// The letters of a text: every character but spaces, line breaks, the slash of a root entry of
// two bases, the eight vowel marks, the dagger alef and the small yeh.
std::int64_t plainLetters(std::u16string_view text) {
    std::int64_t n = 0;
    for (const char16_t c : text) {
        // The mark range runs from fathatan to sukun, and the two single marks are the dagger alef
        // and the small yeh. For example "بِسْمِ" counts 3: its two kasras and its sukun are
        // skipped.
        const bool mark = (c >= 0x064B && c <= 0x0652) || c == 0x0670 || c == 0x06E6;
        if (c != u' ' && c != u'\n' && c != u'/' && !mark)
            ++n;
    }
    return n;
}

// Widening each char is enough because std::to_string gives only ASCII digits and a minus sign.
std::u16string dec(std::int64_t n) {
    const std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

// Distinct items in order of first appearance with their counts.
struct Tally {
    std::vector<std::u16string> order;
    std::map<std::u16string, std::int64_t> counts;
    std::int64_t total = 0;
    // The post-increment compares the old count, so an item enters `order` only on its first
    // sighting. Repeats raise only `counts` and `total`.
    void add(const std::u16string& item) {
        ++total;
        if (counts[item]++ == 0)
            order.push_back(item);
    }
    // Sums each distinct item's letters times its count, which gives the letters over all
    // occurrences. For example, "رحم" seen twice adds 3 × 2 = 6. This is the figure the listings
    // put after «الحروف».
    std::int64_t weighted() const {
        std::int64_t s = 0;
        for (const auto& [item, n] : counts)
            s += plainLetters(item) * n;
        return s;
    }
};

// All tests in the suite share one Session over the embedded corpus. Whatever one test leaves in
// the session or window carries into the next, apart from what SetUp restores.
class SortingListings : public ::testing::Test {
protected:
    // Built once per suite. The session is given the scripted prompts, so answers queued by a test
    // reach the session's questions.
    static void SetUpTestSuite() {
        prompts_ = std::make_unique<ScriptedPrompts>();
        session_ = std::make_unique<Session>(Settings{}, *prompts_,
                                             CorpusStore::fromEmbeddedData(CorpusOptions{}));
    }
    // The session goes first, before the prompts it was built with are destroyed.
    static void TearDownTestSuite() {
        session_.reset();
        prompts_.reset();
    }
    // Restores the verse table, turns root search off and picks mode 1 before each test. It also
    // records how many notices exist already, so newNotices sees only this test's.
    void SetUp() override {
        session().table().ShowAllVerses();
        session().searchOptions().setRootSearchState(false);
        session().roots().chooseMode(1);
        notices_ = prompts_->notices().size();
    }
    static Session& session() { return *session_; }
    static SortingWindowState& window() { return session_->sorting(); }
    static const CorpusStore& corpus() { return session_->corpus(); }
    // The notices posted since SetUp, in order.
    std::vector<std::u16string> newNotices() const {
        const auto& all = prompts_->notices();
        return {all.begin() + static_cast<std::ptrdiff_t>(notices_), all.end()};
    }
    // Rows must match the tally in its exact order of first appearance. Each row's repetition must
    // equal the count, its measure the scan's letter count, and its sequence the 1-based position.
    // `<< i` names the failing row.
    static void expectRows(const Tally& t) {
        const ElementTable& table = window().table;
        ASSERT_EQ(table.rows.size(), t.order.size());
        for (std::size_t i = 0; i < t.order.size(); ++i) {
            EXPECT_EQ(table.rows[i].element, t.order[i]) << i;
            EXPECT_EQ(table.rows[i].repetition, t.counts.at(t.order[i])) << i;
            EXPECT_EQ(table.rows[i].measure, plainLetters(t.order[i])) << i;
            EXPECT_EQ(table.rows[i].sequence, static_cast<std::int64_t>(i) + 1) << i;
        }
    }

    static std::unique_ptr<ScriptedPrompts> prompts_;
    static std::unique_ptr<Session> session_;
    std::size_t notices_ = 0;
};

std::unique_ptr<ScriptedPrompts> SortingListings::prompts_;
std::unique_ptr<Session> SortingListings::session_;

// The words of the whole text whose root entry is `root`, and that root once per such word.
void rootScan(const CorpusStore& corpus, std::u16string_view root, Tally& words, Tally& roots) {
    // Words and root entries are paired by position within a verse. That is why both splits must
    // have the same length.
    for (VerseNo v = 1; v <= kVerseTotal; ++v) {
        const auto w = splitAtSpaces(corpus.ActiveLine(v));
        const auto r = splitAtSpaces(corpus.RootsOfVerse(v));
        ASSERT_EQ(w.size(), r.size()) << v;
        for (std::size_t k = 0; k < w.size(); ++k)
            if (r[k] == root) {
                words.add(w[k]);
                roots.add(r[k]);
            }
    }
}

TEST_F(SortingListings, WordsAndRootsOfARootQuery) {
    Tally words, roots;
    rootScan(corpus(), u"رحم", words, roots);
    // Guards against a scan that found next to nothing, which would let the row checks pass
    // trivially.
    ASSERT_GT(words.total, 300);

    ASSERT_TRUE(SortRootListing(session().sortingContext(), u"رحم", RootListingKind::Words).filled);
    expectRows(words);
    EXPECT_EQ(window().caption, u"مفردات الأصل ( رحم )");
    // The bar reports the distinct words, the total occurrences and the weighted letters, in that
    // order.
    EXPECT_EQ(window().table.infoBar, u"للأصل  ( رحم )  " +
                                          dec(static_cast<std::int64_t>(words.order.size())) +
                                          u"  مفردة بمجموع تكرار  " + dec(words.total) +
                                          u"    الحروف " + dec(words.weighted()));
    EXPECT_FALSE(window().table.rootMode);

    ASSERT_TRUE(SortRootListing(session().sortingContext(), u"رحم", RootListingKind::Roots).filled);
    expectRows(roots);
    EXPECT_EQ(window().caption, u"الجذور التي تقبل ( رحم )");
    // Every matched entry is the queried root itself, so the roots tally has one distinct item and
    // the bar says 1 root.
    EXPECT_EQ(window().table.infoBar, u"الأصل  ( رحم )   موجود في  1  جذرا بمجموع تكرار  " +
                                          dec(roots.total) + u"    الحروف " +
                                          dec(roots.weighted()));
    EXPECT_TRUE(window().table.rootMode);
    // A table of roots disables independent matching.
    EXPECT_FALSE(window().controls.independentMatchEnabled);
    EXPECT_TRUE(newNotices().empty());
}

TEST_F(SortingListings, TheSelectedWordsRootsBecomeTheQuery) {
    // Verse 1: «بسم الله الرحمن الرحيم»; the selection touches its third word.
    VerseTable& table = session().table();
    table.ShowRow(1);
    const std::u16string display = table.display().text;
    const auto words = splitAtSpaces(corpus().ActiveLine(1));
    // The selection below starts one character into the third word of the shown verse.
    const std::size_t at = display.find(words[2]);
    ASSERT_NE(at, std::u16string::npos);
    ASSERT_TRUE(SortSameRootWords(session().sortingContext(), {display, at + 1, 2, at + 3}).filled);
    Tally expected, roots;
    rootScan(corpus(), u"رحم", expected, roots);
    expectRows(expected);
    EXPECT_EQ(window().caption, u"مفردات الأصل ( رحم )");
}

TEST_F(SortingListings, ARefusedOrEmptyListingLeavesTheWindow) {
    ASSERT_TRUE(SortRootListing(session().sortingContext(), u"رحم", RootListingKind::Roots).filled);
    const std::uint64_t generation = window().generation;
    const std::u16string caption = window().caption;
    // Nothing usable in the query.
    const ListingOutcome refused =
        SortRootListing(session().sortingContext(), u"123", RootListingKind::Words);
    // Each of the three failures here posts one notice and leaves the window alone, as the
    // generation and caption checks below confirm.
    EXPECT_FALSE(refused.filled);
    // A root that no word carries.
    EXPECT_FALSE(
        SortRootListing(session().sortingContext(), u"ظظظ", RootListingKind::Words).filled);
    // No selection in the display box.
    EXPECT_FALSE(SortSameRootWords(session().sortingContext(), {u"قال", 0, 0, 0}).filled);
    const auto notices = newNotices();
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_EQ(notices[0], u"هذا ليس أصلا موجودا في البرنامج");
    EXPECT_EQ(notices[1], u"لا يوجد نتائج");
    EXPECT_EQ(notices[2], u"لا يوجد نتائج");
    EXPECT_EQ(window().generation, generation);
    EXPECT_EQ(window().caption, caption);
}

TEST_F(SortingListings, LastWordOfEveryVerseFromConditions) {
    Tally last;
    for (VerseNo v = 1; v <= kVerseTotal; ++v)
        last.add(splitAtSpaces(corpus().ActiveLine(v)).back());
    // In the condition, -1 names the last word of a verse, as the place question in the next test
    // explains.
    ASSERT_TRUE(SortConditionStatistics(session().sortingContext(), u"==ع=-1"));
    expectRows(last);
    EXPECT_EQ(window().caption, u"فرز الكلمة رقم ع=-1 من كل آية من آيات القرآن الكريم ");
    EXPECT_EQ(window().table.infoBar, u"الكلمات " + dec(last.total) + u"    النوع " +
                                          dec(static_cast<std::int64_t>(last.order.size())) +
                                          u"    الحروف " + dec(last.weighted()));
    EXPECT_FALSE(window().table.lettersMode);
    // The summarised «==» listing shows 5 columns, while the one-by-one place list below shows 4.
    EXPECT_EQ(window().table.columnsShown, 5);
}

TEST_F(SortingListings, PlaceListsAskThePlaceAndListEachOccurrence) {
    // The last word of each verse of surah 1, one row per verse.
    VerseTable& table = session().table();
    // Puts verses 1 to 7 into the verse table as the only rows, so the place list runs over a
    // table of 7.
    for (int v = 1; v <= 7; ++v)
        table.setVerseRow(v, v, corpus().ActiveLine(v));
    table.keepRows(7, true);
    // The queued answer is consumed by the place question that SortPlaceList asks.
    prompts_->queueAnswer(u"-1");
    ASSERT_TRUE(SortPlaceList(session().sortingContext(), ConditionScope::Words,
                              ConditionListForm::OneByOne));
    ASSERT_FALSE(prompts_->questions().empty());
    EXPECT_EQ(prompts_->questions().back().prompt,
              u"أدخل رقم الكلمة ( نرمز للرقم الأخير بـ -1 وما قبل الأخير بـ -2 ) \nيمكن البحث "
              u"بـ: ÷7 أو × للدلالة على المراتب الأولية");
    const ElementTable& t = window().table;
    ASSERT_EQ(t.rowCount(), 7);
    for (int v = 1; v <= 7; ++v)
        EXPECT_EQ(t.rows[static_cast<std::size_t>(v - 1)].element,
                  splitAtSpaces(corpus().ActiveLine(v)).back());
    // One-by-one gives one row per verse, unmerged, even when two verses end in the same word.
    EXPECT_TRUE(t.unmerged);
    EXPECT_EQ(t.columnsShown, 4);
    EXPECT_EQ(window().caption, u"فرز الكلمة رقم -1 من كل آية من آيات الجدول  ( 7 )");

    // The first letter of each verse, summarised; the letter question names the letter.
    prompts_->queueAnswer(u"1");
    ASSERT_TRUE(SortPlaceList(session().sortingContext(), ConditionScope::Letters,
                              ConditionListForm::Summarised));
    EXPECT_TRUE(prompts_->questions().back().prompt.starts_with(u"أدخل رقم الحرف ("));
    EXPECT_TRUE(window().table.lettersMode);
    // Summarised rows may merge equal letters, but their repetitions must still add up to one
    // first letter per verse, 7 in all.
    std::int64_t total = 0;
    for (const ElementRow& r : window().table.rows) {
        EXPECT_EQ(r.element.size(), 1u);
        total += r.repetition;
    }
    EXPECT_EQ(total, 7);

    // A cancelled question changes nothing and says nothing.
    const std::uint64_t generation = window().generation;
    // A cancel makes SortPlaceList return false with no notice and no new generation.
    prompts_->queueCancel();
    EXPECT_FALSE(SortPlaceList(session().sortingContext(), ConditionScope::Words,
                               ConditionListForm::Summarised));
    EXPECT_EQ(window().generation, generation);
    EXPECT_TRUE(newNotices().empty());
    // Confirms that both answers queued earlier were consumed.
    EXPECT_EQ(prompts_->unusedAnswers(), 0u);
}

TEST_F(SortingListings, RootStateConditionsListRootEntries) {
    // Switches the shared session into the root state; the last line switches it back for the
    // tests that follow.
    ASSERT_TRUE(ToggleRootState(session()));
    Tally first;
    for (VerseNo v = 1; v <= kVerseTotal; ++v)
        first.add(splitAtSpaces(corpus().RootsOfVerse(v)).front());
    ASSERT_TRUE(SortConditionStatistics(session().sortingContext(), u"==ع=1"));
    expectRows(first);
    EXPECT_TRUE(window().table.rootMode);
    EXPECT_EQ(window().caption, u"فرز الجذر رقم ع=1 من كل آية من آيات القرآن الكريم ");
    // Every verse gives exactly one first root entry, so the root count equals kVerseTotal.
    EXPECT_TRUE(window().table.infoBar.starts_with(u"الجذور " + dec(kVerseTotal) + u"    النوع "));
    ASSERT_TRUE(ToggleRootState(session()));
}

} // namespace
} // namespace mizwar
