#pragma once

#include "app/secondary_window.h"

namespace mizwar::desktop {

// `typedTextWindow`: the statistics of a typed or pasted text. A window shell for now; its
// subsystem fills it.
class TypedTextWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TypedTextWindowView(QWidget* parent = nullptr);
};

} // namespace mizwar::desktop
