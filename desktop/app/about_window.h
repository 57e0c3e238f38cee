#pragma once

#include "app/secondary_window.h"

namespace mizwar::desktop {

// `aboutWindow`: the about window: the program, its version and where its text data comes from.
class AboutWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);
};

} // namespace mizwar::desktop
