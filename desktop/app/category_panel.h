#pragma once

#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace mizwar::desktop {

// One collapsible panel of the options column: a caption bar that folds the panel's body in or
// out. The subsystem that owns a panel fills body() with its controls.
class CategoryPanel : public QWidget {
    Q_OBJECT
public:
    CategoryPanel(const QString& objectName, const QString& caption, QWidget* parent = nullptr);

    QString caption() const;
    void setCaption(const QString& caption);

    bool isCollapsed() const { return collapsed_; }
    void setCollapsed(bool collapsed);

    // The panel's content; its layout is a QVBoxLayout.
    QWidget* body() const { return body_; }
    QVBoxLayout* bodyLayout() const;

    // The caption bar, which the user clicks to fold and unfold the panel.
    QPushButton* captionBar() const { return captionBar_; }

signals:
    void collapsedChanged(bool collapsed);
    void expanded();

private:
    void updateArrow();

    QPushButton* captionBar_;
    QWidget* body_;
    bool collapsed_ = false;
};

} // namespace mizwar::desktop
