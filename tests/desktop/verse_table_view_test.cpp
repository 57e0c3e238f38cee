#include "app/main_frame.h"
#include "session/session.h"
#include "corpus/carried_data.h"
#include "corpus/corpus_store.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"
#include "table/verse_table_view.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

using namespace mizwar;
using namespace mizwar::desktop;

namespace {

// 6,236 short verses: verse v has 1 + v % 7 words.
const CorpusStore& corpus() {
    static const CorpusStore store = [] {
        CarriedData data;
        for (int v = 1; v <= 6236; ++v) {
            std::u16string line = u"قال";
            for (int w = 0; w < v % 7; ++w)
                line += u" قال";
            data.uthmaniSeparated.push_back(line);
        }
        data.standardSeparated = data.uthmaniSeparated;
        return CorpusStore(std::move(data));
    }();
    return store;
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
        QCOMPARE(grid->model()->rowCount(), 6236);
        QVERIFY(grid->isColumnHidden(0));
        QVERIFY(!grid->isColumnHidden(4));
        QVERIFY(grid->isColumnHidden(8));
        QCOMPARE(grid->model()->data(grid->model()->index(0, 2)).toString(),
                 QStringLiteral("001-الفاتحة"));
        QVERIFY(frame.infoLabel()->text().startsWith(QStringLiteral("الآيات 6236")));
        QCOMPARE(frame.displayBox()->toPlainText(), QStringLiteral("قال قال"));
        QVERIFY(!frame.button(3)->isEnabled());
        QVERIFY(frame.button(2)->isEnabled());
        QCOMPARE(view.table().rowCount(), 6236);
    }

    void switchesToSurahsAndBack() {
        ScriptedPrompts prompts;
        Session session(Settings{}, prompts, corpus());
        MainFrame frame;
        installVerseTable(frame, session);
        QTableView* grid = frame.verseTable();
        grid->setColumnWidth(4, 400);
        frame.button(2)->click();
        QCOMPARE(grid->model()->rowCount(), 114);
        QCOMPARE(grid->model()->headerData(3, Qt::Horizontal).toString(),
                 QStringLiteral("ترتيب النزول"));
        QCOMPARE(grid->model()->data(grid->model()->index(8, 3)).toString(), QStringLiteral("113"));
        QVERIFY(frame.button(3)->isEnabled());
        QVERIFY(!frame.button(2)->isEnabled());
        frame.button(3)->click();
        QCOMPARE(grid->model()->rowCount(), 6236);
        QCOMPARE(grid->columnWidth(4), 400);
    }

    void headerClicksSortAndReverse() {
        ScriptedPrompts prompts;
        Session session(Settings{}, prompts, corpus());
        MainFrame frame;
        VerseTableView& view = installVerseTable(frame, session);
        view.headerClicked(5);
        QAbstractItemModel* model = frame.verseTable()->model();
        QCOMPARE(model->data(model->index(0, 5)).toString(), QStringLiteral("7"));
        QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("6236"));
        QCOMPARE(model->data(model->index(0, 1)).toString(), QStringLiteral("1"));
        view.headerClicked(5);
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
        auto* item = frame.findChild<QAction*>(QStringLiteral("N266"));
        QVERIFY(item != nullptr);
        emit frame.tableMenu()->aboutToShow();
        QCOMPARE(item->text(), QStringLiteral("عرض آخر آية قُرأت في الجلسة السابقة"));
        item->trigger();
        QCOMPARE(frame.verseTable()->currentIndex().row(), 299);
        frame.button(2)->click();
        emit frame.tableMenu()->aboutToShow();
        QCOMPARE(item->text(), QStringLiteral("عرض آخر سُورة قُرأت في الجلسة السابقة"));
        item->trigger();
        QCOMPARE(session.table().currentRow(), 9);
        QVERIFY(prompts.notices().empty());
    }
};

QTEST_MAIN(VerseTableViewTest)
#include "verse_table_view_test.moc"
