#pragma once

#include "app/secondary_window.h"

namespace mizwar::desktop {

// `quickHintsWindow`: a maximised window holding one read-only text of usage hints.
class QuickHintsWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit QuickHintsWindow(QWidget* parent = nullptr);
};

} // namespace mizwar::desktop
