#include "app/category_panel_group.h"

#include "app/category_panel.h"

#include <QVBoxLayout>

namespace mizwar::desktop {

CategoryPanelGroup::CategoryPanelGroup(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("optionsColumn"));
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(this);
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(2, 2, 2, 2);
    column_->setSpacing(2);
    column_->addStretch(1);
    setWidget(content);
}

CategoryPanel* CategoryPanelGroup::addPanel(const QString& objectName, const QString& caption) {
    auto* panel = new CategoryPanel(objectName, caption, widget());
    // Keep the stretch last so that the panels stay at the top of the column.
    column_->insertWidget(column_->count() - 1, panel);
    panels_.push_back(panel);
    return panel;
}

} // namespace mizwar::desktop
