/*
 * Builds the go-to window: an edit, a one-column surah list, a four-column verse list, a keep-open
 * box and OK. All of them relay to a `GoToWindow` model that `attach` builds over the session's
 * table and prompts. Choosing a surah, by typing or in the list, sets the model's surah;
 * `showSurah` then refills the verse list with that surah's verse count, under `syncing_` so the
 * list signals it causes are ignored. OK and a double click on a surah ask the model to act.
 * `finish` then runs the `moved` callback and either hides the window or gives focus back to the
 * edit, by the model's answer.
 */
#include "table/go_to_window_view.h"

#include "app/qt_text.h"
#include "session/session.h"
#include "table/chooser_action_buttons.h"
#include "table/column_list.h"
#include "table/go_to_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

GoToWindowView::GoToWindowView(QWidget* parent)
    : SecondaryWindow("goToWindow", u"اختيار"_s, parent) {
    buildLayout();
    setSavedAs(SavedWindow::GoToWindow);
}

GoToWindowView::~GoToWindowView() = default;

void GoToWindowView::buildLayout() {
    QVBoxLayout* layout = chooserColumn(*this);
    edit_ = surahEdit(*this, u"goToEdit"_s);
    layout->addWidget(edit_);

    auto* lists = new QHBoxLayout;
    surahs_ = new ColumnList(u"goToSurahList"_s, 1, this);
    surahs_->setToolTip(qs(kGoToSurahListHint));
    surahs_->setSelectionMode(QAbstractItemView::SingleSelection);
    verses_ = new ColumnList(u"goToVerseList"_s, 4, this);
    verses_->setToolTip(qs(kGoToVerseListHint));
    verses_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The two lists share the width 3 to 2.
    lists->addWidget(surahs_, 3);
    lists->addWidget(verses_, 2);
    layout->addLayout(lists, 1);

    auto* bottom = new QHBoxLayout;
    keepOpen_ = new QCheckBox(qs(kKeepOpenCaption), this);
    keepOpen_->setObjectName(u"goToKeepOpenBox"_s);
    ok_ = new QPushButton(qs(kOkCaption), this);
    ok_->setObjectName(u"goToOkButton"_s);
    ok_->setAutoDefault(false);
    bottom->addWidget(keepOpen_);
    bottom->addStretch(1);
    bottom->addWidget(ok_);
    layout->addLayout(bottom);

    // Every widget in the window gets the filter, so Enter and the focus keys work wherever focus
    // is.
    for (QWidget* w : {static_cast<QWidget*>(edit_), static_cast<QWidget*>(surahs_),
                       static_cast<QWidget*>(verses_), static_cast<QWidget*>(keepOpen_),
                       static_cast<QWidget*>(ok_)})
        w->installEventFilter(this);
    surahs_->setItems(surahLabels());

    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!model_)
            return;
        if (model_->Typed(text.toStdU16String()))
            showSurah();
        else
            edit_->selectAll();
    });
    connect(surahs_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (syncing_ || !model_ || row < 0)
            return;
        // Choosing a surah in the list refreshes the verse list at once.
        model_->SelectSurah(row);
        showSurah();
    });
    connect(verses_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!syncing_ && model_ && row >= 0)
            model_->SelectVerse(row);
    });
    // Only the surah list reacts to a double click; a verse is confirmed with OK or Enter.
    connect(surahs_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { doubleClicked(surahs_->row(item)); });
    connect(keepOpen_, &QCheckBox::toggled, this, [this](bool on) {
        if (model_)
            model_->keepOpen = on;
    });
    connect(ok_, &QPushButton::clicked, this, [this] { ok(); });
}

void GoToWindowView::attach(Session& session, std::function<void()> moved) {
    model_ = std::make_unique<GoToWindow>(session.table(), session.prompts());
    moved_ = std::move(moved);
}

void GoToWindowView::showSurah() {
    if (!model_)
        return;
    syncing_ = true;
    surahs_->setCurrentRow(model_->surahIndex());
    surahs_->scrollToItem(surahs_->item(model_->surahIndex()));
    // For example, a count of 7 fills the list with 1 to 7; current row -1 leaves no verse chosen
    // until the user picks one.
    verses_->setNumbers(model_->verseCount());
    verses_->setCurrentRow(-1);
    verses_->setEnabled(model_->verseListEnabled());
    syncing_ = false;
}

void GoToWindowView::refreshLists() {
    if (!model_)
        return;
    // Only the caption and the verse list's enabled state are renewed here; the list contents
    // change at the next `showSurah`.
    model_->Refresh();
    setWindowTitle(qs(model_->caption()));
    verses_->setEnabled(model_->verseListEnabled());
}

void GoToWindowView::open() {
    if (!model_)
        return;
    // The lists come without a selection; the caption and the verse list follow the table.
    setWindowTitle(qs(model_->caption()));
    showSurah();
    // Clearing the selections must not reach the model, so it is done under `syncing_`.
    syncing_ = true;
    surahs_->clearSelection();
    verses_->clearSelection();
    syncing_ = false;
    bringToFront(*this);
    edit_->setFocus();
    edit_->selectAll();
}

void GoToWindowView::finish(bool close) {
    // The callback runs whether or not the window closes.
    if (moved_)
        moved_();
    if (close)
        hide();
    else if (isVisible())
        edit_->setFocus();
}

void GoToWindowView::ok() {
    if (!model_)
        return;
    const bool moved = model_->Ok();
    // Ok() answers whether to close; a refusal leaves the table where it was.
    finish(moved);
}

void GoToWindowView::doubleClicked(int row) {
    if (!model_ || row < 0)
        return;
    finish(model_->DoubleClickSurah(row));
}

bool GoToWindowView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return SecondaryWindow::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        ok();
        return true;
    }
    if (chooserFocusKey(*key, edit_, surahs_))
        return true;
    // "." is consumed even while the verse list is disabled, so it is never typed into the edit.
    if (key->text() == u"."_s) {
        if (verses_->isEnabled())
            verses_->setFocus();
        return true;
    }
    return SecondaryWindow::eventFilter(watched, event);
}

} // namespace mizwar::desktop
