#pragma once

#include "session/main_window_keys.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>

class QKeyEvent;

namespace mizwar::desktop {

class MainFrame;

// The keys of the main window: every key pressed while the main window has the focus passes here
// before the focused control, and the engine's key rules decide what becomes of it. Each
// subsystem registers the commands it owns; a rule whose command nobody registered lets the key
// go on to the focused control as if there were no rule.
class MainKeys final : public QObject {
    Q_OBJECT
public:
    explicit MainKeys(MainFrame& frame);
    ~MainKeys() override;

    void setHandler(MainKeyCommand command, std::function<void()> handler);
    bool hasHandler(MainKeyCommand command) const { return handlers_.count(command) > 0; }
    // Runs a command as its key would (a menu item that shares it); false when none is there.
    bool runCommand(MainKeyCommand command);
    // Whether the root search state is on (read by the rule of Ctrl+Alt+Y).
    void setRootStateProvider(std::function<bool()> provider) { rootState_ = std::move(provider); }

    // The keys of the main window `frame`, made on first use, so that installers may register
    // their commands in any order.
    static MainKeys& of(MainFrame& frame);

    // A key is held down in the main window now (set by a key press, cleared by its release or
    // by a command that asks for it); a header click of the verse table reads it.
    bool keyHeld() const { return keyHeld_; }
    void clearKeyHeld() { keyHeld_ = false; }

    // Decides one key as the main window does; true when it was consumed.
    bool handleKey(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainKeyState currentState() const;
    bool run(const KeyDecision& decision);

    MainFrame& frame_;
    std::map<MainKeyCommand, std::function<void()>> handlers_;
    std::function<bool()> rootState_;
    bool keyHeld_ = false;
    // The last key event and where it started, to see it once while it travels up the window.
    const QEvent* lastEvent_ = nullptr;
    QPointer<const QWidget> lastReceiver_;
};

// Installs the key handling of the main window with the commands of the frame itself (the
// focus keys).
MainKeys& installMainKeys(MainFrame& frame);

} // namespace mizwar::desktop
