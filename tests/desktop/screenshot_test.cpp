// The real program writes pictures of its windows with --screenshot.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

struct Run {
    int exitCode;
    QString lastErrorLine;
    QString errors; // all of stderr
};

// `home` and `directory`, when given, are the data folder and the directory to start in.
Run runProgram(const QStringList& arguments, const QString& home = {},
               const QString& directory = {}, const QString& query = {}) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!home.isEmpty())
        env.insert(u"MIZWAR_HOME"_s, home);
    if (!query.isEmpty())
        env.insert(u"MIZWAR_SCREENSHOT_QUERY"_s, query);
    program.setProcessEnvironment(env);
    if (!directory.isEmpty())
        program.setWorkingDirectory(directory);
    program.start(QString::fromUtf8(MIZWAR_PROGRAM), arguments);
    if (!program.waitForFinished(120000)) {
        program.kill();
        program.waitForFinished();
        return {-1, u"timed out"_s, u"timed out"_s};
    }
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    const QStringList lines = errors.split(u'\n', Qt::SkipEmptyParts);
    const int code = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    return {code, lines.isEmpty() ? QString() : lines.last(), errors};
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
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
            runProgram({u"--screenshot"_s, file, u"--screenshot-window"_s, u"messageWindow"_s});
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
            runProgram({u"--screenshot"_s, file, u"--screenshot-window"_s, u"noSuchWindow"_s});
        QVERIFY(run.exitCode != 0);
        QVERIFY2(run.lastErrorLine.contains(u"noSuchWindow"_s), qPrintable(run.lastErrorLine));
        QVERIFY(!QFile::exists(file));
    }

    // With nobody at the screen a notice is written to stderr and the picture is taken all the
    // same: nothing waits for an OK.
    void noticesGoToStderrAndThePictureIsTaken() {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(u"home"_s);
        // A settings file in UTF-16 without its byte-order mark: not read, kept, said.
        QByteArray utf16;
        for (const char c : QByteArray("[F1]\r\nNR=2\r\n")) {
            utf16 += c;
            utf16 += '\0';
        }
        writeFile(dir.filePath(u"home/ini.ini"_s), utf16);
        const QString file = dir.filePath(u"main.png"_s);
        // A query the search refuses raises a notice of its own.
        const Run run =
            runProgram({u"--screenshot"_s, file}, dir.filePath(u"home"_s), {}, u"÷0كتب"_s);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(isPng(file));
        QVERIFY2(run.errors.contains(u"تعذّرت قراءة ملف الإعدادات"_s), qPrintable(run.errors));
        QVERIFY2(run.errors.contains(u"لا تصح القسمة على صفر"_s), qPrintable(run.errors));
        QVERIFY(QFile::exists(dir.filePath(u"home/ini.ini.unread"_s)));
    }

    // Pipes nobody writes to and folders where files belong: the program starts, says so for the
    // files it would have read, and exits; it neither crashes nor waits.
    void oddFilesNeitherCrashNorHang() {
        QTemporaryDir dir;
        const QString home = dir.filePath(u"home"_s);
        QDir(dir.path()).mkpath(u"home/shifra/shifro"_s); // a folder as the code table
        QDir(dir.path()).mkpath(u"cwd/b.txt"_s);          // a folder as the root list
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(u"cwd/j.txt"_s)).constData(), 0644), 0);
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(u"home/ini.ini"_s)).constData(), 0644), 0);
        const QString file = dir.filePath(u"main.png"_s);
        const Run run = runProgram({u"--screenshot"_s, file}, home, dir.filePath(u"cwd"_s));
        QCOMPARE(run.exitCode, 0);
        QVERIFY(isPng(file));
        QVERIFY2(run.errors.contains(u"j.txt"_s) && run.errors.contains(u"b.txt"_s),
                 qPrintable(run.errors));
        QVERIFY2(run.errors.contains(u"ولن تُحفظ الإعدادات"_s), qPrintable(run.errors));
        QVERIFY(QFileInfo(home + u"/shifra/shifro"_s).isDir());
    }

    // A stored size no screen has gives a window that fits the screen (not 16 GB of pixels).
    void absurdStoredGeometryFitsTheScreen() {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(u"home"_s);
        writeFile(dir.filePath(u"home/ini.ini"_s),
                  "[F9]\nh=2147483647\nw=2147483647\nt=-2147483648\nl=2147483647\n"
                  "LBh=2147483647\n[F3]\nh=15000\nw=15000\nt=9000\nl=9000\n");
        for (const QString& window : {u"codeTableWindow"_s, u"sortingWindow"_s}) {
            const QString file = dir.filePath(window + u".png"_s);
            const Run run = runProgram({u"--screenshot"_s, file, u"--screenshot-window"_s, window},
                                       dir.filePath(u"home"_s));
            QCOMPARE(run.exitCode, 0);
            const QImage image(file);
            QVERIFY(!image.isNull());
            QVERIFY2(image.width() <= 4000 && image.height() <= 4000,
                     qPrintable(u"%1x%2"_s.arg(image.width()).arg(image.height())));
        }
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
