#include "letter_codes/numeric_order_window.h"
#include "letter_codes/numeric_order_window_view.h"
#include "support/scripted_prompts.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <filesystem>
#include <map>

using namespace mizwar;
using namespace mizwar::desktop;

namespace {

// Row k of the code table holds 100 + k: ا 101, ب 102, س 112, ق 121, ل 123, م 124.
CodeTable threeDigitTable() {
    CodeTable t;
    for (std::size_t k = 0; k < kCodeRows; ++k)
        t.values[k] = static_cast<std::int32_t>(101 + k);
    return t;
}

// The numeric order of the verses as the test reckons it itself: each letter's number, in text
// order, joined by full stops; spaces and line ends add nothing.
QString expectedOrder(const std::vector<std::u16string>& verses) {
    const std::map<char16_t, int> number{{u'ا', 101}, {u'ب', 102}, {u'س', 112},
                                         {u'ق', 121}, {u'ل', 123}, {u'م', 124}};
    QStringList parts;
    for (const auto& verse : verses)
        for (char16_t c : verse)
            if (const auto it = number.find(c); it != number.end())
                parts << QString::number(it->second);
    return parts.join(u'.');
}

// 3,000 verses of بسم and قال: about 72,000 characters of numeric order, enough to be shown in
// batches.
std::vector<std::u16string> manyVerses() {
    std::vector<std::u16string> verses;
    for (int v = 0; v < 3000; ++v)
        verses.push_back(v % 2 ? u"قال بسم" : u"بسم");
    return verses;
}

struct Window {
    explicit Window(std::vector<std::u16string> verses) : verses(std::move(verses)) {
        NumericOrderWindowView::Source source;
        source.allVerses = [this] { return this->verses; };
        source.selectedVerse = [this] { return this->verses.front(); };
        view.attach(std::make_unique<NumericOrderWindow>(table), source, prompts);
        view.show();
    }
    QPushButton* button(const char* name) {
        return view.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QProgressBar* gauge() { return view.findChild<QProgressBar*>(QStringLiteral("orderGauge")); }

    std::vector<std::u16string> verses;
    const CodeTable table = threeDigitTable();
    ScriptedPrompts prompts;
    NumericOrderWindowView view;
};

} // namespace

class NumericOrderWindowViewTest : public QObject {
    Q_OBJECT
private slots:
    void aLongOrderIsShownInBoundedLinesWhileTheWindowStaysLive() {
        Window w(manyVerses());
        const QString expected = expectedOrder(w.verses);
        QVERIFY(expected.size() > 50000);
        QPlainTextEdit* box = w.view.box();
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->lineWrapMode(), QPlainTextEdit::NoWrap);

        w.button("orderAllButton")->click();
        // The click returns at once: the box fills in batches with the gauge and the stop
        // button shown, and the window handles its events meanwhile.
        QVERIFY(w.view.busy());
        QVERIFY(w.gauge()->isVisible());
        QVERIFY(w.button("StopButton")->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!w.view.busy(), 60000);
        QVERIFY(!w.gauge()->isVisible());
        QVERIFY(!w.button("StopButton")->isVisible());

        // Every line is at most 100 characters and ends after a full stop (the last one
        // excepted); the lines joined again are the whole order.
        QString joined;
        int lines = 0;
        for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next()) {
            const QString line = b.text();
            QVERIFY(line.size() <= 100);
            if (b.next().isValid())
                QVERIFY(line.endsWith(u'.'));
            joined += line;
            ++lines;
        }
        QVERIFY(lines > 500);
        QCOMPARE(joined, expected);

        // Copy of the whole and of a part that crosses a line end: the numbers run on.
        w.button("selectAllButton")->click();
        QCOMPARE(w.view.selectionForCopy(), expected);
        w.button("copyButton")->click();
        QCOMPARE(QApplication::clipboard()->text(), expected);
        QTextCursor cursor(box->document());
        cursor.setPosition(90);
        cursor.setPosition(250, QTextCursor::KeepAnchor);
        box->setTextCursor(cursor);
        const QString part = w.view.selectionForCopy();
        QVERIFY(!part.contains(QChar::ParagraphSeparator) && !part.contains(u'\n'));
        QVERIFY(expected.contains(part));
        QVERIFY(part.size() >= 155);

        // Save writes the whole order, without the box's line ends.
        const std::filesystem::path file =
            std::filesystem::path(MIZWAR_TEST_HOME) / "numeric-order.txt";
        std::filesystem::create_directories(file.parent_path());
        QVERIFY(w.view.saveTo(QString::fromStdU16String(file.u16string())));
        QFile saved(QString::fromStdU16String(file.u16string()));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(saved.readAll()), expected);
        QVERIFY(w.prompts.notices().empty());
    }

    void theDotsComeOutAndBackOverTheWholeOrder() {
        Window w(manyVerses());
        const QString expected = expectedOrder(w.verses);
        w.button("orderAllButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w.view.busy(), 60000);
        w.button("dotsButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w.view.busy(), 60000);
        QString digits = expected;
        digits.remove(u'.');
        w.button("selectAllButton")->click();
        QCOMPARE(w.view.selectionForCopy(), digits);
        // Without full stops the lines are cut at 100 characters.
        QCOMPARE(w.view.box()->document()->begin().text().size(), 100);
        w.button("dotsButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w.view.busy(), 60000);
        w.button("selectAllButton")->click();
        QCOMPARE(w.view.selectionForCopy(), expected);
    }

    void stoppingLeavesNoHalfResult() {
        Window w(manyVerses());
        w.button("orderAllButton")->click();
        QVERIFY(w.view.busy());
        w.button("StopButton")->click();
        QVERIFY(!w.view.busy());
        QVERIFY(w.view.box()->document()->isEmpty());
        QVERIFY(!w.gauge()->isVisible());
        QVERIFY(!w.button("clearButton")->isEnabled());
        QVERIFY(!w.button("SaveButton")->isEnabled());
    }

    void aShortOrderIsShownAtOnceAndASaveThatFailsSaysSo() {
        Window w({u"بسم", u"قال"});
        w.button("orderOneButton")->click();
        QVERIFY(!w.view.busy());
        QCOMPARE(w.view.box()->toPlainText(), QStringLiteral("102.112.124"));
        const std::filesystem::path file =
            std::filesystem::path(MIZWAR_TEST_HOME) / "no-such-folder" / "order.txt";
        QVERIFY(!w.view.saveTo(QString::fromStdU16String(file.u16string())));
        QCOMPARE(w.prompts.notices().size(), 1u);
        QCOMPARE(w.prompts.notices().front(), std::u16string(NumericOrderWindow::kSaveFailed));
    }
};

QTEST_MAIN(NumericOrderWindowViewTest)
#include "numeric_order_window_view_test.moc"
