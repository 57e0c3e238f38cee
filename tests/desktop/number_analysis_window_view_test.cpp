// The natural-number window: its menu items, typing a number and reading the factors or the
// divisors, the tabs, the refusal of pasted letters, and "+" stopping a long factorisation.

#include "app/main_frame.h"
#include "app/qt_text.h"
#include "support/scripted_prompts.h"
#include "tools/number_analysis_commands.h"
#include "tools/number_analysis_window.h"
#include "tools/number_analysis_window_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;
using namespace mizwar;
using namespace mizwar::desktop;

namespace {

// The numbers after the line break of the divisors sentence.
QList<qint64> listedNumbers(const QString& memo) {
    // Takes everything after the first line break, splits it on spaces with empty parts dropped,
    // and converts each part with toLongLong, so a memo with no line break yields an empty list.
    QList<qint64> numbers;
    const QString list = memo.section(u'\n', 1);
    for (const QString& part : list.split(u' ', Qt::SkipEmptyParts))
        numbers.append(part.toLongLong());
    return numbers;
}

} // namespace

class NumberAnalysisWindowViewTest : public QObject {
    Q_OBJECT

private slots:
    // Each test starts with new prompts, a new frame and a new window, and
    // installNumberAnalysisCommands wires the frame's menu items to that window and its scripted
    // prompts, so the notices a test counts come only from its own steps.
    void init() {
        prompts_ = std::make_unique<ScriptedPrompts>();
        frame_ = std::make_unique<MainFrame>();
        window_ = std::make_unique<NumberAnalysisWindowView>();
        installNumberAnalysisCommands(*frame_, *prompts_, *window_);
    }
    // Resets in the reverse order of creation: the window first, then the frame whose commands
    // were installed with it, then the prompts that both were given.
    void cleanup() {
        window_.reset();
        frame_.reset();
        prompts_.reset();
    }

    // Each item is checked for its caption, its Ctrl shortcut and the integer in its data: 1 for
    // the factors item and 2 for the divisors item.
    void menuItemsCarryTheirCaptionsKeysAndTags() {
        QAction* factorsItem = item("primeFactorsItem");
        QAction* divisorsItem = item("divisorsItem");
        QVERIFY(factorsItem && divisorsItem);
        QCOMPARE(factorsItem->text(), u"التحليل إلى جداء عوامل أولية"_s);
        QCOMPARE(factorsItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F12));
        QCOMPARE(factorsItem->data().toInt(), 1);
        QCOMPARE(divisorsItem->text(), u"قواسم عدد طبيعي"_s);
        QCOMPARE(divisorsItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F10));
        QCOMPARE(divisorsItem->data().toInt(), 2);
    }

    // The factors item shows the window on the factors page, where the divisors memo stays hidden.
    void factorsOfTheLargestValue() {
        item("primeFactorsItem")->trigger();
        QVERIFY(window_->isVisible());
        QCOMPARE(tabs()->currentWidget()->objectName(), u"factorsPage"_s);
        QCOMPARE(label("instructionLabel")->text(), u"تحليل عدد طبيعي إلى جداء عوامل أولية"_s);
        QVERIFY(!memo()->isVisible());
        QTest::keyClicks(edit(), u"9223372036854775807"_s);
        // The title counts the digits while they are typed, before any Enter: nineteen here.
        QCOMPARE(window_->windowTitle(), u"تحليل عدد طبيعي  عدد الأرقام 19"_s);
        QTest::keyClick(edit(), Qt::Key_Return);
        // The result is compared right after Return with no waiting, so for this number the
        // sentence is already set when the key click returns; shownSentence wraps each number as a
        // left-to-right run, just as the label shows it.
        QCOMPARE(label("factorsLabel")->text(), shownSentence(u"7.7.73.127.337.92737.649657"_s));
        QCOMPARE(label("factorsLabel")->toolTip(), label("factorsLabel")->text());
        // Its hint shows at once when the mouse enters it.
        QEvent enter(QEvent::Enter);
        // An Enter event is sent straight to the label instead of moving the real mouse, and
        // QTRY_VERIFY polls until the tooltip appears.
        QApplication::sendEvent(label("factorsLabel"), &enter);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), shownSentence(u"7.7.73.127.337.92737.649657"_s));
        QToolTip::hideText();
        QVERIFY(prompts_->notices().empty());
    }

    // Opened on the divisors page with an empty box, the title carries no digit count and the memo
    // is visible.
    void divisorsOfThirtySix() {
        item("divisorsItem")->trigger();
        QCOMPARE(tabs()->currentWidget()->objectName(), u"divisorsPage"_s);
        QCOMPARE(window_->windowTitle(), u"قواسم عدد طبيعي"_s);
        QVERIFY(memo()->isVisible());
        QTest::keyClicks(edit(), u"36"_s);
        // Keypad Enter runs the search as Return does.
        QTest::keyClick(edit(), Qt::Key_Enter);
        // The memo holds a count sentence, then the divisors after the line break: 36 = 2·2·3·3
        // has (2+1)·(2+1) = 9 divisors.
        QVERIFY(memo()->toPlainText().startsWith(u"عدد قواسم العدد 36 هو 9 "_s));
        QCOMPARE(listedNumbers(memo()->toPlainText()),
                 (QList<qint64>{1, 2, 3, 4, 6, 9, 12, 18, 36}));
    }

    // Letters typed one by one are dropped without a notice, so "1a2b" leaves "12"; a pasted "3x"
    // is refused as a whole with one notice; a pasted Arabic-Indic three is accepted and the box
    // reads "123".
    void lettersAreNotTypedAndAPasteOfThemIsRefused() {
        item("primeFactorsItem")->trigger();
        QTest::keyClicks(edit(), u"1a2b"_s);
        QCOMPARE(edit()->text(), u"12"_s);
        QVERIFY(prompts_->notices().empty());
        QApplication::clipboard()->setText(u"3x"_s);
        edit()->paste();
        QCOMPARE(edit()->text(), u"12"_s);
        QCOMPARE(prompts_->notices().size(), std::size_t{1});
        QCOMPARE(QString::fromStdU16String(prompts_->notices()[0]), u"الكتابة غير صحيحة للأرقام"_s);
        QApplication::clipboard()->setText(u"٣"_s);
        edit()->paste();
        QCOMPARE(edit()->text(), u"123"_s);
    }

    // The number survives the tab switch, and the divisors page counts its 15 digits in the title;
    // that page refuses it on Return with one notice giving an 11-digit limit, although the
    // factors page takes 19 digits.
    void aTabSwitchKeepsTheNumber() {
        item("primeFactorsItem")->trigger();
        QTest::keyClicks(edit(), u"123456789012345"_s);
        tabs()->setCurrentIndex(1);
        QCOMPARE(tabs()->currentWidget()->objectName(), u"divisorsPage"_s);
        QCOMPARE(edit()->text(), u"123456789012345"_s);
        QCOMPARE(window_->windowTitle(), u"قواسم عدد طبيعي  عدد الأرقام 15"_s);
        QCOMPARE(label("instructionLabel")->text(), u"البحث عن كل قواسم عدد طبيعي"_s);
        QTest::keyClick(edit(), Qt::Key_Return);
        QCOMPARE(prompts_->notices().size(), std::size_t{1});
        QCOMPARE(QString::fromStdU16String(prompts_->notices()[0]),
                 u"أكبر عدد ممكن معالجته لا يتجاوز 11 رقما"_s);
        // The controls moved with the page.
        QVERIFY(edit()->isVisible());
    }

    // This number takes long enough to factorise that the worker is still running when Return
    // comes back, with the wait text and the gauge shown.
    void plusStopsALongFactorisation() {
        item("primeFactorsItem")->trigger();
        QTest::keyClicks(edit(), u"9223372036854775783"_s);
        QTest::keyClick(edit(), Qt::Key_Return);
        QVERIFY(window_->workerRunning());
        // The shared_ptr keeps the job alive for the checks below, even after the model lets go of
        // it.
        const std::shared_ptr<FactorisationJob> job = window_->model()->job();
        QVERIFY(job);
        QCOMPARE(label("factorsLabel")->text(), u"...انتظر من فضلك"_s);
        QVERIFY(window_->findChild<QProgressBar*>(u"FactorGauge"_s)->isVisible());
        // The box still takes keys while the worker runs.
        QTest::keyClick(edit(), Qt::Key_Plus);
        // Plus empties the box and the label and stops the model at once, but the job itself ends
        // on its own thread, so the test waits up to two seconds for over().
        QCOMPARE(edit()->text(), QString());
        QCOMPARE(label("factorsLabel")->text(), QString());
        QVERIFY(!window_->model()->running());
        QTRY_VERIFY_WITH_TIMEOUT(job->over(), 2000);
        // Stopped, not finished: the factors were never found.
        QVERIFY(job->cancelled());
        QVERIFY(!job->complete());
        // The worker flag drops only after the job is over, so it is polled before checking that
        // the gauge is hidden.
        QTRY_VERIFY(!window_->workerRunning());
        QVERIFY(!window_->findChild<QProgressBar*>(u"FactorGauge"_s)->isVisible());
    }

    // A second Return cancels the running job, and 360 = 2·2·2·3·3·5 is shown at once, with no
    // worker left running.
    void enterDuringARunStartsTheNextOne() {
        item("primeFactorsItem")->trigger();
        QTest::keyClicks(edit(), u"9223372036854775783"_s);
        QTest::keyClick(edit(), Qt::Key_Return);
        const std::shared_ptr<FactorisationJob> first = window_->model()->job();
        QVERIFY(first);
        edit()->clear();
        QTest::keyClicks(edit(), u"360"_s);
        QTest::keyClick(edit(), Qt::Key_Return);
        QVERIFY(first->cancelled());
        QCOMPARE(label("factorsLabel")->text(), shownSentence(u"2.2.2.3.3.5"_s));
        QVERIFY(!window_->workerRunning());
    }

    // The clear button names the Plus key in its caption; clearing resets the title to its bare
    // form and leaves the note about numbers longer than 14 digits.
    void clearButtonAndMoveButton() {
        item("primeFactorsItem")->trigger();
        QTest::keyClicks(edit(), u"12"_s);
        QTest::keyClick(edit(), Qt::Key_Return);
        auto* clear = window_->findChild<QToolButton*>(u"clearButton"_s);
        QCOMPARE(clear->text(), u"إلغاء العملية (+)"_s);
        clear->click();
        QCOMPARE(edit()->text(), QString());
        QCOMPARE(label("factorsLabel")->text(), QString());
        QCOMPARE(window_->windowTitle(), u"تحليل عدد طبيعي"_s);
        QCOMPARE(label("noteLabel")->text(),
                 shownSentence(u"يمكن أن يطول الوقت اللازم لتحليل العدد الذي يفوق 14 رقما"_s));

        auto* move = window_->findChild<QToolButton*>(u"moveButton"_s);
        QCOMPARE(move->text(), u"--->"_s);
        // Each click toggles the arrow: first to the left edge of the available area, then back to
        // the centre; the one-pixel tolerance allows for halving an odd width.
        move->click();
        QCOMPARE(move->text(), u"<---"_s);
        // Pushed aside to the screen's left edge, the whole window stays on the screen.
        const QRect room = window_->screen()->availableGeometry();
        QCOMPARE(window_->frameGeometry().left(), room.left());
        QVERIFY(room.contains(window_->frameGeometry()));
        move->click();
        QCOMPARE(move->text(), u"--->"_s);
        QVERIFY(std::abs(window_->frameGeometry().center().x() - room.center().x()) <= 1);
        QVERIFY(room.contains(window_->frameGeometry()));
    }

    // The three places are partly off the left edge, near the bottom-right corner, and far off
    // both axes; the window is hidden before each move so that showing it again goes through the
    // bringing back.
    void aWindowLeftOffTheScreenComesBackWhenShown() {
        // A place out of reach (as a window dragged away, or one from a larger screen) is
        // brought back inside the screen, frame included, on showing.
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        for (const QPoint& place : {QPoint(-481, 40), QPoint(room.right() - 20, room.bottom() - 5),
                                    QPoint(-5000, -5000)}) {
            window_->hide();
            window_->move(place);
            item("primeFactorsItem")->trigger();
            QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
            QVERIFY2(room.contains(window_->frameGeometry()),
                     qPrintable(u"%1,%2"_s.arg(place.x()).arg(place.y())));
        }
    }

private:
    // Looked up by object name on every call: the menu items are children of the frame, and the
    // controls are children of the window.
    QAction* item(const char* name) {
        return frame_->findChild<QAction*>(QString::fromLatin1(name));
    }
    QLineEdit* edit() { return window_->findChild<QLineEdit*>(u"numberEdit"_s); }
    QLabel* label(const char* name) {
        return window_->findChild<QLabel*>(QString::fromLatin1(name));
    }
    QPlainTextEdit* memo() { return window_->findChild<QPlainTextEdit*>(u"divisorsList"_s); }
    QTabWidget* tabs() { return window_->findChild<QTabWidget*>(u"modePages"_s); }

    // Declared in the order init creates them; cleanup resets them in reverse.
    std::unique_ptr<ScriptedPrompts> prompts_;
    std::unique_ptr<MainFrame> frame_;
    std::unique_ptr<NumberAnalysisWindowView> window_;
};

// QTEST_MAIN builds the QApplication and runs every private slot as a test, calling init before it
// and cleanup after it.
QTEST_MAIN(NumberAnalysisWindowViewTest)
#include "number_analysis_window_view_test.moc"
