#pragma once

#include "app/secondary_window.h"

namespace mizwar::desktop {

// `distinctiveWordsChooserWindow`: the surah chooser of the words that set a surah apart from the
// others. A window shell for now; its subsystem fills it.
class DistinctiveWordsChooserView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit DistinctiveWordsChooserView(QWidget* parent = nullptr);
};

} // namespace mizwar::desktop
