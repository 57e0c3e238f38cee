/*
 * A text-box view for the numeric order window, driven by a NumericOrderWindow model and a Source
 * of verse texts, both given later through `attach`. Button handlers call the model, then
 * `refresh` copies the model's text and dots caption back into the box. Edits typed into the box
 * go the other way, through `setText`. The `syncing_` flag keeps these two directions from feeding
 * each other. Before `attach`, every model-backed button only calls `refresh`, which does nothing.
 */
#include "codes/numeric_order_window_view.h"

#include "codes/numeric_order_window.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// Converts using an explicit length, so the view needs no terminator. An empty view gives an empty
// QString.
QString qs(std::u16string_view s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

QPushButton* button(const char* name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The box starts out holding "0" until a model is attached and its text replaces it.
NumericOrderWindowView::NumericOrderWindowView(QWidget* parent)
    : SecondaryWindow("TForm14", qs(NumericOrderWindow::kCaption), parent) {
    box_ = new QPlainTextEdit(u"0"_s, this);
    box_->setObjectName(u"RichEdit1"_s);
    box_->setToolTip(qs(NumericOrderWindow::kBoxHint));
    // The numbers read from left to right whatever the window's direction.
    box_->setLayoutDirection(Qt::LeftToRight);
    QFont font = box_->font();
    // The box font is three points larger than the default, for example 9 becomes 12.
    font.setPointSize(font.pointSize() + 3);
    box_->setFont(font);

    allButton_ = button("BitBtn4", u"الترتيب الرقمي لكل آيات الجدول"_s, this);
    oneButton_ = button("BitBtn5", u"الترتيب الرقمي للآية المحددة"_s, this);
    dotsButton_ = button("BitBtn3", qs(NumericOrderWindow::kRemoveDots), this);
    selectButton_ = button("BitBtn1", u"تحديد الكل"_s, this);
    copyButton_ = button("BitBtn2", u"نسخ"_s, this);
    clearButton_ = button("BitBtn6", u"مسح"_s, this);

    auto* orders = new QHBoxLayout;
    orders->addWidget(allButton_);
    orders->addWidget(oneButton_);
    auto* edits = new QHBoxLayout;
    for (QPushButton* b : {dotsButton_, selectButton_, copyButton_, clearButton_})
        edits->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(orders);
    layout->addWidget(box_, 1);
    layout->addLayout(edits);

    connect(allButton_, &QPushButton::clicked, this, [this] {
        // Each Source function is checked before it is called. An unset function skips the model
        // call, but the box is still refreshed.
        if (model_ && source_.allVerses)
            model_->orderAll(source_.allVerses());
        refresh();
    });
    connect(oneButton_, &QPushButton::clicked, this, [this] {
        if (model_ && source_.selectedVerse)
            model_->orderOne(source_.selectedVerse());
        refresh();
    });
    connect(dotsButton_, &QPushButton::clicked, this, [this] {
        if (model_)
            model_->toggleDots();
        refresh();
    });
    connect(selectButton_, &QPushButton::clicked, this, [this] {
        box_->selectAll();
        box_->setFocus();
    });
    connect(copyButton_, &QPushButton::clicked, this, [this] {
        const QString selected = box_->textCursor().selectedText();
        if (!selected.isEmpty())
            QApplication::clipboard()->setText(selected);
    });
    connect(clearButton_, &QPushButton::clicked, this, [this] {
        if (model_)
            model_->clear();
        refresh();
        box_->setFocus();
    });
    // A change made by `refresh` arrives here with `syncing_` set, so it is not written back to
    // the model. A change typed by the user is written back. The buttons are updated in both
    // cases.
    connect(box_, &QPlainTextEdit::textChanged, this, [this] {
        if (!syncing_ && model_)
            model_->setText(box_->toPlainText().toStdU16String());
        updateButtons();
    });
    connect(box_, &QPlainTextEdit::selectionChanged, this, &NumericOrderWindowView::updateButtons);
    resize(640, 420);
    updateButtons();
}

NumericOrderWindowView::~NumericOrderWindowView() = default;

// The model is taken over for good. `refresh` then shows its text right away.
void NumericOrderWindowView::attach(std::unique_ptr<NumericOrderWindow> model, Source source) {
    model_ = std::move(model);
    source_ = std::move(source);
    refresh();
}

void NumericOrderWindowView::refresh() {
    if (!model_)
        return;
    // `syncing_` is raised around `setPlainText`, because that call emits `textChanged`
    // synchronously.
    syncing_ = true;
    const QString text = qs(model_->text());
    // The text is set only when it differs, so an unchanged model leaves the cursor and selection
    // where they are.
    if (box_->toPlainText() != text)
        box_->setPlainText(text);
    dotsButton_->setText(qs(model_->dotsCaption()));
    syncing_ = false;
    updateButtons();
}

// Copy needs a selection, while select-all and clear only need some text. For example, a box
// holding "0" enables select and clear, and enables copy only once that text is selected.
void NumericOrderWindowView::updateButtons() {
    const bool hasText = !box_->toPlainText().isEmpty();
    copyButton_->setEnabled(box_->textCursor().hasSelection());
    clearButton_->setEnabled(hasText);
    selectButton_->setEnabled(hasText);
}

} // namespace mizwar::desktop
