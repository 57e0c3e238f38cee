// The element list window on the desktop: Ctrl+N opens it, elements are added from the edit box
// (a repeated one said for a second), «بحث» fills the verse table or the sorting window, the list
// is saved, reloaded from the names of the saved lists, and one saved list of roots becomes the
// special list; the keys and the list's menu follow the list; the letter box and the sorting
// window add to it. Figures are checked against a plain scan of the text made here.

#include "app/main_frame.h"
#include "app/main_keys.h"
#include "app/missing_features.h"
#include "corpus/corpus_commands.h"
#include "corpus/corpus_store.h"
#include "counting/number_text.h"
#include "letterbox/letter_box_view.h"
#include "search/search_commands.h"
#include "search/search_options_panel.h"
#include "session/session.h"
#include "sorting/sorting_window_commands.h"
#include "sorting/sorting_window_view.h"
#include "statements/statement_panel.h"
#include "support/corpus_scans.h"
#include "support/scripted_prompts.h"
#include "support/temp_home.h"
#include "table/verse_table.h"
#include "table/verse_table_view.h"
#include "tools/comparison_commands.h"
#include "tools/comparison_window.h"
#include "tools/comparison_window_view.h"
#include "tools/element_list_commands.h"
#include "tools/element_list_window_view.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <set>

using namespace mizwar;
using namespace mizwar::desktop;
using namespace Qt::StringLiterals;

namespace {

struct Window {
    Window() {
        installMainKeys(frame);
        installMissingFeatures(frame, prompts);
        frame.show();
        QApplication::setActiveWindow(&frame);
        QVERIFY(QTest::qWaitForWindowActive(&frame));
    }

    mizwar::testing::TempHome temp;
    std::filesystem::path listsFolder = temp.base() / "qaima";
    ScriptedPrompts prompts;
    Session session{Settings{}, prompts,
                    mizwar::testing::corpusIn(TextRendering::StandardWithoutMarks)};
    MainFrame frame;
    SortingWindowView sorting{&frame};
    ElementListWindowView window{&frame};
    ComparisonWindowView comparison{&frame};
    VerseTableView& view = installVerseTable(frame, session);
    SearchCommands& search = installSearchCommands(frame, session, view, nullptr);
    CorpusCommands& corpus = installCorpusCommands(frame, session, view);
    StatementPanel& statements = installStatementPanel(frame, session, view);
    LetterBoxView& letterBox = installLetterBox(frame, session, view, corpus);
    SearchOptionsPanel& options = installSearchOptionsPanel(frame, session);
    SortingWindowCommands& commands = installSortingWindow(frame, session, sorting, view, &search);
    bool installed = [this] {
        installComparisonCommands(frame, session, comparison, view);
        installElementListCommands(frame, session, window, view, commands, letterBox, options,
                                   nullptr, &comparison, listsFolder);
        return true;
    }();

    // Shows the element list window as the active one.
    void activate() {
        window.open();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    QAction* item(const char* name) const {
        return frame.findChild<QAction*>(QString::fromLatin1(name));
    }
    QStringList shownList() const {
        QStringList out;
        for (int i = 0; i < window.list()->count(); ++i)
            out << window.list()->item(i)->text();
        return out;
    }
    // Triggers the list menu's item `name`; false when it is disabled.
    bool choose(const char* name) {
        const auto menu = window.buildListMenu();
        QAction* a = menu->findChild<QAction*>(QString::fromLatin1(name));
        if (!a || !a->isEnabled())
            return false;
        a->trigger();
        return true;
    }
    void type(const QString& text) {
        window.editBox()->setFocus();
        window.editBox()->setText(text);
        QTest::keyClick(window.editBox(), Qt::Key_Return);
    }
};

// The verses whose first «قال» comes before their first «موسى», by a plain scan.
int precedingVerses(const CorpusStore& corpus) {
    int n = 0;
    for (const std::u16string& t : corpus.ActiveLines()) {
        const auto a = t.find(u"قال");
        const auto b = t.find(u"موسى");
        n += a != std::u16string::npos && b != std::u16string::npos && a < b;
    }
    return n;
}

} // namespace

class ElementListWindowViewTest : public QObject {
    Q_OBJECT
private slots:
    void ctrlNAddSearchSaveAndReload() {
        Window w;
        QAction* open = w.item("elementListItem");
        QVERIFY(open);
        QCOMPARE(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QVERIFY(w.frame.menu(MainMenu::Tools)->actions().contains(open));
        open->trigger();
        QVERIFY(w.window.isVisible());
        QCOMPARE(w.window.windowTitle(),
                 u"قائمة الحركات والحروف والكلمات والجذور والعبارات (العناصر)"_s);
        QVERIFY(!w.window.modeBox()->isEnabled());
        QVERIFY(!w.window.searchButton()->isEnabled());

        w.type(u"قال"_s);
        w.window.editBox()->setText(u"موسى"_s);
        w.window.addButton()->click();
        QCOMPARE(w.shownList(), (QStringList{u"قال"_s, u"موسى"_s}));
        QVERIFY(w.window.editBox()->text().isEmpty());
        QCOMPARE(w.window.countLabel()->text(), u"2"_s);
        QVERIFY(w.window.modeBox()->isEnabled());
        QVERIFY(!w.window.searchButton()->isEnabled());
        QVERIFY(w.window.overlapBox()->isEnabled());
        QVERIFY(!w.window.rootModeBox()->isEnabled());

        w.window.modeButton(ElementMode::AllInOrderAfterEach)->click();
        QVERIFY(w.window.searchButton()->isEnabled());
        w.window.searchButton()->click();
        const int want = precedingVerses(w.session.corpus());
        QCOMPARE(want, 46);
        QCOMPARE(w.session.table().rowCount(), want);
        QVERIFY(w.session.table().repetitionShown());
        QCOMPARE(w.frame.verseTable()->model()->rowCount(), want);
        QVERIFY(w.prompts.notices().empty());

        // Saved under a name: the names of the ordinary lists show it.
        w.prompts.queueAnswer(u"تجربة"_s.toStdU16String());
        QVERIFY(w.choose("saveListItem"));
        QVERIFY(mizwar::testing::readBytes(w.listsFolder / "تجربة.qaima") == "قال\nموسى\n");
        QVERIFY(w.window.namesList()->isVisible());
        QCOMPARE(w.window.namesList()->count(), 1);
        // The same lines again under another name: the saved list's name is given.
        w.prompts.queueAnswer(u"أخرى"_s.toStdU16String());
        QVERIFY(w.choose("saveListItem"));
        QVERIFY(w.prompts.notices().back() == u"هذه القائمة سبق وأن حُفظت باسم ( تجربة )");
        // A name no file may bear.
        w.prompts.queueAnswer(u"أ/ب"_s.toStdU16String());
        QVERIFY(w.choose("saveListItem"));
        QVERIFY(w.prompts.notices().back() == kNameUnfitForFile);

        // Back to the working list, emptied; the saved list comes back from its name.
        QVERIFY(w.choose("showWorkingListItem"));
        QVERIFY(!w.window.namesList()->isVisible());
        QVERIFY(w.choose("clearListItem"));
        QVERIFY(w.shownList().isEmpty());
        QVERIFY(w.window.countLabel()->text().isEmpty());
        QVERIFY(!w.window.searchButton()->isEnabled());
        QVERIFY(w.choose("showListNamesItem"));
        QCOMPARE(w.shownList(), (QStringList{u"قال"_s, u"موسى"_s}));
        // Del on a name deletes its file.
        w.window.namesList()->setFocus();
        w.window.namesList()->setCurrentRow(0);
        QTest::keyClick(w.window.namesList(), Qt::Key_Delete);
        QCOMPARE(w.window.namesList()->count(), 0);
        QVERIFY(!std::filesystem::exists(w.listsFolder / "تجربة.qaima"));
        QCOMPARE(w.prompts.unusedAnswers(), 0u);
    }

    void aRepeatedElementIsSelectedAndSaidForASecond() {
        Window w;
        w.activate();
        for (const QString& e : {u"ب"_s, u"ت"_s, u"ث"_s})
            w.type(e);
        w.type(u"ت"_s);
        QCOMPARE(w.shownList(), (QStringList{u"ب"_s, u"ت"_s, u"ث"_s}));
        QCOMPARE(int(w.window.list()->selectedItems().size()), 1);
        QCOMPARE(w.window.list()->selectedItems().front()->text(), u"ت"_s);
        QCOMPARE(w.window.countLabel()->text(), u"هذا العنصر موجود في القائمة"_s);
        QTRY_COMPARE_WITH_TIMEOUT(w.window.countLabel()->text(), u"3"_s, 2000);
        // Added from another window while this one is not the active one: the sorting window's
        // bar says it.
        w.window.hide();
        w.window.addElement(u"ب"_s);
        QCOMPARE(w.sorting.infoBar()->text(), u"هذا العنصر موجود في القائمة"_s);
        QCOMPARE(int(w.shownList().size()), 3);
        QVERIFY(w.prompts.notices().empty());
    }

    void keysAndTheMenuFollowTheList() {
        Window w;
        w.activate();
        // An empty list: only the first five items.
        {
            const auto menu = w.window.buildListMenu();
            int enabled = 0;
            for (QAction* a : menu->actions())
                enabled += !a->isSeparator() && a->isEnabled();
            QCOMPARE(enabled, 5);
        }
        for (const QString& e : {u"قَالَ"_s, u"موسى"_s, u"قالوا"_s, u"هارون"_s})
            w.type(e);
        QVERIFY(!w.choose("removeSelectedItem"));
        QVERIFY(w.choose("removeMarksItem"));
        QCOMPARE(w.shownList(), (QStringList{u"قال"_s, u"موسى"_s, u"قالوا"_s, u"هارون"_s}));
        QVERIFY(!w.choose("removeMarksItem"));
        QVERIFY(w.choose("sendToComparisonOneItem"));
        QCOMPARE(w.comparison.grid(CompareGridId::Group1)->model()->rowCount(), 4);

        // Find «قال» and go on with F3: the elements that hold it, then the end.
        w.prompts.queueAnswer(u"قال"_s.toStdU16String());
        QVERIFY(w.choose("findElementItem"));
        QCOMPARE(w.window.list()->currentRow(), 0);
        QTest::keyClick(w.window.list(), Qt::Key_F3);
        QCOMPARE(w.window.list()->currentRow(), 2);
        QTest::keyClick(w.window.list(), Qt::Key_F3);
        QVERIFY(w.prompts.notices().back() == u"تمت عملية البحث");

        // Del removes the selected elements, Ctrl+Del keeps them, "-" empties the list.
        w.window.list()->clearSelection();
        w.window.list()->item(1)->setSelected(true);
        QTest::keyClick(w.window.list(), Qt::Key_Delete);
        QCOMPARE(w.shownList(), (QStringList{u"قال"_s, u"قالوا"_s, u"هارون"_s}));
        w.window.list()->item(2)->setSelected(true);
        QTest::keyClick(w.window.list(), Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(w.shownList(), QStringList{u"هارون"_s});
        QVERIFY(!w.window.overlapBox()->isEnabled());
        QTest::keyClick(w.window.list(), Qt::Key_Plus);
        QVERIFY(w.window.editBox()->hasFocus());
        QTest::keyClick(w.window.list(), Qt::Key_Minus);
        QVERIFY(w.shownList().isEmpty());
        QCOMPARE(w.prompts.unusedAnswers(), 0u);
    }

    void theWordScopeFillsTheSortingWindowAndItsItemsAddToTheList() {
        Window w;
        w.window.open();
        w.type(u"موسى"_s);
        w.window.modeButton(ElementMode::AtLeastOne)->click();
        w.window.wordScopeButton()->click();
        w.window.searchButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(w.sorting.isVisible(), 20000);
        // The distinct words that hold «موسى», by a plain scan.
        std::set<std::u16string> want;
        for (const std::u16string& t : w.session.corpus().ActiveLines()) {
            std::size_t at = 0;
            while (at < t.size()) {
                const std::size_t end = std::min(t.find(u' ', at), t.size());
                const std::u16string word = t.substr(at, end - at);
                if (word.find(u"موسى") != std::u16string::npos)
                    want.insert(word);
                at = end + 1;
            }
        }
        const ElementTable& table = w.session.sorting().table;
        QCOMPARE(std::size_t(table.rowCount()), want.size());

        // «مسح القائمة وإضافة كل الكلمات إليها» of the grid's menu.
        const auto menu = w.sorting.buildGridMenu();
        QAction* replace = menu->findChild<QAction*>(u"clearAndAddAllToListItem"_s);
        QVERIFY(replace && replace->isEnabled());
        replace->trigger();
        QCOMPARE(std::size_t(w.window.list()->count()), want.size());
        for (const QString& e : w.shownList())
            QVERIFY(want.contains(e.toStdU16String()));
    }

    void theLetterBoxAddsItsLetters() {
        Window w;
        w.window.open();
        w.type(u"قال"_s);
        w.window.modeButton(ElementMode::AtLeastOne)->click();
        w.window.searchButton()->click();
        QVERIFY(w.session.table().rowCount() > 0);
        QMenu* menu = w.corpus.letterBoxMenu();
        QVERIFY(menu);
        emit menu->aboutToShow();
        QAction* add = w.item("elementListAddAllItem");
        QVERIFY(add->isEnabled() && add->isVisible());
        QVERIFY(w.item("elementListClearItem")->isVisible());
        add->trigger();
        // The letters of the box's entries as it shows them (between its two separators, after
        // each " = "), each one an element after «قال».
        QStringList letters;
        bool inEntries = false;
        for (int i = 0; i < w.letterBox.box()->count(); ++i) {
            const QString line = w.letterBox.box()->item(i)->text();
            if (line.startsWith(u" ---"_s))
                break;
            if (line.startsWith(u"---"_s)) {
                inEntries = true;
                continue;
            }
            if (!inEntries || !line.contains(u" = "_s))
                continue;
            for (const QChar c : line.mid(line.indexOf(u" = "_s) + 3))
                if (c.isLetter())
                    letters << QString(c);
        }
        QVERIFY(letters.size() > 5);
        QCOMPARE(w.shownList(), QStringList{u"قال"_s} + letters);
        w.item("elementListClearItem")->trigger();
        QVERIFY(w.shownList().isEmpty());
    }

    void aSavedRootListBecomesTheSpecialList() {
        Window w;
        w.window.open();
        for (const QString& e : {u"قول"_s, u"كتب"_s})
            w.type(e);
        w.prompts.queueAnswer(u"جذور"_s.toStdU16String());
        QVERIFY(w.choose("saveRootListItem"));
        QVERIFY(std::filesystem::exists(w.listsFolder / "جذور.qaimj"));
        QVERIFY(w.window.namesList()->toolTip().contains(u"نقر مزدوج"_s));
        QListWidgetItem* name = w.window.namesList()->item(0);
        w.window.namesList()->setCurrentItem(name);
        emit w.window.namesList()->itemDoubleClicked(name);
        QVERIFY(w.session.settings().elementListFile == u"جذور.qaimj");
        QVERIFY(w.session.sorting().specialList == (std::vector<std::u16string>{u"قول", u"كتب"}));
    }
    // The list goes to a comparison group in its order; a word result of the comparison comes
    // back into the list without repeating an element.
    void theListAndTheComparisonWindowFeedEachOther() {
        Window w;
        w.activate();
        const QStringList words{u"قال"_s, u"موسى"_s, u"فرعون"_s};
        for (const QString& word : words)
            w.type(word);
        QCOMPARE(w.shownList(), words);
        QVERIFY(w.choose("sendToComparisonOneItem"));
        QAbstractItemModel* group1 = w.comparison.grid(CompareGridId::Group1)->model();
        QCOMPARE(group1->rowCount(), words.size());
        for (int r = 0; r < group1->rowCount(); ++r)
            QCOMPARE(group1->index(r, 1).data().toString(), words[r]);
        QCOMPARE(w.comparison.title(CompareGridId::Group1)->text(),
                 u"المجموعة 1\n"_s + QString::fromStdU16String(CountPhrase(3, CountedNoun::Word)));
        QVERIFY(!w.comparison.isVisible());

        // Group 2 from a shorter list: «فرعون» is then only in group 1.
        w.type(u"هارون"_s);
        w.window.list()->clearSelection();
        w.window.list()->item(2)->setSelected(true); // فرعون
        QTest::keyClick(w.window.list(), Qt::Key_Delete);
        QCOMPARE(w.shownList(), (QStringList{u"قال"_s, u"موسى"_s, u"هارون"_s}));
        QVERIFY(w.choose("sendToComparisonTwoItem"));
        QCOMPARE(w.comparison.grid(CompareGridId::Group2)->model()->rowCount(), 3);

        QVERIFY(w.choose("showComparisonItem"));
        QVERIFY(w.comparison.isVisible());
        w.comparison.compare();
        QAbstractItemModel* only1 = w.comparison.grid(CompareGridId::OnlyIn1)->model();
        QCOMPARE(only1->rowCount(), 1);
        QCOMPARE(only1->index(0, 1).data().toString(), u"فرعون"_s);

        // «إضافة كل العناصر إلى القائمة» from the results: the list takes what it lacks.
        std::unique_ptr<QMenu> menu = w.comparison.buildGridMenu(CompareGridId::OnlyIn1);
        menu->findChild<QAction*>(u"addToListItem"_s)->trigger();
        QCOMPARE(w.shownList(), (QStringList{u"قال"_s, u"موسى"_s, u"هارون"_s, u"فرعون"_s}));
        menu = w.comparison.buildGridMenu(CompareGridId::Common);
        menu->findChild<QAction*>(u"clearListAndAddItem"_s)->trigger();
        QCOMPARE(w.shownList(), (QStringList{u"قال"_s, u"موسى"_s}));
    }
};

QTEST_MAIN(ElementListWindowViewTest)
#include "element_list_window_view_test.moc"
