#pragma once

#include "app/secondary_window.h"

namespace mizwar::desktop {

// `rootColoursWindow`: the fifteen colours that mark the roots of a root search. A window shell for
// now; its subsystem fills it.
class RootColoursWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit RootColoursWindowView(QWidget* parent = nullptr);
};

} // namespace mizwar::desktop
