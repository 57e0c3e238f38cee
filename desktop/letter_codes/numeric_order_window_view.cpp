/*
 * Shows the model's numeric-order text in a read-only box and turns the buttons into the model's
 * commands. refresh compares the model's text with shownText_; when it differs, startShowing cuts
 * the text into lines of bounded width and joins them with line ends. A short result is set at
 * once. A long one is handed to showNextBatch, which a zero-interval single-shot timer calls over
 * and over, each call putting chunks in for a bounded time. stopShowing resets the pending buffer,
 * the gauge and the stop button, and cancelShowing also empties the model. Copy and save read the
 * model's text, not the box's lines.
 */
#include "letter_codes/numeric_order_window_view.h"

#include "app/qt_text.h"
#include "base/prompts.h"
#include "letter_codes/numeric_order_lines.h"
#include "letter_codes/numeric_order_window.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// Auto-default is off so a focused button never becomes the window's default button.
QPushButton* button(const char* name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// A result up to this length goes into the box at once; a longer one in batches.
constexpr qsizetype kAtOnce = 20000;
// The characters put into the box in one go, and the time one batch may take before the window
// handles its events again.
constexpr qsizetype kChunk = 32768;
// A batch checks the clock before each chunk, so it always inserts at least one 32768-character
// chunk, then goes on while under 25 ms have passed.
constexpr qint64 kBatchMilliseconds = 25;

} // namespace

NumericOrderWindowView::NumericOrderWindowView(QWidget* parent)
    : SecondaryWindow("numericOrderWindow", qs(NumericOrderWindow::kCaption), parent) {
    // The box starts with "0", and attach sets shownText_ to the same "0", so the first refresh
    // refills only when the model's text differs.
    box_ = new QPlainTextEdit(u"0"_s, this);
    box_->setObjectName(u"orderBox"_s);
    box_->setToolTip(qs(NumericOrderWindow::kBoxHint));
    box_->setReadOnly(true);
    box_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box_->setLineWrapMode(QPlainTextEdit::NoWrap);
    box_->setUndoRedoEnabled(false);
    // The numbers read from left to right whatever the window's direction.
    box_->setLayoutDirection(Qt::LeftToRight);
    QFont font = box_->font();
    font.setPointSize(font.pointSize() + 3);
    box_->setFont(font);
    box_->installEventFilter(this);
    box_->setContextMenuPolicy(Qt::CustomContextMenu);

    allButton_ = button("orderAllButton", u"الترتيب الرقمي لكل آيات الجدول"_s, this);
    oneButton_ = button("orderOneButton", u"الترتيب الرقمي للآية المحددة"_s, this);
    dotsButton_ = button("dotsButton", qs(NumericOrderWindow::kRemoveDots), this);
    selectButton_ = button("selectAllButton", u"تحديد الكل"_s, this);
    copyButton_ = button("copyButton", u"نسخ"_s, this);
    saveButton_ = button("SaveButton", u"حفظ في ملف ..."_s, this);
    clearButton_ = button("clearButton", u"مسح"_s, this);
    stopButton_ = button("StopButton", u"إيقاف"_s, this);
    stopButton_->hide();
    gauge_ = new QProgressBar(this);
    gauge_->setObjectName(u"orderGauge"_s);
    gauge_->hide();
    // Single-shot with interval 0: each timeout runs one batch after the event loop has handled
    // waiting events, and showNextBatch restarts it while text remains.
    batches_ = new QTimer(this);
    batches_->setSingleShot(true);
    batches_->setInterval(0);

    auto* orders = new QHBoxLayout;
    orders->addWidget(allButton_);
    orders->addWidget(oneButton_);
    auto* progress = new QHBoxLayout;
    progress->addWidget(gauge_, 1);
    progress->addWidget(stopButton_);
    auto* edits = new QHBoxLayout;
    for (QPushButton* b : {dotsButton_, selectButton_, copyButton_, saveButton_, clearButton_})
        edits->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(orders);
    layout->addWidget(box_, 1);
    layout->addLayout(progress);
    layout->addLayout(edits);

    connect(allButton_, &QPushButton::clicked, this, [this] {
        // Each command runs only when a model and the matching source callback are set; refresh
        // runs either way and does nothing without a model.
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
    connect(copyButton_, &QPushButton::clicked, this, &NumericOrderWindowView::copySelection);
    connect(saveButton_, &QPushButton::clicked, this, &NumericOrderWindowView::save);
    connect(clearButton_, &QPushButton::clicked, this, [this] {
        if (model_)
            model_->clear();
        refresh();
        box_->setFocus();
    });
    connect(stopButton_, &QPushButton::clicked, this, &NumericOrderWindowView::cancelShowing);
    connect(batches_, &QTimer::timeout, this, &NumericOrderWindowView::showNextBatch);
    // The copy button is enabled only while the box has a selection, so it follows every selection
    // change.
    connect(box_, &QPlainTextEdit::selectionChanged, this, &NumericOrderWindowView::updateButtons);
    connect(box_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(box_);
        menu.setLayoutDirection(Qt::RightToLeft);
        QAction* copy = menu.addAction(u"نسخ"_s, this, &NumericOrderWindowView::copySelection);
        copy->setEnabled(box_->textCursor().hasSelection());
        QAction* all = menu.addAction(u"تحديد الكل"_s, box_, &QPlainTextEdit::selectAll);
        all->setEnabled(!box_->document()->isEmpty());
        menu.exec(box_->mapToGlobal(at));
    });
    resize(640, 420);
    updateButtons();
}

NumericOrderWindowView::~NumericOrderWindowView() = default;

void NumericOrderWindowView::attach(std::unique_ptr<NumericOrderWindow> model, Source source,
                                    Prompts& prompts) {
    model_ = std::move(model);
    source_ = std::move(source);
    prompts_ = &prompts;
    shownText_ = u"0";
    refresh();
}

void NumericOrderWindowView::refresh() {
    if (!model_)
        return;
    dotsButton_->setText(qs(model_->dotsCaption()));
    // Only a changed model text refills the box; the dots caption and the buttons are updated on
    // every call.
    if (model_->text() != shownText_)
        startShowing();
    updateButtons();
}

bool NumericOrderWindowView::busy() const {
    // After stopShowing the buffer is empty and pendingAt_ is 0, so this is false.
    return batches_->isActive() || pendingAt_ < pending_.size();
}

void NumericOrderWindowView::startShowing() {
    // Any batched fill still running is dropped first, so two fills never interleave in the box.
    stopShowing();
    shownText_ = model_->text();
    QString joined;
    // Reserves the text's length plus about one line end per 64 characters, so the appends rarely
    // reallocate.
    joined.reserve(static_cast<qsizetype>(shownText_.size() + shownText_.size() / 64 + 1));
    for (const std::u16string_view line :
         NumericOrderLines(shownText_, NumericOrderWindow::kLineWidth)) {
        if (!joined.isEmpty())
            joined += u'\n';
        joined += qs(line);
    }
    box_->clear();
    // For example, a joined text of 15000 characters is set and reported at once, while one of
    // 300000 leaves the box empty and fills through batches.
    if (joined.size() <= kAtOnce) {
        box_->setPlainText(joined);
        emit shown();
        return;
    }
    pending_ = std::move(joined);
    pendingAt_ = 0;
    gauge_->setRange(0, 100);
    gauge_->setValue(0);
    gauge_->show();
    stopButton_->show();
    batches_->start();
}

void NumericOrderWindowView::showNextBatch() {
    QElapsedTimer clock;
    clock.start();
    QTextCursor end(box_->document());
    end.movePosition(QTextCursor::End);
    while (pendingAt_ < pending_.size() && clock.elapsed() < kBatchMilliseconds) {
        // A chunk ends at a line end, so every line goes in whole.
        qsizetype stop = std::min(pending_.size(), pendingAt_ + kChunk);
        if (stop < pending_.size()) {
            // lastIndexOf searches back from stop. For example, with pendingAt_ 0 and the last
            // line end at 32700, stop becomes 32701 and the chunk ends with that line end. If no
            // line end lies after pendingAt_, the chunk keeps its full length.
            const qsizetype lineEnd = pending_.lastIndexOf(u'\n', stop);
            if (lineEnd > pendingAt_)
                stop = lineEnd + 1;
        }
        end.insertText(pending_.sliced(pendingAt_, stop - pendingAt_));
        pendingAt_ = stop;
    }
    if (pendingAt_ < pending_.size()) {
        // Percent already inserted: for example, 50000 of 200000 characters gives 25.
        gauge_->setValue(static_cast<int>(pendingAt_ * 100 / pending_.size()));
        batches_->start();
        return;
    }
    stopShowing();
    // The caret stays at the start, where the reading begins.
    box_->moveCursor(QTextCursor::Start);
    // The buttons depend on the now complete text, so they are updated before shown is emitted.
    updateButtons();
    emit shown();
}

void NumericOrderWindowView::stopShowing() {
    // Leaves the box and shownText_ as they are; it serves both before a new fill and after a
    // finished one.
    batches_->stop();
    pending_.clear();
    pendingAt_ = 0;
    gauge_->hide();
    stopButton_->hide();
}

void NumericOrderWindowView::cancelShowing() {
    // A result shown in part would be taken for the whole: it goes.
    stopShowing();
    if (model_)
        model_->clear();
    // shownText_ is emptied to match the emptied box, so the next refresh compares against nothing
    // shown.
    shownText_.clear();
    box_->clear();
    updateButtons();
}

QString NumericOrderWindowView::selectionForCopy() const {
    const QTextCursor cursor = box_->textCursor();
    if (!cursor.hasSelection())
        return {};
    // characterCount counts the document's final paragraph separator, so last is the position
    // after the last character. A selection from 0 to there covers the whole box, and the model's
    // unbroken text is copied.
    const int last = box_->document()->characterCount() - 1;
    if (model_ && cursor.selectionStart() == 0 && cursor.selectionEnd() >= last)
        return qs(model_->text());
    // The line ends of the box are its own: the numbers run on without them.
    QString selected = cursor.selectedText();
    // selectedText marks each line break with U+2029; removing them joins the lines back into one
    // run of numbers.
    selected.remove(QChar::ParagraphSeparator);
    return selected;
}

void NumericOrderWindowView::copySelection() {
    const QString text = selectionForCopy();
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

bool NumericOrderWindowView::saveTo(const QString& path) {
    if (!model_ || !prompts_)
        return false;
    // The path goes through UTF-16 so non-Latin file names survive; without a model or prompts
    // nothing is written and false is returned.
    return model_->saveTo(std::filesystem::path(path.toStdU16String()), *prompts_);
}

void NumericOrderWindowView::save() {
    const QString path = QFileDialog::getSaveFileName(this, u"حفظ الترتيب الرقمي"_s,
                                                      u"الترتيب الرقمي.txt"_s, u"نص (*.txt)"_s);
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty())
        saveTo(path);
}

bool NumericOrderWindowView::eventFilter(QObject* watched, QEvent* event) {
    // Ctrl+C in the box copies as the copy button does, without the box's line ends.
    if (watched == box_ &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        // Accepting the ShortcutOverride keeps the box's own copy shortcut from taking the key.
        // The copy runs only on the KeyPress, so it runs once per stroke.
        event->accept();
        if (event->type() == QEvent::KeyPress)
            copySelection();
        return true;
    }
    return SecondaryWindow::eventFilter(watched, event);
}

void NumericOrderWindowView::updateButtons() {
    // Whether there is text comes from the model, not the box, so it holds while a long result is
    // still going in.
    const bool hasText = model_ && !model_->text().empty();
    copyButton_->setEnabled(box_->textCursor().hasSelection());
    clearButton_->setEnabled(hasText);
    selectButton_->setEnabled(hasText);
    saveButton_->setEnabled(hasText);
}

} // namespace mizwar::desktop
