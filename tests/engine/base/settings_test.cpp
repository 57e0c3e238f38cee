/*
 * Tests how Settings reads, writes and round-trips the settings file through IniFile. The checks
 * cover the defaults on a first start, every key surviving a save and reload, names in any case,
 * damaged files, out-of-range and oversized values, the byte-exact layout written at exit, and
 * geometry lookup per window. allKeys is the shared table of every section and key, each with its
 * default text and an alternative valid text. Tests that touch the disk hold a TempHome for their
 * whole body and call DataFolder::prepare before they use settingsFile.
 */
#include "base/data_folder.h"
#include "base/settings.h"
#include "base/utf.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

namespace mizwar {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::TempHome;
using testing::writeBytes;

// One entry of the key table. otherText must differ from defaultText, so a read that ignored the
// file, or a write that always emitted the default, fails the round trip.
struct KeyRow {
    std::u16string section;
    std::u16string key;
    std::u16string defaultText; // as a default Settings writes it
    std::u16string otherText;   // a valid value other than the default
};

// Every key of the settings file with its documented default.
std::vector<KeyRow> allKeys() {
    // Keys with no shared pattern. The two rows with an empty defaultText expect a default
    // Settings to write that key with an empty value.
    std::vector<KeyRow> rows = {
        {u"F1", u"NR", u"3", u"5"},
        {u"F1", u"NI", u"3", u"1"},
        {u"F1", u"waw", u"1", u"0"},
        {u"F1", u"BS", u"0", u"1"},
        {u"F1", u"Nhor2", u"1", u"2"},
        {u"F1", u"Nhor", u"1", u"4"},
        {u"F1", u"AA", u"1", u"6236"},
        {u"F1", u"AS", u"1", u"114"},
        {u"F1", u"Cw4", u"300", u"450"},
        {u"F1", u"P6h", u"490", u"500"},
        {u"F1", u"chart", u"225", u"180"},
        {u"F1", u"tam", u"0", u"1"},
        {u"F1", u"max", u"0", u"1"},
        {u"F1", u"FZ", u"15", u"18"},
        {u"F1", u"FN", u"Times New Roman", u"Amiri Quran"},
        {u"F1", u"SFC", u"clBlack", u"clNavy"},
        {u"F1", u"SC", u"clWhite", u"clCream"},
        {u"F1", u"SGC", u"$00F6EEE6", u"$00123456"},
        {u"F1", u"FC", u"clBlack", u"clMaroon"},
        {u"F1", u"RC", u"clWhite", u"$00FAFAFA"},
        {u"sp", u"1", u"28", u"32"},
        {u"sp", u"3", u"30", u"40"},
        {u"Co", u"3a", u"clBlack", u"clGreen"},
        {u"Co", u"kha", u"clWhite", u"clYellow"},
        {u"Co", u"jo", u"clBlack", u"clBlue"},
        {u"Co", u"joka", u"clMoneyGreen", u"clSkyBlue"},
        {u"Co", u"lors", u"clRed", u"clFuchsia"},
        {u"Co", u"lab", u"clBlack", u"clInfoBk"},
        {u"Sh", u"hint", u"1", u"0"},
        {u"9aw", u"YS", u"1", u"0"},
        {u"Ta", u"alw", u"0", u"1"},
        {u"ya", u"daw", u"0", u"1"},
        {u"lis", u"box", u"0", u"1"},
        {u"CPG", u"w", u"200", u"260"},
        {u"IS", u"TSaf", u"1", u"0"},
        {u"F9", u"IS", u"", u"جدول الأبجد"},
        {u"F9", u"dtik", u"0", u"1"},
        {u"F9", u"Cb1", u"0", u"1"},
        {u"F9", u"n99", u"0", u"1"},
        {u"F9", u"LBh", u"180", u"220"},
        {u"F3", u"Cw2", u"200", u"240"},
        {u"F3", u"ik", u"0", u"1"},
        {u"F3", u"fa", u"1", u"0"},
        {u"KJ", u"Cw1", u"500", u"520"},
        {u"is", u"qa", u"", u"قائمة.qaima"},
    };
    // The fifteen root colours of [CoJ] under keys "1" to "15". The alternative for key i+1 is
    // "$00" followed by 101010+i, so key 1 gets "$00101010" and key 15 gets "$00101024":
    // hexadecimal text that differs from every named default.
    const std::u16string rootDefaults[15] = {u"clRed",     u"clBlue",   u"clMaroon",  u"clLime",
                                             u"clGreen",   u"clYellow", u"clOlive",   u"clPurple",
                                             u"clFuchsia", u"clAqua",   u"clSkyBlue", u"clSilver",
                                             u"clTeal",    u"clBlack",  u"clInfoBk"};
    for (int i = 0; i < 15; ++i)
        rows.push_back({u"CoJ", utf8ToUtf16(std::to_string(i + 1)), rootDefaults[i],
                        utf8ToUtf16("$00" + std::to_string(101010 + i))});
    // Sections CP1 to CP6 each hold one CO flag, default "1".
    for (int i = 1; i <= 6; ++i)
        rows.push_back({utf8ToUtf16("CP" + std::to_string(i)), u"CO", u"1", u"0"});
    // Default height, width, top and left of one window's section.
    struct Geometry {
        std::u16string section;
        int h, w, t, l;
    };
    const Geometry geometries[] = {
        {u"F2", 800, 400, 30, 100},  {u"F3", 800, 800, 30, 100}, {u"F4", 800, 500, 30, 100},
        {u"F8", 800, 690, 30, 100},  {u"F9", 800, 350, 30, 100}, {u"F13", 800, 300, 30, 100},
        {u"KJ", 760, 850, 30, 100},  {u"FU", 800, 850, 30, 100}, {u"TT", 800, 700, 30, 100},
        {u"IS2", 800, 300, 30, 100}, {u"IH", 800, 800, 30, 100},
    };
    auto text = [](int n) { return utf8ToUtf16(std::to_string(n)); };
    for (const auto& g : geometries) {
        // Each field is shifted by a different amount (-11, +12, +13, -14), so two fields swapped
        // on read or write would show. For [F2] the alternatives are h=789, w=412, t=43, l=86.
        rows.push_back({g.section, u"h", text(g.h), text(g.h - 11)});
        rows.push_back({g.section, u"w", text(g.w), text(g.w + 12)});
        rows.push_back({g.section, u"t", text(g.t), text(g.t + 13)});
        rows.push_back({g.section, u"l", text(g.l), text(g.l - 14)});
    }
    // 45 listed rows plus 15 root colours, 6 panel flags and 11 sections of 4 geometry keys give
    // 110 rows.
    return rows;
}

// Sums the keys of every section, to prove that nothing outside the table was written.
size_t keyCount(const IniFile& ini) {
    size_t n = 0;
    for (const auto& section : ini.sectionNames())
        n += ini.keyNames(section).size();
    return n;
}

// Label streamed after a failing expectation, such as "F1/NR".
std::string where(const KeyRow& row) {
    return utf16ToUtf8(row.section + u"/" + row.key);
}

// With no file present, loadResult is Missing and readFrom must give exactly a default-constructed
// Settings.
TEST(Settings, FirstStartInAnEmptyFolderGivesEveryDefault) {
    TempHome temp;
    const DataFolder folder = DataFolder::prepare();
    ASSERT_TRUE(folder.ok());
    const IniFile ini(folder.settingsFile());
    EXPECT_EQ(ini.loadResult(), IniFile::LoadResult::Missing);
    const Settings settings = Settings::readFrom(ini);
    EXPECT_EQ(settings, Settings{});

    // Uthmani text, waw merged, default interrogative ma, no basmala, letter box in the options
    // column, options column on the left, every category panel collapsed.
    EXPECT_EQ(settings.main.renderingCode, u"3");
    EXPECT_TRUE(settings.main.wawMerged);
    EXPECT_EQ(settings.main.interrogativeMaCode, u"3");
    EXPECT_FALSE(settings.main.basmala);
    EXPECT_FALSE(settings.main.letterBoxBelowDisplay);
    EXPECT_TRUE(settings.main.optionsOnLeft);
    for (bool collapsed : settings.main.panelsCollapsed)
        EXPECT_TRUE(collapsed);

    // Every key, as the documented default.
    IniFile written;
    // Written into an IniFile with no path, so the full key set is checked without saving.
    settings.writeAll(written);
    const auto rows = allKeys();
    for (const auto& row : rows)
        EXPECT_EQ(written.value(row.section, row.key), row.defaultText) << where(row);
    // Every table key can match and this still fails if writeAll emits any extra key.
    EXPECT_EQ(keyCount(written), rows.size()); // and no key beyond them
}

// Every key is set to its alternative in memory, read into Settings, written to the real file,
// saved and loaded again. The value must survive each step.
TEST(Settings, EveryKeySurvivesARoundTripThroughTheFile) {
    TempHome temp;
    const DataFolder folder = DataFolder::prepare();
    ASSERT_TRUE(folder.ok());
    IniFile source;
    for (const auto& row : allKeys())
        ASSERT_TRUE(source.writeText(row.section, row.key, row.otherText)) << where(row);
    const Settings changed = Settings::readFrom(source);
    // Confirms that the alternatives actually changed fields, so the later equality is not
    // trivially true.
    EXPECT_NE(changed, Settings{});

    IniFile out(folder.settingsFile());
    changed.writeAll(out);
    ASSERT_TRUE(out.save());
    const IniFile back(folder.settingsFile());
    EXPECT_EQ(back.loadResult(), IniFile::LoadResult::Read);
    for (const auto& row : allKeys())
        EXPECT_EQ(back.value(row.section, row.key), row.otherText) << where(row);
    // Reading the reloaded file must reproduce the same Settings, so no field is lost on disk.
    EXPECT_EQ(Settings::readFrom(back), changed);
}

// "Tam" and "tam" are one key. Reading accepts either spelling. At exit, the spelling already in
// the file is reused, and "Tam" is used only when the key is new.
TEST(Settings, TamIsTheSameKeyAsTam) {
    IniFile ini;
    ini.parse("[F1]\nTam=1\n");
    EXPECT_TRUE(Settings::readFrom(ini).main.chartShown);

    // The exit writes "Tam" into a new file, and keeps the spelling the file already has.
    IniFile fresh;
    // Arguments: the table lists verses and is not empty.
    Settings{}.writeAtExit(fresh, true, false);
    EXPECT_NE(fresh.toBytes().find("\nTam=0\n"), std::string::npos);
    IniFile existing;
    existing.parse("[F1]\ntam=0\n");
    Settings shown;
    shown.main.chartShown = true;
    shown.writeAtExit(existing, true, false);
    EXPECT_NE(existing.toBytes().find("\ntam=1\n"), std::string::npos);
    // The value is updated in place; no second entry with the other spelling is added.
    EXPECT_EQ(existing.toBytes().find("Tam="), std::string::npos);
}

// Section names, key names and named colours are all matched regardless of case, as "CLMONEYGREEN"
// and "clblue" show.
TEST(Settings, SectionAndKeyNamesIgnoreCase) {
    IniFile ini;
    ini.parse("[f1]\nnr=2\nFn=Arial\nsgc=CLMONEYGREEN\n"
              "[CO]\nLORS=clblue\n"
              "[f9]\ncb1=1\n"
              "[coj]\n15=$000000FF\n"
              "[is]\ntsaf=0\nQA=x.qaima\n");
    const Settings s = Settings::readFrom(ini);
    EXPECT_EQ(s.main.renderingCode, u"2");
    EXPECT_EQ(s.appearance.tableFontName, u"Arial");
    EXPECT_EQ(s.appearance.tableHeaderColour, vcl::clMoneyGreen);
    EXPECT_EQ(s.appearance.hitColour, vcl::clBlue);
    EXPECT_TRUE(s.codeWindow.numericOrder);
    // Key "15" of [CoJ] fills rootColours[14]. $000000FF is clRed because red is the lowest byte.
    EXPECT_EQ(s.appearance.rootColours[14], vcl::clRed);
    // "[IS] TSaf" and "[is] qa" live in one section.
    EXPECT_FALSE(s.modernPageNumbering);
    EXPECT_EQ(s.elementListFile, u"x.qaima");

    // A settings window stores one key by name, whatever its case.
    IniFile out;
    // writeKey finds the key in any case and writes it under the table's spelling (Co/lors). It
    // returns false for a key the table does not have.
    EXPECT_TRUE(s.writeKey(out, u"co", u"LORS"));
    EXPECT_EQ(out.value(u"Co", u"lors"), u"clBlue");
    EXPECT_FALSE(s.writeKey(out, u"Co", u"nothing"));
}

// The file mixes invalid UTF-8, a line without '=', control bytes, an unclosed section header, a
// non-numeric flag, binary bytes, an unknown colour name, non-hex digits and a 200000-digit
// number. Every affected key falls back to its default.
TEST(Settings, ADamagedSettingsFileGivesTheDefaultsForWhatItLost) {
    TempHome temp;
    const DataFolder folder = DataFolder::prepare();
    ASSERT_TRUE(folder.ok());
    std::string bytes = "[F1]\nNR=4\nP6h=12\xFF"
                        "3\nwaw\n\x00\x01\x02[F1\nBS=yes\n";
    bytes += std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    bytes += "\n[Co]\nlors=clNoSuchColour\nkha=$00ZZ0000\n[CoJ]\n1=";
    bytes += std::string(200000, '9');
    bytes += "\n";
    writeBytes(folder.settingsFile(), bytes);

    const IniFile ini(folder.settingsFile());
    EXPECT_EQ(ini.loadResult(), IniFile::LoadResult::Damaged);
    const Settings s = Settings::readFrom(ini);
    Settings expected;
    expected.main.renderingCode = u"4"; // the one key that survived
    EXPECT_EQ(s, expected);

    // The exit writes a clean file over it.
    IniFile out(folder.settingsFile());
    // Writing at exit over the damaged file and reloading it must give a readable file that keeps
    // NR=4.
    s.writeAtExit(out, true, false);
    ASSERT_TRUE(out.save());
    const IniFile back(folder.settingsFile());
    EXPECT_EQ(Settings::readFrom(back).main.renderingCode, u"4");
    EXPECT_EQ(back.readText(u"F1", u"NR", u""), u"4");
}

// Each case names the Main field it targets through a pointer to member. Empty, zero, too-large
// and non-numeric texts give the default, and the largest accepted values are kept: NR=6, NI=2,
// AA=6236, AS=114.
TEST(Settings, ChoicesOutsideTheirRangeGiveTheDefault) {
    struct Case {
        std::string line;
        std::u16string Settings::Main::*field;
        std::u16string expected;
    };
    const Case cases[] = {
        {"NR=7", &Settings::Main::renderingCode, u"3"},
        {"NR=0", &Settings::Main::renderingCode, u"3"},
        {"NR=33", &Settings::Main::renderingCode, u"3"},
        {"NR=", &Settings::Main::renderingCode, u"3"},
        {"NR=6", &Settings::Main::renderingCode, u"6"},
        {"NI=4", &Settings::Main::interrogativeMaCode, u"3"},
        {"NI=2", &Settings::Main::interrogativeMaCode, u"2"},
        {"Nhor2=5", &Settings::Main::alphabetMode, u"1"},
        {"Nhor=x", &Settings::Main::letterBoxOrder, u"1"},
        {"AA=6237", &Settings::Main::lastVerse, u"1"},
        {"AA=0", &Settings::Main::lastVerse, u"1"},
        {"AA=12a", &Settings::Main::lastVerse, u"1"},
        {"AA=6236", &Settings::Main::lastVerse, u"6236"},
        {"AS=115", &Settings::Main::lastSurah, u"1"},
        {"AS=-3", &Settings::Main::lastSurah, u"1"},
        {"AS=114", &Settings::Main::lastSurah, u"114"},
    };
    for (const auto& c : cases) {
        IniFile ini;
        ini.parse("[F1]\n" + c.line + "\n");
        EXPECT_EQ(Settings::readFrom(ini).main.*c.field, c.expected) << c.line;
    }
    // The verse column width must be positive: 0 and -5 both give 300.
    for (const char* width : {"Cw4=0", "Cw4=-5"}) {
        IniFile ini;
        ini.parse(std::string("[F1]\n") + width + "\n");
        EXPECT_EQ(Settings::readFrom(ini).main.verseColumnWidth, 300) << width;
    }
}

// 16384 is the largest accepted size. [F3] h=16384 is kept but w=16385 falls back to 800. In [F2],
// positions of -16384 and 16384 are kept, while h=0 and w=-5 give 800 and 400.
TEST(Settings, SizesBeyondAnyScreenAreDamagedValues) {
    // Stored sizes and places that no screen has (or a font no one reads) give the default; the
    // largest plausible ones are kept.
    IniFile ini;
    ini.parse("[F9]\nh=2147483647\nw=2147483647\nt=-2147483648\nl=99999\nLBh=2147483647\n"
              "[F2]\nh=0\nw=-5\nt=-16384\nl=16384\n"
              "[F3]\nh=16384\nw=16385\nCw2=-1\n"
              "[F1]\nCw4=2147483647\nP6h=-7\nchart=70000\nFZ=2147483647\n"
              "[sp]\n1=-2147483648\n3=0\n[CPG]\nw=20000\n[KJ]\nCw1=-3\n");
    const Settings s = Settings::readFrom(ini);
    const Settings d;
    EXPECT_EQ(s.geometry(SavedWindow::CodeTableWindow), d.geometry(SavedWindow::CodeTableWindow));
    EXPECT_EQ(s.geometry(SavedWindow::GoToWindow), (WindowGeometry{800, 400, -16384, 16384}));
    EXPECT_EQ(s.geometry(SavedWindow::SortingWindow), (WindowGeometry{16384, 800, 30, 100}));
    // Each oversized, zero or negative value below gives its default. LBh=2147483647 gives 180,
    // Cw2=-1 gives 200, Cw1=-3 gives 500, chart=70000 gives 225, FZ=2147483647 gives 15, [sp]
    // 1=-2147483648 gives 28, [sp] 3=0 gives 30, and [CPG] w=20000 gives 200.
    EXPECT_EQ(s.codeWindow.listBoxHeight, 180);
    EXPECT_EQ(s.sortingWindow.column2Width, 200);
    EXPECT_EQ(s.codesListColumnWidth, 500);
    EXPECT_EQ(s.main.verseColumnWidth, 300);
    EXPECT_EQ(s.main.upperPanelHeight, 490);
    EXPECT_EQ(s.main.chartHeight, 225);
    EXPECT_EQ(s.main.optionsColumnWidth, 200);
    EXPECT_EQ(s.appearance.tableFontSize, 15);
    EXPECT_EQ(s.appearance.displayFontSize, 28);
    EXPECT_EQ(s.appearance.tableRowHeight, 30);
}

// Only part of the table is written at exit: geometry sections with their extra keys, the listed
// [F1] keys, [IS] TSaf, [CPG] w and the panel flags. Colours and fonts are not written. The
// comparison is byte for byte, so order, blank lines and spelling all count.
TEST(Settings, ExitWritesTheKeysInTheirOrder) {
    IniFile ini;
    Settings{}.writeAtExit(ini, /*tableListsVerses=*/true, /*tableEmpty=*/false);
    // Builds one section block. Height is 760 for KJ and 800 otherwise. The final "\n" makes the
    // blank line before the next section.
    auto geometry = [](const char* section, const char* w, const char* extra = "") {
        return std::string("[") + section +
               "]\nh=" + (std::string(section) == "KJ" ? "760" : "800") + "\nw=" + w +
               "\nt=30\nl=100\n" + extra + "\n";
    };
    const std::string expected =
        geometry("F2", "400") + geometry("F3", "800", "Cw2=200\nik=0\nfa=1\n") +
        geometry("F4", "500") + geometry("F8", "690") +
        geometry("F9", "350", "IS=\nLBh=180\nCb1=0\ndtik=0\nn99=0\n") + geometry("F13", "300") +
        geometry("KJ", "850", "Cw1=500\n") + geometry("FU", "850") + geometry("TT", "700") +
        geometry("IS2", "300") + geometry("IH", "800") +
        "[F1]\nCw4=300\nP6h=490\nNR=3\nNI=3\nAA=1\nwaw=1\nBS=0\nNhor=1\nNhor2=1\nchart=225\nTam="
        "0\nmax=0\n"
        "\n[IS]\nTSaf=1\n\n[CPG]\nw=200\n"
        "\n[CP1]\nCO=1\n\n[CP2]\nCO=1\n\n[CP3]\nCO=1\n\n[CP4]\nCO=1\n\n[CP5]\nCO=1\n\n[CP6]\nCO="
        "1\n";
    EXPECT_EQ(ini.toBytes(), expected);
}

// When the table lists surahs, Cw4 and AA keep the file's values and only AS is written. When it
// lists verses, the reverse applies.
TEST(Settings, ExitInSurahModeKeepsTheVerseModeValues) {
    const std::string before = "[F1]\nCw4=450\nAA=77\nAS=5\n";
    Settings s;
    s.main.verseColumnWidth = 999;
    s.main.lastVerse = u"2";
    s.main.lastSurah = u"12";

    IniFile surahs;
    surahs.parse(before);
    s.writeAtExit(surahs, /*tableListsVerses=*/false, /*tableEmpty=*/false);
    EXPECT_EQ(surahs.value(u"F1", u"Cw4"), u"450");
    EXPECT_EQ(surahs.value(u"F1", u"AA"), u"77");
    EXPECT_EQ(surahs.value(u"F1", u"AS"), u"12");

    IniFile verses;
    verses.parse(before);
    s.writeAtExit(verses, /*tableListsVerses=*/true, /*tableEmpty=*/false);
    EXPECT_EQ(verses.value(u"F1", u"Cw4"), u"999");
    EXPECT_EQ(verses.value(u"F1", u"AA"), u"2");
    EXPECT_EQ(verses.value(u"F1", u"AS"), u"5");

    // An empty table has no current row: neither AA nor AS changes.
    for (bool listsVerses : {true, false}) {
        IniFile empty;
        empty.parse(before);
        s.writeAtExit(empty, listsVerses, /*tableEmpty=*/true);
        EXPECT_EQ(empty.value(u"F1", u"AA"), u"77");
        EXPECT_EQ(empty.value(u"F1", u"AS"), u"5");
    }
}

// geometry fills keys missing from the file with the section's defaults. [IH] with only h=600 and
// l=-20 gives {600, 800, 30, -20}.
TEST(Settings, GeometryIsFoundByWindow) {
    Settings s;
    EXPECT_EQ(Settings::geometrySection(SavedWindow::CodesListWindow), u"KJ");
    EXPECT_EQ(Settings::geometrySection(SavedWindow::DistinctiveWordsChooserWindow), u"IS2");
    EXPECT_EQ(s.geometry(SavedWindow::CodesListWindow), (WindowGeometry{760, 850, 30, 100}));
    EXPECT_EQ(s.geometry(SavedWindow::VerseChooserWindow), (WindowGeometry{800, 690, 30, 100}));
    IniFile ini;
    ini.parse("[IH]\nh=600\nl=-20\n");
    EXPECT_EQ(Settings::readFrom(ini).geometry(SavedWindow::TableStatisticsWindow),
              (WindowGeometry{600, 800, 30, -20}));
}

} // namespace
} // namespace mizwar
