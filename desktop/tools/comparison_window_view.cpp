/*
 * The Qt front end of ComparisonWindow: five columns, each a title label, an action button and a
 * table view backed by a ComparisonTableModel, with a compare button spanning all five. Nothing
 * works until attach() builds the comparison from the session and sets the models; before that,
 * the commands return early and the buttons stay disabled. Every command calls the engine and then
 * refresh(), which reloads the models and rereads titles, captions and enabled states. Showing the
 * window lets the engine adopt the verse table's mode. Resizing a grid's viewport refits its
 * columns through the event filter.
 */
#include "tools/comparison_window_view.h"

#include "app/qt_text.h"
#include "base/missing_feature.h"
#include "output/workbook_file.h"
#include "session/comparison_commands.h"
#include "session/session.h"
#include "tools/comparison_table_model.h"

#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <algorithm>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// Object names of the five columns' widgets, by grid.
constexpr const char* kGridNames[kCompareGrids] = {"group1Grid", "group2Grid", "onlyIn1Grid",
                                                   "onlyIn2Grid", "commonGrid"};

// The ordinal column: room for «رقم الكلمة» and five digits.
constexpr int kOrdinalWidth = 80;

// Derives a widget name from a grid's name by replacing "Grid". For example, nameOf("group1Grid",
// "Title") gives "group1Title".
QString nameOf(const char* base, const char* part) {
    QString name = QString::fromLatin1(base);
    name.replace(u"Grid"_s, QString::fromLatin1(part));
    return name;
}

} // namespace

ComparisonWindowView::ComparisonWindowView(QWidget* parent)
    : SecondaryWindow("comparisonWindow", qs(kCompareCaption), parent) {
    buildLayout();
}

// The grids' models read the comparison, which goes before the window's widgets do: the grids let
// go of their models first.
ComparisonWindowView::~ComparisonWindowView() {
    for (Column& c : columns_)
        if (c.grid)
            c.grid->setModel(nullptr);
}

void ComparisonWindowView::buildLayout() {
    // In right-to-left layout, grid column 0 (group 1) is placed at the right edge.
    setLayoutDirection(Qt::RightToLeft);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(4);
    // Group 1 stands at the right, the reading start; each column takes one fifth of the width.
    for (int g = 0; g < kCompareGrids; ++g) {
        const auto id = static_cast<CompareGridId>(g);
        Column& c = columns_[index(id)];
        c.title = new QLabel(this);
        c.title->setObjectName(nameOf(kGridNames[g], "Title"));
        c.title->setAlignment(Qt::AlignCenter);
        c.title->setWordWrap(true);
        c.title->setFont(QFont(u"Amiri"_s, 12, QFont::Bold));
        // An ignored horizontal size hint stops long titles, captions or cells from widening their
        // column. Together with setColumnStretch(g, 1), this gives each column an equal share.
        c.title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        c.button = new QPushButton(this);
        c.button->setObjectName(nameOf(kGridNames[g], "Button"));
        c.button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        connect(c.button, &QPushButton::clicked, this, [this, id] { buttonClicked(id); });
        c.grid = new QTableView(this);
        c.grid->setObjectName(QString::fromLatin1(kGridNames[g]));
        c.grid->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        c.grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        c.grid->setSelectionMode(QAbstractItemView::SingleSelection);
        c.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        c.grid->setWordWrap(false);
        c.grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        c.grid->setAlternatingRowColors(true);
        c.grid->verticalHeader()->setVisible(false);
        c.grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        c.grid->setFont(QFont(u"Amiri"_s, 12));
        // Fixed row height: the font's line height plus 4 pixels of padding.
        c.grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(c.grid->font()).height() + 4);
        // The header's own minimum follows the tall Arabic font and would keep the ordinal column
        // wider than the grid.
        c.grid->horizontalHeader()->setMinimumSectionSize(20);
        // The window watches each viewport for resizes so that fitColumns runs whenever a grid's
        // visible width changes.
        c.grid->viewport()->installEventFilter(this);
        c.grid->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(c.grid, &QTableView::customContextMenuRequested, this,
                [this, id](const QPoint& pos) {
                    // The unique_ptr owns the menu, which is destroyed after exec returns; no menu
                    // is built before attach().
                    if (auto menu = buildGridMenu(id))
                        menu->exec(grid(id)->viewport()->mapToGlobal(pos));
                });
        layout->addWidget(c.title, 0, g);
        layout->addWidget(c.button, 1, g);
        layout->addWidget(c.grid, 2, g);
        layout->setColumnStretch(g, 1);
    }
    layout->setRowStretch(2, 1);
    compareButton_ = new QPushButton(qs(kCompareButtonCaption), this);
    compareButton_->setObjectName(u"compareButton"_s);
    compareButton_->setFont(QFont(u"Amiri"_s, 12, QFont::Bold));
    connect(compareButton_, &QPushButton::clicked, this, [this] { compare(); });
    // Row 3, spanning all five grid columns.
    layout->addWidget(compareButton_, 3, 0, 1, kCompareGrids);
    // All buttons start disabled; refresh() after attach() enables them according to the engine.
    for (Column& c : columns_)
        c.button->setEnabled(false);
    compareButton_->setEnabled(false);
}

void ComparisonWindowView::fitColumns(QTableView& grid) {
    // The ordinal column gets at most 80 px and at most half the viewport, and the name column
    // takes the rest, never less than zero. A 120 px viewport gives 60 and 60; a 300 px viewport
    // gives 80 and 220.
    const int ordinal = std::min(kOrdinalWidth, grid.viewport()->width() / 2);
    grid.setColumnWidth(comparecol::Ordinal, ordinal);
    grid.setColumnWidth(comparecol::Name, std::max(0, grid.viewport()->width() - ordinal));
}

bool ComparisonWindowView::eventFilter(QObject* watched, QEvent* event) {
    // Only resize events are used, and every event is still passed on to the base class.
    if (event->type() == QEvent::Resize)
        for (Column& c : columns_)
            if (c.grid && watched == c.grid->viewport())
                fitColumns(*c.grid);
    return SecondaryWindow::eventFilter(watched, event);
}

void ComparisonWindowView::attach(Session& session, std::function<void()> tableFilled) {
    session_ = &session;
    tableFilled_ = std::move(tableFilled);
    // The comparison is built from the session's corpus and prompts and is owned by this window.
    // The models below read it by reference.
    comparison_ = std::make_unique<ComparisonWindow>(session.corpus(), session.prompts());
    for (int g = 0; g < kCompareGrids; ++g) {
        const auto id = static_cast<CompareGridId>(g);
        Column& c = columns_[index(id)];
        c.model = new ComparisonTableModel(*comparison_, id, this);
        // setModel gives the view a new selection model, so the selectionChanged connection below
        // has to come after it.
        c.grid->setModel(c.model);
        connect(c.grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this, id](const QItemSelection& selected) {
                    // A deselection (empty selection) leaves the hint as it was. With single row
                    // selection, every index shares one row, so the first index is enough.
                    if (!selected.isEmpty())
                        rowSelected(id, selected.indexes().front().row());
                });
    }
    refresh();
}

void ComparisonWindowView::setElementList(ElementListWindow* list,
                                          std::function<void()> listChanged) {
    elementList_ = list;
    elementListChanged_ = std::move(listChanged);
}

void ComparisonWindowView::refresh() {
    // Before attach() there are no models to reload.
    if (!comparison_)
        return;
    for (int g = 0; g < kCompareGrids; ++g) {
        const auto id = static_cast<CompareGridId>(g);
        Column& c = columns_[index(id)];
        c.model->reload();
        // The number column stays hidden; the name takes the room the ordinal leaves.
        c.grid->setColumnHidden(comparecol::Number, true);
        fitColumns(*c.grid);
        c.title->setText(qs(comparison_->grid(id).title));
        c.button->setText(qs(comparison_->buttonCaption(id)));
        c.button->setEnabled(comparison_->buttonEnabled(id));
    }
    compareButton_->setEnabled(comparison_->compareEnabled());
}

void ComparisonWindowView::showEvent(QShowEvent* event) {
    // The show step: empty grids take the current kind.
    if (comparison_ && session_) {
        // The engine receives the verse table's current mode, so empty grids take that kind before
        // the grids are refreshed.
        comparison_->Show(session_->table().mode());
        refresh();
    }
    SecondaryWindow::showEvent(event);
}

void ComparisonWindowView::open() {
    if (!comparison_)
        return;
    showMaximized();
    raise();
    activateWindow();
}

void ComparisonWindowView::sendTableToGroup(CompareGridId group) {
    if (!comparison_)
        return;
    // session_ is set in attach() together with comparison_, so it is non-null here.
    comparison_->FillGroupFromTable(group, session_->table());
    refresh();
}

void ComparisonWindowView::sendWordsToGroup(CompareGridId group,
                                            const std::vector<std::u16string>& words) {
    if (!comparison_)
        return;
    comparison_->FillGroupWithWords(group, words);
    refresh();
}

void ComparisonWindowView::sendElementListToGroup(CompareGridId group) {
    if (!comparison_ || !elementList_)
        return;
    SendElementListToComparison(*elementList_, *comparison_, group);
    refresh();
}

void ComparisonWindowView::compare() {
    if (!comparison_)
        return;
    comparison_->Compare();
    refresh();
}

void ComparisonWindowView::buttonClicked(CompareGridId id) {
    if (!comparison_ || !comparison_->buttonEnabled(id))
        return;
    // The engine decides. TableFilled runs the callback and hides the window. ExportWords saves a
    // workbook titled with the button's caption, with source details taken from the corpus options
    // at this moment. Refused does nothing.
    switch (SendComparisonToTable(*comparison_, id, *session_)) {
    case CompareButtonOutcome::TableFilled:
        if (tableFilled_)
            tableFilled_();
        hide();
        break;
    case CompareButtonOutcome::ExportWords:
        SaveWorkbook(*this, qs(comparison_->buttonCaption(id)),
                     ComparisonWordsSheet(*comparison_, id,
                                          sourceDetailsNow(session_->corpus().options(),
                                                           session_->corpus().countingOptions())),
                     session_->prompts());
        break;
    case CompareButtonOutcome::Refused:
        break;
    }
}

void ComparisonWindowView::rowSelected(CompareGridId id, int row) {
    // The window's hint is the selected row's number.
    const QString hint = QString::number(row + 1);
    setToolTip(hint);
    grid(id)->setToolTip(hint);
}

std::unique_ptr<QMenu> ComparisonWindowView::buildGridMenu(CompareGridId id) {
    if (!comparison_)
        return nullptr;
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName(u"comparisonGridMenu"_s);
    menu->setLayoutDirection(Qt::RightToLeft);
    // Adds a captioned, named action with the given enabled state. Its handler runs with the
    // window as context, so it is disconnected if the window goes away.
    const auto item = [&](const char* name, std::u16string_view caption, bool enabled, auto&& run) {
        QAction* a = menu->addAction(qs(caption));
        a->setObjectName(QString::fromLatin1(name));
        a->setEnabled(enabled);
        connect(a, &QAction::triggered, this, run);
    };
    // Both replace items share one enabled state, taken from the grid the menu was opened on. That
    // grid's list replaces group 1 or group 2.
    const bool replace = comparison_->replaceEnabled(id);
    item("replaceGroup1Item", kReplaceGroup1Caption, replace, [this, id] {
        comparison_->ReplaceGroup(CompareGridId::Group1, id);
        refresh();
    });
    item("replaceGroup2Item", kReplaceGroup2Caption, replace, [this, id] {
        comparison_->ReplaceGroup(CompareGridId::Group2, id);
        refresh();
    });
    menu->addSeparator();
    const bool words = comparison_->toElementListEnabled(id);
    // Shared by the two list items; clearFirst decides whether the element list is emptied before
    // the grid's words are added.
    const auto toList = [this, id](bool clearFirst) {
        if (!elementList_) {
            // With no element list given through setElementList, the user is told the feature is
            // missing and nothing changes.
            session_->prompts().showNotice(std::u16string(kFeatureMissing));
            return;
        }
        AddComparisonWordsToElementList(*comparison_, id, *elementList_, clearFirst);
        if (elementListChanged_)
            elementListChanged_();
    };
    item("clearListAndAddItem", kClearListAndAddCaption, words, [toList] { toList(true); });
    item("addToListItem", kAddToListCaption, words, [toList] { toList(false); });
    return menu;
}

} // namespace mizwar::desktop
