#pragma once

#include "app/secondary_window.h"

namespace mizwar::desktop {

// `comparisonWindow`: the comparison of two groups of surahs, verses, words or roots. A window
// shell for now; its subsystem fills it.
class ComparisonWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit ComparisonWindowView(QWidget* parent = nullptr);
};

} // namespace mizwar::desktop
