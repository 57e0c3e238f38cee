/*
 * Shows the engine's grouping of the verse table in a right-to-left grid with an info bar and copy
 * and spreadsheet buttons. attach must run first: it creates the GroupingWindow and the model over
 * it, and until then the handlers that test grouping_ do nothing. group asks the engine to group
 * the session's table and brings the window up. Each later action (header click, filter, remove,
 * keep, find, showing units) calls into GroupingWindow and then refresh, which reloads the model
 * and rewrites the title, column layout, sort mark, bar and buttons. The syncing_ flag keeps
 * selections written by the view itself from being passed back to the engine as the user's.
 */
#include "tools/grouping_window_view.h"

#include "app/qt_text.h"
#include "base/missing_feature.h"
#include "output/table_export.h"
#include "output/workbook_file.h"
#include "session/session.h"
#include "sorting/sort_mark_header.h"
#include "sorting/sorting_window_model.h"
#include "table/flash_label.h"
#include "table/go_to_line.h"
#include "tools/grouping_table_model.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

GroupingWindowView::GroupingWindowView(QWidget* parent)
    : SecondaryWindow("groupingWindow", u"تجميع جدول الآيات على شكل سُور"_s, parent) {
    buildLayout();
    setSavedAs(SavedWindow::GroupingWindow);
}

// The grid's model reads the grouping, which goes before the window's widgets do: the dialog's
// own destructor hides them, and the header asks the model for its captions once more. The grid
// lets go of the model first.
GroupingWindowView::~GroupingWindowView() {
    if (grid_)
        grid_->setModel(nullptr);
}

void GroupingWindowView::buildLayout() {
    setLayoutDirection(Qt::RightToLeft);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    grid_ = new QTableView(this);
    grid_->setObjectName(u"groupingGrid"_s);
    // The returned header is the one whose sort mark refresh sets for the engine's sort column.
    header_ = setUpSortedGrid(grid_, 13, 0);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter takes the grid's key presses for Delete and the arrow keys; see eventFilter.
    grid_->installEventFilter(this);
    connect(grid_, &QTableView::customContextMenuRequested, this, [this](const QPoint& pos) {
        // buildGridMenu returns null before attach, so no menu opens then.
        if (auto menu = buildGridMenu())
            menu->exec(grid_->viewport()->mapToGlobal(pos));
    });
    connect(grid_, &QTableView::doubleClicked, this, [this] { goToRow(); });
    connect(header_, &QHeaderView::sectionClicked, this, [this](int column) {
        // Ctrl is read from the application's modifiers at the moment of the click and passed on
        // to the engine's header handling.
        headerClicked(column, QApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
    });
    layout->addWidget(grid_, 1);

    infoBar_ = new QLabel(this);
    infoBar_->setObjectName(u"groupingInfoBar"_s);
    infoBar_->setFont(QFont(u"Amiri"_s, 12));
    infoBar_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(infoBar_, &QLabel::customContextMenuRequested, this, [this](const QPoint& pos) {
        // A menu is built on the stack for each right click, holding only the copy item.
        QMenu menu;
        menu.setLayoutDirection(Qt::RightToLeft);
        QAction* copy = menu.addAction(qs(GroupingWindow::kCopyCaption));
        copy->setObjectName(u"copyBarItem"_s);
        connect(copy, &QAction::triggered, this, [this] {
            // The bar's sentence as the model writes it (the window shows its numbers
            // kept whole).
            if (grouping_)
                QApplication::clipboard()->setText(qs(grouping_->infoBar()));
        });
        menu.exec(infoBar_->mapToGlobal(pos));
    });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(infoBar_, 1);
    copyButton_ = new QPushButton(qs(GroupingWindow::kCopyCaption), this);
    copyButton_->setObjectName(u"copyTableButton"_s);
    copyButton_->setToolTip(qs(GroupingWindow::kCopyTableHint));
    connect(copyButton_, &QPushButton::clicked, this, [this] {
        // The handler tests copyEnabled as well, so a click does nothing while copying is not
        // allowed.
        if (grouping_ && grouping_->copyEnabled())
            QApplication::clipboard()->setText(qs(grouping_->TableText()));
    });
    spreadsheetButton_ = new QPushButton(qs(GroupingWindow::kSpreadsheetCaption), this);
    spreadsheetButton_->setObjectName(u"spreadsheetButton"_s);
    connect(spreadsheetButton_, &QPushButton::clicked, this, [this] {
        if (!grouping_ || !grouping_->copyEnabled())
            return;
        // The workbook gets the corpus and counting options and the session's last search text
        // along with the shown rows.
        SourceDetails source =
            sourceDetailsNow(session_->corpus().options(), session_->corpus().countingOptions());
        source.searchText = session_->searchState().lastSearchText;
        SaveWorkbook(*this, qs(GroupingWindow::kSpreadsheetCaption),
                     ExportWholeGridToExcel(grouping_->shownRows(), source), session_->prompts());
    });
    bottom->addWidget(copyButton_);
    bottom->addWidget(spreadsheetButton_);
    layout->addLayout(bottom);
    // Both buttons stay disabled until refresh sets them from copyEnabled.
    copyButton_->setEnabled(false);
    spreadsheetButton_->setEnabled(false);
}

void GroupingWindowView::attach(Session& session, std::function<void()> tableFilled) {
    session_ = &session;
    tableFilled_ = std::move(tableFilled);
    // The code measure of whole surahs asks the verse table's measure of the code table.
    grouping_ = std::make_unique<GroupingWindow>(
        session.corpus(), session.prompts(), [&session](std::u16string_view text) {
            const auto& codeValue = session.table().hooks().codeValue;
            // Without a codeValue hook on the table, the code measure counts as 0.
            return codeValue ? codeValue(text) : std::int64_t{0};
        });
    model_ = new GroupingTableModel(*grouping_, this);
    grid_->setModel(model_);
    // setModel gives the grid a new selection model, so this connection has to come after it.
    connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { selectionChanged(); });
}

void GroupingWindowView::group(GroupingUnit unit) {
    if (!session_)
        return;
    grouping_->Group(session_->table(), unit,
                     session_->settings().modernPageNumbering ? PageNumbering::Modern
                                                              : PageNumbering::Older);
    refresh();
    // A minimized window is restored before it is raised, so the new grouping is seen.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void GroupingWindowView::refresh() {
    if (!grouping_)
        return;
    // Selection signals raised while the widgets are rewritten are ignored by selectionChanged
    // while this flag is set.
    syncing_ = true;
    setWindowTitle(qs(grouping_->caption()));
    model_->reload();
    // The number column shows only when the engine says so.
    header_->setSectionHidden(groupcol::Number, !grouping_->numberColumnShown());
    grid_->setColumnWidth(groupcol::Sequence, 70);
    grid_->setColumnWidth(groupcol::Number, 80);
    // The names take the room the columns of figures leave.
    header_->setSectionResizeMode(groupcol::Name, QHeaderView::Stretch);
    for (int c = groupcol::Verses; c < grouping_->columnCount(); ++c)
        grid_->setColumnWidth(c, 110);
    // Columns from Verses on hold figures. The mark style passed is 2 when the sort column holds
    // figures and the table's numericDescending option is set, otherwise 1; the direction comes
    // from the engine.
    const int column = grouping_->sortColumn();
    const bool numeric = column >= groupcol::Verses;
    header_->setMark(column, numeric && session_->table().options().numericDescending ? 2 : 1,
                     grouping_->descending());
    infoBar_->setText(shownSentence(grouping_->infoBar()));
    copyButton_->setEnabled(grouping_->copyEnabled());
    spreadsheetButton_->setEnabled(grouping_->copyEnabled());
    syncing_ = false;
    // This runs after syncing_ is cleared, because showCurrentRow sets and clears the flag around
    // its own selection.
    showCurrentRow();
}

void GroupingWindowView::showCurrentRow() {
    if (!grouping_ || grouping_->empty())
        return;
    syncing_ = true;
    // The engine's current row is selected whole and scrolled into view; the Name column only
    // supplies the index.
    const QModelIndex index = model_->index(grouping_->currentRow(), groupcol::Name);
    grid_->setCurrentIndex(index);
    grid_->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect |
                                               QItemSelectionModel::Rows);
    grid_->scrollTo(index);
    syncing_ = false;
}

std::pair<int, int> GroupingWindowView::selectedRows() const {
    int top = -1, bottom = -1;
    for (const QItemSelectionRange& range : grid_->selectionModel()->selection()) {
        // The result spans all selected ranges, from the smallest top to the largest bottom, so
        // selecting rows 2–3 and 7 gives 2..7, including the unselected rows between.
        top = top < 0 ? range.top() : std::min(top, range.top());
        bottom = std::max(bottom, range.bottom());
    }
    // With nothing selected, the current row (or row 0 when there is none) stands for both ends.
    if (top < 0) {
        const int current = grid_->currentIndex().isValid() ? grid_->currentIndex().row() : 0;
        return {current, current};
    }
    return {top, bottom};
}

void GroupingWindowView::selectionChanged() {
    // Ignored while the view writes the selection itself, and for an empty grouping, whose single
    // blank row is not a unit.
    if (syncing_ || !grouping_ || grouping_->empty())
        return;
    const auto [top, bottom] = selectedRows();
    grouping_->Select(top, bottom);
    // While a flash shows on the bar, the new sentence does not overwrite it.
    if (!isFlashing(*infoBar_))
        infoBar_->setText(shownSentence(grouping_->infoBar()));
}

void GroupingWindowView::headerClicked(int column, bool ctrl) {
    if (!grouping_)
        return;
    const GroupingHeaderResult r =
        grouping_->HeaderClick(column, ctrl, session_->table().options().numericDescending);
    // Only a sort or a reversal redraws the grid; other results leave it as it is.
    if (r == GroupingHeaderResult::Sorted || r == GroupingHeaderResult::Reversed)
        refresh();
}

void GroupingWindowView::removeSelected() {
    // Removal needs at least two rows, while keeping needs only a grouping that is not empty.
    if (!grouping_ || grouping_->rowCount() < 2)
        return;
    const auto [top, bottom] = selectedRows();
    grouping_->ExcludeRows(top, bottom);
    refresh();
}

void GroupingWindowView::keepSelected() {
    if (!grouping_ || grouping_->empty())
        return;
    const auto [top, bottom] = selectedRows();
    grouping_->KeepRows(top, bottom);
    refresh();
}

void GroupingWindowView::goToRow() {
    if (!grouping_ || grouping_->empty())
        return;
    if (const auto row = goToGridLine(session_->prompts(), grouping_->rowCount(),
                                      session_->searchOptions().ReverseCount)) {
        grouping_->setCurrentRow(*row - 1);
        showCurrentRow();
    }
}

std::unique_ptr<QMenu> GroupingWindowView::buildGridMenu() {
    if (!grouping_)
        return nullptr;
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName(u"groupingGridMenu"_s);
    menu->setLayoutDirection(Qt::RightToLeft);
    const GroupingMenu m = grouping_->menu();
    // An item is added only when the engine's menu marks it shown; otherwise the helper returns
    // null, so callers test the result before setting a shortcut.
    const auto item = [&](const char* name, std::u16string_view caption, bool shown,
                          auto&& run) -> QAction* {
        if (!shown)
            return nullptr;
        QAction* a = menu->addAction(qs(caption));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, run);
        return a;
    };
    item("findUnitItem", m.findCaption, m.findShown, [this] {
        // Find is told to work by letters when the sorting table is in letters mode or the search
        // options are in a root search state.
        grouping_->Find(session_->searchOptions(), session_->sorting().table.lettersMode ||
                                                       session_->searchOptions().rootSearchState());
        refresh();
    });
    item("copyColumnItem", GroupingWindow::kCopyColumnCaption, m.copyColumnShown, [this] {
        // CopyColumn may return nothing, and the clipboard is then left as it was.
        if (const auto text = grouping_->CopyColumn())
            QApplication::clipboard()->setText(qs(*text));
    });
    menu->addSeparator();
    // The keys are shown beside the items; the grid's own key handling runs them.
    if (QAction* a = item("excludeUnitsItem", m.excludeCaption, m.excludeShown,
                          [this] { removeSelected(); }))
        a->setShortcut(QKeySequence(Qt::Key_Delete));
    if (QAction* a = item("keepUnitsItem", m.keepCaption, m.keepShown, [this] { keepSelected(); }))
        a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    menu->addSeparator();
    item("allSurahsItem", GroupingWindow::kAllSurahsCaption, m.allSurahsShown, [this] {
        grouping_->ShowAllSurahs();
        refresh();
    });
    item("missingUnitsItem", m.missingCaption, m.missingShown, [this] {
        grouping_->ShowMissingUnits();
        refresh();
    });
    item("unitsToTableItem", m.toTableCaption, m.toTableShown, [this] {
        // Only when the engine fills the table does the callback refresh the verse table view and
        // this window hide.
        if (grouping_->SendUnitsToTable(session_->table())) {
            if (tableFilled_)
                tableFilled_();
            refresh();
            hide();
        }
    });
    item("unitsToChooserItem", GroupingWindow::kToChooserCaption, m.toChooserShown, [this] {
        // Without a chooser callback, only a notice is shown.
        if (!toChooser_) {
            session_->prompts().showNotice(std::u16string(kFeatureMissing));
            return;
        }
        std::vector<int> numbers;
        // The chooser receives the unit and each shown row's number, in row order.
        for (const GroupRow& row : grouping_->rows())
            numbers.push_back(row.number);
        toChooser_(grouping_->unit(), numbers);
    });
    if (m.filtersShown) {
        menu->addSeparator();
        // Five filter submenus are built, each listing the engine's filter fields; an item filters
        // by its submenu's kind and its field's column.
        const std::pair<const char*, NumberFilterKind> kinds[] = {
            {"rangeFilterMenu", NumberFilterKind::Range},
            {"outsideFilterMenu", NumberFilterKind::Outside},
            {"divisibleFilterMenu", NumberFilterKind::Divisible},
            {"notDivisibleFilterMenu", NumberFilterKind::NotDivisible},
            {"primeFilterMenu", NumberFilterKind::Prime},
        };
        for (const auto& [name, kind] : kinds) {
            QMenu* sub = menu->addMenu(qs(numberFilterCaption(kind)));
            sub->setObjectName(QString::fromLatin1(name));
            sub->setLayoutDirection(Qt::RightToLeft);
            for (const GroupingMenu::Field& field : m.filterFields) {
                QAction* a = sub->addAction(qs(field.caption));
                const int column = field.column;
                const NumberFilterKind k = kind;
                connect(a, &QAction::triggered, this, [this, k, column] {
                    grouping_->Filter(k, column);
                    refresh();
                });
            }
        }
    }
    return menu;
}

bool GroupingWindowView::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on the grid are handled here; everything else goes to the base class.
    if (watched != grid_ || event->type() != QEvent::KeyPress || !grouping_)
        return SecondaryWindow::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (key->key() == Qt::Key_Delete) {
        if (mods == Qt::ControlModifier)
            keepSelected();
        else if (mods == Qt::NoModifier)
            removeSelected();
        // Delete is taken whatever the modifiers, even for combinations that do nothing.
        return true;
    }
    // Arrows are handled only without modifiers; returning false lets the grid move as usual.
    if (mods != Qt::NoModifier || grouping_->empty())
        return false;
    const int row = grid_->currentIndex().isValid() ? grid_->currentIndex().row() : 0;
    // In the right-to-left grid Left moves on and Right moves back.
    bool forward;
    switch (key->key()) {
    case Qt::Key_Down:
    case Qt::Key_Left:
        forward = true;
        break;
    case Qt::Key_Up:
    case Qt::Key_Right:
        forward = false;
        break;
    default:
        return false;
    }
    // When the engine has an edge message for this row and direction, it flashes on the info bar
    // for kEdgeMessageMs and the key is swallowed.
    if (const auto message = grouping_->edgeMessage(row, forward)) {
        FlashLabel(qs(*message), *infoBar_, true, kEdgeMessageMs);
        return true;
    }
    // Left and Right are sent again as Down and Up so they move between rows, not columns; Down
    // and Up fall through to the grid.
    if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) {
        QKeyEvent moved(QEvent::KeyPress, forward ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
        QApplication::sendEvent(grid_, &moved);
        return true;
    }
    return false;
}

} // namespace mizwar::desktop
