/*
 * Routes every key press and release inside the main frame through one application-wide event
 * filter. Each press becomes either a named key-down or a typed character, and the key rules
 * decide it against a snapshot of the window's state. Releases are watched too, so that keyHeld_
 * stays true only while a key is down. The last event and its first receiver are kept so that a
 * key travelling up through parent widgets is decided once. Commands come from the handler map
 * that installers fill through MainKeys::of.
 */
#include "app/main_keys.h"

#include "app/main_frame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <optional>

namespace mizwar::desktop {

namespace {

// The key-down of a key event, when it is one of the window's keys.
std::optional<MainKey> keyDownOf(const QKeyEvent& event) {
    // Only Shift, Ctrl and Alt count as modifiers here; the keypad flag is tested apart, so Ctrl
    // with the keypad minus and Ctrl with the main minus differ, and the second gives nullopt.
    const Qt::KeyboardModifiers mods =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool pad = event.modifiers().testFlag(Qt::KeypadModifier);
    const int key = event.key();
    // An unmodified key off the keypad is a window key only for F1 to F5; anything else falls
    // through to characterOf.
    if (mods == Qt::NoModifier && !pad) {
        switch (key) {
        case Qt::Key_F1:
            return MainKey::F1;
        case Qt::Key_F2:
            return MainKey::F2;
        case Qt::Key_F3:
            return MainKey::F3;
        case Qt::Key_F4:
            return MainKey::F4;
        case Qt::Key_F5:
            return MainKey::F5;
        default:
            return std::nullopt;
        }
    }
    if (mods == Qt::ControlModifier) {
        if (pad && key == Qt::Key_Asterisk)
            return MainKey::CtrlPadStar;
        if (pad && key == Qt::Key_Plus)
            return MainKey::CtrlPadPlus;
        if (pad && key == Qt::Key_Minus)
            return MainKey::CtrlPadMinus;
        if (key == Qt::Key_D)
            return MainKey::CtrlD;
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return MainKey::CtrlEnter;
        return std::nullopt;
    }
    if (mods == Qt::ShiftModifier) {
        if (pad && key == Qt::Key_Minus)
            return MainKey::ShiftPadMinus;
        if (key == Qt::Key_F)
            return MainKey::ShiftF;
        return std::nullopt;
    }
    // Modifiers are compared exactly, so Ctrl+Shift+Y or Alt+Shift+S are not window keys.
    if (mods == (Qt::ControlModifier | Qt::AltModifier) && key == Qt::Key_Y)
        return MainKey::CtrlAltY;
    if (mods == Qt::AltModifier && key == Qt::Key_S)
        return MainKey::AltS;
    return std::nullopt;
}

// The one character a key types, when it types one (keys with Ctrl or Alt type none here).
std::optional<char16_t> characterOf(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return std::nullopt;
    // Return and Enter both give '\r' without reading the event's text.
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return u'\r';
    const QString text = event.text();
    // Text of zero or several characters never reaches the character rules.
    if (text.size() != 1)
        return std::nullopt;
    return static_cast<char16_t>(text.at(0).unicode());
}

// Matches by object name, so a control found this way must keep its name; a null focus matches
// nothing.
bool focusedIs(const QWidget* focus, std::initializer_list<const char*> names) {
    if (!focus)
        return false;
    for (const char* name : names) {
        if (focus->objectName() == QLatin1String(name))
            return true;
    }
    return false;
}

} // namespace

// Parented to the frame so it is destroyed with it; filtering the whole application lets it see a
// press before the focused control does.
MainKeys::MainKeys(MainFrame& frame) : QObject(&frame), frame_(frame) {
    setObjectName(QStringLiteral("MainKeys"));
    qApp->installEventFilter(this);
}

MainKeys::~MainKeys() {
    qApp->removeEventFilter(this);
}

// Searches only direct children under the name set in the constructor, so every call after the
// first returns the same object.
MainKeys& MainKeys::of(MainFrame& frame) {
    if (auto* keys =
            frame.findChild<MainKeys*>(QStringLiteral("MainKeys"), Qt::FindDirectChildrenOnly))
        return *keys;
    return *new MainKeys(frame);
}

void MainKeys::setHandler(MainKeyCommand command, std::function<void()> handler) {
    handlers_[command] = std::move(handler);
}

bool MainKeys::runCommand(MainKeyCommand command) {
    const auto it = handlers_.find(command);
    if (it == handlers_.end())
        return false;
    it->second();
    return true;
}

// Built anew for each press: button enablement in MainButton order, the archive buttons by name,
// and where the focus is.
MainKeyState MainKeys::currentState() const {
    MainKeyState state;
    for (std::size_t i = 0; i < kMainButtonCount; ++i)
        state.buttonEnabled[i] = frame_.button(MainButton(i))->isEnabled();
    // The archive's buttons, in ArchiveButton order, found by name: the archive may not exist.
    static constexpr const char* kArchiveButtonNames[kArchiveButtonCount] = {
        "archiveLastButton", "archivePreviousButton", "archiveFirstButton", "archiveNextButton"};
    for (std::size_t i = 0; i < kArchiveButtonCount; ++i) {
        const auto* button =
            frame_.findChild<QAbstractButton*>(QString::fromLatin1(kArchiveButtonNames[i]));
        state.archiveButtonEnabled[i] = button && button->isEnabled();
    }
    // No provider registered reads as the root state being off.
    state.rootState = rootState_ && rootState_();
    const QWidget* focus = QApplication::focusWidget();
    state.focusInSearchBox = focus && focus == frame_.searchBox();
    state.focusInTypingField =
        state.focusInSearchBox ||
        focusedIs(focus, {"lettersSumBox", "verticalLetterBox", "wideLetterBox"});
    state.focusInArchiveList = focusedIs(focus, {"verseArchiveList", "surahArchiveList"});
    return state;
}

// Not handled returns false so the key reaches the control; a handled decision without a command
// may still consume the key and do nothing else.
bool MainKeys::run(const KeyDecision& decision) {
    if (!decision.handled)
        return false;
    if (decision.command) {
        const auto it = handlers_.find(*decision.command);
        // A rule whose command is not here yet: the key goes on as if there were none.
        if (it == handlers_.end())
            return false;
        it->second();
    }
    return decision.consumed;
}

// A key-down rule that handles the key wins; otherwise the same event is tried again as a typed
// character.
bool MainKeys::handleKey(const QKeyEvent& event) {
    const MainKeyState state = currentState();
    if (const auto key = keyDownOf(event)) {
        const KeyDecision decision = decideKeyDown(*key, state);
        if (decision.handled)
            return run(decision);
    }
    if (const auto c = characterOf(event))
        return run(decideCharacter(*c, state));
    return false;
}

bool MainKeys::eventFilter(QObject* watched, QEvent* event) {
    // A key released while another window had the focus is never seen here.
    if (event->type() == QEvent::WindowDeactivate && watched == &frame_)
        keyHeld_ = false;
    const bool press = event->type() == QEvent::KeyPress;
    // Everything that is not a key event on a widget passes on untouched.
    if ((!press && event->type() != QEvent::KeyRelease) || !watched->isWidgetType())
        return false;
    const auto* widget = static_cast<QWidget*>(watched);
    // Keys in other top-level windows are left alone.
    if (widget->window() != &frame_)
        return false;
    if (!press) {
        // Auto-repeat also sends releases while the key stays down, so only a real release clears
        // the flag.
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            keyHeld_ = false;
        return false;
    }
    keyHeld_ = true;
    const auto* key = static_cast<QKeyEvent*>(event);
    // A key that no control takes travels up to the window: decide it once, where it starts. That
    // is the focused control; without one in this window, the first widget that saw the event.
    const QWidget* focus = QApplication::focusWidget();
    // The same QEvent object is delivered again to each parent while it propagates, so comparing
    // its address with lastEvent_ finds the repeats; lastReceiver_ reads null once its widget is
    // destroyed.
    if (focus && focus->window() == &frame_) {
        if (widget != focus)
            return false;
    } else if (event == lastEvent_ && lastReceiver_ && lastReceiver_ != widget &&
               widget->isAncestorOf(lastReceiver_)) {
        return false;
    }
    lastEvent_ = event;
    lastReceiver_ = widget;
    return handleKey(*key);
}

// The handlers keep a reference to the frame, which outlives them because MainKeys is its child.
// The letters-sum box is looked up at each press, so that command does nothing while no line edit
// of that name exists.
MainKeys& installMainKeys(MainFrame& frame) {
    MainKeys* keys = &MainKeys::of(frame);
    keys->setHandler(MainKeyCommand::FocusDisplayBox, [&frame] { frame.displayBox()->setFocus(); });
    keys->setHandler(MainKeyCommand::FocusTable, [&frame] { frame.verseTable()->setFocus(); });
    keys->setHandler(MainKeyCommand::FocusLettersSum, [&frame] {
        if (auto* box = frame.findChild<QLineEdit*>(QStringLiteral("lettersSumBox"))) {
            box->setFocus();
            box->selectAll();
        }
    });
    return *keys;
}

} // namespace mizwar::desktop
