// The message window, the two input boxes and the yes/no window behind the engine's Prompts.

#include "app/confirm_window.h"
#include "app/input_box.h"
#include "app/main_frame.h"
#include "app/message_window.h"
#include "app/window_set.h"
#include "base/confirm_questions.h"
#include "base/prompts.h"
#include "tools/number_analysis_commands.h"
#include "tools/number_analysis_window_view.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace Qt::StringLiterals;
using mizwar::desktop::ConfirmWindow;
using mizwar::desktop::InputBox;
using mizwar::desktop::MainFrame;
using mizwar::desktop::MessageWindow;
using mizwar::desktop::NumberAnalysisWindowView;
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
        QCOMPARE(numberWindow.findChild<QLabel*>(u"factorsLabel"_s)->text(), u"2.2.3"_s);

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
