// The comparison window on the desktop: the verse table menu's items send a search result to a
// group, the tools menu's item (Ctrl+F11) and «عرض المقارنة» open the window maximised, the
// comparison button fills the results, a result's button fills the verse table and closes the
// window, each grid's menu replaces a group or hands words to the element list, the columns share
// the width, and the selected row's number is the hint. Figures are checked against a plain scan
// of the text made here.

#include "app/main_frame.h"
#include "app/missing_features.h"
#include "base/missing_feature.h"
#include "corpus/corpus_store.h"
#include "element_lists/element_list_window.h"
#include "search/search_commands.h"
#include "session/session.h"
#include "support/rendering_settings.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"
#include "table/verse_table_view.h"
#include "tools/comparison_commands.h"
#include "tools/comparison_window_view.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <vector>

using namespace mizwar;
using namespace mizwar::desktop;
using namespace Qt::StringLiterals;

using mizwar::test::renderingSix;

namespace {

struct Window {
    // The members are built first (prompts, session, frame, comparison window, verse table, search
    // commands), so the comparison commands installed here already receive a live view.
    Window() : session{renderingSix(), prompts} {
        // Installed before the frame is shown, so its menu items exist by the time the tests look
        // them up.
        installComparisonCommands(frame, session, comparison, view);
        installMissingFeatures(frame, prompts);
        frame.show();
        QApplication::setActiveWindow(&frame);
        QVERIFY(QTest::qWaitForWindowActive(&frame));
    }

    ScriptedPrompts prompts;
    Session session;
    MainFrame frame;
    ComparisonWindowView comparison{&frame};
    VerseTableView& view = installVerseTable(frame, session);
    SearchCommands& search = installSearchCommands(frame, session, view, nullptr);

    // The verse table menu's item `name`, as the menu shows it.
    QAction* tableItem(const QString& name) {
        // Emitting aboutToShow runs the menu's update as when it opens, so the item's visibility
        // and caption are read in their current state.
        emit frame.tableMenu()->aboutToShow();
        return frame.tableMenu()->findChild<QAction*>(name);
    }
    void searchFor(const QString& query) {
        // The table is put back on all verses before every query.
        view.showAllVerses();
        frame.searchBox()->setText(query);
        search.search(false);
    }
    QAbstractItemModel* model(CompareGridId id) { return comparison.grid(id)->model(); }
    // Column 0 holds the verse number, which is what the tests compare with the plain scan; it is
    // hidden in the common grid.
    std::vector<int> numbers(CompareGridId id) {
        std::vector<int> out;
        for (int r = 0; r < model(id)->rowCount(); ++r)
            out.push_back(model(id)->index(r, 0).data().toInt());
        return out;
    }
    QAction* menuItem(CompareGridId id, const QString& name, std::unique_ptr<QMenu>& menu) {
        // A new menu is built on every call and kept alive by the caller's pointer. Reassigning
        // that pointer destroys the previous menu, so an action returned earlier must not be used
        // after the next call.
        menu = comparison.buildGridMenu(id);
        return menu->findChild<QAction*>(name);
    }
};

std::vector<int> versesHolding(const CorpusStore& corpus, const QString& word) {
    std::vector<int> out;
    // Verse v is read at index v - 1; the list comes out in ascending verse order.
    for (int v = 1; v <= kVerseTotal; ++v)
        if (QString::fromStdU16String(corpus.ActiveLines()[std::size_t(v - 1)]).contains(word))
            out.push_back(v);
    return out;
}

} // namespace

class ComparisonWindowViewTest : public QObject {
    Q_OBJECT

private slots:
    // «الله» to group 1, «الرحمن» to group 2, compared; the common verses to the verse table.
    void twoSearchesComparedAndTheCommonVersesShown() {
        Window w;
        w.view.showAllVerses();
        // showNoResult with finishFill(0, false) leaves an empty verse table: the send items are
        // hidden there, while the item that shows the comparison stays visible.
        w.session.table().showNoResult();
        w.session.table().finishFill(0, false);
        QVERIFY(!w.tableItem(u"tableToGroup1Item"_s)->isVisible());
        QVERIFY(w.tableItem(u"showComparisonItem"_s)->isVisible());

        w.searchFor(u"الله"_s);
        QAction* toGroup1 = w.tableItem(u"tableToGroup1Item"_s);
        QVERIFY(toGroup1->isVisible());
        // The caption names the group number the result goes to.
        QCOMPARE(toGroup1->text(), u"إرسال للمقارنة ( مجموعة رقم 1 )"_s);
        toGroup1->trigger();
        w.searchFor(u"الرحمن"_s);
        w.tableItem(u"tableToGroup2Item"_s)->trigger();
        // Sending a result to a group does not open the window.
        QVERIFY(!w.comparison.isVisible());

        w.tableItem(u"showComparisonItem"_s)->trigger();
        QVERIFY(w.comparison.isVisible());
        QVERIFY(w.comparison.windowState().testFlag(Qt::WindowMaximized));
        QCOMPARE(w.comparison.windowTitle(), u"الـمـقـارنـة"_s);
        const auto allah = versesHolding(w.session.corpus(), u"الله"_s);
        const auto rahman = versesHolding(w.session.corpus(), u"الرحمن"_s);
        QCOMPARE(w.numbers(CompareGridId::Group1), allah);
        QCOMPARE(w.comparison.title(CompareGridId::Group2)->text(),
                 u"المجموعة 2\n"_s + QString::number(rahman.size()) + u" آية"_s);
        QCOMPARE(w.comparison.title(CompareGridId::Common)->text(), u"الآيات المشتركة"_s);
        QVERIFY(!w.comparison.button(CompareGridId::Common)->isEnabled());
        QVERIFY(w.comparison.compareButton()->isEnabled());
        QCOMPARE(w.comparison.compareButton()->text(), u"مقارنة بين المجموعة 1 والمجموعة 2"_s);

        QTest::mouseClick(w.comparison.compareButton(), Qt::LeftButton);
        std::vector<int> common;
        // The intersection is kept in group 1's order, which is the order the common grid must
        // show.
        for (int v : allah)
            if (std::find(rahman.begin(), rahman.end(), v) != rahman.end())
                common.push_back(v);
        // This pair of words gives exactly 5 common verses.
        QCOMPARE(int(common.size()), 5);
        QCOMPARE(w.numbers(CompareGridId::Common), common);
        QCOMPARE(w.comparison.title(CompareGridId::Common)->text(), u"الآيات المشتركة\n5 آيات"_s);
        QCOMPARE(w.model(CompareGridId::Common)->headerData(2, Qt::Horizontal).toString(),
                 u"رقم الآية"_s);
        QCOMPARE(w.model(CompareGridId::Common)->headerData(1, Qt::Horizontal).toString(),
                 u"اسم السُورة"_s);
        QVERIFY(w.comparison.grid(CompareGridId::Common)->isColumnHidden(0));
        {
            // Both shown columns fit the grid's width: the ordinal is not pushed out of sight.
            QTableView* g = w.comparison.grid(CompareGridId::Common);
            QVERIFY(g->columnWidth(2) > 0);
            // The two visible columns add up to exactly the viewport's width, with column 0
            // hidden.
            QCOMPARE(g->columnWidth(1) + g->columnWidth(2), g->viewport()->width());
            QVERIFY(g->horizontalHeader()->sectionViewportPosition(2) >= 0);
        }
        QPushButton* show = w.comparison.button(CompareGridId::Common);
        QVERIFY(show->isEnabled());
        QCOMPARE(show->text(), u"عرض الآيات"_s);

        // The hint: the selected row's number.
        QTableView* commonGrid = w.comparison.grid(CompareGridId::Common);
        QTest::mouseClick(
            commonGrid->viewport(), Qt::LeftButton, {},
            commonGrid->visualRect(w.model(CompareGridId::Common)->index(3, 1)).center());
        // The fourth row was clicked, at index 3, and the hint reads 4, so the hint counts rows
        // from 1.
        QCOMPARE(w.comparison.toolTip(), u"4"_s);

        QTest::mouseClick(show, Qt::LeftButton);
        QVERIFY(!w.comparison.isVisible());
        QCOMPARE(w.session.table().rowCount(), 5);
        // Table cells are addressed from row 1, and the rows follow the common grid's order.
        for (int r = 1; r <= 5; ++r)
            QCOMPARE(QString::fromStdU16String(w.session.table().cell(r, col::VerseNo)).toInt(),
                     common[std::size_t(r - 1)]);
        QVERIFY(!w.session.table().repetitionShown());
        // Filling the table from the comparison leaves the search box empty and does not show the
        // repetition column.
        QVERIFY(w.frame.searchBox()->text().isEmpty());
        QVERIFY(w.prompts.notices().empty());
    }

    // A verse list is not sent to a surah table; the table stays as it was.
    void aVerseListIsNotSentToASurahTable() {
        Window w;
        w.searchFor(u"الصمد"_s);
        // The same result is sent to both groups, so the common grid is not empty when the show
        // button is pressed.
        w.tableItem(u"tableToGroup1Item"_s)->trigger();
        w.tableItem(u"tableToGroup2Item"_s)->trigger();
        w.comparison.open();
        w.comparison.compare();
        // The table is switched to surahs after the comparison, and this is the case the notice
        // below rejects.
        w.view.showAllSurahs();
        QTest::mouseClick(w.comparison.button(CompareGridId::Common), Qt::LeftButton);
        QCOMPARE(w.prompts.notices().back(), std::u16string(kSwitchTableKind));
        QCOMPARE(w.session.table().mode(), TableMode::Surahs);
        QCOMPARE(w.session.table().rowCount(), kSurahTotal);
        // The refusal also keeps the window open.
        QVERIFY(w.comparison.isVisible());
    }

    // The tools menu's item with its key; the five columns share the width.
    void theToolsItemOpensFiveEqualColumns() {
        Window w;
        QAction* item = w.frame.menu(MainMenu::Tools)->findChild<QAction*>(u"comparisonItem"_s);
        QVERIFY(item);
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F11));
        item->trigger();
        QVERIFY(w.comparison.isVisible());
        // The window opens maximised; it is restored and resized so that the widths come from a
        // known size.
        w.comparison.showNormal();
        w.comparison.resize(1280, 800);
        // Processing events lets the layout apply the new size before any width is read.
        QApplication::processEvents();
        const int width = w.comparison.grid(CompareGridId::Group1)->width();
        QVERIFY(width > 200);
        // Grid 0 is the reference; every other grid, title and button must match its width within
        // one pixel.
        for (int g = 1; g < kCompareGrids; ++g) {
            const auto id = static_cast<CompareGridId>(g);
            QVERIFY(std::abs(w.comparison.grid(id)->width() - width) <= 1);
            QVERIFY(std::abs(w.comparison.title(id)->width() - width) <= 1);
            QVERIFY(std::abs(w.comparison.button(id)->width() - width) <= 1);
        }
        // Group 1 stands at the right.
        QVERIFY(w.comparison.grid(CompareGridId::Group1)->x() >
                w.comparison.grid(CompareGridId::Group2)->x());
        // Nothing compared: the comparison says why.
        w.comparison.compare();
        QCOMPARE(w.prompts.notices().back(), std::u16string(kCannotCompare));
    }

    // The grids' menu: a result replaces a group; words go to the element list.
    void theGridMenuReplacesGroupsAndFillsTheElementList() {
        Window w;
        // Group 1 holds a duplicate word, so the element list checks below also cover how repeats
        // are handled.
        w.comparison.sendWordsToGroup(CompareGridId::Group1, {u"قال", u"موسى", u"قال"});
        w.comparison.sendWordsToGroup(CompareGridId::Group2, {u"قال", u"فرعون"});
        w.comparison.compare();
        QCOMPARE(w.comparison.button(CompareGridId::OnlyIn1)->text(), u"إرسال إلى ملف إكسل"_s);
        std::unique_ptr<QMenu> menu;
        // A grid's own menu cannot replace the group it already shows, so this item is disabled.
        QVERIFY(!w.menuItem(CompareGridId::Group1, u"replaceGroup1Item"_s, menu)->isEnabled());
        QAction* replace = w.menuItem(CompareGridId::OnlyIn1, u"replaceGroup2Item"_s, menu);
        QCOMPARE(replace->text(), u"تعويض المجموعة 2 بهذه المجموعة"_s);
        QVERIFY(replace->isEnabled());
        replace->trigger();
        QCOMPARE(w.model(CompareGridId::Group2)->rowCount(), 2);
        QCOMPARE(w.model(CompareGridId::Group2)->index(0, 1).data().toString(), u"موسى"_s);
        // After the replacement the common grid holds no rows, so the results must be compared
        // again.
        QCOMPARE(w.model(CompareGridId::Common)->rowCount(), 0);
        QCOMPARE(w.comparison.title(CompareGridId::Group2)->text(),
                 u"المجموعة 2\n كلمتين اثنتين"_s);

        // Without an element list the word items say so.
        QAction* add = w.menuItem(CompareGridId::Group1, u"addToListItem"_s, menu);
        // The item stays enabled even with no element list attached; triggering it only raises the
        // notice.
        QVERIFY(add->isEnabled());
        add->trigger();
        QCOMPARE(w.prompts.notices().back(), std::u16string(kFeatureMissing));

        ElementListWindow list;
        list.add(u"فرعون");
        int changed = 0;
        // The callback runs once for each menu action that changes the list; the count below
        // checks this.
        w.comparison.setElementList(&list, [&changed] { ++changed; });
        w.menuItem(CompareGridId::Group1, u"addToListItem"_s, menu)->trigger();
        // The existing element comes first and the group's words are appended after it, with the
        // repeated word added only once.
        QCOMPARE(list.elements(), (std::vector<std::u16string>{u"فرعون", u"قال", u"موسى"}));
        w.menuItem(CompareGridId::Group2, u"clearListAndAddItem"_s, menu)->trigger();
        // This item clears the list first, then adds group 2's words in that grid's order.
        QCOMPARE(list.elements(), (std::vector<std::u16string>{u"موسى", u"قال"}));
        QCOMPARE(changed, 2);
    }
};

QTEST_MAIN(ComparisonWindowViewTest)
#include "comparison_window_view_test.moc"
