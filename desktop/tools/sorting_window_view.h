#pragma once

#include "app/secondary_window.h"

namespace mizwar::desktop {

// TForm3: the sorting window of words and letters and its element table. A window shell for now;
// its subsystem fills it.
class SortingWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit SortingWindowView(QWidget* parent = nullptr);
};

} // namespace mizwar::desktop
