#pragma once

#include "app/secondary_window.h"

namespace mizwar::desktop {

// `surahChooserWindow`: the chooser of surahs, parts, hizbs and pages. A window shell for now; its
// subsystem fills it.
class SurahChooserView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit SurahChooserView(QWidget* parent = nullptr);
};

} // namespace mizwar::desktop
