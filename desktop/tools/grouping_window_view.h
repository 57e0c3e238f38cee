#pragma once

#include "app/secondary_window.h"

namespace mizwar::desktop {

// `groupingWindow`: the grouping of the verse table into surahs, parts, hizbs or pages. A window
// shell for now; its subsystem fills it.
class GroupingWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit GroupingWindowView(QWidget* parent = nullptr);
};

} // namespace mizwar::desktop
