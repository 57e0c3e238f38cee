#pragma once

#include "app/secondary_window.h"

namespace mizwar::desktop {

// `savedListsWindow`: the saved verse and surah lists. A window shell for now; its subsystem fills
// it.
class SavedListsWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit SavedListsWindowView(QWidget* parent = nullptr);
};

} // namespace mizwar::desktop
