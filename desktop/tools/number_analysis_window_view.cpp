/*
 * Builds the natural-number window and keeps it in step with its model. Edits in the number box go
 * through the model's editNumber, and refresh writes the model's state back into every widget
 * while syncing_ is set, so the tab signal it causes is ignored. A single content widget holds the
 * controls and is moved onto whichever tab page is current. runAnalysis starts the model, waits
 * for the previous worker thread, and starts a new thread on the model's job if the model is still
 * running. While the job runs, a timer polls the model's percent into the gauge, and the thread's
 * end is reported back to the model.
 */
#include "tools/number_analysis_window_view.h"

#include "app/qt_text.h"
#include "tools/number_analysis_window.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextOption>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// The window's pages (tabs) in their order, and the mode each stands for.
constexpr NumberAnalysisMode kPageModes[] = {NumberAnalysisMode::Factors,
                                             NumberAnalysisMode::Divisors};

// Must agree with the order of kPageModes: Divisors is page 1, and every other mode is page 0.
int pageOf(NumberAnalysisMode mode) {
    return mode == NumberAnalysisMode::Divisors ? 1 : 0;
}

// Hints stay ten seconds.
constexpr int kHintDuration = 10000;

// The object name is set so the button can be found by name, and the button shows its caption
// only, with no icon.
QToolButton* toolButton(const char* name, const QString& caption, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

// True only for a single character that is an ASCII digit, an Arabic-Indic digit (U+0660 to
// U+0669) or an extended Arabic-Indic digit (U+06F0 to U+06F9); an empty text or two characters
// give false.
bool isDigitKey(const QString& text) {
    if (text.size() != 1)
        return false;
    const char16_t c = text.at(0).unicode();
    return (c >= u'0' && c <= u'9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
}

} // namespace

NumberAnalysisWindowView::NumberAnalysisWindowView(QWidget* parent)
    : SecondaryWindow("numberAnalysisWindow", u"تحليل عدد طبيعي"_s, parent) {
    instruction_ = new QLabel(this);
    instruction_->setObjectName(u"instructionLabel"_s);
    QFont bold = instruction_->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    instruction_->setFont(bold);

    // There is one page per entry of kPageModes, each with an empty vertical layout, so content_
    // can later be added to whichever page is current.
    pages_ = new QTabWidget(this);
    pages_->setObjectName(u"modePages"_s);
    for (NumberAnalysisMode mode : kPageModes) {
        const NumberAnalysisModeTexts& texts = ModeTexts(mode);
        auto* page = new QWidget(pages_);
        page->setObjectName(qs(texts.tabName));
        new QVBoxLayout(page);
        pages_->addTab(page, qs(texts.tabCaption));
    }

    // The controls exist once, in content_, and move between the pages instead of being built once
    // for each tab.
    content_ = new QWidget(this);
    edit_ = new QLineEdit(content_);
    edit_->setObjectName(u"numberEdit"_s);
    // Digits read from left to right whatever the window's direction.
    edit_->setLayoutDirection(Qt::LeftToRight);
    edit_->setAlignment(Qt::AlignLeft);
    QFont big = edit_->font();
    big.setPointSize(big.pointSize() + 5);
    edit_->setFont(big);
    // The box's key presses pass through eventFilter first, which takes "+" and drops non-digit
    // characters.
    edit_->installEventFilter(this);
    clearButton_ = toolButton("clearButton", qs(NumberAnalysisWindow::kClearCaption), content_);

    factors_ = new QLabel(content_);
    factors_->setObjectName(u"factorsLabel"_s);
    factors_->setFont(big);
    factors_->setWordWrap(true);
    factors_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    factors_->setAlignment(Qt::AlignCenter);
    factors_->setMinimumHeight(48);
    factors_->setToolTipDuration(kHintDuration);
    // The filter watches for the mouse entering the label, to show its hint at once.
    factors_->installEventFilter(this);

    memo_ = new QPlainTextEdit(content_);
    memo_->setObjectName(u"divisorsList"_s);
    memo_->setReadOnly(true);
    QFont memoFont = memo_->font();
    memoFont.setPointSize(memoFont.pointSize() + 2);
    memo_->setFont(memoFont);
    // The sentence and the list read from right to left, the smallest divisor first.
    QTextOption memoOption = memo_->document()->defaultTextOption();
    memoOption.setTextDirection(Qt::RightToLeft);
    memoOption.setAlignment(Qt::AlignRight);
    memo_->document()->setDefaultTextOption(memoOption);
    memo_->installEventFilter(this);

    // Hidden until a factorisation runs; its 0 to 100 range takes the model's percent as it
    // stands.
    gauge_ = new QProgressBar(content_);
    gauge_->setObjectName(u"FactorGauge"_s);
    gauge_->setRange(0, 100);
    gauge_->setTextVisible(false);
    gauge_->setMaximumHeight(10);
    gauge_->setVisible(false);
    gaugeTimer_ = new QTimer(this);
    // The gauge is refreshed ten times a second while the timer runs; refresh starts and stops it.
    gaugeTimer_->setInterval(100);

    auto* inputRow = new QHBoxLayout;
    inputRow->addWidget(edit_, 1);
    inputRow->addWidget(clearButton_);
    auto* contentLayout = new QVBoxLayout(content_);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addLayout(inputRow);
    contentLayout->addWidget(gauge_);
    contentLayout->addWidget(factors_);
    contentLayout->addWidget(memo_, 1);
    contentLayout->addStretch(0);

    note_ = new QLabel(shownSentence(NumberAnalysisWindow::kNote), this);
    note_->setObjectName(u"noteLabel"_s);
    note_->setWordWrap(true);
    moveButton_ = toolButton("moveButton", qs(NumberAnalysisWindow::kStandingCaption), this);
    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(note_, 1);
    bottomRow->addWidget(moveButton_);

    // The controls start on the first page; refresh moves them if the model's mode belongs to the
    // other page.
    pages_->widget(0)->layout()->addWidget(content_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(instruction_);
    layout->addWidget(pages_, 1);
    layout->addLayout(bottomRow);

    // textEdited fires only for the user's edits, not for setText, so rewriting the box here does
    // not call this handler again.
    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!model_)
            return;
        if (!model_->editNumber(text.toStdU16String())) {
            // Refused (a paste or drop of other characters): the box keeps its number.
            const int cursor = edit_->cursorPosition();
            edit_->setText(qs(model_->number()));
            // The restored number may be shorter than the refused text. For example, with the
            // cursor at 5 and the restored number "123", the cursor goes to 3.
            edit_->setCursorPosition(std::min<int>(cursor, static_cast<int>(edit_->text().size())));
        } else if (edit_->text() != qs(model_->number())) {
            // Arabic-Indic digits become ASCII digits.
            const int cursor = edit_->cursorPosition();
            edit_->setText(qs(model_->number()));
            edit_->setCursorPosition(cursor);
        }
        // The title follows the model's number after every edit, whether it was accepted or
        // refused.
        setWindowTitle(qs(model_->title()));
    });
    connect(edit_, &QLineEdit::returnPressed, this, &NumberAnalysisWindowView::runAnalysis);
    connect(clearButton_, &QToolButton::clicked, this, &NumberAnalysisWindowView::clearAndStop);
    connect(moveButton_, &QToolButton::clicked, this, &NumberAnalysisWindowView::moveAside);
    connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
        // When refresh itself changes the tab, syncing_ is set and switchTab is not called back.
        // An index of -1 or any index past the two pages is ignored, since kPageModes has only two
        // entries.
        if (syncing_ || !model_ || index < 0 || index > 1)
            return;
        model_->switchTab(kPageModes[index]);
        refresh();
        edit_->setFocus();
    });
    // The timer only reads the model's progress; the worker thread writes it.
    connect(gaugeTimer_, &QTimer::timeout, this, [this] {
        if (model_)
            gauge_->setValue(model_->percent());
    });

    resize(620, 380);
}

// The model is cleared first so its job stops, and the wait that follows keeps the worker thread
// from outliving the model it reports to.
NumberAnalysisWindowView::~NumberAnalysisWindowView() {
    if (model_)
        model_->clear();
    waitForWorker();
}

void NumberAnalysisWindowView::attach(std::unique_ptr<NumberAnalysisWindow> model) {
    model_ = std::move(model);
    refresh();
}

// The mode is applied before refresh, so the tab, the texts and the visible controls are the new
// mode's before the window appears.
void NumberAnalysisWindowView::openIn(NumberAnalysisMode mode) {
    if (!model_)
        return;
    model_->applyMode(mode);
    refresh();
    show();
    raise();
    activateWindow();
    edit_->setFocus();
}

void NumberAnalysisWindowView::runAnalysis() {
    if (!model_)
        return;
    // The model stops a factorisation under way before it starts the next one; its worker sees
    // that within a slice and is waited for here.
    model_->run();
    // The wait must follow run, once the old job has been told to stop; a new thread is started
    // only if the model still counts as running after run.
    waitForWorker();
    if (model_->running())
        startWorker();
    refresh();
}

void NumberAnalysisWindowView::clearAndStop() {
    if (model_)
        model_->clear();
    refresh();
    edit_->setFocus();
}

bool NumberAnalysisWindowView::workerRunning() const {
    return worker_ && worker_->isRunning();
}

// The job is shared with the thread and with the end handler, so it stays alive until both are
// done, even if the model moves on to another job. The end handler runs in this window's thread,
// because `this` is the context.
void NumberAnalysisWindowView::startWorker() {
    const std::shared_ptr<FactorisationJob> job = model_->job();
    QThread* thread = QThread::create([job] { job->run(); });
    thread->setObjectName(u"factorisation"_s);
    connect(thread, &QThread::finished, this, [this, job] {
        if (model_)
            model_->jobEnded(*job);
        refresh();
    });
    // The thread object deletes itself after it finishes, and worker_, a QPointer, then reads as
    // null.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    worker_ = thread;
    thread->start();
}

// Blocks the caller until the thread returns, then deletes the thread object at once.
void NumberAnalysisWindowView::waitForWorker() {
    if (!worker_)
        return;
    worker_->wait();
    delete worker_.data();
}

// Toggles the model's aside state, then moves the window sideways only, keeping its height on the
// screen. The outer width includes the window frame, so the whole framed window is centred. For
// example, with an available area 1280 wide starting at 0 and an outer width of 640, x is (1280 -
// 640) / 2 = 320.
void NumberAnalysisWindowView::moveAside() {
    if (!model_)
        return;
    model_->toggleAside();
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // A fixed rectangle is used when neither the window's screen nor a primary screen is known.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    const QMargins frame = frameMarginsOf(*this);
    const int outerWidth = width() + frame.left() + frame.right();
    // Pushed aside, the window stands at the screen's left edge, out of the way of the text yet
    // whole on the screen, so that its button can always bring it back.
    if (model_->pushedAside())
        move(available.left(), y());
    else
        move(available.left() + (available.width() - outerWidth) / 2, y());
    keepOnScreen(*this);
    refresh();
}

void NumberAnalysisWindowView::refresh() {
    if (!model_)
        return;
    // Every widget write below happens with syncing_ set, so the tab signal it causes is not taken
    // as a user action.
    syncing_ = true;
    const NumberAnalysisModeTexts& texts = model_->texts();
    setWindowTitle(qs(model_->title()));
    instruction_->setText(shownSentence(texts.instruction));
    const int page = pageOf(model_->mode());
    if (pages_->currentIndex() != page)
        pages_->setCurrentIndex(page);
    // The controls stand on the page in view.
    QWidget* current = pages_->widget(page);
    // The content moves onto the page in view; adding it to the new layout takes it off the old
    // page.
    if (content_->parentWidget() != current) {
        current->layout()->addWidget(content_);
        content_->show();
    }
    // The box and the list are rewritten only when their text differs, so a refresh does not reset
    // the box's cursor or the list's scroll position and selection.
    if (edit_->text() != qs(model_->number()))
        edit_->setText(qs(model_->number()));
    const QString factors = shownSentence(model_->factorText());
    factors_->setText(factors);
    factors_->setToolTip(factors);
    factors_->setVisible(model_->mode() == NumberAnalysisMode::Factors);
    memo_->setVisible(model_->memoVisible());
    if (memo_->toPlainText() != qs(model_->memoText()))
        memo_->setPlainText(qs(model_->memoText()));
    moveButton_->setText(qs(model_->moveCaption()));
    const bool running = model_->running();
    gauge_->setVisible(running);
    gauge_->setValue(model_->percent());
    // The timer is started only when it is not already active, so a refresh does not restart its
    // interval; it stops as soon as the model is no longer running.
    if (running && !gaugeTimer_->isActive())
        gaugeTimer_->start();
    else if (!running)
        gaugeTimer_->stop();
    syncing_ = false;
}

// Showing the hint does not consume the Enter event. "+" is taken both in the box and in the list.
// A printable key without Ctrl or Alt that is not a digit is dropped from the box, so shortcuts
// such as Ctrl+V still reach it.
bool NumberAnalysisWindowView::eventFilter(QObject* watched, QEvent* event) {
    // The result's hint comes at once when the mouse enters it, not after the usual pause.
    if (watched == factors_ && event->type() == QEvent::Enter && !factors_->toolTip().isEmpty())
        QToolTip::showText(QCursor::pos(), factors_->toolTip(), factors_, {}, kHintDuration);
    if (event->type() == QEvent::KeyPress && (watched == edit_ || watched == memo_)) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (text == u"+"_s) {
            clearAndStop();
            return true;
        }
        // Only digits are typed into the box; other characters are not taken (a paste of them
        // is refused with a notice by the model).
        if (watched == edit_ && !text.isEmpty() && text.at(0).isPrint() &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !isDigitKey(text))
            return true;
    }
    // Every event not consumed above continues to the base class filter.
    return SecondaryWindow::eventFilter(watched, event);
}

// "+" also clears the window when it reaches the window itself rather than the box or the list.
void NumberAnalysisWindowView::keyPressEvent(QKeyEvent* event) {
    if (event->text() == u"+"_s) {
        clearAndStop();
        return;
    }
    SecondaryWindow::keyPressEvent(event);
}

} // namespace mizwar::desktop
