/*
 * Tests the statement panel and the info label of the main frame against a session, a verse table
 * view and a frame installed together. Most tests share a synthetic corpus built once and get a
 * fresh session, frame, view and panel from init, which cleanup tears down. Each test drives the
 * grid, the display box or a menu action, then compares the info label text, the statement list's
 * lines or the clipboard with values worked out in the test. The first test builds its own session
 * and frame on the rendering-six corpus, with the numbered code table and the numeric order on.
 */
#include "app/category_panel.h"
#include "app/label_line.h"
#include "app/main_frame.h"
#include "app/qt_text.h"
#include "corpus/carried_data.h"
#include "corpus/corpus_store.h"
#include "corpus/corpus_tables.h"
#include "letter_codes/numeric_order_lines.h"
#include "session/session.h"
#include "statements/statement_panel.h"
#include "support/numbered_code_table.h"
#include "support/rendering_settings.h"
#include "support/rendering_six_corpus.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"
#include "table/verse_table_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QTableView>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

using namespace mizwar;
using namespace mizwar::desktop;

namespace {

// 6,236 short verses: verse v has 1 + v % 7 words, each «قال».
int wordsOfVerse(int v) {
    return 1 + v % 7;
}

// Built on the first call and shared by every later test, so the six thousand verse lines are made
// only once.
const CorpusStore& corpus() {
    static const CorpusStore store = [] {
        CarriedData data;
        for (int v = 1; v <= 6236; ++v) {
            std::u16string line = u"قال";
            // The loop adds one word fewer than wordsOfVerse(v), because the line already starts
            // with one: verse 1 gets 2 words and verse 6 gets 7.
            for (int w = 1; w < wordsOfVerse(v); ++w)
                line += u" قال";
            data.uthmaniSeparated.push_back(line);
        }
        // Both separated forms get the same lines, so whichever form the session treats as active,
        // the counts the tests expect stay the same.
        data.standardSeparated = data.uthmaniSeparated;
        return CorpusStore(std::move(data));
    }();
    return store;
}

// Collects the list's lines in order, for membership checks and for comparing with the copied
// clipboard text.
QStringList items(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace

class StatementPanelTest : public QObject {
    Q_OBJECT
private slots:
    void aSelectedSurahShowsTheHeadOfItsNumericOrderAndCopiesItWhole() {
        // Rendering 6, the numbered code table with the numeric order on, البقرة in surah mode.
        ScriptedPrompts prompts;
        // This session is local to the test, so the three code-state fields below must be set
        // before the table is shown and a row is chosen.
        Session session(test::renderingSix(), prompts, test::renderingSixCorpus());
        CodeState& codes = session.codes();
        codes.table = test::numberedCodeTable();
        codes.featureOn = true;
        codes.numericOrder = true;
        MainFrame frame;
        VerseTableView& view = installVerseTable(frame, session);
        installStatementPanel(frame, session, view);
        frame.resize(1280, 800);
        frame.show();
        QApplication::setActiveWindow(&frame);
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        session.table().ShowAllSurahs();
        view.refresh();
        view.setSurahDisplay(true, false);
        QTableView* grid = frame.verseTable();
        // With surah display on, row 1 of the grid is the second surah, whose lines are bounds[1]
        // up to bounds[2] below.
        grid->setCurrentIndex(grid->model()->index(1, 2));
        QTextEdit* display = frame.displayBox();
        display->setFocus();
        QTRY_VERIFY(display->hasFocus());
        // Selecting all of the focused display box gives a selection, so the label shows the
        // numeric order rather than the row's line.
        display->selectAll();

        // The order read off the surah's verses: a letter's value is its row (ٱ is 0).
        const std::u16string rows = u"ابتثجحخدذرزسشصضطظعغفقكلمنهويءأإآىئؤة";
        std::u16string order;
        const auto bounds = CorpusTables::SurahBounds();
        // Each character found in rows maps to its index plus one, U+0671 maps to 0, and any other
        // character, such as a space, adds nothing; the numbers are joined by dots.
        for (std::size_t i = bounds[1]; i < bounds[2]; ++i)
            for (const char16_t c : test::renderingSixCorpus().ActiveLines()[i]) {
                const std::size_t at = rows.find(c);
                if (c != u'\u0671' && at == std::u16string::npos)
                    continue;
                if (!order.empty())
                    order += u'.';
                order += c == u'\u0671' ? u"0" : QString::number(at + 1).toStdU16String();
            }
        QCOMPARE(order.size(), 71679u);
        const std::u16string whole = session.table().infoLabel();
        // The selection's line is the order after its label.
        QCOMPARE(whole, u"    الترتيب الرقمي " + order);
        // The label shows only a bounded form of the long line, but copying it must still give the
        // whole order.
        QVERIFY(ShownLabelLine(whole).size() <= 1002);
        QCOMPARE(frame.infoLabel()->text(), shownSentence(ShownLabelLine(whole)));
        QCOMPARE(labelTextForCopy(*frame.infoLabel()), qs(whole));
    }

    // Qt Test calls init before each test function and cleanup after it, so each of the remaining
    // tests starts with an empty statement list and no selection.
    void init() {
        session_ = std::make_unique<Session>(Settings{}, prompts_, corpus());
        frame_ = std::make_unique<MainFrame>();
        view_ = &installVerseTable(*frame_, *session_);
        panel_ = &installStatementPanel(*frame_, *session_, *view_);
        frame_->resize(1280, 800);
        frame_->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
    }
    void cleanup() {
        // The frame goes first because its panels were installed with references into the session.
        frame_.reset();
        session_.reset();
    }

    void listsTheClickedVerseWhileExpanded() {
        QListWidget* list = frame_->findChild<QListWidget*>(QStringLiteral("statementList"));
        QVERIFY(list);
        // The list stays empty until the statements panel is expanded and a verse is chosen.
        QCOMPARE(list->count(), 0);
        frame_->categoryPanel(OptionsPanel::Statements)->setCollapsed(false);
        QTableView* grid = frame_->verseTable();
        // Rows are zero-based, so row 261 is the 262nd verse, which is the 262 in the expected
        // order line.
        grid->setCurrentIndex(grid->model()->index(261, 2)); // 2:255 in the full table
        QCOMPARE(list->item(0)->text(), QStringLiteral("        --- البقرة الآية 255 ---"));
        QVERIFY(items(list).contains(QStringLiteral("ترتيب الآية في المصحف 262 = 2.131")));
        // The list is as high as its lines and two more.
        QVERIFY(list->height() >= (list->count() + 2) * list->sizeHintForRow(0));
        // «نسخ ما في قائمة البيانات» copies the lines.
        QAction* copy = list->findChild<QAction*>(QStringLiteral("copyStatementsItem"));
        QVERIFY(copy);
        copy->trigger();
        // The copied text is the list's lines joined by newlines, with no trailing newline.
        QCOMPARE(QApplication::clipboard()->text(), items(list).join(QLatin1Char('\n')));
    }

    void threeSelectedRowsPutTheirSummaryOnTheLabel() {
        frame_->categoryPanel(OptionsPanel::Statements)->setCollapsed(false);
        QTableView* grid = frame_->verseTable();
        // The current index is set first, so the display box shows a row before the three-row
        // selection replaces it.
        grid->setCurrentIndex(grid->model()->index(0, 2));
        grid->selectionModel()->select(
            QItemSelection(grid->model()->index(0, 0), grid->model()->index(2, 7)),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // The release is sent after the programmatic selection, as at the end of a click, before
        // the label is read.
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton);
        // Every word is three letters, so verses 1 to 3 give 2 + 3 + 4 = 9 words and 27 letters.
        const int words = wordsOfVerse(1) + wordsOfVerse(2) + wordsOfVerse(3);
        QCOMPARE(
            frame_->infoLabel()->text(),
            shownSentence(QStringLiteral("الآيات المحددة 3     الكلمات %1    الحروف %2    السور 1")
                              .arg(words)
                              .arg(3 * words)));
        QListWidget* list = frame_->findChild<QListWidget*>(QStringLiteral("statementList"));
        QCOMPARE(list->item(0)->text(),
                 QStringLiteral("     -- بيانات الأسطر المحددة من الجدول --"));
        // The display box shows the bottom row.
        QCOMPARE(frame_->displayBox()->toPlainText(),
                 QString::fromStdU16String(corpus().ActiveLine(3)));
        // A change of measure shows the grid again and keeps the three rows selected: the
        // statement and the label still speak of them.
        const QString summary = frame_->infoLabel()->text();
        // Refreshing the view rebuilds the grid, and recompute is called on its own, so the
        // summary must survive both without the selection being made again.
        view_->refresh();
        panel_->recompute();
        QCOMPARE(grid->selectionModel()->selectedRows().size(), 3);
        QCOMPARE(frame_->infoLabel()->text(), summary);
        QCOMPARE(list->item(0)->text(),
                 QStringLiteral("     -- بيانات الأسطر المحددة من الجدول --"));
    }

    void selectingInTheDisplayBoxAddsTheSelectionStatement() {
        frame_->categoryPanel(OptionsPanel::Statements)->setCollapsed(false);
        QTextEdit* display = frame_->displayBox();
        display->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
        QTRY_VERIFY(display->hasFocus());
        // Positions 0 to 3 cover the first three-letter word of the fatiha's first line, giving 1
        // word and 3 letters.
        QTextCursor cursor(display->document());
        cursor.setPosition(0);
        cursor.setPosition(3, QTextCursor::KeepAnchor);
        display->setTextCursor(cursor);
        QVERIFY(frame_->infoLabel()->text().startsWith(
            shownSentence(QStringLiteral("الكلمات 1    الحروف 3"))));
        QListWidget* list = frame_->findChild<QListWidget*>(QStringLiteral("statementList"));
        const QStringList lines = items(list);
        QCOMPARE(lines.value(0), QStringLiteral("        --- بيانات النص المحدد ---"));
        const int heading =
            static_cast<int>(lines.indexOf(QStringLiteral("--- تكرار ( قال ) ---")));
        QVERIFY(heading > 0);
        // Every word in the corpus is the same word, so its count over the whole corpus equals the
        // sum of words over all 6,236 verses.
        long long all = 0;
        for (int v = 1; v <= 6236; ++v)
            all += wordsOfVerse(v);
        QVERIFY(lines.value(heading + 1).startsWith(QStringLiteral("المصحف %1 = ").arg(all)));
        // Spaces only bring the row's line back.
        cursor.setPosition(3);
        // Position 3 to 4 is the space after the first word; a selection of spaces alone falls
        // back to the current row's line and heading.
        cursor.setPosition(4, QTextCursor::KeepAnchor);
        display->setTextCursor(cursor);
        QCOMPARE(frame_->infoLabel()->text(), shownSentence(session_->table().rowInfoLine()));
        QCOMPARE(list->item(0)->text(), QStringLiteral("        --- الفاتحة الآية 1 ---"));
    }

    void numericOrderItemFollowsTheCodeFeature() {
        QAction* numericOrder = frame_->findChild<QAction*>(QStringLiteral("numericOrderItem"));
        QVERIFY(numericOrder);
        QCOMPARE(numericOrder->text(), QStringLiteral("تفعيل الترتيب الرقمي"));
        // The default settings leave the code feature off, so the item stays disabled until the
        // feature is on and a menu is requested.
        QVERIFY(!numericOrder->isEnabled()); // the code feature is off
        // The item takes the code state as the display box's menu opens (no menu opens here).
        QTextEdit* display = frame_->displayBox();
        // With a custom policy, Qt emits customContextMenuRequested instead of running the
        // widget's own menu, so sending the event updates the item without a blocking menu.
        display->setContextMenuPolicy(Qt::CustomContextMenu);
        session_->codes().featureOn = true;
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                display->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(display, &event);
        QVERIFY(numericOrder->isEnabled());
        QVERIFY(!numericOrder->isChecked());
        // Choosing it switches the numeric order on: a selection shows its numeric order alone.
        numericOrder->trigger();
        QVERIFY(session_->codes().numericOrder);
        display->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
        QTRY_VERIFY(display->hasFocus());
        QTextCursor cursor(display->document());
        cursor.setPosition(0);
        cursor.setPosition(3, QTextCursor::KeepAnchor);
        display->setTextCursor(cursor);
        // With the numeric order on, the label shows only the order line for the selected word,
        // one number for each of its three characters.
        QCOMPARE(frame_->infoLabel()->text(),
                 shownSentence(QStringLiteral("    الترتيب الرقمي 0.0.0")));
    }

private:
    // Kept for the object's whole life, since each session made in init is given a reference to
    // it.
    ScriptedPrompts prompts_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<MainFrame> frame_;
    VerseTableView* view_ = nullptr;
    StatementPanel* panel_ = nullptr;
};

QTEST_MAIN(StatementPanelTest)
#include "statement_panel_test.moc"
