// The codes window and the linguistic menu: the filter narrows the grid and its caption, Enter
// and a double click put the selected code into the main search box as the radio buttons say,
// and the window, its key and the menu «إحصائيات لغوية مهمة» belong to the root state.

#include "app/main_frame.h"
#include "app/main_keys.h"
#include "app/missing_features.h"
#include "corpus/corpus_store.h"
#include "grammar/code_vocabulary.h"
#include "grammar/codes_commands.h"
#include "grammar/codes_list_window.h"
#include "grammar/codes_list_window_view.h"
#include "grammar/linguistic_menu.h"
#include "search/search_commands.h"
#include "session/linguistic_queries.h"
#include "session/root_commands.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "table/result_row.h"
#include "table/verse_table.h"
#include "table/verse_table_view.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <map>
#include <vector>

using namespace mizwar;
using namespace mizwar::desktop;
using namespace Qt::StringLiterals;

namespace {

const CorpusStore& corpus() {
    static const CorpusStore store = CorpusStore::fromEmbeddedData();
    return store;
}

struct Window {
    // The member initialisers run in declaration order, not in the order written here. So prompts
    // exists before the session takes it by reference, the frame exists before the codes window is
    // parented to it, and the verse table view is installed before the search and codes commands
    // that are handed it.
    Window() : session{Settings{}, prompts, corpus()} {
        // The body runs only after every member below is built. The frame is shown and made active
        // here so that the keyboard shortcuts and focus checks in the tests reach it.
        installMissingFeatures(frame, prompts);
        frame.show();
        QApplication::setActiveWindow(&frame);
        QVERIFY(QTest::qWaitForWindowActive(&frame));
    }

    // Declared first because the session constructor receives it; each test reads its recorded
    // notices afterwards.
    ScriptedPrompts prompts;
    Session session;
    MainFrame frame;
    // Parented to the frame, which is declared above it and so already constructed.
    CodesListWindowView codes{&frame};
    // A reference bound to the object the install call returns; the members after it depend on it
    // being set first.
    VerseTableView& view = installVerseTable(frame, session);
    SearchCommands& search = installSearchCommands(frame, session, view, nullptr);
    // Receives both the codes window and the verse table view, so it can act on both when a code
    // is transferred and when the root state changes.
    CodesCommands& commands = installCodesCommands(frame, session, codes, view);

    // Writing the option only changes session state; the tests call applyRootState afterwards and
    // then expect the codes item and the linguistic menu to follow the new value.
    void setRootState(bool on) {
        session.searchOptions().setRootSearchState(on);
        commands.applyRootState();
    }
    // Reads through the grid's current model, so row numbers count the filtered rows. An index
    // outside the model is invalid and yields an empty string.
    QString cell(int row, int column) const {
        return codes.grid()->model()->index(row, column).data().toString();
    }
};

// QTest::keyClicks takes Latin-1 only: each Arabic character is sent as its own key.
void typeInto(QWidget* box, const QString& text) {
    // Iterates UTF-16 units, so a combining mark goes out as its own event: the two-letter filter
    // with a vowel sign used below is sent as three key events. Each event is inserted at the
    // cursor, so a second call appends to the text already in the box.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The descriptions holding `text`, by a plain scan of the code table.
int rowsHolding(const QString& text) {
    int n = 0;
    // This is the reference count the filter is checked against; it uses no code from the window
    // itself.
    for (const CodeEntry& e : CodeVocabulary::instance().rows())
        n += QString::fromStdU16String(std::u16string(e.description)).contains(text);
    return n;
}

// For each verse whose words carry the field `code`, the indexes of those words, by a plain scan
// of the verse's tag strings.
std::map<int, std::vector<int>> wordsCarrying(const CorpusStore& store, const QString& code) {
    // An ordered map, so iteration runs in verse order. Only verses with at least one matching
    // word get an entry, which makes size() the number of verses a search should return.
    std::map<int, std::vector<int>> verses;
    // Slashes on both sides match the code as a whole field: for the code فع the pattern is /فع/,
    // which a tag containing /فعل/ does not satisfy.
    const QString field = u'/' + code + u'/';
    // Verse numbers are scanned from 1 up to and including 6236.
    for (int v = 1; v <= 6236; ++v) {
        // Splitting on single spaces keeps empty parts, so each word's index is its position in
        // the space-separated tag string.
        const QStringList tags = QString::fromStdU16String(store.TagsOfVerse(v)).split(u' ');
        // Indexes are pushed in ascending order, and once per word even if a tag holds the field
        // twice.
        for (int k = 0; k < tags.size(); ++k)
            if (tags[k].contains(field))
                verses[v].push_back(k);
    }
    return verses;
}

} // namespace

class CodesListWindowViewTest : public QObject {
    Q_OBJECT

private slots:
    void gridShowsEveryCodeWithItsControls() {
        Window w;
        QCOMPARE(w.codes.objectName(), u"codesListWindow"_s);
        QCOMPARE(w.codes.windowTitle(),
                 u"قـائـمـة كل الـرمـوز اللغوية في البرنامج   عدد الرموز 599"_s);
        // The grid's row count agrees with the figure in the caption above.
        QCOMPARE(w.codes.grid()->model()->rowCount(), 599);
        // Column 0 is the ordinal and starts at 1.
        QCOMPARE(w.cell(0, 0), u"1"_s);
        QCOMPARE(w.cell(112, 2), u"ب18"_s);
        QCOMPARE(w.cell(112, 1), u"الإعراب: مفعول به"_s);
        QCOMPARE(w.codes.grid()->model()->headerData(2, Qt::Horizontal).toString(), u"رمز البحث"_s);
        const QString captions[] = {u"الاستبدال"_s, u"إضافة بعلامة النقطة"_s, u"إضافة بمسافة"_s,
                                    u"إضافة بعلامة الناقص"_s};
        const QString names[] = {u"transferReplaceButton"_s, u"transferFullStopButton"_s,
                                 u"transferSpaceButton"_s, u"transferMinusButton"_s};
        // k runs from 1, so k == 1 picks the replace button, the only one checked by default.
        for (int k = 1; k <= 4; ++k) {
            auto* b = w.codes.findChild<QRadioButton*>(names[k - 1]);
            QVERIFY(b);
            QCOMPARE(b->text(), captions[k - 1]);
            QCOMPARE(b->isChecked(), k == 1);
        }
        // The hint names the plus key, which the transfer test below uses to return to this box.
        QCOMPARE(w.codes.filterBox()->placeholderText(), u"اضغط (+) لبحث جديد"_s);
        // The description column takes the stored width.
        QCOMPARE(w.codes.descriptionWidth(), 500);
    }

    void filterNarrowsTheGridAndTheCaption() {
        Window w;
        w.codes.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.codes));
        w.codes.filterBox()->setFocus();
        typeInto(w.codes.filterBox(), u"المضارعة"_s);
        const int n = rowsHolding(u"المضارعة"_s);
        // The grid is compared with the independent scan of the code table.
        QCOMPARE(w.codes.grid()->model()->rowCount(), n);
        // The caption's trailing count is rewritten with each keystroke of the filter.
        QVERIFY(w.codes.windowTitle().endsWith(u"عدد الرموز "_s + QString::number(n)));
        // Nothing matched: one empty row.
        typeInto(w.codes.filterBox(), u"ززز"_s);
        // The typed letters were appended, so the filter now reads the earlier word followed by
        // three letters. The model keeps one blank row instead of none, while the caption reports
        // 0; the row count and the caption differ only in this case.
        QCOMPARE(w.codes.grid()->model()->rowCount(), 1);
        QCOMPARE(w.cell(0, 2), QString());
        QVERIFY(w.codes.windowTitle().endsWith(u"عدد الرموز 0"_s));
    }

    void enterAndDoubleClickTransferTheCode() {
        Window w;
        w.codes.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.codes));
        // The box holds a word before the transfer, so the result below shows that the default
        // mode replaces it rather than adding to it.
        w.frame.searchBox()->setText(u"قول"_s);
        w.codes.filterBox()->setFocus();
        typeInto(w.codes.filterBox(), u"كل الأفعال المضارعة"_s);
        // With a single row left, Enter in the filter box transfers that row without a row being
        // picked in the grid.
        QCOMPARE(w.codes.grid()->model()->rowCount(), 1);
        QTest::keyClick(w.codes.filterBox(), Qt::Key_Return);
        QCOMPARE(w.frame.searchBox()->text(), u"ضع"_s);
        // The session's search state is checked as well, so the transfer must reach the session
        // and not only the widget's text.
        QCOMPARE(w.session.searchState().searchBoxText, u"ضع");

        // "+" goes to the filter box with its text selected, "-" to the grid.
        QTest::keyClick(w.codes.grid(), Qt::Key_Plus);
        // The plus key moves focus out of the grid instead of acting on a row.
        QVERIFY(w.codes.filterBox()->hasFocus());
        QCOMPARE(w.codes.filterBox()->selectedText(), w.codes.filterBox()->text());
        // The whole filter text is selected, so these characters replace the old filter instead of
        // being appended to it.
        typeInto(w.codes.filterBox(), u"مفعول به"_s);
        // In the filter box the minus key moves focus to the grid.
        QTest::keyClick(w.codes.filterBox(), Qt::Key_Minus);
        QVERIFY(w.codes.grid()->hasFocus());

        // «إضافة بعلامة النقطة» adds the code with a full stop; a double click takes the row
        // clicked.
        w.codes.findChild<QRadioButton*>(u"transferFullStopButton"_s)->click();
        // Worked case: starting from "ب1 " in full-stop mode, the result is "ب1.ب18", so the
        // trailing space is not kept before the stop.
        w.frame.searchBox()->setText(u"ب1 "_s);
        // Searches the code column of the filtered rows; if several rows match, the last one wins.
        int row = -1;
        for (int r = 0; r < w.codes.grid()->model()->rowCount(); ++r)
            if (w.cell(r, 2) == u"ب18"_s)
                row = r;
        QVERIFY(row >= 0);
        const QModelIndex index = w.codes.grid()->model()->index(row, 2);
        // Scrolled first so that the cell's visual rect lies inside the viewport; the click point
        // is taken from that rect.
        w.codes.grid()->scrollTo(index);
        const QPoint at = w.codes.grid()->visualRect(index).center();
        // The single click selects a cell in the code column before the double click, and that
        // selection decides which column the filter reads afterwards.
        QTest::mouseClick(w.codes.grid()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(w.codes.grid()->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(w.frame.searchBox()->text(), u"ب1.ب18"_s);
        // The code column was selected: the filter now reads the codes.
        QCOMPARE(w.codes.model()->selectedColumn(), CodesColumn::Code);
        w.codes.filterBox()->setFocus();
        // Cleared so that the new text is not appended to the earlier filter.
        w.codes.filterBox()->clear();
        typeInto(w.codes.filterBox(), u"هَا"_s);
        // Matched against the code column now, two rows remain, and they are listed in ordinal
        // order.
        QCOMPARE(w.codes.grid()->model()->rowCount(), 2);
        QCOMPARE(w.cell(0, 0), u"513"_s);
        QCOMPARE(w.cell(1, 0), u"589"_s);
    }

    void windowKeyAndMenuBelongToTheRootState() {
        Window w;
        QAction* codesListItem = w.frame.findChild<QAction*>(u"codesListItem"_s);
        QVERIFY(codesListItem);
        QMenu* linguisticMenu = w.frame.menu(MainMenu::LinguisticStatistics);
        // Before any root state the codes item is disabled and the linguistic menu is hidden.
        QVERIFY(!codesListItem->isEnabled());
        QVERIFY(!linguisticMenu->menuAction()->isVisible());
        // Ctrl+Alt+Y does nothing outside the root state.
        w.frame.searchBox()->setFocus();
        QTest::keyClick(w.frame.searchBox(), Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(!w.codes.isVisible());

        w.setRootState(true);
        QVERIFY(codesListItem->isEnabled());
        QVERIFY(linguisticMenu->menuAction()->isVisible());
        // After the root state is on, the same key combination opens the window.
        QTest::keyClick(w.frame.searchBox(), Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(w.codes.isVisible());
        // Hidden and then reopened through the menu item, so both the shortcut and the item are
        // shown to open it.
        w.codes.hide();
        codesListItem->trigger();
        QVERIFY(w.codes.isVisible());

        // Turning the state off again disables the item and hides the menu once more.
        w.setRootState(false);
        QVERIFY(!codesListItem->isEnabled());
        QVERIFY(!linguisticMenu->menuAction()->isVisible());
    }

    void linguisticMenuHoldsTheFiveSubmenus() {
        Window w;
        w.setRootState(true);
        QMenu* linguisticMenu = w.frame.menu(MainMenu::LinguisticStatistics);
        QStringList titles;
        // Only actions that carry a submenu are collected, so plain items and separators are
        // skipped; the comparison also checks their order.
        for (QAction* a : linguisticMenu->actions())
            if (a->menu())
                titles << a->menu()->title();
        QCOMPARE(titles,
                 (QStringList{u"سوابق"_s, u"لواحق"_s, u"أسماء"_s, u"أفعال"_s, u"حروف وأدوات"_s}));
        // Each submenu is checked against its static table. It is found by its object name, which
        // is held as Latin-1 text.
        for (const LinguisticSubmenuTable& spec : linguisticSubmenus()) {
            auto* submenu =
                linguisticMenu->findChild<QMenu*>(QString::fromLatin1(spec.name.data()));
            QVERIFY(submenu);
            // Separators are actions too, so equal counts mean the submenu holds exactly the
            // table's items and nothing else.
            QCOMPARE(submenu->actions().size(), static_cast<qsizetype>(spec.items.size()));
            for (std::size_t k = 0; k < spec.items.size(); ++k) {
                QAction* a = submenu->actions()[static_cast<qsizetype>(k)];
                QCOMPARE(a->text(),
                         QString::fromStdU16String(std::u16string(spec.items[k].caption)));
                // Each action's data carries the tag from its table row.
                QCOMPARE(a->data().toInt(), spec.items[k].tag);
                // Without a root search the items that would run one stand disabled.
                QCOMPARE(a->isEnabled(), linguisticQueriesAvailable(w.session));
            }
        }
        auto* verbs = linguisticMenu->findChild<QMenu*>(u"LinguisticVerbs"_s);
        QCOMPARE(verbs->actions()[0]->text(), u"كل الأفعال"_s);
    }

    void codeFromTheWindowFindsEveryPresentTenseVerb() {
        Window w;
        // The root state is switched on in the session, and then applyRootState updates the
        // widgets, just as setRootState does.
        QVERIFY(ToggleRootState(w.session));
        w.commands.applyRootState();
        w.frame.searchBox()->setFocus();
        QTest::keyClick(w.frame.searchBox(), Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(w.codes.isVisible());
        w.codes.filterBox()->setFocus();
        typeInto(w.codes.filterBox(), u"المضارعة"_s);
        int row = -1;
        // Picks the row whose description equals the full phrase; other rows that only contain the
        // filter word are skipped.
        for (int r = 0; r < w.codes.grid()->model()->rowCount(); ++r)
            if (w.cell(r, 1) == u"كل الأفعال المضارعة"_s)
                row = r;
        QVERIFY(row >= 0);
        w.codes.grid()->setFocus();
        // The current cell is in the description column, yet Return still transfers that row's
        // code.
        w.codes.grid()->setCurrentIndex(w.codes.grid()->model()->index(row, 1));
        QTest::keyClick(w.codes.grid(), Qt::Key_Return);
        QCOMPARE(w.frame.searchBox()->text(), u"ضع"_s);
        w.search.search(false);

        // The expected verses and word indexes come from a plain scan of the tag strings, not from
        // the search engine.
        const auto expected = wordsCarrying(w.session.corpus(), u"ضع"_s);
        const VerseTable& table = w.session.table();
        // One result row for each verse that holds the code.
        QCOMPARE(table.rowCount(), static_cast<int>(expected.size()));
        // Every present-tense verb of each verse is marked for colouring, and counted.
        for (const ResultRow& r : table.rows()) {
            const int v = QString::fromStdU16String(r[col::VerseNo]).toInt();
            QString marks;
            // Worked case: words 0 and 3 give "0a3a". at() throws for a verse the scan did not
            // find, so an extra result row fails the test instead of passing.
            for (int k : expected.at(v))
                marks += QString::number(k) + u'a';
            QCOMPARE(QString::fromStdU16String(r[col::Hits]), marks);
            // The repetition column equals the number of marked words in the verse.
            QCOMPARE(QString::fromStdU16String(r[col::Repetition]).toInt(),
                     static_cast<int>(expected.at(v).size()));
        }
    }

    void verbsItemOfTheMenuListsEveryVerb() {
        Window w;
        QVERIFY(ToggleRootState(w.session));
        w.commands.applyRootState();
        auto* item = w.frame.findChild<QAction*>(u"LinguisticVerbs1"_s);
        QVERIFY(item);
        // Enabled because the root state was applied just above.
        QVERIFY(item->isEnabled());
        QCOMPARE(item->text(), u"كل الأفعال"_s);
        // Triggering the item fills the search box and runs the search itself; the test makes no
        // call to search().
        item->trigger();
        QCOMPARE(w.frame.searchBox()->text(), u"فع"_s);
        const auto expected = wordsCarrying(w.session.corpus(), u"فع"_s);
        QCOMPARE(w.session.table().rowCount(), static_cast<int>(expected.size()));
        // The view's model has the same row count as the session table, so the displayed grid
        // follows the search.
        QCOMPARE(w.frame.verseTable()->model()->rowCount(), static_cast<int>(expected.size()));
        QVERIFY(w.prompts.notices().empty());
    }
};

QTEST_MAIN(CodesListWindowViewTest)
#include "codes_list_window_view_test.moc"
