#pragma once

#include <QMainWindow>

namespace mizwar::desktop {

// The main window (TForm1): search box, display boxes, verse table, options column, menu bar.
class MainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit MainFrame(QWidget* parent = nullptr);
};

} // namespace mizwar::desktop
