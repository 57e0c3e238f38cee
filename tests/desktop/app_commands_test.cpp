// The main window's small commands: the manual and the roots rules written to the data folder as
// PDF and opened in the viewer (or a sentence when they cannot be written), the home page, and
// the calculator window.

#include "app/app_commands.h"
#include "app/document_pdf.h"
#include "app/main_frame.h"
#include "app/window_set.h"
#include "base/carried_documents.h"
#include "base/data_folder.h"
#include "support/scripted_prompts.h"
#include "support/temp_home.h"
#include "tools/calculator.h"
#include "tools/calculator_window_view.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>
#include <memory>

using namespace Qt::StringLiterals;
using namespace mizwar;
using namespace mizwar::desktop;

namespace {

// The text of the first "# " heading of a Markdown source.
QString firstHeading(const QString& markdown) {
    for (const QString& line : markdown.split(u'\n'))
        if (line.startsWith(u"# "_s))
            return line.mid(2).trimmed();
    return {};
}

// What a poppler tool prints about a file.
QString run(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Records the files the program asks the desktop to open, instead of opening them.
class OpenedFiles : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

class AppCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        home_ = std::make_unique<testing::TempHome>();
        folder_ = std::make_unique<DataFolder>(DataFolder::prepareAt(home_->home()));
        prompts_ = std::make_unique<ScriptedPrompts>();
        frame_ = std::make_unique<MainFrame>();
        windows_ = std::make_unique<WindowSet>(*frame_);
        installAppCommands(*frame_, *windows_, *folder_, *prompts_);
        QDesktopServices::setUrlHandler(u"file"_s, &opened_, "open");
        opened_.urls.clear();
    }
    void cleanup() {
        QDesktopServices::unsetUrlHandler(u"file"_s);
        windows_.reset();
        frame_.reset();
        prompts_.reset();
        folder_.reset();
        home_.reset();
    }

    void itemsCarryTheirCaptionsAndKeys() {
        const struct {
            const char* name;
            QString caption;
            QKeySequence key;
        } items[] = {
            {"manualItem", u"كتيب تشغيل البرنامج"_s, QKeySequence(Qt::CTRL | Qt::Key_K)},
            {"rootsRulesItem", u"قواعد الإحصاء بالجذور والمتعلقات"_s,
             QKeySequence(Qt::CTRL | Qt::Key_S)},
            {"homePageItem", u"الموقع الرسمي للبرنامج"_s,
             QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D)},
            {"calculatorItem", u"الحاسبة"_s, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_E)},
        };
        for (const auto& i : items) {
            QAction* action = item(i.name);
            QVERIFY2(action, i.name);
            QCOMPARE(action->text(), i.caption);
            QCOMPARE(action->shortcut(), i.key);
        }
        QVERIFY(frame_->menu(MainMenu::Help)->actions().contains(item("manualItem")));
        QVERIFY(frame_->menu(MainMenu::Tools)->actions().contains(item("calculatorItem")));
    }

    // Each document is written as a PDF of several pages that holds its first heading, and is
    // then opened from the data folder.
    void documentsAreWrittenAndOpened_data() {
        QTest::addColumn<QString>("itemName");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("manual") << u"manualItem"_s << u"manual.md"_s << u"Wazlan.pdf"_s;
        QTest::newRow("roots rules")
            << u"rootsRulesItem"_s << u"roots-rules.md"_s << u"Jodour.pdf"_s;
    }
    void documentsAreWrittenAndOpened() {
        QFETCH(QString, itemName);
        QFETCH(QString, source);
        QFETCH(QString, fileName);
        const QString heading = firstHeading(carriedMarkdown(source));
        QVERIFY(!heading.isEmpty());

        item(itemName.toLatin1().constData())->trigger();
        QVERIFY(prompts_->notices().empty());
        const QString file =
            QString::fromStdString((home_->home() / fileName.toStdString()).string());
        QCOMPARE(opened_.urls, QList<QUrl>{QUrl::fromLocalFile(file)});

        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        // A valid PDF (poppler reads it) of several pages, titled with the first heading, with
        // the Amiri font embedded. Its Arabic words are drawn as shaped glyphs, which poppler
        // cannot map back to letters one by one; its Latin words come back as written.
        const QString info = run(u"pdfinfo"_s, {u"-enc"_s, u"UTF-8"_s, file});
        QVERIFY2(!info.isEmpty(), "pdfinfo cannot read the file");
        QString title;
        int pages = 0;
        for (const QString& line : info.split(u'\n')) {
            if (line.startsWith(u"Title:"_s))
                title = line.mid(6).trimmed();
            if (line.startsWith(u"Pages:"_s))
                pages = line.mid(6).trimmed().toInt();
        }
        QCOMPARE(title, heading);
        QVERIFY(pages >= 3);
        const QString fonts = run(u"pdffonts"_s, {file});
        QVERIFY2(
            fonts.contains(QRegularExpression(u"Amiri-Regular +CID TrueType +Identity-H +yes"_s)),
            qPrintable(fonts));
        const QString words = run(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, file, u"-"_s});
        QCOMPARE(words.count(u'\f'), pages);
        QVERIFY(words.contains(u"Mizwar"_s));
    }

    // A document that cannot be written is said in one sentence and nothing is opened.
    void aDocumentThatCannotBeWrittenIsSaid() {
        QVERIFY(
            QDir().mkpath(QString::fromStdString((home_->home() / "Jodour.pdf" / "x").string())));
        item("rootsRulesItem")->trigger();
        QCOMPARE(prompts_->notices().size(), std::size_t{1});
        QCOMPARE(prompts_->notices()[0],
                 std::u16string(carriedDocumentNotWritten(CarriedDocument::RootsRules)));
        QVERIFY(opened_.urls.isEmpty());
    }

    void homePageOpensTheReadme() {
        item("homePageItem")->trigger();
        QCOMPARE(opened_.urls.size(), 1);
        QVERIFY(opened_.urls[0].isLocalFile());
        const QFileInfo readme(opened_.urls[0].toLocalFile());
        QCOMPARE(readme.fileName(), u"README.md"_s);
        QVERIFY(readme.exists());
    }

    // Without a desktop calculator on PATH the program's own opens: typed keys, Enter, the
    // result in the box; a division by zero is said and the expression stays.
    void ownCalculatorCalculates() {
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QByteArray());
        item("calculatorItem")->trigger();
        qputenv("PATH", path);
        auto* calculator = frame_->findChild<CalculatorWindowView*>();
        QVERIFY(calculator);
        QVERIFY(calculator->isVisible());
        QCOMPARE(calculator->windowTitle(), u"الحاسبة"_s);
        QLineEdit* box = calculator->expressionBox();
        QTest::keyClicks(box, u"2*(3+4) - "_s);
        box->insert(u"١"_s); // typed with an Arabic keyboard (QTest types Latin-1 only)
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->text(), u"13"_s);
        QCOMPARE(calculator->lastCalculation()->text(), u"2*(3+4) - ١ ="_s);
        // The clicked keys insert what they show; "=" calculates.
        box->clear();
        for (const QString& key : {u"7"_s, u"÷"_s, u"0"_s, u"="_s}) {
            QPushButton* button = nullptr;
            for (QPushButton* b : calculator->findChildren<QPushButton*>())
                if (b->text() == key)
                    button = b;
            QVERIFY2(button, qPrintable(key));
            button->click();
        }
        QCOMPARE(prompts_->notices().size(), std::size_t{1});
        QCOMPARE(prompts_->notices()[0], std::u16string(kDivisionByZero));
        QCOMPARE(box->text(), u"7÷0"_s);
        // The same window comes back the next time.
        item("calculatorItem")->trigger();
        QCOMPARE(frame_->findChildren<CalculatorWindowView*>().size(), 1);
    }

private:
    QAction* item(const char* name) const {
        return frame_->findChild<QAction*>(QString::fromLatin1(name));
    }

    std::unique_ptr<testing::TempHome> home_;
    std::unique_ptr<DataFolder> folder_;
    std::unique_ptr<ScriptedPrompts> prompts_;
    std::unique_ptr<MainFrame> frame_;
    std::unique_ptr<WindowSet> windows_;
    OpenedFiles opened_;
};

QTEST_MAIN(AppCommandsTest)
#include "app_commands_test.moc"
