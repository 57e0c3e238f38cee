/*
 * Tests the verse table as the main frame shows it, over a made-up corpus of 6,236
 * one-word-repeated verses built once for the whole run. Some tests only install the table and
 * drive buttons, header clicks and menu actions while the frame is hidden. ShownTable shows the
 * frame at a screen size for checks that need a real layout: column widths, scrolling, mouse
 * clicks and timed messages. Answers come from ScriptedPrompts queued before the call that asks.
 * In the go-to test the real input windows are used, and whenOpen runs key presses inside their
 * modal loops.
 */
#include "app/input_box.h"
#include "app/main_frame.h"
#include "app/qt_text.h"
#include "app/window_set.h"
#include "corpus/carried_data.h"
#include "corpus/corpus_store.h"
#include "counting/percentage_menu.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "table/display_box_menu.h"
#include "table/verse_table.h"
#include "table/verse_table_view.h"

#include <QAction>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <vector>

using namespace mizwar;
using namespace mizwar::desktop;
using namespace Qt::StringLiterals;

namespace {

// 6,236 short verses: verse v has 1 + v % 7 words.
const CorpusStore& corpus() {
    // The lambda runs once, on the first call. Verse v is "قال" followed by v % 7 more, so it has
    // 1 + v % 7 words: verse 1 has 2, verse 6 has 7 (the most), and verse 7 has 1.
    static const CorpusStore store = [] {
        CarriedData data;
        for (int v = 1; v <= 6236; ++v) {
            std::u16string line = u"قال";
            for (int w = 0; w < v % 7; ++w)
                line += u" قال";
            data.uthmaniSeparated.push_back(line);
        }
        // The standard text is a copy of the same lines, so both versions have identical counts.
        data.standardSeparated = data.uthmaniSeparated;
        return CorpusStore(std::move(data));
    }();
    return store;
}

// The main window at a screen's size with the verse table in it, shown offscreen.
struct ShownTable {
    // Waits for exposure rather than activation. Layout-dependent widths are only final once the
    // frame is on screen.
    explicit ShownTable(QSize size = {1280, 800}) {
        frame.resize(size);
        frame.show();
        QApplication::setActiveWindow(&frame);
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
    }
    QTableView* grid() { return frame.verseTable(); }
    // The widths of the columns the grid shows.
    int shownWidth() {
        int sum = 0;
        for (int c = 0; c < grid()->model()->columnCount(); ++c)
            if (!grid()->isColumnHidden(c))
                sum += grid()->columnWidth(c);
        return sum;
    }
    QPoint rowCentre(int row) {
        // Takes a 1-based table row: row 6 is model row 5. Column 2 is used as a cell that is
        // shown in verse mode.
        return grid()->visualRect(grid()->model()->index(row - 1, 2)).center();
    }

    // prompts is declared before session, and frame before view, because each later initializer
    // uses the earlier members.
    ScriptedPrompts prompts;
    Session session{Settings{}, prompts, corpus()};
    MainFrame frame;
    VerseTableView& view = installVerseTable(frame, session);
};

// Runs `step` once `window` is open in its modal loop; closes what the step leaves open.
void whenOpen(QDialog& window, std::function<void()> step) {
    // Parented to the dialog so it is deleted with it. whenOpen must be called before the call
    // that opens the dialog, because exec() blocks until the dialog closes.
    auto* timer = new QTimer(&window);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, &window, [timer, &window, step] {
        // Ticks before the modal loop starts find the dialog hidden and wait for the next tick.
        if (!window.isVisible())
            return;
        // Stopped and deleted so the step runs only once. Later calls on the same dialog add new
        // timers.
        timer->stop();
        timer->deleteLater();
        step();
        // If the step left the dialog open, it is rejected so that exec() returns and the test is
        // not stuck.
        if (window.isVisible())
            window.done(QDialog::Rejected);
    });
    timer->start();
}

} // namespace

class VerseTableViewTest : public QObject {
    Q_OBJECT
private slots:
    void showsAllVersesAtStart() {
        ScriptedPrompts prompts;
        Session session(Settings{}, prompts, corpus());
        MainFrame frame;
        VerseTableView& view = installVerseTable(frame, session);
        QTableView* grid = frame.verseTable();
        // One row per verse of the made-up corpus.
        QCOMPARE(grid->model()->rowCount(), 6236);
        QVERIFY(grid->isColumnHidden(0));
        QVERIFY(!grid->isColumnHidden(4));
        QVERIFY(grid->isColumnHidden(8));
        QCOMPARE(grid->model()->data(grid->model()->index(0, 2)).toString(),
                 QStringLiteral("001-الفاتحة"));
        QVERIFY(frame.infoLabel()->text().startsWith(shownSentence(u"الآيات 6236"_s)));
        // Verse 1 has 1 + 1 % 7 = 2 words, and the display box shows the current row's verse.
        QCOMPARE(frame.displayBox()->toPlainText(), QStringLiteral("قال قال"));
        // The button of the mode already shown is disabled.
        QVERIFY(!frame.button(MainButton::AllVerses)->isEnabled());
        QVERIFY(frame.button(MainButton::AllSurahs)->isEnabled());
        QCOMPARE(view.table().rowCount(), 6236);
    }

    void switchesToSurahsAndBack() {
        ScriptedPrompts prompts;
        Session session(Settings{}, prompts, corpus());
        MainFrame frame;
        installVerseTable(frame, session);
        QTableView* grid = frame.verseTable();
        grid->setColumnWidth(4, 400);
        frame.button(MainButton::AllSurahs)->click();
        QCOMPARE(grid->model()->rowCount(), 114);
        QCOMPARE(grid->model()->headerData(3, Qt::Horizontal).toString(),
                 QStringLiteral("ترتيب النزول"));
        QCOMPARE(grid->model()->data(grid->model()->index(8, 3)).toString(), QStringLiteral("113"));
        QVERIFY(frame.button(MainButton::AllVerses)->isEnabled());
        QVERIFY(!frame.button(MainButton::AllSurahs)->isEnabled());
        frame.button(MainButton::AllVerses)->click();
        QCOMPARE(grid->model()->rowCount(), 6236);
        // A width set on the grid in verse mode survives the switch to surahs and back.
        QCOMPARE(grid->columnWidth(4), 400);
    }

    void headerClicksSortAndReverse() {
        ScriptedPrompts prompts;
        Session session(Settings{}, prompts, corpus());
        MainFrame frame;
        VerseTableView& view = installVerseTable(frame, session);
        view.headerClicked(5);
        QAbstractItemModel* model = frame.verseTable()->model();
        // Verse 6236 has 1 + 6236 % 7 = 7 words, the most, and comes first. Column 0 holds 6236
        // for it while column 1 reads 1, so column 1 numbers rows as they are shown.
        QCOMPARE(model->data(model->index(0, 5)).toString(), QStringLiteral("7"));
        QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("6236"));
        QCOMPARE(model->data(model->index(0, 1)).toString(), QStringLiteral("1"));
        view.headerClicked(5);
        // A second click on the same header reverses the order: the top row now has one word, and
        // column 1 still starts at 1.
        QCOMPARE(model->data(model->index(0, 5)).toString(), QStringLiteral("1"));
        QCOMPARE(model->data(model->index(0, 1)).toString(), QStringLiteral("1"));
    }

    void goToLineMovesTheCurrentRow() {
        ScriptedPrompts prompts;
        Session session(Settings{}, prompts, corpus());
        MainFrame frame;
        VerseTableView& view = installVerseTable(frame, session);
        prompts.queueAnswer(u"42.20");
        view.goToLine();
        // The grid's rows start at 0 and the table's at 1, so grid row 4291 is table row 4292.
        QCOMPARE(frame.verseTable()->currentIndex().row(), 4291);
        QCOMPARE(view.table().currentRow(), 4292);
    }

    void theContextMenuBringsBackTheLastRowOfThePreviousRun() {
        ScriptedPrompts prompts;
        Settings stored;
        stored.main.lastVerse = u"300";
        stored.main.lastSurah = u"9";
        Session session(stored, prompts, corpus());
        MainFrame frame;
        installVerseTable(frame, session);
        auto* item = frame.findChild<QAction*>(QStringLiteral("lastRowItem"));
        QVERIFY(item != nullptr);
        // The item's caption follows the mode, so the menu's aboutToShow is emitted to refresh it
        // before reading.
        emit frame.tableMenu()->aboutToShow();
        QCOMPARE(item->text(), QStringLiteral("عرض آخر آية قُرأت في الجلسة السابقة"));
        item->trigger();
        // The stored verse 300 becomes grid row 299. In surah mode the stored surah 9 becomes
        // table row 9.
        QCOMPARE(frame.verseTable()->currentIndex().row(), 299);
        frame.button(MainButton::AllSurahs)->click();
        emit frame.tableMenu()->aboutToShow();
        QCOMPARE(item->text(), QStringLiteral("عرض آخر سُورة قُرأت في الجلسة السابقة"));
        item->trigger();
        QCOMPARE(session.table().currentRow(), 9);
        QVERIFY(prompts.notices().empty());
    }

    void theVerseTextStandsFromTheRightAndTakesTheFreeWidth() {
        for (const QSize screen : {QSize(1280, 800), QSize(1600, 1000)}) {
            ShownTable t(screen);
            QAbstractItemModel* model = t.grid()->model();
            // Absolute: a plain AlignRight would be mirrored to the left in a right-to-left grid.
            const auto align = model->data(model->index(0, 4), Qt::TextAlignmentRole).toInt();
            QCOMPARE(align, int(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter));
            // The text column fills what the other columns leave; the stored width (300) stays
            // its least width and is what the settings keep.
            QCOMPARE(t.shownWidth(), t.grid()->viewport()->width());
            // The session keeps the stored 300 while the grid widens column 4 past it to fill the
            // width left by the others.
            QVERIFY(t.grid()->columnWidth(4) > 300);
            QCOMPARE(t.session.table().columnWidth(4), 300);
            // A maximum of 0 means the columns fit with no horizontal scrolling.
            QCOMPARE(t.grid()->horizontalScrollBar()->maximum(), 0);

            // A wider window gives the text the width it gains.
            const int before = t.grid()->columnWidth(4);
            t.frame.resize(screen.width() + 200, screen.height());
            // The resize is laid out through the event loop, hence QTRY. All 200 extra pixels go
            // to the text column.
            QTRY_COMPARE(t.grid()->columnWidth(4), before + 200);
            QCOMPARE(t.session.table().columnWidth(4), 300);
        }
    }

    void theSurahTableTakesTheWindowsWidth() {
        for (const QSize screen : {QSize(1280, 800), QSize(1600, 1000)}) {
            ShownTable t(screen);
            // Stored widths are kept so the return to verse mode can show that the surah layout
            // did not write to them.
            std::vector<int> stored;
            for (int c = 0; c < kTableColumns; ++c)
                stored.push_back(t.session.table().columnWidth(c));
            t.frame.button(MainButton::AllSurahs)->click();
            QCOMPARE(t.grid()->model()->rowCount(), 114);
            // Every column shown takes a share of the free width; none is narrower than the
            // table gives it, and the table's own widths stay as they were.
            QCOMPARE(t.shownWidth(), t.grid()->viewport()->width());
            for (int c = 0; c < kTableColumns; ++c) {
                if (t.grid()->isColumnHidden(c))
                    continue;
                // Surah mode may widen a column but never narrows it below the table's own width.
                QVERIFY(t.grid()->columnWidth(c) >= t.session.table().columnWidth(c));
            }
            QCOMPARE(t.grid()->horizontalScrollBar()->maximum(), 0);
            // A wider window widens the columns with it.
            t.frame.resize(screen.width() + 200, screen.height());
            QTRY_COMPARE(t.shownWidth(), t.grid()->viewport()->width());
            t.frame.button(MainButton::AllVerses)->click();
            QCOMPARE(t.grid()->model()->rowCount(), 6236);
            for (int c = 0; c < kTableColumns; ++c)
                QCOMPARE(t.session.table().columnWidth(c), stored[static_cast<std::size_t>(c)]);
        }
    }

    void theDisplayBoxKeepsRoomForTwoLines() {
        ShownTable t;
        QTextEdit* box = t.frame.displayBox();
        const auto twoLines = [box] {
            // Two line spacings of the box's current font plus the frame on top and bottom.
            // Recomputed on each call, so it follows the font change below.
            return 2 * QFontMetrics(box->font()).lineSpacing() + 2 * box->frameWidth();
        };
        QVERIFY(box->minimumHeight() >= twoLines());
        QVERIFY(box->height() >= twoLines());
        // A larger font (the settings) asks for more.
        QFont font = box->font();
        font.setPointSize(font.pointSize() + 14);
        box->setFont(font);
        QVERIFY(box->minimumHeight() >= twoLines());
        // What stands below it in the upper panel (the wide letter box) takes no room from it.
        auto* below = new QWidget;
        below->setFixedHeight(300);
        // The layout reparents the widget into the upper panel, which then owns it. Its fixed 300
        // pixels compete with the display box for height.
        t.frame.upperPanelLayout()->addWidget(below);
        QTRY_VERIFY(box->height() >= twoLines());
    }

    void aStoredWidthWiderThanTheWindowOpensAtTheStart() {
        ScriptedPrompts prompts;
        Session session(Settings{}, prompts, corpus());
        // Set before installation, so the first layout meets a column wider than the 1,280-pixel
        // window.
        session.table().setVerseTextColumnWidth(2400); // kept on a wide screen
        MainFrame frame;
        frame.resize(1280, 800);
        VerseTableView& view = installVerseTable(frame, session);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        view.refresh();
        QTableView* grid = frame.verseTable();
        QCOMPARE(grid->columnWidth(4), 2400);
        QScrollBar* bar = grid->horizontalScrollBar();
        QVERIFY(bar->maximum() > 0);
        // The scroll bar stays at its minimum, which in a right-to-left grid shows the table's
        // start.
        QCOMPARE(bar->value(), bar->minimum());
        // The start of a right-to-left table is its right edge: the position column is there.
        const QRect position = grid->visualRect(grid->model()->index(0, 1));
        QVERIFY(grid->viewport()->rect().contains(position));
        // Within 2 pixels of the viewport's right edge allows for the grid's border.
        QVERIFY(position.right() >= grid->viewport()->width() - 2);
    }

    void surahNamesAndCaptionsStandWhole() {
        ShownTable t;
        const QFontMetrics cells(t.grid()->font());
        const QFontMetrics captions(t.grid()->horizontalHeader()->font());
        const auto fitsVerses = [&] {
            // 8 pixels of slack beyond the text width keeps the cell from eliding the name.
            QVERIFY(t.grid()->columnWidth(2) > cells.horizontalAdvance(u"003-آل عمران"_s) + 8);
            QVERIFY(t.grid()->columnWidth(2) > cells.horizontalAdvance(u"026-الشعراء"_s) + 8);
        };
        fitsVerses();
        // The sort arrow (9 pixels) stands at the left of the centred caption "التسلسل" without
        // covering it: 9 pixels and more on both sides of the text.
        QVERIFY(t.grid()->columnWidth(1) >= captions.horizontalAdvance(u"التسلسل"_s) + 2 * 11);
        for (int c = 1; c < 7; ++c) {
            const QString caption = t.grid()->model()->headerData(c, Qt::Horizontal).toString();
            QVERIFY2(t.grid()->columnWidth(c) >= captions.horizontalAdvance(caption) + 2 * 11,
                     qPrintable(caption));
        }
        t.frame.button(MainButton::AllSurahs)->click();
        // In surah mode the column holds the name alone.
        QVERIFY(t.grid()->columnWidth(2) > cells.horizontalAdvance(u"آل عمران"_s) + 8);
        t.frame.button(MainButton::AllVerses)->click();
        fitsVerses();
    }

    void rightClickKeepsTheCurrentRow() {
        ShownTable t;
        // The session's row 3 is grid row 2 after refresh.
        t.session.table().ShowRow(3);
        t.view.refresh();
        QCOMPARE(t.grid()->currentIndex().row(), 2);
        QTest::mouseClick(t.grid()->viewport(), Qt::RightButton, {}, t.rowCentre(6));
        // The right button only opens the menu. Neither the grid's current index nor the session's
        // row moves.
        QCOMPARE(t.grid()->currentIndex().row(), 2);
        QCOMPARE(t.session.table().currentRow(), 3);
        // The left button still selects.
        QTest::mouseClick(t.grid()->viewport(), Qt::LeftButton, {}, t.rowCentre(6));
        QCOMPARE(t.session.table().currentRow(), 6);
    }

    void theEdgeMessageStaysItsTime() {
        ShownTable t;
        QLabel* label = t.frame.infoLabel();
        const QString line = label->text();
        t.grid()->setFocus();
        QElapsedTimer clock;
        clock.start();
        // Press and release: the release does not write the row's line over the message.
        QTest::keyClick(t.grid(), Qt::Key_Up);
        QCOMPARE(label->text(), u"لا يوجد سطر قبله"_s);
        QTest::qWait(150);
        // Still shown 150 ms later: the key release did not write the row's line over the message.
        QCOMPARE(label->text(), u"لا يوجد سطر قبله"_s);
        QTRY_COMPARE(label->text(), line);
        // The row's line returns only after at least 290 ms from the key press.
        QVERIFY(clock.elapsed() >= 290);
    }

    void goToLineCountsFromTheEndWithReverseCounting() {
        ScriptedPrompts prompts;
        Session session(Settings{}, prompts, corpus());
        MainFrame frame;
        VerseTableView& view = installVerseTable(frame, session);
        session.searchOptions().ReverseCount = true;
        const struct {
            std::u16string answer;
            int row;
        } cases[] = {
            {u"7", 6230},  // row 7 from the end
            {u"1", 6236},  // the last row
            {u"6236", 1},  // the first
            {u"114.1", 7}, // verse 1 from the end of surah 114 from the end: 1:7
        };
        for (const auto& c : cases) {
            prompts.queueAnswer(c.answer);
            view.goToLine();
            QCOMPARE(session.table().currentRow(), c.row);
            // Both the session's 1-based row and the grid's 0-based index move.
            QCOMPARE(frame.verseTable()->currentIndex().row(), c.row - 1);
        }
        // The go-to box is the number box.
        QVERIFY(!prompts.questions().empty());
        for (const auto& q : prompts.questions())
            QCOMPARE(int(q.kind), int(ScriptedPrompts::Kind::Number));
        QVERIFY(prompts.notices().empty());
    }

    void theGoToBoxTakesAPlusSign() {
        // The real input boxes: "2.1+1" is typed key by key into the number box.
        MainFrame frame;
        WindowSet windows(frame);
        Session session(Settings{}, windows.prompts(), corpus());
        VerseTableView& view = installVerseTable(frame, session);
        // The box is found by its object name among the windows the WindowSet created; a null
        // result fails the test here.
        auto* box = qobject_cast<InputBox*>(windows.find(u"numberInputWindow"_s));
        QVERIFY(box);
        // The step is queued before goToLine, whose call blocks in the box's modal loop until the
        // step presses Return.
        whenOpen(*box, [box] {
            box->edit()->clear();
            QTest::keyClicks(box->edit(), "2.1+1");
            QTest::keyClick(box->edit(), Qt::Key_Return);
        });
        view.goToLine();
        // 2:2 is verse 9 of the text, row 9 of the full table.
        QCOMPARE(session.table().currentRow(), 9);
        // "12+3" without a point is not a row number: the message says so, the row stays.
        auto* message = windows.find(u"messageWindow"_s);
        QVERIFY(message);
        whenOpen(*box, [box] {
            box->edit()->clear();
            QTest::keyClicks(box->edit(), "12+3");
            QTest::keyClick(box->edit(), Qt::Key_Return);
        });
        QString notice;
        // Both steps are queued before goToLine. The box runs first, then the notice opens after
        // it closes, and its timer finds it visible. The label texts are gathered while it is
        // open.
        whenOpen(*message, [message, &notice] {
            for (QLabel* l : message->findChildren<QLabel*>())
                notice += l->text();
        });
        view.goToLine();
        // The refused answer leaves row 9 as it was.
        QCOMPARE(session.table().currentRow(), 9);
        QVERIFY(notice.contains(u"كتابة غير صحيحة"_s));
    }

    void theDisplayBoxIsReadOnlyAndShowsTheSurahWithVerseNumbers() {
        ScriptedPrompts prompts;
        Session session(Settings{}, prompts, corpus());
        MainFrame frame;
        VerseTableView& view = installVerseTable(frame, session);
        installDisplayBoxMenu(frame, session, view, {});
        QTextEdit* box = frame.displayBox();
        QVERIFY(box->isReadOnly());
        QVERIFY(frame.menu(MainMenu::VerseStatistics)->title() == u"إحصاء الآيات  "_s);

        frame.button(MainButton::AllSurahs)->click();
        QCOMPARE(frame.menu(MainMenu::VerseStatistics)->title(), u"إحصاء السور  "_s);
        // In surah mode the box holds the whole first surah without numbers by default.
        QCOMPARE(box->toPlainText(), QString::fromStdU16String(corpus().SurahTexts()[0]));
        auto* surahInBox = frame.findChild<QAction*>(u"surahInDisplayBoxItem"_s);
        auto* numbers = frame.findChild<QAction*>(u"verseNumbersInDisplayBoxItem"_s);
        auto* selectAll = frame.findChild<QAction*>(u"selectAllItem"_s);
        QVERIFY(surahInBox && numbers && selectAll);
        QVERIFY(surahInBox->isChecked() && !numbers->isChecked());
        QCOMPARE(selectAll->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        numbers->trigger();
        QCOMPARE(box->toPlainText(), QString::fromStdU16String(corpus().SurahTextsNumbered()[0]));
        QVERIFY(box->toPlainText() != QString::fromStdU16String(corpus().SurahTexts()[0]));
        surahInBox->trigger();
        // Unchecking the surah item empties the box; checking it again keeps the numbered form
        // chosen before.
        QVERIFY(box->toPlainText().isEmpty());
        surahInBox->trigger();
        QCOMPARE(box->toPlainText(), QString::fromStdU16String(corpus().SurahTextsNumbered()[0]));
        selectAll->trigger();
        // Select-all covers the whole text. selectedText turns paragraph breaks into U+2029, one
        // character each, so the lengths match.
        QCOMPARE(box->textCursor().selectedText().size(), box->toPlainText().size());
    }

    void thePercentageColumnIsShownWithItsKind() {
        ScriptedPrompts prompts;
        Session session(Settings{}, prompts, corpus());
        MainFrame frame;
        VerseTableView& view = installVerseTable(frame, session);
        installPercentageMenu(frame, session, [&view] { view.refresh(); });
        QTableView* grid = frame.verseTable();
        QVERIFY(grid->isColumnHidden(7));
        auto* percentageColumn = frame.findChild<QAction*>(u"percentageColumnItem"_s);
        auto* descending = frame.findChild<QAction*>(u"numericColumnsDescendingItem"_s);
        auto* repetitionToLetters = frame.findChild<QAction*>(u"repetitionToLettersItem"_s);
        auto* wordsToLetters = frame.findChild<QAction*>(u"wordsToLettersItem"_s);
        QVERIFY(percentageColumn && descending && repetitionToLetters && wordsToLetters);
        QVERIFY(wordsToLetters->isChecked() && descending->isChecked());
        percentageColumn->trigger();
        QVERIFY(!grid->isColumnHidden(7));
        // Verse 1 is قال قال: 2 words of 6 letters.
        QAbstractItemModel* model = grid->model();
        // Words to letters: 2 / 6 × 100 = 33.33333, written with three integer digits and five
        // decimals.
        QCOMPARE(model->data(model->index(0, 7)).toString(), u"033.33333"_s);
        // The captions name the measure of the letters column.
        emit frame.findChild<QMenu*>(u"percentageKindMenu"_s)->aboutToShow();
        QCOMPARE(repetitionToLetters->text(), u"نسبة التكرار إلى الحروف"_s);
        // Repetition to letters: nothing was searched, so no repetition.
        repetitionToLetters->trigger();
        QVERIFY(session.table().options().percentageKind == PercentageKind::RepetitionToLetters);
        // No search has been run, so the repetition share of every verse is zero.
        QCOMPARE(model->data(model->index(0, 7)).toString(), u"000.00000"_s);
        descending->trigger();
        // The descending item toggles the session option it was checked from, which was true.
        QVERIFY(!session.table().options().numericDescending);
        percentageColumn->trigger();
        // A second trigger hides the column again.
        QVERIFY(grid->isColumnHidden(7));
    }
};

// Creates the QApplication and runs each private slot as a test. The moc include builds the
// Q_OBJECT class defined in this .cpp.
QTEST_MAIN(VerseTableViewTest)
#include "verse_table_view_test.moc"
