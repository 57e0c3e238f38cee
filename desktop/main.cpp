#include "app/program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mizwar"));
    QApplication::setApplicationVersion(QStringLiteral("4.4.3"));
    QApplication::setLayoutDirection(Qt::RightToLeft);
    return mizwar::desktop::runProgram(app);
}
