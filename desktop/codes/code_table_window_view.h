#pragma once

#include "app/secondary_window.h"

namespace mizwar::desktop {

// TForm9: the letter code table and the saved code tables. A window shell for now; its subsystem
// fills it.
class CodeTableWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit CodeTableWindowView(QWidget* parent = nullptr);
};

} // namespace mizwar::desktop
