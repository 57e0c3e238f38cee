/*
 * Builds the main frame's table menu. It creates the row-operation actions, looks up by object
 * name the items that other modules installed before it, and reorders the whole menu in the order
 * `MenuPrepare` gives. At every showing it sets each item's visibility, enabled state and caption
 * from `MenuPrepare`. `RowOperationCommands` is owned by the frame; it holds the map from menu
 * item to action and the temporary memory that the recorded row commands share. Triggered items
 * and the Delete, Ctrl+Delete and Shift+Enter keys on the verse table reach `run` or `filter`,
 * which record the command on the session and refresh the table view on success. Items installed
 * on the menu after construction are neither found nor placed.
 */
#include "table/row_operation_commands.h"

#include "app/main_frame.h"
#include "app/qt_text.h"
#include "base/missing_feature.h"
#include "output/table_recipe_of.h"
#include "session/recorded_row_operations.h"
#include "session/session.h"
#include "table/table_menu.h"
#include "table/verse_table.h"
#include "table/verse_table_view.h"
#include "tools/grouping_window.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

using I = TableMenuItem;

// The items other modules install, found by their object names.
const std::pair<I, const char*> kInstalledItems[] = {
    {I::Statistics, "tableStatisticsItem"},
    {I::ColumnMeasure, "columnMeasureMenu"},
    {I::NumericDescending, "numericColumnsDescendingItem"},
    {I::NumericOrder, "numericOrderWindowItem"},
    {I::Grouping, "groupingMenu"},
    {I::PercentageKind, "percentageKindMenu"},
    {I::LastRowOfPreviousRun, "lastRowItem"},
    {I::ChooseVerses, "chooseVersesItem"},
    {I::ChooseSurahs, "chooseSurahsItem"},
    {I::ChooseParts, "choosePartsItem"},
    {I::ChooseHizbs, "chooseHizbsItem"},
    {I::ChoosePages, "choosePagesItem"},
    {I::ToGroup1, "tableToGroup1Item"},
    {I::ToGroup2, "tableToGroup2Item"},
    {I::ShowComparison, "showComparisonItem"},
    {I::Chart, "chartShownItem"},
};

// The items made here, by their command.
const std::pair<I, RowCommand> kCommands[] = {
    {I::SelectedSurahs, RowCommand::WholeSurahsOfSelection},
    {I::AbsentSurahs, RowCommand::AbsentSurahs},
    {I::Previous, RowCommand::Previous},
    {I::Following, RowCommand::Following},
    {I::SurahComplement, RowCommand::Complement},
    {I::VerseComplement, RowCommand::Complement},
    {I::RemoveSelected, RowCommand::RemoveSelected},
    {I::KeepSelected, RowCommand::KeepSelected},
    {I::MemorySave, RowCommand::MemorySave},
    {I::MemoryAdd, RowCommand::MemoryAdd},
    {I::MemoryShow, RowCommand::MemoryShow},
    {I::MemoryClear, RowCommand::MemoryClear},
};

// These names pair by index with the item list in `makeItems`, so both must keep the same order
// and length: index 13, for example, is "saveListItem" for `SaveToDisk`.
const char* const kOwnNames[] = {
    "surahsOfTableItem", "selectedSurahsItem",  "absentSurahsItem",    "previousRowsItem",
    "followingRowsItem", "surahComplementItem", "verseComplementItem", "removeSelectedItem",
    "keepSelectedItem",  "memorySaveItem",      "memoryAddItem",       "memoryShowItem",
    "memoryClearItem",   "saveListItem",        "showSavedListsItem",
};

// `None` gives an empty key sequence; Shift+Enter maps to Return only, and the event filter also
// takes keypad Enter.
QKeySequence keyOf(TableMenuKey key) {
    switch (key) {
    case TableMenuKey::Delete:
        return QKeySequence(Qt::Key_Delete);
    case TableMenuKey::CtrlDelete:
        return QKeySequence(Qt::CTRL | Qt::Key_Delete);
    case TableMenuKey::ShiftEnter:
        return QKeySequence(Qt::SHIFT | Qt::Key_Return);
    case TableMenuKey::None:
        break;
    }
    return {};
}

// The frame is its parent, so it lives as long as the main window; its destructor takes its filter
// back off the application.
class RowOperationCommands final : public QObject {
public:
    RowOperationCommands(MainFrame& frame, Session& session, VerseTableView& tableView,
                         SavedListItems savedLists)
        : QObject(&frame), frame_(frame), session_(session), tableView_(tableView),
          savedLists_(std::move(savedLists)) {
        QMenu* menu = frame.tableMenu();
        makeItems(*menu);
        for (const auto& [item, name] : kInstalledItems) {
            // An installed item is looked up first as an action, then as a submenu whose menu
            // action stands for it; a name found as neither is left out of `actions_`, so
            // `prepare` and `layOut` skip it.
            if (auto* action = menu->findChild<QAction*>(QString::fromLatin1(name)))
                actions_[item] = action;
            else if (auto* submenu = menu->findChild<QMenu*>(QString::fromLatin1(name)))
                actions_[item] = submenu->menuAction();
        }
        // `layOut` needs the full map of made and found items, so it runs after both.
        layOut(*menu);
        // After the installers' own rules: the menu's rules have the last word.
        connect(menu, &QMenu::aboutToShow, this, [this] { prepare(); });
        // On the application, after the main window's keys: Shift+Enter on the grid is this
        // menu's, not the search button's.
        qApp->installEventFilter(this);
    }
    ~RowOperationCommands() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only key presses on the verse table widget itself are considered; every other event
        // passes on.
        if (event->type() != QEvent::KeyPress || watched != frame_.verseTable())
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is dropped, so Shift with keypad Enter counts the same as Shift with
        // Return.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        std::optional<I> item;
        if (key->key() == Qt::Key_Delete && modifiers == Qt::NoModifier)
            item = I::RemoveSelected;
        else if (key->key() == Qt::Key_Delete && modifiers == Qt::ControlModifier)
            item = I::KeepSelected;
        else if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                 modifiers == Qt::ShiftModifier)
            item = I::SelectedSurahs;
        if (!item)
            return QObject::eventFilter(watched, event);
        // The keys follow the menu's rules as they are now.
        const auto menu = MenuPrepare(session_.table(), memory_, facts());
        const TableMenuEntry& entry = entryOf(menu, *item);
        if (entry.shown && entry.enabled)
            run(*item);
        return true;
    }

private:
    TableMenuFacts facts() const {
        const ColumnMeasureChoice measure = session_.corpus().countingOptions().columnMeasure;
        // The saved-lists fact is false when no `exist` callback was given.
        return {measure, session_.codes().numericOrder,
                GroupingWindow::Offered(session_.table(), measure),
                savedLists_.exist && savedLists_.exist()};
    }

    void makeItems(QMenu& menu) {
        const auto make = [this, &menu](I item, const char* name) {
            auto* action = new QAction(&menu);
            action->setObjectName(QString::fromLatin1(name));
            actions_[item] = action;
            // Each action made here runs its own item when triggered.
            connect(action, &QAction::triggered, this, [this, item] { run(item); });
            return action;
        };
        int k = 0;
        for (I item : {I::SurahsOfTable, I::SelectedSurahs, I::AbsentSurahs, I::Previous,
                       I::Following, I::SurahComplement, I::VerseComplement, I::RemoveSelected,
                       I::KeepSelected, I::MemorySave, I::MemoryAdd, I::MemoryShow, I::MemoryClear,
                       I::SaveToDisk, I::ShowSaved})
            make(item, kOwnNames[k++]);
        // Shortcuts and filter submenus come from a first `MenuPrepare`; an entry with fields is
        // then represented in `actions_` by its submenu's action.
        const auto initial = MenuPrepare(session_.table(), memory_, facts());
        for (const TableMenuEntry& e : initial) {
            if (e.key != TableMenuKey::None)
                actions_[e.item]->setShortcut(keyOf(e.key));
            if (e.fields.empty())
                continue;
            auto* submenu = new QMenu(qs(e.caption), &menu);
            submenu->setObjectName(u"filterMenu%1"_s.arg(static_cast<int>(e.item)));
            submenu->setLayoutDirection(Qt::RightToLeft);
            const NumberFilterKind kind = filterKindOf(e.item);
            for (const FilterFieldItem& f : e.fields) {
                QAction* field = submenu->addAction(qs(f.caption));
                // The field's number is kept in the action's data, and the lambda captures the
                // filter kind and field that `filter` receives.
                field->setData(static_cast<int>(f.field));
                const FilterField which = f.field;
                connect(field, &QAction::triggered, this,
                        [this, kind, which] { filter(kind, which); });
            }
            actions_[e.item] = submenu->menuAction();
        }
    }

    // The menu in its order: every item found, each group after a separator, and after each
    // item the installed items the order does not name that followed it.
    void layOut(QMenu& menu) {
        const QList<QAction*> installed = menu.actions();
        std::vector<QAction*> ordered;
        for (const auto& [item, action] : actions_)
            ordered.push_back(action);
        // Each installed action that is not in `actions_` is tied to the nearest known action
        // before it. Those that come before any known action go under `nullptr` and end up at the
        // bottom.
        std::map<QAction*, std::vector<QAction*>> followers;
        QAction* last = nullptr;
        for (QAction* a : installed) {
            if (a->isSeparator())
                continue;
            if (std::find(ordered.begin(), ordered.end(), a) != ordered.end())
                last = a;
            else
                followers[last].push_back(a);
        }
        // Everything is taken off the menu, and the old separators are deleted, because separators
        // are made again from `separatorBefore`.
        for (QAction* a : installed) {
            menu.removeAction(a);
            if (a->isSeparator())
                a->deleteLater();
        }
        const auto prepared = MenuPrepare(session_.table(), memory_, facts());
        // For example, a menu holding [A, X, B, Y], where A and B are known, is rebuilt as A X
        // then B Y, with A and B in `MenuPrepare`'s order; entries without an action are skipped.
        for (const TableMenuEntry& e : prepared) {
            const auto at = actions_.find(e.item);
            if (at == actions_.end())
                continue;
            if (e.separatorBefore)
                menu.addSeparator();
            menu.addAction(at->second);
            for (QAction* f : followers[at->second])
                menu.addAction(f);
        }
        for (QAction* f : followers[nullptr])
            menu.addAction(f);
    }

    // Runs on `aboutToShow`. An empty caption keeps the current text; submenu fields are matched
    // to their actions by position, up to the shorter of the two lists.
    void prepare() {
        const auto menu = MenuPrepare(session_.table(), memory_, facts());
        for (const TableMenuEntry& e : menu) {
            const auto at = actions_.find(e.item);
            if (at == actions_.end())
                continue;
            QAction* action = at->second;
            action->setVisible(e.shown);
            action->setEnabled(e.enabled);
            if (!e.caption.empty())
                action->setText(qs(e.caption));
            if (QMenu* submenu = action->menu(); submenu && !e.fields.empty()) {
                const QList<QAction*> items = submenu->actions();
                for (std::size_t i = 0; i < e.fields.size() && i < std::size_t(items.size()); ++i) {
                    items[static_cast<qsizetype>(i)]->setVisible(e.fields[i].shown);
                    items[static_cast<qsizetype>(i)]->setText(qs(e.fields[i].caption));
                }
            }
        }
    }

    void run(I item) {
        // Saving and showing lists go to the given callbacks; without a callback the user gets the
        // missing-feature notice.
        if (item == I::SaveToDisk || item == I::ShowSaved) {
            const auto& command = item == I::SaveToDisk ? savedLists_.save : savedLists_.show;
            if (command)
                command();
            else
                session_.prompts().showNotice(std::u16string(kFeatureMissing));
            return;
        }
        // `SurahsOfTable` gives `SurahsOfRows` in verse mode and `WholeSurahs` otherwise; any item
        // listed in `kCommands` takes its command from there.
        RowCommand command = RowCommand::WholeSurahs;
        if (item == I::SurahsOfTable)
            command = session_.table().mode() == TableMode::Verses ? RowCommand::SurahsOfRows
                                                                   : RowCommand::WholeSurahs;
        for (const auto& [which, c] : kCommands)
            if (which == item)
                command = c;
        // When recording fails, the search box and the view are left as they are.
        if (!RecordedRowCommand(session_, tableRecipeOf(frame_), memory_, command))
            return;
        // Some commands empty the search box before the table is refreshed.
        if (emptiesSearchBox(command))
            frame_.searchBox()->clear();
        tableView_.refresh();
    }

    void filter(NumberFilterKind kind, FilterField field) {
        if (RecordedFilterRows(session_, tableRecipeOf(frame_), memory_, kind, field))
            tableView_.refresh();
    }

    MainFrame& frame_;
    Session& session_;
    VerseTableView& tableView_;
    SavedListItems savedLists_;
    std::map<I, QAction*> actions_;
    // The marks of the temporary memory, for as long as the window lives.
    TemporaryMemory memory_;
};

} // namespace

void installRowOperations(MainFrame& frame, Session& session, VerseTableView& tableView,
                          SavedListItems savedLists) {
    // The object is not kept here; its parent frame owns it and deletes it.
    new RowOperationCommands(frame, session, tableView, std::move(savedLists));
}

} // namespace mizwar::desktop
