#pragma once

#include "app/secondary_window.h"

namespace mizwar::desktop {

// `tableStatisticsWindow`: the table statistics dialog that feeds the chart. A window shell for
// now; its subsystem fills it.
class TableStatisticsWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TableStatisticsWindowView(QWidget* parent = nullptr);
};

} // namespace mizwar::desktop
