#include "session/start_up.h"

#include "base/ini_file.h"
#include "base/utf.h"
#include "counting/number_text.h"
#include "letter_codes/code_library.h"
#include "letter_codes/code_state.h"
#include "session/element_list_session.h"
#include "session/session.h"

#include <system_error>

namespace mizwar {

namespace {

std::u16string decimal(int n) {
    std::u16string out;
    for (char c : std::to_string(n))
        out += static_cast<char16_t>(c);
    return out;
}

// A stored row number (AA, AS) within 1..last; 1 when it is not one.
int storedRow(const std::u16string& text, int last) {
    const std::int64_t n = DigitsToInt(text);
    return n >= 1 && n <= last ? static_cast<int>(n) : 1;
}

} // namespace

CountingOptions countingOptionsFrom(const Settings::Main& main) {
    CountingOptions counting;
    counting.alphabetMode = alphabetModeFromSetting(main.alphabetMode);
    return counting;
}

std::u16string overrideFileNotice(const OverrideFileProblem& problem) {
    const bool tags = problem.fileName == "j.txt";
    const std::u16string name = utf8ToUtf16(problem.fileName);
    std::u16string sentence;
    switch (problem.fault) {
    case OverrideListFault::NotUtf8:
        sentence = u"لم يُستعمل الملف " + name + u" لأنه ليس نصا بترميز UTF-8";
        break;
    case OverrideListFault::WrongLineCount:
        sentence = u"لم يُستعمل الملف " + name + u" لأن عدد أسطره (" +
                   decimal(static_cast<int>(problem.lineCount)) + u") لا يساوي عدد الكلمات (" +
                   decimal(static_cast<int>(problem.wordCount)) + u")";
        break;
    case OverrideListFault::None:
        sentence = u"تعذّرت قراءة الملف " + name;
        if (problem.state == FileReadState::NotAFile)
            sentence += u" لأنه ليس ملفا عاديا";
        else if (problem.state == FileReadState::TooLarge)
            sentence += u" لأن حجمه يزيد على " +
                        decimal(static_cast<int>(kMaxOverrideFileBytes / (1024 * 1024))) +
                        u" ميغابايت";
        break;
    }
    sentence += tags ? u"، فبقيت قائمة الرموز اللغوية التي يحملها البرنامج."
                     : u"، فبقيت قائمة الجذور التي يحملها البرنامج.";
    return sentence;
}

CorpusStore startCorpus(const Settings& settings, const std::filesystem::path& overrideFolder,
                        std::vector<std::u16string>* notices) {
    const CorpusOptions options = corpusOptionsFrom(settings.main);
    const CountingOptions counting = countingOptionsFrom(settings.main);
    std::error_code ec;
    const bool overrides =
        !overrideFolder.empty() &&
        (std::filesystem::exists(std::filesystem::symlink_status(overrideFolder / "j.txt", ec)) ||
         std::filesystem::exists(std::filesystem::symlink_status(overrideFolder / "b.txt", ec)));
    if (!overrides)
        return CorpusStore::fromEmbeddedData(options, counting);
    CarriedData data = decodeEmbeddedCarriedData();
    for (const OverrideFileProblem& problem : applyOverrideFiles(data, overrideFolder))
        if (notices)
            notices->push_back(overrideFileNotice(problem));
    return CorpusStore(std::move(data), options, counting);
}

void startSession(Session& session, const std::filesystem::path& codeValuesFile) {
    // The table from "shifro", the scheme and the code window's switches from [F9].
    session.codes() =
        loadCodeState(session.settings().codeWindow, CodeLibrary(codeValuesFile.parent_path()));
    const Settings::Main& main = session.settings().main;
    VerseTable& table = session.table();
    table.setVerseTextColumnWidth(main.verseColumnWidth);
    // AA and AS stay in the settings for the table menu's «عرض آخر ...» item; the table keeps them
    // too, as the rows to write back for the mode it does not list at exit. The first fill starts
    // at row 1.
    table.setRememberedRows(storedRow(main.lastVerse, kVerseTotal),
                            storedRow(main.lastSurah, kSurahTotal));
    table.ShowAllVerses();
}

void storeCorpusOptions(Settings::Main& main, const CorpusStore& corpus) {
    const CorpusOptions& options = corpus.options();
    main.renderingCode = std::u16string(1, renderingCode(options.rendering));
    main.interrogativeMaCode = std::u16string(1, interrogativeMaCode(options.interrogativeMa));
    main.wawMerged = options.waw == WawMode::Merged;
    main.basmala = options.basmala;
    main.alphabetMode = alphabetModeSettingValue(corpus.countingOptions().alphabetMode);
}

void takeSessionState(Session& session) {
    Settings::Main& main = session.settings().main;
    storeCorpusOptions(main, session.corpus());
    storeCodeState(session.codes(), session.settings().codeWindow);
    main.letterBoxOrder = letterOrderSettingValue(session.letterBox().order());
    main.letterBoxBelowDisplay = session.letterBox().belowDisplay();

    const VerseTable& table = session.table();
    const bool verses = table.mode() == TableMode::Verses;
    if (verses)
        main.verseColumnWidth = table.verseTextColumnWidth();
    // The current row for the mode listed; for the other mode, the row that was current when the
    // table last left it (each show-all command takes that row for the settings).
    main.lastVerse = decimal(table.rememberedVerse());
    main.lastSurah = decimal(table.rememberedSurah());
    if (const auto n = table.currentRowNumber())
        (verses ? main.lastVerse : main.lastSurah) = decimal(*n);
}

void writeSessionAtExit(Session& session, IniFile& ini) {
    takeSessionState(session);
    const VerseTable& table = session.table();
    const Settings& settings = session.settings();
    settings.writeAtExit(ini, table.mode() == TableMode::Verses, table.isEmpty());
    // The letter box's place (vertical, or wide under the display box).
    settings.writeKey(ini, u"lis", u"box");
    // The row of the mode not listed was taken when the table left that mode; it is written
    // when it changed during this run.
    const auto keep = [&ini](std::u16string_view key, const std::u16string& value) {
        if (ini.readText(u"F1", key, u"1") != value)
            ini.writeText(u"F1", key, value);
    };
    keep(u"AA", settings.main.lastVerse);
    keep(u"AS", settings.main.lastSurah);
    WriteSpecialListName(session, ini);
}

} // namespace mizwar
