/*
 * Tests the statement panel: a verse's or surah's row statement, the summaries of several rows and
 * of the whole table, and the selection statement, which counts a selected text's repetitions and
 * its place among them. Expected figures come from the test's own scans (a letter range, a dot
 * table, words split at spaces, non-overlapping occurrences) rather than from the counting code.
 * The fixture builds a Session with a chosen rendering code and shows every verse. The panel
 * follows the current row or selection only after StatementState::setExpanded(true). Lines are
 * looked up by label, optionally after a heading, because the same labels repeat under several
 * headings.
 */
#include "corpus/corpus_store.h"
#include "counting/number_text.h"
#include "session/session.h"
#include "statements/row_statement.h"
#include "statements/rows_summary.h"
#include "statements/selection_statement.h"
#include "statements/statement_state.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace mizwar {
namespace {

// ---- the test's own counting: plain scans of the text ------------------------------------------

bool plainLetter(char16_t c) {
    // Counts the Arabic block U+0621 to U+064A, minus the tatweel U+0640, plus alef wasla U+0671.
    // Diacritic marks from U+064B on fall outside, so marked and unmarked text give the same
    // letter count.
    return (c >= u'\u0621' && c <= u'\u064A' && c != u'\u0640') || c == u'\u0671';
}

std::int64_t plainLetters(std::u16string_view text) {
    std::int64_t n = 0;
    for (char16_t c : text)
        n += plainLetter(c) ? 1 : 0;
    return n;
}

// The dots of the letters of a text without marks.
std::int64_t plainDots(std::u16string_view text) {
    // Letters in one, two and three get that many dots; every other character gets 0. For example,
    // «بيت» gives 1 + 2 + 2 = 5.
    const std::u16string_view one = u"بجخذزضظغفن", two = u"تقية", three = u"ثش";
    std::int64_t n = 0;
    for (char16_t c : text)
        n += one.find(c) != std::u16string_view::npos     ? 1
             : two.find(c) != std::u16string_view::npos   ? 2
             : three.find(c) != std::u16string_view::npos ? 3
                                                          : 0;
    return n;
}

// A word is counted at each non-space character that follows a space or the start. Leading,
// trailing and repeated spaces add nothing, and an empty text gives 0. Only U+0020 separates
// words.
std::int64_t plainWords(std::u16string_view text) {
    std::int64_t n = 0;
    bool inWord = false;
    for (char16_t c : text) {
        const bool space = c == u' ';
        if (!space && !inWord)
            ++n;
        inWord = !space;
    }
    return n;
}

// Occurrences of `word` in `text`, each starting after the end of the one before.
std::int64_t plainOccurrences(std::u16string_view text, std::u16string_view word) {
    // The next search starts after the whole match, so overlapping hits are not counted: "aaaa"
    // holds "aa" twice.
    std::int64_t n = 0;
    for (std::size_t p = text.find(word); p != std::u16string_view::npos;
         p = text.find(word, p + word.size()))
        ++n;
    return n;
}

std::u16string decimal(std::int64_t n) {
    const std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

// ---- helpers
// -------------------------------------------------------------------------------------

Settings settingsWithRendering(const char16_t* code) {
    // Only the rendering code changes; every other setting keeps its default.
    Settings s;
    s.main.renderingCode = code;
    return s;
}

std::vector<std::u16string> texts(const StatementLines& lines) {
    std::vector<std::u16string> out;
    for (const StatementLine& l : lines)
        out.push_back(l.text());
    return out;
}

// Compares each line's full text, label and value together, so the expected strings must match
// exactly.
bool hasLine(const StatementLines& lines, std::u16string_view text) {
    for (const StatementLine& l : lines)
        if (l.text() == text)
            return true;
    return false;
}

// The value of the first line with this label after the line `after` (from the start when empty).
std::int64_t valueOf(const StatementLines& lines, std::u16string_view label,
                     std::u16string_view after = {}, int skip = 0) {
    // With a non-empty after, searching begins on the line following the first label containing
    // after; that heading line is never itself a match. Lines with no value are skipped, and skip
    // passes over that many matches. A miss records a test failure and returns -1.
    bool started = after.empty();
    for (const StatementLine& l : lines) {
        if (!started) {
            started = l.label.find(after) != std::u16string::npos;
            continue;
        }
        if (l.label == label && l.value) {
            if (skip-- > 0)
                continue;
            return *l.value;
        }
    }
    ADD_FAILURE() << "no line with this label";
    return -1;
}

// The value after a number line: its reverse ("     العكس ").
std::int64_t reverseOf(const StatementLines& lines, std::u16string_view label,
                       std::u16string_view after) {
    // The reverse figure is taken from the line right after the matching number line, so this
    // relies on the two lines being adjacent. The i + 1 bound ensures that next line exists.
    bool started = false;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (!started) {
            started = lines[i].label.find(after) != std::u16string::npos;
            continue;
        }
        if (lines[i].label == label && lines[i + 1].value)
            return *lines[i + 1].value;
    }
    ADD_FAILURE() << "no reverse line";
    return -1;
}

class StatementTest : public ::testing::Test {
protected:
    // Defaults to rendering code "3" and shows every verse, so table rows follow the verses in
    // order.
    explicit StatementTest(const char16_t* rendering = u"3")
        : session_(settingsWithRendering(rendering), prompts_) {
        session_.table().ShowAllVerses();
    }
    // A fresh context on each call, so it reflects the session's current settings and table.
    StatementContext ctx() { return session_.statementContext(); }
    VerseTable& table() { return session_.table(); }
    const CorpusStore& corpus() { return session_.corpus(); }
    // The row of the verse S:V in the full table.
    static int rowOf(int s, int v) { return CorpusTables::FirstVerseOf(s) + v - 1; }

    ScriptedPrompts prompts_;
    Session session_;
};

// ---- the row statement
// ---------------------------------------------------------------------------

TEST_F(StatementTest, FirstAndLastVerseOfTheFullTable) {
    struct Case {
        int surah, verse;
        std::vector<std::u16string> expected;
    };
    // Each number line reads "label value = factors", with the factors joined by dots. For
    // example, 6236 = 2·2·1559, 6235 = 5·29·43, 114 = 2·3·19 and 604 = 2·2·151; 0 and 1 are
    // written as themselves.
    const Case cases[] = {
        {1,
         1,
         {u"        --- الفاتحة الآية 1 ---", u"ترتيب الآية في المصحف 1 = 1",
          u"الآيات السابقة 0 = 0", u"الآيات اللاحقة 6235 = 5.29.43",
          u"الترتيب العكسي 6236 = 2.2.1559", u"ترتيب الآية في الجدول 1 = 1",
          u"ترتيب السورة في المصحف 1 = 1", u"السور اللاحقة 113 = 113",
          u"الترتيب العكسي 114 = 2.3.19", u"ترتيب السورة في الجدول 1 = 1", u"أسبقيتها 1 = 1",
          u"رقم الآية 1 = 1", u"الجزء 1 = 1", u"الحزب 1 = 1", u"الصفحة 1 = 1", u"السورة مـكية"}},
        {114,
         6,
         {u"        --- الناس الآية 6 ---", u"ترتيب الآية في المصحف 6236 = 2.2.1559",
          u"الآيات السابقة 6235 = 5.29.43", u"الآيات اللاحقة 0 = 0", u"الترتيب العكسي 1 = 1",
          u"ترتيب السورة في المصحف 114 = 2.3.19", u"ترتيب السورة في الجدول 114 = 2.3.19",
          u"أسبقيتها 114 = 2.3.19", u"رقم الآية 6 = 2.3", u"الجزء 30 = 2.3.5",
          u"الحزب 60 = 2.2.3.5", u"الصفحة 604 = 2.2.151", u"السورة مـكية"}},
    };
    for (const Case& c : cases) {
        const int r = rowOf(c.surah, c.verse);
        // The row is made current before its statement is built, as the panel does.
        table().ShowRow(r);
        const StatementLines lines = RowStatement(ctx(), r);
        for (const std::u16string& line : c.expected)
            EXPECT_TRUE(hasLine(lines, line)) << "missing in " << c.surah << ":" << c.verse;
        // The counts of the verse text, by the test's own scan.
        const std::u16string& text = table().cell(r, col::Text);
        EXPECT_EQ(valueOf(lines, u"الكلمات "), plainWords(text));
        EXPECT_EQ(valueOf(lines, u"الحروف  "), plainLetters(text));
        // Five groups close with a separator: the number, an empty line and the rule.
        const auto all = texts(lines);
        // Each "--------------" rule must follow an empty line, and the statement holds exactly
        // five of them.
        int rules = 0;
        for (std::size_t i = 1; i < all.size(); ++i) {
            if (all[i] == u"--------------") {
                ++rules;
                EXPECT_EQ(all[i - 1], u"");
            }
        }
        EXPECT_EQ(rules, 5);
    }
    // Surah 114 is the last: the upward walk meets it first.
    const StatementLines last = RowStatement(ctx(), kVerseTotal);
    // After the first reverse-order label, the first «أسبقيتها» is the downward figure 114. After
    // the table-order label, the second one (skip 1) is 1.
    EXPECT_EQ(valueOf(last, u"أسبقيتها ", u"الترتيب العكسي ", 0), 114); // downward place
    EXPECT_EQ(valueOf(last, u"أسبقيتها ", u"ترتيب السورة في الجدول ", 1), 1);
}

TEST_F(StatementTest, LastVerseOfAFiveRowTable) {
    // Five verses of two surahs, as a search would leave them.
    VerseTable& t = table();
    // Verses 1 and 2 belong to surah 1 and verses 8 to 10 to surah 2. Row 5 holds the last of them
    // and is the table's last row, so it has no following verses and its reverse order is 1.
    const int verses[] = {1, 2, 8, 9, 10};
    for (int i = 0; i < 5; ++i)
        t.setVerseRow(i + 1, verses[i], corpus().ActiveLine(verses[i]));
    // Five rows are kept, leaving only the verses just written.
    t.keepRows(5, true);
    const StatementLines lines = RowStatement(ctx(), 5);
    EXPECT_TRUE(hasLine(lines, u"ترتيب الآية في الجدول 5 = 5"));
    EXPECT_TRUE(hasLine(lines, u"الآيات اللاحقة 0 = 0"));
    EXPECT_EQ(valueOf(lines, u"الترتيب العكسي ", u"ترتيب الآية في الجدول "), 1);
    // Surah 2 is the second surah met going down and the first going up.
    EXPECT_EQ(valueOf(lines, u"ترتيب السورة في الجدول "), 2);
    EXPECT_EQ(valueOf(lines, u"أسبقيتها "), 2);
    EXPECT_EQ(valueOf(lines, u"الترتيب العكسي ", u"ترتيب السورة في الجدول "), 1);
    EXPECT_TRUE(hasLine(lines, u"السورة مـدنية"));
}

TEST_F(StatementTest, SurahModeStatementOfTheFirstSurah) {
    // In surah mode row 1 is the first surah. Its word count is summed over its seven verses, and
    // its letter count is taken from the whole surah text.
    table().ShowAllSurahs();
    const StatementLines lines = RowStatement(ctx(), 1);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].text(), u"        --- سورة الفاتحة ---");
    EXPECT_EQ(lines[1].text(), u"");
    const std::u16string& surah = corpus().SurahTexts()[0];
    std::int64_t words = 0;
    for (int v = 1; v <= 7; ++v)
        words += plainWords(corpus().ActiveLine(v));
    // The revelation-order line is built from the corpus tables and PrimeFactorString instead of a
    // fixed figure.
    const std::vector<std::u16string> expected = {
        std::u16string(u"ترتيب السورة في المصحف 1 = 1"),
        std::u16string(u"السور السابقة 0 = 0"),
        std::u16string(u"الترتيب العكسي 114 = 2.3.19"),
        std::u16string(u"الآيات 7 = 7"),
        u"ترتيب النزول " + decimal(CorpusTables::RevelationOrder(1)) + u" = " +
            PrimeFactorString(CorpusTables::RevelationOrder(1)),
        std::u16string(u"السورة مـكية")};
    for (const std::u16string& line : expected)
        EXPECT_TRUE(hasLine(lines, line)) << "missing line";
    EXPECT_EQ(valueOf(lines, u"الكلمات "), words);
    EXPECT_EQ(valueOf(lines, u"الحروف  "), plainLetters(surah));
}

TEST_F(StatementTest, PanelFollowsTheCurrentRowOnlyWhileExpanded) {
    StatementState& st = session_.statements();
    table().ShowRow(3);
    // A collapsed panel has no lines even though a row is current.
    EXPECT_TRUE(st.lines().empty());
    st.setExpanded(ctx(), true);
    ASSERT_FALSE(st.lines().empty());
    EXPECT_EQ(st.kind(), StatementState::Kind::Row);
    table().ShowRow(rowOf(2, 255));
    EXPECT_EQ(st.lines()[0].text(), u"        --- البقرة الآية 255 ---");
    // Once collapsed, moving to another row leaves the previous statement in place.
    st.setExpanded(ctx(), false);
    table().ShowRow(1);
    EXPECT_EQ(st.lines()[0].text(), u"        --- البقرة الآية 255 ---");
}

// ---- several rows and the whole table -----------------------------------------------------------

TEST_F(StatementTest, WholeTableSumsEqualTheInformationLine) {
    StatementState& st = session_.statements();
    st.setExpanded(ctx(), true);
    table().ShowRow(100);
    // Showing the whole table also moves the current row to 1.
    st.showWholeTable(ctx());
    EXPECT_EQ(table().currentRow(), 1);
    EXPECT_EQ(st.kind(), StatementState::Kind::WholeTable);
    const StatementLines& lines = st.lines();
    EXPECT_EQ(lines[0].text(), u" -- بيانات كل الجدول :");
    std::int64_t words = 0, letters = 0, surahNumbers = 0;
    for (int v = 1; v <= kVerseTotal; ++v) {
        words += plainWords(corpus().ActiveLine(v));
        letters += plainLetters(corpus().ActiveLine(v));
        surahNumbers += CorpusTables::SurahOf(v);
    }
    EXPECT_EQ(valueOf(lines, u"السور "), 114);
    EXPECT_EQ(valueOf(lines, u"الآيات "), kVerseTotal);
    EXPECT_EQ(valueOf(lines, u"الكلمات "), words);
    EXPECT_EQ(valueOf(lines, u"الحروف "), letters);
    // In the full table row i holds verse i, so both the sequence sum and the sum of verse numbers
    // are 6236 · 6237 / 2 = 19446966.
    EXPECT_EQ(valueOf(lines, u"مجموع التسلسل "), 6236LL * 6237 / 2);
    EXPECT_EQ(valueOf(lines, u"مجموع أرقام الآيات في المصحف "), 6236LL * 6237 / 2);
    EXPECT_EQ(valueOf(lines, u"مجموع أرقام السور "), surahNumbers);
    // The information line of the full table gives the same figures.
    const std::u16string& info = table().rowInfoLine();
    EXPECT_NE(info.find(u"الآيات 6236    السور 114    الكلمات " + decimal(words)),
              std::u16string::npos);
    EXPECT_NE(info.find(u"الحروف " + decimal(letters)), std::u16string::npos);
}

TEST_F(StatementTest, ThreeSelectedRows) {
    StatementState& st = session_.statements();
    st.setExpanded(ctx(), true);
    const int top = rowOf(2, 1);
    std::int64_t words = 0, letters = 0;
    for (int r = top; r < top + 3; ++r) {
        words += plainWords(table().cell(r, col::Text));
        letters += plainLetters(table().cell(r, col::Text));
    }
    table().ShowRow(top);
    // The selection's bounds are inclusive: top to top + 2 is three rows, verses 2:1 to 2:3. This
    // is why the verse-number sum is 1 + 2 + 3.
    table().setSelection(top, top + 2);
    const std::u16string& label = table().selectionInfoLine();
    EXPECT_EQ(label, u"الآيات المحددة 3     الكلمات " + decimal(words) + u"    الحروف " +
                         decimal(letters) + u"    السور 1");
    // The display box shows the bottom row; the panel the rows statement.
    EXPECT_EQ(table().currentRow(), top + 2);
    EXPECT_EQ(table().display().text, table().cell(top + 2, col::Text));
    ASSERT_EQ(st.kind(), StatementState::Kind::Rows);
    EXPECT_EQ(st.lines()[0].text(), u"     -- بيانات الأسطر المحددة من الجدول --");
    EXPECT_EQ(valueOf(st.lines(), u"الآيات "), 3);
    EXPECT_EQ(valueOf(st.lines(), u"الكلمات "), words);
    EXPECT_EQ(valueOf(st.lines(), u"الحروف "), letters);
    EXPECT_EQ(valueOf(st.lines(), u"مجموع أرقام الآيات "), 1 + 2 + 3);
    // One row writes no rows statement.
    EXPECT_TRUE(RowsStatement(ctx(), top, top, false).empty());
}

// ---- the selection statement --------------------------------------------------------------------

class PlainTextStatementTest : public StatementTest {
protected:
    // Uses rendering code "6" for the selection tests.
    PlainTextStatementTest() : StatementTest(u"6") {}
};

TEST_F(PlainTextStatementTest, SelectedWordIn2_255CountedAgainstAPlainScan) {
    StatementState& st = session_.statements();
    st.setExpanded(ctx(), true);
    const int r = rowOf(2, 255);
    table().ShowRow(r);
    const std::u16string verse = table().display().text;
    // The second «السماوات» of the verse («له ما في السماوات …» … «كرسيه السماوات والأرض»).
    const std::u16string word = u"السماوات";
    // Searching from just past the first hit finds the second occurrence of the word in the verse.
    const std::size_t start = verse.find(word, verse.find(word) + 1);
    ASSERT_NE(start, std::u16string::npos);
    // Selection bounds are start and one past the end. The info label then shows one word, its
    // letters and its dots.
    ASSERT_TRUE(st.selectionChanged(ctx(), start, start + word.size()));
    EXPECT_EQ(st.kind(), StatementState::Kind::Selection);
    EXPECT_EQ(table().infoLabel(), u"الكلمات 1    الحروف " + decimal(plainLetters(word)) +
                                       u"    النقط " + decimal(plainDots(word)));

    // The plain scan: occurrences in every verse, in the surah, in the verse before the selection.
    const int a = r; // the full table: row = VerseNo
    std::int64_t all = 0, before = 0, inSurah = 0, surahBefore = 0;
    std::int64_t wordsBefore = 0, lettersBefore = 0;
    for (int v = 1; v <= kVerseTotal; ++v) {
        const std::u16string& line = corpus().ActiveLine(v);
        const std::int64_t c = plainOccurrences(line, word);
        all += c;
        if (v < a) {
            before += c;
            wordsBefore += plainWords(line);
            lettersBefore += plainLetters(line);
        }
        if (CorpusTables::SurahOf(v) == 2) {
            inSurah += c;
            if (v < a)
                surahBefore += c;
        }
    }
    const std::u16string prefix = verse.substr(0, start);
    const std::int64_t inVerse = plainOccurrences(verse, word);
    const std::int64_t inVerseBefore = plainOccurrences(prefix, word);
    // wU is the number of words from the verse's start up to the selection's end, which is the
    // verse-level position of the last selected word.
    const std::int64_t wU = plainWords(verse.substr(0, start + word.size()));

    const StatementLines& lines = st.lines();
    const std::u16string rep = u"--- تكرار ( السماوات ) ---";
    const std::u16string ord = u"--- ترتيب ( السماوات ) بين مثيلاتها ---";
    EXPECT_TRUE(hasLine(lines, rep));
    EXPECT_EQ(valueOf(lines, u"المصحف ", rep), all);
    EXPECT_EQ(valueOf(lines, u"الجدول ", rep), all);
    EXPECT_EQ(valueOf(lines, u"السورة ", rep), inSurah);
    EXPECT_EQ(valueOf(lines, u"الآية ", rep), inVerse);
    // Order is the hits before the selection plus one. Order plus reverse is repetition plus one:
    // with 5 repetitions and order 2, the reverse is 4.
    EXPECT_EQ(valueOf(lines, u"المصحف ", ord), before + inVerseBefore + 1);
    EXPECT_EQ(valueOf(lines, u"السورة ", ord), surahBefore + inVerseBefore + 1);
    EXPECT_EQ(valueOf(lines, u"الآية ", ord), inVerseBefore + 1);
    for (const char16_t* label : {u"المصحف ", u"الجدول ", u"السورة ", u"الآية "})
        EXPECT_EQ(valueOf(lines, label, ord) + reverseOf(lines, label, ord),
                  valueOf(lines, label, rep) + 1);

    // Word and letter positions of the selection's end.
    const std::u16string words = u"--- رقم آخر كلمة محددة ---";
    const std::u16string letters = u"--- رقم آخر حرف محدد ---";
    EXPECT_EQ(valueOf(lines, u"المصحف ", words), wordsBefore + wU);
    EXPECT_EQ(valueOf(lines, u"الآية ", words), wU);
    // The reverse word position counts from the verse's end: a verse of 10 words with wU = 4 gives
    // 7.
    EXPECT_EQ(reverseOf(lines, u"الآية ", words), plainWords(verse) - wU + 1);
    EXPECT_EQ(valueOf(lines, u"المصحف ", letters),
              lettersBefore + plainLetters(verse.substr(0, start + word.size())));
    // The word number of the selection's end is kept for later use.
    EXPECT_EQ(st.rememberedWordNumber(), wU);
}

TEST_F(PlainTextStatementTest, WholeVerseSelectedEndsAtTheLastWordWithReverseOne) {
    StatementState& st = session_.statements();
    st.setExpanded(ctx(), true);
    table().ShowRow(1);
    const std::u16string verse = table().display().text;
    // Selecting the whole verse puts its last word at the word count and at reverse position 1.
    ASSERT_TRUE(st.selectionChanged(ctx(), 0, verse.size()));
    const std::u16string words = u"--- رقم آخر كلمة محددة ---";
    EXPECT_EQ(valueOf(st.lines(), u"الآية ", words), plainWords(verse));
    EXPECT_EQ(reverseOf(st.lines(), u"الآية ", words), 1);
}

TEST_F(PlainTextStatementTest, SpacesOrDigitsOnlyMakeNoSelectionStatement) {
    StatementState& st = session_.statements();
    st.setExpanded(ctx(), true);
    table().ShowAllSurahs();
    // Verse numbers appear in the display box, so digits and their surrounding spaces can be
    // selected.
    table().setSurahDisplay(true, true); // verse numbers in the display box
    table().ShowRow(1);
    const std::u16string shown = table().display().text;
    const StatementLines rowLines = st.lines();
    ASSERT_FALSE(rowLines.empty());
    // A selection statement first, then a selection of a verse number with its spaces.
    ASSERT_TRUE(st.selectionChanged(ctx(), 0, 3));
    EXPECT_NE(table().infoLabel(), table().rowInfoLine());
    std::size_t digit = 0;
    // The first Arabic-Indic digit, U+0660 to U+0669, marks a verse number in the display text.
    while (digit < shown.size() && !(shown[digit] >= u'\u0660' && shown[digit] <= u'\u0669'))
        ++digit;
    ASSERT_LT(digit, shown.size());
    // A selection of only spaces and digits returns false, restores the row info line and brings
    // back the row statement's lines.
    EXPECT_FALSE(st.selectionChanged(ctx(), digit - 1, digit + 2));
    EXPECT_EQ(table().infoLabel(), table().rowInfoLine());
    EXPECT_EQ(texts(st.lines()), texts(rowLines));
    EXPECT_FALSE(st.selectionChanged(ctx(), digit - 1, digit)); // one space
    EXPECT_FALSE(SelectionStatementOf(ctx(), u"  ١٢ ", 0, 5, 1, true).has_value());
}

TEST_F(PlainTextStatementTest, BetweenVersesAddsTheHitsAcrossVerseEndsToTheWholeText) {
    StatementState& st = session_.statements();
    st.setExpanded(ctx(), true);
    // With BetweenVerses on, the whole-text count also includes hits that span a verse end.
    session_.searchOptions().BetweenVerses = true;
    // Four times across a verse end, once inside a verse.
    const std::u16string phrase = u"يعلمون إن";
    int r = 0;
    // r is the first verse that holds the whole phrase.
    for (int v = 1; v <= kVerseTotal && r == 0; ++v)
        if (corpus().ActiveLine(v).find(phrase) != std::u16string::npos)
            r = v;
    ASSERT_GT(r, 0);
    table().ShowRow(r);
    const std::size_t start = table().display().text.find(phrase);
    ASSERT_TRUE(st.selectionChanged(ctx(), start, start + phrase.size()));
    // The plain scan: the verses joined by single spaces, as one text.
    std::u16string whole;
    std::int64_t beforeVerse = 0;
    for (int v = 1; v <= kVerseTotal; ++v) {
        if (v == r)
            beforeVerse = plainOccurrences(whole, phrase);
        if (v > 1)
            whole += u' ';
        whole += corpus().ActiveLine(v);
    }
    const std::int64_t all = plainOccurrences(whole, phrase);
    const std::u16string rep = u"--- تكرار ( يعلمون إن ) ---";
    const std::u16string ord = u"--- ترتيب ( يعلمون إن ) بين مثيلاتها ---";
    EXPECT_EQ(valueOf(st.lines(), u"المصحف ", rep), all);
    // The table count excludes cross-verse hits, so it is below the whole-text count.
    EXPECT_GT(all, valueOf(st.lines(), u"الجدول ", rep)); // some run across a verse end
    const std::u16string& verse = table().display().text;
    EXPECT_EQ(valueOf(st.lines(), u"المصحف ", ord),
              beforeVerse + plainOccurrences(verse.substr(0, start), phrase) + 1);
    EXPECT_EQ(valueOf(st.lines(), u"المصحف ", ord) + reverseOf(st.lines(), u"المصحف ", ord),
              all + 1);
}

TEST_F(StatementTest, ExactModeCountsTheWholeMarkedWords) {
    StatementState& st = session_.statements();
    st.setExpanded(ctx(), true);
    // The exact mode widens a partial selection to the whole marked word.
    session_.searchOptions().Exact.set(true);
    const int r = rowOf(2, 255);
    table().ShowRow(r);
    const std::u16string& verse = table().display().text;
    const std::u16string first = verse.substr(0, verse.find(u' '));
    // Two letters inside the first word: the query is the whole word with its marks.
    ASSERT_TRUE(st.selectionChanged(ctx(), 1, 3));
    EXPECT_TRUE(hasLine(st.lines(), u"--- تكرار ( " + first + u" ) ---"));
    EXPECT_EQ(valueOf(st.lines(), u"الآية ", u"--- تكرار"), plainOccurrences(verse, first));
}

// In a rendering without marks the exact mode takes the selected words from the marked text of
// the same verse, word for word, and counts them in the marked texts: the statement is the one
// the marked rendering gives for the same word.
TEST(SelectionStatementRendering, ExactModeWithoutMarksCountsInTheMarkedText) {
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"4", u"3"}, {u"6", u"5"}, {u"1", u"3"}};
    for (const auto& [unmarked, marked] : cases) {
        ScriptedPrompts prompts;
        Session plain(settingsWithRendering(unmarked), prompts);
        Session full(settingsWithRendering(marked), prompts);
        const int r = CorpusTables::FirstVerseOf(2) + 254; // 2:255
        // Both sessions get the same table, row, exact mode and expanded panel, so only the
        // rendering differs.
        for (Session* s : {&plain, &full}) {
            s->table().ShowAllVerses();
            s->table().ShowRow(r);
            s->searchOptions().Exact.set(true);
            s->statements().setExpanded(s->statementContext(), true);
        }
        // The second «السماوات» of the verse: word k of both texts, split at spaces here.
        const std::u16string& shown = plain.table().display().text;
        const std::u16string& markedVerse = full.table().display().text;
        std::vector<std::pair<std::size_t, std::size_t>> spans[2];
        for (int t = 0; t < 2; ++t) {
            const std::u16string& text = t == 0 ? shown : markedVerse;
            for (std::size_t p = 0; p < text.size();) {
                // A missing space makes find return npos, and min clamps it to the text's end so
                // the last word is still taken.
                const std::size_t e = std::min(text.find(u' ', p), text.size());
                if (e > p)
                    spans[t].emplace_back(p, e);
                p = e + 1;
            }
        }
        ASSERT_EQ(spans[0].size(), spans[1].size()) << static_cast<char>(*unmarked);
        std::size_t k = 0;
        int seen = 0;
        for (; k < spans[0].size(); ++k) {
            const auto [b, e] = spans[0][k];
            const std::u16string w = shown.substr(b, e - b);
            // The unmarked text may spell the word in either form; the second hit in either
            // spelling is the one used.
            if ((w == u"السماوات" || w == u"السموت") && ++seen == 2)
                break;
        }
        ASSERT_LT(k, spans[0].size()) << static_cast<char>(*unmarked);
        const std::u16string markedWord =
            markedVerse.substr(spans[1][k].first, spans[1][k].second - spans[1][k].first);
        // Two letters inside the word in the unmarked text; the whole word in the marked one.
        ASSERT_TRUE(plain.statements().selectionChanged(
            plain.statementContext(), spans[0][k].first + 1, spans[0][k].first + 3));
        ASSERT_TRUE(full.statements().selectionChanged(full.statementContext(), spans[1][k].first,
                                                       spans[1][k].second));
        const std::u16string rep = u"--- تكرار ( " + markedWord + u" ) ---";
        const StatementLines& lines = plain.statements().lines();
        ASSERT_TRUE(hasLine(lines, rep)) << static_cast<char>(*unmarked);
        EXPECT_EQ(valueOf(lines, u"الآية ", rep), plainOccurrences(markedVerse, markedWord));
        // From the repetition heading on, the lines are the marked rendering's.
        const auto tail = [&rep](const StatementLines& all) {
            std::vector<std::u16string> out;
            bool on = false;
            for (const StatementLine& l : all) {
                on = on || l.text() == rep;
                if (on)
                    out.push_back(l.text());
            }
            return out;
        };
        EXPECT_EQ(tail(lines), tail(full.statements().lines())) << static_cast<char>(*unmarked);
        EXPECT_GT(valueOf(lines, u"المصحف ", rep), 0);
    }
}

// The display box's hint in the exact mode: the clicked word as the marked text writes it.
TEST(SelectionStatementRendering, ExactModeHintIsTheMarkedWordUnderTheCaret) {
    ScriptedPrompts prompts;
    Session plain(settingsWithRendering(u"4"), prompts);
    Session full(settingsWithRendering(u"3"), prompts);
    const int r = CorpusTables::FirstVerseOf(2) + 254; // 2:255
    for (Session* s : {&plain, &full}) {
        s->table().ShowAllVerses();
        s->table().ShowRow(r);
    }
    const std::u16string& shown = plain.table().display().text;
    const std::u16string& marked = full.table().display().text;
    // With the exact mode off the hint is empty.
    EXPECT_EQ(plain.statements().displayHintAt(plain.statementContext(), 3), u"");
    plain.searchOptions().Exact.set(true);
    // The caret inside the third word of the unmarked text: the third word of the marked text.
    std::size_t at = 0;
    // Each step jumps past the next space, so after two steps at is the start of the third word.
    for (int w = 0; w < 2; ++w)
        at = shown.find(u' ', at) + 1;
    std::size_t m = 0;
    for (int w = 0; w < 2; ++w)
        m = marked.find(u' ', m) + 1;
    const std::u16string third = marked.substr(m, marked.find(u' ', m) - m);
    EXPECT_EQ(plain.statements().displayHintAt(plain.statementContext(), at + 1), third);
    // As the code expects, position 0 gives an empty hint in the exact mode too.
    EXPECT_EQ(plain.statements().displayHintAt(plain.statementContext(), 0), u"");
}

TEST(SelectionQuery, TrimsDropsDigitsAndJoinsSpaces) {
    // Surrounding spaces are trimmed, Arabic-Indic and ASCII digits are dropped, and the newline
    // and leftover space runs become single spaces. Digits alone leave an empty query.
    EXPECT_EQ(SelectionQuery(u"  الحمد لله ١ رب\nالعالمين 12 "), u"الحمد لله رب العالمين");
    EXPECT_EQ(SelectionQuery(u"١٢"), u"");
}

TEST(SelectionStatementRendering, DotlessRenderingGivesTheFirstScriptStatement) {
    ScriptedPrompts prompts;
    Session first(settingsWithRendering(u"1"), prompts);
    Session dotless(settingsWithRendering(u"2"), prompts);
    for (Session* s : {&first, &dotless}) {
        s->table().ShowAllVerses();
        s->table().ShowRow(262);
        s->statements().setExpanded(s->statementContext(), true);
        // The same row and selection span in both renderings must give identical info labels and
        // statement lines.
        ASSERT_TRUE(s->statements().selectionChanged(s->statementContext(), 4, 20));
    }
    EXPECT_EQ(first.table().infoLabel(), dotless.table().infoLabel());
    EXPECT_EQ(texts(first.statements().lines()), texts(dotless.statements().lines()));
}

TEST_F(StatementTest, CodeLinesFollowTheCodeFeatureAndTheNumericOrder) {
    CodeState& codes = session_.codes();
    // The 28 code values are set to 1 to 28, matching the alphabet positions used below.
    for (int i = 0; i < 28; ++i)
        codes.table.values[static_cast<std::size_t>(i)] = i + 1;
    table().ShowRow(1);
    ASSERT_TRUE(session_.statements().selectionChanged(ctx(), 0, 6)); // «بِسْمِ»
    // While the code feature is off, the info label has no code part.
    EXPECT_EQ(table().infoLabel().find(u"الشيفرة"), std::u16string::npos);
    codes.featureOn = true;
    // Changing the code settings takes effect only after recompute.
    session_.statements().recompute(ctx());
    // ب 2 + س 12 + م 24 = 38 = 2.19.
    EXPECT_TRUE(table().infoLabel().ends_with(u"    الشيفرة 38=2.19"));
    codes.numericOrder = true;
    session_.statements().recompute(ctx());
    // Each of the six selected characters contributes its value, and characters outside the code
    // table give 0. This yields 2, 0, 12, 0, 24, 0.
    EXPECT_EQ(table().infoLabel(), u"    الترتيب الرقمي 2.0.12.0.24.0");
    // The row statement's code line: each of the 28 letters by its place in the alphabet.
    const std::u16string_view alphabet = u"ابتثجحخدذرزسشصضطظعغفقكلمنهوي";
    // Characters outside the 28-letter string add nothing, so the sum equals position + 1 for each
    // letter, as in the values set above.
    std::int64_t sum = 0;
    for (char16_t c : table().cell(1, col::Text))
        if (const auto p = alphabet.find(c); p != std::u16string_view::npos)
            sum += static_cast<std::int64_t>(p) + 1;
    EXPECT_EQ(valueOf(RowStatement(ctx(), 1), u"الشيفرة "), sum);
    codes.featureOn = false;
    // With the feature off, the row statement has no code line.
    for (const StatementLine& line : RowStatement(ctx(), 1))
        EXPECT_NE(line.label, u"الشيفرة ");
}

} // namespace
} // namespace mizwar
