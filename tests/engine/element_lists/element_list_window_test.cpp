// The element list window's model and its saved lists, in a folder of the test's own.

#include "corpus/corpus_store.h"
#include "counting/number_text.h"
#include "element_lists/element_list_window.h"
#include "search/hit_list.h"
#include "search/search_state.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "support/temp_home.h"
#include "table/verse_table.h"

#include <gtest/gtest.h>
#include <map>

namespace mizwar {
namespace {

using testing::readBytes;
using testing::TempHome;
using testing::writeBytes;
using Kind = SavedListKind;
using State = SavedElementLists::SaveOutcome::State;
using List = std::vector<std::u16string>;

struct SavedListsFixture : ::testing::Test {
    TempHome temp;
    SavedElementLists lists{temp.base() / "qaima"};
};

TEST_F(SavedListsFixture, SaveWritesUtf8LinesUnderTheTrimmedNameAndLoadsThemBack) {
    const List list{u"قال", u"موسى"};
    const auto saved = lists.save(u"  تجربة ", Kind::Ordinary, list);
    EXPECT_EQ(saved.state, State::Saved);
    EXPECT_EQ(saved.name, u"تجربة");
    EXPECT_EQ(readBytes(temp.base() / "qaima" / "تجربة.qaima"), "قال\nموسى\n");
    EXPECT_EQ(lists.names(Kind::Ordinary), List{u"تجربة"});
    EXPECT_TRUE(lists.names(Kind::RootStatistics).empty());
    EXPECT_EQ(lists.load(u"تجربة", Kind::Ordinary), list);
    EXPECT_FALSE(lists.load(u"تجربة", Kind::RootStatistics));
    // An empty name ends silently and writes nothing.
    EXPECT_EQ(lists.save(u"   ", Kind::Ordinary, list).state, State::NoName);
    EXPECT_TRUE(lists.remove(u"تجربة", Kind::Ordinary));
    EXPECT_TRUE(lists.names(Kind::Ordinary).empty());
}

TEST_F(SavedListsFixture, NoSaveOverwritesAListOrRepeatsOne) {
    const List list{u"كتب", u"قرأ"};
    ASSERT_EQ(lists.save(u"أولى", Kind::Ordinary, list).state, State::Saved);
    // The same name of the same kind, whatever the window shows, is refused and the file kept.
    const auto taken = lists.save(u"أولى", Kind::Ordinary, List{u"غير"});
    EXPECT_EQ(taken.state, State::NameTaken);
    EXPECT_EQ(taken.message, kListNameTaken);
    EXPECT_EQ(lists.load(u"أولى", Kind::Ordinary), list);
    // The same lines under another name: the saved list's name is given.
    const auto same = lists.save(u"ثانية", Kind::Ordinary, list);
    EXPECT_EQ(same.state, State::SameList);
    EXPECT_EQ(same.message, u"هذه القائمة سبق وأن حُفظت باسم ( أولى )");
    // The other kind is a list of its own.
    EXPECT_EQ(lists.save(u"أولى", Kind::RootStatistics, list).state, State::Saved);
    EXPECT_EQ(lists.names(Kind::RootStatistics), List{u"أولى"});
}

TEST_F(SavedListsFixture, NamesNoFileMayBearAreRefused) {
    for (std::u16string_view bad : {u"أ/ب", u"..", u"أ\\ب", u"أ:ب", u"س?", u"نقطة.", u"أ\tب"}) {
        const auto out = lists.save(bad, Kind::Ordinary, List{u"كتب"});
        EXPECT_EQ(out.state, State::BadName);
        EXPECT_EQ(out.message, kNameUnfitForFile);
        EXPECT_FALSE(lists.load(bad, Kind::Ordinary));
    }
    EXPECT_FALSE(std::filesystem::exists(temp.base() / "qaima"));
}

TEST_F(SavedListsFixture, TheSpecialListIsFoundByItsFileName) {
    ASSERT_EQ(lists.save(u"خاصة", Kind::RootStatistics, List{u"سمي", u"قول"}).state, State::Saved);
    ASSERT_EQ(lists.save(u"عادية", Kind::Ordinary, List{u"كتب"}).state, State::Saved);
    EXPECT_EQ(LoadSpecialList(lists, u"خاصة.qaimj"), (List{u"سمي", u"قول"}));
    for (std::u16string_view none :
         {u"", u"خاصة", u"عادية.qaima", u"عادية.qaimj", u"../خاصة.qaimj"})
        EXPECT_TRUE(LoadSpecialList(lists, none).empty());
}

TEST(ElementListLines, ImportDropsEmptyLinesAndRepeatsAndReadsEitherLineEnd) {
    EXPECT_EQ(listLines("\xEF\xBB\xBFقال\r\n\r\nموسى\n\nقال\nهارون"),
              (List{u"قال", u"موسى", u"هارون"}));
    EXPECT_TRUE(listLines("").empty());
    EXPECT_TRUE(listLines("\n\r\n").empty());
}

TEST(ElementListWindowModel, AddingKeepsOneCopyAndSaysWhereItIs) {
    ElementListWindow w;
    EXPECT_EQ(w.countText(), u"");
    EXPECT_EQ(w.add(u"").state, ElementListWindow::AddOutcome::State::Ignored);
    EXPECT_EQ(w.add(u"قال").state, ElementListWindow::AddOutcome::State::Added);
    EXPECT_EQ(w.add(u"موسى").index, 1u);
    const auto again = w.add(u"قال");
    EXPECT_EQ(again.state, ElementListWindow::AddOutcome::State::AlreadyListed);
    EXPECT_EQ(again.index, 0u);
    EXPECT_EQ(w.size(), 2u);
    EXPECT_EQ(w.countText(), u"2");
}

TEST(ElementListWindowModel, OverlapNeedsTwoElementsAndAnyModeButWholeWords) {
    ElementListWindow w;
    w.add(u"قال");
    w.overlapChecked = true;
    EXPECT_FALSE(w.overlap(0));
    w.add(u"موسى");
    EXPECT_TRUE(w.overlap(0));
    EXPECT_FALSE(w.overlap(3));
    w.rootMode = true;
    EXPECT_FALSE(w.overlapEnabled(0));
    w.wordScope = true;
    EXPECT_TRUE(w.overlapEnabled(0));
    // Removing down to one element unchecks it.
    w.remove({1});
    EXPECT_FALSE(w.overlapChecked);
}

TEST(ElementListWindowModel, RemovingMarksKeepingSelectedAndTheSavedNamesView) {
    ElementListWindow w;
    w.setElements({u"قَالَ", u"قال", u"ُ", u"موسى", u""});
    EXPECT_EQ(w.elements(), (List{u"قَالَ", u"قال", u"ُ", u"موسى"}));
    EXPECT_TRUE(w.hasMarks());
    w.removeMarks();
    EXPECT_EQ(w.elements(), (List{u"قال", u"موسى"}));
    EXPECT_FALSE(w.hasMarks());

    w.showSavedNames(SavedListKind::Ordinary);
    w.setElements({u"هارون"});
    w.showSavedNames(SavedListKind::RootStatistics);
    EXPECT_EQ(w.savedNamesShown(), SavedListKind::RootStatistics);
    w.showWorkingList();
    EXPECT_EQ(w.elements(), (List{u"قال", u"موسى"}));
    EXPECT_FALSE(w.savedNamesShown());

    w.add(u"هارون");
    w.keepOnly({0, 2});
    EXPECT_EQ(w.elements(), (List{u"قال", u"هارون"}));
    w.clear();
    EXPECT_EQ(w.size(), 0u);
}

const CorpusStore& standardWithoutMarks() {
    static const CorpusStore store = [] {
        CorpusStore c = CorpusStore::fromEmbeddedData();
        c.SetRendering(TextRendering::StandardWithoutMarks);
        return c;
    }();
    return store;
}

struct ElementVerseSearchFixture : ::testing::Test {
    ScriptedPrompts prompts;
    Session session{Settings{}, prompts, standardWithoutMarks()};
};

TEST_F(ElementVerseSearchFixture, QalaAndMusaWithPrecedenceFillTheTableWithBothColoured) {
    // The verses where the first «قال» comes before the first «موسى», by a plain scan.
    std::map<int, std::int64_t> want;
    for (int v = 1; v <= kVerseTotal; ++v) {
        const std::u16string& t = session.corpus().ActiveLine(v);
        const auto a = t.find(u"قال");
        const auto b = t.find(u"موسى");
        if (a == std::u16string::npos || b == std::u16string::npos || a > b)
            continue;
        std::int64_t n = 0;
        for (std::u16string_view w : {std::u16string_view(u"قال"), std::u16string_view(u"موسى")})
            for (auto at = t.find(w); at != std::u16string::npos; at = t.find(w, at + 1))
                ++n;
        want[v] = n;
    }
    ASSERT_EQ(want.size(), 46u);
    const TextSearchResult r = ElementVerseSearch(session.searchContext(), {u"قال", u"موسى"},
                                                  ElementMode::AllInOrderAfterEach, false, false);
    EXPECT_TRUE(r.searched);
    EXPECT_EQ(r.rowsAdded, 46);
    std::map<int, std::int64_t> got;
    for (const ResultRow& row : session.table().rows())
        got[static_cast<int>(DigitsToInt(row[col::VerseNo]))] = DigitsToInt(row[col::Repetition]);
    EXPECT_EQ(got, want);
    for (int i = 1; i <= session.table().rowCount(); ++i)
        EXPECT_EQ(
            static_cast<std::int64_t>(ParseHitList(session.table().cell(i, col::Hits)).size()),
            DigitsToInt(session.table().cell(i, col::Repetition)));
    EXPECT_EQ(session.searchState().lastSearchText, u"مرتبة مع السبق: قال موسى");
    EXPECT_TRUE(prompts.notices().empty());

    // Searched again in the table's rows: the same rows.
    const TextSearchResult again = ElementVerseSearch(
        session.searchContext(), {u"قال", u"موسى"}, ElementMode::AllInOrderAfterEach, false, true);
    EXPECT_EQ(again.rowsAdded, 46);
}

TEST_F(ElementVerseSearchFixture, AnEmptyTableOrARefusedElementChangesNothing) {
    const TextSearchResult none = ElementVerseSearch(
        session.searchContext(), {u"قال", std::u16string(kMaxMainPartLength + 1, u'ب')},
        ElementMode::AtLeastOne, false, false);
    EXPECT_FALSE(none.searched);
    ASSERT_EQ(prompts.notices().size(), 1u);
    const TextSearchResult nothing = ElementVerseSearch(session.searchContext(), {u"ققققق"},
                                                        ElementMode::AtLeastOne, false, false);
    EXPECT_TRUE(nothing.searched);
    EXPECT_EQ(nothing.rowsAdded, 0);
    EXPECT_TRUE(session.table().isEmpty());
    const std::size_t before = prompts.notices().size();
    const TextSearchResult empty =
        ElementVerseSearch(session.searchContext(), {u"قال"}, ElementMode::AtLeastOne, false, true);
    EXPECT_FALSE(empty.searched);
    ASSERT_EQ(prompts.notices().size(), before + 1);
    EXPECT_EQ(prompts.notices().back(), kNoRowsToSearch);
}

} // namespace
} // namespace mizwar
