#pragma once

#include "app/secondary_window.h"

namespace mizwar::desktop {

// Tkaimat_jodour: the list of every grammatical code of the word tags. A window shell for now; its
// subsystem fills it.
class CodesListWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit CodesListWindowView(QWidget* parent = nullptr);
};

} // namespace mizwar::desktop
