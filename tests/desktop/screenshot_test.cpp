// The real program writes pictures of its windows with --screenshot.

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Run {
    int exitCode;
    QString lastErrorLine;
};

Run runProgram(const QStringList& arguments) {
    QProcess program;
    program.start(QString::fromUtf8(MIZWAR_PROGRAM), arguments);
    if (!program.waitForFinished(120000))
        return {-1, u"timed out"_s};
    const QStringList lines =
        QString::fromUtf8(program.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    const int code = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    return {code, lines.isEmpty() ? QString() : lines.last()};
}

bool isPng(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) && in.read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8);
}

// A picture of a real window has more than a handful of colours.
int distinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

} // namespace

class ScreenshotTest : public QObject {
    Q_OBJECT

private slots:
    void writesTheMainWindow() {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"main.png"_s);
        const Run run = runProgram({u"--screenshot"_s, file});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(isPng(file));
        const QImage image(file);
        QCOMPARE(image.size(), QSize(1280, 800));
        QVERIFY(distinctColours(image) > 8);
    }

    void writesAnotherWindowByClassName() {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"message.png"_s);
        const Run run =
            runProgram({u"--screenshot"_s, file, u"--screenshot-window"_s, u"TForm10"_s});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(isPng(file));
        const QImage image(file);
        QVERIFY(image.width() >= 200 && image.width() < 1280);
        QVERIFY(image.height() >= 80 && image.height() < 800);
    }

    void refusesAnUnknownWindow() {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"none.png"_s);
        const Run run =
            runProgram({u"--screenshot"_s, file, u"--screenshot-window"_s, u"TNoSuchForm"_s});
        QVERIFY(run.exitCode != 0);
        QVERIFY2(run.lastErrorLine.contains(u"TNoSuchForm"_s), qPrintable(run.lastErrorLine));
        QVERIFY(!QFile::exists(file));
    }

    void reportsAFileItCannotWrite() {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"missing-folder/main.png"_s);
        const Run run = runProgram({u"--screenshot"_s, file});
        QVERIFY(run.exitCode != 0);
        QVERIFY2(run.lastErrorLine.contains(file), qPrintable(run.lastErrorLine));
        QVERIFY(!QFile::exists(file));
    }
};

QTEST_GUILESS_MAIN(ScreenshotTest)
#include "screenshot_test.moc"
