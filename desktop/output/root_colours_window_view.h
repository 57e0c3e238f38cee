#pragma once

#include "app/secondary_window.h"

namespace mizwar::desktop {

// TAlwan_jodour: the fifteen colours that mark the roots of a root search. A window shell for now;
// its subsystem fills it.
class RootColoursWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit RootColoursWindowView(QWidget* parent = nullptr);
};

} // namespace mizwar::desktop
