/*
 * Checks IniFile, a settings-file model that parses bytes into sections and keys, answers typed
 * reads with a caller's default when a value is absent or not of the type, edits in place,
 * serialises with toBytes, and loads from or saves to a path. Most tests build an object with the
 * parsed helper and query it. The disk tests work in a TempHome folder and inspect loadResult,
 * fileState and the bytes left behind. Names match in any letter case, a repeated key reads its
 * first occurrence, and damaged input makes parse return false while every readable line is kept.
 */
#include "base/ini_file.h"
#include "base/utf.h"
#include "support/odd_files.h"
#include "support/temp_home.h"

#include <cctype>
#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace mizwar {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::TempHome;
using testing::writeBytes;

// Parses bytes into a fresh IniFile and drops parse's result, for tests that only need the
// content; tests about damage call parse themselves to see its false.
IniFile parsed(std::string_view bytes) {
    IniFile ini;
    ini.parse(bytes);
    return ini;
}

// Section and key names match in any letter case, both for reads of every type and for the
// hasSection and hasKey queries.
TEST(IniFile, NamesIgnoreLetterCase) {
    const IniFile ini = parsed("[F1]\nTam=1\n[co]\nLORS=clBlue\n");
    EXPECT_TRUE(ini.readBool(u"F1", u"tam", false));
    EXPECT_TRUE(ini.readBool(u"f1", u"TAM", false));
    EXPECT_EQ(ini.readColour(u"Co", u"lors", vcl::clRed), vcl::clBlue);
    EXPECT_TRUE(ini.hasSection(u"CO"));
    // hasKey needs the whole key name: tam2 is not found although the section has tam.
    EXPECT_FALSE(ini.hasKey(u"F1", u"tam2"));
}

TEST(IniFile, TypedReadsFallBackOnWhatIsNotOfTheType) {
    // Each key holds one kind of awkward text; the expectations below show which readers accept it
    // and which fall back.
    const IniFile ini = parsed("[s]\n"
                               "n= 42 \n"
                               "hex=$10\n"
                               "neg=-7\n"
                               "word=abc\n"
                               "big=99999999999\n"
                               "empty=\n"
                               "one=1\n"
                               "two=2\n"
                               "minus=-1\n"
                               "zero=0\n"
                               "yes=true\n"
                               "colour=$00F6EEE6\n"
                               "text=  \"  quoted \"  \n");
    // Spaces around an integer are dropped, so " 42 " reads as 42.
    EXPECT_EQ(ini.readInteger(u"s", u"n", 5), 42);
    // A leading $ marks hexadecimal: $10 reads as 16.
    EXPECT_EQ(ini.readInteger(u"s", u"hex", 5), 16);
    EXPECT_EQ(ini.readInteger(u"s", u"neg", 5), -7);
    EXPECT_EQ(ini.readInteger(u"s", u"word", 5), 5);
    // 99999999999 is refused and gives the default, as text that is no integer does, rather than
    // some other number.
    EXPECT_EQ(ini.readInteger(u"s", u"big", 5), 5);
    EXPECT_EQ(ini.readInteger(u"s", u"empty", 5), 5);
    // A missing key and a missing section both give the default.
    EXPECT_EQ(ini.readInteger(u"s", u"missing", 5), 5);
    EXPECT_EQ(ini.readInteger(u"nosection", u"n", 5), 5);
    // Any non-zero integer is true; text that is no integer gives the default.
    EXPECT_TRUE(ini.readBool(u"s", u"one", false));
    EXPECT_TRUE(ini.readBool(u"s", u"two", false));
    EXPECT_TRUE(ini.readBool(u"s", u"minus", false));
    EXPECT_FALSE(ini.readBool(u"s", u"zero", true));
    // "true" is not an integer, so readBool returns whichever default it is given: true here,
    // false on the next line.
    EXPECT_TRUE(ini.readBool(u"s", u"yes", true));
    EXPECT_FALSE(ini.readBool(u"s", u"yes", false));
    // Colours read from $-hex text as well as from names such as clBlue: $00F6EEE6 gives the value
    // 0xF6EEE6.
    EXPECT_EQ(ini.readColour(u"s", u"colour", vcl::clRed), VclColour(0xF6EEE6));
    // Text that is neither hex nor a colour name gives the default colour.
    EXPECT_EQ(ini.readColour(u"s", u"word", vcl::clRed), vcl::clRed);
    // The outer spaces are trimmed and one pair of double quotes removed, leaving the spaces that
    // were inside the quotes.
    EXPECT_EQ(ini.readText(u"s", u"text", u"x"), u"  quoted ");
    // An empty value is present and reads as empty text, not as the default.
    EXPECT_EQ(ini.readText(u"s", u"empty", u"x"), u"");
    EXPECT_EQ(ini.readText(u"s", u"missing", u"x"), u"x");
}

TEST(IniFile, DamagedInputKeepsWhatCanBeRead) {
    // Each case adds one kind of damaged line to a good section, after it or in front of it.
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Every case keeps this section, so each can check that NR survives the damage.
    const std::string good = "[F1]\nNR=5\n";
    // Explicit lengths keep the NUL bytes inside the literals; the huge line's value alone is
    // kMaxLineLength bytes, so with its key the line is longer than that limit.
    const Case cases[] = {
        {"binary junk", good + std::string("\x01\x02\xFF\xFE\x80garbage\x7F", 12) + "\n"},
        {"invalid UTF-8", good + "FN=Times\xC0\xAF\n"},
        {"line without =", good + "just some words\n"},
        {"huge line", good + "x=" + std::string(IniFile::kMaxLineLength, 'a') + "\n"},
        {"NUL byte", good + std::string("FN=a\0b\n", 7)},
        {"key before any section", "orphan=1\n" + good},
        {"section without ]", good + "[broken\nz=1\n"},
        {"empty key", good + "=5\n"},
    };
    for (const auto& c : cases) {
        IniFile ini;
        // parse returns false for every case, yet NR=5 is still read, and FN, whatever the damaged
        // line made of it, never reads as an integer.
        EXPECT_FALSE(ini.parse(c.bytes)) << c.what;
        EXPECT_EQ(ini.readText(u"F1", u"NR", u"3"), u"5") << c.what;
        EXPECT_EQ(ini.readInteger(u"F1", u"FN", 7), 7) << c.what;
    }
    // The bad bytes of a value become U+FFFD; the value is kept as text.
    EXPECT_EQ(parsed("[a]\nb=x\xFFy\n").readText(u"a", u"b", u""), u"x\uFFFDy");
    // Nothing but junk: every read gives its default.
    std::string junk;
    // Multiplying by an odd number and keeping the low byte gives each of the 256 byte values 16
    // times over these 4096 bytes, in a scattered order.
    for (int i = 0; i < 4096; ++i)
        junk.push_back(static_cast<char>((i * 7919) & 0xFF));
    IniFile ini;
    // The result of parse is not checked here; only the fallback of the read matters.
    ini.parse(junk);
    EXPECT_EQ(ini.readInteger(u"F1", u"Cw4", 300), 300);
}

TEST(IniFile, AcceptsByteOrderMarksAndWindowsLineEnds) {
    // A UTF-8 byte-order mark and CRLF line ends are accepted, and toBytes writes both back
    // unchanged when nothing was edited.
    const IniFile withBom =
        parsed("\xEF\xBB\xBF[F9]\r\nIS=\xD8\xB4\xD9\x8A\xD9\x81\xD8\xB1\xD8\xA9\r\n");
    EXPECT_EQ(withBom.readText(u"F9", u"IS", u""), u"شيفرة");
    EXPECT_EQ(withBom.toBytes(),
              "\xEF\xBB\xBF[F9]\r\nIS=\xD8\xB4\xD9\x8A\xD9\x81\xD8\xB1\xD8\xA9\r\n");

    // A lone CR also ends a line.
    const IniFile oldMac = parsed("[a]\rb=1\rc=2\r");
    EXPECT_EQ(oldMac.readInteger(u"a", u"c", 0), 2);

    // Builds UTF-16 little-endian by hand: the FF FE mark, then each code unit low byte first.
    std::string utf16 = "\xFF\xFE";
    for (char16_t c : std::u16string(u"[F1]\r\nFN=أميري\r\n")) {
        utf16.push_back(static_cast<char>(c & 0xFF));
        utf16.push_back(static_cast<char>(c >> 8));
    }
    EXPECT_EQ(parsed(utf16).readText(u"F1", u"FN", u""), u"أميري");

    // A lone half of a surrogate pair reads as U+FFFD and marks the file as damaged.
    IniFile lone;
    // The last two bytes make the unit 0xD800, a high surrogate at the end of the input with no
    // low surrogate after it.
    EXPECT_FALSE(lone.parse(std::string("\xFF\xFE[\0a\0]\0\n\0k\0=\0\x00\xD8", 16)));
    EXPECT_EQ(lone.readText(u"a", u"k", u""), u"\uFFFD");
}

TEST(IniFile, WritingKeepsEverythingElseInPlace) {
    IniFile ini = parsed("; made by hand\n"
                         "[Other]\n"
                         "Unknown=keep me\n"
                         "# a note\n"
                         "[f1]\n"
                         "tam=0\n"
                         "Zed=1\n");
    EXPECT_TRUE(ini.writeBool(u"F1", u"Tam", true));   // existing key: place and spelling stay
    EXPECT_TRUE(ini.writeInteger(u"F1", u"P6h", 490)); // new key: end of its section
    EXPECT_TRUE(ini.writeColour(u"Co", u"lors", vcl::clRed)); // new section: end of the file
    // toBytes puts a blank line before each section that follows other lines, even after the top
    // comment; the edited key keeps its spelling tam, the new key follows Zed, and the new section
    // comes last, named as written.
    EXPECT_EQ(ini.toBytes(), "; made by hand\n"
                             "\n"
                             "[Other]\n"
                             "Unknown=keep me\n"
                             "# a note\n"
                             "\n"
                             "[f1]\n"
                             "tam=1\n"
                             "Zed=1\n"
                             "P6h=490\n"
                             "\n"
                             "[Co]\n"
                             "lors=clRed\n");
}

TEST(IniFile, ValuesReadBackAsTheyWereWritten) {
    // Values that a bare key=value line could change: outer spaces, quotes, an embedded =, empty
    // text, a bracketed or ;-led value, and non-ASCII text.
    const std::u16string values[] = {u"plain", u"  spaces  ", u"\"quoted\"",  u"'single'",
                                     u"a=b",   u"",           u"سورة البقرة", u"[not a section]",
                                     u";x"};
    IniFile ini;
    for (size_t i = 0; i < std::size(values); ++i)
        ASSERT_TRUE(ini.writeText(u"s", u"k" + std::u16string(1, u'a' + i), values[i]));
    // A round trip through toBytes and parse must give every value back exactly.
    const IniFile back = parsed(ini.toBytes());
    for (size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(back.readText(u"s", u"k" + std::u16string(1, u'a' + i), u"?"), values[i])
            << utf16ToUtf8(values[i]);

    // A line break cannot smuggle a second key into the file.
    ASSERT_TRUE(ini.writeText(u"s", u"evil", u"1\n[F1]\r\nNR=9"));
    const IniFile after = parsed(ini.toBytes());
    // Each line-break character becomes one space: \n gives one space, \r\n gives two.
    EXPECT_EQ(after.readText(u"s", u"evil", u""), u"1 [F1]  NR=9");
    EXPECT_FALSE(after.hasSection(u"F1"));
}

TEST(IniFile, RefusesNamesThatCannotStandInTheFile) {
    IniFile ini;
    // Refused: an empty key, a key with = or a line break or a leading space or ;, and a section
    // name with ] or a line break.
    EXPECT_FALSE(ini.writeText(u"s", u"", u"v"));
    EXPECT_FALSE(ini.writeText(u"s", u"a=b", u"v"));
    EXPECT_FALSE(ini.writeText(u"s", u" a", u"v"));
    EXPECT_FALSE(ini.writeText(u"s", u";a", u"v"));
    EXPECT_FALSE(ini.writeText(u"s", u"a\nb", u"v"));
    EXPECT_FALSE(ini.writeText(u"a]b", u"k", u"v"));
    EXPECT_FALSE(ini.writeText(u"a\nb", u"k", u"v"));
    // Refused writes create no section, not even an empty one.
    EXPECT_TRUE(ini.sectionNames().empty());
}

TEST(IniFile, RepeatedKeysAndSectionsReadTheFirst) {
    // [A] repeats [a] in another case: its k=3 is hidden behind the first k=1, while its m=4 is
    // still found under a.
    IniFile ini = parsed("[a]\nk=1\nk=2\n[b]\nx=1\n[A]\nk=3\nm=4\n");
    EXPECT_EQ(ini.readInteger(u"a", u"k", 0), 1);
    EXPECT_EQ(ini.readInteger(u"a", u"m", 0), 4);
    // sectionNames lists each section once, in the spelling it was first seen.
    EXPECT_EQ(ini.sectionNames(), (std::vector<std::u16string>{u"a", u"b"}));
    // A write in any case changes the first k, the one that reads return.
    ini.writeInteger(u"A", u"K", 9);
    EXPECT_EQ(ini.readInteger(u"a", u"k", 0), 9);
}

// Many sections, some repeated in another case, and sections of many keys, some repeated: every
// look-up, write and erase gives what a plain reading of the file in order gives.
TEST(IniFile, LargeFilesReadAsSmallOnes) {
    struct Entry {
        std::string section, key, value;
    };
    std::vector<Entry> entries; // the file's keys in order
    std::string bytes;
    // Sections with s % 3 == 2 take the name for s / 2 in capitals; for example s = 8 gives SEC4,
    // which matches section 4's sec4 in another case.
    for (int s = 0; s < 300; ++s) {
        // Every third section repeats an earlier one, named in capitals.
        const bool repeat = s % 3 == 2;
        std::string name = "sec" + std::to_string(repeat ? s / 2 : s);
        if (repeat)
            for (char& c : name)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        bytes += "[" + name + "]\n";
        // Every tenth section gets 120 keys and the others two, so a few sections are large.
        const int keys = s % 10 == 0 ? 120 : 2;
        for (int k = 0; k < keys; ++k) {
            // Every seventh key repeats the one before it, in capitals.
            std::string key =
                (k % 7 == 6) ? "KEY" + std::to_string(k - 1) : "key" + std::to_string(k);
            // Values are s * 1000 + k, e.g. 30005 for section 30, key 5, so every entry's value is
            // different and shows which line was read.
            const std::string value = std::to_string(s * 1000 + k);
            bytes += key + "=" + value + "\n";
            // Comment lines between keys must be skipped by reads and kept by writes.
            if (k % 5 == 4)
                bytes += "; note\n";
            // entries records each key in file order, with its section as written, as the
            // reference the IniFile must agree with.
            entries.push_back({name, key, value});
        }
    }
    const auto lower = [](std::string text) {
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    // The first entry of that section and key, whatever their case.
    const auto expected = [&](const std::string& section,
                              const std::string& key) -> std::optional<std::u16string> {
        for (const Entry& e : entries)
            if (lower(e.section) == lower(section) && lower(e.key) == lower(key))
                return utf8ToUtf16(e.value);
        return std::nullopt;
    };

    IniFile ini = parsed(bytes);
    // Counting section names without regard to case gives the number of sections sectionNames must
    // list.
    std::set<std::string> distinct;
    for (const Entry& e : entries)
        distinct.insert(lower(e.section));
    EXPECT_EQ(ini.sectionNames().size(), distinct.size());
    // Probes every third section index up to 309 and every fourth key index up to 124, so some
    // probes miss and must give nullopt, and the names vary their letter case.
    for (int s = 0; s < 310; s += 3)
        for (int k = 0; k < 125; k += 4) {
            const std::string section = (k % 8 ? "sec" : "SEC") + std::to_string(s);
            const std::string key = (k % 3 ? "key" : "Key") + std::to_string(k);
            EXPECT_EQ(ini.value(utf8ToUtf16(section), utf8ToUtf16(key)), expected(section, key))
                << section << " " << key;
        }

    // A write changes the first key of that name; an erased key or section is gone, and what
    // comes after it is still found.
    ASSERT_TRUE(ini.writeText(u"SEC30", u"KEY5", u"changed"));
    EXPECT_EQ(ini.readText(u"sec30", u"key5", u""), u"changed");
    // sec30 holds both key5 and KEY5, so hasKey being false afterwards shows the erase removed
    // both.
    ini.eraseKey(u"sec30", u"key5");
    EXPECT_FALSE(ini.hasKey(u"sec30", u"key5"));
    // key100 comes after the erased lines and is still found with its value.
    EXPECT_EQ(ini.value(u"sec30", u"key100"), expected("sec30", "key100"));
    // sec4 is section 4 and SEC4 is section 8 (8 % 3 == 2, 8 / 2 == 4), so both must be erased for
    // hasSection to be false.
    ini.eraseSection(u"Sec4");
    EXPECT_FALSE(ini.hasSection(u"sec4"));
    // sec298 lies after the erased section and still reads as the reference expects.
    EXPECT_EQ(ini.value(u"sec298", u"key1"), expected("sec298", "key1"));
    // Writing to the erased name makes a new section, placed last in the list.
    ASSERT_TRUE(ini.writeText(u"sec4", u"new", u"1"));
    EXPECT_EQ(ini.sectionNames().back(), u"sec4");
    // What is written reads back the same.
    const IniFile back = parsed(ini.toBytes());
    // The saved bytes give back the same sections and, for each key, the same value.
    EXPECT_EQ(back.sectionNames(), ini.sectionNames());
    for (const std::u16string& section : ini.sectionNames())
        for (const std::u16string& key : ini.keyNames(section))
            EXPECT_EQ(back.value(section, key), ini.value(section, key));
}

TEST(IniFile, LoadsFromDiskWithoutEverFailingHard) {
    TempHome temp;
    const fs::path file = temp.base() / "ini.ini";
    // Constructing from a path loads it at once, so loadResult can be asked straight away; a path
    // with no file gives Missing.
    EXPECT_EQ(IniFile(file).loadResult(), IniFile::LoadResult::Missing);
    EXPECT_EQ(IniFile(temp.base()).loadResult(), IniFile::LoadResult::Unreadable); // a folder

    writeBytes(file, "[F1]\nNR=2\n");
    EXPECT_EQ(IniFile(file).loadResult(), IniFile::LoadResult::Read);
    EXPECT_EQ(IniFile(file).readText(u"F1", u"NR", u"3"), u"2");

    // A readable file with a junk line loads as Damaged but keeps NR.
    writeBytes(file, "[F1]\nNR=2\n\x01\x02\x03\n");
    EXPECT_EQ(IniFile(file).loadResult(), IniFile::LoadResult::Damaged);
    EXPECT_EQ(IniFile(file).readText(u"F1", u"NR", u"3"), u"2");

    // Larger than any settings file: not read at all.
    writeBytes(file, "[F1]\nNR=2\n" + std::string(IniFile::kMaxFileBytes, 'x'));
    const IniFile huge(file);
    EXPECT_EQ(huge.loadResult(), IniFile::LoadResult::Unreadable);
    EXPECT_EQ(huge.readText(u"F1", u"NR", u"3"), u"3");
}

TEST(IniFile, WhatCannotBeASettingsFileIsNotReadAtAll) {
    TempHome temp;
    const fs::path file = temp.base() / "ini.ini";
    // UTF-16 without its byte-order mark, as some editors save: its bytes are no UTF-8 text.
    std::string utf16;
    // A NUL after each ASCII byte gives the UTF-16 little-endian form of the text, without the FF
    // FE mark.
    for (const char c : std::string("[F1]\r\nNR=2\r\nwaw=0\r\n")) {
        utf16 += c;
        utf16 += '\0';
    }
    for (const std::string& bytes : {utf16, utf16.substr(1)}) { // little- and big-endian
        writeBytes(file, bytes);
        const IniFile ini(file);
        EXPECT_EQ(ini.loadResult(), IniFile::LoadResult::Unreadable);
        // fileState reports Read even so: the bytes came off the disk, and only their content is
        // refused.
        EXPECT_EQ(ini.fileState(), FileReadState::Read);
        EXPECT_EQ(ini.readText(u"F1", u"NR", u"3"), u"3");
    }
    // With its mark it is read.
    writeBytes(file, "\xFF\xFE" + utf16);
    EXPECT_EQ(IniFile(file).readText(u"F1", u"NR", u"3"), u"2");
    // A stray NUL or two in a text file is damage, not another encoding.
    writeBytes(file, std::string("[F1]\nNR=2\nwaw=0\n") + std::string(2, '\0'));
    EXPECT_EQ(IniFile(file).loadResult(), IniFile::LoadResult::Damaged);

    // Each odd kind of file made at the path gives only defaults, with Unreadable, except a
    // dangling link, which counts as Missing.
    for (const auto& c : testing::oddFileCases()) {
        testing::makeOddFile(file, c.kind);
        const IniFile ini(file);
        const bool none = c.kind == testing::OddFile::DanglingLink;
        EXPECT_EQ(ini.loadResult(),
                  none ? IniFile::LoadResult::Missing : IniFile::LoadResult::Unreadable)
            << c.name;
        EXPECT_EQ(ini.readText(u"F1", u"NR", u"3"), u"3") << c.name;
    }
}

TEST(IniFile, SavesThroughATemporaryFileAndARename) {
    TempHome temp;
    const fs::path file = temp.base() / "ini.ini";
    writeBytes(file, "[old]\nk=1\n");
    // The file starts with 0640 permissions, which the saved file must keep.
    fs::permissions(file, fs::perms(0640));
    IniFile ini(file);
    ini.writeText(u"F1", u"NR", u"4");
    ASSERT_TRUE(ini.save());
    // The saved bytes follow the editing rules: a blank line, then the new section at the end.
    EXPECT_EQ(readBytes(file), "[old]\nk=1\n\n[F1]\nNR=4\n");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms(0640));
    // Nothing but the settings file is left in the folder.
    size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(temp.base()))
        ++entries;
    EXPECT_EQ(entries, 1u);

    // A folder that does not exist, or a folder where the file should be: false, no crash.
    EXPECT_FALSE(ini.saveAs(temp.base() / "missing" / "ini.ini"));
    fs::create_directory(temp.base() / "dir");
    // saveAs onto a folder fails and leaves the folder standing.
    EXPECT_FALSE(ini.saveAs(temp.base() / "dir"));
    EXPECT_TRUE(fs::is_directory(temp.base() / "dir"));
    EXPECT_FALSE(IniFile().save()); // tied to no file
}

} // namespace
} // namespace mizwar
