// The panel «الفرز بين كلمتين في المصحف» on the desktop: the statistics of two typed numbers in
// its list, the listing in the sorting window, the switches and their captions, the refusals, the
// number taken from the display box's selection on entering a box, and «نسخ البيانات».

#include "app/category_panel.h"
#include "app/main_frame.h"
#include "app/missing_features.h"
#include "corpus/corpus_store.h"
#include "search/search_commands.h"
#include "session/session.h"
#include "sorting/sorting_window_commands.h"
#include "sorting/sorting_window_view.h"
#include "sorting/stretch_panel_view.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"
#include "table/verse_table_view.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

using namespace mizwar;
using namespace mizwar::desktop;
using namespace Qt::StringLiterals;

namespace {

// Built on the first call and kept for the whole run as a function-local static, so every Window's
// Session is handed the same store and the embedded data is read only once.
const CorpusStore& corpus() {
    static const CorpusStore store = CorpusStore::fromEmbeddedData();
    return store;
}

// Members are built in declaration order, and each install call uses what is declared above it:
// the session needs prompts, the verse table needs frame and session, search needs the view, and
// the sorting commands need search. The stretch panel then needs those commands. Moving a member
// up would pass an unbuilt object. The constructor body runs only after all of these exist.
struct Window {
    Window() : session{Settings{}, prompts, corpus()} {
        installMissingFeatures(frame, prompts);
        frame.resize(1280, 800);
        frame.show();
        QApplication::setActiveWindow(&frame);
        // If the wait fails, QVERIFY records the failure and returns from the constructor. The
        // panel below is then left collapsed.
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        // Opening the category makes the boxes visible, so the mouse clicks and focus changes in
        // the tests reach them.
        frame.categoryPanel(OptionsPanel::SortBetweenWords)->setCollapsed(false);
    }

    // findChild returns null when no descendant has that name or it is of another type; the first
    // test checks each accessor for null.
    template <class W> W* find(const char* name) const {
        return frame.findChild<W*>(QString::fromLatin1(name));
    }
    QLineEdit* first() const { return find<QLineEdit>("stretchFirstBox"); }
    QLineEdit* second() const { return find<QLineEdit>("stretchSecondBox"); }
    QPushButton* listButton() const { return find<QPushButton>("stretchListButton"); }
    QPushButton* statisticsButton() const { return find<QPushButton>("stretchStatisticsButton"); }
    QListWidget* list() const { return find<QListWidget>("stretchList"); }
    // Item texts are returned top to bottom, in the order the panel added them.
    QStringList lines() const {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i)
            out << list()->item(i)->text();
        return out;
    }
    // keyClicks inserts at the cursor, so the whole content is selected first; the typed text then
    // replaces the old number instead of being appended to it.
    void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    ScriptedPrompts prompts;
    Session session;
    MainFrame frame;
    SortingWindowView sorting{&frame};
    VerseTableView& view = installVerseTable(frame, session);
    SearchCommands& search = installSearchCommands(frame, session, view, nullptr);
    SortingWindowCommands& commands = installSortingWindow(frame, session, sorting, view, &search);
    StretchPanelView& panel = installStretchPanel(frame, session, commands);
};

} // namespace

class StretchPanelTest : public QObject {
    Q_OBJECT
private slots:
    void statisticsAndListingOfTheOpeningWords() {
        Window w;
        QVERIFY(w.first() && w.second() && w.listButton() && w.statisticsButton() && w.list());
        QVERIFY(w.frame.categoryPanel(OptionsPanel::SortBetweenWords)->captionBar()->isEnabled());
        w.type(w.first(), u"10"_s);
        w.type(w.second(), u"1"_s);
        w.statisticsButton()->click();
        const QStringList lines = w.lines();
        // Both this span and the 1-to-3 span in the refusal test give eleven lines.
        QCOMPARE(lines.size(), 11);
        QCOMPARE(lines[0], u" الكلمات 10 = 2.5"_s);
        // 55 = 1 + 2 + … + 10, the word positions from 1 to 10. The pair typed as 10 then 1 is
        // therefore taken as the span 1 to 10, whichever box holds the larger number.
        QCOMPARE(lines[1], u" جمع ترتيب الكلمات 55 = 5.11"_s);
        QCOMPARE(lines[2], u" الحروف 48 = 2.2.2.2.3"_s);

        QCOMPARE(w.listButton()->text(), u"الفرز كلمة كلمة"_s);
        w.listButton()->click();
        QTRY_VERIFY(w.sorting.isVisible());
        QCOMPARE(w.sorting.windowTitle(), u"الفرز كلمة كلمة"_s);
        const QAbstractItemModel* grid = w.sorting.grid()->model();
        QCOMPARE(grid->rowCount(), 10);
        QCOMPARE(grid->index(0, 2).data().toString(), u"بِسْمِ"_s);
        // The grid holds one row per word of the span, and its last row matches the tenth row the
        // session keeps for the sorting window.
        QCOMPARE(grid->index(9, 2).data().toString(),
                 QString::fromStdU16String(w.session.sorting().table.rows.at(9).element));
        QCOMPARE(QString::fromStdU16String(w.session.sorting().table.infoBar),
                 u"الكلمات 10    الحروف 48"_s);
        // Typing in a box empties the list.
        w.type(w.second(), u"2"_s);
        QCOMPARE(w.list()->count(), 0);
        QVERIFY(w.prompts.notices().empty());
    }

    void switchesSetTheCaptions() {
        Window w;
        CategoryPanel* panel = w.frame.categoryPanel(OptionsPanel::SortBetweenWords);
        auto* words = w.find<QCheckBox>("stretchWordsSwitch");
        auto* source = w.find<QCheckBox>("stretchSourceSwitch");
        QVERIFY(words->isChecked() && source->isChecked());
        QCOMPARE(w.first()->placeholderText(), u"رقم كلمة البداية"_s);
        words->click();
        QCOMPARE(panel->caption(), u"الفرز بين حرفين في المصحف"_s);
        QCOMPARE(w.listButton()->text(), u"الفرز حرف حرف"_s);
        QCOMPARE(w.second()->placeholderText(), u"رقم حرف النهاية"_s);
        source->click();
        QCOMPARE(panel->caption(), u"الفرز بين حرفين في الجدول"_s);
        words->click();
        QCOMPARE(panel->caption(), u"الفرز بين كلمتين في الجدول"_s);
        QCOMPARE(w.listButton()->text(), u"الفرز كلمة كلمة"_s);
        // The first box is capped at six characters and opens no context menu.
        QCOMPARE(w.first()->maxLength(), 6);
        QCOMPARE(w.first()->contextMenuPolicy(), Qt::PreventContextMenu);
    }

    void boxesWithoutNumbersAreRefused() {
        Window w;
        w.type(w.first(), u"1"_s);
        w.type(w.second(), u"3"_s);
        w.statisticsButton()->click();
        QCOMPARE(w.list()->count(), 11);
        w.second()->clear();
        // The session's sorting rows are emptied before the list button is pressed on an empty
        // second box.
        w.session.sorting().table.rows.clear();
        w.listButton()->click();
        QCOMPARE(w.prompts.notices(), std::vector<std::u16string>{u"الكتابة غير صحيحة للأرقام"});
        QVERIFY(!w.sorting.isVisible());
        // A letter typed is not taken by the box.
        w.type(w.second(), u"x"_s);
        QCOMPARE(w.second()->text(), QString());
        w.statisticsButton()->click();
        QCOMPARE(w.list()->count(), 0);
        // The statistics button on an empty box adds no lines and raises no second notice; only
        // the list button raised the first.
        QCOMPARE(w.prompts.notices().size(), std::size_t{1});
        // 0 is written back as 1.
        w.type(w.second(), u"0"_s);
        w.statisticsButton()->click();
        QCOMPARE(w.second()->text(), u"1"_s);
        // The first box still holds 1 from above, so the span is the single word 1.
        QCOMPARE(w.lines().value(0), u" الكلمات 1 = 1"_s);
    }

    void enteringABoxTakesTheNumberOfTheSelectionsLastWord() {
        Window w;
        QTableView* grid = w.frame.verseTable();
        grid->setFocus();
        // The table's row 1 is verse 2; the model's rows start at 0 while ActiveLine takes the
        // verse number.
        grid->setCurrentIndex(grid->model()->index(1, 4)); // 1:2
        QTextEdit* display = w.frame.displayBox();
        QTRY_COMPARE(display->toPlainText(),
                     QString::fromStdU16String(w.session.corpus().ActiveLine(2)));
        QTextCursor cursor(display->document());
        cursor.setPosition(0);
        cursor.setPosition(3, QTextCursor::KeepAnchor);
        display->setTextCursor(cursor);
        QTest::mouseClick(w.first(), Qt::LeftButton);
        // Three characters at the start of verse 2 lie in its first word. After verse 1's four
        // words, that word is number 5.
        QCOMPARE(w.first()->text(), u"5"_s); // after the four words of 1:1
        // The window coming back to the front does not write the box.
        w.second()->setFocus(Qt::ActiveWindowFocusReason);
        QCOMPARE(w.second()->text(), QString());
        w.find<QCheckBox>("stretchWordsSwitch")->click();
        QTest::mouseClick(w.first(), Qt::LeftButton);
        const qint64 letters = w.session.corpus().CorpusCounts().verses[0].letters;
        // With the words switch off the box takes a letter number: verse 1's letter count plus the
        // two letters in the three selected characters.
        QCOMPARE(w.first()->text(), QString::number(letters + 2)); // ا and ل
    }

    void copyGivesTheLines() {
        Window w;
        w.type(w.first(), u"7"_s);
        w.type(w.second(), u"7"_s);
        w.statisticsButton()->click();
        // A span of one word at position 7 gives an order sum of 7.
        QCOMPARE(w.lines().value(1), u" جمع ترتيب الكلمات 7 = 7"_s);
        auto* menu = w.list()->findChild<QMenu*>(u"stretchListMenu"_s);
        QVERIFY(menu);
        QAction* copy = menu->actions().value(0);
        QCOMPARE(copy->text(), u"نسخ البيانات"_s);
        copy->trigger();
        // The copy is the list's lines joined by newlines, with no newline after the last.
        QCOMPARE(QApplication::clipboard()->text(), w.lines().join(u'\n'));
    }
};

// QTEST_MAIN creates the QApplication and runs each private slot in turn. The moc include is
// needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(StretchPanelTest)
#include "stretch_panel_test.moc"
