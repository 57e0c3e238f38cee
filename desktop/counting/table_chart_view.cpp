/*
 * A line chart of the verse table's columns, of the letter box, or of a list dragged in from the
 * sorting window. The context menu picks a column or the letter box into `model_`. `redraw` then
 * pulls the matching data from the session and hands it to `draw`, which rebuilds both axes and
 * the title each time. Nothing is drawn while the chart is not shown. The picture can be copied to
 * the clipboard or saved as a bitmap file.
 */
#include "counting/table_chart_view.h"

#include "app/qt_text.h"
#include "base/atomic_write.h"
#include "counting/counting_options.h"
#include "letterbox/letter_box_chart.h"
#include "session/session.h"
#include "sorting/sorting_box_chart.h"

#include <QAction>
#include <QActionGroup>
#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <string_view>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// The objects names of the sorting window's letter lists and the box each stands for.
struct DroppableList {
    // The list is matched by comparing this name with the drag source's object name.
    const char16_t* objectName;
    SortingLetterBoxes::Box box;
};
const DroppableList kDroppableLists[] = {
    {u"allLettersBox", SortingLetterBoxes::Box::All},
    {u"selectedLettersBox", SortingLetterBoxes::Box::Selected},
};

// A small diamond, drawn once and used as every point's light marker.
QImage diamondMarker() {
    // The marker is a 9×9 transparent image. The corners sit on half pixels, so the 1-pixel
    // outline lands on whole pixels.
    QImage image(9, 9, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 128), 1));
    p.setBrush(QColor(255, 215, 0));
    const QPointF corners[] = {{4.5, 0.5}, {8.5, 4.5}, {4.5, 8.5}, {0.5, 4.5}};
    p.drawPolygon(corners, 4);
    return image;
}

// A tick step of 1, 2 or 5 times a power of ten that leaves about `room` pixels per label.
double tickStep(double span, int pixels, int room) {
    // `most` is how many labels fit, at least 1. For example, a span of 300 over 500 pixels at 50
    // per label gives most = 10. The step then climbs 1, 2, 5, 10, 20, 50, and stops at 50 because
    // 300/50 = 6 is no more than 10.
    const double most = std::max(1.0, static_cast<double>(pixels) / room);
    const double factors[] = {2, 2.5, 2}; // 1, 2, 5, 10, 20, 50 …
    double step = 1;
    for (int k = 0; span / step > most; ++k)
        step *= factors[k % 3];
    return step;
}

} // namespace

QString bitmapFileName(const QString& path) {
    // For example, "chart" becomes "chart.BMP", while "a.bmp" is kept as it is.
    return path.endsWith(u".BMP"_s, Qt::CaseInsensitive) ? path : path + u".BMP"_s;
}

TableChartView::TableChartView(Session& session, QWidget* parent)
    : QChartView(parent), session_(session) {
    setObjectName(u"tableChart"_s);
    setToolTip(qs(kHint));
    setAcceptDrops(true);
    setRubberBand(QChartView::NoRubberBand);
    setMinimumHeight(80);

    auto* c = new QChart;
    c->legend()->hide();
    c->setBackgroundRoundness(0);
    c->setMargins(QMargins(4, 28, 4, 4));
    // The series is parented to the chart and added once. Later draws replace its points and its
    // axes.
    series_ = new QLineSeries(c);
    series_->setLightMarker(diamondMarker());
    series_->setPointLabelsVisible(false);
    c->addSeries(series_);
    setChart(c);

    title_ = new QLabel(this);
    title_->setObjectName(u"chartTitle"_s);
    title_->setStyleSheet(
        u"QLabel { border: 1px solid #808080; border-radius: 8px; background: #fffff0;"
        " padding: 1px 10px; }"_s);
    // The title floats over the chart and lets mouse presses pass through to the view.
    title_->setAttribute(Qt::WA_TransparentForMouseEvents);

    buildMenu();
    // Drawing empty data creates the axes at once. With no points the x range is 0 to 2 and the y
    // range is −1 to 2.
    draw({});
}

TableChartView::~TableChartView() {
    // The session outlives the windows.
    session_.table().hooks().refreshChart = nullptr;
    session_.letterBox().changed = nullptr;
}

void TableChartView::buildMenu() {
    menu_ = new QMenu(this);
    menu_->setObjectName(u"chartMenu"_s);
    columns_ = new QActionGroup(menu_);
    columns_->setExclusive(true);
    static const char* const names[] = {
        "chartSurahNumberItem", "chartVerseNumberItem", "chartRevelationOrderItem",
        "chartVerseCountItem",  "chartWordsItem",       "chartMeasureItem",
        "chartRepetitionItem",  "chartPercentageItem",  "chartLetterBoxItem"};
    // `names` and `kChartItems` are paired by index, so their lengths must match.
    static_assert(std::size(names) == std::size(kChartItems));
    for (std::size_t i = 0; i < std::size(kChartItems); ++i) {
        const ChartItem& item = kChartItems[i];
        QAction* a = menu_->addAction(qs(item.caption));
        a->setObjectName(QString::fromLatin1(names[i]));
        a->setCheckable(true);
        a->setActionGroup(columns_);
        // The letter box item is checked at start.
        a->setChecked(item.column == chart_column::LetterBox);
        connect(a, &QAction::triggered, this, [this, i, a] {
            const ChartItem& chosen = kChartItems[i];
            if (chosen.column == chart_column::LetterBox)
                model_.chooseLetterBox();
            else
                model_.chooseColumn(chosen.column, a->text().toStdU16String());
            redraw();
        });
        columnItems_.push_back(a);
    }
    menu_->addSeparator();
    allRowsItem_ = menu_->addAction(u"كل (الآيات/السور) خاص بالتكرار فقط"_s);
    allRowsItem_->setObjectName(u"chartAllRowsItem"_s);
    allRowsItem_->setCheckable(true);
    connect(allRowsItem_, &QAction::toggled, this, [this](bool on) {
        model_.setAllRows(on);
        redraw();
    });
    shownItem_ = menu_->addAction(u"عرض التمثيل البياني"_s);
    shownItem_->setObjectName(u"chartShownItem"_s);
    shownItem_->setCheckable(true);
    // Because `setChartShown` sets this check, calling it also redraws and emits `shownChanged`
    // whenever the state actually changes.
    connect(shownItem_, &QAction::toggled, this, [this](bool on) {
        setVisible(on);
        redraw();
        emit shownChanged(on);
    });
    menu_->addSeparator();
    QAction* copy = menu_->addAction(u"نسخ المنحنى البياني كصورة في الذاكرة"_s);
    copy->setObjectName(u"chartCopyItem"_s);
    connect(copy, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setImage(picture()); });
    QAction* save = menu_->addAction(u"نسخ المنحنى البياني كصورة تحت اسم ..."_s);
    save->setObjectName(u"chartSaveItem"_s);
    connect(save, &QAction::triggered, this, [this, save] {
        const QString path =
            QFileDialog::getSaveFileName(this, save->text(), QString(), u"BMP (*.BMP)"_s);
        if (!path.isEmpty() && !savePicture(path))
            session_.prompts().showNotice(u"تعذر حفظ الصورة في الملف " +
                                          bitmapFileName(path).toStdU16String());
    });
    connect(menu_, &QMenu::aboutToShow, this, &TableChartView::updateMenu);
}

void TableChartView::updateMenu() {
    const bool verses = session_.table().mode() == TableMode::Verses;
    const std::u16string_view measure =
        measureCaptions(session_.corpus().countingOptions().columnMeasure).longCaption;
    for (std::size_t i = 0; i < columnItems_.size(); ++i) {
        const ChartItem& item = kChartItems[i];
        QAction* a = columnItems_[i];
        if (item.column == chart_column::Measure)
            a->setText(qs(measure));
        // Index 1 is shown only in verse mode, and indexes 2 and 3 only in surah mode.
        const bool versesOnly = i == 1, surahsOnly = i == 2 || i == 3;
        a->setVisible(!(versesOnly && !verses) && !(surahsOnly && verses));
    }
}

bool TableChartView::chartShown() const {
    return shownItem_->isChecked();
}

void TableChartView::setChartShown(bool shown) {
    shownItem_->setChecked(shown);
    // `setVisible` is called directly too, for the case where the check already equals `shown`,
    // because then `toggled` does not fire.
    setVisible(shown);
}

void TableChartView::redraw() {
    // A hidden chart skips all data work. Showing it again through the menu redraws it.
    if (!chartShown())
        return;
    if (model_.letterBoxChosen()) {
        drawEntries(letterBoxChartEntries(session_.letterBox().lines()));
        return;
    }
    const std::u16string_view measure =
        measureCaptions(session_.corpus().countingOptions().columnMeasure).longCaption;
    draw(model_.tableData(session_.table(), measure));
    // The column may have followed the table's mode (a verse count becomes the verse number).
    for (std::size_t i = 0; i < columnItems_.size(); ++i)
        if (kChartItems[i].column == model_.column() &&
            (i != 2 || session_.table().mode() == TableMode::Surahs)) {
            columnItems_[i]->setChecked(true);
            break;
        }
}

void TableChartView::drawEntries(const std::vector<ChartEntry>& entries) {
    draw(ChartModel::letterBoxData(entries));
}

void TableChartView::draw(const ChartData& data) {
    QChart* c = chart();
    // Every old axis is removed and deleted, because each draw builds new ones.
    for (QAbstractAxis* axis : c->axes()) {
        c->removeAxis(axis);
        delete axis;
    }
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(data.points.size()));
    // The starting values make the y range include −1 to 1 and the x range reach at least 1, even
    // with no points or with small values.
    double low = -1, high = 1, last = 1;
    for (const ChartPoint& p : data.points) {
        points.append(QPointF(static_cast<double>(p.x), p.y));
        low = std::min(low, p.y);
        high = std::max(high, p.y);
        last = std::max(last, static_cast<double>(p.x));
    }
    // One replace instead of a point at a time: 6,236 points in milliseconds.
    series_->replace(points);

    // Labels are placed on the x positions only for letter data whose first point has a label.
    // Anything else gets a numeric axis.
    const bool letters = data.labelSeparation == ChartModel::kLetterSeparation &&
                         !data.points.empty() && !data.points.front().label.empty();
    QAbstractAxis* bottom = nullptr;
    if (letters) {
        auto* axis = new QCategoryAxis;
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        for (const ChartPoint& p : data.points)
            axis->append(qs(p.label), static_cast<double>(p.x));
        axis->setRange(0, last + 1);
        QFont font = axis->labelsFont();
        font.setPointSize(font.pointSize() + 3);
        axis->setLabelsFont(font);
        bottom = axis;
    } else {
        auto* axis = new QValueAxis;
        axis->setLabelFormat(u"%.0f"_s);
        axis->setRange(0, last + 1);
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0);
        // The plot width is taken as the view width minus 80, but never less than 100, so a narrow
        // view still gets a sensible step.
        axis->setTickInterval(tickStep(last + 1, std::max(100, width() - 80), 50));
        bottom = axis;
    }
    auto* left = new QValueAxis;
    left->setLabelFormat(u"%.0f"_s);
    // The headroom is 5% of the span rounded up, and at least 1. For example, with low = −1 and
    // high = 100, ceil(101 × 0.05) = 6, so the top is 106.
    const double top = high + std::max(1.0, std::ceil((high - low) * 0.05));
    left->setRange(low, top);
    left->setTickType(QValueAxis::TicksDynamic);
    left->setTickAnchor(0);
    left->setTickInterval(tickStep(top - low, std::max(60, height() - 60), 25));
    c->addAxis(bottom, Qt::AlignBottom);
    c->addAxis(left, Qt::AlignLeft);
    series_->attachAxis(bottom);
    series_->attachAxis(left);

    title_->setText(qs(model_.title()));
    placeTitle();
}

void TableChartView::placeTitle() {
    title_->adjustSize();
    // The title is centred across the view, 2 pixels from the top. `resizeEvent` places it again.
    title_->move((width() - title_->width()) / 2, 2);
}

QImage TableChartView::picture() {
    // The view is grabbed as a widget, so the picture includes the title label.
    return grab().toImage();
}

bool TableChartView::savePicture(const QString& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The picture is first encoded to memory. An encoding failure returns false before any file is
    // touched.
    if (!picture().save(&buffer, "BMP"))
        return false;
    return writeFileAtomically(
        std::filesystem::path(bitmapFileName(path).toStdU16String()),
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void TableChartView::mousePressEvent(QMouseEvent* event) {
    QChartView::mousePressEvent(event);
    // After the base handling, a left click redraws from the current table and letter box.
    if (event->button() == Qt::LeftButton)
        redraw();
}

void TableChartView::contextMenuEvent(QContextMenuEvent* event) {
    menu_->popup(event->globalPos());
}

const QObject* TableChartView::droppedList(const QObject* source) const {
    if (!source)
        return nullptr;
    for (const DroppableList& list : kDroppableLists)
        if (source->objectName() == qs(list.objectName))
            return source;
    return nullptr;
}

void TableChartView::dragEnterEvent(QDragEnterEvent* event) {
    if (droppedList(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TableChartView::dragMoveEvent(QDragMoveEvent* event) {
    if (droppedList(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TableChartView::dropEvent(QDropEvent* event) {
    const QObject* list = droppedList(event->source());
    if (!list) {
        event->ignore();
        return;
    }
    // A drop from a known list is accepted even while the chart is hidden. It is then drawn only
    // when the chart is shown.
    event->acceptProposedAction();
    if (!chartShown())
        return;
    for (const DroppableList& d : kDroppableLists)
        if (list->objectName() == qs(d.objectName))
            drawEntries(sortingBoxChartEntries(session_.sorting().letterBoxes.lines(d.box)));
}

void TableChartView::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    // Only the title is moved on a resize. The tick steps stay as `draw` last computed them.
    placeTitle();
}

} // namespace mizwar::desktop
