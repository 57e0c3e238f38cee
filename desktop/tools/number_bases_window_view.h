#pragma once

#include "app/secondary_window.h"

namespace mizwar::desktop {

// `numberBasesWindow`: the number bases window; created but never shown, it keeps the long division
// of decimal numerals. A window shell for now; its subsystem fills it.
class NumberBasesWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit NumberBasesWindowView(QWidget* parent = nullptr);
};

} // namespace mizwar::desktop
