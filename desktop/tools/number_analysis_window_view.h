#pragma once

#include "app/secondary_window.h"

#include <QPointer>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QTabWidget;
class QThread;
class QTimer;
class QToolButton;

namespace mizwar {
class NumberAnalysisWindow;
enum class NumberAnalysisMode;
} // namespace mizwar

namespace mizwar::desktop {

// `numberAnalysisWindow` "تحليل عدد طبيعي": the prime factors or the divisors of a typed number. A
// thin view over the engine's NumberAnalysisWindow: the two tabs choose the mode, Enter in the box
// runs it, "+" anywhere clears and stops. A factorisation that outlasts its first slice runs on a
// worker thread, with the gauge moving, while the window stays live.
class NumberAnalysisWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit NumberAnalysisWindowView(QWidget* parent = nullptr);
    ~NumberAnalysisWindowView() override;

    void attach(std::unique_ptr<NumberAnalysisWindow> model);
    NumberAnalysisWindow* model() const { return model_.get(); }

    // The tools menu's two items (prime factors, divisors): the mode applied, the window shown.
    void openIn(NumberAnalysisMode mode);
    // Enter in the number box.
    void runAnalysis();
    // The clear button and "+": clear, stop, and the box takes the focus.
    void clearAndStop();

    // A factorisation is running on the worker thread.
    bool workerRunning() const;

    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void startWorker();
    void waitForWorker();
    void moveAside();

    std::unique_ptr<NumberAnalysisWindow> model_;
    QLabel* instruction_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QWidget* content_ = nullptr;     // the controls, shown on the current page
    QLineEdit* edit_ = nullptr;      // the number typed
    QLabel* factors_ = nullptr;      // the prime factors
    QPlainTextEdit* memo_ = nullptr; // the divisors
    QLabel* note_ = nullptr;
    QToolButton* clearButton_ = nullptr;
    QToolButton* moveButton_ = nullptr; // moves the window aside
    QProgressBar* gauge_ = nullptr;
    QTimer* gaugeTimer_ = nullptr;
    QPointer<QThread> worker_;
    bool syncing_ = false;
};

} // namespace mizwar::desktop
