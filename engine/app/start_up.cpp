/*
 * Starts the corpus and the session from the settings, and copies their state back into the
 * settings at exit. startCorpus builds the corpus store from embedded data, or from embedded data
 * patched by files in an override folder. startSession loads the code values and fills the verse
 * table. takeSessionState and storeCorpusOptions copy the corpus options and the table's position
 * into the main settings, which writeSessionAtExit then writes to the INI file.
 */
#include "app/start_up.h"

#include "app/ini_file.h"
#include "app/session.h"
#include "codes/code_file.h"

#include <system_error>

namespace mizwar {

namespace {

// Widens each ASCII character of the decimal text to char16_t: 42 gives u"42" and -7 gives u"-7".
std::u16string decimal(int n) {
    std::u16string out;
    for (char c : std::to_string(n))
        out += static_cast<char16_t>(c);
    return out;
}

} // namespace

CountingOptions countingOptionsFrom(const Settings::Main& main) {
    CountingOptions counting;
    counting.alphabetMode = alphabetModeFromSetting(main.alphabetMode);
    return counting;
}

CorpusStore startCorpus(const Settings& settings, const std::filesystem::path& overrideFolder) {
    const CorpusOptions options = corpusOptionsFrom(settings.main);
    const CountingOptions counting = countingOptionsFrom(settings.main);
    std::error_code ec;
    // Overrides apply only when j.txt or b.txt exists in the folder; an error from exists counts
    // as absent, and an empty folder path is never checked.
    const bool overrides =
        !overrideFolder.empty() && (std::filesystem::exists(overrideFolder / "j.txt", ec) ||
                                    std::filesystem::exists(overrideFolder / "b.txt", ec));
    if (!overrides)
        return CorpusStore::fromEmbeddedData(options, counting);
    CarriedData data = embeddedCarriedData();
    applyOverrideFiles(data, overrideFolder);
    return CorpusStore(std::move(data), options, counting);
}

void startSession(Session& session, const std::filesystem::path& codeValuesFile) {
    // An empty path keeps the code table the session already holds.
    if (!codeValuesFile.empty())
        session.codes().table = loadCodeFile(codeValuesFile);
    const Settings::Main& main = session.settings().main;
    VerseTable& table = session.table();
    table.setVerseTextColumnWidth(main.verseColumnWidth);
    // AA and AS stay in the settings for `N266`; the first fill starts at row 1.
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

    const VerseTable& table = session.table();
    // The column width is stored only in verse mode.
    const bool verses = table.mode() == TableMode::Verses;
    if (verses)
        main.verseColumnWidth = table.verseTextColumnWidth();
    // The row goes to lastVerse in verse mode and to lastSurah otherwise: row 12 in surah mode
    // sets lastSurah to u"12", and no current row leaves both as they were.
    if (const auto n = table.currentRowNumber())
        (verses ? main.lastVerse : main.lastSurah) = decimal(*n);
}

void writeSessionAtExit(Session& session, IniFile& ini) {
    // The settings are updated first, so the write below sees the final options and row.
    takeSessionState(session);
    const VerseTable& table = session.table();
    session.settings().writeAtExit(ini, table.mode() == TableMode::Verses, table.isEmpty());
}

} // namespace mizwar
