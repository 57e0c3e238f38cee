#pragma once

#include "tools/chart_model.h"

#include <QChartView>
#include <QImage>
#include <vector>

class QAction;
class QActionGroup;
class QLabel;
class QLineSeries;
class QMenu;

namespace mizwar {
class Session;
}

namespace mizwar::desktop {

// `tableChart`: the chart under the display box, a thin view over the engine's ChartModel. One
// line series with light diamond markers, no legend, the title framed above it; it plots the
// letter box «مربع الحروف» or a column of the verse table, chosen from its menu. A click redraws
// it; the sorting window's two letter lists may be dropped on it.
class TableChartView : public QChartView {
    Q_OBJECT
public:
    static constexpr const char16_t* kHint = u"النقر مرة واحدة لتحديث المنحنى البياني";

    TableChartView(Session& session, QWidget* parent = nullptr);
    ~TableChartView() override;

    ChartModel& model() { return model_; }
    QMenu* menu() const { return menu_; }
    // «عرض التمثيل البياني»: the item both menus share.
    QAction* shownItem() const { return shownItem_; }
    bool chartShown() const;
    void setChartShown(bool shown);

    // Draws what the model chooses: the main letter box, or the column of the table.
    void redraw();
    // Draws the entries of a letter box (the main one, or a list of the sorting window).
    void drawEntries(const std::vector<ChartEntry>& entries);
    // The points drawn, their axes and the title.
    void draw(const ChartData& data);

    // The image of the chart (for the clipboard and the file).
    QImage picture();
    // «نسخ المنحنى البياني كصورة تحت اسم ...»: `path` with ".BMP" added when it does not end so;
    // whether the file was written whole.
    bool savePicture(const QString& path);

signals:
    void shownChanged(bool shown);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenu();
    void updateMenu();
    void placeTitle();
    // The sorting window's letter list a drag comes from, or nothing.
    const QObject* droppedList(const QObject* source) const;

    Session& session_;
    ChartModel model_;
    QLineSeries* series_ = nullptr;
    QLabel* title_ = nullptr;
    QMenu* menu_ = nullptr;
    QActionGroup* columns_ = nullptr;
    std::vector<QAction*> columnItems_;
    QAction* allRowsItem_ = nullptr;
    QAction* shownItem_ = nullptr;
};

// The file name a picture is saved under: ".BMP" added unless the name already ends so (in any
// case), so that an existing «x.BMP» is never turned into «x.BMP.BMP».
QString bitmapFileName(const QString& path);

} // namespace mizwar::desktop
