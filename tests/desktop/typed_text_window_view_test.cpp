// The window «إحصاء نص مكتوب أو منسوخ» on the desktop: Ctrl+R in «أدوات البرنامج» shows it, a
// selection writes its statement line, the label's «نسخ» copies it, the buttons follow the text, a
// surah pasted and sorted by the box's menu fills the sorting window, and the letter box pads to
// five digits while the window is shown. Figures are checked against a plain scan made here.

#include "app/label_line.h"
#include "app/main_frame.h"
#include "app/missing_features.h"
#include "app/qt_text.h"
#include "corpus/corpus_store.h"
#include "corpus/corpus_tables.h"
#include "counting/typed_text_commands.h"
#include "counting/typed_text_window_view.h"
#include "letter_codes/numeric_order_lines.h"
#include "search/search_commands.h"
#include "session/session.h"
#include "sorting/sorting_window_commands.h"
#include "sorting/sorting_window_view.h"
#include "support/numbered_code_table.h"
#include "support/rendering_settings.h"
#include "support/rendering_six_corpus.h"
#include "support/scripted_prompts.h"
#include "table/verse_table_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

using namespace mizwar;
using namespace mizwar::desktop;
using namespace Qt::StringLiterals;

namespace {

struct Window {
    Window() : session{test::renderingSix(), prompts, test::renderingSixCorpus()} {
        installTypedTextCommands(frame, session, typed, commands);
        installMissingFeatures(frame, prompts);
        frame.show();
        QApplication::setActiveWindow(&frame);
        QVERIFY(QTest::qWaitForWindowActive(&frame));
    }

    ScriptedPrompts prompts;
    Session session;
    MainFrame frame;
    SortingWindowView sorting{&frame};
    TypedTextWindowView typed{&frame};
    VerseTableView& view = installVerseTable(frame, session);
    SearchCommands& search = installSearchCommands(frame, session, view, nullptr);
    SortingWindowCommands& commands = installSortingWindow(frame, session, sorting, view, &search);

    QPushButton* button(const QString& name) const { return typed.findChild<QPushButton*>(name); }
    QAction* item(const QString& name) const { return typed.findChild<QAction*>(name); }
    void select(int from, int to) {
        QTextCursor cursor(typed.textBox()->document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        typed.textBox()->setTextCursor(cursor);
    }
};

// Surah `s` as the display box shows it in surah mode: each verse and its number on a line.
QString pastedSurah(SurahNo s) {
    QString text;
    const auto bounds = CorpusTables::SurahBounds();
    for (std::size_t i = bounds[s - 1]; i < bounds[s]; ++i)
        text += QString::fromStdU16String(test::renderingSixCorpus().ActiveLines()[i]) + u' ' +
                QString::number(i - bounds[s - 1] + 1) + u'\n';
    return text;
}

// The words of a text: runs of letters (rendering 6 has no marks).
QStringList wordsOf(const QString& text) {
    QStringList words;
    QString word;
    for (const QChar c : text + u' ') {
        if (c.isLetter()) {
            word += c;
        } else if (!word.isEmpty()) {
            words << word;
            word.clear();
        }
    }
    return words;
}

} // namespace

class TypedTextWindowViewTest : public QObject {
    Q_OBJECT

private slots:
    void ctrlRShowsTheWindowAndASelectionGetsItsLine() {
        Window w;
        QAction* show = w.frame.findChild<QAction*>(u"typedTextItem"_s);
        QVERIFY(show);
        QCOMPARE(show->text(), u"إحصاء كلمات وحروف نص مكتوب أو خارجي ..."_s);
        QCOMPARE(show->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        QCOMPARE(show->parent(), w.frame.menu(MainMenu::Tools));
        show->trigger();
        QVERIFY(w.typed.isVisible());
        QCOMPARE(w.typed.windowTitle(), u"إحصاء نص مكتوب أو منسوخ"_s);
        QCOMPARE(w.typed.textBox()->toPlainText(), u"بسم الله الرحمن الرحيم"_s);
        QCOMPARE(w.typed.textBox()->toolTip(), u"لإحصاء النص  اضغط زر الفأرة الأيمن"_s);
        QVERIFY(w.session.typedTextShown());

        // Nothing selected: no line, only copy and the label's copy disabled.
        QCOMPARE(w.typed.statementLabel()->text(), QString());
        QVERIFY(!w.button(u"copyTextButton"_s)->isEnabled());
        QVERIFY(w.button(u"clearTextButton"_s)->isEnabled());
        QVERIFY(w.button(u"selectAllTextButton"_s)->isEnabled());
        QVERIFY(!w.item(u"copyStatementItem"_s)->isEnabled());

        QTest::mouseClick(w.button(u"selectAllTextButton"_s), Qt::LeftButton);
        QCOMPARE(w.typed.statementLabel()->text(),
                 shownSentence(u"عدد الكلمات 4    عدد الحروف 19"_s));
        QVERIFY(w.button(u"copyTextButton"_s)->isEnabled());
        QVERIFY(w.item(u"copyStatementItem"_s)->isEnabled());
        w.item(u"copyStatementItem"_s)->trigger();
        QCOMPARE(QApplication::clipboard()->text(), u"عدد الكلمات 4    عدد الحروف 19"_s);
        // «نسخ» copies the selection only.
        w.select(4, 8);
        QCOMPARE(w.typed.statementLabel()->text(),
                 shownSentence(u"عدد الكلمات 1    عدد الحروف 4"_s));
        QTest::mouseClick(w.button(u"copyTextButton"_s), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), u"الله"_s);
        // A single space selected: no line.
        w.select(3, 4);
        QCOMPARE(w.typed.statementLabel()->text(), QString());

        // Cleared: the box is empty and focused, every text command disabled.
        QTest::mouseClick(w.button(u"clearTextButton"_s), Qt::LeftButton);
        QCOMPARE(w.typed.textBox()->toPlainText(), QString());
        QVERIFY(!w.button(u"clearTextButton"_s)->isEnabled());
        QVERIFY(!w.button(u"selectAllTextButton"_s)->isEnabled());
        QCOMPARE(w.typed.textBox()->toolTip(), QString());
        emit w.typed.textBox()->customContextMenuRequested(QPoint(4, 4));
        for (QAction* action : w.typed.textMenu()->actions())
            QVERIFY(action->isSeparator() || !action->isEnabled());
        w.typed.textMenu()->close();

        // The letter box pads to the width of the table's mode again once the window closes.
        w.typed.close();
        QVERIFY(!w.session.typedTextShown());
    }

    void aPastedSurahSortedFillsTheSortingWindow() {
        Window w;
        w.frame.findChild<QAction*>(u"typedTextItem"_s)->trigger();
        QApplication::clipboard()->setText(pastedSurah(36));
        QTest::mouseClick(w.button(u"clearTextButton"_s), Qt::LeftButton);
        QTest::mouseClick(w.button(u"pasteTextButton"_s), Qt::LeftButton);
        QCOMPARE(w.typed.textBox()->toPlainText(), pastedSurah(36));

        const QStringList words = wordsOf(pastedSurah(36));
        QHash<QString, int> counts;
        qint64 letters = 0;
        for (const QString& word : words) {
            ++counts[word];
            letters += word.size();
        }
        const QString bar = u"الكلمات "_s + QString::number(words.size()) + u"    النوع "_s +
                            QString::number(counts.size()) + u"    الحروف "_s +
                            QString::number(letters);
        QCOMPARE(bar, u"الكلمات 730    النوع 457    الحروف 3068"_s);

        w.item(u"typedSummaryItem"_s)->trigger();
        QVERIFY(w.sorting.isVisible());
        QCOMPARE(w.sorting.windowTitle(), u"فرز كلمات وحروف كل النص المعروض"_s);
        QCOMPARE(w.sorting.infoBar()->text(), shownSentence(bar.toStdU16String()));
        QCOMPARE(w.sorting.grid()->currentIndex().row(), 0);
        QCOMPARE(w.sorting.grid()->model()->index(0, 2).data().toString(), words[0]);

        // A cancelled question leaves the window as it was.
        w.prompts.queueCancel();
        w.item(u"typedBeginsItem"_s)->trigger();
        QCOMPARE(w.sorting.infoBar()->text(), shownSentence(bar.toStdU16String()));
        QCOMPARE(w.prompts.questions().back().prompt, u"أكتب بداية الكلمة");
    }
    void aLongNumericOrderIsShownCutAndCopiedWhole() {
        Window w;
        CodeState& codes = w.session.codes();
        codes.table = test::numberedCodeTable();
        codes.featureOn = true;
        codes.numericOrder = true;
        w.frame.findChild<QAction*>(u"typedTextItem"_s)->trigger();
        w.typed.textBox()->setPlainText(pastedSurah(2));
        QTest::mouseClick(w.button(u"selectAllTextButton"_s), Qt::LeftButton);
        const std::u16string whole = w.session.typedText().statement();
        QVERIFY(whole.size() > 50000);
        const std::u16string shown = ShownLabelLine(whole);
        QVERIFY(shown.size() <= 1002);
        QCOMPARE(w.typed.statementLabel()->text(), shownSentence(shown));
        w.item(u"copyStatementItem"_s)->trigger();
        QCOMPARE(QApplication::clipboard()->text(), qs(whole));
        // Another table: the line follows at once.
        codes.table.values[1] = 99;
        w.typed.recompute();
        QVERIFY(w.session.typedText().statement() != whole);
        QCOMPARE(w.typed.statementLabel()->text(),
                 shownSentence(ShownLabelLine(w.session.typedText().statement())));
    }

    void aCutLabelCopiesItsWholeLine() {
        QLabel label;
        std::u16string line = u"الترتيب الرقمي ";
        while (line.size() < 3000)
            line += u"12.";
        showLabelLine(label, line);
        QCOMPARE(label.text(), shownSentence(ShownLabelLine(line)));
        QCOMPARE(labelTextForCopy(label), qs(line));
        // Written over by another line, or by a text of its own: that is what is copied.
        showLabelLine(label, u"الكلمات 3");
        QCOMPARE(labelTextForCopy(label), shownSentence(u"الكلمات 3"));
        showLabelLine(label, line);
        label.setText(u"غير ذلك"_s);
        QCOMPARE(labelTextForCopy(label), u"غير ذلك"_s);
    }
};

QTEST_MAIN(TypedTextWindowViewTest)
#include "typed_text_window_view_test.moc"
