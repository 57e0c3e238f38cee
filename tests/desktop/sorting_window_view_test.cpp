// The sorting window «فرز الكلمات والحروف» on the desktop: Alt+S fills it with every word of the
// text, the header sorts it, F12 lists the words of a selected verse, the arrow keys at either end
// say so on the bar for a moment, the letter detail of its menu, its stored options, and a sort of
// a large table that runs in the background and can be given up. Every figure is checked against
// a plain scan of the text made here.

#include "app/main_frame.h"
#include "app/main_keys.h"
#include "app/missing_features.h"
#include "app/qt_text.h"
#include "base/missing_feature.h"
#include "corpus/corpus_store.h"
#include "search/search_commands.h"
#include "session/corpus_switches.h"
#include "session/session.h"
#include "sorting/sort_mark_header.h"
#include "sorting/sorting_window_commands.h"
#include "sorting/sorting_window_state.h"
#include "sorting/sorting_window_view.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"
#include "table/verse_table_view.h"
#include "tools/background_work.h"

#include <QAction>
#include <QClipboard>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <algorithm>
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
    Window() : session{Settings{}, prompts, corpus()} {
        installMissingFeatures(frame, prompts);
        frame.show();
        QApplication::setActiveWindow(&frame);
        QVERIFY(QTest::qWaitForWindowActive(&frame));
    }

    ScriptedPrompts prompts;
    Session session;
    MainFrame frame;
    SortingWindowView sorting{&frame};
    VerseTableView& view = installVerseTable(frame, session);
    SearchCommands& search = installSearchCommands(frame, session, view, nullptr);
    SortingWindowCommands& commands = installSortingWindow(frame, session, sorting, view, &search);

    QAbstractItemModel* grid() const { return sorting.grid()->model(); }
    QString cell(int row, int column) const { return grid()->index(row, column).data().toString(); }
    void clickHeader(int column) {
        QHeaderView* header = sorting.grid()->horizontalHeader();
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }
    void key(Qt::Key k) { QTest::keyClick(sorting.grid(), k); }
    // Selects row `row` (0-based) of the verse table with the mouse.
    void selectVerseRow(int row) {
        QTableView* table = frame.verseTable();
        const QPoint at = table->visualRect(table->model()->index(row, 4)).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    }
};

// The words of a text as a reader counts them: runs of letters and of the ten marks that belong to
// a word (the eight vowel marks, the dagger alef, the small yeh).
QStringList wordsOf(const QString& text) {
    const QString marks = u"\u064E\u064B\u064F\u064C\u0650\u064D\u0652\u0651\u0670\u06E6"_s;
    QStringList words;
    QString word;
    for (const QChar c : text) {
        if (c.isLetter() || marks.contains(c)) {
            word += c;
        } else if (!word.isEmpty()) {
            words << word;
            word.clear();
        }
    }
    if (!word.isEmpty())
        words << word;
    return words;
}

// Letters as every count of the program takes them: letter characters but the small yeh.
qint64 lettersOf(const QString& text) {
    qint64 n = 0;
    for (const QChar c : text)
        n += c.isLetter() && c != QChar(0x06E6);
    return n;
}

// A word without the ten marks the matcher steps over between letters.
QString withoutMarks(const QString& word) {
    const QString marks = u"\u064E\u064B\u064F\u064C\u0650\u064D\u0652\u0651\u0670\u06E6"_s;
    QString out;
    for (const QChar c : word)
        if (!marks.contains(c))
            out += c;
    return out;
}

// Types `text` into `box` a character at a time, as the keyboard would (QTest types ASCII only).
void typeInto(QWidget* box, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &release);
    }
}

QString wholeText() {
    return QString::fromStdU16String(corpus().WholeText());
}

QString verseText(int index) {
    return QString::fromStdU16String(corpus().ActiveLines()[std::size_t(index)]);
}

// Opens the context menu of `widget` and triggers its item `name` (false when it is not there or
// not enabled).
bool chooseFromMenu(QWidget* widget, const QString& name) {
    bool chosen = false;
    QTimer::singleShot(0, widget, [&chosen, name] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            if (action->objectName() == name && action->isEnabled()) {
                chosen = true;
                menu->close();
                action->trigger();
                return;
            }
        menu->close();
    });
    emit widget->customContextMenuRequested(QPoint(4, 4));
    return chosen;
}

// The distinct items of a list in order of first appearance with their counts, as "item=count".
QStringList tally(const QStringList& items) {
    QStringList order;
    QHash<QString, int> counts;
    for (const QString& item : items)
        if (counts[item]++ == 0)
            order << item;
    for (QString& item : order)
        item += u'=' + QString::number(counts[item]);
    return order;
}

} // namespace

class SortingWindowViewTest : public QObject {
    Q_OBJECT

private slots:
    void altSOpensAllWordsWithTheirTotals() {
        Window w;
        QVERIFY(!w.sorting.isVisible());
        w.frame.verseTable()->setFocus();
        QTest::keyClick(w.frame.verseTable(), Qt::Key_S, Qt::AltModifier);
        QVERIFY(w.sorting.isVisible());
        QCOMPARE(w.sorting.windowTitle(), u"فرز كلمات وحروف كل آيات القرآن الكريم"_s);
        QCOMPARE(w.sorting.layoutDirection(), Qt::RightToLeft);

        const QStringList words = wordsOf(wholeText());
        QHash<QString, int> counts;
        for (const QString& word : words)
            ++counts[word];
        const qint64 letters = lettersOf(wholeText());
        QCOMPARE(w.sorting.infoBar()->text(),
                 shownSentence(u"الكلمات "_s + QString::number(words.size()) + u"    النوع "_s +
                               QString::number(counts.size()) + u"    الحروف "_s +
                               QString::number(letters)));
        QCOMPARE(w.grid()->rowCount(), int(counts.size()));
        // In order of first appearance: the first words of the text, with their counts.
        for (int r = 0; r < 4; ++r) {
            QCOMPARE(w.cell(r, 1), QString::number(r + 1));
            QCOMPARE(w.cell(r, 2), words[r]);
            QCOMPARE(w.cell(r, 3), QString::number(lettersOf(words[r])));
            QCOMPARE(w.cell(r, 4), QString::number(counts[words[r]]));
        }
        // The order key, the carried value and the match detail stay hidden; the headers name
        // the element, the measure and the repetition.
        for (int c : {0, 5, 6})
            QVERIFY(w.sorting.grid()->isColumnHidden(c));
        for (int c : {1, 2, 3, 4})
            QVERIFY(!w.sorting.grid()->isColumnHidden(c));
        QCOMPARE(w.grid()->headerData(2, Qt::Horizontal).toString(), u"الكلمة"_s);
        QCOMPARE(w.grid()->headerData(3, Qt::Horizontal).toString(), u"الحروف"_s);
        QCOMPARE(w.grid()->headerData(4, Qt::Horizontal).toString(), u"التكرار"_s);
        // The first row is current and shown in the display box.
        QCOMPARE(w.sorting.grid()->currentIndex().row(), 0);
        QCOMPARE(w.sorting.displayBox()->toPlainText(), words[0]);
        QVERIFY(w.prompts.notices().empty());

        // The button does the same.
        w.sorting.hide();
        w.frame.button(MainButton::AllWords)->click();
        QVERIFY(w.sorting.isVisible());
        QCOMPARE(w.grid()->rowCount(), int(counts.size()));
    }

    void repetitionHeaderPutsTheMostFrequentFirstAndASecondClickReverses() {
        Window w;
        w.frame.button(MainButton::AllWords)->click();
        QHash<QString, int> counts;
        for (const QString& word : wordsOf(wholeText()))
            ++counts[word];
        int most = 0;
        for (const int n : counts)
            most = std::max(most, n);
        QStringList mostFrequent;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() == most)
                mostFrequent << it.key();
        QCOMPARE(mostFrequent.size(), 1);

        w.clickHeader(4);
        QCOMPARE(w.cell(0, 2), mostFrequent.front());
        QCOMPARE(w.cell(0, 4), QString::number(most));
        QCOMPARE(w.cell(0, 1), u"1"_s);
        const int last = w.grid()->rowCount() - 1;
        QCOMPARE(w.cell(last, 4), u"1"_s);
        QCOMPARE(w.sorting.header()->markColumn(), 4);
        // The second look: numeric columns sort largest first (the main window's default).
        QCOMPARE(w.sorting.header()->markLook(), 2);
        const bool down = w.sorting.header()->markDown();
        QCOMPARE(w.sorting.displayBox()->toPlainText(), mostFrequent.front());

        w.clickHeader(4);
        QCOMPARE(w.cell(last, 2), mostFrequent.front());
        QCOMPARE(w.cell(0, 4), u"1"_s);
        // The sequence stays 1..n from the top; the mark flips.
        QCOMPARE(w.cell(0, 1), u"1"_s);
        QCOMPARE(w.cell(last, 1), QString::number(last + 1));
        QCOMPARE(w.sorting.header()->markDown(), !down);

        // Ctrl with a numeric column's header is the repetition-of-repetition window, which this
        // version does not have: it says so and the table stays.
        w.sorting.headerClicked(3, true);
        QCOMPARE(w.prompts.notices().back(), std::u16string(kFeatureMissing));
        QCOMPARE(w.cell(last, 2), mostFrequent.front());

        // The text order brings back the order of first appearance.
        w.clickHeader(1);
        QCOMPARE(w.cell(0, 2), wordsOf(wholeText()).front());
        QCOMPARE(w.sorting.header()->markColumn(), 1);
        QCOMPARE(w.sorting.header()->markLook(), 1);
    }

    void f12ListsTheWordsOfTheSelectedVerseAndInTheRootStateItsRoots() {
        Window w;
        w.view.showAllVerses();
        w.selectVerseRow(1); // 1:2
        QTest::keyClick(w.frame.verseTable(), Qt::Key_F12);
        QVERIFY(w.sorting.isVisible());
        QCOMPARE(w.sorting.windowTitle(), u"فرز كلمات وحروف الآية رقم 2 من سورة الفاتحة"_s);
        const QStringList words = wordsOf(QString::fromStdU16String(corpus().ActiveLines()[1]));
        QCOMPARE(w.grid()->rowCount(), int(words.size()));
        for (int r = 0; r < words.size(); ++r)
            QCOMPARE(w.cell(r, 2), words[r]);

        // In the root state the verse's root entries are listed.
        w.session.searchOptions().setRootSearchState(true);
        QTest::keyClick(w.frame.verseTable(), Qt::Key_F12);
        QStringList roots =
            QString::fromStdU16String(corpus().RootsOfVerse(2)).split(u' ', Qt::SkipEmptyParts);
        roots.removeDuplicates();
        QCOMPARE(w.grid()->rowCount(), int(roots.size()));
        for (int r = 0; r < roots.size(); ++r)
            QCOMPARE(w.cell(r, 2), roots[r]);
        QCOMPARE(w.grid()->headerData(2, Qt::Horizontal).toString(), u"الجذر"_s);
    }

    void inTheRootStateTheSelectedVersesStaySelectedForTheNextCommand() {
        Window w;
        w.view.showAllVerses();
        w.session.searchOptions().setRootSearchState(true);
        // Verses 1:3 to 1:6 selected with the mouse.
        QTableView* table = w.frame.verseTable();
        w.selectVerseRow(2);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          table->visualRect(table->model()->index(5, 4)).center());
        // Their root entries, counted here.
        QStringList roots;
        for (int v = 3; v <= 6; ++v)
            roots << QString::fromStdU16String(corpus().RootsOfVerse(v))
                         .split(u' ', Qt::SkipEmptyParts);
        const auto selectedRows = [table] {
            QList<int> rows;
            for (const QModelIndex& i : table->selectionModel()->selectedRows())
                rows << i.row();
            std::sort(rows.begin(), rows.end());
            return rows;
        };
        // Summarised, then one row per root: both over the same four verses.
        QTest::keyClick(table, Qt::Key_F12);
        QCOMPARE(w.grid()->rowCount(), int(tally(roots).size()));
        QCOMPARE(selectedRows(), (QList<int>{2, 3, 4, 5}));
        QApplication::setActiveWindow(&w.frame);
        QTest::keyClick(table, Qt::Key_F12, Qt::ShiftModifier);
        QCOMPARE(w.sorting.windowTitle(),
                 u"فرز جذور وحروف الآيات المحددة من القرآن الكريم   4 آيات"_s);
        QCOMPARE(w.grid()->rowCount(), int(roots.size()));
        for (int r = 0; r < roots.size(); ++r)
            QCOMPARE(w.cell(r, 2), roots[r]);
    }

    void shiftF12ListsEveryWordAndHidesTheRepetition() {
        Window w;
        w.view.showAllVerses();
        w.selectVerseRow(0); // 1:1
        QTest::keyClick(w.frame.verseTable(), Qt::Key_F12, Qt::ShiftModifier);
        const QStringList words = wordsOf(QString::fromStdU16String(corpus().ActiveLines()[0]));
        QCOMPARE(w.grid()->rowCount(), int(words.size()));
        QVERIFY(w.sorting.grid()->isColumnHidden(4));
        QVERIFY(!w.sorting.grid()->isColumnHidden(3));
    }

    void arrowsAtEitherEndSayThereIsNoRowAndGiveTheBarBack() {
        Window w;
        w.view.showAllVerses();
        w.selectVerseRow(1);
        QTest::keyClick(w.frame.verseTable(), Qt::Key_F12);
        const QString bar = w.sorting.infoBar()->text();
        const int last = w.grid()->rowCount() - 1;
        QVERIFY(last > 0);

        w.key(Qt::Key_Up);
        QCOMPARE(w.sorting.infoBar()->text(), shownSentence(u"لا يوجد سطر قبله"_s));
        QCOMPARE(w.sorting.infoBar()->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0x9B));
        QTRY_COMPARE_WITH_TIMEOUT(w.sorting.infoBar()->text(), bar, 2000);
        QCOMPARE(w.sorting.grid()->currentIndex().row(), 0);

        // Down and, in the right-to-left grid, Left move on.
        for (int r = 0; r < last; ++r)
            w.key(r % 2 ? Qt::Key_Down : Qt::Key_Left);
        QCOMPARE(w.sorting.grid()->currentIndex().row(), last);
        const QString lastBar = w.sorting.infoBar()->text();
        w.key(Qt::Key_Down);
        QCOMPARE(w.sorting.infoBar()->text(), shownSentence(u"لا يوجد سطر بعده"_s));
        QTRY_COMPARE_WITH_TIMEOUT(w.sorting.infoBar()->text(), lastBar, 2000);
        QVERIFY(w.sorting.infoBar()->palette().color(QPalette::Window) != QColor(0xFF, 0xFF, 0x9B));
        QCOMPARE(w.sorting.grid()->currentIndex().row(), last);
        QCOMPARE(w.sorting.displayBox()->toPlainText(), w.cell(last, 2));
    }

    void selectingRowsSumsThemOnTheBar() {
        Window w;
        w.view.showAllVerses();
        w.selectVerseRow(1); // الحمد لله رب العالمين: four words, each once
        QTest::keyClick(w.frame.verseTable(), Qt::Key_F12);
        const QStringList words = wordsOf(QString::fromStdU16String(corpus().ActiveLines()[1]));
        QTest::keyClick(w.sorting.grid(), Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(w.sorting.grid(), Qt::Key_Down, Qt::ShiftModifier);
        const qint64 letters = lettersOf(words[0]) + lettersOf(words[1]) + lettersOf(words[2]);
        QCOMPARE(w.sorting.infoBar()->text(),
                 shownSentence(u"الأسطر 3    الحروف "_s + QString::number(letters) +
                               u"   مجموع الحروف الكلي "_s + QString::number(letters) +
                               u"   مجموع التكرار 3"_s));
    }

    void letterDetailOfTheMenuListsEveryLetter() {
        Window w;
        w.view.showAllVerses();
        w.selectVerseRow(1);
        QTest::keyClick(w.frame.verseTable(), Qt::Key_F12);
        QString letters;
        for (const QString& word : wordsOf(QString::fromStdU16String(corpus().ActiveLines()[1])))
            for (const QChar c : word)
                if (c.isLetter() && c != QChar(0x06E6))
                    letters += c;
        std::unique_ptr<QMenu> menu = w.sorting.buildGridMenu();
        QAction* letterDetail = menu->findChild<QAction*>(u"letterDetailItem"_s);
        QVERIFY(letterDetail && letterDetail->isEnabled());
        letterDetail->trigger();
        QCOMPARE(w.grid()->rowCount(), int(letters.size()));
        for (int r = 0; r < letters.size(); ++r)
            QCOMPARE(w.cell(r, 2), QString(letters[r]));
        QCOMPARE(w.sorting.infoBar()->text(),
                 shownSentence(u"عدد الحروف "_s + QString::number(letters.size())));
        QCOMPARE(w.grid()->headerData(2, Qt::Horizontal).toString(), u"الحرف"_s);
        // Offered no more while the table lists letters, nor the complement in the whole text;
        // the merge of equal letters is; the comparison, which does not take the table yet,
        // stands disabled.
        menu = w.sorting.buildGridMenu();
        QVERIFY(!menu->findChild<QAction*>(u"letterDetailItem"_s)->isEnabled());
        QVERIFY(!menu->findChild<QAction*>(u"complementInTextItem"_s)->isEnabled());
        QVERIFY(menu->findChild<QAction*>(u"summariseTableItem"_s)->isEnabled());
        QVERIFY(!menu->findChild<QAction*>(u"sendToComparisonOneItem"_s)->isEnabled());
    }

    void theWordAtAPlaceOfEveryVerseAndTheConditionStatistics() {
        Window w;
        w.view.showAllVerses();
        QStringList first, last;
        for (int v = 0; v < 6236; ++v) {
            const QStringList words = wordsOf(verseText(v));
            first << words.front();
            last << words.back();
        }
        const auto rows = [&w] {
            QStringList shown;
            for (int r = 0; r < w.grid()->rowCount(); ++r)
                shown << w.cell(r, 2) + u'=' + w.cell(r, 4);
            return shown;
        };
        // «فرز الكلمة رقم ...» (Ctrl+Alt+L) asks for the place: the first word of every verse,
        // summarised.
        w.prompts.queueAnswer(u"1");
        w.frame.findChild<QAction*>(u"sortWordAtPlaceItem"_s)->trigger();
        QVERIFY(w.sorting.isVisible());
        QCOMPARE(rows(), tally(first));
        // «إحصاء الكلمات التي يوجد بها» (Ctrl+F5) with a «==» query: the last word of every verse.
        w.frame.searchBox()->setText(u"==ع=-1"_s);
        w.frame.findChild<QAction*>(u"conditionStatisticsItem"_s)->trigger();
        QCOMPARE(rows(), tally(last));
        // Any other query lists the words that hold it, each word once however many hits it
        // holds.
        w.frame.searchBox()->setText(u"قال"_s);
        w.frame.findChild<QAction*>(u"conditionStatisticsItem"_s)->trigger();
        QStringList holding;
        for (int v = 0; v < 6236; ++v)
            for (const QString& word : wordsOf(verseText(v)))
                if (withoutMarks(word).contains(u"قال"_s))
                    holding << word;
        QVERIFY(holding.size() > 100);
        QCOMPARE(rows(), tally(holding));
        QCOMPARE(w.sorting.windowTitle(),
                 u"إحصاء كل الكلمات التي يوجد بها (قال) في القرآن الكريم كله"_s);
    }

    // The word listings of the menu: their captions and keys follow the search box; the
    // questions are asked before the listing runs; a refusal leaves the window as it was.
    void wordListingsOfTheMenu() {
        Window w;
        w.view.showAllVerses();
        QMenu* menu = w.frame.menu(MainMenu::WordStatistics);
        const auto item = [&w](const QString& name) { return w.frame.findChild<QAction*>(name); };
        const auto rows = [&w] {
            QStringList shown;
            for (int r = 0; r < w.grid()->rowCount(); ++r)
                shown << w.cell(r, 2) + u'=' + w.cell(r, 4);
            return shown;
        };
        QStringList ending;
        for (int v = 0; v < 6236; ++v)
            for (const QString& word : wordsOf(verseText(v)))
                if (withoutMarks(word).endsWith(u"ون"_s))
                    ending << word;
        QVERIFY(ending.size() > 1000);
        w.frame.searchBox()->setText(u"ون"_s);
        emit menu->aboutToShow();
        QCOMPARE(item(u"wordsEndingItem"_s)->text(), u"إحصاء الكلمات التي تنتهي بـ"_s);
        QVERIFY(item(u"wordsEndingItem"_s)->isEnabled());
        item(u"wordsEndingItem"_s)->trigger();
        QVERIFY(w.sorting.isVisible());
        QCOMPARE(w.sorting.windowTitle(),
                 u"إحصاء كل الكلمات التي تنتهي بـ *ون* في القرآن الكريم كله"_s);
        QCOMPARE(rows(), tally(ending));
        const QStringList shown = rows();

        // Ctrl+F9 asks for the number; a word is not one.
        w.prompts.queueAnswer(u"خمسة");
        item(u"wordsOfLengthItem"_s)->trigger();
        QCOMPARE(w.prompts.questions().back().prompt, std::u16string(u"أدخل عدد حروف الكلمة"));
        QCOMPARE(w.prompts.notices().back(), std::u16string(u"أدخل عددا صحيحا"));
        QCOMPARE(rows(), shown);
        // Ctrl+F8 asks for the beginning and the end; a cancel stops.
        w.prompts.queueCancel();
        item(u"wordsBeginningAndEndingItem"_s)->trigger();
        QCOMPARE(w.prompts.questions().back().prompt, std::u16string(u"اكتب بداية الكلمة"));
        QCOMPARE(rows(), shown);
        QCOMPARE(w.prompts.unusedAnswers(), std::size_t{0});

        // A phrase in the box: the begins and ends items are off and their keys do nothing;
        // Ctrl+F5 speaks of phrases; Ctrl+T takes a phrase that begins with a space.
        w.frame.searchBox()->setText(u" قال"_s);
        emit menu->aboutToShow();
        QVERIFY(!item(u"wordsEndingItem"_s)->isEnabled());
        QCOMPARE(item(u"conditionStatisticsItem"_s)->text(), u"إحصاء العبارات التي يوجد بها"_s);
        QVERIFY(item(u"phrasesWithSpaceItem"_s)->isEnabled());
        item(u"phrasesWithSpaceItem"_s)->trigger();
        QVERIFY(w.sorting.windowTitle().startsWith(u"إحصاء كل العبارات التي يوجد بها ( قال)"_s));
        for (int r = 0; r < w.grid()->rowCount(); ++r)
            QVERIFY(withoutMarks(w.cell(r, 2)).startsWith(u" قال"_s));
        // Letters and marks: a symbol of a class turns them off.
        w.frame.searchBox()->setText(u"ك؟"_s);
        emit menu->aboutToShow();
        QVERIFY(!item(u"wordsHoldingInOrderItem"_s)->isEnabled());
        w.frame.searchBox()->setText(u"ممم"_s);
        emit menu->aboutToShow();
        QVERIFY(item(u"wordsHoldingAnyOrderItem"_s)->isEnabled());
        item(u"wordsHoldingAnyOrderItem"_s)->trigger();
        for (int r = 0; r < w.grid()->rowCount(); ++r)
            QVERIFY(w.cell(r, 2).count(u'م') >= 3);
        // The nabra sign, with the Uthmani rendering and a table.
        QVERIFY(item(u"wordsWithNabraItem"_s)->isEnabled());
        // In the root state the captions speak of roots.
        w.session.searchOptions().setRootSearchState(true);
        emit menu->aboutToShow();
        QCOMPARE(item(u"wordsBeginningItem"_s)->text(), u"إحصاء الجذور التي تبدأ بـ"_s);
        w.session.searchOptions().setRootSearchState(false);
    }

    void theDisplayBoxSortsItsWordAndItsLetters() {
        Window w;
        w.view.showAllVerses();
        w.selectVerseRow(1);
        QTextEdit* box = w.frame.displayBox();
        const QStringList words = wordsOf(verseText(1));
        // The caret inside the second word, its first letter selected.
        const int at = box->toPlainText().indexOf(words[1]);
        QVERIFY(at >= 0);
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(at);
        cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
        box->setTextCursor(cursor);
        QVERIFY(chooseFromMenu(box, u"sortSelectionWordsItem"_s));
        QCOMPARE(w.sorting.windowTitle(), u"فرز كلمات وحروف النص المحدد من القرآن الكريم   "_s);
        QCOMPARE(w.grid()->rowCount(), 1);
        QCOMPARE(w.cell(0, 2), words[1]);

        // The letters of a selection over the first two words, one row each.
        cursor.setPosition(0);
        cursor.setPosition(box->toPlainText().indexOf(words[1]) + words[1].size(),
                           QTextCursor::KeepAnchor);
        box->setTextCursor(cursor);
        QVERIFY(chooseFromMenu(box, u"sortSelectionLettersItem"_s));
        QString letters;
        for (const QChar c : words[0] + words[1])
            if (c.isLetter() && c != QChar(0x06E6))
                letters += c;
        QCOMPARE(w.grid()->rowCount(), int(letters.size()));
        QCOMPARE(w.cell(0, 2), QString(letters.front()));
        QVERIFY(w.sorting.grid()->isColumnHidden(4));
        // Without a selection neither is offered.
        cursor.clearSelection();
        box->setTextCursor(cursor);
        QVERIFY(!chooseFromMenu(box, u"sortSelectionWordsItem"_s));
        QVERIFY(!chooseFromMenu(box, u"sortSelectionLettersItem"_s));
    }

    void inTheRootStateTheDisplayBoxKeepsItsSelection() {
        Window w;
        w.view.showAllVerses();
        w.selectVerseRow(1);
        w.session.searchOptions().setRootSearchState(true);
        QTextEdit* box = w.frame.displayBox();
        const QString text = box->toPlainText();
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(0);
        cursor.setPosition(text.size(), QTextCursor::KeepAnchor);
        box->setTextCursor(cursor);
        QVERIFY(chooseFromMenu(box, u"sortSelectionWordsItem"_s));
        QStringList roots =
            QString::fromStdU16String(corpus().RootsOfVerse(2)).split(u' ', Qt::SkipEmptyParts);
        roots.removeDuplicates();
        QCOMPARE(w.grid()->rowCount(), int(roots.size()));
        // Still selected: the letters of the same selection, one row each.
        QCOMPARE(box->textCursor().selectedText(), text);
        QVERIFY(chooseFromMenu(box, u"sortSelectionLettersItem"_s));
        QCOMPARE(w.grid()->rowCount(), int(lettersOf(text)));
    }

    void theRootListingOfTheSearchBoxOpensHere() {
        Window w;
        w.view.showAllVerses();
        w.session.searchOptions().setRootSearchState(true);
        w.frame.searchBox()->setText(u"علم"_s);
        QVERIFY(chooseFromMenu(w.frame.searchBox(), u"sortRootQueryWordsItem"_s));
        QVERIFY(w.sorting.isVisible());
        QCOMPARE(w.sorting.windowTitle(), u"مفردات الأصل ( علم )"_s);
        // Every word whose root entry is علم, once.
        qint64 expected = 0;
        for (int v = 1; v <= 6236; ++v)
            expected += QString::fromStdU16String(corpus().RootsOfVerse(v))
                            .split(u' ', Qt::SkipEmptyParts)
                            .count(u"علم"_s);
        qint64 listed = 0;
        for (int r = 0; r < w.grid()->rowCount(); ++r)
            listed += w.cell(r, 4).toLongLong();
        QCOMPARE(listed, expected);
        // The menu of the main window speaks of roots.
        QMenu* menu = w.frame.menu(MainMenu::WordStatistics);
        QAction* distinguishing = w.frame.findChild<QAction*>(u"sortDistinguishingWordsItem"_s);
        emit menu->aboutToShow();
        QCOMPARE(distinguishing->text(),
                 u"إحصاء الجذور التي تتميز بها الآيات المُحددة عن باقي آيات الجدول"_s);
        QCOMPARE(w.frame.findChild<QAction*>(u"conditionStatisticsItem"_s)->text(),
                 u"إحصاء الجذور التي يوجد بها"_s);

        // Not offered outside the root state, where the captions speak of words again.
        w.session.searchOptions().setRootSearchState(false);
        QVERIFY(!chooseFromMenu(w.frame.searchBox(), u"sortRootQueryWordsItem"_s));
        emit menu->aboutToShow();
        QCOMPARE(distinguishing->text(),
                 u"إحصاء الكلمات التي تتميز بها الآيات المُحددة عن باقي آيات الجدول"_s);
    }

    void aNewCountKindMeasuresTheRowsAgain() {
        Window w;
        w.view.showAllVerses();
        w.selectVerseRow(1);
        QTest::keyClick(w.frame.verseTable(), Qt::Key_F12);
        QVERIFY(CorpusSwitches(w.session).chooseColumnMeasure(ColumnMeasureChoice::Diacritics));
        w.sorting.countingChanged();
        QCOMPARE(w.grid()->headerData(3, Qt::Horizontal).toString(), u"الحركات"_s);
        // The eight vowel marks of each word.
        const QStringList words = wordsOf(verseText(1));
        for (int r = 0; r < words.size(); ++r) {
            int marks = 0;
            for (const QChar c : words[r])
                marks += c.unicode() >= 0x064B && c.unicode() <= 0x0652;
            QCOMPARE(w.cell(r, 3), QString::number(marks));
        }
        // The letter boxes count marks now.
        QVERIFY(w.sorting.allLettersBox()->item(0)->text().startsWith(u"الحركات "_s));
    }

    void aNewCountKindPutsItsTotalsOnTheBar() {
        Window w;
        w.view.showAllVerses();
        w.selectVerseRow(1);
        QTest::keyClick(w.frame.verseTable(), Qt::Key_F12);
        const QStringList words = wordsOf(verseText(1));
        // The eight vowel marks of a word, counted here.
        const auto marksOf = [](const QString& word) {
            int n = 0;
            for (const QChar c : word)
                n += c.unicode() >= 0x064B && c.unicode() <= 0x0652;
            return n;
        };
        QVERIFY(CorpusSwitches(w.session).chooseColumnMeasure(ColumnMeasureChoice::Diacritics));
        w.sorting.countingChanged();
        // Each word of the verse once: the total is the marks of the verse's words.
        int marks = 0;
        for (const QString& word : words)
            marks += marksOf(word);
        QCOMPARE(w.sorting.infoBar()->text(),
                 shownSentence(u"الكلمات "_s + QString::number(words.size()) + u"    النوع "_s +
                               QString::number(words.size()) + u"    الحركات "_s +
                               QString::number(marks)));
        // Two rows selected: their summary in marks, and again after the letters come back.
        QTest::keyClick(w.sorting.grid(), Qt::Key_Down, Qt::ShiftModifier);
        const int two = marksOf(words[0]) + marksOf(words[1]);
        QCOMPARE(w.sorting.infoBar()->text(),
                 shownSentence(u"الأسطر 2    الحركات "_s + QString::number(two) +
                               u"   مجموع الحركات الكلي "_s + QString::number(two) +
                               u"   مجموع التكرار 2"_s));
        QVERIFY(CorpusSwitches(w.session).chooseColumnMeasure(ColumnMeasureChoice::Letters));
        w.sorting.countingChanged();
        const qint64 letters = lettersOf(words[0]) + lettersOf(words[1]);
        QCOMPARE(w.sorting.infoBar()->text(),
                 shownSentence(u"الأسطر 2    الحروف "_s + QString::number(letters) +
                               u"   مجموع الحروف الكلي "_s + QString::number(letters) +
                               u"   مجموع التكرار 2"_s));
    }

    void letterBoxesCountTheLettersAndAddThemUp() {
        Window w;
        w.view.showAllVerses();
        w.selectVerseRow(1);
        QTest::keyClick(w.frame.verseTable(), Qt::Key_F12);
        const QStringList words = wordsOf(verseText(1));
        QListWidget* all = w.sorting.allLettersBox();
        QListWidget* selected = w.sorting.selectedLettersBox();
        // The head lines, then one "count = letter" line per letter whose counts add up.
        const auto entries = [](QListWidget* box) {
            QList<qint64> counts;
            for (int i = 3; i < box->count(); ++i)
                counts << box->item(i)->text().section(u" = "_s, 0, 0).trimmed().toLongLong();
            return counts;
        };
        const auto sum = [](const QList<qint64>& counts) {
            qint64 n = 0;
            for (const qint64 c : counts)
                n += c;
            return n;
        };
        QCOMPARE(all->item(1)->text(), u"المجموع "_s + QString::number(lettersOf(verseText(1))));
        QCOMPARE(sum(entries(all)), lettersOf(verseText(1)));
        QCOMPARE(all->item(0)->text(), u"الحروف "_s + QString::number(all->count() - 3));
        QCOMPARE(all->item(2)->text(), u"-----------------"_s);
        // The selection's box: the first word.
        QCOMPARE(selected->item(1)->text(), u"المجموع "_s + QString::number(lettersOf(words[0])));
        QTest::keyClick(w.sorting.grid(), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(selected->item(1)->text(),
                 u"المجموع "_s + QString::number(lettersOf(words[0]) + lettersOf(words[1])));

        // A click: the count on the bar.
        const QList<qint64> counts = entries(all);
        all->setCurrentRow(3);
        emit all->itemClicked(all->item(3));
        QVERIFY(w.sorting.infoBar()->text().endsWith(
            shownSentence(u"  =  "_s + QString::number(counts[0]))));
        // With the running sum on, clicks add up; a double click on the bar starts again.
        std::unique_ptr<QMenu> menu = w.sorting.buildLetterBoxMenu(all);
        QAction* letterSum = menu->findChild<QAction*>(u"letterSumItem"_s);
        QVERIFY(letterSum && !letterSum->isChecked());
        letterSum->trigger();
        emit all->itemClicked(all->item(3));
        emit all->itemClicked(all->item(4));
        QVERIFY(w.sorting.infoBar()->text().contains(
            shownSentence(u"  =  "_s + QString::number(counts[0] + counts[1]))));
        QTest::mouseDClick(w.sorting.infoBar(), Qt::LeftButton);
        QCOMPARE(w.sorting.infoBar()->text(),
                 shownSentence(QString::fromStdU16String(w.session.sorting().table.infoBar)));
        // «إحصاء حروف العناصر بتكراراتها» is offered while the repetition column shows, and the
        // copy works.
        QVERIFY(menu->findChild<QAction*>(u"countRepetitionsItem"_s)->isEnabled());
        menu->findChild<QAction*>(u"copyLettersItem"_s)->trigger();
        QCOMPARE(QApplication::clipboard()->text().split(u'\n').size(), all->count());
    }

    void backgroundWorkShowsAGaugeHoldsTheInputAndCanBeGivenUp() {
        Window w;
        const auto stopWhenShown = [](bool& shown) {
            auto* timer = new QTimer;
            QObject::connect(timer, &QTimer::timeout, [&shown] {
                if (QWidget* gauge = BackgroundGauge()) {
                    shown = true;
                    if (auto* stop = gauge->findChild<QPushButton*>())
                        stop->click();
                }
            });
            timer->start(10);
            return std::unique_ptr<QTimer>(timer);
        };
        // Work of half a second: the gauge shows, «إيقاف» gives it up, and the work still ends
        // before the call returns.
        bool shown = false;
        bool ended = false;
        std::unique_ptr<QTimer> stopper = stopWhenShown(shown);
        // A key typed meanwhile never reaches the main window.
        QTimer::singleShot(200, [&w] { QTest::keyClicks(w.frame.searchBox(), u"abc"_s); });
        const bool done = RunInBackground(w.frame, u"..."_s, [&ended] {
            QThread::msleep(500);
            ended = true;
        });
        stopper.reset();
        QVERIFY(shown);
        QVERIFY(ended);
        QVERIFY(!done);
        QVERIFY(BackgroundGauge() == nullptr);
        QVERIFY(w.frame.searchBox()->text().isEmpty());
        QVERIFY(w.frame.updatesEnabled());
        // Left alone, it is done.
        QVERIFY(RunInBackground(w.frame, u"..."_s, [] { QThread::msleep(150); }));
    }

    void aFillingOfRootStateItemsOverEveryVerse() {
        Window w;
        w.view.showAllVerses();
        // Every item of every word's tag string, on a worker thread.
        w.session.searchOptions().setRootSearchState(true);
        w.session.roots().statisticsKind = 7;
        w.frame.findChild<QAction*>(u"sortTableRowsItem"_s)->trigger();
        QVERIFY(w.sorting.isVisible());
        QVERIFY(w.grid()->rowCount() > 0);
        QCOMPARE(w.sorting.windowTitle(), u"فرز جذور وحروف كل آيات القرآن الكريم"_s);
        QVERIFY(w.prompts.notices().empty());
    }

    void storedOptionsComeBackAsTheyWereLeft() {
        Window w;
        w.sorting.show();
        w.sorting.applySettings({260, true, false});
        QVERIFY(!w.sorting.allLettersBox()->isVisible());
        QVERIFY(w.sorting.selectedLettersBox()->isVisible());
        Settings::SortingWindow taken;
        w.sorting.takeSettings(taken);
        QCOMPARE(taken, (Settings::SortingWindow{260, true, false}));
        QVERIFY(w.sorting.grid()->columnWidth(2) >= 260);
        // The menu's check item shows the box again, and that is what is kept.
        std::unique_ptr<QMenu> menu = w.sorting.buildGridMenu();
        QAction* hideBox = menu->findChild<QAction*>(u"hideAllLettersBoxItem"_s);
        if (!hideBox)
            for (QAction* a : menu->actions())
                if (a->objectName() == u"hideAllLettersBoxItem"_s)
                    hideBox = a;
        QVERIFY(hideBox && hideBox->isChecked());
        hideBox->trigger();
        QVERIFY(w.sorting.allLettersBox()->isVisible());
        w.sorting.takeSettings(taken);
        QVERIFY(!taken.hideOption);
    }

    void theSearchBoxTheMenuAndTheButtonsWorkOnTheTable() {
        Window w;
        QTest::keyClick(w.frame.verseTable(), Qt::Key_S, Qt::AltModifier);
        const QStringList words = wordsOf(wholeText());
        QHash<QString, int> counts;
        QStringList distinct;
        for (const QString& word : words)
            if (counts[word]++ == 0)
                distinct << word;
        QCOMPARE(w.grid()->rowCount(), int(distinct.size()));

        // Typed in the search box: the words that hold the letters (the marks between them are
        // stepped over); the box emptied brings the whole table back.
        QLineEdit* box = w.sorting.searchBox();
        typeInto(box, u"رحم"_s);
        qint64 holding = 0;
        for (const QString& word : distinct)
            holding += withoutMarks(word).contains(u"رحم"_s);
        // A table of 20,000 rows or more is searched on a worker.
        QTRY_COMPARE_WITH_TIMEOUT(w.grid()->rowCount(), int(holding), 30000);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTRY_COMPARE_WITH_TIMEOUT(w.grid()->rowCount(), int(distinct.size()), 30000);

        // «الحصر بين عددين» › «التكرار» 1, 1: the words met once.
        w.prompts.queueAnswer(u"1");
        w.prompts.queueAnswer(u"1");
        std::unique_ptr<QMenu> menu = w.sorting.buildGridMenu();
        QMenu* between = menu->findChild<QMenu*>(u"betweenTwoNumbersItem"_s);
        QVERIFY(between && between->isEnabled());
        QAction* onRepetition = between->findChild<QAction*>(u"repetitionColumnItem"_s);
        QVERIFY(onRepetition && onRepetition->isEnabled());
        onRepetition->trigger();
        QStringList once;
        for (const QString& word : distinct)
            if (counts.value(word) == 1)
                once << word;
        QCOMPARE(w.grid()->rowCount(), int(once.size()));
        QCOMPARE(w.cell(0, 2), once.front());
        QCOMPARE(w.cell(0, 1), u"1"_s);

        // Del removes the current row; «اعتماد الجدول» is offered and makes this the table the
        // search box reads.
        w.sorting.grid()->setFocus();
        w.key(Qt::Key_Delete);
        QCOMPARE(w.grid()->rowCount(), int(once.size()) - 1);
        QCOMPARE(w.cell(0, 2), once[1]);
        auto* adopt = w.sorting.findChild<QPushButton*>(u"adoptTableButton"_s);
        QVERIFY(adopt && adopt->isEnabled());
        QTest::mouseClick(adopt, Qt::LeftButton);
        QVERIFY(!adopt->isEnabled());
        typeInto(box, u"_رحم"_s);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(w.grid()->rowCount(), int(once.size()) - 1);

        // «نسخ الجدول»: the caption, the bar, then the rows between their rules.
        QTest::mouseClick(w.sorting.findChild<QPushButton*>(u"copyTableButton"_s), Qt::LeftButton);
        const QStringList copied = QApplication::clipboard()->text().split(u"\r\n"_s);
        QCOMPARE(copied.at(1), QString::fromStdU16String(w.session.sorting().table.infoBar));
        QVERIFY(copied.at(5).startsWith(u"1\t"_s + once[1] + u"\t"_s));
        QCOMPARE(w.prompts.unusedAnswers(), 0u);
    }

    void largeTableSortsInTheBackgroundAndCanBeGivenUp() {
        Window w;
        w.view.showAllVerses();
        // Every word of the text, one row each.
        QAction* oneByOne = w.frame.findChild<QAction*>(u"sortTableRowsOneByOneItem"_s);
        QVERIFY(oneByOne);
        oneByOne->trigger();
        const QStringList words = wordsOf(wholeText());
        QCOMPARE(w.grid()->rowCount(), int(words.size()));
        QCOMPARE(w.sorting.windowTitle(), u"فرز كلمات وحروف كل آيات القرآن الكريم"_s);

        // Given up at once: the table stays as it was.
        w.clickHeader(1);
        QVERIFY(w.sorting.working());
        QVERIFY(w.sorting.gauge()->isVisible());
        w.sorting.cancelWork();
        QVERIFY(!w.sorting.working());
        QVERIFY(!w.sorting.gauge()->isVisible());
        QTest::qWait(50);
        QCOMPARE(w.cell(0, 2), words.front());

        // The text order, then its reversal: the last word of the text comes first.
        w.clickHeader(1);
        QTRY_VERIFY_WITH_TIMEOUT(!w.sorting.working(), 60000);
        QCOMPARE(w.cell(0, 2), words.front());
        w.clickHeader(1);
        QTRY_VERIFY_WITH_TIMEOUT(!w.sorting.working(), 60000);
        QCOMPARE(w.cell(0, 2), words.back());
        QCOMPARE(w.cell(0, 1), u"1"_s);
        QVERIFY(!w.sorting.gauge()->isVisible());
    }
};

QTEST_MAIN(SortingWindowViewTest)
#include "sorting_window_view_test.moc"
