// Saved lists on the desktop: the verse table menu's «حفظ آيات الجدول في الجهاز» asks a name and
// writes the list; «عرض آيات محفوظة في الجهاز» shows only once a list is saved, and opens the
// window, whose Enter fills the table with the list and whose Delete removes it.

#include "app/main_frame.h"
#include "output/saved_list_commands.h"
#include "output/saved_lists_window_view.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "table/row_operation_commands.h"
#include "table/verse_table.h"
#include "table/verse_table_view.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <filesystem>
#include <fstream>

using namespace mizwar;
using namespace mizwar::desktop;
using namespace Qt::StringLiterals;

namespace {

const std::filesystem::path kHome = MIZWAR_TEST_HOME;

struct Window {
    Window() : session(Settings{}, prompts) {
        view = &installVerseTable(frame, session);
        installRowOperations(
            frame, session, *view,
            installSavedLists(session, lists, *view, kHome / "ayate", kHome / "souar"));
        frame.resize(1280, 800);
        frame.show();
        QApplication::setActiveWindow(&frame);
    }
    QAction* item(const char* name) {
        QMenu* menu = frame.tableMenu();
        emit menu->aboutToShow();
        return menu->findChild<QAction*>(QString::fromLatin1(name));
    }

    ScriptedPrompts prompts;
    Session session;
    MainFrame frame;
    SavedListsWindowView lists{&frame};
    VerseTableView* view = nullptr;
};

} // namespace

class SavedListsWindowViewTest : public QObject {
    Q_OBJECT
private slots:
    void init() { std::filesystem::remove_all(kHome); }

    void savedFromTheMenuAndShownAgain() {
        Window w;
        VerseTable& table = w.session.table();
        w.view->showAllVerses();
        QVERIFY(!w.item("showSavedListsItem")->isVisible());
        // Verses 8 to 10 alone in the table.
        for (int v = 8; v <= 10; ++v)
            table.setVerseRow(v - 7, v, w.session.corpus().ActiveLine(v));
        table.keepRows(3, true);
        w.view->refresh();
        QCOMPARE(w.item("saveListItem")->text(), u"حفظ آيات الجدول في الجهاز"_s);
        w.prompts.queueAnswer(u"ثلاث"_s.toStdU16String());
        w.item("saveListItem")->trigger();
        std::ifstream in(kHome / "ayate" / "ثلاث.ayate", std::ios::binary);
        QCOMPARE(std::string(std::istreambuf_iterator<char>(in), {}),
                 std::string("0008\r\n0009\r\n0010\r\n"));

        w.view->showAllVerses();
        QAction* show = w.item("showSavedListsItem");
        QVERIFY(show->isVisible());
        show->trigger();
        QVERIFY(w.lists.isVisible());
        QCOMPARE(w.lists.windowTitle(), u"قائمة الآيات المحفوظة في الجهاز"_s);
        QListWidget* list = w.lists.list();
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), u"ثلاث"_s);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(table.rowCount(), 3);
        QCOMPARE(table.cell(3, numberColumn(TableMode::Verses)), u"10");

        // The surahs' lists are another folder, under another caption.
        w.view->showAllSurahs();
        QCOMPARE(list->count(), 0);
        QCOMPARE(w.lists.windowTitle(), u"قائمة السُور المحفوظة في الجهاز"_s);
        w.view->showAllVerses();
        QCOMPARE(list->count(), 1);
        list->setCurrentRow(0);
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(list->count(), 0);
        QVERIFY(!std::filesystem::exists(kHome / "ayate" / "ثلاث.ayate"));
        QVERIFY(list->toolTip().isEmpty());
    }
};

QTEST_MAIN(SavedListsWindowViewTest)
#include "saved_lists_window_view_test.moc"
