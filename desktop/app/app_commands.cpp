/*
 * Adds the Help and Tools menu items to the main frame and connects each one to its action. The
 * two carried documents are rendered from markdown to PDF in the background, written into the data
 * folder and opened with the system handler. The home page is a README found next to the
 * installation or in the source checkout. The quick hints and about windows come from the
 * WindowSet. The calculator prefers an external desktop program. The lambdas capture frame,
 * folder, prompts and windows by reference, so these objects must outlive the menu actions.
 */
#include "app/app_commands.h"

#include "app/about_window.h"
#include "app/document_pdf.h"
#include "app/main_frame.h"
#include "app/menu_items.h"
#include "app/qt_text.h"
#include "app/quick_hints_window.h"
#include "app/window_set.h"
#include "base/carried_documents.h"
#include "base/prompts.h"
#include "tools/background_work.h"
#include "tools/calculator_window_view.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <string>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// The program's home page. No site of its own exists yet, so it is the README that is installed
// with the program (under the installation's share/doc/mizwar/), or, run from a build folder, the
// README of the checkout it was built from.
constexpr std::u16string_view kHomePage = u"share/doc/mizwar/README.md";

// Shown through prompts when the system cannot open a file, or when no README is found.
constexpr std::u16string_view kCannotOpen = u"لا يوجد في النظام برنامج يفتح هذا الملف";
constexpr std::u16string_view kHomePageMissing = u"تعذر العثور على الصفحة الرسمية للبرنامج";

// The desktops' own calculators, looked for on PATH in this order.
const char* const kDesktopCalculators[] = {"gnome-calculator", "kcalc", "galculator"};

// These values index the vector that addMenuItems returns, so their order must match kHelpItems
// entry for entry.
enum HelpItem { Manual, RootsRules, HomePage, QuickHints, About };

const MenuItemSpec kHelpItems[] = {
    {"manualItem", u"كتيب تشغيل البرنامج", QKeySequence(Qt::CTRL | Qt::Key_K)},
    {"rootsRulesItem", u"قواعد الإحصاء بالجذور والمتعلقات", QKeySequence(Qt::CTRL | Qt::Key_S)},
    {"homePageItem", u"الموقع الرسمي للبرنامج", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D)},
    {"quickHintsItem", u"معلومات سريعة لتشغيل البرنامج",
     QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_F2)},
    {"aboutItem", u"حول البرنامج", QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_F1)},
};

const MenuItemSpec kToolItems[] = {
    {"calculatorItem", u"الحاسبة", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_E)},
};

// Raising and activating as well as showing brings a window that is already open to the front.
void showWindow(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

void openInViewer(const QString& file, Prompts& prompts) {
    // openUrl returning false is the only failure reported here.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        prompts.showNotice(std::u16string(kCannotOpen));
}

// Renders the document (behind the gauge when it takes long), writes it into the data folder and
// opens it in the system's viewer.
void openDocument(MainFrame& frame, CarriedDocument document, const DataFolder& folder,
                  Prompts& prompts) {
    // The same flag chooses both the markdown resource and the gauge caption.
    const bool manual = document == CarriedDocument::Manual;
    const QString markdown = carriedMarkdown(manual ? u"manual.md"_s : u"roots-rules.md"_s);
    QByteArray pdf;
    // When RunInBackground returns false, nothing is written or opened.
    if (!RunInBackground(frame,
                         manual ? u"كتيب تشغيل البرنامج"_s : u"قواعد الإحصاء بالجذور والمتعلقات"_s,
                         [&] { pdf = markdownToPdf(markdown); }))
        return;
    // The string_view points into pdf, which lives until this function returns, so it stays valid
    // for the call.
    const auto path = writeCarriedDocument(folder, document,
                                           std::string_view(pdf.constData(), pdf.size()), prompts);
    // An empty result leaves the viewer closed.
    if (path)
        openInViewer(QString::fromStdString(path->string()), prompts);
}

// Resolved relative to the executable: a binary in <prefix>/bin gives
// <prefix>/share/doc/mizwar/README.md, and cleanPath removes the "..". The build-time README path
// is the fallback, and an empty string means neither exists.
QString homePageFile() {
    const QString installed =
        QDir(QCoreApplication::applicationDirPath() + u"/.."_s).filePath(qs(kHomePage));
    if (QFileInfo::exists(installed))
        return QDir::cleanPath(installed);
#ifdef MIZWAR_SOURCE_README
    if (QFileInfo::exists(QStringLiteral(MIZWAR_SOURCE_README)))
        return QStringLiteral(MIZWAR_SOURCE_README);
#endif
    return {};
}

// Ours is made the first time it is wanted, and kept.
void openCalculator(MainFrame& frame, Prompts& prompts) {
    // Names are tried in array order. A program that is found but fails to start is skipped, and
    // the next one is tried.
    for (const char* name : kDesktopCalculators) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!program.isEmpty() && QProcess::startDetached(program, {}))
            return;
    }
    // The window is parented to the frame, so findChild finds it again on later calls instead of
    // creating a second one.
    auto* ours = frame.findChild<CalculatorWindowView*>();
    if (!ours)
        ours = new CalculatorWindowView(prompts, &frame);
    showWindow(*ours);
}

} // namespace

void installAppCommands(MainFrame& frame, WindowSet& windows, const DataFolder& folder,
                        Prompts& prompts) {
    QMenu* help = frame.menu(MainMenu::Help);
    const std::vector<QAction*> actions = addMenuItems(*help, kHelpItems);
    QObject::connect(actions[Manual], &QAction::triggered, &frame, [&frame, &folder, &prompts] {
        openDocument(frame, CarriedDocument::Manual, folder, prompts);
    });
    QObject::connect(actions[RootsRules], &QAction::triggered, &frame, [&frame, &folder, &prompts] {
        openDocument(frame, CarriedDocument::RootsRules, folder, prompts);
    });
    QObject::connect(actions[HomePage], &QAction::triggered, &frame, [&prompts] {
        const QString file = homePageFile();
        if (file.isEmpty())
            prompts.showNotice(std::u16string(kHomePageMissing));
        else
            openInViewer(file, prompts);
    });
    // Quick hints opens without blocking, while the about window runs modally.
    QObject::connect(actions[QuickHints], &QAction::triggered, &frame,
                     [&windows] { showWindow(windows.window<QuickHintsWindow>()); });
    QObject::connect(actions[About], &QAction::triggered, &frame,
                     [&windows] { windows.window<AboutWindow>().runModal(); });

    const std::vector<QAction*> tools = addMenuItems(*frame.menu(MainMenu::Tools), kToolItems);
    // Index 0 is valid because kToolItems has exactly one entry.
    QObject::connect(tools[0], &QAction::triggered, &frame,
                     [&frame, &prompts] { openCalculator(frame, prompts); });
}

} // namespace mizwar::desktop
