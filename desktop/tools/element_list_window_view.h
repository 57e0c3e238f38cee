#pragma once

#include "app/secondary_window.h"

namespace mizwar::desktop {

// `elementListWindow`: the element list: marks, letters, words, roots and phrases searched
// together. A window shell for now; its subsystem fills it.
class ElementListWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit ElementListWindowView(QWidget* parent = nullptr);
};

} // namespace mizwar::desktop
