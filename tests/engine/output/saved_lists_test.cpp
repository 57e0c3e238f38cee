// Saved verse and surah lists: the file a table's rows make, the lists shown again in the table,
// the names a folder refuses and the files a user makes by hand.

#include "output/saved_lists.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace mizwar {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates the parent folders first so that a case can place a file in a list folder the window has
// not made yet. Binary mode keeps the bytes, line ends included, exactly as given.
void write(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// Each test starts and ends with no list folders, so lists from an earlier test or run never show
// up in the window.
class SavedListsTest : public ::testing::Test {
protected:
    void SetUp() override { fs::remove_all(home_); }
    void TearDown() override { fs::remove_all(home_); }

    // The table holds exactly these verses.
    void showVerses(std::initializer_list<int> verses) {
        VerseTable& t = session.table();
        // Resetting to all verses first means the rows written below replace rows from row 1
        // onward. Without it, rows from an earlier mode or list could remain in place.
        t.ShowAllVerses();
        int n = 0;
        for (const int v : verses)
            t.setVerseRow(++n, v, session.corpus().ActiveLine(v));
        // Cuts the table to the n rows just written.
        t.keepRows(n, true);
    }
    // Reads the number column of the current mode from every row, 1 to rowCount. Each char16_t of
    // the cell is narrowed to a char, which is enough because the cell holds only digits.
    std::vector<int> tableNumbers() {
        std::vector<int> out;
        const VerseTable& t = session.table();
        for (int r = 1; r <= t.rowCount(); ++r)
            out.push_back(std::stoi(std::string(t.cell(r, numberColumn(t.mode())).begin(),
                                                t.cell(r, numberColumn(t.mode())).end())));
        return out;
    }

    // The process id in the path keeps two runs at once from sharing folders. Verse lists and
    // surah lists each get their own subfolder.
    const fs::path home_ =
        fs::temp_directory_path() / ("mizwar_saved_lists_" + std::to_string(::getpid()));
    ScriptedPrompts prompts;
    Session session{Settings{}, prompts};
    SavedListsWindow window{home_ / "ayate", home_ / "souar"};
};

TEST_F(SavedListsTest, ATableSavedAndShownAgain) {
    showVerses({8, 9, 10});
    // The spaces around the name are dropped, so the file is named x.
    prompts.queueAnswer(u"  x ");
    ASSERT_TRUE(window.saveTable(session.table(), prompts));
    EXPECT_EQ(prompts.questions().back().prompt, u"اختر اسم لهذه الآيات");
    // Each verse number is written as four digits, zero-padded, and followed by CRLF. The last
    // line ends with CRLF too.
    EXPECT_EQ(slurp(home_ / "ayate" / "x.ayate"), "0008\r\n0009\r\n0010\r\n");
    EXPECT_EQ(window.names(), std::vector<std::u16string>{u"x"});

    // The table is reset and the window refreshed before opening, so rows 8 to 10 can only come
    // back from the file.
    session.table().ShowAllVerses();
    window.refresh(TableMode::Verses);
    ASSERT_TRUE(window.openSelected(session.table(), session.corpus(), prompts));
    EXPECT_EQ(tableNumbers(), (std::vector<int>{8, 9, 10}));
    EXPECT_EQ(session.table().cell(2, col::Text), session.corpus().ActiveLine(9));
    EXPECT_EQ(session.table().sortState().column, kNoSort);
    EXPECT_TRUE(prompts.notices().empty());
}

TEST_F(SavedListsTest, SurahTwoAndTheSurahLists) {
    // Surah 2 is verses 8 to 293.
    VerseTable& t = session.table();
    t.ShowAllVerses();
    int n = 0;
    // 293 − 8 + 1 = 286 rows.
    for (int v = 8; v <= 293; ++v)
        t.setVerseRow(++n, v, session.corpus().ActiveLine(v));
    t.keepRows(n, true);
    prompts.queueAnswer(u"البقرة");
    ASSERT_TRUE(window.saveTable(t, prompts));
    const std::string bytes = slurp(home_ / "ayate" / "البقرة.ayate");
    // 286 lines of four digits plus CRLF make 286 × 6 = 1716 bytes. This leaves no room for a
    // header or a byte-order mark.
    EXPECT_EQ(bytes.size(), 1716u);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 286);

    // The surah mode lists its own folder under its own caption.
    t.ShowAllSurahs();
    window.refresh(TableMode::Surahs);
    EXPECT_TRUE(window.names().empty());
    EXPECT_EQ(window.caption(), u"قائمة السُور المحفوظة في الجهاز");
    EXPECT_FALSE(window.hasLists(TableMode::Surahs));
    EXPECT_TRUE(window.hasLists(TableMode::Verses));
    prompts.queueAnswer(u"كلها");
    ASSERT_TRUE(window.saveTable(t, prompts));
    EXPECT_EQ(prompts.questions().back().prompt, u"اختر اسم لهذه السُور");
    const std::string surahs = slurp(home_ / "souar" / "كلها.souar");
    // 114 surahs of three digits plus CRLF make 570 bytes.
    EXPECT_EQ(surahs.size(), 114u * 5u);
    EXPECT_TRUE(surahs.starts_with("001\r\n002\r\n"));
    EXPECT_EQ(window.names(), std::vector<std::u16string>{u"كلها"});
}

TEST_F(SavedListsTest, NamesTheFolderRefuses) {
    showVerses({1, 2});
    // A list another run saved, not yet in the window's list: the folder is asked.
    write(home_ / "ayate" / "x.ayate", "0005\r\n");
    const std::u16string longName(200, u'ع');
    // Five names are refused: the name already taken, a slash, "..", a colon and 200 letters. Each
    // refusal adds exactly one notice.
    for (const std::u16string& name : {std::u16string(u"x"), std::u16string(u"a/b"),
                                       std::u16string(u".."), std::u16string(u"a:b"), longName}) {
        prompts.queueAnswer(name);
        EXPECT_FALSE(window.saveTable(session.table(), prompts))
            << std::string(name.begin(), name.end());
    }
    EXPECT_EQ(prompts.notices().front(), u"هذا الاسم موجود سابقا");
    // After the clash, the window selects the list that already holds the name.
    EXPECT_EQ(window.names()[static_cast<std::size_t>(window.selected())], u"x");
    EXPECT_EQ(prompts.notices().size(), 5u);
    EXPECT_EQ(slurp(home_ / "ayate" / "x.ayate"), "0005\r\n");
    // A cancel or an empty name asks nothing more.
    prompts.queueCancel();
    EXPECT_FALSE(window.saveTable(session.table(), prompts));
    EXPECT_EQ(prompts.notices().size(), 5u);
}

TEST_F(SavedListsTest, HandMadeFiles) {
    struct Case {
        const char* bytes;
        TableMode mode;
        std::vector<int> numbers;
        std::u16string problem;
    };
    // Verse numbers run from 1 to 6236 and surah numbers from 1 to 114. 0000, -3, 6237 and 115 are
    // refused. Line endings may be LF or CRLF, and the last line may lack one. A leading
    // byte-order mark, blank lines and spaces around a number are skipped, but the blank line
    // still counts toward the line number reported. Numbers keep the file's order (2 then 1). On a
    // failure the numbers are empty.
    const Case cases[] = {
        {"8\n9\n10\n", TableMode::Verses, {8, 9, 10}, {}},
        {"\xEF\xBB\xBF"
         "0008\r\n\r\n  12 \r\n6236",
         TableMode::Verses,
         {8, 12, 6236},
         {}},
        {"8\nabc\n9\n",
         TableMode::Verses,
         {},
         u"لا يمكن عرض هذه القائمة : السطر 2 من ملفها ليس رقم آية"},
        {"6237\n",
         TableMode::Verses,
         {},
         u"لا يمكن عرض هذه القائمة : السطر 1 من ملفها ليس رقم آية"},
        {"1\n0000\n",
         TableMode::Verses,
         {},
         u"لا يمكن عرض هذه القائمة : السطر 2 من ملفها ليس رقم آية"},
        {"-3\n", TableMode::Verses, {}, u"لا يمكن عرض هذه القائمة : السطر 1 من ملفها ليس رقم آية"},
        {"114\r\n115\r\n",
         TableMode::Surahs,
         {},
         u"لا يمكن عرض هذه القائمة : السطر 2 من ملفها ليس رقم سورة"},
        {"002\r\n001\r\n", TableMode::Surahs, {2, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const fs::path folder = home_ / (c.mode == TableMode::Verses ? "ayate" : "souar");
        write(folder / (c.mode == TableMode::Verses ? "l.ayate" : "l.souar"), c.bytes);
        // Reads a list by its name alone, through the folder, without the window.
        const SavedListFolder::Read read = SavedListFolder(folder, c.mode).read(u"l");
        EXPECT_EQ(read.numbers, c.numbers);
        EXPECT_EQ(read.problem, c.problem);
    }
}

TEST_F(SavedListsTest, ABadListLeavesTheTableAndDeleteSelectsTheFirst) {
    write(home_ / "ayate" / "ب.ayate", "8\nabc\n");
    write(home_ / "ayate" / "أ.ayate", "1\n");
    write(home_ / "ayate" / "ج.ayatex", "1\n");          // not a list
    // A file with another extension and a folder with the list extension are both left out of the
    // names.
    fs::create_directories(home_ / "ayate" / "د.ayate"); // a folder: not a list
    session.table().ShowAllVerses();
    window.refresh(TableMode::Verses);
    // أ comes first even though ب was written first.
    ASSERT_EQ(window.names(), (std::vector<std::u16string>{u"أ", u"ب"}));
    window.select(1);
    EXPECT_FALSE(window.openSelected(session.table(), session.corpus(), prompts));
    EXPECT_EQ(prompts.notices().back(), u"لا يمكن عرض هذه القائمة : السطر 2 من ملفها ليس رقم آية");
    // The failed open leaves all 6236 verse rows in the table.
    EXPECT_EQ(session.table().rowCount(), 6236);

    // Removing ب at index 1 moves the selection to index 0. The hint stays non-empty while some
    // list is selected.
    ASSERT_TRUE(window.removeSelected(prompts));
    EXPECT_FALSE(fs::exists(home_ / "ayate" / "ب.ayate"));
    EXPECT_EQ(window.selected(), 0);
    EXPECT_FALSE(window.hint().empty());
    ASSERT_TRUE(window.removeSelected(prompts));
    EXPECT_TRUE(window.names().empty());
    EXPECT_EQ(window.selected(), -1);
    EXPECT_TRUE(window.hint().empty());
    // With no list left and the selection at -1, removal returns false.
    EXPECT_FALSE(window.removeSelected(prompts));
}

} // namespace
} // namespace mizwar
