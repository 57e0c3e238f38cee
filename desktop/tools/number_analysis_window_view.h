#pragma once

#include "app/secondary_window.h"

namespace mizwar::desktop {

// TForm6: the analysis of a natural number: prime factors and divisors. A window shell for now; its
// subsystem fills it.
class NumberAnalysisWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit NumberAnalysisWindowView(QWidget* parent = nullptr);
};

} // namespace mizwar::desktop
