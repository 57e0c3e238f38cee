/*
 * Checks the letter box, which lists how often each letter, or each mark in marks mode, occurs in
 * the rows shown. Each result is compared with counts the test makes by its own plain scans. The
 * box lives in the Session's LetterBoxState: showing a row or counting table rows fills it. Its
 * order, reversal, clicks, typed characters and the letters-sum box all read the lines it holds.
 * The sum box and a chosen-letters measure write to the VerseTable's info label and measure
 * column. Order and placement go into an IniFile at exit for the next session.
 */
#include "base/ini_file.h"
#include "corpus/corpus_store.h"
#include "corpus/corpus_tables.h"
#include "counting/counting_primitives.h"
#include "letterbox/letter_box_lines.h"
#include "letterbox/letter_box_state.h"
#include "letterbox/letters_sum.h"
#include "session/corpus_switches.h"
#include "session/session.h"
#include "session/start_up.h"
#include "support/letter_folding.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace mizwar {
namespace {

// ---- the test's own counting: plain scans ------------------------------------------------------

// The letter a character counts as under `Alphabetical` with the default options: the written forms
// of alef, ya, waw and ha folded, hamza kept; 0 for anything that is no letter.
char16_t plainAlphabeticalKey(char16_t c) {
    // Letters are U+0621 to U+064A without tatweel U+0640. The fold maps written forms onto their
    // letter, and 0 means skip.
    const bool letter = c >= u'\u0621' && c <= u'\u064A' && c != u'\u0640';
    return letter ? mizwar::testing::foldedLetterForm(c) : 0;
}

// These are the 29 letters in the box's alphabetical order, hamza first. Each one not counted gets
// a 0 line.
const std::u16string_view kAlphabeticalLetters = u"ءابتثجحخدذرزسشصضطظعغفقكلمنهوي";
// These are the eight marks a marks-mode box counts. The dagger alef is not among them.
const std::u16string_view kMarks = u"\u064E\u064B\u064F\u064C\u0650\u064D\u0652\u0651";

std::map<char16_t, std::int64_t> plainLetterCounts(std::u16string_view text) {
    std::map<char16_t, std::int64_t> counts;
    // A zero key is skipped, so the map holds only letters that occur.
    for (char16_t c : text)
        if (const char16_t k = plainAlphabeticalKey(c))
            ++counts[k];
    return counts;
}

std::int64_t plainMarks(std::u16string_view text) {
    return std::count_if(text.begin(), text.end(),
                         [](char16_t c) { return kMarks.find(c) != std::u16string_view::npos; });
}

std::u16string decimal(std::int64_t n) {
    const std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

std::u16string padded(std::int64_t n, std::size_t width) {
    std::u16string d = decimal(n);
    // Pads on the left to the width: padded(4, 3) is 004. A number as wide or wider is left as it
    // is.
    return std::u16string(d.size() < width ? width - d.size() : 0, u'0') + d;
}

// The prime factors by the test's own trial division.
std::u16string plainFactors(std::int64_t n) {
    std::u16string out;
    // n shrinks as factors are divided out, so the loop stops at the square root of what remains.
    // Anything left above 1 is a last factor. For 360 this gives 2.2.2.3.3.5.
    for (std::int64_t d = 2; d * d <= n; ++d)
        for (; n % d == 0; n /= d)
            out += decimal(d) + u".";
    if (n > 1)
        out += decimal(n) + u".";
    // The trailing full stop is dropped. For 0 or 1 nothing was written, so the result is empty.
    if (!out.empty())
        out.pop_back();
    return out;
}

// The entry lines of a box, and their counts by name.
std::vector<std::u16string> entries(const LetterBoxLines& lines) {
    // entryBlock gives a half-open range of the line indexes that hold count entries.
    const auto [first, last] = entryBlock(lines);
    return {lines.begin() + static_cast<std::ptrdiff_t>(first),
            lines.begin() + static_cast<std::ptrdiff_t>(last)};
}

std::map<std::u16string, std::int64_t> entryCounts(const LetterBoxLines& lines) {
    std::map<std::u16string, std::int64_t> counts;
    for (const std::u16string& line : entries(lines)) {
        // The count lies between the leading space and " = ", and the name follows it. So " 004 =
        // ل" gives ل with count 4.
        const auto eq = line.find(u" = ");
        counts[line.substr(eq + 3)] = std::stoll(
            std::string(line.begin() + 1, line.begin() + static_cast<std::ptrdiff_t>(eq)));
    }
    return counts;
}

// The whole box as the test builds it for a text under `Alphabetical`, most frequent first (ties by
// the letter, reversed with the rest).
LetterBoxLines plainDescendingBox(std::u16string_view text, std::size_t width) {
    const auto counts = plainLetterCounts(text);
    std::vector<std::pair<std::int64_t, char16_t>> sorted;
    for (const auto& [letter, n] : counts)
        sorted.push_back({n, letter});
    // Reverse iterators sort the pairs descending, by count and then by letter code. Ties
    // therefore come in reverse letter order.
    std::sort(sorted.rbegin(), sorted.rend());
    // The box has a head line with the number of letters found, then a rule and the padded
    // entries. Next come a rule, the count not found out of 29, and another rule. Last is a 0 line
    // for each absent letter in alphabetical order.
    LetterBoxLines box{u"الحروف " + decimal(static_cast<std::int64_t>(sorted.size())),
                       u"----------------"};
    for (const auto& [n, letter] : sorted)
        box.push_back(u" " + padded(n, width) + u" = " + letter);
    box.push_back(u" ----------------");
    box.push_back(u"حروف لم تذكر " + decimal(static_cast<std::int64_t>(29 - sorted.size())));
    box.push_back(u" ----------------");
    for (char16_t letter : kAlphabeticalLetters)
        if (!counts.contains(letter))
            box.push_back(std::u16string(u"0 = ") + letter);
    return box;
}

class LetterBoxTest : public ::testing::Test {
protected:
    // Every verse is shown from the start, so any verse has a table row.
    LetterBoxTest() : session_(Settings{}, prompts_) { session_.table().ShowAllVerses(); }

    StatementContext ctx() { return session_.statementContext(); }
    VerseTable& table() { return session_.table(); }
    LetterBoxState& box() { return session_.letterBox(); }
    const CountingOptions& counting() { return session_.corpus().countingOptions(); }
    // For example, verse 255 of surah 2 lies 254 rows after the surah's first verse.
    static int rowOf(int s, int v) { return CorpusTables::FirstVerseOf(s) + v - 1; }
    const std::u16string& verse(int s, int v) { return table().cell(rowOf(s, v), col::Text); }

    ScriptedPrompts prompts_;
    Session session_;
};

// ---- filling ------------------------------------------------------------------------------------

TEST_F(LetterBoxTest, FirstVerseAlphabeticalMostFrequentFirst) {
    // Showing a row fills the box for it, with entries three digits wide.
    table().ShowRow(1);
    const LetterBoxLines& lines = box().lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], u"الحروف 10");
    EXPECT_EQ(lines[2], u" 004 = ل");
    EXPECT_NE(std::find(lines.begin(), lines.end(), u"حروف لم تذكر 19"), lines.end());
    EXPECT_EQ(lines, plainDescendingBox(verse(1, 1), 3));
}

TEST_F(LetterBoxTest, OrdersOfTheEntries) {
    table().ShowRow(1);
    // First appearance lists the letters in the order the verse first uses them.
    box().chooseOrder(LetterOrder::FirstAppearance, counting());
    std::u16string firstSeen;
    for (const std::u16string& line : entries(box().lines()))
        firstSeen += line.back();
    EXPECT_EQ(firstSeen, u"بسمالهرحني");

    // Ascending is the descending order read backwards, ties included.
    box().chooseOrder(LetterOrder::Descending, counting());
    std::vector<std::u16string> descending = entries(box().lines());
    box().chooseOrder(LetterOrder::Ascending, counting());
    // Ascending must mirror descending exactly, so ties swap places too.
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(entries(box().lines()), descending);

    // Alphabetical: the letters of the alphabet that occur, in the alphabet's order.
    box().chooseOrder(LetterOrder::Alphabetical, counting());
    std::u16string alphabetical;
    for (const std::u16string& line : entries(box().lines()))
        alphabetical += line.back();
    std::u16string expected;
    for (char16_t c : kAlphabeticalLetters)
        if (firstSeen.find(c) != std::u16string::npos)
            expected += c;
    EXPECT_EQ(alphabetical, expected);
}

TEST_F(LetterBoxTest, EntriesSumToTheLettersAndMarksOfTexts) {
    // The texts differ in size: one long verse, three verses joined by spaces, a whole surah, and
    // the longest verse.
    const std::vector<std::u16string> texts = {
        verse(2, 255), verse(112, 1) + u" " + verse(112, 2) + u" " + verse(112, 3),
        session_.corpus().SurahTexts()[107], verse(2, 282)};
    for (const std::u16string& text : texts) {
        CountingOptions letters = counting();
        const LetterBoxLines box = BuildLetterBoxLines(text, letters, LetterOrder::Descending, 3);
        const auto counts = entryCounts(box);
        const auto plain = plainLetterCounts(text);
        std::int64_t sum = 0, plainSum = 0;
        for (const auto& [name, n] : counts)
            sum += n;
        for (const auto& [letter, n] : plain) {
            plainSum += n;
            EXPECT_EQ(counts.at(std::u16string(1, letter)), n);
        }
        EXPECT_EQ(sum, plainSum);
        // The box total must also equal the library's own letter count under the same options.
        EXPECT_EQ(sum, CountLetters(text, letters));

        CountingOptions marks = letters;
        // In marks mode the entries count marks, and the second line carries their total.
        marks.marksInLetterBox = true;
        const LetterBoxLines markBox = BuildLetterBoxLines(text, marks, LetterOrder::Descending, 3);
        std::int64_t markSum = 0;
        for (const auto& [name, n] : entryCounts(markBox))
            markSum += n;
        EXPECT_EQ(markSum, plainMarks(text));
        EXPECT_EQ(markSum, CountDiacritics(text, marks));
        EXPECT_EQ(markBox[1], u"المجموع " + decimal(markSum));
    }
}

TEST_F(LetterBoxTest, MarklessTextInMarksMode) {
    CountingOptions o = counting();
    o.marksInLetterBox = true;
    for (bool dagger : {false, true}) {
        o.daggerAlefIsMark = dagger;
        const LetterBoxLines lines =
            BuildLetterBoxLines(u"بسم الله", o, LetterOrder::Descending, 3);
        // With dagger alef counted as a mark, nine marks are absent, otherwise eight. The box is
        // six fixed lines plus one 0 line for each absent mark.
        const std::size_t absent = dagger ? 9 : 8;
        ASSERT_EQ(lines.size(), 6 + absent);
        EXPECT_EQ(lines[0], u"الحركات 0");
        EXPECT_EQ(lines[1], u"المجموع 0");
        EXPECT_EQ(lines[4], u"حركات لم تذكر " + decimal(static_cast<std::int64_t>(absent)));
        EXPECT_TRUE(entries(lines).empty());
        for (std::size_t i = 6; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].substr(0, 4), u"0 = ");
        EXPECT_EQ(lines.back(), dagger ? u"0 = ألف خنجرية" : u"0 = شدة");
    }
}

TEST_F(LetterBoxTest, EmptyTextLeavesTheBoxAsItWas) {
    table().ShowRow(1);
    const LetterBoxLines before = box().lines();
    // An empty text does not clear the box, so the previous row's lines stay.
    box().fill(u"", counting(), 3);
    EXPECT_EQ(box().lines(), before);
}

TEST_F(LetterBoxTest, ReversingTwiceRestoresTheOrder) {
    table().ShowRow(rowOf(2, 255));
    const LetterBoxLines before = box().lines();
    box().reverse();
    const auto [first, last] = entryBlock(before);
    ASSERT_LT(first, last);
    for (std::size_t i = 0; i < before.size(); ++i) {
        const bool inBlock = i >= first && i < last;
        // Only the entry block is mirrored. The head, rules and absent lines keep their places.
        EXPECT_EQ(box().lines()[i], inBlock ? before[first + last - 1 - i] : before[i]);
    }
    box().reverse();
    EXPECT_EQ(box().lines(), before);
}

TEST_F(LetterBoxTest, WidthFollowsTheTableModeAndTheRowsCounted) {
    table().ShowAllSurahs();
    // With all surahs shown, one row counts a whole surah, and its entries are four digits wide.
    table().ShowRow(1);
    EXPECT_EQ(box().lines()[2].size(), std::u16string(u" 0000 = x").size());

    // The whole table: every verse joined, five digits, each letter as the plain scan counts it.
    table().ShowAllVerses();
    // The whole table of verses needs five digits. It must equal one plain scan of all verse texts
    // joined by spaces.
    box().countTableRows(ctx());
    std::u16string all;
    for (int r = 1; r <= table().rowCount(); ++r)
        all += table().cell(r, col::Text) + u" ";
    EXPECT_EQ(box().lines(), plainDescendingBox(all, 5));
}

// ---- the box's commands
// --------------------------------------------------------------------------

TEST_F(LetterBoxTest, ClicksFactoriseEntriesAndGiveTheRowLineElsewhere) {
    table().ShowRow(1);
    const LetterBoxLines& lines = box().lines();
    const std::u16string rowLine = table().rowInfoLine();
    ASSERT_FALSE(rowLine.empty());
    struct Case {
        std::size_t index;
        std::u16string label;
    } cases[] = {
        {0, rowLine},                            // the head line "الحروف 10"
        {1, rowLine},                            // its separator
        {2, u"2.2 = 4"},                         // " 004 = ل"
        {lines.size() - 1, rowLine},             // a "0 = " line
        {entryBlock(lines).second + 1, rowLine}, // "حروف لم تذكر 19"
    };
    for (const Case& c : cases) {
        // The label is first set to x, so a click that changed nothing would fail.
        table().setInfoLabel(u"x");
        box().clickLine(ctx(), c.index);
        EXPECT_EQ(table().infoLabel(), c.label) << c.index;
    }
}

TEST_F(LetterBoxTest, TypedLetterFindsItsLineAndClickedLetterItsPlaces) {
    table().ShowRow(1);
    EXPECT_EQ(box().lineOfTypedCharacter(u'ل'), 2u);
    EXPECT_FALSE(box().lineOfTypedCharacter(u'x'));

    const std::u16string& text = verse(1, 1);
    // Each character that folds to ا is one hit of length 1 at its index.
    std::vector<HitRange> expected;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (plainAlphabeticalKey(text[i]) == u'ا')
            expected.push_back({static_cast<int>(i), 1});
    const auto alef = std::find(box().lines().begin(), box().lines().end(), u" 003 = ا");
    ASSERT_NE(alef, box().lines().end());
    const auto index = static_cast<std::size_t>(alef - box().lines().begin());
    EXPECT_EQ(box().letterHits(index, text, counting()), expected);
    // The head line is not an entry, so it marks nothing.
    EXPECT_TRUE(box().letterHits(0, text, counting()).empty());
}

TEST_F(LetterBoxTest, LettersForTheSearchAndSumBoxes) {
    table().ShowRow(1);
    box().chooseOrder(LetterOrder::FirstAppearance, counting());
    // Search-box letters are joined by full stops and sum-box letters by spaces, both in the box's
    // current order.
    EXPECT_EQ(box().lettersForSearchBox(false), u"ب.س.م.ا.ل.ه.ر.ح.ن.ي");
    EXPECT_EQ(box().lettersForSumBox(false), u"ب س م ا ل ه ر ح ن ي");
    CountingOptions marks = counting();
    marks.marksInLetterBox = true;
    // Refilling in marks mode keeps first-appearance order. The expected search text is the
    // verse's marks as they first occur.
    box().refill(marks);
    std::u16string seen;
    for (char16_t c : verse(1, 1))
        if (kMarks.find(c) != std::u16string_view::npos && seen.find(c) == std::u16string::npos)
            seen += c;
    std::u16string joined;
    for (char16_t c : seen)
        joined += (joined.empty() ? u"" : u".") + std::u16string(1, c);
    EXPECT_EQ(box().lettersForSearchBox(true), joined);
}

// ---- the letters-sum box
// -------------------------------------------------------------------------

TEST_F(LetterBoxTest, LettersSumReadsTheBox) {
    table().ShowRow(1);
    CorpusStore& corpus = session_.corpus();
    // Sets the once option, then the letters, then result-only, and reads the sum, which also
    // becomes the table's info label.
    const auto sumOf = [&](std::u16string_view text, bool once, bool resultOnly) {
        CorpusSwitches(session_).setCountingOption(&CountingOptions::chosenLettersOnce, once);
        box().setChosenLetters(corpus, table(), text);
        box().setResultOnly(resultOnly);
        return box().lettersSum(ctx());
    };
    // The label gives the letters, their counts joined by +, the total and its factorisation. Here
    // ا 3 and ل 4 give 7. ل alone gives 4, factorised as 2.2.
    EXPECT_EQ(sumOf(u"ال", false, false).label, u"ا ل : 3+4 = 7 = 7");
    EXPECT_EQ(table().infoLabel(), u"ا ل : 3+4 = 7 = 7");
    // With the once option the repeated ل counts once, so الل sums like ال.
    EXPECT_EQ(sumOf(u"الل", true, false).label, u"ا ل : 3+4 = 7 = 7");
    EXPECT_EQ(sumOf(u"الل", false, false).label, u"ا ل ل : 3+4+4 = 11 = 11");
    // Result-only keeps just the total and its factors.
    EXPECT_EQ(sumOf(u"ال", false, true).label, u"7 = 7");
    EXPECT_EQ(sumOf(u"ل", false, false).label, u"ل : 4 = 2.2");
    // A letter the box does not list adds nothing; a written form counts as its letter.
    EXPECT_EQ(sumOf(u"أص", false, false).label, u"أ ص : 3+0 = 3 = 3");

    // A number beyond 14 digits is refused: the box shows the sentence, and there is no total.
    using Kind = LettersSumResult::Kind;
    const struct {
        std::u16string text;
        std::u16string label;
        Kind kind;
    } numbers[] = {
        {u"360", plainFactors(360) + u" = 360", Kind::Factorisation},
        {u"٣٦٠", plainFactors(360) + u" = ٣٦٠", Kind::Factorisation},
        {u"99999999999973", plainFactors(99999999999973) + u" = 99999999999973",
         Kind::Factorisation},
        {u"123456789012345", u"لا يمكنك تجاوز 14 رقما", Kind::Refused},
    };
    // A typed number is factorised instead of summed, and the label keeps its typed digits,
    // Arabic-Indic included. At most 14 digits are accepted.
    for (const auto& n : numbers) {
        const LettersSumResult r = sumOf(n.text, false, false);
        EXPECT_EQ(r.kind, n.kind);
        if (n.kind == Kind::Refused) {
            EXPECT_EQ(r.total, 0);
        }
        EXPECT_EQ(r.label, n.label);
        EXPECT_EQ(table().infoLabel(), n.label);
    }

    // Nothing to sum: the row's line comes back.
    table().setInfoLabel(u"x");
    // Text with no letters gives Nothing, and the label returns to the row's line.
    EXPECT_EQ(sumOf(u"؟ !", false, false).kind, LettersSumResult::Kind::Nothing);
    EXPECT_EQ(table().infoLabel(), table().rowInfoLine());
}

// In marks mode the sum box reads a shadda typed after its vowel as the text writes it: the same
// terms and total as the stored order, the total that of a plain count of the two marks.
TEST_F(LetterBoxTest, LettersSumReadsAShaddaTypedAfterItsVowelAsTheTextWritesIt) {
    CountingOptions marks = counting();
    marks.marksInLetterBox = true;
    const std::u16string text = verse(1, 1);
    const LetterBoxLines lines = BuildLetterBoxLines(text, marks, LetterOrder::Descending, 3);
    // Fatha typed before shadda is compared with the stored order of shadda then fatha.
    const LettersSumResult typed = LettersSum(u"\u064E\u0651", lines, marks, false);
    const LettersSumResult stored = LettersSum(u"\u0651\u064E", lines, marks, false);
    EXPECT_EQ(typed.kind, LettersSumResult::Kind::Sum);
    EXPECT_EQ(typed.label, stored.label);
    // The total is the verse's count of both marks, found by a plain scan.
    EXPECT_EQ(typed.total, std::count(text.begin(), text.end(), u'\u0651') +
                               std::count(text.begin(), text.end(), u'\u064E'));
    EXPECT_TRUE(typed.label.starts_with(DiacriticName(u'\u0651')));
}

TEST_F(LetterBoxTest, ChosenLettersRecomputeTheMeasureColumnAndForgetItsSort) {
    // The column is sorted on the chosen-letters measure first, so a dropped sort can be seen.
    CorpusSwitches(session_).chooseColumnMeasure(ColumnMeasureChoice::ChosenLettersSum);
    table().SortTable(col::Measure);
    ASSERT_EQ(table().sortState().column, col::Measure);
    // New letters report a change, recompute the column and clear its sort.
    EXPECT_TRUE(box().setChosenLetters(session_.corpus(), table(), u"لأ"));
    EXPECT_NE(table().sortState().column, col::Measure);
    std::int64_t total = 0;
    for (int r = 1; r <= table().rowCount(); ++r) {
        const auto counts = plainLetterCounts(table().cell(r, col::Text));
        // أ folds to ا, so each row is its count of ل plus its count of ا.
        const std::int64_t expected = (counts.contains(u'ل') ? counts.at(u'ل') : 0) +
                                      (counts.contains(u'ا') ? counts.at(u'ا') : 0);
        ASSERT_EQ(table().cell(r, col::Measure), decimal(expected)) << r;
        total += expected;
    }
    // The row info line carries the column's total.
    EXPECT_NE(table().rowInfoLine().find(decimal(total)), std::u16string::npos);
    // The same text again changes nothing.
    EXPECT_FALSE(box().setChosenLetters(session_.corpus(), table(), u"لأ"));
}

// ---- across a restart
// ------------------------------------------------------------------------------

TEST(LetterBoxSettings, OrderAndPlacementAreKeptOverARestart) {
    ScriptedPrompts prompts;
    IniFile ini;
    {
        // A first session with default settings has descending order and the box not below the
        // display.
        Session first(Settings{}, prompts);
        EXPECT_EQ(first.letterBox().order(), LetterOrder::Descending);
        EXPECT_FALSE(first.letterBox().belowDisplay());
        first.letterBox().chooseOrder(LetterOrder::FirstAppearance,
                                      first.corpus().countingOptions());
        first.letterBox().switchPlacement();
        // Writing at exit stores the new order as 3 under F1 / Nhor and the placement as true
        // under lis / box.
        writeSessionAtExit(first, ini);
    }
    EXPECT_EQ(ini.readText(u"F1", u"Nhor", u""), u"3");
    EXPECT_TRUE(ini.readBool(u"lis", u"box", false));
    // A second session built from that ini starts with both choices.
    Session second(Settings::readFrom(ini), prompts);
    EXPECT_EQ(second.letterBox().order(), LetterOrder::FirstAppearance);
    EXPECT_TRUE(second.letterBox().belowDisplay());
}

} // namespace
} // namespace mizwar
