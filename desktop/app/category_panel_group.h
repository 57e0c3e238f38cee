#pragma once

#include <QScrollArea>
#include <vector>

class QVBoxLayout;

namespace mizwar::desktop {

class CategoryPanel;

// The options column: the collapsible panels stacked from the top, scrolled when they do not fit.
class CategoryPanelGroup : public QScrollArea {
    Q_OBJECT
public:
    explicit CategoryPanelGroup(QWidget* parent = nullptr);

    // Adds a panel below the others; the group owns it.
    CategoryPanel* addPanel(const QString& objectName, const QString& caption);

    // Panels in the order they were added (index 0 is the first).
    const std::vector<CategoryPanel*>& panels() const { return panels_; }

private:
    QVBoxLayout* column_;
    std::vector<CategoryPanel*> panels_;
};

} // namespace mizwar::desktop
