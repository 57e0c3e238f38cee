// The choosers on the desktop: the go-to window from the go-to button, the unit chooser and the
// verse chooser from the verse table's menu, the distinctive words from «إحصاء الكلمات والحروف»
// (Ctrl+Y) into the sorting window, and the grouping window's units handed to the unit chooser.

#include "app/main_frame.h"
#include "app/missing_features.h"
#include "app/window_set.h"
#include "corpus/corpus_store.h"
#include "search/search_commands.h"
#include "session/session.h"
#include "sorting/sorting_window_commands.h"
#include "sorting/sorting_window_view.h"
#include "support/scripted_prompts.h"
#include "table/chooser_commands.h"
#include "table/column_list.h"
#include "table/distinctive_words_chooser_view.h"
#include "table/go_to_window_view.h"
#include "table/surah_chooser_view.h"
#include "table/unit_chooser.h"
#include "table/verse_chooser.h"
#include "table/verse_chooser_view.h"
#include "table/verse_table.h"
#include "table/verse_table_view.h"
#include "tools/grouping_commands.h"
#include "tools/grouping_window_view.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace mizwar;
using namespace mizwar::desktop;
using namespace Qt::StringLiterals;

namespace {

// One corpus, built from the embedded data, is shared by every test through a function-local
// static. It is loaded on first use and outlives each Window, whose session refers to it.
const CorpusStore& corpus() {
    static const CorpusStore store = CorpusStore::fromEmbeddedData();
    return store;
}

// Members are initialised in declaration order, and each installer below uses members declared
// before it. So prompts exist before the session, frame and session before the verse table, and
// the verse table before the search and sorting commands. The constructor body then adds the
// grouping, chooser and missing-feature commands over those members and shows the frame.
struct Window {
    Window() : session{Settings{}, prompts, corpus()} {
        installGroupingCommands(frame, session, windows.window<GroupingWindowView>(), view);
        installChooserCommands(frame, session, windows, view, commands);
        installMissingFeatures(frame, prompts);
        frame.show();
        // The frame is made active and the test waits for it so that keys and shortcuts reach it.
        // A failed QVERIFY here only returns from the constructor and fails the test; the test
        // body still runs.
        QApplication::setActiveWindow(&frame);
        QVERIFY(QTest::qWaitForWindowActive(&frame));
    }

    ScriptedPrompts prompts;
    Session session;
    MainFrame frame;
    WindowSet windows{frame};
    VerseTableView& view = installVerseTable(frame, session);
    SearchCommands& search = installSearchCommands(frame, session, view, nullptr);
    SortingWindowCommands& commands =
        installSortingWindow(frame, session, windows.window<SortingWindowView>(), view, &search);

    // The menu's aboutToShow is emitted before the item is looked up, as when the user opens the
    // menu. Any handler connected to it can then update the items' visibility and enabled state
    // before the test reads them.
    QAction* tableItem(const QString& name) {
        emit frame.tableMenu()->aboutToShow();
        return frame.tableMenu()->findChild<QAction*>(name);
    }
    // This is the VerseNo cell of the session table's current row, the verse's running number
    // across the whole text.
    QString currentVerse() {
        const VerseTable& t = session.table();
        return QString::fromStdU16String(t.cell(t.currentRow(), col::VerseNo));
    }
};

class ChoosersViewTest : public QObject {
    Q_OBJECT

private slots:
    // The go-to list rows are zero-based, so surah list row 1 is the second surah and verse list
    // row 254 is its verse 255. With the 7 verses of the first surah before it, 7 + 255 gives
    // running number 262.
    void theGoToButtonGoesToAVerse() {
        Window w;
        auto& goTo = w.windows.window<GoToWindowView>();
        w.frame.button(MainButton::GoTo)->click();
        QVERIFY(goTo.isVisible());
        QCOMPARE(goTo.windowTitle(), u"اختيار آية كريمة"_s);
        // "2" is first found in «002-البقرة».
        goTo.edit()->clear();
        QTest::keyClicks(goTo.edit(), u"2"_s);
        QCOMPARE(goTo.surahList()->currentRow(), 1);
        QCOMPARE(goTo.verseList()->count(), 286);
        goTo.verseList()->setCurrentRow(254);
        QTest::keyClick(goTo.verseList(), Qt::Key_Return);
        QVERIFY(!goTo.isVisible());
        // 2:255 is the 262nd verse.
        QCOMPARE(w.currentVerse(), u"262"_s);
        QVERIFY(w.prompts.notices().empty());
    }

    // Parts 1 and 30 are selected and the first action button applied before OK. Both the
    // session's table and the view's table must then hold 712 rows, which checks that the view
    // follows the session.
    void partsChosenFromTheTableMenu() {
        Window w;
        auto& units = w.windows.window<SurahChooserView>();
        QAction* parts = w.tableItem(u"choosePartsItem"_s);
        QVERIFY(parts && parts->isEnabled());
        parts->trigger();
        QVERIFY(units.isVisible());
        QCOMPARE(units.windowTitle(), u"اختيار الأجزاء"_s);
        QCOMPARE(units.list()->count(), 30);
        QCOMPARE(units.list()->columns(), 2);
        units.list()->item(0)->setSelected(true);
        units.list()->item(29)->setSelected(true);
        QCOMPARE(units.model()->selectedCount(), 2);
        units.actionButton(0)->click();
        units.okButton()->click();
        QVERIFY(!units.isVisible());
        QCOMPARE(w.session.table().rowCount(), 712);
        QCOMPARE(w.view.table().rowCount(), 712);
    }

    // While the table lists surahs, the verse item is hidden and the page item disabled, but the
    // surah item stays enabled. An open verse chooser is closed when the table switches to surahs.
    void surahModeHidesTheVerseChoosers() {
        Window w;
        w.view.showAllSurahs();
        QVERIFY(!w.tableItem(u"chooseVersesItem"_s)->isVisible());
        QVERIFY(!w.tableItem(u"choosePagesItem"_s)->isEnabled());
        QVERIFY(w.tableItem(u"chooseSurahsItem"_s)->isEnabled());
        w.view.showAllVerses();
        QVERIFY(w.tableItem(u"chooseVersesItem"_s)->isVisible());
        // The verse chooser closes when the table lists surahs.
        auto& verses = w.windows.window<VerseChooserView>();
        w.tableItem(u"chooseVersesItem"_s)->trigger();
        QVERIFY(verses.isVisible());
        w.view.showAllSurahs();
        QVERIFY(!verses.isVisible());
    }

    // One last verse per surah gives 114 chosen verses, and the count is also shown on the third
    // line of the choose button. The row at index 2 holds the last verse of the second surah: 7 +
    // 286 = 293.
    void theLastVerseOfEverySurah() {
        Window w;
        auto& verses = w.windows.window<VerseChooserView>();
        w.tableItem(u"chooseVersesItem"_s)->trigger();
        verses.lastVersesButton()->click();
        QCOMPARE(verses.chosenList()->count(), 114);
        QCOMPARE(verses.chooseButton()->text(), u"اختيار\n>>>\n114"_s);
        verses.okButton()->click();
        QCOMPARE(w.session.table().rowCount(), 114);
        QCOMPARE(w.session.table().cell(2, col::VerseNo), u"293");
        // Closed, the chosen list is empty again.
        QVERIFY(!verses.isVisible());
        QCOMPARE(verses.chosenList()->count(), 0);
    }

    // The item is looked up in the word statistics menu by object name and must carry Ctrl+Y.
    // Choosing the first surah and confirming shows the sorting window, whose info bar gives the
    // word, kind and letter counts.
    void ctrlYListsTheWordsOfOneSurah() {
        Window w;
        auto& distinctive = w.windows.window<DistinctiveWordsChooserView>();
        QAction* item =
            w.frame.menu(MainMenu::WordStatistics)->findChild<QAction*>(u"distinctiveWordsItem"_s);
        QVERIFY(item);
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
        item->trigger();
        QVERIFY(distinctive.isVisible());
        distinctive.surahList()->setCurrentRow(0);
        distinctive.ok();
        auto& sorting = w.windows.window<SortingWindowView>();
        QVERIFY(sorting.isVisible());
        QCOMPARE(w.session.sorting().table.infoBar, u"الكلمات 7    النوع 7    الحروف 33");
    }

    // The third part is chosen, then the grouping window groups by hizbs. The check is queued on a
    // zero timer before triggering the menu item. It can only run while trigger is still
    // processing events, and it records the chooser's selection and hides it. Part 3 maps to hizbs
    // 2·3−1 = 5 and 2·3 = 6, and the chooser's kind becomes hizbs.
    void groupedUnitsGoToTheChooser() {
        Window w;
        auto& units = w.windows.window<SurahChooserView>();
        auto& grouping = w.windows.window<GroupingWindowView>();
        w.tableItem(u"choosePartsItem"_s)->trigger();
        units.list()->item(2)->setSelected(true);
        units.okButton()->click();
        grouping.group(GroupingUnit::Hizbs);
        std::vector<int> seen;
        QTimer::singleShot(0, &units, [&] {
            seen = units.model()->selectedNumbers();
            units.hide();
        });
        auto menu = grouping.buildGridMenu();
        QAction* toChooser = menu->findChild<QAction*>(u"unitsToChooserItem"_s);
        QVERIFY(toChooser);
        toChooser->trigger();
        // Part 3 holds hizbs 5 and 6.
        QCOMPARE(seen, (std::vector<int>{5, 6}));
        QCOMPARE(units.model()->kind(), TextUnit::Hizbs);
    }
};

} // namespace

QTEST_MAIN(ChoosersViewTest)
#include "choosers_view_test.moc"
