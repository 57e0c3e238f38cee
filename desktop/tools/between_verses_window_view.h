#pragma once

#include "app/secondary_window.h"

namespace mizwar::desktop {

// Tbayna_alayate: the view of what lies between the verses of a result. A window shell for now; its
// subsystem fills it.
class BetweenVersesWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit BetweenVersesWindowView(QWidget* parent = nullptr);
};

} // namespace mizwar::desktop
