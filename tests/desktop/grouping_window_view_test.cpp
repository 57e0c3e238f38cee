// The grouping window on the desktop: the verse table menu's submenu groups a search result into
// surahs and pages, the header sorts, Del and Ctrl+Del remove and keep rows, the arrow keys at
// either end say so on the bar, the grid's menu follows the unit and sends units back to the
// verse table. Figures are checked against a plain scan of the text made here.

#include "app/main_frame.h"
#include "app/missing_features.h"
#include "app/qt_text.h"
#include "base/missing_feature.h"
#include "corpus/corpus_store.h"
#include "corpus/corpus_tables.h"
#include "search/search_commands.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "sorting/sort_mark_header.h"
#include "support/rendering_settings.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"
#include "table/verse_table_view.h"
#include "tools/grouping_commands.h"
#include "tools/grouping_window_view.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <map>

using namespace mizwar;
using namespace mizwar::desktop;
using namespace Qt::StringLiterals;

using mizwar::test::renderingSix;

namespace {

struct Window {
    Window() : session{renderingSix(), prompts} {
        installMissingFeatures(frame, prompts);
        installGroupingCommands(frame, session, grouping, view);
        frame.show();
        QApplication::setActiveWindow(&frame);
        QVERIFY(QTest::qWaitForWindowActive(&frame));
    }

    ScriptedPrompts prompts;
    Session session;
    MainFrame frame;
    GroupingWindowView grouping{&frame};
    VerseTableView& view = installVerseTable(frame, session);

    QAbstractItemModel* grid() const { return grouping.grid()->model(); }
    QString cell(int row, int column) const { return grid()->index(row, column).data().toString(); }
    void clickHeader(int column) {
        QHeaderView* header = grouping.grid()->horizontalHeader();
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }
    // The verse table's menu item `name` of the grouping submenu, as the menu shows it.
    QAction* groupingItem(const QString& name) {
        emit frame.tableMenu()->aboutToShow();
        return frame.tableMenu()->findChild<QAction*>(name);
    }
    QAction* groupingSubmenu() {
        emit frame.tableMenu()->aboutToShow();
        return frame.tableMenu()->findChild<QMenu*>(u"groupingMenu"_s)->menuAction();
    }
};

// «الله» by surah as a plain scan of the text: verses and occurrences.
std::map<int, std::pair<int, int>> scanAllah(const CorpusStore& corpus) {
    std::map<int, std::pair<int, int>> out;
    const auto& bounds = CorpusTables::SurahBounds();
    int s = 1;
    for (int v = 1; v <= kVerseTotal; ++v) {
        while (bounds[std::size_t(s)] < v)
            ++s;
        const QString line = QString::fromStdU16String(corpus.ActiveLines()[std::size_t(v - 1)]);
        const int hits = int(line.count(u"الله"_s));
        if (hits > 0) {
            out[s].first += 1;
            out[s].second += hits;
        }
    }
    return out;
}

} // namespace

class GroupingWindowViewTest : public QObject {
    Q_OBJECT

private slots:
    void surahsOfASearchResultSortAndComeBackToTheTable() {
        Window w;
        w.view.showAllSurahs(); // offered for verses only
        QVERIFY(!w.groupingSubmenu()->isVisible());
        w.view.showAllVerses();
        QVERIFY(w.groupingSubmenu()->isVisible());
        RunSearch(w.session, u"الله", false, 0, 0, 0);
        w.view.refresh();
        const auto scan = scanAllah(w.session.corpus());
        int verses = 0, hits = 0;
        for (const auto& [s, e] : scan) {
            verses += e.first;
            hits += e.second;
        }

        w.groupingItem(u"surahGroupingItem"_s)->trigger();
        QVERIFY(w.grouping.isVisible());
        QCOMPARE(w.grouping.windowTitle(), u"تجميع جدول الآيات على شكل سُور"_s);
        QCOMPARE(w.grid()->rowCount(), int(scan.size()));
        QCOMPARE(w.grid()->columnCount(), 7);
        QVERIFY(!w.grouping.grid()->isColumnHidden(1));
        QCOMPARE(w.cell(1, 2), u"البقرة"_s);
        QCOMPARE(w.cell(1, 3), QString::number(scan.at(2).first));
        QCOMPARE(w.cell(1, 6), QString::number(scan.at(2).second));
        QVERIFY(w.grouping.infoBar()->text().startsWith(
            shownSentence(u"السُور "_s + QString::number(scan.size()) + u"    الآيات "_s +
                          QString::number(verses))));
        QVERIFY(w.grouping.infoBar()->text().endsWith(
            shownSentence(u"    التكرار "_s + QString::number(hits))));

        // «التكرار»: the largest first with the descending mark; again: reversed.
        w.clickHeader(6);
        QCOMPARE(w.cell(0, 2), u"البقرة"_s);
        QCOMPARE(w.grouping.header()->markColumn(), 6);
        QVERIFY(w.grouping.header()->markDown());
        w.clickHeader(6);
        QVERIFY(!w.grouping.header()->markDown());
        QCOMPARE(w.cell(int(scan.size()) - 1, 2), u"البقرة"_s);

        // The arrow key above the first row says so on the bar for a moment.
        w.grouping.grid()->setFocus();
        w.grouping.grid()->setCurrentIndex(w.grid()->index(0, 2));
        QTest::keyClick(w.grouping.grid(), Qt::Key_Up);
        QCOMPARE(w.grouping.infoBar()->text(), u"لا يوجد سطر قبله"_s);
        QTRY_VERIFY(w.grouping.infoBar()->text().startsWith(u"السُور "_s));

        // Del removes the current row; Ctrl+Del keeps the selection.
        QTest::keyClick(w.grouping.grid(), Qt::Key_Delete);
        QCOMPARE(w.grid()->rowCount(), int(scan.size()) - 1);
        w.grouping.grid()->selectionModel()->select(
            QItemSelection(w.grid()->index(0, 0), w.grid()->index(1, 6)),
            QItemSelectionModel::ClearAndSelect);
        QVERIFY(w.grouping.infoBar()->text().startsWith(shownSentence(u"السُور 2 "_s)));
        QTest::keyClick(w.grouping.grid(), Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(w.grid()->rowCount(), 2);

        // The grid's menu: captions by unit; the units' verses go to the verse table.
        std::unique_ptr<QMenu> menu = w.grouping.buildGridMenu();
        QAction* toTable = menu->findChild<QAction*>(u"unitsToTableItem"_s);
        QVERIFY(toTable);
        QCOMPARE(toTable->text(), u"عرض كل آيات السُور في جدول الآيات"_s);
        QVERIFY(menu->findChild<QAction*>(u"allSurahsItem"_s));
        QVERIFY(!menu->findChild<QAction*>(u"findUnitItem"_s)); // five rows or fewer
        const int first = w.grouping.grouping()->row(0).number;
        const int second = w.grouping.grouping()->row(1).number;
        toTable->trigger();
        QVERIFY(!w.grouping.isVisible());
        QCOMPARE(w.session.table().rowCount(),
                 CorpusTables::VerseCount(first) + CorpusTables::VerseCount(second));
    }

    void pagesHideTheNumberColumnAndMissingFeaturesSaySo() {
        Window w;
        w.view.showAllVerses();
        w.groupingItem(u"pageGroupingItem"_s)->trigger();
        QCOMPARE(w.grouping.windowTitle(), u"تجميع جدول الآيات على شكل صفحات"_s);
        QCOMPARE(w.grid()->rowCount(), 604);
        QCOMPARE(w.grid()->columnCount(), 6);
        QVERIFY(w.grouping.grid()->isColumnHidden(1));
        QCOMPARE(w.cell(2, 2), u"الصفحة-003"_s);
        QCOMPARE(w.grid()->headerData(2, Qt::Horizontal).toString(), u"الصفحات"_s);

        std::unique_ptr<QMenu> menu = w.grouping.buildGridMenu();
        QCOMPARE(menu->findChild<QAction*>(u"excludeUnitsItem"_s)->text(),
                 u"استثناء الصفحات المحددة"_s);
        QVERIFY(!menu->findChild<QAction*>(u"allSurahsItem"_s));
        QVERIFY(!menu->findChild<QAction*>(u"missingUnitsItem"_s)); // all 604 are there
        QVERIFY(w.grouping.spreadsheetButton()->isEnabled());
        w.grouping.headerClicked(2, true);
        w.grouping.headerClicked(3, true);
        QCOMPARE(w.prompts.notices(),
                 (std::vector<std::u16string>{u"هذا العمود غير مناسب للإحصاء الرقمي",
                                              std::u16string(kFeatureMissing)}));

        // A filter that leaves nothing: one blank row, no bar, no copying.
        w.prompts.queueAnswer(u"100000");
        w.prompts.queueAnswer(u"200000");
        menu = w.grouping.buildGridMenu();
        QMenu* range = menu->findChild<QMenu*>(u"rangeFilterMenu"_s);
        QVERIFY(range);
        range->actions()[2]->trigger(); // «عدد الآيات»
        QCOMPARE(w.grid()->rowCount(), 1);
        QCOMPARE(w.cell(0, 2), QString());
        QVERIFY(w.grouping.infoBar()->text().isEmpty());
        QVERIFY(!w.grouping.copyButton()->isEnabled());
    }
};

QTEST_MAIN(GroupingWindowViewTest)
#include "grouping_window_view_test.moc"
