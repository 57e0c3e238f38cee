#pragma once

#include "app/secondary_window.h"

namespace mizwar::desktop {

// `appearanceWindow`: the appearance settings: fonts, colours, row height, hints, the side of the
// options column. A window shell for now; its subsystem fills it.
class AppearanceWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit AppearanceWindowView(QWidget* parent = nullptr);
};

} // namespace mizwar::desktop
