/*
 * Shows the table's totals as a check list above a read-only, three-column result table, with a
 * grid of command buttons between them. Each button runs one TableStatistics operation on model_
 * and then calls refresh, which rebuilds both widgets from the model. Check-box edits go straight
 * to the model by row index. syncing_ keeps refresh's own check-state writes from being fed back.
 * The Excel button hands the grid to exportGrid, which the installer sets.
 */
#include "counting/table_statistics_window_view.h"

#include "app/qt_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

TableStatisticsWindowView::TableStatisticsWindowView(QWidget* parent)
    : SecondaryWindow("tableStatisticsWindow", u"إحصائيات الـجـدول"_s, parent) {
    setSavedAs(SavedWindow::TableStatisticsWindow);

    items_ = new QListWidget(this);
    items_->setObjectName(u"statisticsItems"_s);
    // One font, three points larger, is shared by the list and the result table.
    QFont big = items_->font();
    big.setPointSize(big.pointSize() + 3);
    items_->setFont(big);

    results_ = new QTableWidget(this);
    results_->setObjectName(u"statisticsResults"_s);
    results_->setColumnCount(3);
    results_->setHorizontalHeaderLabels({qs(TableStatistics::kLabelHeader),
                                         qs(TableStatistics::kNumberHeader),
                                         qs(TableStatistics::kFactorsHeader)});
    results_->verticalHeader()->setVisible(false);
    results_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Cells are never edited; the table only mirrors model rows.
    results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results_->setFont(big);

    QPushButton* checkAll = button("checkAllButton", u"اختيار الكل");
    QPushButton* uncheckAll = button("uncheckAllButton", u"نزع الاختيار من الكل");
    QPushButton* addChecked = button("addCheckedButton", u"إضافة العناصر المختارة");
    QPushButton* sumChecked = button("sumCheckedButton", u"جمع العناصر المختارة وإضافتها");
    QPushButton* emptyRow = button("emptyRowButton", u"إضافة سطر فارغ للجدول");
    QPushButton* clear = button("clearResultsButton", u"مسح الجدول");
    QPushButton* excel = button("excelButton", u"نسخ الجدول إلى ملف إكسل");

    auto* buttons = new QGridLayout;
    buttons->addWidget(checkAll, 0, 0);
    buttons->addWidget(uncheckAll, 0, 1);
    buttons->addWidget(addChecked, 1, 0);
    buttons->addWidget(sumChecked, 1, 1);
    buttons->addWidget(emptyRow, 2, 0);
    buttons->addWidget(clear, 2, 1);
    buttons->addWidget(excel, 3, 0, 1, 2);

    auto* top = new QHBoxLayout;
    top->addWidget(items_, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(results_, 1);

    // The list row equals the model item index, because refresh creates one list item per model
    // item, in order.
    connect(items_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!syncing_)
            model_.setChecked(static_cast<std::size_t>(items_->row(item)),
                              item->checkState() == Qt::Checked);
    });
    // Generic helper: connects a button to one model operation, captured by value, followed by a
    // refresh.
    const auto run = [this](QPushButton* b, auto command) {
        connect(b, &QPushButton::clicked, this, [this, command] {
            command(model_);
            refresh();
        });
    };
    run(checkAll, [](TableStatistics& m) { m.checkAll(true); });
    run(uncheckAll, [](TableStatistics& m) { m.checkAll(false); });
    run(addChecked, [](TableStatistics& m) { m.addChecked(); });
    run(sumChecked, [](TableStatistics& m) { m.sumAndAdd(); });
    run(emptyRow, [](TableStatistics& m) { m.addEmptyRow(); });
    run(clear, [](TableStatistics& m) { m.clear(); });
    // An unset exportGrid leaves the button doing nothing.
    connect(excel, &QPushButton::clicked, this, [this] {
        if (exportGrid)
            exportGrid(model_.grid());
    });
}

QPushButton* TableStatisticsWindowView::button(const char* name, const char16_t* caption) {
    auto* b = new QPushButton(qs(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    // Keeps Enter from pressing a button in this window.
    b->setAutoDefault(false);
    return b;
}

// The model takes the new items before the widgets are refreshed. Raise and activate bring an
// already open window to the front.
void TableStatisticsWindowView::showWith(std::vector<StatisticItem> items) {
    model_.show(std::move(items));
    refresh();
    show();
    raise();
    activateWindow();
}

void TableStatisticsWindowView::refresh() {
    syncing_ = true;
    const auto& items = model_.items();
    // List items are recreated only when the count changes; otherwise they are reused and only
    // their text and state are rewritten. Going from 5 items to 7 clears the list and creates 7.
    if (items_->count() != static_cast<int>(items.size())) {
        items_->clear();
        for (std::size_t i = 0; i < items.size(); ++i)
            new QListWidgetItem(items_);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        QListWidgetItem* item = items_->item(static_cast<int>(i));
        item->setText(qs(items[i].text()));
        // Items are checkable and enabled but not selectable; the flags are reset on every
        // refresh.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(items[i].checked ? Qt::Checked : Qt::Unchecked);
    }
    const auto& rows = model_.rows();
    // Each cell gets a new item, and the table deletes the one it replaces.
    results_->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QString cells[] = {qs(rows[r].label), qs(rows[r].number()), qs(rows[r].factors())};
        for (int c = 0; c < 3; ++c)
            results_->setItem(static_cast<int>(r), c, new QTableWidgetItem(cells[c]));
    }
    syncing_ = false;
}

} // namespace mizwar::desktop
