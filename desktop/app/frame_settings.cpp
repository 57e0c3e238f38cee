#include "app/frame_settings.h"

#include "app/category_panel.h"
#include "app/main_frame.h"
#include "app/secondary_window.h"
#include "app/window_set.h"
#include "base/settings.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QSize>
#include <QTableView>
#include <QTextEdit>
#include <algorithm>

namespace mizwar::desktop {

namespace {

QColor toQColor(VclColour colour) {
    return QColor::fromRgb(colour.toRgb());
}

void setColours(QWidget& widget, VclColour text, VclColour back) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Text, toQColor(text));
    palette.setColor(QPalette::Base, toQColor(back));
    widget.setPalette(palette);
}

void setPointSize(QWidget& widget, int size) {
    QFont font = widget.font();
    font.setPointSize(std::max(size, 1));
    widget.setFont(font);
}

// Keeps the hints of one window from showing (the settings switch them off).
class HintBlocker final : public QObject {
public:
    explicit HintBlocker(QWidget& window) : QObject(&window), window_(window) {
        qApp->installEventFilter(this);
    }
    ~HintBlocker() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return event->type() == QEvent::ToolTip && watched->isWidgetType() &&
               static_cast<QWidget*>(watched)->window() == &window_;
    }

private:
    QWidget& window_;
};

// The secondary window (the one in use) whose geometry the settings keep under that window.
SecondaryWindow* windowOf(const WindowSet& windows, SavedWindow saved) {
    for (auto it = windows.windows().rbegin(); it != windows.windows().rend(); ++it) {
        if ((*it)->savedAs() == saved)
            return *it;
    }
    return nullptr;
}

// The upper panel never gets lower than this, whatever the settings say.
constexpr int kLeastUpperPanel = 100;

// The height of the chart that the stored upper panel height counts but the window does not
// show: the whole chart while it is switched off or the window has none.
int hiddenChart(const Settings::Main& main, const MainFrame& frame) {
    const bool shown = main.chartShown && frame.findChild<QWidget*>(QStringLiteral("tableChart"));
    return shown ? 0 : std::max(0, main.chartHeight);
}

} // namespace

void applyFrameSettings(const Settings& settings, MainFrame& frame, WindowSet& windows) {
    const Settings::Main& main = settings.main;
    const Settings::Appearance& look = settings.appearance;

    frame.setOptionsColumnOnLeft(main.optionsOnLeft);
    frame.setOptionsColumnWidth(main.optionsColumnWidth);
    for (std::size_t i = 0; i < kOptionsPanelCount; ++i)
        frame.categoryPanel(OptionsPanel(i))->setCollapsed(main.panelsCollapsed[i]);
    // The stored height holds the chart too; while no chart is shown the display box alone
    // stands there and the verse table takes the rest.
    frame.setUpperPanelHeight(
        std::max(kLeastUpperPanel, main.upperPanelHeight - hiddenChart(main, frame)));

    setColours(*frame.searchBox(), look.searchTextColour, look.searchBackColour);
    // [Co] lab: the information label's background; black stands for none (transparent).
    QLabel& label = *frame.infoLabel();
    if (look.infoLabelColour != vcl::clBlack) {
        QPalette palette = label.palette();
        palette.setColor(QPalette::Window, toQColor(look.infoLabelColour));
        label.setPalette(palette);
        label.setAutoFillBackground(true);
    } else {
        label.setAutoFillBackground(false);
    }
    setColours(*frame.displayBox(), look.displayTextColour, look.displayBackColour);
    setColours(*frame.smallDisplayBox(), look.displayTextColour, look.displayBackColour);
    setPointSize(*frame.displayBox(), look.displayFontSize);
    setPointSize(*frame.smallDisplayBox(), look.displayFontSize - 8);

    QTableView& table = *frame.verseTable();
    table.setFont(
        QFont(QString::fromStdU16String(look.tableFontName), std::max(1, look.tableFontSize)));
    setColours(table, look.tableTextColour, look.tableBackColour);
    table.verticalHeader()->setDefaultSectionSize(std::max(1, look.tableRowHeight));
    // The header row takes its own colour (both ends of its gradient are the same).
    QPalette header = table.horizontalHeader()->palette();
    header.setColor(QPalette::Button, toQColor(look.tableHeaderColour));
    header.setColor(QPalette::Window, toQColor(look.tableHeaderColour));
    header.setColor(QPalette::ButtonText, toQColor(look.tableTextColour));
    table.horizontalHeader()->setPalette(header);
    // The header captions are set a little smaller than the rows, so that they fit the widths the
    // columns are given.
    QFont headerFont = table.font();
    headerFont.setPointSize(std::max(8, headerFont.pointSize() - 3));
    table.horizontalHeader()->setFont(headerFont);

    // [Sh] hint: the hints of the main window are shown or not.
    if (!main.hints)
        new HintBlocker(frame);

    for (std::size_t i = 0; i < kSavedWindowCount; ++i) {
        const auto saved = static_cast<SavedWindow>(i);
        SecondaryWindow* window = windowOf(windows, saved);
        if (!window)
            continue;
        const WindowGeometry& g = settings.geometry(saved);
        window->placeAt(g.height, g.width, g.top, g.left);
    }
}

void showMainFrame(const Settings& settings, MainFrame& frame, QSize size) {
    // The windowed size and place come first, so that leaving the maximised state finds them.
    centreOnScreen(frame, size);
    if (settings.main.maximised)
        frame.showMaximized();
    else
        frame.show();
}

void takeFrameSettings(Settings& settings, const MainFrame& frame, const WindowSet& windows) {
    Settings::Main& main = settings.main;
    main.maximised = frame.isMaximized();
    main.optionsColumnWidth = frame.optionsColumnWidth();
    main.upperPanelHeight = frame.upperPanelHeight() + hiddenChart(main, frame);
    for (std::size_t i = 0; i < kOptionsPanelCount; ++i)
        main.panelsCollapsed[i] = frame.categoryPanel(OptionsPanel(i))->isCollapsed();

    for (std::size_t i = 0; i < kSavedWindowCount; ++i) {
        const auto saved = static_cast<SavedWindow>(i);
        const SecondaryWindow* window = windowOf(windows, saved);
        if (!window)
            continue;
        settings.geometry(saved) = window->placement();
    }
}

} // namespace mizwar::desktop
