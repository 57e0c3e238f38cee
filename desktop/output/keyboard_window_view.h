#pragma once

#include "app/secondary_window.h"

namespace mizwar::desktop {

// `keyboardWindow`: the on-screen keyboard. A window shell for now; its subsystem fills it.
class KeyboardWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit KeyboardWindowView(QWidget* parent = nullptr);
};

} // namespace mizwar::desktop
