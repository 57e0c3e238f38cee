// The message window, the two input boxes and the yes/no window behind the engine's Prompts.

#include "app/confirm_window.h"
#include "app/input_box.h"
#include "app/main_frame.h"
#include "app/message_window.h"
#include "app/qt_text.h"
#include "app/window_set.h"
#include "base/confirm_questions.h"
#include "base/prompts.h"
#include "tools/number_analysis_commands.h"
#include "tools/number_analysis_window_view.h"

#include <QAction>
#include <QApplication>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using mizwar::desktop::ConfirmWindow;
using mizwar::desktop::InputBox;
using mizwar::desktop::MainFrame;
using mizwar::desktop::MessageWindow;
using mizwar::desktop::NumberAnalysisWindowView;
using mizwar::desktop::shownSentence;
using mizwar::desktop::WindowSet;

namespace {

// Runs `step` once `window` is open in its modal loop. Whatever the step leaves open is closed
// afterwards, so that a failed check can never leave the test waiting for a window.
void whenOpen(QDialog& window, std::function<void()> step) {
    auto* timer = new QTimer(&window);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, &window, [timer, &window, step] {
        if (!window.isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        step();
        if (window.isVisible())
            window.done(QDialog::Rejected);
    });
    timer->start();
}

// The largest number the number window takes, in the sentence that says so. Its groups of three
// digits are written last group first, so that a right-to-left line shows 9 223 … 807.
const QString kLimitSentence = u"أكبر عدد ممكن معالجته هو 807 775 854 036 372 223 9"_s;

// The lines of `text` laid out right to left at `width` pixels in `font`, as [start, end) ranges.
QList<std::pair<int, int>> linesOf(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QList<std::pair<int, int>> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append({line.textStart(), line.textStart() + line.textLength()});
    }
    layout.endLayout();
    return lines;
}

// Whether the characters from..to-1 of a laid-out text stand on one line.
bool onOneLine(const QList<std::pair<int, int>>& lines, int from, int to) {
    for (const auto& [start, end] : lines) {
        if (from >= start && from < end)
            return to <= end;
    }
    return false;
}

} // namespace

class PromptsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        frame_ = std::make_unique<MainFrame>();
        windows_ = std::make_unique<WindowSet>(*frame_);
    }
    void cleanup() {
        windows_.reset();
        frame_.reset();
    }

    void textBoxRefusesBlankAndAnswersUntrimmed() {
        auto& box = windows_->window<InputBox>();
        QCOMPARE(box.objectName(), u"textInputWindow"_s);
        bool stayedOpen = false;
        bool focusReturned = false;
        QString shownPrompt;
        QString startText = u"unset"_s;
        whenOpen(box, [&] {
            shownPrompt = box.prompt();
            startText = box.edit()->text();
            box.edit()->setText(u"   "_s);
            QTest::mouseClick(box.okButton(), Qt::LeftButton);
            stayedOpen = box.isVisible();
            focusReturned = box.focusWidget() == box.edit();
            box.edit()->setText(u" قل هو "_s);
            QTest::keyClick(box.edit(), Qt::Key_Return); // Enter acts as OK
        });
        const auto answer = windows_->prompts().askText(u"اختر اسم لهذه الشيفرة");
        QCOMPARE(shownPrompt, u"اختر اسم لهذه الشيفرة"_s);
        QCOMPARE(startText, QString());
        QVERIFY(stayedOpen);
        QVERIFY(focusReturned);
        QVERIFY(answer.has_value());
        QCOMPARE(QString::fromStdU16String(*answer), u" قل هو "_s);
        QCOMPARE(QString::fromStdU16String(windows_->inputAnswer().text()), u" قل هو "_s);
    }

    void numberBoxStartsWithOneAndKeepsThePreviousTextSelected() {
        InputBox* numberBox = nullptr;
        for (auto* window : windows_->windows())
            if (window->objectName() == u"numberInputWindow"_s)
                numberBox = qobject_cast<InputBox*>(window);
        QVERIFY(numberBox);
        QCOMPARE(numberBox->windowTitle(), u"  مربع الإدخال"_s);

        QString first, firstSelected;
        whenOpen(*numberBox, [&] {
            first = numberBox->edit()->text();
            firstSelected = numberBox->edit()->selectedText();
            numberBox->edit()->setText(u"42.20"_s);
            QTest::mouseClick(numberBox->okButton(), Qt::LeftButton);
        });
        const auto answer = windows_->prompts().askNumber(u"رقم"_s.toStdU16String());
        QCOMPARE(first, u"1"_s);
        QCOMPARE(firstSelected, u"1"_s);
        QVERIFY(answer.has_value());
        QCOMPARE(QString::fromStdU16String(*answer), u"42.20"_s);

        QString second, secondSelected;
        whenOpen(*numberBox, [&] {
            second = numberBox->edit()->text();
            secondSelected = numberBox->edit()->selectedText();
            QTest::mouseClick(numberBox->cancelButton(), Qt::LeftButton);
        });
        const auto cancelled = windows_->prompts().askNumber(u"رقم"_s.toStdU16String());
        QCOMPARE(second, u"42.20"_s);
        QCOMPARE(secondSelected, u"42.20"_s);
        QVERIFY(!cancelled.has_value());
        QVERIFY(windows_->inputAnswer().cancelled());
    }

    void plusSelectsTheTextInTheTextBoxOnly() {
        auto& textBox = windows_->window<InputBox>();
        QString text, selected;
        whenOpen(textBox, [&] {
            textBox.edit()->setText(u"abc"_s);
            textBox.edit()->end(false);
            QTest::keyClick(textBox.edit(), '+');
            text = textBox.edit()->text();
            selected = textBox.edit()->selectedText();
            QTest::keyClick(textBox.edit(), Qt::Key_Escape); // Escape cancels
        });
        QVERIFY(!windows_->prompts().askText(u"?").has_value());
        QCOMPARE(text, u"abc"_s);
        QCOMPARE(selected, u"abc"_s);
    }

    void confirmAnswersOnlyThroughItsButtons() {
        auto& window = windows_->window<ConfirmWindow>();
        QCOMPARE(window.windowTitle(), u"  تأكيد"_s);
        QCOMPARE(window.yesButton()->text(), u"نعم"_s);
        QCOMPARE(window.noButton()->text(), u"لا"_s);

        QString asked;
        whenOpen(window, [&] {
            asked = window.question();
            QTest::mouseClick(window.yesButton(), Qt::LeftButton);
        });
        QVERIFY(windows_->prompts().confirm(std::u16string(mizwar::kConfirmErasePage)));
        QCOMPARE(asked, QString::fromUtf16(mizwar::kConfirmErasePage.data(),
                                           mizwar::kConfirmErasePage.size()));

        bool openAfterEscape = false;
        bool openAfterClose = false;
        whenOpen(window, [&] {
            QTest::keyClick(&window, Qt::Key_Escape);
            openAfterEscape = window.isVisible();
            window.close();
            openAfterClose = window.isVisible();
            QTest::mouseClick(window.noButton(), Qt::LeftButton);
        });
        QVERIFY(!windows_->prompts().confirm(std::u16string(mizwar::kConfirmSavePage)));
        QVERIFY(openAfterEscape);
        QVERIFY(openAfterClose);
    }

    void noticeShowsTheSentence() {
        auto& window = windows_->window<MessageWindow>();
        QCOMPARE(window.objectName(), u"messageWindow"_s);
        QCOMPARE(window.windowTitle(), u"Mizwar"_s);
        QString shown;
        whenOpen(window, [&] {
            shown = window.sentence();
            QTest::mouseClick(window.okButton(), Qt::LeftButton);
        });
        windows_->prompts().showNotice(u"كتابة غير صحيحة");
        QCOMPARE(shown, u"كتابة غير صحيحة"_s);
        QVERIFY(!window.isVisible());
    }

    void aSentenceShowsEachNumberAsOneLeftToRightRun() {
        const QString lri = QChar(0x2066);
        const QString pdi = QChar(0x2069);
        const QString nbsp = QChar(0x00A0);
        const struct {
            QString sentence;
            QString shown;
        } cases[] = {
            // No number: unchanged.
            {u"كتابة غير صحيحة"_s, u"كتابة غير صحيحة"_s},
            {QString(), QString()},
            // One number, at the start, inside and at the end.
            {u"12 آية"_s, lri + u"12"_s + pdi + u" آية"_s},
            {u"الآيات 6236 السور 114"_s,
             u"الآيات "_s + lri + u"6236"_s + pdi + u" السور "_s + lri + u"114"_s + pdi},
            // Separators inside a number keep it whole; one at its end does not belong to it.
            {u"الآية 2:255."_s, u"الآية "_s + lri + u"2:255"_s + pdi + u"."_s},
            {u"الترتيب العكسي 6236 = 2.2.1559"_s,
             u"الترتيب العكسي "_s + lri + u"6236"_s + pdi + u" = "_s + lri + u"2.2.1559"_s + pdi},
            {u"من 1-114"_s, u"من "_s + lri + u"1-114"_s + pdi},
            // A percent sign that touches the number reads with it; one after a space does not.
            {u"نسبة 12.5%"_s, u"نسبة "_s + lri + u"12.5%"_s + pdi},
            {u"% 12.5000000"_s, u"% "_s + lri + u"12.5000000"_s + pdi},
            // Groups after single spaces are one number, written in the order they are seen, joined
            // by no-break spaces; two spaces part two numbers.
            {kLimitSentence, u"أكبر عدد ممكن معالجته هو "_s + lri + u"9"_s + nbsp + u"223"_s +
                                 nbsp + u"372"_s + nbsp + u"036"_s + nbsp + u"854"_s + nbsp +
                                 u"775"_s + nbsp + u"807"_s + pdi},
            {u"الأسطر 2    الحركات 5"_s,
             u"الأسطر "_s + lri + u"2"_s + pdi + u"    الحركات "_s + lri + u"5"_s + pdi},
            // Arabic-Indic digits too; a minus between them parts two numbers.
            {u"الآية ٢٥٥"_s, u"الآية "_s + lri + u"٢٥٥"_s + pdi},
            {u"٢-٥"_s, lri + u"٢"_s + pdi + u"-"_s + lri + u"٥"_s + pdi},
            // Digits that touch a letter belong to the word.
            {u"اضغط F12 ثم 3"_s, u"اضغط F12 ثم "_s + lri + u"3"_s + pdi},
            // Lines stay lines.
            {u"1\n2"_s, lri + u"1"_s + pdi + u"\n"_s + lri + u"2"_s + pdi},
        };
        for (const auto& c : cases)
            QCOMPARE(shownSentence(c.sentence), c.shown);
    }

    void theLargestNumberNeverBreaksAcrossLines() {
        // At every width the plain sentence may break between the groups (the fault: the leading
        // 9 alone on the next line); the shown one keeps the number on one line.
        QFont font = QApplication::font();
        font.setPointSize(font.pointSize() + 3);
        const QString shown = shownSentence(kLimitSentence);
        const int plainFrom = static_cast<int>(kLimitSentence.indexOf(u"807"_s));
        const int shownFrom = static_cast<int>(shown.indexOf(QChar(0x2066)));
        const int shownTo = static_cast<int>(shown.indexOf(QChar(0x2069))) + 1;
        bool plainBroke = false;
        for (int width = 120; width <= 600; width += 4) {
            plainBroke = plainBroke || !onOneLine(linesOf(kLimitSentence, font, width), plainFrom,
                                                  static_cast<int>(kLimitSentence.size()));
            QVERIFY2(onOneLine(linesOf(shown, font, width), shownFrom, shownTo),
                     qPrintable(QString::number(width)));
        }
        QVERIFY(plainBroke);

        // On one line it reads as before: the 9 stands left of 807 in both.
        const auto xOf = [&font](const QString& text, qsizetype at, qsizetype length) {
            QTextLayout layout(text, font);
            QTextOption option;
            option.setTextDirection(Qt::RightToLeft);
            layout.setTextOption(option);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            line.setLineWidth(2000);
            layout.endLayout();
            // Where the glyphs of those characters are drawn.
            qreal left = 1e9;
            for (const QGlyphRun& run :
                 layout.glyphRuns(static_cast<int>(at), static_cast<int>(length)))
                left = std::min(left, run.boundingRect().left());
            return left;
        };
        QVERIFY(xOf(kLimitSentence, kLimitSentence.size() - 1, 1) <
                xOf(kLimitSentence, plainFrom, 3));
        QVERIFY(xOf(shown, shown.indexOf(u'9'), 1) < xOf(shown, shown.indexOf(u"807"_s), 3));
        QVERIFY(xOf(shown, shown.indexOf(u"807"_s), 3) < xOf(shown, shown.indexOf(u"هو"_s), 2));

        // The message window shows it so, and still gives the sentence as it came.
        auto& window = windows_->window<MessageWindow>();
        QString label;
        QString given;
        whenOpen(window, [&] {
            label = window.findChild<QLabel*>(u"sentenceLabel"_s)->text();
            given = window.sentence();
            if (qEnvironmentVariableIsSet("MIZWAR_TEST_PICTURES"))
                window.grab().save(qEnvironmentVariable("MIZWAR_TEST_PICTURES") +
                                   u"/limit-message.png"_s);
        });
        windows_->prompts().showNotice(kLimitSentence.toStdU16String());
        QCOMPARE(label, shown);
        QCOMPARE(given, kLimitSentence);
    }

    void aMessageGivesTheFocusBackToTheWindowThatRaisedIt() {
        auto& numberWindow = windows_->window<NumberAnalysisWindowView>();
        mizwar::desktop::installNumberAnalysisCommands(*frame_, windows_->prompts(), numberWindow);
        frame_->show();
        QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
        frame_->findChild<QAction*>(u"primeFactorsItem"_s)->trigger();
        QVERIFY(QTest::qWaitForWindowActive(&numberWindow));
        auto* edit = numberWindow.findChild<QLineEdit*>(u"numberEdit"_s);
        QTRY_COMPARE(QApplication::focusWidget(), edit);

        // Twenty digits and Enter: the number is over the limit, and a message says so; Enter
        // closes it.
        auto& message = windows_->window<MessageWindow>();
        bool messageShown = false;
        whenOpen(message, [&] {
            messageShown = true;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QTest::keyClicks(edit, u"12345678901234567890"_s);
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(messageShown);
        QVERIFY(!message.isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), &numberWindow);
        QCOMPARE(QApplication::focusWidget(), edit);
        // So the next digits and Enter go to the number window, not to the main search box.
        edit->clear();
        QTest::keyClicks(QApplication::focusWidget(), u"12"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(numberWindow.findChild<QLabel*>(u"factorsLabel"_s)->text(),
                 shownSentence(u"2.2.3"_s));

        // The same for every modal window the engine raises through its prompts.
        const struct {
            const char* name;
            QDialog* window;
            std::function<void()> raise;
        } modals[] = {
            {"message", &message, [this] { windows_->prompts().showNotice(u"رسالة"); }},
            {"number box", windows_->find(u"numberInputWindow"_s),
             [this] { (void)windows_->prompts().askNumber(u"عدد"); }},
            {"yes/no", &windows_->window<ConfirmWindow>(),
             [this] {
                 (void)windows_->prompts().confirm(std::u16string(mizwar::kConfirmSavePage));
             }},
        };
        for (const auto& modal : modals) {
            bool shown = false;
            whenOpen(*modal.window, [&] { shown = true; });
            modal.raise();
            QVERIFY2(shown, modal.name);
            QTRY_VERIFY2(QApplication::activeWindow() == &numberWindow, modal.name);
            QVERIFY2(QApplication::focusWidget() == edit, modal.name);
        }
    }

private:
    std::unique_ptr<MainFrame> frame_;
    std::unique_ptr<WindowSet> windows_;
};

QTEST_MAIN(PromptsTest)
#include "prompts_test.moc"
