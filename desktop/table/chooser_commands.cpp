/*
 * Wires the chooser windows of a WindowSet to the session, the main frame and the verse table, and
 * offers a small script runner that drives those windows as a user would. installChooserCommands
 * attaches each chooser to the session and chains onto the table's refreshChoiceLists and
 * modeChanged hooks. It adds the chooser items to the table menu and the word-statistics menu, and
 * runs the distinctive-words chooser through the sorting window. The lambdas capture the windows,
 * the session, the frame and the table view by reference, so all of these must outlive the
 * connections and hooks made here.
 */
#include "table/chooser_commands.h"

#include "app/main_frame.h"
#include "app/main_keys.h"
#include "app/menu_items.h"
#include "app/window_set.h"
#include "output/table_recipe_of.h"
#include "session/recorded_commands.h"
#include "session/session.h"
#include "sorting/distinctive_words.h"
#include "sorting/sorting_window_commands.h"
#include "table/column_list.h"
#include "table/distinctive_words_chooser_view.h"
#include "table/go_to_window.h"
#include "table/go_to_window_view.h"
#include "table/surah_chooser_view.h"
#include "table/unit_chooser.h"
#include "table/verse_chooser.h"
#include "table/verse_chooser_view.h"
#include "table/verse_table_view.h"
#include "tools/grouping_window_view.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// The choosers of the verse table's menu; the Tag of the unit items is their unit.
const MenuItemSpec kVersesItem[] = {{"chooseVersesItem", u"اختيار آيات ..."}};
const MenuItemSpec kUnitItems[] = {
    {"chooseSurahsItem", u"اختيار سُور ...", {}, static_cast<int>(TextUnit::Surahs)},
    {"choosePartsItem", u"اختيار أجزاء ...", {}, static_cast<int>(TextUnit::Parts)},
    {"chooseHizbsItem", u"اختيار أحزاب ...", {}, static_cast<int>(TextUnit::Hizbs)},
    {"choosePagesItem", u"اختيار صفحات ...", {}, static_cast<int>(TextUnit::Pages)},
};
const MenuItemSpec kDistinctiveItems[] = {
    {"distinctiveWordsItem", u"إحصاء الكلمات التي تتميز بها سُورة عن باقي السُور ...",
     QKeySequence(Qt::CTRL | Qt::Key_Y)},
};

} // namespace

void installChooserCommands(MainFrame& frame, Session& session, const WindowSet& windows,
                            VerseTableView& tableView, SortingWindowCommands& sorting) {
    auto& goTo = windows.window<GoToWindowView>();
    auto& units = windows.window<SurahChooserView>();
    auto& verses = windows.window<VerseChooserView>();
    auto& distinctive = windows.window<DistinctiveWordsChooserView>();
    // Given to the unit and verse choosers when they are attached, so that the view reloads the
    // table.
    const auto tableFilled = [&tableView] { tableView.refresh(); };

    // The go-to window: the button and F5 (the go-to-line box keeps Shift + numeric-pad minus and
    // the double click on the table).
    goTo.attach(session, [&tableView] {
        tableView.showCurrentRow();
        tableView.showDisplay();
    });
    QObject::connect(frame.button(MainButton::GoTo), &QPushButton::clicked, &goTo,
                     [&goTo] { goTo.open(); });
    MainKeys::of(frame).setHandler(MainKeyCommand::GoToVerse, [&goTo] { goTo.open(); });

    units.attach(session, tableFilled);
    verses.attach(session, tableFilled);
    // The table recipe is read from the frame each time an apply runs, not once here, so it
    // matches the table at the moment of the choice.
    units.setApply([&session, &frame](UnitChooser& chooser) {
        return RecordedUnitChoice(session, tableRecipeOf(frame), chooser);
    });
    verses.setApply([&session, &frame](VerseChooser& chooser) {
        return RecordedVerseChoice(session, tableRecipeOf(frame), chooser);
    });

    // The table's hooks: the go-to window's lists after a show-all, the choosers of verses when the
    // table lists surahs. Hooks set before are kept.
    TableHooks& hooks = session.table().hooks();
    // The earlier hook, captured by value, runs first and this one after it.
    hooks.refreshChoiceLists = [before = hooks.refreshChoiceLists, &goTo] {
        if (before)
            before();
        goTo.refreshLists();
    };
    // In verse mode nothing more happens; in any other mode the unit chooser is told and a visible
    // verse chooser is hidden.
    hooks.modeChanged = [before = hooks.modeChanged, &session, &units, &verses] {
        if (before)
            before();
        if (session.table().mode() == TableMode::Verses)
            return;
        units.tableModeChanged();
        if (verses.isVisible())
            verses.hide();
    };

    QMenu* menu = frame.tableMenu();
    menu->addSeparator();
    QAction* versesItem = addMenuItems(*menu, kVersesItem).front();
    QObject::connect(versesItem, &QAction::triggered, &verses, [&verses] { verses.open(); });
    const std::vector<QAction*> unitItems = addMenuItems(*menu, kUnitItems);
    // The unit's int value stored as the item's tag is cast back to TextUnit on trigger, so one
    // kind of handler serves all four items.
    for (QAction* item : unitItems)
        QObject::connect(item, &QAction::triggered, &units, [&units, item] {
            units.openList(static_cast<TextUnit>(menuItemTag(*item)));
        });
    // The menu is adjusted just before each showing. The verse item is visible only in verse mode,
    // and the unit items from index 1 on (parts, hizbs, pages) are enabled only then. Index 0,
    // surahs, stays enabled in every mode.
    QObject::connect(menu, &QMenu::aboutToShow, versesItem, [versesItem, unitItems, &session] {
        const bool verseMode = session.table().mode() == TableMode::Verses;
        versesItem->setVisible(verseMode);
        for (std::size_t i = 1; i < unitItems.size(); ++i)
            unitItems[i]->setEnabled(verseMode);
    });

    // The grouping window hands its units to the unit chooser.
    windows.window<GroupingWindowView>().setUnitsToChooser(
        [&units](GroupingUnit unit, const std::vector<int>& numbers) {
            // Opens the unit chooser already holding the unit and numbers handed over by the
            // grouping window.
            units.openWithUnits(unit, numbers);
        });

    // Ctrl+Y: the words by which a surah stands apart, listed in the sorting window.
    QMenu& words = *frame.menu(MainMenu::WordStatistics);
    QAction* distinctiveItem = addMenuItems(words, kDistinctiveItems).front();
    QObject::connect(distinctiveItem, &QAction::triggered, &distinctive,
                     [&distinctive] { distinctive.open(); });
    // The chooser's run takes place inside sorting.fillHere, which supplies the sorting context,
    // and its progress goes to the chooser window's own gauge.
    distinctive.attach(session, [&sorting, &distinctive](DistinctiveWordsChooser& chooser) {
        QProgressBar* gauge = distinctive.gauge();
        sorting.fillHere([&chooser, gauge](SortingContext ctx) {
            return chooser.Run(ctx, [gauge](int done, int total) {
                // The maximum is at least 1, so a total of 0 gives the range 0–1 and not 0–0,
                // which QProgressBar would show as a busy bar.
                gauge->setMaximum(std::max(1, total));
                gauge->setValue(done);
            });
        });
    });
}

// Splitting drops empty words, so repeated spaces do no harm, and an empty script does nothing. A
// missing word takes the default passed to `number`, and a word that is not a number reads as 0
// through toInt.
void runChooserScript(const QString& script, const WindowSet& windows) {
    const QStringList words = script.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    const auto number = [&words](int i, int otherwise) {
        return i < words.size() ? words[i].toInt() : otherwise;
    };
    const auto has = [&words](int i, const QString& word) {
        return i < words.size() && words[i] == word;
    };
    if (words[0] == u"goTo"_s) {
        auto& goTo = windows.window<GoToWindowView>();
        goTo.open();
        if (words.size() >= 3) {
            // Rows count from 0 and the script counts from 1, so "goTo 2 5" selects surah row 1
            // and verse row 4. Neither list is set unless both numbers are given.
            goTo.surahList()->setCurrentRow(number(1, 1) - 1);
            goTo.verseList()->setCurrentRow(number(2, 1) - 1);
        }
        if (has(3, u"ok"_s))
            goTo.ok();
    } else if (words[0] == u"units"_s) {
        auto& units = windows.window<SurahChooserView>();
        // The kind is clamped to 0–3 before the cast, so "units 9" acts as "units 3" and a missing
        // kind as 0.
        units.openList(static_cast<TextUnit>(std::clamp(number(1, 0), 0, 3)));
        if (words.size() >= 3) {
            std::vector<bool> selected;
            // Turns the 1-based numbers into a 0-based mask that grows to the largest number. For
            // example, "3,1" gives {true, false, true]. Numbers below 1 and words that are not
            // numbers count as 1.
            for (const QString& n : words[2].split(u',', Qt::SkipEmptyParts)) {
                const auto k = static_cast<std::size_t>(std::max(1, n.toInt()));
                if (selected.size() < k)
                    selected.resize(k, false);
                selected[k - 1] = true;
            }
            units.model()->setSelection(selected);
            units.openList(units.model()->kind());
        }
        // The action word at index 3 picks the button of the same index in kActions, clicks it and
        // then confirms with ok, as a user would.
        static constexpr const char* kActions[] = {"show", "isolate", "add", "exclude"};
        for (std::size_t i = 0; i < 4; ++i)
            if (has(3, QString::fromLatin1(kActions[i]))) {
                units.actionButton(static_cast<int>(i))->click();
                units.ok();
            }
    } else if (words[0] == u"verses"_s) {
        auto& verses = windows.window<VerseChooserView>();
        verses.open();
        // "last" is checked only at index 1 and "show" only at index 2, so "verses x show" shows
        // without clicking the last-verses button.
        if (has(1, u"last"_s))
            verses.lastVersesButton()->click();
        if (has(2, u"show"_s)) {
            verses.actionButton(0)->click();
            verses.ok();
        }
    } else if (words[0] == u"distinctive"_s) {
        auto& distinctive = windows.window<DistinctiveWordsChooserView>();
        distinctive.open();
        if (words.size() >= 2)
            distinctive.surahList()->setCurrentRow(number(1, 1) - 1);
        // The mode is clamped to 1–6, so "distinctive 2 9" clicks mode button 6.
        if (words.size() >= 3)
            distinctive.modeButton(std::clamp(number(2, 1), 1, 6))->click();
        if (has(3, u"ok"_s))
            distinctive.ok();
    }
}

} // namespace mizwar::desktop
