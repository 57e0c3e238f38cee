/*
 * Turns the settings file into a typed Settings and back. One key table, visitKeys, names each
 * section, key and field. Reading, writing one key and writing all keys walk that table with a
 * callback, and overloads of readValue and writeValue choose the IniFile call by the field's type.
 * kGeometryRows ties each SavedWindow to its section and default geometry. readFrom reads over the
 * defaults and then restores defaults for out-of-range values, while writeAtExit writes its own
 * fixed subset in its own order without the table.
 */
#include "base/settings.h"

#include "base/ascii_text.h"
#include "base/utf.h"

#include <charconv>

namespace mizwar {

namespace {

// One row of the geometry table: a window's section and its default geometry.
struct GeometryRow {
    std::u16string_view section;
    WindowGeometry defaults;
};

// The one table of the windows' geometry sections, indexed by SavedWindow: the section of each
// window and its default height, width, top, left.
constexpr std::array<GeometryRow, kSavedWindowCount> kGeometryRows = {{
    {u"F2", {800, 400, 30, 100}},  // GoToWindow
    {u"F3", {800, 800, 30, 100}},  // SortingWindow
    {u"F4", {800, 500, 30, 100}},  // ElementListWindow
    {u"F8", {800, 690, 30, 100}},  // VerseChooserWindow
    {u"F9", {800, 350, 30, 100}},  // CodeTableWindow
    {u"F13", {800, 300, 30, 100}}, // SavedListsWindow
    {u"KJ", {760, 850, 30, 100}},  // CodesListWindow
    {u"FU", {800, 850, 30, 100}},  // GroupingWindow
    {u"TT", {800, 700, 30, 100}},  // RepetitionWindow
    {u"IS2", {800, 300, 30, 100}}, // DistinctiveWordsChooserWindow
    {u"IH", {800, 800, 30, 100}},  // TableStatisticsWindow
}};

// Key "1" fills rootColours[0], and so on up to key "15" for rootColours[14].
constexpr std::array<std::u16string_view, 15> kRootColourKeys = {
    u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10", u"11", u"12", u"13", u"14", u"15"};

// Section CP1 holds the collapsed flag of panelsCollapsed[0], and so on up to CP6.
constexpr std::array<std::u16string_view, 6> kPanelSections = {u"CP1", u"CP2", u"CP3",
                                                               u"CP4", u"CP5", u"CP6"};

// Every key of the settings file, once, with the field it fills: the one table that reading,
// writing one key and writing all keys share. (The sections "is" and "IS" are one section,
// since names ignore case; their keys "qa" and "TSaf" differ, so they share it peacefully.)
template <class S, class Visit> void visitKeys(S& s, Visit&& v) {
    // S is Settings when reading and const Settings when writing, so the one table hands the
    // visitor either mutable or read-only fields; each field's type then picks the overload of
    // readValue or writeValue.
    auto& m = s.main;
    v(u"F1", u"NR", m.renderingCode);
    v(u"F1", u"NI", m.interrogativeMaCode);
    v(u"F1", u"waw", m.wawMerged);
    v(u"F1", u"BS", m.basmala);
    v(u"F1", u"Nhor2", m.alphabetMode);
    v(u"F1", u"Nhor", m.letterBoxOrder);
    v(u"F1", u"AA", m.lastVerse);
    v(u"F1", u"AS", m.lastSurah);
    v(u"F1", u"Cw4", m.verseColumnWidth);
    v(u"F1", u"P6h", m.upperPanelHeight);
    v(u"F1", u"chart", m.chartHeight);
    v(u"F1", u"Tam", m.chartShown);
    v(u"F1", u"max", m.maximised);
    v(u"Sh", u"hint", m.hints);
    v(u"9aw", u"YS", m.optionsOnLeft);
    v(u"lis", u"box", m.letterBoxBelowDisplay);
    v(u"CPG", u"w", m.optionsColumnWidth);
    for (size_t i = 0; i < kPanelSections.size(); ++i)
        v(kPanelSections[i], u"CO", m.panelsCollapsed[i]);

    auto& a = s.appearance;
    v(u"F1", u"FZ", a.tableFontSize);
    v(u"F1", u"FN", a.tableFontName);
    v(u"F1", u"SFC", a.tableTextColour);
    v(u"F1", u"SC", a.tableBackColour);
    v(u"F1", u"SGC", a.tableHeaderColour);
    v(u"F1", u"FC", a.displayTextColour);
    v(u"F1", u"RC", a.displayBackColour);
    v(u"sp", u"1", a.displayFontSize);
    v(u"sp", u"3", a.tableRowHeight);
    v(u"Co", u"3a", a.searchTextColour);
    v(u"Co", u"kha", a.searchBackColour);
    v(u"Co", u"jo", a.rootSearchTextColour);
    v(u"Co", u"joka", a.rootSearchBackColour);
    v(u"Co", u"lors", a.hitColour);
    v(u"Co", u"lab", a.infoLabelColour);
    for (size_t i = 0; i < kRootColourKeys.size(); ++i)
        v(u"CoJ", kRootColourKeys[i], a.rootColours[i]);
    v(u"Ta", u"alw", a.applyToAllWindows);
    v(u"ya", u"daw", a.manualSearchArchive);

    // Here "IS" is a key in section F9, unlike the section "IS" that holds TSaf.
    v(u"F9", u"IS", s.codeWindow.tableName);
    v(u"F9", u"dtik", s.codeWindow.repetitionOption);
    v(u"F9", u"Cb1", s.codeWindow.numericOrder);
    v(u"F9", u"n99", s.codeWindow.featureOn);
    v(u"F9", u"LBh", s.codeWindow.listBoxHeight);
    v(u"F3", u"Cw2", s.sortingWindow.column2Width);
    v(u"F3", u"ik", s.sortingWindow.hideOption);
    v(u"F3", u"fa", s.sortingWindow.immediateOption);
    v(u"KJ", u"Cw1", s.codesListColumnWidth);
    v(u"IS", u"TSaf", s.modernPageNumbering);
    v(u"is", u"qa", s.elementListFile);

    // Each window's section gets h, w, t and l. The sections F3, F9 and KJ also hold the window
    // keys visited above.
    for (size_t i = 0; i < kGeometryRows.size(); ++i) {
        auto& g = s.windows[i];
        const std::u16string_view section = kGeometryRows[i].section;
        v(section, u"h", g.height);
        v(section, u"w", g.width);
        v(section, u"t", g.top);
        v(section, u"l", g.left);
    }
}

// Each read passes the field's current value as its default, so a missing or unreadable key leaves
// the field as it was, which is the initializer's default in a fresh Settings.
void readValue(const IniFile& ini, std::u16string_view section, std::u16string_view key,
               std::u16string& field) {
    field = ini.readText(section, key, field);
}
void readValue(const IniFile& ini, std::u16string_view section, std::u16string_view key,
               std::int32_t& field) {
    field = ini.readInteger(section, key, field);
}
void readValue(const IniFile& ini, std::u16string_view section, std::u16string_view key,
               bool& field) {
    field = ini.readBool(section, key, field);
}
void readValue(const IniFile& ini, std::u16string_view section, std::u16string_view key,
               VclColour& field) {
    field = ini.readColour(section, key, field);
}

// The writing side mirrors readValue type for type, so every field type in the table needs both
// overloads.
void writeValue(IniFile& ini, std::u16string_view section, std::u16string_view key,
                const std::u16string& field) {
    ini.writeText(section, key, field);
}
void writeValue(IniFile& ini, std::u16string_view section, std::u16string_view key,
                std::int32_t field) {
    ini.writeInteger(section, key, field);
}
void writeValue(IniFile& ini, std::u16string_view section, std::u16string_view key, bool field) {
    ini.writeBool(section, key, field);
}
void writeValue(IniFile& ini, std::u16string_view section, std::u16string_view key,
                VclColour field) {
    ini.writeColour(section, key, field);
}

// A one-character choice such as the rendering code: kept when it lies in first..last.
void keepChoice(std::u16string& code, char16_t first, char16_t last, std::u16string_view fallback) {
    // Anything but one character in range gives the fallback: with '1'..'6', each of "7", "" and
    // "12" becomes the default.
    if (code.size() != 1 || code[0] < first || code[0] > last)
        code = fallback;
}

// A number held as text (AA, AS): kept when it is a whole number in 1..last, otherwise "1".
void keepNumber(std::u16string& text, int last) {
    // from_chars works on char text, hence the UTF-8 copy. The whole text must parse, so "12a", "
    // 12" and "" give "1", as do "0", "-5" and, for verses, "6237".
    const std::string digits = utf16ToUtf8(text);
    int n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || n < 1 ||
        n > last)
        text = u"1";
}

// A number kept when it lies in lo..hi; the default otherwise.
void keepWithin(std::int32_t& value, std::int32_t lo, std::int32_t hi, std::int32_t fallback) {
    // For example a window height of 0 or of 20000 falls outside 1..16384 and takes that window's
    // default.
    if (value < lo || value > hi)
        value = fallback;
}

} // namespace

std::u16string_view Settings::geometrySection(SavedWindow w) {
    // Indexes the table by the enum's value, which follows the table's row order.
    return kGeometryRows[static_cast<size_t>(w)].section;
}

// The member initializer of Settings::windows calls this, so a fresh Settings already holds these
// geometries.
std::array<WindowGeometry, kSavedWindowCount> Settings::defaultGeometries() {
    std::array<WindowGeometry, kSavedWindowCount> g;
    for (size_t i = 0; i < g.size(); ++i)
        g[i] = kGeometryRows[i].defaults;
    return g;
}

Settings Settings::readFrom(const IniFile& ini) {
    Settings s;
    visitKeys(s, [&](std::u16string_view section, std::u16string_view key, auto& field) {
        readValue(ini, section, key, field);
    });
    // A second untouched Settings supplies the fallbacks, because s has already been overwritten
    // by the reads.
    const Settings defaults;
    Main& m = s.main;
    keepChoice(m.renderingCode, u'1', u'6', defaults.main.renderingCode);
    keepChoice(m.interrogativeMaCode, u'1', u'3', defaults.main.interrogativeMaCode);
    keepChoice(m.alphabetMode, u'1', u'4', defaults.main.alphabetMode);
    keepChoice(m.letterBoxOrder, u'1', u'4', defaults.main.letterBoxOrder);
    keepNumber(m.lastVerse, 6236);
    keepNumber(m.lastSurah, 114);
    if (m.verseColumnWidth <= 0)
        m.verseColumnWidth = defaults.main.verseColumnWidth;

    // Sizes and places beyond any screen, and font sizes no one reads, are damage rather than a
    // choice: they give the default (the windows then fit what is left into the screen).
    const Main& dm = defaults.main;
    // The verse column, font sizes, row height and window sizes must be at least 1, while panel
    // heights, the chart and the other column widths may be 0.
    keepWithin(m.verseColumnWidth, 1, kMaxStoredPixels, dm.verseColumnWidth);
    keepWithin(m.upperPanelHeight, 0, kMaxStoredPixels, dm.upperPanelHeight);
    keepWithin(m.chartHeight, 0, kMaxStoredPixels, dm.chartHeight);
    keepWithin(m.optionsColumnWidth, 0, kMaxStoredPixels, dm.optionsColumnWidth);
    Appearance& a = s.appearance;
    const Appearance& da = defaults.appearance;
    keepWithin(a.tableFontSize, 1, kMaxStoredFontSize, da.tableFontSize);
    keepWithin(a.displayFontSize, 1, kMaxStoredFontSize, da.displayFontSize);
    keepWithin(a.tableRowHeight, 1, kMaxStoredPixels, da.tableRowHeight);
    keepWithin(s.codeWindow.listBoxHeight, 0, kMaxStoredPixels, defaults.codeWindow.listBoxHeight);
    keepWithin(s.sortingWindow.column2Width, 0, kMaxStoredPixels,
               defaults.sortingWindow.column2Width);
    keepWithin(s.codesListColumnWidth, 0, kMaxStoredPixels, defaults.codesListColumnWidth);
    // Each window is checked against its own row's defaults: a GoToWindow width of 0 becomes 400,
    // and a top of -20000 becomes 30.
    for (size_t i = 0; i < s.windows.size(); ++i) {
        WindowGeometry& g = s.windows[i];
        const WindowGeometry& d = defaults.windows[i];
        keepWithin(g.height, 1, kMaxStoredPixels, d.height);
        keepWithin(g.width, 1, kMaxStoredPixels, d.width);
        keepWithin(g.top, -kMaxStoredPixels, kMaxStoredPixels, d.top);
        keepWithin(g.left, -kMaxStoredPixels, kMaxStoredPixels, d.left);
    }
    return s;
}

void Settings::writeAtExit(IniFile& ini, bool tableListsVerses, bool tableEmpty) const {
    // Walks the table rows, so the geometry goes out in SavedWindow order.
    for (size_t i = 0; i < kGeometryRows.size(); ++i) {
        const std::u16string_view section = kGeometryRows[i].section;
        const WindowGeometry& g = windows[i];
        ini.writeInteger(section, u"h", g.height);
        ini.writeInteger(section, u"w", g.width);
        ini.writeInteger(section, u"t", g.top);
        ini.writeInteger(section, u"l", g.left);
        // The row index converts back to SavedWindow to add the keys that window's section also
        // holds, right after its geometry.
        switch (static_cast<SavedWindow>(i)) {
        case SavedWindow::SortingWindow:
            ini.writeInteger(section, u"Cw2", sortingWindow.column2Width);
            ini.writeBool(section, u"ik", sortingWindow.hideOption);
            ini.writeBool(section, u"fa", sortingWindow.immediateOption);
            break;
        case SavedWindow::CodeTableWindow:
            ini.writeText(section, u"IS", codeWindow.tableName);
            ini.writeInteger(section, u"LBh", codeWindow.listBoxHeight);
            ini.writeBool(section, u"Cb1", codeWindow.numericOrder);
            ini.writeBool(section, u"dtik", codeWindow.repetitionOption);
            ini.writeBool(section, u"n99", codeWindow.featureOn);
            break;
        case SavedWindow::CodesListWindow:
            ini.writeInteger(section, u"Cw1", codesListColumnWidth);
            break;
        default:
            break;
        }
    }
    // The verse-mode values stay as they were while the table lists surahs.
    if (tableListsVerses)
        ini.writeInteger(u"F1", u"Cw4", main.verseColumnWidth);
    ini.writeInteger(u"F1", u"P6h", main.upperPanelHeight);
    ini.writeText(u"F1", u"NR", main.renderingCode);
    ini.writeText(u"F1", u"NI", main.interrogativeMaCode);
    // With an empty table neither AA nor AS is written.
    if (!tableEmpty) {
        if (tableListsVerses)
            ini.writeText(u"F1", u"AA", main.lastVerse);
        else
            ini.writeText(u"F1", u"AS", main.lastSurah);
    }
    ini.writeBool(u"F1", u"waw", main.wawMerged);
    ini.writeBool(u"F1", u"BS", main.basmala);
    ini.writeText(u"F1", u"Nhor", main.letterBoxOrder);
    ini.writeText(u"F1", u"Nhor2", main.alphabetMode);
    ini.writeInteger(u"F1", u"chart", main.chartHeight);
    ini.writeBool(u"F1", u"Tam", main.chartShown);
    ini.writeBool(u"F1", u"max", main.maximised);
    ini.writeBool(u"IS", u"TSaf", modernPageNumbering);
    ini.writeInteger(u"CPG", u"w", main.optionsColumnWidth);
    for (size_t i = 0; i < kPanelSections.size(); ++i)
        ini.writeBool(kPanelSections[i], u"CO", main.panelsCollapsed[i]);
}

bool Settings::writeKey(IniFile& ini, std::u16string_view section, std::u16string_view key) const {
    // found lets only the first matching entry be written.
    bool found = false;
    visitKeys(*this, [&](std::u16string_view s, std::u16string_view k, const auto& field) {
        // Matching ignores ASCII case, but the value goes out under the table's own spelling:
        // writeKey(ini, u"f9", u"CB1") writes section "F9", key "Cb1".
        if (!found && sameIgnoringAsciiCase(s, section) && sameIgnoringAsciiCase(k, key)) {
            writeValue(ini, s, k, field);
            found = true;
        }
    });
    return found;
}

void Settings::writeAll(IniFile& ini) const {
    // Unlike writeAtExit, this covers keys such as [Sh] hint, [9aw] YS, [lis] box and the colours,
    // and it writes AA, AS and Cw4 without conditions.
    visitKeys(*this, [&](std::u16string_view s, std::u16string_view k, const auto& field) {
        writeValue(ini, s, k, field);
    });
}

} // namespace mizwar
