#pragma once

#include "app/secondary_window.h"

namespace mizwar::desktop {

// `verseChooserWindow`: the verse chooser. A window shell for now; its subsystem fills it.
class VerseChooserView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit VerseChooserView(QWidget* parent = nullptr);
};

} // namespace mizwar::desktop
