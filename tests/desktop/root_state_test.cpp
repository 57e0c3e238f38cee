// The root state of the main window: F1 switches it and its look, the mode buttons choose the
// mode, a root query fills the table with the words coloured by their items and the small
// display box listing them, and F1 again brings the ordinary search back. Expected rows come
// from a plain scan of the carried root lists.

#include "app/category_panel.h"
#include "app/category_panel_group.h"
#include "app/main_frame.h"
#include "app/main_keys.h"
#include "corpus/corpus_store.h"
#include "roots/root_state_view.h"
#include "search/hit_colouring.h"
#include "search/search_commands.h"
#include "search/search_options_panel.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"
#include "table/verse_table_view.h"
#include "tools/between_verses_window_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

using namespace mizwar;
using namespace mizwar::desktop;

namespace {

// Tests the main window's root state, which F1 or the RootState button switches on and off. The
// mode buttons set the session's root mode tag, a typed query fills the verse table, the display
// box colours the matched words and the small display box lists them; F1 again brings the ordinary
// search options back. Each test builds a Window, which installs the verse table, search commands,
// search options panel and root state on one Session in member order, then shows and activates the
// frame. Expected row counts come from rootsOf, which splits each verse's root line itself instead
// of using the search code.
const CorpusStore& corpus() {
    static const CorpusStore store = CorpusStore::fromEmbeddedData();
    return store;
}

// Splits the verse's root line at each single space, keeping empty pieces; for the line "a b", the
// first find gives 1 and "a", from becomes 2, the next find gives npos and the rest "b" is taken.
std::vector<std::u16string> rootsOf(int v) {
    std::vector<std::u16string> out;
    const std::u16string line = corpus().RootsOfVerse(v);
    std::size_t from = 0;
    while (true) {
        const std::size_t to = line.find(u' ', from);
        // With to at npos the length is npos, so substr takes the rest of the line.
        out.push_back(line.substr(from, to == std::u16string::npos ? line.npos : to - from));
        if (to == std::u16string::npos)
            break;
        from = to + 1;
    }
    return out;
}

struct Window {
    // The body runs after every member initializer, so all installs are done before the frame is
    // shown and activated.
    Window() {
        frame.show();
        QApplication::setActiveWindow(&frame);
        QVERIFY(QTest::qWaitForWindowActive(&frame));
    }

    ScriptedPrompts prompts;
    // Default Settings, not a settings file, so each Window starts from the same state.
    Session session{Settings{}, prompts, corpus()};
    MainFrame frame;
    BetweenVersesWindowView between{&frame};
    // These references are bound in declaration order: the view exists before the search commands
    // and the options panel before the root state, which each take them.
    VerseTableView& view = installVerseTable(frame, session);
    SearchCommands& commands = installSearchCommands(frame, session, view, &between);
    SearchOptionsPanel& options = installSearchOptionsPanel(frame, session);
    RootStateView& roots = installRootState(frame, session, view, options);

    // Each character is sent as text with Key_unknown, so Arabic letters arrive as typed text
    // without key codes; Return then runs the query.
    void type(const QString& query) {
        QLineEdit* box = frame.searchBox();
        box->setFocus();
        box->clear();
        for (const QChar c : query)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::keyClick(box, Qt::Key_Return);
    }
    int rows() const { return frame.verseTable()->model()->rowCount(); }
    // F1 as the user presses it: to the control that has the focus.
    void pressF1() {
        QWidget* focus = QApplication::focusWidget();
        // Falls back to the verse table when no widget has the focus.
        QTest::keyClick(focus ? focus : frame.verseTable(), Qt::Key_F1);
    }
};

} // namespace

class RootStateTest : public QObject {
    Q_OBJECT
private slots:
    void f1SwitchesTheStateAndConsecutiveRootsAreColoured() {
        Window w;
        // All verses are shown and the view refreshed before F1, so the root query starts from the
        // full table.
        w.session.table().ShowAllVerses();
        w.view.refresh();
        QTest::keyClick(w.frame.verseTable(), Qt::Key_F1);
        QVERIFY(w.session.searchOptions().rootSearchState());
        QCOMPARE(w.frame.button(MainButton::RootState)->text(),
                 QStringLiteral("الإحصاء العادي\nF1"));
        QVERIFY(!w.roots.modesGroup()->isHidden());
        QVERIFY(w.options.isHidden());
        // In the root state the SearchInTable box is moved into the modes group, while the options
        // panel is hidden.
        QCOMPARE(w.options.box(OptionControl::SearchInTable)->parent(), w.roots.modesGroup());
        QVERIFY(w.frame.categoryPanel(OptionsPanel::Statistics)->isVisible());
        // At least 11 plus 8 radio buttons exist with the modes group added.
        QCOMPARE(w.frame.findChildren<QRadioButton*>().size() >= 11 + 8, true);
        QVERIFY(w.roots.modeButton(1)->isChecked());

        // «رحم رحم» in «الجذور متتالية مرتبة»: the verses with two consecutive رحم words.
        int expected = 0;
        for (int v = 1; v <= 6236; ++v) {
            const auto r = rootsOf(v);
            // A verse is counted once however many consecutive pairs it holds, because of the
            // break.
            for (std::size_t k = 0; k + 1 < r.size(); ++k)
                if (r[k] == u"رحم" && r[k + 1] == u"رحم") {
                    ++expected;
                    break;
                }
        }
        w.roots.modeButton(7)->click();
        // Clicking a mode button sets the session's modeTag to that button's number.
        QCOMPARE(w.session.roots().modeTag, 7);
        w.type(QStringLiteral("رحم رحم"));
        QCOMPARE(w.rows(), expected);
        // 1:1: its third and fourth words in the first root colour, the others not.
        QTextEdit* display = w.frame.displayBox();
        const QString text = display->toPlainText();
        // Start of the third word: for "a b c d" the first space is at 1, the second at 3, so
        // third is 4.
        const int third = text.indexOf(u' ', text.indexOf(u' ') + 1) + 1;
        const QColor first =
            QColor::fromRgb(w.session.settings().appearance.rootColours[0].toRgb());
        QCOMPARE(shownColourAt(*display, third), first);
        // The last character is still in the first colour, while the start of the first word is
        // black.
        QCOMPARE(shownColourAt(*display, text.size() - 1), first);
        QCOMPARE(shownColourAt(*display, 0), QColor(Qt::black));
        QVERIFY(w.frame.smallDisplayBox()->isVisible());
        QCOMPARE(w.frame.smallDisplayBox()->toPlainText(),
                 QStringLiteral("- ") + text.mid(third) + u' ');

        // A word selected in the display box: going to the search box, which still holds the
        // last root query, offers its root; a query being written is left alone.
        QTextCursor select(display->document());
        select.setPosition(0);
        select.setPosition(3, QTextCursor::KeepAnchor);
        display->setTextCursor(select);
        display->setFocus();
        w.frame.searchBox()->setFocus();
        // The selection covers the first three characters, and the offered text is the first root
        // of verse 1.
        QCOMPARE(w.frame.searchBox()->text(), QString::fromStdU16String(rootsOf(1)[0]));
        display->setFocus();
        w.frame.searchBox()->setText(QStringLiteral("قول"));
        w.frame.searchBox()->setFocus();
        QCOMPARE(w.frame.searchBox()->text(), QStringLiteral("قول"));

        // «-رحم»: every other verse.
        int withRahma = 0;
        for (int v = 1; v <= 6236; ++v) {
            const auto r = rootsOf(v);
            // Each verse adds at most 1, whether the root appears once or more.
            withRahma += std::find(r.begin(), r.end(), u"رحم") != r.end();
        }
        w.type(QStringLiteral("-رحم"));
        // A leading minus keeps only the verses whose root list lacks the root.
        QCOMPARE(w.rows(), 6236 - withRahma);

        // F1 again: the ordinary search, its boxes back in their group.
        QTest::keyClick(w.frame.verseTable(), Qt::Key_F1);
        QVERIFY(!w.session.searchOptions().rootSearchState());
        QCOMPARE(w.frame.button(MainButton::RootState)->text(), QStringLiteral("إحصاء الجذور\nF1"));
        QVERIFY(!w.options.isHidden());
        QVERIFY(w.roots.modesGroup()->isHidden());
        // Back in the ordinary state the SearchInTable box is a child of the options panel again.
        QCOMPARE(w.options.box(OptionControl::SearchInTable)->parent(), &w.options);
        QVERIFY(!w.frame.categoryPanel(OptionsPanel::Statistics)->isVisible());
        w.type(QStringLiteral("الرحمن"));
        // A plain query does not mark the result as a root search.
        QVERIFY(!w.session.table().options().rootSearchResult);
        QVERIFY(w.rows() > 0);
    }

    void f1TwiceLeavesTheCheckBoxesInTheirPlaces() {
        Window w;
        w.frame.resize(1280, 800);
        w.frame.categoryPanel(OptionsPanel::SearchOptions)->setCollapsed(false);
        // The boxes from top to bottom, as the group stands at start.
        const OptionControl order[] = {
            OptionControl::SearchInTable,
            OptionControl::BetweenVerses,
            OptionControl::Exact,
            OptionControl::AllowShadda,
            OptionControl::AllowDaggerAlef,
            OptionControl::UnifyAlefs,
            OptionControl::UnifyWaws,
            OptionControl::UnifyHamzas,
            OptionControl::UnifyYaas,
            OptionControl::UnifyHaas,
            OptionControl::NumberSearch,
            OptionControl::IgnoreSpaces,
            OptionControl::StarIsWordGroup,
            OptionControl::AllElementsTogether,
            OptionControl::SumLetterPositions,
            OptionControl::ReverseCount,
        };
        // Events are processed and the layout activated before reading, so indexes and geometry
        // reflect the latest state; each box gives its layout index and rectangle.
        const auto places = [&w, &order] {
            QApplication::processEvents();
            w.options.layout()->activate();
            QList<std::pair<int, QRect>> out;
            for (OptionControl c : order) {
                QCheckBox* box = w.options.box(c);
                out.append({w.options.layout()->indexOf(box), box->geometry()});
            }
            return out;
        };
        const auto before = places();
        // At start both the layout indexes and the tops rise strictly down the list.
        for (qsizetype k = 1; k < before.size(); ++k) {
            QVERIFY(before[k - 1].first < before[k].first);
            QVERIFY(before[k - 1].second.top() < before[k].second.top());
        }
        w.pressF1();
        QVERIFY(w.session.searchOptions().rootSearchState());
        w.pressF1();
        QVERIFY(!w.session.searchOptions().rootSearchState());
        // After two switches every box has the same index and rectangle as before.
        QCOMPARE(places(), before);
        for (OptionControl c : order)
            QCOMPARE(w.options.box(c)->parent(), &w.options);
    }

    void theOptionsColumnIsAsWideAsItsCaptions() {
        Window w;
        w.frame.resize(1280, 800);
        w.frame.categoryPanel(OptionsPanel::SearchOptions)->setCollapsed(false);
        const auto captionsWhole = [&w] {
            QApplication::processEvents();
            for (QAbstractButton* b : w.frame.optionsColumn()->findChildren<QAbstractButton*>()) {
                if (!b->isVisible())
                    continue;
                const QString name = b->objectName() + u' ' + b->text();
                // A caption narrower than its size hint would be cut; the name in the message
                // tells which button failed.
                QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(name));
                // Nothing of it lies outside the column's view.
                const QRect shown =
                    QRect(b->mapTo(w.frame.optionsColumn()->viewport(), QPoint(0, 0)), b->size());
                // Horizontally within the column's viewport: left edge at 0 or more, right edge
                // before its width.
                QVERIFY2(shown.left() >= 0 &&
                             shown.right() < w.frame.optionsColumn()->viewport()->width(),
                         qPrintable(name));
            }
        };
        captionsWhole();
        // The root state's modes, the longest captions of the column.
        w.pressF1();
        captionsWhole();
        w.pressF1();
        captionsWhole();
        // The splitter still moves it.
        w.frame.setOptionsColumnWidth(150);
        // Widening for captions must not stop a width set through the splitter from holding.
        QCOMPARE(w.frame.optionsColumnWidth(), 150);
    }

    void aCountPrefixInABlockModeIsRefused() {
        Window w;
        // Clicking the RootState button enters the root state, as F1 does in the tests above.
        w.frame.button(MainButton::RootState)->click();
        w.roots.modeButton(7)->click();
        w.type(QStringLiteral("3رحم قول"));
        // Exactly one notice is raised for the query with a digit before a root.
        QCOMPARE(w.prompts.notices().size(), std::size_t{1});
        QVERIFY(QString::fromStdU16String(w.prompts.notices().back())
                    .startsWith(QStringLiteral("لا نستخدم الأرقام")));
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test function.
QTEST_MAIN(RootStateTest)
#include "root_state_test.moc"
