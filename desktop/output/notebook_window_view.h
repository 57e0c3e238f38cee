#pragma once

#include "app/secondary_window.h"

namespace mizwar::desktop {

// `notebookWindow`: the notebook and its pages. A window shell for now; its subsystem fills it.
class NotebookWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit NotebookWindowView(QWidget* parent = nullptr);
};

} // namespace mizwar::desktop
