#pragma once

#include "app/secondary_window.h"

namespace mizwar::desktop {

// TForm14: the numeric ordering of verses by their code values. A window shell for now; its
// subsystem fills it.
class NumericOrderWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit NumericOrderWindowView(QWidget* parent = nullptr);
};

} // namespace mizwar::desktop
