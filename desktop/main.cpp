/*
 * Starts the desktop program: it sets the application name, the version from programVersion
 * converted from UTF-16, and right-to-left layout, then hands control to runProgram.
 */
#include "app/program.h"
#include "base/build_info.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mizwar"));
    const std::u16string_view version = mizwar::programVersion();
    QApplication::setApplicationVersion(
        QString::fromUtf16(version.data(), static_cast<qsizetype>(version.size())));
    QApplication::setLayoutDirection(Qt::RightToLeft);
    return mizwar::desktop::runProgram(app);
}
