/*
 * Tests the verse table's row operations through the real widgets of the main window. Window
 * builds a session over a generated corpus and installs the verse table, the percentage menu and
 * the row operations. Each test fills the table, selects rows with real mouse clicks, presses keys
 * or triggers menu actions, and reads the grid's first column back as the row keys. Looking up a
 * menu action first emits the menu's aboutToShow, so the action's visibility and text match the
 * table's state at that moment.
 */
#include "app/main_frame.h"
#include "base/missing_feature.h"
#include "corpus/carried_data.h"
#include "corpus/corpus_store.h"
#include "counting/percentage_menu.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "table/row_operation_commands.h"
#include "table/table_menu.h"
#include "table/verse_table.h"
#include "table/verse_table_view.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <algorithm>

using namespace mizwar;
using namespace mizwar::desktop;
using namespace Qt::StringLiterals;

namespace {

// 6,236 short verses: verse v has 1 + v % 7 words.
const CorpusStore& corpus() {
    // The store is built once and shared by every test. For example, v = 5 gives the first word
    // plus 5 more, 6 words in all, and v = 7 gives a single word.
    static const CorpusStore store = [] {
        CarriedData data;
        for (int v = 1; v <= 6236; ++v) {
            std::u16string line = u"قال";
            for (int w = 0; w < v % 7; ++w)
                line += u" قال";
            data.uthmaniSeparated.push_back(line);
        }
        // Both renderings hold the same lines, so the counts stay the same whichever one the
        // session shows.
        data.standardSeparated = data.uthmaniSeparated;
        return CorpusStore(std::move(data));
    }();
    return store;
}

// The main window with the verse table, the percentage items and the row operations.
struct Window {
    Window() {
        installPercentageMenu(frame, session, {});
        installRowOperations(frame, session, view);
        frame.resize(1280, 800);
        frame.show();
    }
    QTableView* grid() { return frame.verseTable(); }
    QAction* item(const char* name) {
        // Emitting aboutToShow lets the menu update its items as if the user opened it, so the
        // action's state reflects the current table.
        emit frame.tableMenu()->aboutToShow();
        return frame.tableMenu()->findChild<QAction*>(QString::fromLatin1(name));
    }
    // The grid's rows r1..r2 (1-based) selected with the mouse, as the user lets go of it.
    void selectRows(int r1, int r2) {
        // A single click selects one row. A Shift-click on r2 then extends the selection from r1.
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, centre(r1));
        if (r2 != r1)
            QTest::mouseClick(grid()->viewport(), Qt::LeftButton, Qt::ShiftModifier, centre(r2));
    }
    QPoint centre(int row) {
        // The row is scrolled into view first: visualRect of a row outside the viewport lies
        // off-screen, and the click would miss it.
        grid()->scrollTo(grid()->model()->index(row - 1, 2));
        return grid()->visualRect(grid()->model()->index(row - 1, 2)).center();
    }
    // The first `n` verses as the table.
    void firstVerses(int n) {
        VerseTable& t = session.table();
        for (int v = 1; v <= n; ++v)
            t.setVerseRow(v, v, corpus().ActiveLine(v));
        t.keepRows(n, true);
        t.finishFill(n, false);
        view.refresh();
    }
    std::vector<int> keys() {
        std::vector<int> out;
        for (int r = 0; r < grid()->model()->rowCount(); ++r)
            out.push_back(grid()->model()->data(grid()->model()->index(r, 0)).toInt());
        return out;
    }

    // Declaration order matters here: session takes prompts, and view's initializer uses both
    // frame and session, so they must be built before it.
    ScriptedPrompts prompts;
    Session session{Settings{}, prompts, corpus()};
    MainFrame frame;
    VerseTableView& view = installVerseTable(frame, session);
};

} // namespace

class RowOperationsViewTest : public QObject {
    Q_OBJECT
private slots:
    void theMenuComesInItsOrder() {
        Window w;
        emit w.frame.tableMenu()->aboutToShow();
        QStringList names;
        for (QAction* a : w.frame.tableMenu()->actions()) {
            if (a->isSeparator())
                continue;
            names << (a->menu() ? a->menu()->objectName() : a->objectName());
        }
        // The numeric-columns item first of those here; the percentage column beside the
        // percentage kinds; the memory before the last row of the previous run.
        const QStringList expected = {
            u"numericColumnsDescendingItem"_s,
            u"surahsOfTableItem"_s,
            u"selectedSurahsItem"_s,
            u"absentSurahsItem"_s,
            u"previousRowsItem"_s,
            u"followingRowsItem"_s,
            u"surahComplementItem"_s,
            u"verseComplementItem"_s,
            u"percentageKindMenu"_s,
            u"percentageColumnItem"_s,
            u"removeSelectedItem"_s,
            u"keepSelectedItem"_s,
        };
        // Only the leading items must match exactly. memoryClearItem and lastRowItem are checked
        // only for their relative order.
        QCOMPARE(names.mid(0, expected.size()), expected);
        QVERIFY(names.indexOf(u"memoryClearItem"_s) < names.indexOf(u"lastRowItem"_s));
        QCOMPARE(w.item("removeSelectedItem")->shortcut(), QKeySequence(Qt::Key_Delete));
        QCOMPARE(w.item("previousRowsItem")->text(),
                 u"عرض الآيات السابقة لآيات الجدول حسب ترتيب المصحف"_s);
        QVERIFY(!w.item("verseComplementItem")->isVisible());
    }

    void deleteKeepsTheRowAboveCurrent() {
        Window w;
        w.firstVerses(10);
        w.selectRows(5, 7);
        QTest::keyClick(w.grid(), Qt::Key_Delete);
        // Deleting rows 5–7 of 10 leaves 7 rows. The current grid row 3 (0-based) is table row 4
        // (1-based), the row just above the removed block.
        QCOMPARE(w.keys(), (std::vector<int>{1, 2, 3, 4, 8, 9, 10}));
        QCOMPARE(w.grid()->currentIndex().row(), 3);
        QCOMPARE(w.session.table().currentRow(), 4);

        w.firstVerses(10);
        w.selectRows(5, 7);
        // With Ctrl held, Delete keeps the selected rows and removes the others.
        QTest::keyClick(w.grid(), Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(w.keys(), (std::vector<int>{5, 6, 7}));
    }

    void aSelectionHasNoGaps() {
        Window w;
        w.firstVerses(10);
        w.selectRows(2, 2);
        // A click with Ctrl held makes no gap: the selection stays one block of rows, and Delete
        // removes exactly the rows the grid shows selected.
        QTest::mouseClick(w.grid()->viewport(), Qt::LeftButton, Qt::ControlModifier, w.centre(9));
        QList<int> selected;
        for (const QModelIndex& i : w.grid()->selectionModel()->selectedRows())
            selected << i.row() + 1;
        // selectedRows gives no fixed order, so the row numbers are sorted before comparing.
        std::sort(selected.begin(), selected.end());
        QCOMPARE(selected, (QList<int>{2, 3, 4, 5, 6, 7, 8, 9}));
        QTest::keyClick(w.grid(), Qt::Key_Delete);
        QCOMPARE(w.keys(), (std::vector<int>{1, 10}));
    }

    void shiftEnterShowsTheWholeSurahsOfTheSelection() {
        Window w;
        // Verses 1 to 7 form the first surah of the stand-in text's numbering.
        w.firstVerses(3);
        w.selectRows(1, 3);
        QTest::keyClick(w.grid(), Qt::Key_Return, Qt::ShiftModifier);
        // Three selected rows give all seven verses of the surah they belong to.
        QCOMPARE(w.keys(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    }

    void theMemoryOutlivesTheShowAllButtons() {
        Window w;
        w.firstVerses(3);
        w.item("memorySaveItem")->trigger();
        // The AllSurahs button hides the memory item. AllVerses brings it back, and the saved rows
        // can still be shown.
        w.frame.button(MainButton::AllSurahs)->click();
        QVERIFY(!w.item("memoryShowItem")->isVisible());
        w.frame.button(MainButton::AllVerses)->click();
        QAction* show = w.item("memoryShowItem");
        QVERIFY(show->isVisible());
        show->trigger();
        QCOMPARE(w.keys(), (std::vector<int>{1, 2, 3}));
        QVERIFY(w.item("memoryClearItem")->isVisible());
    }

    void aFilterAsksAndKeeps() {
        Window w;
        w.firstVerses(20);
        QMenu* range = w.frame.tableMenu()->findChild<QMenu*>(
            u"filterMenu%1"_s.arg(static_cast<int>(TableMenuItem::FilterRange)));
        QVERIFY(range != nullptr);
        QCOMPARE(range->title(), u"الحصر بين عددين"_s);
        QAction* words = nullptr;
        for (QAction* a : range->actions())
            if (a->text() == u"عدد الكلمات"_s)
                words = a;
        QVERIFY(words != nullptr);
        // Verse v has 1 + v % 7 words: 6 or 7 words for v = 5, 6, 12, 13, 19, 20.
        w.prompts.queueAnswer(u"7");
        w.prompts.queueAnswer(u"6");
        words->trigger();
        QCOMPARE(w.keys(), (std::vector<int>{5, 6, 12, 13, 19, 20}));
        // Saving a list to disk is not there yet.
        w.item("saveListItem")->trigger();
        QCOMPARE(w.prompts.notices().back(), std::u16string(kFeatureMissing));
    }
};

// QTEST_MAIN creates the application object that the widgets in each test need.
QTEST_MAIN(RowOperationsViewTest)
#include "row_operations_view_test.moc"
