/*
 * Runs work on a worker QThread while the program's thread spins a local event loop, so the
 * program stays alive but takes no input and `frozen` does not repaint. runWithGauge blocks input
 * through an application-wide filter and, after kGaugeDelayMs, raises a busy dialog whose «إيقاف»
 * button sets a shared atomic flag. One RunInBackground overload ignores that flag; the other
 * hands it to the work as a Progress.
 */
#include "tools/background_work.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// How long work runs before its gauge shows.
constexpr int kGaugeDelayMs = 100;

// Set when the delayed gauge opens and reset once the work ends; BackgroundGauge reads it, and the
// QPointer turns null if the dialog is deleted elsewhere.
QPointer<QProgressDialog> currentGauge;

// Swallows the user's input everywhere but in the gauge, so that nothing the work reads or writes
// changes under it.
class InputBlocker final : public QObject {
public:
    explicit InputBlocker(const QPointer<QProgressDialog>& gauge) : gauge_(gauge) {
        qApp->installEventFilter(this);
    }
    ~InputBlocker() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::Close:
            break;
        default:
            return false;
        }
        // Only events aimed at the gauge or a widget inside it pass. Before the gauge exists,
        // every listed event is swallowed, Close included, so no window can be shut during the
        // work.
        auto* widget = qobject_cast<QWidget*>(watched);
        const bool inGauge = gauge_ && widget && (widget == gauge_ || gauge_->isAncestorOf(widget));
        return !inGauge;
    }

private:
    // This is a reference to the caller's QPointer, not a copy, because the gauge is created after
    // the blocker and is seen only through it. The pointer must therefore outlive the blocker.
    const QPointer<QProgressDialog>& gauge_;
};

} // namespace

void DeferredNotices::replay(Prompts& prompts) const {
    for (const std::u16string& sentence : notices_)
        prompts.showNotice(sentence);
}

QWidget* BackgroundGauge() {
    return currentGauge.data();
}

namespace {

// The Progress of work on the worker: it is cancelled once the user gives the work up.
class GaugeProgress final : public Progress {
public:
    explicit GaugeProgress(const std::atomic<bool>& givenUp) : givenUp_(givenUp) {}
    void start(long long) override {}
    void step(long long) override {}
    bool cancelled() override { return givenUp_.load(std::memory_order_relaxed); }
    void finish() override {}

private:
    const std::atomic<bool>& givenUp_;
};

bool runWithGauge(QWidget& frozen, const QString& label,
                  const std::function<void(const std::atomic<bool>&)>& work) {
    std::atomic<bool> givenUp = false;
    std::unique_ptr<QThread> thread(QThread::create([&work, &givenUp] { work(givenUp); }));
    thread->setObjectName(u"background work"_s);
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);

    QPointer<QProgressDialog> gauge;
    InputBlocker blocker(gauge);
    const bool updates = frozen.updatesEnabled();
    frozen.setUpdatesEnabled(false);
    QTimer later;
    later.setSingleShot(true);
    QObject::connect(&later, &QTimer::timeout, &loop, [&] {
        // A window of its own, so that the frozen window's state does not reach it.
        gauge = new QProgressDialog(label, u"إيقاف"_s, 0, 0);
        gauge->setObjectName(u"BackgroundGauge"_s);
        gauge->setWindowTitle(frozen.window()->windowTitle());
        gauge->setLayoutDirection(Qt::RightToLeft);
        gauge->setAttribute(Qt::WA_DeleteOnClose, false);
        gauge->setAutoClose(false);
        gauge->setAutoReset(false);
        // Cancel only raises the flag; the loop still waits for the thread to finish, and removing
        // the button stops a second press from arriving.
        QObject::connect(gauge, &QProgressDialog::canceled, &loop, [&] {
            givenUp.store(true, std::memory_order_relaxed);
            gauge->setLabelText(u"... يتم الإيقاف"_s);
            gauge->setCancelButton(nullptr);
        });
        const QRect over = frozen.window()->geometry();
        gauge->adjustSize();
        gauge->move(over.center() - QPoint(gauge->width() / 2, gauge->height() / 2));
        gauge->show();
        currentGauge = gauge;
    });
    later.start(kGaugeDelayMs);

    thread->start();
    loop.exec();
    // The finished signal quits the loop, but wait() makes sure the thread has fully ended before
    // its unique_ptr destroys it. Work that ends before the timer fires never shows a gauge, and
    // deleting a null QPointer does nothing.
    thread->wait();
    later.stop();
    delete gauge.data();
    currentGauge = nullptr;
    frozen.setUpdatesEnabled(updates);
    return !givenUp.load();
}

} // namespace

bool RunInBackground(QWidget& frozen, const QString& label, const std::function<void()>& work) {
    return runWithGauge(frozen, label, [&work](const std::atomic<bool>&) { work(); });
}

bool RunInBackground(QWidget& frozen, const QString& label, const LongWork& work) {
    return runWithGauge(frozen, label, [&work](const std::atomic<bool>& givenUp) {
        GaugeProgress progress(givenUp);
        work(progress);
    });
}

LongWorkRunner BackgroundRunner(QWidget& frozen) {
    return [&frozen](const LongWork& work) {
        // Work already on a worker thread cannot create widgets or gauge itself there, so it is
        // run directly through RunHere.
        if (QThread::currentThread() != qApp->thread())
            return RunHere(work);
        return RunInBackground(frozen, u"... انتظر قليلا من فضلك"_s, work);
    };
}

} // namespace mizwar::desktop
