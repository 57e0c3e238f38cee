/*
 * Runs start-up and exit over a temporary home folder. Each ProgramRun prepares the data folder,
 * reads the settings from its ini file, builds a corpus from the fixture with options taken from
 * those settings, then starts the session with the code values file. The tests cover defaults for
 * an empty or damaged folder and stored options and table state coming back. They also cover an
 * old code file being moved into the data folder, what exit writes in each table mode, and
 * override tag and root files in a working folder, which either replace the carried lists or leave
 * them with one notice each.
 */
#include "base/data_folder.h"
#include "base/ini_file.h"
#include "base/utf.h"
#include "corpus/carried_data.h"
#include "engine/corpus/corpus_fixture.h"
#include "letter_codes/code_file.h"
#include "session/corpus_switches.h"
#include "session/session.h"
#include "session/start_up.h"
#include "support/odd_files.h"
#include "support/scripted_prompts.h"
#include "support/temp_home.h"
#include "table/verse_table.h"

#include <gtest/gtest.h>
#include <string>

namespace mizwar {
namespace {

using testing::TempHome;

// One run of the program's start and exit over the fixture text: the data folder, the settings
// read from it, the session and the table; exit() writes the settings back as closing does.
struct ProgramRun {
    // Members are initialised in declaration order (folder, ini, stored, prompts, session), so the
    // settings are read only after the folder is prepared, and prompts exists before the session
    // takes it.
    explicit ProgramRun(const std::filesystem::path& home)
        : folder(DataFolder::prepareAt(home)), ini(folder.settingsFile()),
          stored(Settings::readFrom(ini)),
          session(stored, prompts,
                  CorpusStore(test::corpusFixture(), corpusOptionsFrom(stored.main),
                              countingOptionsFrom(stored.main))) {
        // The code values are loaded only once the session exists, from the file inside the
        // prepared data folder.
        startSession(session, folder.codeValuesFile());
    }
    // Returns whether the ini file could be saved, so each test asserts on it before reading the
    // file back.
    bool exit() {
        writeSessionAtExit(session, ini);
        return ini.save();
    }

    DataFolder folder;
    IniFile ini;
    Settings stored;
    ScriptedPrompts prompts;
    Session session;
};

// Each code row gets its 1-based position as its value, so a loaded table equal to this one proves
// that every row was read into its own place.
CodeTable numberedTable() {
    CodeTable table;
    for (std::size_t i = 0; i < kCodeRows; ++i)
        table.values[i] = static_cast<std::int32_t>(i + 1);
    return table;
}

TEST(StartUp, FirstStartInAnEmptyFolderGivesEveryDefault) {
    TempHome temp;
    ProgramRun run(temp.home());
    ASSERT_TRUE(run.folder.ok());
    // The data folder is created under home with the name shifra.
    EXPECT_TRUE(std::filesystem::is_directory(temp.home() / "shifra"));
    EXPECT_EQ(run.ini.loadResult(), IniFile::LoadResult::Missing);
    EXPECT_EQ(run.session.settings(), Settings{});

    const CorpusOptions& options = run.session.corpus().options();
    EXPECT_EQ(options.rendering, TextRendering::Uthmani);
    EXPECT_EQ(options.waw, WawMode::Merged);
    EXPECT_EQ(options.interrogativeMa, InterrogativeMaMode::AsStored);
    EXPECT_FALSE(options.basmala);
    EXPECT_EQ(run.session.corpus().countingOptions(), CountingOptions{});
    EXPECT_EQ(run.session.codes().table, CodeTable{}); // no "shifro": all 0

    const VerseTable& table = run.session.table();
    EXPECT_EQ(table.mode(), TableMode::Verses);
    EXPECT_EQ(table.rowCount(), kVerseTotal);
    EXPECT_EQ(table.currentRow(), 1);
    EXPECT_EQ(table.cell(1, col::Label), u"001-الفاتحة");
    // With no Cw4 stored, the verse text column takes its default width of 300.
    EXPECT_EQ(table.verseTextColumnWidth(), 300);
}

TEST(StartUp, StoredOptionsAndTableSettingsComeBack) {
    TempHome temp;
    std::filesystem::create_directories(temp.home());
    // As the exit test reads them back: NR is the rendering code, NI the interrogative code, waw
    // and BS are bools, Nhor2 is the alphabet mode, Cw4 the text column width and AA the stored
    // verse row.
    testing::writeBytes(temp.home() / "ini.ini", "[F1]\r\nNR=1\r\nNI=2\r\nwaw=0\r\nBS=1\r\n"
                                                 "Nhor2=2\r\nCw4=420\r\nAA=300\r\n");
    ProgramRun run(temp.home());
    const CorpusOptions& options = run.session.corpus().options();
    EXPECT_EQ(options.rendering, TextRendering::FirstScript);
    EXPECT_EQ(options.interrogativeMa, InterrogativeMaMode::Separated);
    EXPECT_EQ(options.waw, WawMode::Separated);
    EXPECT_TRUE(options.basmala);
    EXPECT_EQ(run.session.corpus().countingOptions().alphabetMode, AlphabetMode::Abjad);
    EXPECT_EQ(run.session.table().verseTextColumnWidth(), 420);
    // The table starts at its top; the stored row waits for the command that shows it.
    EXPECT_EQ(run.session.table().currentRow(), 1);
    // Only this call moves to the stored row, here AA=300, and a valid row gives no notice.
    run.session.table().showLastRowOfPreviousRun(run.prompts, run.session.settings().main.lastVerse,
                                                 run.session.settings().main.lastSurah);
    EXPECT_EQ(run.session.table().currentRow(), 300);
    EXPECT_TRUE(run.prompts.notices().empty());
}

TEST(StartUp, ADamagedSettingsFileGivesTheDefaultsOfWhatItLost) {
    TempHome temp;
    std::filesystem::create_directories(temp.home());
    // The file holds junk lines, a NUL byte, an unclosed header whose NR=9 lies outside any valid
    // section, a non-numeric NR and waw, a negative width, a row far past any verse, and invalid
    // UTF-8 for Nhor2; of these keys, only BS=1 can be read.
    testing::writeBytes(temp.home() / "ini.ini",
                        std::string("garbage line\n") + '\0' +
                            "\x01\n[F1\nNR=9\n[F1]\nNR=x7\nwaw=maybe\nBS=1\nCw4=-5\n"
                            "AA=99999\nNhor2=\xc3\x28\n");
    ProgramRun run(temp.home());
    const CorpusOptions& options = run.session.corpus().options();
    EXPECT_EQ(options.rendering, TextRendering::Uthmani);
    EXPECT_EQ(options.waw, WawMode::Merged);
    EXPECT_TRUE(options.basmala); // what could be read is kept
    EXPECT_EQ(run.session.corpus().countingOptions().alphabetMode, AlphabetMode::Alphabetical);
    // The negative Cw4 is refused, so the default width of 300 stays.
    EXPECT_EQ(run.session.table().verseTextColumnWidth(), 300);
    EXPECT_EQ(run.session.table().rowCount(), kVerseTotal);
    EXPECT_FALSE(run.session.table().cell(1, col::Text).empty());
}

TEST(StartUp, ReadsTheCodeValuesAndMovesAnOldCodeFileFirst) {
    TempHome temp;
    std::filesystem::create_directories(temp.home());
    // The old code file sits directly in home, outside the data folder, before the run starts.
    ASSERT_TRUE(writeCodeFile(temp.home() / "shifro", numberedTable()));
    ProgramRun run(temp.home());
    // Start-up moved the file into shifra and still read every value from it.
    EXPECT_FALSE(std::filesystem::exists(temp.home() / "shifro"));
    EXPECT_TRUE(std::filesystem::exists(temp.home() / "shifra" / "shifro"));
    EXPECT_EQ(run.session.codes().table, numberedTable());
}

TEST(StartUp, ExitWritesTheTableStateAndEveryOption) {
    TempHome temp;
    {
        ProgramRun run(temp.home());
        // The switches change the options of the live session, so exit must write these values,
        // not the ones read at start.
        CorpusSwitches switches(run.session);
        switches.chooseRendering(TextRendering::Standard);
        switches.switchWaw();
        switches.setBasmala(true);
        switches.chooseAlphabetMode(AlphabetMode::AllSeparated);
        run.session.table().setColumnWidth(col::Text, 510);
        // Row 42 is current while verses are listed, so exit stores it as AA.
        run.session.table().ShowRow(42);
        ASSERT_TRUE(run.exit());
    }
    IniFile ini(temp.home() / "ini.ini");
    EXPECT_EQ(ini.readText(u"F1", u"NR", u""), u"5");
    EXPECT_EQ(ini.readText(u"F1", u"NI", u""), u"3");
    EXPECT_FALSE(ini.readBool(u"F1", u"waw", true));
    EXPECT_TRUE(ini.readBool(u"F1", u"BS", false));
    EXPECT_EQ(ini.readText(u"F1", u"Nhor2", u""), u"3");
    EXPECT_EQ(ini.readInteger(u"F1", u"Cw4", 0), 510);
    EXPECT_EQ(ini.readText(u"F1", u"AA", u""), u"42");
    // AS holds the row of the surah list; nothing was stored before and surahs were never listed,
    // so it is not written.
    EXPECT_FALSE(ini.hasKey(u"F1", u"AS"));

    // The next start takes all of it back.
    ProgramRun again(temp.home());
    const CorpusOptions& options = again.session.corpus().options();
    EXPECT_EQ(options.rendering, TextRendering::Standard);
    EXPECT_EQ(options.waw, WawMode::Separated);
    EXPECT_TRUE(options.basmala);
    EXPECT_EQ(again.session.corpus().countingOptions().alphabetMode, AlphabetMode::AllSeparated);
    EXPECT_EQ(again.session.table().verseTextColumnWidth(), 510);
}

TEST(StartUp, ClosingWithSurahsListedKeepsTheVerseValues) {
    TempHome temp;
    {
        ProgramRun run(temp.home());
        run.session.table().setColumnWidth(col::Text, 333);
        run.session.table().ShowRow(7);
        ASSERT_TRUE(run.exit());
    }
    {
        ProgramRun run(temp.home());
        run.session.table().setColumnWidth(col::Text, 250);
        run.session.table().ShowRow(12);
        // Switching to the surah list records the current verse row, 12, for AA at that moment;
        // row 5 then becomes the surah row written as AS.
        run.session.table().ShowAllSurahs(); // takes verse 12 for AA
        run.session.table().ShowRow(5);
        ASSERT_TRUE(run.exit());
    }
    IniFile ini(temp.home() / "ini.ini");
    EXPECT_EQ(ini.readInteger(u"F1", u"Cw4", 0), 333); // written only while verses are listed
    EXPECT_EQ(ini.readText(u"F1", u"AA", u""), u"12");
    EXPECT_EQ(ini.readText(u"F1", u"AS", u""), u"5");

    // Back in verse mode the surah row stays as the last run left it.
    {
        ProgramRun run(temp.home());
        run.session.table().ShowRow(30);
        ASSERT_TRUE(run.exit());
    }
    IniFile again(temp.home() / "ini.ini");
    // AS stays 5 because an exit in verse mode writes AA and leaves the existing AS key as it was.
    EXPECT_EQ(again.readText(u"F1", u"AA", u""), u"30");
    EXPECT_EQ(again.readText(u"F1", u"AS", u""), u"5");
}

TEST(StartUp, AnEmptyTableWritesNeitherRow) {
    TempHome temp;
    ProgramRun run(temp.home());
    // An empty table has no current row, so exit must skip both row keys and still write the
    // options.
    run.session.table().showNoResult();
    ASSERT_TRUE(run.exit());
    IniFile ini(temp.home() / "ini.ini");
    EXPECT_FALSE(ini.hasKey(u"F1", u"AA"));
    EXPECT_FALSE(ini.hasKey(u"F1", u"AS"));
    EXPECT_TRUE(ini.hasKey(u"F1", u"NR"));
}

// `count` lines of `line`.
std::string lines(std::string_view line, size_t count) {
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        out += line;
        out += '\n';
    }
    return out;
}

TEST(StartUp, TheOverrideFilesReplaceTheTagAndRootLists) {
    TempHome temp;
    const std::filesystem::path cwd = temp.base() / "cwd";
    std::filesystem::create_directories(cwd);
    // Each override file must have exactly one line per word of the carried data.
    const size_t words = embeddedCarriedData().tags.size();
    // j.txt replaces the tag list: two distinct first lines, then filler up to the word count.
    testing::writeBytes(cwd / "j.txt", "/ب/./x/\n/ع/./y/\n" + lines("/z/", words - 2));
    // b.txt replaces the root list with the same two bytes on every line, read back as the
    // one-letter root checked below.
    testing::writeBytes(cwd / "b.txt", lines("\xd8\xa8", words));
    Settings settings;
    // Rendering code 4 must map to UthmaniWithoutMarks.
    settings.main.renderingCode = u"4";
    std::vector<std::u16string> notices;
    // startCorpus looks for j.txt and b.txt in the folder it is given, not the data folder, and
    // adds one notice for each file it refuses.
    const CorpusStore corpus = startCorpus(settings, cwd, &notices);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(corpus.options().rendering, TextRendering::UthmaniWithoutMarks);
    ASSERT_EQ(corpus.MergedTags().size(), words);
    EXPECT_EQ(corpus.MergedTags()[1], u"/ع/./y/");
    EXPECT_EQ(corpus.MergedTags()[2], u"/z/");
    ASSERT_EQ(corpus.MergedRoots().size(), words);
    EXPECT_EQ(corpus.MergedRoots()[0], u"ب");
    EXPECT_EQ(corpus.MergedRoots()[words - 1], u"ب");
    // Without the files the carried lists stand.
    const CorpusStore plain = startCorpus(Settings{}, temp.base() / "nowhere");
    EXPECT_EQ(plain.MergedTags().size(), embeddedCarriedData().tags.size());
}

// A list that does not decode or has not one line per word is left out, in one sentence.
TEST(StartUp, OverrideListsThatDoNotFitAreSaidAndLeaveTheCarriedLists) {
    TempHome temp;
    const std::filesystem::path cwd = temp.base() / "cwd";
    std::filesystem::create_directories(cwd);
    const CarriedData& carried = embeddedCarriedData();
    const size_t words = carried.tags.size();
    const std::u16string wordsText = utf8ToUtf16(std::to_string(words));
    // Each notice ends with the clause for the list its file would replace: tags for j.txt, roots
    // for b.txt.
    const std::u16string tagsStay = u"، فبقيت قائمة الرموز اللغوية التي يحملها البرنامج.";
    const std::u16string rootsStay = u"، فبقيت قائمة الجذور التي يحملها البرنامج.";
    const struct {
        const char* file;
        std::string bytes;
        std::u16string notice;
    } cases[] = {
        {"j.txt", "/ب/./x/\n",
         u"لم يُستعمل الملف j.txt لأن عدد أسطره (1) لا يساوي عدد الكلمات (" + wordsText + u")" +
             tagsStay},
        {"b.txt", lines("r", words + 1),
         u"لم يُستعمل الملف b.txt لأن عدد أسطره (" + utf8ToUtf16(std::to_string(words + 1)) +
             u") لا يساوي عدد الكلمات (" + wordsText + u")" + rootsStay},
        {"b.txt", "\xd8\n" + lines("r", words - 1), // the right count, a lone byte
         u"لم يُستعمل الملف b.txt لأنه ليس نصا بترميز UTF-8" + rootsStay},
        {"j.txt", lines("\xff", 3), u"لم يُستعمل الملف j.txt لأنه ليس نصا بترميز UTF-8" + tagsStay},
    };
    for (const auto& c : cases) {
        // Both files are removed before each case so only that case's file exists and exactly one
        // notice is expected.
        std::filesystem::remove(cwd / "j.txt");
        std::filesystem::remove(cwd / "b.txt");
        testing::writeBytes(cwd / c.file, c.bytes);
        std::vector<std::u16string> notices;
        const CorpusStore corpus = startCorpus(Settings{}, cwd, &notices);
        ASSERT_EQ(notices.size(), 1u) << c.file;
        EXPECT_EQ(notices[0], c.notice);
        // A refused file leaves both lists equal to the carried ones.
        EXPECT_EQ(corpus.MergedTags(), carried.tags);
        EXPECT_EQ(corpus.MergedRoots(), carried.roots);
    }
}

TEST(StartUp, OverrideFilesThatCannotBeReadAreSaidAndLeaveTheCarriedLists) {
    TempHome temp;
    const std::filesystem::path cwd = temp.base() / "cwd";
    std::filesystem::create_directories(cwd);
    const struct {
        testing::OddFile kind;
        std::u16string_view reason;
    } cases[] = {
        {testing::OddFile::Fifo, u"لأنه ليس ملفا عاديا"}, // a pipe: start-up must not wait
        {testing::OddFile::Folder, u"لأنه ليس ملفا عاديا"},
        {testing::OddFile::Oversized, u"لأن حجمه يزيد على 16 ميغابايت"},
    };
    for (const auto& c : cases) {
        // A pipe, a folder or an oversized file at j.txt must be refused without reading it, so a
        // pipe cannot block start-up.
        testing::makeOddFile(cwd / "j.txt", c.kind);
        // A good one beside it is read.
        testing::writeBytes(cwd / "b.txt", lines("\xd8\xa8", embeddedCarriedData().roots.size()));
        std::vector<std::u16string> notices;
        const CorpusStore corpus = startCorpus(Settings{}, cwd, &notices);
        EXPECT_EQ(corpus.MergedTags(), embeddedCarriedData().tags);
        EXPECT_EQ(corpus.MergedRoots()[0], u"ب");
        ASSERT_EQ(notices.size(), 1u);
        // The size limit the notice names is 16 megabytes.
        EXPECT_EQ(notices[0], u"تعذّرت قراءة الملف j.txt " + std::u16string(c.reason) +
                                  u"، فبقيت قائمة الرموز اللغوية التي يحملها البرنامج.");
    }
}

} // namespace
} // namespace mizwar
