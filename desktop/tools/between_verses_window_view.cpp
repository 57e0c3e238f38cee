/*
 * Builds a secondary window that lists hits spanning verse ends: a count label and exit button sit
 * above a vertical splitter holding a read-only text pane over a four-column grid. showRows fills
 * the grid from a BetweenVersesResult and shows the window. A currentCellChanged handler copies
 * the current row's fourth-column text into the pane.
 */
#include "tools/between_verses_window_view.h"

#include "app/qt_text.h"
#include "search/between_verses.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

BetweenVersesWindowView::BetweenVersesWindowView(QWidget* parent)
    : SecondaryWindow("betweenVersesWindow", u"بين الآيات"_s, parent) {
    setLayoutDirection(Qt::RightToLeft);
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    panel_ = new QLabel(u"النتائج 0"_s, this);
    panel_->setObjectName(u"hitCountLabel"_s);
    top->addWidget(panel_, 1);
    auto* exit = new QPushButton(u"خـروج"_s, this);
    exit->setObjectName(u"exitButton"_s);
    // Exit hides the dialog rather than closing it, so its widgets and contents remain for the
    // next showRows.
    connect(exit, &QPushButton::clicked, this, &QDialog::hide);
    top->addWidget(exit);
    layout->addLayout(top);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    pane_ = new QTextEdit(splitter);
    pane_->setObjectName(u"versesPane"_s);
    pane_->setReadOnly(true);
    pane_->setFont(QFont(u"Amiri"_s, 18));
    grid_ = new QTableWidget(0, 4, splitter);
    grid_->setObjectName(u"hitGrid"_s);
    grid_->setHorizontalHeaderLabels(
        {u"التسلسل"_s, u"من الآية"_s, u"إلى الآية"_s, u"النص الشريف بين الآيات"_s});
    const int widths[] = {64, 269, 267, 626};
    for (int c = 0; c < 4; ++c)
        grid_->setColumnWidth(c, widths[c]);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->verticalHeader()->setVisible(false);
    splitter->addWidget(pane_);
    splitter->addWidget(grid_);
    splitter->setSizes({120, 400});
    layout->addWidget(splitter, 1);

    // Only the new row is used. A row of -1 (no current cell) or a missing item empties the pane.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row) {
        const QTableWidgetItem* item = row >= 0 ? grid_->item(row, 3) : nullptr;
        pane_->setPlainText(item ? item->text() : QString());
    });
    resize(1240, 600);
}

void BetweenVersesWindowView::showRows(const BetweenVersesResult& result) {
    grid_->clearContents();
    grid_->setRowCount(static_cast<int>(result.rows.size()));
    int r = 0;
    for (const BetweenVersesRow& row : result.rows) {
        // The sequence column counts from 1, so row r shows r + 1.
        grid_->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
        grid_->setItem(r, 1, new QTableWidgetItem(qs(row.from)));
        grid_->setItem(r, 2, new QTableWidgetItem(qs(row.to)));
        grid_->setItem(r, 3, new QTableWidgetItem(qs(row.text)));
        ++r;
    }
    panel_->setText(shownSentence(result.caption()));
    pane_->clear();
    show();
    raise();
    grid_->setFocus();
    // Moving the current cell to the first hit lets the handler above refill the pane cleared just
    // before. With no hits, the pane stays empty.
    if (r > 0)
        grid_->setCurrentCell(0, 0);
}

void BetweenVersesWindowView::keyPressEvent(QKeyEvent* event) {
    // A typed minus sign sends focus back to the grid from anywhere in the window and is not
    // passed to SecondaryWindow; every other key is.
    if (event->text() == u"-"_s) {
        grid_->setFocus();
        return;
    }
    SecondaryWindow::keyPressEvent(event);
}

} // namespace mizwar::desktop
