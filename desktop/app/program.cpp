#include "app/program.h"

#include "app/app_commands.h"
#include "app/category_panel.h"
#include "app/frame_settings.h"
#include "app/main_frame.h"
#include "app/main_keys.h"
#include "app/missing_features.h"
#include "app/screenshot.h"
#include "app/secondary_window.h"
#include "app/window_set.h"
#include "base/data_folder.h"
#include "base/ini_file.h"
#include "base/prompts.h"
#include "base/settings.h"
#include "base/settings_file.h"
#include "corpus/corpus_commands.h"
#include "counting/column_measure_menu.h"
#include "counting/percentage_menu.h"
#include "counting/table_statistics_commands.h"
#include "counting/table_statistics_window_view.h"
#include "counting/typed_text_commands.h"
#include "counting/typed_text_window_view.h"
#include "grammar/codes_commands.h"
#include "grammar/codes_list_window_view.h"
#include "letter_codes/code_commands.h"
#include "letter_codes/code_table_window_view.h"
#include "letter_codes/numeric_order_window_view.h"
#include "letterbox/letter_box_view.h"
#include "output/copy_commands.h"
#include "output/notebook_commands.h"
#include "output/notebook_window_view.h"
#include "output/saved_list_commands.h"
#include "output/saved_lists_window_view.h"
#include "roots/root_state_view.h"
#include "search/position_commands.h"
#include "search/search_commands.h"
#include "search/search_options_panel.h"
#include "search/verse_statistics_menu.h"
#include "session/session.h"
#include "session/start_up.h"
#include "sorting/sorting_window_commands.h"
#include "sorting/sorting_window_view.h"
#include "sorting/stretch_panel_view.h"
#include "statements/statement_panel.h"
#include "table/chooser_commands.h"
#include "table/row_operation_commands.h"
#include "table/verse_table_view.h"
#include "tools/between_verses_window_view.h"
#include "tools/comparison_commands.h"
#include "tools/comparison_window_view.h"
#include "tools/element_list_commands.h"
#include "tools/element_list_window_view.h"
#include "tools/grouping_commands.h"
#include "tools/grouping_window_view.h"
#include "tools/number_analysis_commands.h"
#include "tools/number_analysis_window_view.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// The size of the main window in pictures, so that pictures of different runs compare.
constexpr QSize kScreenshotSize{1280, 800};

void printLine(const QString& line) {
    std::fputs(line.toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
}

} // namespace

int runProgram(QApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Mizwar: search and count in the text of the Quran."_s);
    parser.addHelpOption();
    const QCommandLineOption screenshot(
        u"screenshot"_s, u"Show the program, write the window to FILE as a PNG and exit."_s,
        u"FILE"_s);
    const QCommandLineOption screenshotWindow(
        u"screenshot-window"_s,
        u"With --screenshot: picture the window of this object name (sortingWindow, "_s
        u"codeTableWindow …) instead of the main one."_s,
        u"NAME"_s);
    const QCommandLineOption screenshotSize(
        u"screenshot-size"_s,
        u"With --screenshot: the size of the window pictured, as WIDTHxHEIGHT (1280x800)."_s,
        u"SIZE"_s);
    parser.addOption(screenshot);
    parser.addOption(screenshotWindow);
    parser.addOption(screenshotSize);
    parser.process(app);

    // Creation: the data folder and the settings first, then the windows in their order, each
    // taking its stored values.
    const DataFolder folder = DataFolder::prepare();
    SettingsFile settingsFile(folder);
    IniFile& ini = settingsFile.ini();
    // What went wrong with the user's files at start, said once the window stands.
    std::vector<std::u16string> startNotices;
    if (!folder.ok())
        startNotices.push_back(folder.failure());
    startNotices.insert(startNotices.end(), settingsFile.notices().begin(),
                        settingsFile.notices().end());

    // The text in memory under the stored options, the verse table over it and the other state
    // the windows share. Declared before the windows so that it outlives them: a widget being
    // destroyed may still reach the table.
    std::optional<Session> sessionSlot;
    MainFrame frame;
    WindowSet windows(frame);
    // For a picture nobody is there to press OK: messages go to stderr and the program goes on.
    windows.setUnattended(parser.isSet(screenshot));
    // "j.txt" and "b.txt" are looked for in the current directory.
    std::error_code noCurrentDirectory;
    const std::filesystem::path currentDirectory =
        std::filesystem::current_path(noCurrentDirectory);
    const Settings stored = Settings::readFrom(ini);
    Session& session = sessionSlot.emplace(stored, windows.prompts(),
                                           startCorpus(stored, currentDirectory, &startNotices));
    Settings& settings = session.settings();
    startSession(session, folder.codeValuesFile());
    installMainKeys(frame);
    installAppCommands(frame, windows, folder, windows.prompts());
    VerseTableView& tableView = installVerseTable(frame, session);
    CorpusCommands& corpusCommands = installCorpusCommands(frame, session, tableView);
    SearchCommands& search = installSearchCommands(frame, session, tableView,
                                                   &windows.window<BetweenVersesWindowView>());
    installPositionCommands(frame, session, tableView);
    installVerseStatisticsMenu(frame, session, tableView, search);
    StatementPanel& statements = installStatementPanel(frame, session, tableView);
    LetterBoxView& letterBox = installLetterBox(frame, session, tableView, corpusCommands);
    installCopyCommands(frame, session, letterBox);
    SortingWindowView& sortingWindow = windows.window<SortingWindowView>();
    TypedTextWindowView& typedText = windows.window<TypedTextWindowView>();
    const auto showTable = [&tableView, &statements, &letterBox, &sortingWindow, &typedText] {
        tableView.refresh();
        statements.recompute();
        letterBox.countingChanged();
        sortingWindow.countingChanged();
        typedText.recompute();
    };
    QObject::connect(&corpusCommands, &CorpusCommands::countingChanged, &sortingWindow,
                     &SortingWindowView::countingChanged);
    QObject::connect(&corpusCommands, &CorpusCommands::countingChanged, &typedText,
                     &TypedTextWindowView::recompute);
    installColumnMeasureMenu(frame, session, showTable);
    installPercentageMenu(frame, session, showTable);
    installCodeCommands(frame, session, windows.window<CodeTableWindowView>(), folder.codesFolder(),
                        showTable, [&statements, &typedText] {
                            statements.recompute();
                            typedText.recompute();
                        });
    installNumericOrderCommands(frame, session, windows.window<NumericOrderWindowView>());
    installGroupingCommands(frame, session, windows.window<GroupingWindowView>(), tableView);
    installComparisonCommands(frame, session, windows.window<ComparisonWindowView>(), tableView);
    installNumberAnalysisCommands(frame, session.prompts(),
                                  windows.window<NumberAnalysisWindowView>());
    SearchOptionsPanel& optionsPanel = installSearchOptionsPanel(frame, session);
    RootStateView& rootState = installRootState(frame, session, tableView, optionsPanel);
    CodesCommands& codes =
        installCodesCommands(frame, session, windows.window<CodesListWindowView>(), tableView);
    QObject::connect(&rootState, &RootStateView::stateChanged, &codes,
                     [&codes] { codes.applyRootState(); });
    SortingWindowCommands& sorting =
        installSortingWindow(frame, session, sortingWindow, tableView, &search);
    installChooserCommands(frame, session, windows, tableView, sorting);
    StretchPanelView& stretch = installStretchPanel(frame, session, sorting);
    QObject::connect(&rootState, &RootStateView::stateChanged, &stretch,
                     [&stretch] { stretch.refresh(); });
    installTypedTextCommands(frame, session, typedText, sorting);
    ElementListWindowView& elementList = windows.window<ElementListWindowView>();
    installElementListCommands(frame, session, elementList, tableView, sorting, letterBox,
                               optionsPanel, &windows.window<BetweenVersesWindowView>(),
                               &windows.window<ComparisonWindowView>(),
                               folder.elementListsFolder());
    installTableStatistics(frame, session, windows.window<TableStatisticsWindowView>(),
                           sortingWindow);
    NotebookWindowView& notebook = windows.window<NotebookWindowView>();
    installNotebookCommands(frame, session, notebook, sortingWindow,
                            windows.window<GroupingWindowView>(), folder.notebookFolder(),
                            windows.prompts());
    // After every module that puts items into the verse table's menu: it lays the menu out.
    installRowOperations(frame, session, tableView,
                         installSavedLists(session, windows.window<SavedListsWindowView>(),
                                           tableView, folder.verseListsFolder(),
                                           folder.surahListsFolder()));
    applyFrameSettings(settings, frame, windows);
    // Last: what no subsystem took says that it is not available yet.
    installMissingFeatures(frame, windows.prompts());

    // All of them in one message, one sentence a line; the program goes on with what it has.
    std::u16string startNotice;
    for (const std::u16string& sentence : startNotices)
        startNotice += (startNotice.empty() ? u"" : u"\n") + sentence;

    if (!parser.isSet(screenshot)) {
        showMainFrame(settings, frame, kScreenshotSize);
        if (!startNotice.empty())
            QTimer::singleShot(0, &frame, [&] { windows.prompts().showNotice(startNotice); });
        const int code = QApplication::exec();
        // The page in the notebook is kept, as its window's closing keeps it.
        notebook.storePage();
        // Exit: every window's place and the main window's options go back to the settings.
        takeFrameSettings(settings, frame, windows);
        sorting.window().takeSettings(settings.sortingWindow);
        writeSessionAtExit(session, ini);
        if (const auto failure = settingsFile.save())
            windows.prompts().showNotice(*failure);
        return code;
    }

    if (!startNotice.empty())
        windows.prompts().showNotice(startNotice);
    QSize pictureSize = kScreenshotSize;
    if (parser.isSet(screenshotSize)) {
        const QStringList parts = parser.value(screenshotSize).split(u'x');
        const int width = parts.value(0).toInt();
        const int height = parts.value(1).toInt();
        if (parts.size() != 2 || width <= 0 || height <= 0) {
            printLine(u"حجم الصورة غير صحيح: "_s + parser.value(screenshotSize));
            return 2;
        }
        pictureSize = QSize(width, height);
    }
    frame.resize(pictureSize);
    frame.show();
    // A picture of a search result: the query is typed into the search box and searched first.
    if (const QString query = qEnvironmentVariable("MIZWAR_SCREENSHOT_QUERY"); !query.isEmpty()) {
        frame.searchBox()->setText(query);
        search.search(false);
    }
    // A picture of the grouping window: the verse table grouped by unit 0 to 3 (surahs, parts,
    // hizbs, pages), as the verse table menu's grouping items do.
    if (const QString unit = qEnvironmentVariable("MIZWAR_SCREENSHOT_GROUPING"); !unit.isEmpty())
        windows.window<GroupingWindowView>().group(
            static_cast<GroupingUnit>(std::clamp(unit.toInt(), 0, 3)));
    // A picture of a chooser opened and worked as a user would («goTo 2 255 ok», «units 1 1,30»).
    if (const QString script = qEnvironmentVariable("MIZWAR_SCREENSHOT_CHOOSER"); !script.isEmpty())
        runChooserScript(script, windows);
    // A picture of the comparison window: the verses of each query ("Q1|Q2") sent to groups 1
    // and 2 from the verse table, compared, and the window opened; with
    // MIZWAR_SCREENSHOT_COMPARISON_SEND=N (0 to 4) the list of grid N then goes to the verse table.
    if (const QString queries = qEnvironmentVariable("MIZWAR_SCREENSHOT_COMPARISON");
        !queries.isEmpty()) {
        auto& comparison = windows.window<ComparisonWindowView>();
        const QStringList parts = queries.split(u'|');
        for (int g = 0; g < 2 && g < parts.size(); ++g) {
            tableView.showAllVerses();
            frame.searchBox()->setText(parts[g]);
            search.search(false);
            comparison.sendTableToGroup(static_cast<CompareGridId>(g));
        }
        comparison.open();
        comparison.compare();
        if (const QString send = qEnvironmentVariable("MIZWAR_SCREENSHOT_COMPARISON_SEND");
            !send.isEmpty())
            comparison.buttonClicked(static_cast<CompareGridId>(std::clamp(send.toInt(), 0, 4)));
    }
    // A picture of the element list: the elements (separated by commas) added and, with
    // MIZWAR_SCREENSHOT_ELEMENT_MODE (1 to 9), searched under that mode.
    if (const QString elements = qEnvironmentVariable("MIZWAR_SCREENSHOT_ELEMENTS");
        !elements.isEmpty()) {
        elementList.open();
        for (const QString& e : elements.split(u',', Qt::SkipEmptyParts))
            elementList.addElement(e.trimmed());
        if (const auto mode = elementModeFromNumber(
                qEnvironmentVariableIntValue("MIZWAR_SCREENSHOT_ELEMENT_MODE"))) {
            elementList.modeButton(*mode)->click();
            elementList.search();
        }
    }
    // A picture of the sorting window with all the words of the text in it (Alt+S).
    if (qEnvironmentVariableIsSet("MIZWAR_SCREENSHOT_ALL_WORDS"))
        MainKeys::of(frame).runCommand(MainKeyCommand::ShowAllWords);
    // Panels of the options column opened for the picture, by object name, separated by commas.
    for (const QString& name :
         qEnvironmentVariable("MIZWAR_SCREENSHOT_PANELS").split(u',', Qt::SkipEmptyParts)) {
        if (auto* panel = frame.findChild<CategoryPanel*>(name.trimmed()))
            panel->setCollapsed(false);
    }
    // Keys pressed in the main window before the picture, separated by spaces ("F1 F1", "F4").
    for (const QString& name :
         qEnvironmentVariable("MIZWAR_SCREENSHOT_KEYS").split(u' ', Qt::SkipEmptyParts)) {
        const QKeySequence sequence(name);
        if (sequence.isEmpty())
            continue;
        const QKeyCombination combination = sequence[0];
        QWidget* receiver = frame.focusWidget() ? frame.focusWidget() : &frame;
        QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
        QKeyEvent release(QEvent::KeyRelease, combination.key(), combination.keyboardModifiers());
        QApplication::sendEvent(receiver, &press);
        QApplication::sendEvent(receiver, &release);
        QApplication::processEvents();
    }
    QWidget* target = &frame;
    const QString name = parser.value(screenshotWindow);
    if (!name.isEmpty() && name != frame.objectName()) {
        target = windows.find(name);
        if (!target) {
            printLine(u"لا توجد نافذة بهذا الاسم: "_s + name);
            return 2;
        }
        // A window pictured on its own takes the size asked for too.
        if (parser.isSet(screenshotSize))
            target->resize(pictureSize);
    }
    const QString file = parser.value(screenshot);
    if (!writeScreenshot(*target, file)) {
        printLine(u"تعذرت كتابة الصورة في الملف: "_s + file);
        return 1;
    }
    return 0;
}

} // namespace mizwar::desktop
