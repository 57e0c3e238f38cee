// The search box of the main window: typing a query and pressing Enter fills the verse table and
// shows the first row with its hits in the hit colour.

#include "app/category_panel.h"
#include "app/main_frame.h"
#include "app/missing_features.h"
#include "app/qt_text.h"
#include "base/missing_feature.h"
#include "corpus/corpus_store.h"
#include "search/hit_colouring.h"
#include "search/search_commands.h"
#include "search/verse_statistics_menu.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"
#include "table/verse_table_view.h"
#include "tools/background_work.h"
#include "tools/between_verses_window_view.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <memory>
#include <unordered_map>

using namespace mizwar;
using namespace mizwar::desktop;

namespace {

const CorpusStore& corpus() {
    static const CorpusStore store = CorpusStore::fromEmbeddedData();
    return store;
}

// The characters the matcher steps over between letters with the default options.
bool skipped(QChar c) {
    static const QString marks = QStringLiteral("\u064E\u064B\u064F\u064C\u0650\u064D\u0652\u0651"
                                                "\u0670\u06E6");
    return marks.contains(c);
}

// Verses whose mark-free text holds `word`, found by a plain scan.
int versesHolding(const QString& word) {
    int n = 0;
    for (const std::u16string& line : corpus().ActiveLines()) {
        QString plain;
        for (QChar c : QString::fromStdU16String(line))
            if (!skipped(c))
                plain += c;
        n += plain.contains(word);
    }
    return n;
}

QColor colourAt(QTextEdit* box, int position) {
    return shownColourAt(*box, position);
}

const CorpusStore& dotlessCorpus() {
    static const CorpusStore store = [] {
        CorpusOptions o;
        o.rendering = TextRendering::FirstScriptDotless;
        return CorpusStore::fromEmbeddedData(o);
    }();
    return store;
}

struct Window {
    explicit Window(const CorpusStore& store = corpus()) : session{Settings{}, prompts, store} {
        installVerseStatisticsMenu(frame, session, view, commands);
        installMissingFeatures(frame, prompts);
        frame.show();
        QApplication::setActiveWindow(&frame);
        QVERIFY(QTest::qWaitForWindowActive(&frame));
    }

    ScriptedPrompts prompts;
    Session session;
    MainFrame frame;
    BetweenVersesWindowView between{&frame};
    VerseTableView& view = installVerseTable(frame, session);
    SearchCommands& commands = installSearchCommands(frame, session, view, &between);

    void type(const QString& query, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QLineEdit* box = frame.searchBox();
        box->setFocus();
        box->clear();
        // QTest::keyClicks takes Latin-1 only: each Arabic character is sent as its own key.
        for (const QChar c : query)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(box->text(), query);
        QTest::keyClick(box, Qt::Key_Return, mods);
    }
};

} // namespace

class SearchCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void enterFillsTheTableAndColoursTheHits() {
        Window w;
        w.type(QStringLiteral("موسى"));
        const int expected = versesHolding(QStringLiteral("موسى"));
        QVERIFY(expected > 100);
        QCOMPARE(w.frame.verseTable()->model()->rowCount(), expected);
        QVERIFY(!w.frame.verseTable()->isColumnHidden(8));
        QVERIFY(w.frame.infoLabel()->text().contains(
            shownSentence(QStringLiteral("الآيات ") + QString::number(expected)) + u' '));

        // The first row in the display box, its hits red and the rest in the text colour.
        QTextEdit* display = w.frame.displayBox();
        const std::u16string& hits = w.session.table().cell(1, 11);
        QVERIFY(!hits.empty());
        const int length = std::stoi(std::string(hits.begin(), hits.end()));
        const auto dot = hits.find(u'.');
        const int offset = std::stoi(std::string(hits.begin() + dot + 1, hits.end()));
        QCOMPARE(display->toPlainText(), QString::fromStdU16String(w.session.table().cell(1, 4)));
        for (int i = 0; i < length; ++i)
            QCOMPARE(colourAt(display, offset + i), QColor(Qt::red));
        const int outside = offset > 0 ? offset - 1 : offset + length;
        QCOMPARE(colourAt(display, outside), QColor(Qt::black));
        // The text itself keeps one format: a format boundary inside a word would make the
        // letters on its two sides lose their joining forms.
        QTextBlock block = display->document()->firstBlock();
        QCOMPARE(block.textFormats().size(), 1);
    }

    // A condition query goes over the rows on a worker; the engine's long work stops as soon as
    // «إيقاف» is pressed on its gauge, and what it found is dropped.
    void conditionWorkRunsBehindTheGaugeAndStopsWhenGivenUp() {
        Window w;
        bool shown = false;
        auto stopper = std::make_unique<QTimer>();
        QObject::connect(stopper.get(), &QTimer::timeout, [&shown] {
            if (QWidget* gauge = BackgroundGauge()) {
                shown = true;
                if (auto* stop = gauge->findChild<QPushButton*>())
                    stop->click();
            }
        });
        stopper->start(10);
        bool stoppedEarly = false;
        const auto began = std::chrono::steady_clock::now();
        const bool ran = BackgroundRunner(w.frame)([&](Progress& progress) {
            while (!progress.cancelled() &&
                   std::chrono::steady_clock::now() - began < std::chrono::seconds(10))
                QThread::msleep(5);
            stoppedEarly = progress.cancelled();
        });
        stopper.reset();
        QVERIFY(shown);
        QVERIFY(!ran);
        QVERIFY(stoppedEarly);
        QVERIFY(std::chrono::steady_clock::now() - began < std::chrono::seconds(10));
        QVERIFY(BackgroundGauge() == nullptr);

        // From the search box: the verse filter and the longest letter-condition list a query may
        // hold (every letter holds it, so every verse is listed), filled from the worker.
        const auto enter = [&w](const QString& query) {
            w.frame.searchBox()->setFocus();
            w.frame.searchBox()->setText(query);
            QTest::keyClick(w.frame.searchBox(), Qt::Key_Return);
        };
        enter(QStringLiteral("=ص<8"));
        QCOMPARE(w.frame.verseTable()->model()->rowCount(), 7);
        QString longest = QStringLiteral("ح=1");
        while (longest.size() + 4 <= 255)
            longest += QStringLiteral(".ح=1");
        enter(QStringLiteral("===") + longest);
        QCOMPARE(w.frame.verseTable()->model()->rowCount(), kVerseTotal);
        QVERIFY(!w.frame.verseTable()->isColumnHidden(8));
        QVERIFY(w.prompts.notices().empty());
    }

    void ctrlEnterSearchesOnlyTheRowsShown() {
        Window w;
        w.type(QStringLiteral("موسى"));
        const int first = w.frame.verseTable()->model()->rowCount();
        w.type(QStringLiteral("فرعون"), Qt::ControlModifier);
        const int both = w.frame.verseTable()->model()->rowCount();
        QVERIFY(both > 0 && both < first);
        QVERIFY(!w.session.searchOptions().SearchInTable.effective);
        w.type(QStringLiteral("فرعون"));
        QCOMPARE(w.frame.verseTable()->model()->rowCount(), versesHolding(QStringLiteral("فرعون")));
    }

    void keysOfTheSearchBox() {
        Window w;
        w.frame.searchBox()->setText(QStringLiteral("كتب"));
        w.frame.verseTable()->setFocus();
        QTest::keyClick(w.frame.verseTable(), '+');
        QCOMPARE(QApplication::focusWidget(), w.frame.searchBox());
        QCOMPARE(w.frame.searchBox()->selectedText(), QStringLiteral("كتب"));

        w.frame.verseTable()->setFocus();
        QTest::keyClick(w.frame.verseTable(), '=');
        QCOMPARE(QApplication::focusWidget(), w.frame.searchBox());
        QCOMPARE(w.frame.searchBox()->text(), QStringLiteral("="));
        // The "=" stays, not selected, with the caret before it: typing does not replace it.
        QApplication::processEvents();
        QVERIFY(!w.frame.searchBox()->hasSelectedText());
        QCOMPARE(w.frame.searchBox()->cursorPosition(), 0);
        QTest::keyClick(w.frame.searchBox(), '3');
        QCOMPARE(w.frame.searchBox()->text(), QStringLiteral("3="));
    }

    void ctrlUAndCtrlDInTheSearchBoxAreTheWindowsKeys() {
        Window w;
        QLineEdit* box = w.frame.searchBox();
        box->setFocus();
        box->setText(QStringLiteral("موسى"));
        box->setCursorPosition(2);
        // Ctrl+U: the N-th phrase of the box's text, not the line edit's erasing.
        w.prompts.queueAnswer(u"2");
        QTest::keyClick(box, Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("موسى"));
        QCOMPARE(w.prompts.unusedAnswers(), std::size_t{0});
        QVERIFY(w.frame.infoLabel()->text().startsWith(
            shownSentence(QStringLiteral("عبارة  'موسى'  ذات الرقم  2=2"))));
        // Ctrl+D: the on-screen keyboard, which this version does not have: it says so, and the
        // box keeps every letter. (Coming back to the box took the found phrase from the display
        // box as the query.)
        box->setFocus();
        box->setText(QStringLiteral("موسى"));
        box->setCursorPosition(2);
        QTest::keyClick(box, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("موسى"));
        QCOMPARE(w.prompts.notices().size(), std::size_t{1});
        QCOMPARE(w.prompts.notices().back(), std::u16string(kFeatureMissing));
    }

    void noEnabledControlIsSilent() {
        Window w;
        // Buttons and keys of features this version does not have say so.
        std::size_t seen = 0;
        const auto said = [&w, &seen](std::u16string_view sentence) {
            const auto& notices = w.prompts.notices();
            const bool one = notices.size() == seen + 1 && notices.back() == sentence;
            seen = notices.size();
            return one;
        };
        w.frame.button(MainButton::AllWords)->click();
        QVERIFY(said(kFeatureMissing));
        w.frame.verseTable()->setFocus();
        QTest::keyClick(w.frame.verseTable(), Qt::Key_S, Qt::AltModifier);
        QVERIFY(said(kFeatureMissing));
        // Menus without items and panels without content are disabled.
        QVERIFY(!w.frame.menu(MainMenu::CopyData)->menuAction()->isEnabled());
        QVERIFY(w.frame.menu(MainMenu::WordStatistics)->menuAction()->isEnabled());
        // The letter box's panel keeps its context menu (the counting options) and says what it
        // lacks.
        w.frame.categoryPanel(OptionsPanel::LetterBox)->setContextMenuPolicy(Qt::CustomContextMenu);
        installMissingFeatures(w.frame, w.prompts);
        QVERIFY(w.frame.categoryPanel(OptionsPanel::LetterBox)->captionBar()->isEnabled());
        auto* note = w.frame.categoryPanel(OptionsPanel::LetterBox)
                         ->findChild<QLabel*>(QStringLiteral("MissingFeatureNote"));
        QVERIFY(note && note->text().startsWith(
                            QString::fromStdU16String(std::u16string(kFeatureMissing))));
        for (OptionsPanel panel : {OptionsPanel::SearchArchive, OptionsPanel::Statements,
                                   OptionsPanel::SortBetweenWords}) {
            QVERIFY(w.frame.categoryPanel(panel)->isCollapsed());
            QVERIFY(!w.frame.categoryPanel(panel)->captionBar()->isEnabled());
        }
        // A menu's own rule does not enable it while it is empty.
        w.frame.menu(MainMenu::CopyData)->menuAction()->setEnabled(true);
        QVERIFY(!w.frame.menu(MainMenu::CopyData)->menuAction()->isEnabled());
    }

    void emptyQueryAsksForAText() {
        Window w;
        w.type(QString());
        QCOMPARE(w.prompts.notices().size(), std::size_t{1});
        QCOMPARE(QString::fromStdU16String(w.prompts.notices().back()),
                 QStringLiteral("اكتب نصا للبحث عنه"));
        QCOMPARE(w.frame.verseTable()->model()->rowCount(), 6236);
        QCOMPARE(QApplication::focusWidget(), w.frame.searchBox());
    }

    void shiftFColoursTheHitsOfTheDisplayBox() {
        Window w;
        w.type(QStringLiteral("بسم"));
        w.frame.searchBox()->setText(QStringLiteral("ل"));
        // From the grid, where the key usually is: its release leaves the hit number shown.
        w.frame.verseTable()->setFocus();
        QTest::keyClick(w.frame.verseTable(), Qt::Key_F, Qt::ShiftModifier);
        const QString text = w.frame.displayBox()->toPlainText();
        int letters = 0;
        for (int i = 0; i < text.size(); ++i) {
            if (text[i] == QChar(u'ل')) {
                ++letters;
                QCOMPARE(colourAt(w.frame.displayBox(), i), QColor(Qt::red));
            }
        }
        QVERIFY(letters > 0);
        QCOMPARE(w.frame.infoLabel()->text(),
                 shownSentence(QStringLiteral("1/") + QString::number(letters)));
    }

    void dotlessDrawingIsSearchedAndCopiedAsTheRowsText() {
        // Rendering 2: the display box draws the row without dots, but searching it and copying
        // from it use the row's own text.
        Window w(dotlessCorpus());
        w.view.setDotlessDisplay(true);
        w.view.refresh();
        QTextEdit* display = w.frame.displayBox();
        const QString row = QString::fromStdU16String(w.session.table().display().text);
        QVERIFY(row.contains(QStringLiteral("بسم")));
        QVERIFY(display->toPlainText() != row); // drawn without dots
        QCOMPARE(display->toPlainText().size(), row.size());

        w.frame.searchBox()->setText(QStringLiteral("بسم"));
        w.frame.verseTable()->setFocus();
        QTest::keyClick(w.frame.verseTable(), Qt::Key_F, Qt::ShiftModifier);
        QCOMPARE(w.frame.infoLabel()->text(), shownSentence(QStringLiteral("1/1")));
        QCOMPARE(colourAt(display, row.indexOf(QStringLiteral("بسم"))), QColor(Qt::red));

        // The first word, selected in the box, goes to the search box as the row writes it.
        QTextCursor c(display->document());
        c.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
        display->setTextCursor(c);
        const int length = c.selectionEnd();
        w.frame.searchBox()->clearFocus();
        w.frame.searchBox()->setFocus();
        QCOMPARE(w.frame.searchBox()->text(), row.left(length));
    }

    void generalFormOfTheSelectionGoesToTheSearchBox() {
        Window w;
        QTextEdit* display = w.frame.displayBox();
        QTextCursor c(display->document());
        c.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
        display->setTextCursor(c);
        const QString word = c.selectedText().trimmed();
        QVERIFY(!word.isEmpty());
        w.commands.generalForm();
        const QString pattern = w.frame.searchBox()->text();
        QCOMPARE(pattern.size(), word.size());
        for (int i = 0; i < word.size(); ++i)
            QCOMPARE(pattern[i], skipped(word[i]) ? word[i] : QChar(u'؟'));
        QVERIFY(!display->textCursor().hasSelection());
        QCOMPARE(QApplication::focusWidget(), w.frame.searchBox());
    }

    void nthPhraseIsSelectedAndColoured() {
        Window w;
        w.frame.searchBox()->setText(QStringLiteral("موسى"));
        w.prompts.queueAnswer(u"2");
        w.commands.findNthOccurrence();
        QTextEdit* display = w.frame.displayBox();
        QString selected;
        for (QChar c : display->textCursor().selectedText())
            if (!skipped(c))
                selected += c;
        QCOMPARE(selected, QStringLiteral("موسى"));
        QCOMPARE(colourAt(display, display->textCursor().selectionStart()), QColor(Qt::red));
        QVERIFY(w.frame.infoLabel()->text().startsWith(
            shownSentence(QStringLiteral("عبارة  'موسى'  ذات الرقم  2=2"))));
        QCOMPARE(w.prompts.unusedAnswers(), std::size_t{0});
    }

    // «إحصاء الآيات»: the items follow the search box, each fills the table or says what is
    // missing.
    void verseStatisticsMenuSearchesWhereTheTextStands() {
        Window w;
        QMenu* menu = w.frame.menu(MainMenu::VerseStatistics);
        QVERIFY(menu->menuAction()->isEnabled());
        const auto item = [&w](const char16_t* name) {
            return w.frame.findChild<QAction*>(QString::fromUtf16(name));
        };
        // F6 «بسم»: the verses whose mark-free text begins with it, found by a plain scan.
        int beginning = 0;
        for (const std::u16string& line : corpus().ActiveLines()) {
            QString plain;
            for (QChar c : QString::fromStdU16String(line))
                if (!skipped(c))
                    plain += c;
            beginning += plain.startsWith(QStringLiteral("بسم"));
        }
        QVERIFY(beginning >= 1);
        w.frame.searchBox()->setText(QStringLiteral("بسم"));
        emit menu->aboutToShow();
        QVERIFY(item(u"versesBeginningItem")->isEnabled());
        item(u"versesBeginningItem")->trigger();
        QCOMPARE(w.frame.verseTable()->model()->rowCount(), beginning);
        QVERIFY(!w.frame.verseTable()->isColumnHidden(8));
        // Alt+F11 «ظ»: the verses that hold the letter, each with its count.
        w.frame.searchBox()->setText(QStringLiteral("ظ"));
        item(u"versesHoldingOneItem")->trigger();
        QCOMPARE(w.frame.verseTable()->model()->rowCount(), versesHolding(QStringLiteral("ظ")));

        // The items that cannot take the box's text are disabled, and their keys do nothing.
        struct Case {
            QString box;
            bool begins, ends, containment;
        };
        const Case cases[] = {
            {QStringLiteral("*ون"), false, true, false},
            {QStringLiteral("قال*"), true, false, false},
            {QStringLiteral("=ح>3"), false, false, true},
            {QStringLiteral("ك؟ب"), true, true, false},
            {QStringLiteral("قال"), true, true, true},
        };
        for (const Case& c : cases) {
            w.frame.searchBox()->setText(c.box);
            emit menu->aboutToShow();
            QCOMPARE(item(u"versesBeginningItem")->isEnabled(), c.begins);
            QCOMPARE(item(u"versesEndingItem")->isEnabled(), c.ends);
            QCOMPARE(item(u"versesHoldingInOrderItem")->isEnabled(), c.containment);
            QCOMPARE(item(u"versesHoldingAnyOrderItem")->isEnabled(), c.containment);
            QCOMPARE(item(u"versesHoldingOneItem")->isEnabled(), c.containment);
            QVERIFY(item(u"versesBeginningAndEndingItem")->isEnabled());
        }
        // The nabra sign is offered with the Uthmani rendering.
        QVERIFY(item(u"versesWithNabraItem")->isEnabled());
        item(u"versesWithNabraItem")->trigger();
        QVERIFY(w.frame.verseTable()->model()->rowCount() > 0);

        // F8 asks for the two texts; a cancel stops and changes nothing.
        const int rows = w.frame.verseTable()->model()->rowCount();
        w.prompts.queueAnswer(u"يا");
        w.prompts.queueCancel();
        item(u"versesBeginningAndEndingItem")->trigger();
        QCOMPARE(w.prompts.questions().back().prompt,
                 std::u16string(u"اكتب العبارة التي تبحث عنها في نهاية الآية"));
        QCOMPARE(w.frame.verseTable()->model()->rowCount(), rows);

        // An empty box: one sentence each, and the box takes the focus.
        w.frame.searchBox()->clear();
        emit menu->aboutToShow();
        item(u"versesEndingItem")->trigger();
        QCOMPARE(w.prompts.notices().back(), std::u16string(u"اكتب نصا للبحث عنه"));
        item(u"versesHoldingAnyOrderItem")->trigger();
        QCOMPARE(w.prompts.notices().back(), std::u16string(u"اكتب الحروف في مربع البحث"));
        QCOMPARE(w.frame.verseTable()->model()->rowCount(), rows);
        QTRY_COMPARE(QApplication::focusWidget(), w.frame.searchBox());
    }

    // The items that compare the verses: Ctrl+H lists the first verse of each text two verses or
    // more have (a scan of the texts here); with the surahs listed, the items of verses are hidden
    // and the number item speaks of verse counts.
    void verseStatisticsMenuComparesTheVerses() {
        Window w;
        QMenu* menu = w.frame.menu(MainMenu::VerseStatistics);
        const auto item = [&w](const char16_t* name) {
            return w.frame.findChild<QAction*>(QString::fromUtf16(name));
        };
        std::unordered_map<std::u16string, int> sizes;
        for (const std::u16string& line : corpus().ActiveLines())
            ++sizes[line];
        const auto groups = std::count_if(sizes.begin(), sizes.end(),
                                          [](const auto& entry) { return entry.second >= 2; });
        QVERIFY(groups > 0);
        emit menu->aboutToShow();
        QVERIFY(item(u"identicalGroupsItem")->isVisible());
        QCOMPARE(item(u"singularByNumberItem")->text(), QStringLiteral("رقم الآية"));
        item(u"identicalGroupsItem")->trigger();
        QCOMPARE(w.frame.verseTable()->model()->rowCount(), static_cast<int>(groups));
        QVERIFY(!w.frame.verseTable()->isColumnHidden(8));
        // F9 on the first of them: the verses of its text.
        w.session.table().ShowRow(1);
        item(u"versesIdenticalToShownItem")->trigger();
        QCOMPARE(w.frame.verseTable()->model()->rowCount(),
                 sizes[w.session.table().display().text]);

        w.session.table().ShowAllSurahs();
        emit menu->aboutToShow();
        QVERIFY(!item(u"identicalGroupsItem")->isVisible());
        QVERIFY(!item(u"versesIdenticalToShownItem")->isVisible());
        QCOMPARE(item(u"singularByNumberItem")->text(), QStringLiteral("عدد الآيات"));
        item(u"singularByNumberItem")->trigger();
        QVERIFY(w.frame.verseTable()->model()->rowCount() > 0);
    }

    void betweenVersesWindowShowsTheHitsAcrossVerseEnds() {
        Window w;
        w.session.searchOptions().click(OptionControl::BetweenVerses, true);
        w.type(QStringLiteral("الرحيم الحمد"));
        QVERIFY(w.between.isVisible());
        QVERIFY(w.between.grid()->rowCount() >= 1);
        QCOMPARE(w.between.panel()->text(),
                 shownSentence(QStringLiteral("النتائج ") +
                               QString::number(w.between.grid()->rowCount())));
        QCOMPARE(w.between.grid()->item(0, 1)->text(), QStringLiteral("الآية 1 سُورة 001-الفاتحة"));
    }
};

QTEST_MAIN(SearchCommandsTest)
#include "search_commands_test.moc"
