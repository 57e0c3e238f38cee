// The notebook on the desktop: Ctrl+Alt+C shows it; typing changes its label, Enter adds no line
// and Ctrl+Enter does; closing keeps the page, which a new start finds; the page list, Delete,
// the erase item undone by Ctrl+Z, the pasted information line and the items' enabling.

#include "app/main_frame.h"
#include "output/notebook_commands.h"
#include "output/notebook_window_view.h"
#include "session/session.h"
#include "sorting/sorting_window_view.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"
#include "tools/grouping_window_view.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>

using namespace mizwar;
using namespace mizwar::desktop;
using namespace Qt::StringLiterals;

namespace {

const std::filesystem::path kFolder = std::filesystem::path(MIZWAR_TEST_HOME) / "saf7a";

std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Window {
    Window() : session(Settings{}, prompts) {
        installNotebookCommands(frame, session, notebook, sorting, grouping, kFolder, prompts);
        frame.findChild<QAction*>(u"notebookItem"_s)->trigger();
        QApplication::setActiveWindow(&notebook);
        QVERIFY(QTest::qWaitForWindowActive(&notebook));
    }
    QAction* item(const char* name) const {
        return notebook.editorMenu()->findChild<QAction*>(QString::fromLatin1(name));
    }

    ScriptedPrompts prompts;
    Session session;
    MainFrame frame;
    SortingWindowView sorting{&frame};
    GroupingWindowView grouping{&frame};
    NotebookWindowView notebook{&frame};
};

} // namespace

class NotebookWindowViewTest : public QObject {
    Q_OBJECT
private slots:
    void init() { std::filesystem::remove_all(kFolder); }

    void typingClosingAndTheNextStart() {
        {
            Window w;
            QAction* show = w.frame.findChild<QAction*>(u"notebookItem"_s);
            QCOMPARE(show->text(), u"دفـتـر الملاحظات"_s);
            QCOMPARE(show->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
            QPlainTextEdit* editor = w.notebook.editor();
            QCOMPARE(editor->toPlainText(), u"بسم الله الرحمن الرحيم"_s);
            QCOMPARE(w.notebook.pageLabel()->text(), u" صفحة غير محفوظة"_s);
            QVERIFY(editor->hasFocus());
            editor->selectAll();
            QTest::keyClick(editor, Qt::Key_Delete);
            QCOMPARE(w.notebook.pageLabel()->text(), u" صفحة جديدة"_s);
            QVERIFY(!w.item("savePageAsItem")->isEnabled());
            QVERIFY(!w.notebook.findChild<QToolButton*>(u"newPageButton"_s)->isEnabled());
            editor->insertPlainText(u"سطر"_s);
            QTest::keyClick(editor, Qt::Key_Return);
            QCOMPARE(editor->toPlainText(), u"سطر"_s);
            QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
            editor->insertPlainText(u"ثان"_s);
            QCOMPARE(editor->toPlainText(), u"سطر\nثان"_s);
            QCOMPARE(w.notebook.pageLabel()->text(), u" صفحة غير محفوظة"_s);
            QVERIFY(w.item("savePageAsItem")->isEnabled());
            w.notebook.close();
        }
        QCOMPARE(slurp(kFolder / "obs"), std::string("\xEF\xBB\xBFسطر\r\nثان"));
        Window again;
        QCOMPARE(again.notebook.editor()->toPlainText(), u"سطر\nثان"_s);
    }

    void pagesTheListAndTheMenu() {
        Window w;
        QPlainTextEdit* editor = w.notebook.editor();
        w.prompts.queueAnswer(u"أ"_s.toStdU16String());
        w.item("savePageAsItem")->trigger();
        QCOMPARE(editor->toPlainText(), QString());
        QCOMPARE(w.notebook.pageLabel()->text(), u" صفحة جديدة"_s);
        QVERIFY(w.item("pageListItem")->isEnabled());
        w.item("pageListItem")->trigger();
        QListWidget* list = w.notebook.pageList();
        QVERIFY(list->isVisible());
        QCOMPARE(list->count(), 1);
        // A page chosen in the list is loaded; the scratch page keeps its place.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(0)).center());
        QCOMPARE(w.notebook.pageLabel()->text(), u"أ"_s);
        QCOMPARE(editor->toPlainText(), u"بسم الله الرحمن الرحيم"_s);

        // Erase asks first, and Ctrl+Z brings the text back.
        w.prompts.queueConfirm(true);
        w.item("erasePageItem")->trigger();
        QCOMPARE(editor->toPlainText(), QString());
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(editor->toPlainText(), u"بسم الله الرحمن الرحيم"_s);

        // The information line of the main window, on a line of its own.
        w.session.table().ShowAllVerses();
        w.item("pasteInfoLineItem")->trigger();
        QCOMPARE(editor->toPlainText(),
                 u"بسم الله الرحمن الرحيم\n"_s +
                     QString::fromStdU16String(w.session.table().infoLabel()));

        // Delete in the list removes the last page: the scratch page comes back, the list hides.
        list->setFocus();
        list->setCurrentRow(0);
        QTest::keyClick(list, Qt::Key_Delete);
        QVERIFY(!std::filesystem::exists(kFolder / "أ.saf7a"));
        QVERIFY(!list->isVisible());
        QCOMPARE(w.notebook.pageLabel()->text(), u" صفحة جديدة"_s);
    }
};

QTEST_MAIN(NotebookWindowViewTest)
#include "notebook_window_view_test.moc"
