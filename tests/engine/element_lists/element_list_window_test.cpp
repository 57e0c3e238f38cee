// The element list window's model and its saved lists, in a folder of the test's own.

#include "element_lists/element_list_window.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace mizwar
