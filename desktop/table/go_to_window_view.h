#pragma once

#include "app/secondary_window.h"

namespace mizwar::desktop {

// `goToWindow`: the go-to dialog that picks a verse or surah of the table. A window shell for now;
// its subsystem fills it.
class GoToWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit GoToWindowView(QWidget* parent = nullptr);
};

} // namespace mizwar::desktop
