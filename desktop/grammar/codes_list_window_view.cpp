/*
 * Presents the engine's CodesListWindow as a three-column grid (number, description, code), with a
 * filter box and four radio buttons for how a code is transferred. CodesGridModel reads rows
 * straight from the engine model and is reset as a whole on every refresh. The view pushes user
 * actions into the engine model: filter edits, the current cell and the transfer mode. It then
 * pulls the model's selection and caption back. syncing_ is raised whenever the view changes
 * itself from the model, so the signals this causes are not sent back as commands. Until attach is
 * called every handler returns early.
 */
#include "grammar/codes_list_window_view.h"

#include "app/qt_text.h"
#include "grammar/codes_list_window.h"

#include <QAbstractTableModel>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// Width of the number column, set again after every reload.
constexpr int kNumberWidth = 60;

// The object names of the four ways a code goes to the search box, in the order of CodeTransfer.
const char* const kTransferButtonNames[4] = {"transferReplaceButton", "transferFullStopButton",
                                             "transferSpaceButton", "transferMinusButton"};

} // namespace

// The grid's rows, read straight from the engine model's list.
class CodesGridModel final : public QAbstractTableModel {
public:
    // The window pointer may be null; the model then reports no rows and no data.
    CodesGridModel(const CodesListWindow* window, QObject* parent)
        : QAbstractTableModel(parent), window_(window) {}

    // A full reset rather than row inserts, since the engine's list can change arbitrarily.
    void setWindow(const CodesListWindow* window) {
        beginResetModel();
        window_ = window;
        endResetModel();
    }
    // A reset with the same pointer: the views reread the engine's list after a filter or other
    // change.
    void reload() {
        beginResetModel();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        // A flat table: only the invisible root has rows, one per engine row.
        return parent.isValid() || !window_ ? 0 : static_cast<int>(window_->rows().size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : 3;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!window_ || !index.isValid())
            return {};
        // Grid rows map one to one onto the engine's rows.
        const auto& row = window_->rows().at(static_cast<std::size_t>(index.row()));
        if (role == Qt::DisplayRole) {
            switch (index.column()) {
            case 0:
                // A row that reports itself empty shows no number; every column past 1 shows the
                // code.
                return row.isEmpty() ? QString() : QString::number(row.number);
            case 1:
                return qs(row.description);
            default:
                return qs(row.code);
            }
        }
        // The description is right-aligned with AlignAbsolute, so it stays on the right under a
        // right-to-left layout; the other columns are centred.
        if (role == Qt::TextAlignmentRole)
            return index.column() == 1
                       ? QVariant(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter)
                       : QVariant(Qt::AlignCenter);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        // Only the three horizontal display headers have text; the section is checked against 0..2
        // before kHeaders is indexed.
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 2)
            return {};
        return qs(CodesListWindow::kHeaders[static_cast<std::size_t>(section)]);
    }

private:
    const CodesListWindow* window_;
};

CodesListWindowView::CodesListWindowView(QWidget* parent)
    : SecondaryWindow("codesListWindow", qs(CodesListWindow::kCaptionStart) + u"599"_s, parent) {
    filter_ = new QLineEdit(this);
    filter_->setObjectName(u"codeFilterBox"_s);
    filter_->setPlaceholderText(qs(CodesListWindow::kFilterHint));
    filter_->setToolTip(qs(CodesListWindow::kFilterHint));
    QFont boxFont = filter_->font();
    boxFont.setPointSize(boxFont.pointSize() + 4);
    filter_->setFont(boxFont);

    auto* columnLabel = new QLabel(qs(CodesListWindow::kColumnLabel), this);
    columnLabel->setObjectName(u"columnLabel"_s);
    auto* transferLabel = new QLabel(qs(CodesListWindow::kTransferLabel), this);
    transferLabel->setObjectName(u"transferLabel"_s);

    auto* group = new QButtonGroup(this);
    auto* radios = new QHBoxLayout;
    radios->addWidget(transferLabel);
    // Button ids are k+1 so that they match CodeTransfer's values 1..4, while the array index is
    // k; the idClicked handler casts the id straight to CodeTransfer.
    for (int k = 0; k < 4; ++k) {
        auto* button = new QRadioButton(
            qs(CodesListWindow::kTransferCaptions[static_cast<std::size_t>(k)]), this);
        button->setObjectName(QLatin1String(kTransferButtonNames[static_cast<std::size_t>(k)]));
        group->addButton(button, k + 1);
        radios->addWidget(button);
        transferButtons_[k] = button;
    }
    radios->addStretch(1);
    // The first button is checked by default; attach copies whichever button is checked into the
    // model.
    transferButtons_[0]->setChecked(true);
    // A click before attach changes only the buttons; attach later reads the checked one.
    connect(group, &QButtonGroup::idClicked, this, [this](int id) {
        if (model_)
            model_->setTransferMode(static_cast<CodeTransfer>(id));
    });

    // Created with no window; attach connects it through setWindow.
    gridModel_ = new CodesGridModel(nullptr, this);
    grid_ = new QTableView(this);
    grid_->setObjectName(u"codesGrid"_s);
    grid_->setModel(gridModel_);
    grid_->setToolTip(qs(CodesListWindow::kGridHint));
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(28);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setWordWrap(false);
    // The code column stretches to fill; the number and description widths are set explicitly.
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setColumnWidth(0, kNumberWidth);
    grid_->setColumnWidth(1, 500);
    QFont gridFont = grid_->font();
    gridFont.setPointSize(gridFont.pointSize() + 3);
    grid_->setFont(gridFont);
    // Only resizes of the description column that the view did not make itself reach the listener.
    // setDescriptionWidth and refresh raise syncing_ around their own resizes.
    connect(grid_->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int width) {
                if (section == 1 && !syncing_ && widthHeard_)
                    widthHeard_(width);
            });
    // The current cell, not the selection, tells the model the row and the column the filter
    // reads.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!syncing_ && model_ && current.isValid())
                    model_->select(static_cast<std::size_t>(current.row()),
                                   static_cast<CodesColumn>(current.column()));
            });
    // A double click selects the clicked cell first, then transfers, so the transfer uses that
    // cell.
    connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (!model_ || !index.isValid())
            return;
        model_->select(static_cast<std::size_t>(index.row()),
                       static_cast<CodesColumn>(index.column()));
        transfer();
    });
    // textEdited fires only for user edits, so setting the box's text in code never refilters.
    connect(filter_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!model_)
            return;
        model_->setFilter(text.toStdU16String());
        refresh();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    layout->addWidget(filter_);
    layout->addWidget(columnLabel);
    layout->addLayout(radios);
    layout->addWidget(grid_, 1);

    // The filter is installed on each child that takes keys, so '+', '-' and Enter work wherever
    // the focus is in the window.
    grid_->installEventFilter(this);
    filter_->installEventFilter(this);
    for (QRadioButton* b : transferButtons_)
        b->installEventFilter(this);
    setSavedAs(SavedWindow::CodesListWindow);
}

CodesListWindowView::~CodesListWindowView() = default;

void CodesListWindowView::attach(std::unique_ptr<CodesListWindow> model, QLineEdit* searchBox) {
    model_ = std::move(model);
    searchBox_ = searchBox;
    // Button k stands for transfer k+1; the model starts in the mode the buttons show.
    for (int k = 0; k < 4; ++k)
        if (transferButtons_[k]->isChecked())
            model_->setTransferMode(static_cast<CodeTransfer>(k + 1));
    // The grid is bound to the new model, then refresh rereads it and restores the selection.
    gridModel_->setWindow(model_.get());
    refresh();
}

void CodesListWindowView::setDescriptionWidth(int width) {
    // A zero or negative stored width counts as unset, and the built-in width of 500 stays.
    if (width <= 0)
        return;
    syncing_ = true;
    grid_->setColumnWidth(1, width);
    syncing_ = false;
}

int CodesListWindowView::descriptionWidth() const {
    return grid_->columnWidth(1);
}

void CodesListWindowView::refresh() {
    if (!model_)
        return;
    syncing_ = true;
    // The description width is read before the reset and set back afterwards, with the number
    // column set again too. A reload therefore keeps the widths, and under syncing_ they are not
    // reported as user changes.
    const int width = grid_->columnWidth(1);
    gridModel_->reload();
    grid_->setColumnWidth(0, kNumberWidth);
    grid_->setColumnWidth(1, width);
    setWindowTitle(qs(model_->caption()));
    syncing_ = false;
    // Runs after syncing_ is lowered; showSelection raises it again itself.
    showSelection();
}

void CodesListWindowView::showSelection() {
    if (!model_)
        return;
    syncing_ = true;
    // If the model's selected row or column lies outside the grid, index returns an invalid index
    // and the grid is left with no current cell.
    const QModelIndex index = gridModel_->index(static_cast<int>(model_->selectedRow()),
                                                static_cast<int>(model_->selectedColumn()));
    // Done under syncing_, so currentChanged does not send the same selection back to the model.
    grid_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    grid_->scrollTo(index);
    syncing_ = false;
}

void CodesListWindowView::transfer() {
    if (!model_ || !searchBox_)
        return;
    // The model builds the new search text from the box's current text and the transfer mode; an
    // empty result leaves the box as it is.
    const auto text = model_->transferred(searchBox_->text().toStdU16String());
    if (text)
        searchBox_->setText(qs(*text));
}

bool CodesListWindowView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        // '+' and '-' count only without Ctrl or Alt; Return and Enter transfer whatever the
        // modifiers.
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        // The typed text is compared rather than the key code, so any key that produces '+'
        // qualifies.
        if (plain && key->text() == u"+"_s) {
            // A new filter: the box with its text selected, so that typing replaces it.
            filter_->setFocus();
            filter_->selectAll();
            return true;
        }
        if (plain && key->text() == u"-"_s) {
            grid_->setFocus();
            return true;
        }
        // Enter in the filter box transfers too, so typing a filter and pressing Enter sends the
        // selected code.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            transfer();
            return true;
        }
    }
    return SecondaryWindow::eventFilter(watched, event);
}

} // namespace mizwar::desktop
