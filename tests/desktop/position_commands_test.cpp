// The position items of the menu «إحصاء الكلمات والحروف» in the main window: the number asked,
// the find marked in the display box (blue, underlined, the caret after it), its line on the
// information label, and the items enabled as the menu opens.

#include "app/main_frame.h"
#include "app/qt_text.h"
#include "search/hit_colouring.h"
#include "search/position_commands.h"
#include "search/position_mark.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "support/rendering_settings.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"
#include "table/verse_table_view.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

using namespace mizwar;
using namespace mizwar::desktop;

namespace {

// The frame is shown and made active before any test sends it keys, since the Ctrl shortcuts reach
// only the active window; showAllVerses fills the table so that a first verse is shown.
struct Window {
    Window() {
        frame.show();
        QApplication::setActiveWindow(&frame);
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        view.showAllVerses();
    }

    // Members are built in declaration order, so the prompts exist before the session that takes
    // them, and the frame, session and view exist before installPositionCommands uses them.
    ScriptedPrompts prompts;
    Session session{test::renderingSix(), prompts};
    MainFrame frame;
    VerseTableView& view = installVerseTable(frame, session);
    PositionCommands& commands = installPositionCommands(frame, session, view);

    // Items are looked up only inside the word-statistics menu.
    QAction* item(const char* name) {
        return frame.menu(MainMenu::WordStatistics)->findChild<QAction*>(QLatin1String(name));
    }
    // The words of the shown verse between spaces, and where the n-th (1-based) starts.
    int offsetOfWord(int n) {
        const QString text = frame.displayBox()->toPlainText();
        int at = 0;
        // Each step moves past the next space: n = 1 gives 0, and n = 3 gives the index after the
        // second space; if the text has too few spaces, indexOf returns -1 and the offset falls
        // back to 0.
        for (int k = 1; k < n; ++k)
            at = static_cast<int>(text.indexOf(u' ', at)) + 1;
        return at;
    }
};

} // namespace

class PositionCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // Ctrl+F2 asks one question and takes the queued answer 1000; the label writes 1000 as
    // 2.2.2.5.5.5, since 1000 = 2³·5³.
    void ctrlF2MarksTheThousandthWordAndWritesTheLabel() {
        Window w;
        w.prompts.queueAnswer(u"1000");
        QTest::keyClick(&w.frame, Qt::Key_F2, Qt::ControlModifier);
        QCOMPARE(w.prompts.questions().size(), std::size_t{1});
        QCOMPARE(QString::fromStdU16String(w.prompts.questions()[0].prompt),
                 QStringLiteral("أدخل رقم الكلمة المراد البحث عنها في جدول الآيات"));
        const VerseTable& table = w.session.table();
        QCOMPARE(table.cell(table.currentRow(), col::VerseNo), std::u16string(u"70")); // 2:63
        QTextEdit* display = w.frame.displayBox();
        const QString text = display->toPlainText();
        const int at = static_cast<int>(text.indexOf(QStringLiteral("فوقكم")));
        QVERIFY(at > 0);
        const auto mark = positionMarkOf(*display);
        QVERIFY(mark.has_value());
        QCOMPARE(mark->offset, at);
        QCOMPARE(mark->length, 5);
        // The caret after the word, nothing selected, the focus in the box.
        QCOMPARE(display->textCursor().position(), at + 5);
        QVERIFY(!display->textCursor().hasSelection());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(display));
        QCOMPARE(w.frame.infoLabel()->text(),
                 shownSentence(u"الكلمة رقم 1000=2.2.2.5.5.5   هي كلمة  'فوقكم'   موقعها  % "
                               u"01.3325915 بعدد الحروف   و % 01.2853966 بعدد الكلمات"));

        // The hits coloured again on the same text keep the mark; another row removes it.
        colourHits(*display, {{0, 3}}, Qt::red, Qt::black);
        QVERIFY(positionMarkOf(*display).has_value());
        w.session.table().ShowRow(1);
        w.view.refresh();
        QVERIFY(!positionMarkOf(*display).has_value());
    }

    // Ctrl+F1 with answer 2 marks the second word of the display box; Ctrl+F3 with answer 19 marks
    // a single letter in it.
    void ctrlF1AndCtrlF3FindInTheDisplayBox() {
        Window w;
        QTextEdit* display = w.frame.displayBox();
        w.prompts.queueAnswer(u"2");
        QTest::keyClick(&w.frame, Qt::Key_F1, Qt::ControlModifier);
        QCOMPARE(positionMarkOf(*display)->offset, w.offsetOfWord(2));
        QVERIFY(w.frame.infoLabel()->text().contains(QStringLiteral("'الله'")));
        w.prompts.queueAnswer(u"19");
        QTest::keyClick(&w.frame, Qt::Key_F3, Qt::ControlModifier);
        QCOMPARE(positionMarkOf(*display)->length, 1);
        QCOMPARE(display->toPlainText().at(positionMarkOf(*display)->offset), QChar(u'م'));
        QVERIFY(w.frame.infoLabel()->text().contains(QStringLiteral("100.0000000")));
        QCOMPARE(w.session.table().currentRow(), 1);
    }

    // Unlike Ctrl+F2, Ctrl+P asks nothing and leaves the focus in the search box.
    void ctrlPLeavesTheFocusWhereItWas() {
        Window w;
        w.frame.searchBox()->setFocus();
        QTest::keyClick(&w.frame, Qt::Key_P, Qt::ControlModifier);
        const auto mark = positionMarkOf(*w.frame.displayBox());
        QVERIFY(mark.has_value());
        QCOMPARE(w.frame.displayBox()->toPlainText().at(mark->offset), QChar(u'ث'));
        QVERIFY(w.frame.infoLabel()->text().contains(QStringLiteral("هو الذي يكمل الحروف")));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.frame.searchBox()));
        QVERIFY(w.prompts.questions().empty());
    }

    // aboutToShow is emitted by hand, because the items are enabled only as the menu opens; after
    // a search with no hits, all five are disabled.
    void theMenuEnablesTheItemsAndADisabledShortcutDoesNothing() {
        Window w;
        QMenu* menu = w.frame.menu(MainMenu::WordStatistics);
        const char* names[] = {"wordInDisplayBoxItem", "wordInTableItem", "letterInDisplayBoxItem",
                               "letterInTableItem", "completionLetterItem"};
        emit menu->aboutToShow();
        for (const char* name : names)
            QVERIFY2(w.item(name)->isEnabled(), name);
        QCOMPARE(w.item("wordInTableItem")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F2));
        QCOMPARE(w.item("completionLetterItem")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));

        // A search that finds nothing: the table has no rows and the display box no text.
        w.session.searchState().searchBoxText = u"لاتوجدهذهالكلمة";
        SearchButton(w.session, false);
        w.view.refresh();
        emit menu->aboutToShow();
        for (const char* name : names)
            QVERIFY2(!w.item(name)->isEnabled(), name);
        emit menu->aboutToHide();
        // The prompt counts are taken before the keys are sent, so an equal count afterwards
        // proves that no disabled shortcut asked a question or gave a notice.
        const std::size_t asked = w.prompts.questions().size();
        const std::size_t told = w.prompts.notices().size();
        for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_P})
            QTest::keyClick(&w.frame, key, Qt::ControlModifier);
        QCOMPARE(w.prompts.questions().size(), asked);
        QCOMPARE(w.prompts.notices().size(), told);
    }
};

// Runs each private slot as a test under the QApplication that QTEST_MAIN creates.
QTEST_MAIN(PositionCommandsTest)
#include "position_commands_test.moc"
