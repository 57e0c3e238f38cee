#pragma once

#include "app/secondary_window.h"

namespace mizwar::desktop {

// `repetitionWindow`: the repetition of repetition. A window shell for now; its subsystem fills it.
class RepetitionWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit RepetitionWindowView(QWidget* parent = nullptr);
};

} // namespace mizwar::desktop
