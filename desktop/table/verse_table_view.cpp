#include "table/verse_table_view.h"

#include "app/label_line.h"
#include "app/main_frame.h"
#include "app/main_keys.h"
#include "app/qt_text.h"
#include "corpus/corpus_tables.h"
#include "corpus/dotless_letters.h"
#include "output/reproducing_command.h"
#include "output/table_recipe_of.h"
#include "search/search_options.h"
#include "session/session.h"
#include "table/arrow_header.h"
#include "table/flash_label.h"
#include "table/verse_table.h"
#include "table/verse_table_model.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <vector>

namespace mizwar::desktop {

VerseTableView::VerseTableView(MainFrame& frame, Session& session)
    : QObject(&frame), frame_(frame), prompts_(session.prompts()), settings_(session.settings()),
      searchOptions_(session.searchOptions()), table_(session.table()) {
    grid_ = frame.verseTable();
    model_ = new VerseTableModel(table_, this);
    header_ = new ArrowHeader(grid_);
    grid_->setHorizontalHeader(header_);
    grid_->setModel(model_);
    grid_->setLayoutDirection(Qt::RightToLeft);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSortingEnabled(false);
    grid_->setWordWrap(false);
    viewport_ = grid_->viewport();
    headerViewport_ = header_->viewport();
    grid_->installEventFilter(this);
    viewport_->installEventFilter(this);
    header_->installEventFilter(this);
    headerViewport_->installEventFilter(this);

    VerseTable& t = table_;
    t.hooks().focusTable = [this] { grid_->setFocus(); };
    t.hooks().focusSearchBox = [this] { frame_.searchBox()->setFocus(); };

    connect(header_, &QHeaderView::sectionClicked, this, &VerseTableView::headerClicked);
    // A width the user gives a column is kept; the verse text then takes what is left free.
    connect(header_, &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        if (syncing_ || size <= 0)
            return;
        table_.setColumnWidth(column, size);
        // (A surah table shares the free width again when the user lets go of the edge.)
        if (column != col::Text && table_.mode() == TableMode::Verses)
            fitColumns();
    });
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!syncing_ && current.isValid())
                    currentRowChanged(current.row() + 1);
            });
    connect(frame.button(MainButton::AllSurahs), &QPushButton::clicked, this,
            &VerseTableView::showAllSurahs);
    connect(frame.button(MainButton::AllVerses), &QPushButton::clicked, this,
            &VerseTableView::showAllVerses);
    // The go-to button and F5 open the go-to window (installChooserCommands).

    // The table's context menu: the row the previous run closed on, while the table has rows.
    QMenu* menu = frame.tableMenu();
    lastRowItem_ = menu->addAction(QString());
    lastRowItem_->setObjectName(QStringLiteral("lastRowItem"));
    connect(lastRowItem_, &QAction::triggered, this, &VerseTableView::showLastRowOfPreviousRun);
    connect(menu, &QMenu::aboutToShow, this, [this] {
        const bool verses = table_.mode() == TableMode::Verses;
        lastRowItem_->setText(QStringLiteral("عرض آخر ") +
                              (verses ? QStringLiteral("آية") : QStringLiteral("سُورة")) +
                              QStringLiteral(" قُرأت في الجلسة السابقة"));
        lastRowItem_->setVisible(!table_.isEmpty());
    });

    // F3 and F4 are keys of the main window, each while its button is enabled; so is
    // Shift + numeric-pad minus, the go-to-line box.
    MainKeys& keys = MainKeys::of(frame);
    keys.setHandler(MainKeyCommand::ShowAllVerses, [this] { showAllVerses(); });
    keys.setHandler(MainKeyCommand::ShowAllSurahs, [this] { showAllSurahs(); });
    keys.setHandler(MainKeyCommand::GoToLine, [this] { goToLine(); });
}

VerseTableView::~VerseTableView() = default;

// ---- Commands -----------------------------------------------------------------------------------

void VerseTableView::showAllVerses() {
    table_.ShowAllVerses();
    recordStart(tableRecipeOf(frame_), table_);
    refresh();
}

void VerseTableView::showAllSurahs() {
    table_.ShowAllSurahs();
    recordStart(tableRecipeOf(frame_), table_);
    refresh();
}

void VerseTableView::setSurahDisplay(bool surahInDisplayBox, bool verseNumbers) {
    table_.setSurahDisplay(surahInDisplayBox, verseNumbers);
    showDisplay();
}

void VerseTableView::setDotlessDisplay(bool dotless) {
    model_->setDotlessDisplay(dotless);
}

void VerseTableView::goToLine() {
    // With reverse counting ticked the row number counts from the end of the table.
    table_.GoToLine(prompts_, searchOptions_.ReverseCount);
    showCurrentRow();
    showDisplay();
}

void VerseTableView::showLastRowOfPreviousRun() {
    table_.showLastRowOfPreviousRun(prompts_, settings_.main.lastVerse, settings_.main.lastSurah);
    showCurrentRow();
    showDisplay();
}

void VerseTableView::headerClicked(int column) {
    // A header click made while a key is held down asks for the column's statistics.
    MainKeys& keys = MainKeys::of(frame_);
    const bool statisticsRequest =
        keys.keyHeld() || QApplication::keyboardModifiers() != Qt::NoModifier;
    keys.clearKeyHeld();
    TableRecipe& recipe = tableRecipeOf(frame_);
    const bool followed = recipe.follows(table_);
    const SortState before = table_.sortState();
    table_.HeaderClick(column, statisticsRequest, prompts_);
    recordHeaderClick(recipe, table_, before, followed);
    refresh();
}

// ---- Showing the model
// ----------------------------------------------------------------------------

void VerseTableView::refresh() {
    syncing_ = true;
    model_->reload();
    applyColumns();
    syncing_ = false;
    showCurrentRow();
    showSelectedRows();
    showDisplay();
    showLabelLine(*frame_.infoLabel(), table_.infoLabel());
    applyControls();
}

void VerseTableView::showSelectedRows() {
    // Several rows the table still holds as selected (the rows' word data written for a command
    // of the root state, a new count kind) stay selected, so the next command reads the same rows.
    const int top = table_.selectionTop();
    const int bottom = table_.selectionBottom();
    const int row = table_.currentRow();
    if (top >= bottom || row < top || row > bottom || bottom > table_.rowCount())
        return;
    syncing_ = true;
    const QItemSelection rows(model_->index(top - 1, 0),
                              model_->index(bottom - 1, model_->columnCount() - 1));
    grid_->selectionModel()->select(rows, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    syncing_ = false;
}

void VerseTableView::applyColumns() {
    const VerseTable& t = table_;
    const bool wasSyncing = syncing_;
    syncing_ = true;
    for (int c = 0; c < kTableColumns; ++c) {
        const bool hidden = c >= t.visibleColumns() || t.columnWidth(c) <= 0;
        grid_->setColumnHidden(c, hidden);
        if (!hidden)
            grid_->setColumnWidth(c, ownWidth(c));
    }
    syncing_ = wasSyncing;
    fitColumns();
    // The table opens at its start (the right edge): a text column wider than the window never
    // leaves it scrolled sideways.
    grid_->horizontalScrollBar()->setValue(grid_->horizontalScrollBar()->minimum());
    header_->setArrow(t.sortState().arrowColumn(), t.sortState().descending);
    grid_->setToolTip(qs(t.controls().tableHint));
}

int VerseTableView::ownWidth(int column) const {
    // A caption is never cut by its column nor covered by the sort arrow, and a surah's label
    // stands whole.
    int width = std::max(table_.columnWidth(column), header_->minimumWidth(column));
    if (column == col::Label)
        width = std::max(width, labelColumnMinimum());
    return width;
}

void VerseTableView::fitColumns() {
    if (table_.mode() != TableMode::Verses) {
        fitSurahColumns();
        return;
    }
    if (grid_->isColumnHidden(col::Text))
        return;
    int others = 0;
    for (int c = 0; c < kTableColumns; ++c)
        if (c != col::Text && !grid_->isColumnHidden(c))
            others += grid_->columnWidth(c);
    const int free = grid_->viewport()->width() - others;
    const int width = std::max(table_.columnWidth(col::Text), free);
    if (grid_->columnWidth(col::Text) == width)
        return;
    const bool wasSyncing = syncing_;
    syncing_ = true;
    grid_->setColumnWidth(col::Text, width);
    syncing_ = wasSyncing;
}

void VerseTableView::fitSurahColumns() {
    // A surah table has no text column to take the free width: every shown column gets a share
    // of it in proportion to its own width, so that the columns fill the window.
    std::vector<int> shown;
    int total = 0;
    for (int c = 0; c < kTableColumns; ++c) {
        if (grid_->isColumnHidden(c))
            continue;
        shown.push_back(c);
        total += ownWidth(c);
    }
    if (shown.empty() || total <= 0)
        return;
    const int free = std::max(0, grid_->viewport()->width() - total);
    const bool wasSyncing = syncing_;
    syncing_ = true;
    int given = 0;
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const int own = ownWidth(shown[k]);
        // The last column takes what the rounding left over.
        const int share = k + 1 == shown.size()
                              ? free - given
                              : static_cast<int>(static_cast<long long>(free) * own / total);
        given += share;
        if (grid_->columnWidth(shown[k]) != own + share)
            grid_->setColumnWidth(shown[k], own + share);
    }
    syncing_ = wasSyncing;
}

int VerseTableView::labelColumnMinimum() const {
    // The widest label ("003-آل عمران" in verse mode, the name alone in surah mode) in the
    // grid's font, with the cell's margins.
    const QFontMetrics metrics(grid_->font());
    const bool verses = table_.mode() == TableMode::Verses;
    int widest = 0;
    for (int s = 1; s <= kSurahTotal; ++s) {
        const std::u16string_view name = CorpusTables::surahName(static_cast<SurahNo>(s));
        QString label = QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size()));
        if (verses)
            label = QStringLiteral("%1-").arg(s, 3, 10, QLatin1Char('0')) + label;
        widest = std::max(widest, metrics.horizontalAdvance(label));
    }
    return widest + 2 * grid_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid_) +
           12;
}

void VerseTableView::showCurrentRow() {
    const int row = table_.currentRow();
    if (row < 1 || row > table_.rowCount())
        return;
    syncing_ = true;
    const QModelIndex index = model_->index(row - 1, table_.mode() == TableMode::Verses ? 2 : 1);
    grid_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
    grid_->scrollTo(index);
    syncing_ = false;
}

void VerseTableView::showDisplay() {
    const DisplayBoxState& d = table_.display();
    QTextEdit* box = frame_.displayBox();
    // Dotless letters keep the length of the text, so the selection positions stay valid.
    const QString text = qs(model_->dotlessDisplay() ? dotlessText(d.text) : d.text);
    if (box->toPlainText() != text)
        box->setPlainText(text);
    QTextCursor cursor(box->document());
    cursor.setPosition(static_cast<int>(d.selectionStart));
    if (d.selectionLength > 0)
        cursor.setPosition(static_cast<int>(d.selectionStart + d.selectionLength),
                           QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    frame_.smallDisplayBox()->setVisible(table_.controls().smallDisplayBoxShown);
    emit displayShown();
}

void VerseTableView::applyControls() {
    const TableControls& c = table_.controls();
    frame_.button(MainButton::AllSurahs)->setEnabled(c.showAllSurahsEnabled);
    frame_.button(MainButton::AllVerses)->setEnabled(c.showAllVersesEnabled);
    frame_.button(MainButton::GoTo)->setEnabled(c.goToEnabled);
    frame_.button(MainButton::GoTo)->setText(qs(c.goToCaption));
    if (!c.goToHint.empty())
        frame_.button(MainButton::GoTo)->setToolTip(qs(c.goToHint));
    if (!c.verseStatisticsCaption.empty())
        frame_.menu(MainMenu::VerseStatistics)->setTitle(qs(c.verseStatisticsCaption));
}

// ---- The user on the grid ----------------------------------------------------------------------

void VerseTableView::currentRowChanged(int row) {
    table_.ShowRow(row);
    showDisplay();
}

void VerseTableView::selectionFinished() {
    const QModelIndexList rows = grid_->selectionModel()->selectedRows();
    int top = table_.currentRow();
    int bottom = top;
    if (!rows.isEmpty()) {
        top = bottom = rows.front().row() + 1;
        for (const QModelIndex& i : rows) {
            top = std::min(top, i.row() + 1);
            bottom = std::max(bottom, i.row() + 1);
        }
    }
    table_.setSelection(top, bottom);
    // A message flashed on the label (the edge of the table) stays its time; the label gets its
    // line back when the flash ends.
    if (!isFlashing(*frame_.infoLabel()))
        showLabelLine(*frame_.infoLabel(), table_.selectionInfoLine());
}

void VerseTableView::moveRow(bool forward) {
    const int row = table_.currentRow();
    if (const auto message = table_.edgeMessage(row, forward)) {
        FlashLabel(qs(*message), *frame_.infoLabel(), true, 300);
        return;
    }
    const int next = forward ? row + 1 : row - 1;
    if (next < 1 || next > table_.rowCount())
        return;
    const QModelIndex index = model_->index(next - 1, grid_->currentIndex().column());
    grid_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
    grid_->scrollTo(index);
}

bool VerseTableView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress && !table_.isEmpty()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            // The grid reads from right to left: Left and Down go to the next row, Right and Up
            // to the previous one.
            switch (key->key()) {
            case Qt::Key_Left:
            case Qt::Key_Down:
                moveRow(true);
                return true;
            case Qt::Key_Right:
            case Qt::Key_Up:
                moveRow(false);
                return true;
            default:
                break;
            }
        }
    }
    if (watched == grid_ && event->type() == QEvent::KeyRelease)
        selectionFinished();
    // A new font (the settings) changes the widths captions and labels need.
    if ((watched == grid_ || watched == header_) && event->type() == QEvent::FontChange)
        applyColumns();
    // The user let go of a column's edge: the verse text takes the free width again.
    if (watched == headerViewport_ && event->type() == QEvent::MouseButtonRelease)
        QTimer::singleShot(0, this, &VerseTableView::fitColumns);
    // (The viewport is compared as a pointer kept from the start: while the grid is being
    // destroyed it can no longer be asked for it.)
    if (watched == viewport_) {
        if (event->type() == QEvent::Resize)
            fitColumns();
        // The right button opens the context menu over the rows selected now: it does not
        // select the row under the mouse first.
        if ((event->type() == QEvent::MouseButtonPress ||
             event->type() == QEvent::MouseButtonRelease ||
             event->type() == QEvent::MouseButtonDblClick) &&
            static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            return true;
        if (event->type() == QEvent::MouseButtonRelease)
            selectionFinished();
        if (event->type() == QEvent::MouseButtonDblClick && !table_.isEmpty()) {
            goToLine();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

VerseTableView& installVerseTable(MainFrame& frame, Session& session) {
    auto* view = new VerseTableView(frame, session);
    // At start the session has filled the table already; a table without rows gets every verse.
    if (session.table().rowCount() == 0)
        view->showAllVerses();
    else
        view->refresh();
    return *view;
}

} // namespace mizwar::desktop
