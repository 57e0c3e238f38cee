#pragma once

#include "base/input_answer.h"

#include <QString>
#include <memory>
#include <stdexcept>
#include <vector>

namespace mizwar {
class Prompts;
}

namespace mizwar::desktop {

class MainFrame;
class QtPrompts;
class SecondaryWindow;

// The secondary windows of the program, created once, right after the main window, in the fixed
// order of the start-up (each window's creation reads its own settings), and kept until exit.
// They belong to the main window, so they end with it.
class WindowSet {
public:
    explicit WindowSet(MainFrame& frame);
    ~WindowSet();

    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    // Every secondary window in creation order.
    const std::vector<SecondaryWindow*>& windows() const { return windows_; }

    // The window of that object name in use (of two instances of a class, the later one), or null.
    SecondaryWindow* find(const QString& name) const;

    // The window of type T in use: the last created one.
    template <class T> T& window() const {
        for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
            if (auto* w = dynamic_cast<T*>(*it))
                return *w;
        throw std::logic_error("WindowSet: no window of the requested type");
    }

    // Messages and questions shown with the program's modal windows.
    Prompts& prompts() const;
    // With nobody at the screen (--screenshot): messages go to stderr and questions are
    // answered with cancel or no, so that nothing waits.
    void setUnattended(bool unattended);
    // The answer shared by the two input boxes.
    const InputAnswer& inputAnswer() const { return inputAnswer_; }

private:
    template <class T, class... Args> T* create(Args&&... args);

    MainFrame& frame_;
    InputAnswer inputAnswer_;
    std::vector<SecondaryWindow*> windows_;
    std::unique_ptr<QtPrompts> prompts_;
};

} // namespace mizwar::desktop
