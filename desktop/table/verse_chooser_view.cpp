/*
 * Shows a verse chooser over a VerseChooser model with three lists: the surahs, the verses of the
 * current surah, and the chosen verses. Changing the current surah tells the model, which gives
 * the number of verses for the verse list. Choosing sends the selected verse rows to the model.
 * refresh rebuilds the chosen list, the choose caption and the action buttons from the model each
 * time. Hiding the window tells the model it closed. OK runs the set command or the model's Apply,
 * and decides from the result and the keep-open option whether the table callback runs and whether
 * the window hides.
 */
#include "table/verse_chooser_view.h"

#include "app/qt_text.h"
#include "session/session.h"
#include "table/chooser_action_buttons.h"
#include "table/column_list.h"
#include "table/go_to_window.h"
#include "table/verse_chooser.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

VerseChooserView::VerseChooserView(QWidget* parent)
    : SecondaryWindow("verseChooserWindow", u"اختيار الآيات"_s, parent) {
    buildLayout();
    setSavedAs(SavedWindow::VerseChooserWindow);
}

VerseChooserView::~VerseChooserView() = default;

void VerseChooserView::buildLayout() {
    QVBoxLayout* layout = chooserColumn(*this);
    auto* lists = new QHBoxLayout;
    // The surah list has a single column and a single selection; the verse list has three columns
    // and extended selection.
    surahs_ = new ColumnList(u"verseChooserSurahList"_s, 1, this);
    surahs_->setSelectionMode(QAbstractItemView::SingleSelection);
    surahs_->setItems(surahLabels());
    verses_ = new ColumnList(u"verseChooserVerseList"_s, 3, this);
    verses_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* middle = new QVBoxLayout;
    choose_ = new QPushButton(this);
    choose_->setObjectName(u"chooseVersesButton"_s);
    choose_->setAutoDefault(false);
    allVerses_ = new QPushButton(qs(kChooseAllVersesCaption), this);
    allVerses_->setObjectName(u"allVersesOfSurahButton"_s);
    allVerses_->setAutoDefault(false);
    lastVerses_ = new QPushButton(qs(kChooseLastVersesCaption), this);
    lastVerses_->setObjectName(u"lastVersesButton"_s);
    lastVerses_->setAutoDefault(false);
    middle->addStretch(1);
    middle->addWidget(choose_);
    middle->addWidget(allVerses_);
    middle->addWidget(lastVerses_);
    middle->addStretch(1);
    chosen_ = new QListWidget(this);
    chosen_->setObjectName(u"chosenVersesList"_s);
    chosen_->setLayoutDirection(Qt::RightToLeft);
    chosen_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    chosen_->setContextMenuPolicy(Qt::CustomContextMenu);
    lists->addWidget(surahs_, 3);
    lists->addWidget(verses_, 3);
    lists->addLayout(middle);
    lists->addWidget(chosen_, 2);
    layout->addLayout(lists, 1);

    auto* bottom = new QHBoxLayout;
    actions_ = new ChooserActionButtons(this, {}, [this](ChooserAction a) {
        if (model_)
            model_->setAction(a);
    });
    shift_ = new QCheckBox(qs(kShiftExtendsCaption), this);
    shift_->setObjectName(u"shiftExtendsBox"_s);
    shift_->setChecked(true);
    keepOpen_ = new QCheckBox(u"عدم غلق الشاشة بعد الاختيار"_s, this);
    keepOpen_->setObjectName(u"verseChooserKeepOpenBox"_s);
    ok_ = new QPushButton(u"موافق"_s, this);
    ok_->setObjectName(u"verseChooserOkButton"_s);
    ok_->setAutoDefault(false);
    bottom->addWidget(actions_);
    bottom->addWidget(shift_);
    bottom->addWidget(keepOpen_);
    bottom->addStretch(1);
    bottom->addWidget(ok_);
    layout->addLayout(bottom);

    // A row of -1 means there is no current surah and is ignored. Otherwise the zero-based row
    // goes to the model, and the verse list is refilled with the count of verses the model gives.
    connect(surahs_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!model_ || row < 0)
            return;
        model_->SelectSurah(row);
        verses_->setNumbers(model_->verseCount());
    });
    connect(choose_, &QPushButton::clicked, this, [this] { chooseSelected(); });
    // Only selects the rows in the verse list; nothing is chosen until the choose button or Enter.
    connect(allVerses_, &QPushButton::clicked, this, [this] { verses_->selectAll(); });
    connect(lastVerses_, &QPushButton::clicked, this, [this] {
        if (!model_)
            return;
        model_->ChooseLastVerses();
        refresh();
    });
    // The option sets the selection mode of both the verse list and the chosen list together.
    connect(shift_, &QCheckBox::toggled, this, [this](bool on) {
        if (model_)
            model_->shiftExtends = on;
        const auto mode =
            on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::MultiSelection;
        verses_->setSelectionMode(mode);
        chosen_->setSelectionMode(mode);
    });
    connect(keepOpen_, &QCheckBox::toggled, this, [this](bool on) {
        if (model_)
            model_->keepOpen = on;
    });
    connect(chosen_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (auto menu = buildChosenMenu())
            menu->exec(chosen_->viewport()->mapToGlobal(pos));
    });
    connect(ok_, &QPushButton::clicked, this, [this] { ok(); });
    verses_->installEventFilter(this);
    chosen_->installEventFilter(this);
}

QRadioButton* VerseChooserView::actionButton(int i) const {
    return actions_->button(i);
}

void VerseChooserView::attach(Session& session, std::function<void()> tableFilled) {
    model_ = std::make_unique<VerseChooser>(session.corpus(), session.table(), session.prompts());
    tableFilled_ = std::move(tableFilled);
    // Row 0 is set only after the model exists, because the currentRowChanged handler returns
    // without one. That handler then selects the first surah and fills the verse list.
    surahs_->setCurrentRow(0);
    refresh();
}

void VerseChooserView::open() {
    if (!model_)
        return;
    model_->Shown();
    refresh();
    bringToFront(*this);
    surahs_->setFocus();
}

void VerseChooserView::refresh() {
    if (!model_)
        return;
    choose_->setText(qs(model_->chooseCaption()));
    // The chosen list is cleared and refilled in full, so any selection in it is lost on every
    // refresh.
    chosen_->clear();
    for (VerseNo v : model_->chosen())
        chosen_->addItem(qs(VerseChooser::chosenEntry(v)));
    actions_->showActions(model_->actions());
}

void VerseChooserView::chooseSelected() {
    if (!model_)
        return;
    // Scrolling to the bottom shows the newly chosen verses.
    model_->Choose(verses_->selectedRows());
    refresh();
    chosen_->scrollToBottom();
}

void VerseChooserView::removeSelectedChosen() {
    // Rows are collected in the order the selection model reports them; with no selection nothing
    // is sent to the model.
    std::vector<int> rows;
    for (const QModelIndex& index : chosen_->selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    if (rows.empty() || !model_)
        return;
    model_->RemoveChosen(rows);
    refresh();
}

std::unique_ptr<QMenu> VerseChooserView::buildChosenMenu() {
    if (!model_)
        return nullptr;
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName(u"chosenVersesMenu"_s);
    menu->setLayoutDirection(Qt::RightToLeft);
    QAction* remove = menu->addAction(qs(kRemoveChosenCaption));
    remove->setObjectName(u"removeChosenItem"_s);
    // The shortcut is only displayed on the item; the Delete key itself is handled in eventFilter.
    remove->setShortcut(QKeySequence(Qt::Key_Delete));
    remove->setEnabled(!chosen_->selectionModel()->selectedIndexes().isEmpty());
    connect(remove, &QAction::triggered, this, [this] { removeSelectedChosen(); });
    QAction* clear = menu->addAction(qs(kClearChosenCaption));
    clear->setObjectName(u"clearChosenItem"_s);
    // Clearing is offered only when something is chosen.
    clear->setEnabled(!model_->chosen().empty());
    connect(clear, &QAction::triggered, this, [this] {
        model_->ClearChosen();
        refresh();
    });
    return menu;
}

void VerseChooserView::ok() {
    if (!model_)
        return;
    // The count is taken before the command runs. Example: with 3 verses chosen, a refusal and
    // keep-open on, the callback runs and the window stays open; with none chosen, the callback
    // never runs even when the window closes.
    const std::size_t before = model_->chosen().size();
    const bool close = apply_ ? apply_(*model_) : model_->Apply();
    // A refusal changes nothing; after a change the table is shown again.
    if (before > 0 && (close || model_->keepOpen) && tableFilled_)
        tableFilled_();
    if (close)
        hide();
}

void VerseChooserView::hideEvent(QHideEvent* event) {
    if (model_) {
        // refresh right after Closed shows the chosen list as the model left it when the window
        // closed.
        model_->Closed();
        refresh();
    }
    SecondaryWindow::hideEvent(event);
}

bool VerseChooserView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter counts as a choice only in the verse list; other filtered keys go on to the base
        // window.
        if (watched == verses_ && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            chooseSelected();
            return true;
        }
        if (watched == chosen_ && key->key() == Qt::Key_Delete) {
            removeSelectedChosen();
            return true;
        }
    }
    return SecondaryWindow::eventFilter(watched, event);
}

} // namespace mizwar::desktop
