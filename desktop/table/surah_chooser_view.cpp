/*
 * Shows a chooser of surahs, parts, hizbs and pages over a UnitChooser model that attach creates
 * from the session. Each widget hands the user's action to the model, and refresh and
 * showSelection then redraw every caption, item, check state and the count from what the model
 * holds. The syncing_ flag is raised while the view writes into its own widgets, so the change
 * handlers do not send those writes back to the model. The model must be attached before a window
 * is opened: most entry points return early without it. OK runs either the model's Apply or the
 * command set with setApply, and closes the window only when that returns true.
 */
#include "table/surah_chooser_view.h"

#include "app/qt_text.h"
#include "session/session.h"
#include "table/chooser_action_buttons.h"
#include "table/column_list.h"
#include "table/unit_chooser.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

SurahChooserView::SurahChooserView(QWidget* parent)
    : SecondaryWindow("surahChooserWindow", u"اختيار السور"_s, parent) {
    buildLayout();
    resize(1100, 600);
}

SurahChooserView::~SurahChooserView() = default;

void SurahChooserView::buildLayout() {
    QVBoxLayout* layout = chooserColumn(*this);
    auto* top = new QHBoxLayout;
    label_ = new QLabel(this);
    label_->setObjectName(u"unitChooserLabel"_s);
    count_ = new QLabel(this);
    count_->setObjectName(u"unitChooserCount"_s);
    edit_ = new QLineEdit(this);
    edit_->setObjectName(u"unitChooserEdit"_s);
    edit_->setMaximumWidth(160);
    top->addWidget(label_);
    top->addStretch(1);
    top->addWidget(count_);
    top->addWidget(edit_);
    layout->addLayout(top);

    list_ = new ColumnList(u"unitChooserList"_s, 8, this);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(list_, 1);

    auto* options = new QHBoxLayout;
    // The action buttons only pass the chosen action to the model; nothing is redrawn here.
    actions_ = new ChooserActionButtons(this, unitChooserActionHint, [this](ChooserAction a) {
        if (model_)
            model_->setAction(a);
    });
    options->addWidget(actions_);

    // The group is not exclusive and its buttons are not auto-exclusive, so a click cannot switch
    // the checks by itself; refresh sets all three from the model's revelation choice.
    auto* revelationGroup = new QButtonGroup(this);
    revelationGroup->setExclusive(false);
    const std::pair<const char*, QString> revelation[] = {
        {"meccanButton", u"مكي"_s}, {"medinanButton", u"مدني"_s}, {"allSurahsButton", u"الكل"_s}};
    // The button ids 0, 1 and 2 are the ids that the idClicked handler maps to Meccan, Medinan and
    // All.
    for (std::size_t i = 0; i < revelation_.size(); ++i) {
        auto* b = new QRadioButton(revelation[i].second, this);
        b->setObjectName(QString::fromLatin1(revelation[i].first));
        b->setAutoExclusive(false);
        revelationGroup->addButton(b, static_cast<int>(i));
        options->addWidget(b);
        revelation_[i] = b;
    }
    connect(revelationGroup, &QButtonGroup::idClicked, this, [this](int id) {
        if (!model_)
            return;
        model_->SelectRevelation(id == 0   ? RevelationChoice::Meccan
                                 : id == 1 ? RevelationChoice::Medinan
                                           : RevelationChoice::All);
        refresh();
    });
    options->addStretch(1);
    layout->addLayout(options);

    auto* bottom = new QHBoxLayout;
    extend_ = new QCheckBox(u"إتاحة مفتاحي الكنترول و الشيفت"_s, this);
    extend_->setObjectName(u"extendSelectionBox"_s);
    // Checked at the start, which matches the ExtendedSelection mode the list was given above.
    extend_->setChecked(true);
    pages_ = new QCheckBox(u"ترقيم الصفحات الحديث حسب مجمع الملك فهد"_s, this);
    pages_->setObjectName(u"modernPagesBox"_s);
    ok_ = new QPushButton(u"موافق"_s, this);
    ok_->setObjectName(u"unitChooserOkButton"_s);
    ok_->setAutoDefault(false);
    cancel_ = new QPushButton(u"إلغاء"_s, this);
    cancel_->setObjectName(u"unitChooserCancelButton"_s);
    cancel_->setAutoDefault(false);
    bottom->addWidget(extend_);
    bottom->addWidget(pages_);
    bottom->addStretch(1);
    bottom->addWidget(ok_);
    bottom->addWidget(cancel_);
    layout->addLayout(bottom);

    connect(extend_, &QCheckBox::toggled, this, [this](bool on) {
        if (model_)
            model_->extendWithKeys = on;
        // Without the keys each click adds an item to the selection or takes it away.
        list_->setSelectionMode(on ? QAbstractItemView::ExtendedSelection
                                   : QAbstractItemView::MultiSelection);
    });
    connect(pages_, &QCheckBox::toggled, this, [this](bool on) {
        // syncing_ keeps refresh's setChecked, which mirrors the model, from calling
        // setModernPages again.
        if (model_ && !syncing_)
            model_->setModernPages(on);
    });
    // Every list row becomes one flag, selected or not, and the model receives the whole vector.
    // showSelection then draws the model's selection back, so the model can change what the user
    // picked.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (syncing_ || !model_)
            return;
        std::vector<bool> selected(static_cast<std::size_t>(list_->count()), false);
        for (int row : list_->selectedRows())
            selected[static_cast<std::size_t>(row)] = true;
        model_->setSelection(std::move(selected));
        showSelection();
    });
    connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (auto menu = buildListMenu())
            menu->exec(list_->viewport()->mapToGlobal(pos));
    });
    // textEdited fires only on the user's typing, not on setText, so writing back the text the
    // model kept does not loop. Example: if the model keeps a single number and selects item 5,
    // the list scrolls to row 4, because item numbers start at 1 and rows at 0.
    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!model_)
            return;
        const std::u16string kept = model_->Typed(text.toStdU16String());
        if (kept != text.toStdU16String())
            edit_->setText(qs(kept));
        refresh();
        if (model_->selectedCount() == 1)
            list_->scrollToItem(list_->item(model_->selectedNumbers().front() - 1));
    });
    connect(ok_, &QPushButton::clicked, this, [this] { ok(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { hide(); });
    // Filtered so that Enter in the edit, the list or OK accepts, and the edit can refuse keys.
    for (QWidget* w :
         {static_cast<QWidget*>(edit_), static_cast<QWidget*>(list_), static_cast<QWidget*>(ok_)})
        w->installEventFilter(this);
}

QRadioButton* SurahChooserView::actionButton(int i) const {
    return actions_->button(i);
}

// The page numbering starts from the session's setting; a later check of the box changes only the
// model.
void SurahChooserView::attach(Session& session, std::function<void()> tableFilled) {
    model_ = std::make_unique<UnitChooser>(session.corpus(), session.table(), session.prompts(),
                                           session.settings().modernPageNumbering);
    tableFilled_ = std::move(tableFilled);
    refresh();
}

// Does not check model_; its callers return early when there is none.
void SurahChooserView::prepare() {
    model_->Shown();
    edit_->clear();
    refresh();
}

void SurahChooserView::openList(TextUnit kind) {
    if (!model_)
        return;
    model_->Open(kind);
    prepare();
    bringToFront(*this);
    list_->setFocus();
}

void SurahChooserView::openWithUnits(TextUnit kind, const std::vector<int>& units) {
    if (!model_)
        return;
    model_->SelectUnits(kind, units);
    prepare();
    runModal();
}

// Only the surah list stays open; a chooser of parts, hizbs or pages is hidden.
void SurahChooserView::tableModeChanged() {
    if (model_ && model_->kind() != TextUnit::Surahs && isVisible())
        hide();
}

void SurahChooserView::refresh() {
    if (!model_)
        return;
    // Setting items and check states fires the list's and the box's signals; syncing_ makes their
    // handlers ignore them.
    syncing_ = true;
    setWindowTitle(qs(model_->caption()));
    label_->setText(qs(model_->chooseLabel()));
    edit_->setToolTip(qs(model_->editHint()));
    list_->setColumns(model_->columns());
    list_->setItems(model_->items());
    const bool surahs = model_->surahList();
    for (QRadioButton* b : revelation_)
        b->setVisible(surahs);
    const RevelationChoice r = model_->revelation();
    revelation_[0]->setChecked(r == RevelationChoice::Meccan);
    revelation_[1]->setChecked(r == RevelationChoice::Medinan);
    revelation_[2]->setChecked(r == RevelationChoice::All);
    pages_->setVisible(model_->numberingShown());
    pages_->setChecked(model_->modernPages());
    pages_->setToolTip(qs(model_->numberingHint()));
    actions_->showActions(model_->actions());
    syncing_ = false;
    // Called after syncing_ is cleared; showSelection raises the flag again itself.
    showSelection();
}

void SurahChooserView::showSelection() {
    syncing_ = true;
    list_->showSelection(model_->selection());
    count_->setText(shownSentence(model_->countLine()));
    list_->setToolTip(qs(model_->listHint()));
    syncing_ = false;
}

std::unique_ptr<QMenu> SurahChooserView::buildListMenu() {
    if (!model_)
        return nullptr;
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName(u"unitChooserMenu"_s);
    menu->setLayoutDirection(Qt::RightToLeft);
    // Each item runs its model command, then refresh redraws the whole window from the model.
    const auto item = [&](const char* name, std::u16string_view caption, auto&& run) {
        QAction* a = menu->addAction(qs(caption));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, run] {
            run();
            refresh();
        });
    };
    item("invertItem", kInvertCaption, [this] { model_->Invert(); });
    item("oddItem", kOddCaption, [this] { model_->SelectOdd(); });
    item("multiplesItem", kMultiplesCaption, [this] { model_->SelectMultiples(); });
    item("primesItem", kPrimesCaption, [this] { model_->SelectPrimes(); });
    // These two selections exist only in the surah list.
    if (model_->surahList()) {
        item("sameOrderItem", kSameOrderCaption, [this] { model_->SelectSameOrder(); });
        item("openingLettersItem", kOpeningLettersCaption,
             [this] { model_->SelectOpeningLetters(); });
    }
    return menu;
}

void SurahChooserView::ok() {
    if (!model_)
        return;
    // When the command refuses, the window stays open and the table callback does not run.
    const bool close = apply_ ? apply_(*model_) : model_->Apply();
    if (close) {
        if (tableFilled_)
            tableFilled_();
        hide();
    }
}

bool SurahChooserView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter in any of the filtered widgets is OK and is consumed, so the focused button does
        // not also act on it.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            ok();
            return true;
        }
        // Keys that chooserFocusKey reports as handled stop here.
        if (chooserFocusKey(*key, edit_, list_))
            return true;
        // Parts, hizbs and pages are typed as numbers only.
        if (watched == edit_ && model_ && model_->digitsOnly() && !key->text().isEmpty() &&
            key->key() != Qt::Key_Backspace && key->key() != Qt::Key_Escape &&
            !key->text().at(0).isDigit())
            return true;
    }
    // Example: with a digits-only model, typing "a" in the edit is dropped, while "7", Backspace
    // and Escape get through.
    return SecondaryWindow::eventFilter(watched, event);
}

} // namespace mizwar::desktop
