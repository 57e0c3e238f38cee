// The element list window's model and its saved lists, in a folder of the test's own.

#include "base/data_folder.h"
#include "base/ini_file.h"
#include "corpus/corpus_store.h"
#include "counting/number_text.h"
#include "element_lists/element_list_window.h"
#include "search/hit_list.h"
#include "search/search_state.h"
#include "session/element_list_session.h"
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

// Each test gets a fresh temporary home, and the saved lists go in its qaima subfolder. save
// creates that folder on the first write, and the bad-name test checks that it is never created
// when nothing is written.
struct SavedListsFixture : ::testing::Test {
    TempHome temp;
    SavedElementLists lists{temp.base() / "qaima"};
};

TEST_F(SavedListsFixture, SaveWritesUtf8LinesUnderTheTrimmedNameAndLoadsThemBack) {
    const List list{u"قال", u"موسى"};
    // The name is trimmed before use, so the file is the trimmed name plus .qaima. It holds UTF-8
    // lines, each element followed by a newline, including the last one.
    const auto saved = lists.save(u"  تجربة ", Kind::Ordinary, list);
    EXPECT_EQ(saved.state, State::Saved);
    EXPECT_EQ(saved.name, u"تجربة");
    EXPECT_EQ(readBytes(temp.base() / "qaima" / "تجربة.qaima"), "قال\nموسى\n");
    EXPECT_EQ(lists.names(Kind::Ordinary), List{u"تجربة"});
    EXPECT_TRUE(lists.names(Kind::RootStatistics).empty());
    EXPECT_EQ(lists.load(u"تجربة", Kind::Ordinary), list);
    // Lists are stored per kind: the same name under RootStatistics finds no list, and load gives
    // an empty optional.
    EXPECT_FALSE(lists.load(u"تجربة", Kind::RootStatistics));
    // An empty name ends silently and writes nothing.
    EXPECT_EQ(lists.save(u"   ", Kind::Ordinary, list).state, State::NoName);
    // remove returns true for a list that exists, and the name then drops out of that kind's
    // listing.
    EXPECT_TRUE(lists.remove(u"تجربة", Kind::Ordinary));
    EXPECT_TRUE(lists.names(Kind::Ordinary).empty());
}

// A name already used in a kind is refused with NameTaken, and the old file is left untouched.
// Identical lines under a new name are refused with SameList, and the message names the list that
// holds them.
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
    // Refused names include a path separator of either kind, the parent folder name, a colon, a
    // question mark, a trailing dot and a tab. Each is refused on load as well as on save.
    for (std::u16string_view bad : {u"أ/ب", u"..", u"أ\\ب", u"أ:ب", u"س?", u"نقطة.", u"أ\tب"}) {
        const auto out = lists.save(bad, Kind::Ordinary, List{u"كتب"});
        EXPECT_EQ(out.state, State::BadName);
        EXPECT_EQ(out.message, kNameUnfitForFile);
        EXPECT_FALSE(lists.load(bad, Kind::Ordinary));
    }
    EXPECT_FALSE(std::filesystem::exists(temp.base() / "qaima"));
}

TEST_F(SavedListsFixture, AFolderThatCannotBeMadeSaysSoAndWritesNothing) {
    // A file stands where the folder should be.
    writeBytes(temp.base() / "qaima", "x");
    const auto out = lists.save(u"أولى", Kind::Ordinary, List{u"كتب"});
    EXPECT_EQ(out.state, State::WriteFailed);
    EXPECT_EQ(out.message, kListNotWritten);
    EXPECT_EQ(readBytes(temp.base() / "qaima"), "x");
}

// LoadSpecialList takes a file name with its extension, and only a root-statistics list is found,
// by its .qaimj name. A bare name, an ordinary list's .qaima name, a .qaimj name whose list was
// saved as ordinary, and a path climbing out of the folder all give an empty list.
TEST_F(SavedListsFixture, TheSpecialListIsFoundByItsFileName) {
    ASSERT_EQ(lists.save(u"خاصة", Kind::RootStatistics, List{u"سمي", u"قول"}).state, State::Saved);
    ASSERT_EQ(lists.save(u"عادية", Kind::Ordinary, List{u"كتب"}).state, State::Saved);
    EXPECT_EQ(LoadSpecialList(lists, u"خاصة.qaimj"), (List{u"سمي", u"قول"}));
    for (std::u16string_view none :
         {u"", u"خاصة", u"عادية.qaima", u"عادية.qaimj", u"../خاصة.qaimj"})
        EXPECT_TRUE(LoadSpecialList(lists, none).empty());
}

// listLines strips a UTF-8 byte-order mark and splits on CRLF or LF. It drops empty lines and
// later repeats, keeping first-seen order, and it reads a last line that has no line end.
TEST(ElementListLines, ImportDropsEmptyLinesAndRepeatsAndReadsEitherLineEnd) {
    EXPECT_EQ(listLines("\xEF\xBB\xBFقال\r\n\r\nموسى\n\nقال\nهارون"),
              (List{u"قال", u"موسى", u"هارون"}));
    EXPECT_TRUE(listLines("").empty());
    EXPECT_TRUE(listLines("\n\r\n").empty());
}

// An empty element is ignored. A new element goes at the end and reports its index. A repeat
// reports AlreadyListed with the index of the existing copy and leaves the size unchanged.
// countText is empty for an empty list and the element count otherwise.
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

// overlap is false while only one element is listed, even when checked. With rootMode set,
// overlapEnabled(0) stays false until wordScope is also set.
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
    // setElements drops the empty string but keeps a lone mark, so hasMarks is true.
    w.setElements({u"قَالَ", u"قال", u"ُ", u"موسى", u""});
    EXPECT_EQ(w.elements(), (List{u"قَالَ", u"قال", u"ُ", u"موسى"}));
    EXPECT_TRUE(w.hasMarks());
    // Stripping marks turns the lone mark into an empty element, which is dropped. It also turns
    // the first element into a repeat of the second, so only one copy is kept, in the first
    // element's position.
    w.removeMarks();
    EXPECT_EQ(w.elements(), (List{u"قال", u"موسى"}));
    EXPECT_FALSE(w.hasMarks());

    w.showSavedNames(SavedListKind::Ordinary);
    // While saved names are shown, setElements replaces the names view, not the working list.
    // showWorkingList brings back the two elements from before, and savedNamesShown becomes empty.
    w.setElements({u"هارون"});
    w.showSavedNames(SavedListKind::RootStatistics);
    EXPECT_EQ(w.savedNamesShown(), SavedListKind::RootStatistics);
    w.showWorkingList();
    EXPECT_EQ(w.elements(), (List{u"قال", u"موسى"}));
    EXPECT_FALSE(w.savedNamesShown());

    w.add(u"هارون");
    // keepOnly keeps the given indexes in their list order. Index 1 (موسى) goes, and the added
    // third element stays.
    w.keepOnly({0, 2});
    EXPECT_EQ(w.elements(), (List{u"قال", u"هارون"}));
    w.clear();
    EXPECT_EQ(w.size(), 0u);
}

TEST(ElementListWindowModel, AddingAllKeepsOneCopyOfEachAndTheMenuFollowsTheList) {
    ElementListWindow w;
    // addAll returns how many it actually added, skipping repeats within the batch and ones
    // already listed. With true as the second argument it replaces the list instead.
    EXPECT_EQ(w.addAll(List{u"ب", u"ت", u"ب"}, false), 2u);
    EXPECT_EQ(w.addAll(List{u"ت", u"ث"}, false), 1u);
    EXPECT_EQ(w.elements(), (List{u"ب", u"ت", u"ث"}));
    EXPECT_EQ(w.countText(), u"3");
    EXPECT_EQ(w.addAll(List{u"ج"}, true), 1u);
    EXPECT_EQ(w.elements(), List{u"ج"});

    // Each item's rule: (empty list, list, list with a selection, list with a mark).
    struct Case {
        ElementListCommand command;
        bool empty, full, selected, marked;
    };
    const Case cases[] = {
        {ElementListCommand::ShowRootListNames, true, true, true, true},
        {ElementListCommand::ShowListNames, true, true, true, true},
        {ElementListCommand::ShowWorkingList, true, true, true, true},
        {ElementListCommand::ImportTextFile, true, true, true, true},
        {ElementListCommand::CopyList, true, true, true, true},
        {ElementListCommand::SaveList, false, true, true, true},
        {ElementListCommand::SaveRootList, false, true, true, true},
        {ElementListCommand::RemoveSelected, false, false, true, false},
        {ElementListCommand::KeepSelected, false, false, true, false},
        {ElementListCommand::FindElement, false, true, true, true},
        {ElementListCommand::ClearList, false, true, true, true},
        {ElementListCommand::RemoveMarks, false, false, false, true},
        {ElementListCommand::SendToComparisonOne, false, true, true, true},
        {ElementListCommand::SendToComparisonTwo, false, true, true, true},
        {ElementListCommand::ShowComparison, false, true, true, true},
    };
    // One full window serves both the no-selection and the selection columns, because the
    // selection is passed as a flag. The marked window has one marked element and no selection.
    ElementListWindow empty, full, marked;
    full.add(u"قال");
    marked.add(u"قَالَ");
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.command));
        EXPECT_EQ(empty.commandEnabled(c.command, false), c.empty);
        EXPECT_EQ(full.commandEnabled(c.command, false), c.full);
        EXPECT_EQ(full.commandEnabled(c.command, true), c.selected);
        EXPECT_EQ(marked.commandEnabled(c.command, false), c.marked);
    }
    // The modes wait for an element, the search for a mode too.
    EXPECT_FALSE(empty.modesEnabled());
    EXPECT_TRUE(full.modesEnabled());
    // modesEnabled needs at least one element. searchEnabled also needs a mode chosen, and
    // clearing the list turns it off again.
    EXPECT_FALSE(full.searchEnabled());
    full.mode = ElementMode::AtLeastOne;
    EXPECT_TRUE(full.searchEnabled());
    full.clear();
    EXPECT_FALSE(full.searchEnabled());
}

TEST(ElementListSession, TheSpecialListComesFromTheSettingsAndADoubleClickReplacesIt) {
    TempHome temp;
    // DataFolder::prepare is called inside the temporary home, so the lists saved here are the
    // ones the session's settings refer to.
    const DataFolder folder = DataFolder::prepare();
    ASSERT_TRUE(folder.ok());
    const SavedElementLists lists(folder.elementListsFolder());
    ASSERT_EQ(lists.save(u"جذور", Kind::RootStatistics, List{u"قول", u"كتب"}).state, State::Saved);
    ASSERT_EQ(lists.save(u"أخرى", Kind::RootStatistics, List{u"علم"}).state, State::Saved);
    ScriptedPrompts prompts;
    Settings settings;
    settings.elementListFile = u"جذور.qaimj";
    Session session{settings, prompts, CorpusStore::fromEmbeddedData()};
    // The special list is read from the .qaimj file named in settings into
    // session.sorting().specialList.
    LoadSpecialListAtStart(session, lists);
    EXPECT_EQ(session.sorting().specialList, (List{u"قول", u"كتب"}));

    // Only from the «.qaimj» names with a loaded list.
    ElementListWindow& w = session.elementList();
    w.add(u"سمو");
    // Here the window shows its working list, so the call is refused. It is refused again under
    // ordinary names. It succeeds only when root-statistics names are shown and a list has been
    // loaded into the window.
    EXPECT_FALSE(MakeSpecialList(session, u"أخرى"));
    w.showSavedNames(Kind::Ordinary);
    EXPECT_FALSE(MakeSpecialList(session, u"أخرى"));
    w.showSavedNames(Kind::RootStatistics);
    w.setElements(*lists.load(u"أخرى", Kind::RootStatistics));
    // A successful call replaces both the special list and the file name in the settings.
    EXPECT_TRUE(MakeSpecialList(session, u"أخرى"));
    EXPECT_EQ(session.sorting().specialList, List{u"علم"});
    EXPECT_EQ(session.settings().elementListFile, u"أخرى.qaimj");
    w.clear();
    // After the window is cleared the call is refused, and the setting keeps the previous name.
    EXPECT_FALSE(MakeSpecialList(session, u"جذور"));
    EXPECT_EQ(session.settings().elementListFile, u"أخرى.qaimj");

    // Written at exit, and read by the next run.
    IniFile ini;
    WriteSpecialListName(session, ini);
    // The name is written under section is and key qa, and Settings::readFrom picks it up again
    // for the next session.
    EXPECT_EQ(ini.readText(u"is", u"qa", u""), u"أخرى.qaimj");
    Session next{Settings::readFrom(ini), prompts, CorpusStore::fromEmbeddedData()};
    LoadSpecialListAtStart(next, lists);
    EXPECT_EQ(next.sorting().specialList, List{u"علم"});
    // A name that leads to no list gives none.
    next.settings().elementListFile = u"غائبة.qaimj";
    // A missing file leaves the special list empty and raises no notice.
    LoadSpecialListAtStart(next, lists);
    EXPECT_TRUE(next.sorting().specialList.empty());
    EXPECT_TRUE(prompts.notices().empty());
}

const CorpusStore& standardWithoutMarks() {
    // A function-local static builds the corpus once for every fixture instance. The lambda
    // switches a copy to the unmarked standard rendering, so plain search words match the verse
    // text directly.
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
    // Verse numbers run from 1 to kVerseTotal. A verse counts only when both words occur and the
    // first قال comes before the first موسى. Its expected repetition counts every occurrence of
    // both words, and resuming at at + 1 also counts starts that overlap.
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
    // The last flag is false here, so all verses are searched. The table starts empty, and the 46
    // rows it gains are read back through their verse-number and repetition cells.
    const TextSearchResult r = ElementVerseSearch(session.searchContext(), {u"قال", u"موسى"},
                                                  ElementMode::AllInOrderAfterEach, false, false);
    EXPECT_TRUE(r.searched);
    EXPECT_EQ(r.rowsAdded, 46);
    std::map<int, std::int64_t> got;
    for (const ResultRow& row : session.table().rows())
        got[static_cast<int>(DigitsToInt(row[col::VerseNo]))] = DigitsToInt(row[col::Repetition]);
    EXPECT_EQ(got, want);
    // Table rows are indexed from 1. Each row's hits cell must parse into as many hits as its
    // repetition count.
    for (int i = 1; i <= session.table().rowCount(); ++i)
        EXPECT_EQ(
            static_cast<std::int64_t>(ParseHitList(session.table().cell(i, col::Hits)).size()),
            DigitsToInt(session.table().cell(i, col::Repetition)));
    EXPECT_EQ(session.searchState().lastSearchText, u"مرتبة مع السبق: قال موسى");
    EXPECT_TRUE(prompts.notices().empty());

    // Searched again in the table's rows: the same rows.
    const TextSearchResult again = ElementVerseSearch(
        session.searchContext(), {u"قال", u"موسى"}, ElementMode::AllInOrderAfterEach, false, true);
    // With the last flag true, only the rows already in the table are searched, and the same 46
    // are found again.
    EXPECT_EQ(again.rowsAdded, 46);
}

// A Progress that asks to stop once the gauge has moved `after` times.
struct StoppingProgress final : Progress {
    explicit StoppingProgress(int after) : left(after) {}
    void start(long long t) override { total = t; }
    // Each step decrements left, whatever its size. cancelled turns true once left reaches zero,
    // so StoppingProgress(3) asks the work to stop after its third step.
    void step(long long) override { --left; }
    bool cancelled() override { return left <= 0; }
    void finish() override { finished = true; }
    int left;
    long long total = 0;
    bool finished = false;
};

TEST_F(ElementVerseSearchFixture, ASearchGivenUpLeavesTheTableAsItWas) {
    // The table is filled first, so a stopped search can be checked against real rows and the
    // previous label.
    ASSERT_EQ(ElementVerseSearch(session.searchContext(), {u"قال", u"موسى"},
                                 ElementMode::AllInOrderAfterEach, false, false)
                  .rowsAdded,
              46);
    // The verse, repetition and hits of each row.
    const auto rowsOf = [this] {
        std::vector<std::u16string> out;
        for (const ResultRow& row : session.table().rows())
            for (int c : {col::VerseNo, col::Repetition, col::Hits})
                out.push_back(row[c]);
        return out;
    };
    const auto rows = rowsOf();
    const std::u16string label = session.searchState().lastSearchText;
    StoppingProgress progress(3);
    // The runner runs the work with the stopping progress and returns true. The search still
    // reports not searched, start saw kVerseTotal, and finish was never called.
    const auto stopping = [&progress](const LongWork& work) {
        work(progress);
        return true;
    };
    const TextSearchResult r =
        ElementVerseSearch(session.searchContext(), {u"الله"}, ElementMode::AtLeastOne, false,
                           false, nullptr, stopping);
    EXPECT_FALSE(r.searched);
    EXPECT_EQ(progress.total, kVerseTotal);
    EXPECT_FALSE(progress.finished);
    EXPECT_EQ(rowsOf(), rows);
    EXPECT_EQ(session.searchState().lastSearchText, label);
    // A runner that says the user gave up drops the result too.
    const TextSearchResult dropped =
        ElementVerseSearch(session.searchContext(), {u"الله"}, ElementMode::AtLeastOne, false,
                           false, nullptr, [](const LongWork& work) {
                               NoProgress none;
                               work(none);
                               return false;
                           });
    // Here the work runs to its end with NoProgress, but the runner returns false, so the result
    // is dropped and the table is unchanged.
    EXPECT_FALSE(dropped.searched);
    EXPECT_EQ(rowsOf(), rows);
}

TEST_F(ElementVerseSearchFixture, AnEmptyTableOrARefusedElementChangesNothing) {
    // One element longer than kMaxMainPartLength makes the whole search refused, with one notice,
    // even though the other element is valid.
    const TextSearchResult none = ElementVerseSearch(
        session.searchContext(), {u"قال", std::u16string(kMaxMainPartLength + 1, u'ب')},
        ElementMode::AtLeastOne, false, false);
    EXPECT_FALSE(none.searched);
    ASSERT_EQ(prompts.notices().size(), 1u);
    // An element found nowhere still counts as searched, but it adds no rows and raises no notice.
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
