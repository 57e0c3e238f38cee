// The command elements: a list of elements under a combination mode, on the standard orthography
// without marks, where the figures are checked by the engine's tests with plain scans of their
// own; and the command against the element list's search run here.

#include "base/utf.h"
#include "cli/cli_runner.h"
#include "corpus/corpus_store.h"
#include "corpus/corpus_tables.h"
#include "counting/number_text.h"
#include "element_lists/element_list_window.h"
#include "search/search_state.h"
#include "session/root_commands.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "support/temp_home.h"
#include "table/verse_table.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using mizwar::test::CliRun;
using mizwar::test::linesOf;
using mizwar::test::runCli;

// In preceding mode the run gives 46 verse rows and a total line.
TEST(ElementsCommand, VersesOfAListInOrderWithPrecedence) {
    const CliRun r =
        runCli({"elements", "قال", "موسى", "--combine", "preceding", "--rendering", "6"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), 47u);
    EXPECT_EQ(lines.back().rfind("total\t46 verses\t", 0), 0u) << lines.back();
    // With precedence is narrower than in list order.
    const CliRun ordered =
        runCli({"elements", "قال", "موسى", "--combine", "ordered", "--rendering", "6"});
    ASSERT_EQ(ordered.exitCode, 0) << ordered.err;
    // Ordered mode gives more lines than preceding mode, so preceding is the narrower one.
    EXPECT_GT(linesOf(ordered.out).size(), lines.size());

    // The same list from a file with empty and repeated lines.
    mizwar::testing::TempHome temp;
    const auto file = temp.base() / "list.txt";
    // Blank lines, a CRLF blank line and a repeat of قال must give output identical to the two
    // arguments.
    mizwar::testing::writeBytes(file, "قال\n\r\n\nموسى\nقال\n");
    const CliRun fromFile =
        runCli({"elements", "--file", file.string(), "--combine", "preceding", "--rendering", "6"});
    ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, r.out);

    // The same list saved by the element list window under a name, in the data folder.
    const mizwar::SavedElementLists lists(temp.home() / "qaima");
    // The list saved under temp.home() is the one that --list finds by name.
    ASSERT_EQ(lists.save(u"تجربة", mizwar::SavedListKind::Ordinary, {u"قال", u"موسى"}).state,
              mizwar::SavedElementLists::SaveOutcome::State::Saved);
    const CliRun saved =
        runCli({"elements", "--list", "تجربة", "--combine", "preceding", "--rendering", "6"});
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    EXPECT_EQ(saved.out, r.out);
    // Of the other kind there is none.
    const CliRun otherKind =
        runCli({"elements", "--root-list", "تجربة", "--combine", "preceding", "--rendering", "6"});
    EXPECT_EQ(otherKind.exitCode, 1);
    EXPECT_NE(otherKind.err.find("هذا الملف لا وجود له"), std::string::npos) << otherKind.err;
}

TEST(ElementsCommand, WordsLeaveOutPhrases) {
    const CliRun both =
        runCli({"elements", "قال موسى", "موسى", "--combine", "any", "--words", "--rendering", "6"});
    ASSERT_EQ(both.exitCode, 0) << both.err;
    const CliRun alone =
        runCli({"elements", "موسى", "--combine", "any", "--words", "--rendering", "6"});
    ASSERT_EQ(alone.exitCode, 0) << alone.err;
    EXPECT_EQ(both.out, alone.out);
    const auto lines = linesOf(alone.out);
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(lines[1], "التسلسل\tالكلمة\tالحروف\tالتكرار");
    // Each word row after the two header lines holds the element.
    for (std::size_t i = 2; i < lines.size(); ++i)
        EXPECT_NE(lines[i].find("موسى"), std::string::npos) << lines[i];
}

TEST(ElementsCommand, RefusalsAndWrongCommandLines) {
    const CliRun noMode = runCli({"elements", "قال"});
    // A missing --combine or missing elements are usage errors (2); a missing file or an element
    // of 200 characters is refused (1).
    EXPECT_EQ(noMode.exitCode, 2);
    const CliRun noElements = runCli({"elements", "--combine", "any"});
    EXPECT_EQ(noElements.exitCode, 2);
    const CliRun missing = runCli({"elements", "--file", "/no/such/list.txt", "--combine", "any"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("هذا الملف لا وجود له"), std::string::npos) << missing.err;
    const CliRun tooLong =
        runCli({"elements", std::string(200, 'x'), "--combine", "any", "--rendering", "6"});
    EXPECT_EQ(tooLong.exitCode, 1) << tooLong.out;
}

} // namespace

namespace {

using mizwar::ElementMode;

// The fields of the verse lines of a run: VerseNo, count and words, the "between" lines apart.
struct Printed {
    // Each row is VerseNo, count and words, the last being "" when the line has no fourth field.
    std::vector<std::vector<std::string>> rows;
    // Each entry is the first and last verse of a hit across a verse end, joined by "-".
    std::vector<std::string> between;
};

// Skips empty lines and the total line. A "between" line keeps its fields 1 and 2; any other line
// keeps fields 0, 2 and 3, so field 1 is never compared.
Printed printed(const std::string& out) {
    Printed p;
    for (const std::string& line : linesOf(out)) {
        const std::vector<std::string> fields = mizwar::test::fieldsOf(line);
        if (fields.empty() || fields[0] == "total")
            continue;
        if (fields[0] == "between")
            p.between.push_back(fields[1] + "-" + fields[2]);
        else
            p.rows.push_back({fields[0], fields[2], fields.size() > 3 ? fields[3] : ""});
    }
    return p;
}

// The window's search of `list` on a session of its own: its table's rows as the command prints
// them.
Printed windowRows(const std::vector<std::u16string>& list, ElementMode mode, bool roots,
                   bool between, mizwar::TextRendering rendering) {
    // Builds a separate session from the embedded data under the given rendering, runs the
    // window's search, and reads its table into the same shape that printed gives.
    mizwar::ScriptedPrompts prompts;
    mizwar::CorpusStore corpus = mizwar::CorpusStore::fromEmbeddedData();
    corpus.SetRendering(rendering);
    mizwar::Session session(mizwar::Settings{}, prompts, std::move(corpus));
    if (roots) {
        // The toggle must turn roots on; EXPECT lets the test go on, so the rows still show the
        // damage if it fails.
        EXPECT_TRUE(mizwar::ToggleRootState(session));
    }
    session.searchOptions().BetweenVerses = between;
    mizwar::ElementVerseSearch(session.searchContext(), list, mode, false, false,
                               roots ? &session.roots() : nullptr);
    Printed p;
    const mizwar::VerseTable& table = session.table();
    // DigitsToInt turns the table's digit strings into plain decimal strings so they compare with
    // the command's output. Hits fill the third field only for roots.
    if (!table.isEmpty())
        for (const mizwar::ResultRow& r : table.rows())
            p.rows.push_back({std::to_string(mizwar::DigitsToInt(r[mizwar::col::VerseNo])),
                              std::to_string(mizwar::DigitsToInt(r[mizwar::col::Repetition])),
                              roots ? mizwar::utf16ToUtf8(r[mizwar::col::Hits]) : ""});
    for (const mizwar::BetweenVersesRow& b : session.searchState().betweenVerses.rows)
        p.between.push_back(std::to_string(mizwar::CorpusTables::SurahOf(b.firstVerse)) + ":" +
                            std::to_string(mizwar::CorpusTables::VerseInSurah(b.firstVerse)) + "-" +
                            std::to_string(mizwar::CorpusTables::SurahOf(b.lastVerse)) + ":" +
                            std::to_string(mizwar::CorpusTables::VerseInSurah(b.lastVerse)));
    return p;
}

TEST(ElementsCommand, RootsGiveTheWindowsRows) {
    // The command's mode names paired with the window's modes; each is run on the Uthmani text
    // (rendering 3).
    const std::pair<const char*, ElementMode> modes[] = {
        {"same-edge", ElementMode::BeginsAndEndsWithSame},
        {"begins-ends", ElementMode::BeginsAndEnds},
        {"all", ElementMode::AllAnyOrder},
        {"any-once", ElementMode::AtLeastOneCountedOnce},
    };
    for (const auto& [name, mode] : modes) {
        const CliRun r =
            runCli({"elements", "قول", "علم", "--combine", name, "--roots", "--rendering", "3"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const Printed got = printed(r.out);
        const Printed want =
            windowRows({u"قول", u"علم"}, mode, true, false, mizwar::TextRendering::Uthmani);
        // A non-empty expectation keeps the comparison below from passing on two empty lists.
        EXPECT_FALSE(want.rows.empty()) << name;
        EXPECT_EQ(got.rows, want.rows) << name;
    }
    // The roots of the text that hold an element, as the sorting window lists them.
    const CliRun words = runCli({"elements", "علم", "--combine", "any", "--roots", "--words"});
    ASSERT_EQ(words.exitCode, 0) << words.err;
    const auto lines = linesOf(words.out);
    ASSERT_GT(lines.size(), 2u);
    // With --roots --words the listing is of roots, so its header starts with "الجذور ".
    EXPECT_EQ(lines[0].rfind("الجذور ", 0), 0u) << lines[0];
    for (std::size_t i = 2; i < lines.size(); ++i)
        EXPECT_NE(lines[i].find("علم"), std::string::npos) << lines[i];
    // Without the word division of the Uthmani text there are no roots to search.
    const CliRun noRoots =
        runCli({"elements", "قول", "--combine", "any", "--roots", "--rendering", "6"});
    EXPECT_EQ(noRoots.exitCode, 2);
}

TEST(ElementsCommand, BetweenListsTheHitsAcrossVerseEndsOfEveryElement) {
    const CliRun r = runCli({"elements", "الرحيم الحمد", "العالمين الرحمن", "--combine", "any",
                             "--between", "--rendering", "6"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Printed got = printed(r.out);
    // The command's "any" is checked against ElementMode::AtLeastOne, and rendering 6 against
    // StandardWithoutMarks.
    const Printed want = windowRows({u"الرحيم الحمد", u"العالمين الرحمن"}, ElementMode::AtLeastOne,
                                    false, true, mizwar::TextRendering::StandardWithoutMarks);
    EXPECT_EQ(got.rows, want.rows);
    ASSERT_FALSE(want.between.empty());
    EXPECT_EQ(got.between, want.between);
    // The total line also counts the hits across verse ends, as "<n> between".
    EXPECT_NE(r.out.find("\t" + std::to_string(want.between.size()) + " between\n"),
              std::string::npos)
        << r.out;
}

} // namespace
