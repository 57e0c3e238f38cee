#include <QApplication>

#include "app/main_frame.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mizwar"));
    QApplication::setLayoutDirection(Qt::RightToLeft);
    mizwar::desktop::MainFrame frame;
    frame.show();
    return QApplication::exec();
}
