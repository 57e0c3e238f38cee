/*
 * Tests the search options panel in three steps. Its check boxes and independence buttons must
 * carry the names, captions and hints of the OptionCheckBoxes and IndependenceButtons tables.
 * Clicks must write through to the SearchOptions object the panel was built on and report a
 * ClickEffects to each added handler. Forced scopes must change only the effective values while
 * the boxes keep the user's choice. Each test builds its own options and panel, so no state passes
 * between tests; the last test also checks how the installed panel drives the session's table and
 * the main frame's statistics menus.
 */
#include "app/category_panel.h"
#include "app/main_frame.h"
#include "corpus/carried_data.h"
#include "corpus/corpus_store.h"
#include "search/search_options_panel.h"
#include "session/session.h"
#include "support/scripted_prompts.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

using namespace mizwar;
using namespace mizwar::desktop;

namespace {

// Fills both separated renderings with 6236 copies of one word, giving the Session a corpus store
// without real text.
CorpusStore smallCorpus() {
    CarriedData data;
    data.uthmaniSeparated.assign(6236, u"قال");
    // Copied from the Uthmani list so both renderings hold the same number of lines.
    data.standardSeparated = data.uthmaniSeparated;
    return CorpusStore(std::move(data));
}

// findChild searches all descendants by default, so this works on the panel itself and on the
// whole main frame; it returns nullptr when no widget has that name.
QCheckBox* boxNamed(QWidget& root, const char* name) {
    return root.findChild<QCheckBox*>(QString::fromLatin1(name));
}

} // namespace

// Qt Test runs each private slot as a separate test case in declaration order.
class SearchOptionsPanelTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlHasItsNameCaptionAndHint() {
        SearchOptions options;
        SearchOptionsPanel panel(options);
        QCOMPARE(panel.objectName(), QStringLiteral("searchOptionsGroup"));
        for (std::size_t k = 0; k < OptionCheckBoxes().size(); ++k) {
            const OptionControlText& text = OptionCheckBoxes()[k];
            // Casting the table index to OptionControl ties the enum's order to the order of the
            // OptionCheckBoxes table.
            QCheckBox* box = panel.box(static_cast<OptionControl>(k));
            QCOMPARE(box->objectName(), QString::fromStdU16String(std::u16string(text.name)));
            QCOMPARE(box->text(), QString::fromStdU16String(std::u16string(text.caption)));
            QCOMPARE(box->toolTip(), QString::fromStdU16String(std::u16string(text.hint)));
        }
        // Seven buttons are expected, indexed by the same tag that independenceButton takes.
        for (int tag = 0; tag < 7; ++tag) {
            const OptionControlText& text = IndependenceButtons()[static_cast<std::size_t>(tag)];
            QCOMPARE(panel.independenceButton(tag)->objectName(),
                     QString::fromStdU16String(std::u16string(text.name)));
            QCOMPARE(panel.independenceButton(tag)->text(),
                     QString::fromStdU16String(std::u16string(text.caption)));
        }
        // The defaults: shadda and dagger alef allowed, "together" on, mode 0.
        QVERIFY(boxNamed(panel, "allowShaddaBox")->isChecked());
        QVERIFY(boxNamed(panel, "allowDaggerAlefBox")->isChecked());
        QVERIFY(boxNamed(panel, "allElementsTogetherBox")->isChecked());
        QVERIFY(!boxNamed(panel, "unifyAlefsBox")->isChecked());
        QVERIFY(panel.independenceButton(0)->isChecked());
    }

    void clicksChangeTheOptions() {
        SearchOptions options;
        SearchOptionsPanel panel(options);
        std::vector<ClickEffects> told;
        // Every click reports here, so the handler's log counts clicks and keeps the last click's
        // effects.
        panel.addClickHandler(
            [&told](std::optional<OptionControl>, const ClickEffects& e) { told.push_back(e); });

        boxNamed(panel, "unifyAlefsBox")->click();
        QVERIFY(options.UnifyAlefs.effective && options.UnifyAlefs.chosen);
        boxNamed(panel, "numberSearchBox")->click();
        QVERIFY(options.NumberSearch.effective);
        QVERIFY(told.back().clearNumberSignature);
        boxNamed(panel, "starIsWordGroupBox")->click();
        QVERIFY(options.StarIsWordGroup);

        // Exact clears and disables the allowances and unifications; off again gives back the
        // allowances only.
        boxNamed(panel, "exactBox")->click();
        QVERIFY(options.Exact.effective);
        for (const char* name :
             {"allowShaddaBox", "allowDaggerAlefBox", "unifyAlefsBox", "unifyWawsBox",
              "unifyHamzasBox", "unifyYaasBox", "unifyHaasBox"}) {
            QVERIFY2(!boxNamed(panel, name)->isChecked(), name);
            QVERIFY2(!boxNamed(panel, name)->isEnabled(), name);
        }
        boxNamed(panel, "exactBox")->click();
        QVERIFY(boxNamed(panel, "allowShaddaBox")->isChecked() &&
                boxNamed(panel, "allowShaddaBox")->isEnabled());
        QVERIFY(!boxNamed(panel, "unifyAlefsBox")->isChecked() &&
                boxNamed(panel, "unifyAlefsBox")->isEnabled());
        // Leaving Exact restores only the allowances, so the earlier Unify Alefs choice stays lost
        // in both the box and the effective value.
        QVERIFY(!options.UnifyAlefs.effective);

        panel.independenceButton(3)->click();
        QCOMPARE(options.IndependenceMode.effective, 3);
        QCOMPARE(options.IndependenceMode.chosen, 3);
        QVERIFY(told.back().refreshElementList);
        // Six clicks were made (Unify Alefs, Number Search, Star, Exact twice, mode 3), so six
        // effects are expected, one per click.
        QCOMPARE(told.size(), std::size_t{6});
    }

    void theHintOfBetweenVersesFollowsTheRootSearchState() {
        SearchOptions options;
        SearchOptionsPanel panel(options);
        panel.setRootSearchState(true);
        QCOMPARE(boxNamed(panel, "betweenVersesBox")->toolTip(),
                 QStringLiteral("يعمل مع الخيارات الأربعة الأخيرة فقط"));
        panel.setRootSearchState(false);
        QCOMPARE(boxNamed(panel, "betweenVersesBox")->toolTip(),
                 QStringLiteral("تفعيل البحث بين كل (آيات/سُور) القرآن الكريم"));
    }

    void forcedScopesLeaveTheBoxesOnTheUsersChoice() {
        SearchOptions options;
        SearchOptionsPanel panel(options);
        boxNamed(panel, "unifyHamzasBox")->click();
        panel.independenceButton(1)->click();
        {
            // The scope forces Exact, clears the unifications and sets mode 3 while it lives;
            // refresh redraws the panel under the forced state.
            ForcedExactScope forced(options, true);
            panel.refresh();
            QVERIFY(options.Exact.effective && !options.UnifyHamzas.effective);
            QCOMPARE(options.IndependenceMode.effective, 3);
            // The boxes show what the user chose, not what the command forces.
            QVERIFY(!boxNamed(panel, "exactBox")->isChecked());
            QVERIFY(boxNamed(panel, "unifyHamzasBox")->isChecked());
            QVERIFY(panel.independenceButton(1)->isChecked());
        }
        // Closing the scope restores the effective values from the chosen ones: Unify Hamzas on
        // again and mode 1.
        QVERIFY(!options.Exact.effective && options.UnifyHamzas.effective);
        QCOMPARE(options.IndependenceMode.effective, 1);
        {
            // The loose scope forces mode 0 and sets ModeLock, and both are undone when it closes.
            ForcedLooseScope loose(options);
            panel.refresh();
            QCOMPARE(options.IndependenceMode.effective, 0);
            QVERIFY(options.ModeLock);
            QVERIFY(panel.independenceButton(1)->isChecked());
        }
        QVERIFY(!options.ModeLock);
        QCOMPARE(options.IndependenceMode.effective, 1);
    }

    void theMainWindowPanelConfinesTheSearchAndTheMenus() {
        ScriptedPrompts prompts;
        Session session(Settings{}, prompts, smallCorpus());
        MainFrame frame;
        // The panel is parented to the body of the Search Options category panel, so the
        // frame-wide lookups below reach its boxes.
        SearchOptionsPanel& panel = installSearchOptionsPanel(frame, session);
        QCOMPARE(panel.parentWidget(), frame.categoryPanel(OptionsPanel::SearchOptions)->body());
        QCOMPARE(frame.categoryPanel(OptionsPanel::SearchOptions)->caption(),
                 QStringLiteral("خيارات البحث"));

        // The table is still empty: confining the search to it leaves the statistics menus off.
        boxNamed(frame, "searchInTableBox")->click();
        // The click must reach both the session's options and the verse table's own options.
        QVERIFY(session.searchOptions().SearchInTable.effective);
        QVERIFY(session.table().options().searchInTable);
        QVERIFY(!frame.menu(MainMenu::VerseStatistics)->menuAction()->isEnabled());
        QVERIFY(!frame.menu(MainMenu::WordStatistics)->menuAction()->isEnabled());

        // Between verses: the whole text is searched, so "in the table" is cleared and disabled.
        boxNamed(frame, "betweenVersesBox")->click();
        // Between Verses searches the whole text, so it clears and disables Search In Table and
        // turns the table option off.
        QVERIFY(!boxNamed(frame, "searchInTableBox")->isChecked());
        QVERIFY(!boxNamed(frame, "searchInTableBox")->isEnabled());
        QVERIFY(!session.table().options().searchInTable);
        QVERIFY(frame.menu(MainMenu::VerseStatistics)->menuAction()->isEnabled());
        // A second click turns Between Verses off and enables the table box again, but leaves it
        // unchecked.
        boxNamed(frame, "betweenVersesBox")->click();
        QVERIFY(boxNamed(frame, "searchInTableBox")->isEnabled());
    }
};

// Builds main() for this test class; the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(SearchOptionsPanelTest)
#include "search_options_panel_test.moc"
