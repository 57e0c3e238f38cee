/*
 * Builds the surah chooser for distinctive words and relays its widgets' events to a
 * `DistinctiveWordsChooser` model that `attach` creates. Typing in the edit, choosing a row in the
 * list and clicking a mode button update the model. `showSurah` mirrors the model's surah back
 * into the list under `syncing_`, so the list's own signal does not write back. Until `attach` has
 * run, the handlers do nothing. OK, Enter or a double click hands the model to the `run` callback.
 */
#include "table/distinctive_words_chooser_view.h"

#include "app/qt_text.h"
#include "session/session.h"
#include "sorting/distinctive_words.h"
#include "table/chooser_action_buttons.h"
#include "table/column_list.h"
#include "table/go_to_window.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

DistinctiveWordsChooserView::DistinctiveWordsChooserView(QWidget* parent)
    : SecondaryWindow("distinctiveWordsChooserWindow", u"اختر سُورة"_s, parent) {
    buildLayout();
    setSavedAs(SavedWindow::DistinctiveWordsChooserWindow);
}

DistinctiveWordsChooserView::~DistinctiveWordsChooserView() = default;

void DistinctiveWordsChooserView::buildLayout() {
    QVBoxLayout* layout = chooserColumn(*this);
    edit_ = surahEdit(*this, u"distinctiveEdit"_s);
    layout->addWidget(edit_);
    // A one-column list; with single selection, only one surah can be chosen at a time.
    surahs_ = new ColumnList(u"distinctiveSurahList"_s, 1, this);
    surahs_->setSelectionMode(QAbstractItemView::SingleSelection);
    surahs_->setToolTip(u"نقر مزدوج أو الضغط على مفتاح Enter أو الضغط على زر موافق"_s);
    surahs_->setItems(surahLabels());
    layout->addWidget(surahs_, 1);

    auto* modeBox = new QGroupBox(this);
    auto* modeLayout = new QGridLayout(modeBox);
    auto* group = new QButtonGroup(this);
    for (int mode = 1; mode <= kDistinctiveModes; ++mode) {
        auto* b = new QRadioButton(qs(distinctiveModeCaption(mode)), modeBox);
        b->setObjectName(u"distinctiveMode"_s + QString::number(mode));
        group->addButton(b, mode);
        // Two modes per row: mode 3, for example, goes to row (3-1)/2 = 1, column (3-1)%2 = 0.
        modeLayout->addWidget(b, (mode - 1) / 2, (mode - 1) % 2);
        modes_[static_cast<std::size_t>(mode - 1)] = b;
    }
    modes_[0]->setChecked(true);
    // The group id equals the mode number, and the model's mode is written only when a button is
    // clicked.
    connect(group, &QButtonGroup::idClicked, this, [this](int mode) {
        if (model_)
            model_->mode = mode;
    });
    layout->addWidget(modeBox);

    auto* bottom = new QHBoxLayout;
    gauge_ = new QProgressBar(this);
    gauge_->setObjectName(u"distinctiveGauge"_s);
    gauge_->setTextVisible(false);
    gauge_->setValue(0);
    ok_ = new QPushButton(u"موافق"_s, this);
    ok_->setObjectName(u"distinctiveOkButton"_s);
    // The button does not take Enter; the event filter on the edit and the list handles Enter
    // instead.
    ok_->setAutoDefault(false);
    bottom->addWidget(gauge_, 1);
    bottom->addWidget(ok_);
    layout->addLayout(bottom);

    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The list follows only when `Typed` reports that the text found a surah.
        if (model_ && session_ && model_->Typed(text.toStdU16String(), session_->prompts()))
            showSurah();
    });
    connect(surahs_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row changes made by `showSurah` itself are ignored, and so is row -1 (no current item).
        if (!syncing_ && model_ && row >= 0)
            model_->SelectSurah(row);
    });
    connect(surahs_, &QListWidget::itemDoubleClicked, this, [this] { ok(); });
    connect(ok_, &QPushButton::clicked, this, [this] { ok(); });
    edit_->installEventFilter(this);
    surahs_->installEventFilter(this);
}

void DistinctiveWordsChooserView::attach(Session& session,
                                         std::function<void(DistinctiveWordsChooser&)> run) {
    session_ = &session;
    // Each `attach` makes a fresh model, so an earlier choice is not kept.
    model_ = std::make_unique<DistinctiveWordsChooser>();
    run_ = std::move(run);
    showSurah();
}

void DistinctiveWordsChooserView::showSurah() {
    // The caller must have a model; the flag stops `currentRowChanged` from calling `SelectSurah`
    // again with the model's own row.
    syncing_ = true;
    surahs_->setCurrentRow(model_->surahIndex());
    surahs_->scrollToItem(surahs_->item(model_->surahIndex()));
    syncing_ = false;
}

void DistinctiveWordsChooserView::open() {
    if (!model_)
        return;
    showSurah();
    bringToFront(*this);
    edit_->setFocus();
    edit_->selectAll();
}

void DistinctiveWordsChooserView::ok() {
    if (!model_ || !run_)
        return;
    // The gauge starts from zero for the run and goes back to zero afterwards.
    gauge_->setValue(0);
    run_(*model_);
    gauge_->setValue(0);
}

bool DistinctiveWordsChooserView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter in the edit or the list runs OK and is consumed; the focus keys go to
        // `chooserFocusKey`, and all other events go to `SecondaryWindow`.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            ok();
            return true;
        }
        if (chooserFocusKey(*key, edit_, surahs_))
            return true;
    }
    return SecondaryWindow::eventFilter(watched, event);
}

} // namespace mizwar::desktop
