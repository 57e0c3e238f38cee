// The position commands of the menu «إحصاء الكلمات والحروف» on the real text in rendering 6.
// Every expected place is worked out here by a plain scan: words are the runs between spaces,
// letters the characters of the Arabic letter block.
#include "corpus/corpus_store.h"
#include "counting/counting_primitives.h"
#include "counting/number_text.h"
#include "search/nth_occurrence.h"
#include "search/word_letter_positions.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "support/letter_folding.h"
#include "support/rendering_settings.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"

#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace mizwar {
namespace {

// Builds a std::string by converting each UTF-16 unit to char one at a time. It is used only to
// label failing assertions.
std::string show(std::u16string_view s) {
    return std::string(s.begin(), s.end());
}

// A letter of the text in rendering 6, as the test counts it.
bool plainLetter(char16_t c) {
    // The two ranges are the Arabic letter codes from hamza U+0621 to ghain U+063A and from feh
    // U+0641 to yeh U+064A, plus alef wasla U+0671. The tatweel U+0640 and the marks from U+064B
    // on fall outside, so neither counts as a letter.
    return (c >= u'\u0621' && c <= u'\u063A') || (c >= u'\u0641' && c <= u'\u064A') ||
           c == u'\u0671';
}

// Counts the code units that plainLetter accepts, so a text with no letters gives 0.
std::int64_t plainLetters(std::u16string_view text) {
    std::int64_t n = 0;
    for (char16_t c : text)
        n += plainLetter(c) ? 1 : 0;
    return n;
}

// Formats a verse index as "surah:verse"; the thousandth-word test expects "2:63".
std::string reference(int v) {
    return std::to_string(CorpusStore::SurahOf(v)) + ":" +
           std::to_string(CorpusStore::VerseInSurah(v));
}

// Accepts ASCII digits and the Arabic-Indic digits U+0660 to U+0669, the two digit sets a verse
// number token may be written in.
bool isDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'\u0660' && c <= u'\u0669');
}

// The words of a text between spaces, with their offsets; tokens of digits are no words.
struct PlainWord {
    // The word exactly as cut from the text, with any marks it carries.
    std::u16string text;
    // Index, in UTF-16 units, of the word's first unit in the scanned text; it is compared with
    // the mark offset the queries return.
    int offset = 0;
};
// Every single space ends a token, so two spaces in a row yield an empty token, which is dropped.
// Tokens made only of digits, such as verse numbers, are dropped too. For u"قال ربي" this gives
// {"قال", 0} and {"ربي", 4}.
std::vector<PlainWord> plainWords(std::u16string_view text) {
    std::vector<PlainWord> words;
    std::size_t start = 0;
    // The loop runs to i == size so the last token, which no space follows, is still closed and
    // emitted.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u' ')
            continue;
        const std::u16string_view token = text.substr(start, i - start);
        // The flag starts false for an empty token, so only non-empty all-digit tokens count as
        // digits.
        bool digits = !token.empty();
        for (char16_t c : token)
            digits = digits && isDigit(c);
        if (!token.empty() && !digits)
            words.push_back({std::u16string(token), static_cast<int>(start)});
        // The next token starts just past the space that ended this one.
        start = i + 1;
    }
    return words;
}

// The key the completion letter compares in the alphabetical mode: the alef forms are alef, ى
// and ئ are yaa, ؤ waw and ة haa.
char16_t plainKey(char16_t c) {
    return mizwar::testing::foldedLetterForm(c);
}

// Each test gets a Session on rendering 6 whose questions are answered from the ScriptedPrompts
// queue; notices and questions raised are recorded there for checking.
struct PositionFixture : ::testing::Test {
    ScriptedPrompts prompts;
    Session session{test::renderingSix(), prompts};

    // With all verses shown, row numbers and verse numbers run together from 1 to kVerseTotal.
    void SetUp() override { session.table().ShowAllVerses(); }

    // The active line of verse v is the same text the queries search, so the scans here count it
    // directly.
    const std::u16string& verse(int v) { return session.corpus().ActiveLine(v); }

    // The answer must be queued before the query runs, since the query reads its number through
    // the prompt. display is the display box text for the box queries and is left empty for the
    // table queries.
    PositionFind ask(PositionQuery query, std::u16string answer, std::u16string_view display = {}) {
        prompts.queueAnswer(std::move(answer));
        return RunPositionQuery(session.searchContext(), query, display);
    }

    // Reads the verse number from the VerseNo cell of the current row rather than using the row
    // index.
    int currentVerse() {
        const VerseTable& t = session.table();
        return static_cast<int>(DigitsToInt(t.cell(t.currentRow(), col::VerseNo)));
    }
};

// Pins the scan's totals; the other tests rely on them as the table's word and letter counts, e.g.
// 77797 is the last word and 77798 is refused.
TEST_F(PositionFixture, TheTestsScanCountsTheFiguresOfTheFullTable) {
    std::int64_t words = 0, letters = 0;
    for (int v = 1; v <= kVerseTotal; ++v) {
        words += static_cast<std::int64_t>(plainWords(verse(v)).size());
        letters += plainLetters(verse(v));
    }
    EXPECT_EQ(words, 77797);
    EXPECT_EQ(letters, 330709);
}

TEST_F(PositionFixture, WordsAndLettersOfTheDisplayBox) {
    // Each case is one question put to a text with a given count direction, plus the item and
    // label fragment it must produce.
    struct Case {
        PositionQuery query;
        std::u16string_view text;
        bool reverse;
        std::u16string_view answer;
        // The numeric value of the answer; it is kept apart because the answer may be typed in
        // Arabic-Indic digits.
        std::int64_t a; // the answer's value
        std::u16string_view item;
        std::u16string_view labelEnd;
    };
    // Verse 1 has four words and 19 letters. Forward, word 2 is الله; its letters up to its end
    // are 3 + 4 = 7, and 7/19 = 36.8421053%. Reversed, word 2 is الرحمن; counted from the end its
    // letters reach 6 + 6 = 12, and 12/19 = 63.1578947%. In both directions the word place is 2/4
    // = 50%.
    const std::u16string bismillah = verse(1);
    const Case cases[] = {
        {PositionQuery::WordInDisplayBox, bismillah, false, u"2", 2, u"الله",
         u"'الله'   موقعها  % 36.8421053 بعدد الحروف   و % 50.0000000 بعدد الكلمات"},
        {PositionQuery::WordInDisplayBox, bismillah, true, u"2", 2, u"الرحمن",
         u"'الرحمن'   موقعها  % 63.1578947 بعدد الحروف   و % 50.0000000 بعدد الكلمات"},
        {PositionQuery::LetterInDisplayBox, bismillah, false, u"19", 19, u"م",
         u"   هو الحرف 'م'   موقعه % 100.0000000"},
        {PositionQuery::WordInDisplayBox, u"قال ربي", false, u"2", 2, u"ربي", u"'ربي'"},
        {PositionQuery::WordInDisplayBox, u"قال ربي", true, u"1", 1, u"ربي", u"'ربي'"},
        {PositionQuery::WordInDisplayBox, u"قال ربي", true, u"2", 2, u"قال", u"'قال'"},
        {PositionQuery::LetterInDisplayBox, u"بسم", false, u"1", 1, u"ب", u"% 33.3333333"},
        {PositionQuery::LetterInDisplayBox, u"بسم", true, u"1", 1, u"م", u"% 33.3333333"},
        // Arabic-Indic digits are read; the label shows the number as typed.
        {PositionQuery::WordInDisplayBox, bismillah, false, u"\u0662", 2, u"الله",
         u"الكلمة رقم \u0662=2   هي كلمة  'الله'"},
    };
    for (const Case& c : cases) {
        // ReverseCount lives in the session's search options and persists, so each case sets it.
        session.searchOptions().ReverseCount = c.reverse;
        // Display box queries work on the given text only and must leave the table's current row
        // where it was.
        const int rowBefore = session.table().currentRow();
        const PositionFind find = ask(c.query, std::u16string(c.answer), c.text);
        const std::string what = show(c.text) + " " + show(c.answer);
        ASSERT_TRUE(find.found) << what;
        EXPECT_EQ(find.item, c.item) << what;
        EXPECT_NE(find.label.find(c.labelEnd), std::u16string::npos) << show(find.label);
        // A successful query also puts its label in the table's info label.
        EXPECT_EQ(session.table().infoLabel(), find.label);
        EXPECT_EQ(session.table().currentRow(), rowBefore); // the table is not moved
        // The mark is the item in the text, where the scan puts it.
        const std::u16string_view text = c.text;
        EXPECT_EQ(text.substr(static_cast<std::size_t>(find.mark.offset),
                              static_cast<std::size_t>(find.mark.length)),
                  c.item)
            << what;
        if (c.query == PositionQuery::WordInDisplayBox) {
            const auto words = plainWords(text);
            // Counting from the end, answer a is word n - a + 1 from the start. For u"قال ربي"
            // reversed with answer 1, that is word 2 - 1 + 1 = 2, ربي at offset 4.
            const auto t = c.reverse ? static_cast<std::int64_t>(words.size()) - c.a + 1 : c.a;
            EXPECT_EQ(find.mark.offset, words[static_cast<std::size_t>(t - 1)].offset) << what;
        }
    }
    // Valid answers never raise a notice.
    EXPECT_TRUE(prompts.notices().empty());
}

TEST_F(PositionFixture, TheThousandthWordOfTheTable) {
    // The scan: the verse where the running word count reaches 1000.
    int v = 0;
    std::int64_t before = 0;
    std::int64_t lettersBefore = 0;
    // The loop stops at the first verse whose words bring the running total to 1000 or more.
    // before then holds the words of all earlier verses, and lettersBefore their letters.
    for (v = 1; before + static_cast<std::int64_t>(plainWords(verse(v)).size()) < 1000; ++v) {
        before += static_cast<std::int64_t>(plainWords(verse(v)).size());
        lettersBefore += plainLetters(verse(v));
    }
    // The word's zero-based index inside verse v is 1000 - before - 1.
    const PlainWord word = plainWords(verse(v))[static_cast<std::size_t>(1000 - before - 1)];
    EXPECT_EQ(reference(v), "2:63");

    const PositionFind find = ask(PositionQuery::WordInTable, u"1000");
    ASSERT_TRUE(find.found);
    EXPECT_EQ(currentVerse(), v);
    // A table query moves to the found verse and shows it in the display box.
    EXPECT_EQ(session.table().display().text, verse(v));
    EXPECT_EQ(find.item, word.text);
    EXPECT_EQ(find.mark, (HitRange{word.offset, static_cast<int>(word.text.size())}));
    // The word percentage is 1000/77797 = 1.2853966%, written with two digits before the point.
    EXPECT_EQ(session.table().infoLabel(),
              u"الكلمة رقم 1000=2.2.2.5.5.5   هي كلمة  'فوقكم'   موقعها  % 01.3325915 بعدد "
              u"الحروف   و % 01.2853966 بعدد الكلمات");
    // The letter place of the label is the scan's: the letters up to the word's last letter.
    const std::int64_t L =
        lettersBefore +
        plainLetters(std::u16string_view(verse(v)).substr(0, word.offset + word.text.size()));
    EXPECT_EQ(PercentageText(L, 330709), u"% 01.3325915");
}

TEST_F(PositionFixture, TheLastWordOfAVerseIsFoundFromEitherEnd) {
    const std::u16string& last = verse(kVerseTotal);
    const PlainWord word = plainWords(last).back();
    ASSERT_EQ(word.text, u"والناس");
    for (bool reverse : {false, true}) {
        session.table().ShowRow(1);
        session.searchOptions().ReverseCount = reverse;
        // Forward, the last word is word 77797, the table's total. Reversed, it is word 1.
        const PositionFind find = ask(PositionQuery::WordInTable, reverse ? u"1" : u"77797");
        ASSERT_TRUE(find.found) << reverse;
        EXPECT_EQ(currentVerse(), kVerseTotal);
        EXPECT_EQ(find.item, word.text);
        // Length 6 is the unit count of والناس, which carries no marks here.
        EXPECT_EQ(find.mark, (HitRange{word.offset, 6}));
        // Forward the word's last letter is the table's last; backward its six letters are the
        // last six.
        const std::u16string place = reverse ? PercentageText(6, 330709) : u"% 100.0000000";
        EXPECT_NE(find.label.find(u"موقعها  " + place), std::u16string::npos) << show(find.label);
    }
    // The last word of every verse: word number (words of verses 1..v) lands on it.
    std::int64_t running = 0;
    session.searchOptions().ReverseCount = false;
    for (int v : {1, 2, 255, 6235}) {
        // The sum is rebuilt from verse 1 for each v, since the v values are not consecutive.
        running = 0;
        for (int u = 1; u <= v; ++u)
            running += static_cast<std::int64_t>(plainWords(verse(u)).size());
        const PositionFind find = ask(PositionQuery::WordInTable, DecimalText(running));
        ASSERT_TRUE(find.found) << v;
        EXPECT_EQ(currentVerse(), v);
        EXPECT_EQ(find.item, plainWords(verse(v)).back().text) << v;
    }
}

TEST_F(PositionFixture, LettersOfTheTableFromEitherEnd) {
    // The scan: every letter of the table with its verse and its index in the verse.
    struct Letter {
        // Verse number of the letter.
        int verse;
        // Unit index of the letter in the verse text, which is the expected mark offset.
        std::size_t at;
        // One-based index among the verse's letters only, compared with find.inRow.
        std::int64_t inVerse;
    };
    std::vector<Letter> letters;
    for (int v = 1; v <= kVerseTotal; ++v) {
        std::int64_t n = 0;
        const std::u16string& text = verse(v);
        for (std::size_t i = 0; i < text.size(); ++i)
            if (plainLetter(text[i]))
                letters.push_back({v, i, ++n});
    }
    ASSERT_EQ(letters.size(), 330709u);
    // Saved so the test can check at the end that the letter queries leave the letters column
    // measure alone.
    const ColumnMeasureChoice measure = session.corpus().countingOptions().columnMeasure;
    struct Case {
        bool reverse;
        std::int64_t a;
    };
    for (const Case c : {Case{false, 1}, Case{false, 100000}, Case{false, 330709}, Case{true, 1},
                         Case{true, 12345}}) {
        session.searchOptions().ReverseCount = c.reverse;
        const PositionFind find = ask(PositionQuery::LetterInTable, DecimalText(c.a));
        // Forward, letter a is element a - 1. Reversed, it is element size - a, so answer 1 is the
        // table's final letter.
        const Letter& want = letters[static_cast<std::size_t>(
            c.reverse ? static_cast<std::int64_t>(letters.size()) - c.a : c.a - 1)];
        ASSERT_TRUE(find.found) << c.a;
        EXPECT_EQ(currentVerse(), want.verse) << c.a;
        EXPECT_EQ(find.inRow, want.inVerse) << c.a;
        EXPECT_EQ(find.mark, (HitRange{static_cast<int>(want.at), 1})) << c.a;
        EXPECT_EQ(find.item, std::u16string(1, verse(want.verse)[want.at])) << c.a;
        // The label's place is a/330709 for the number as asked, in both directions.
        EXPECT_NE(find.label.find(u"موقعه " + PercentageText(c.a, 330709)), std::u16string::npos);
    }
    // The first letter from the end is the 13th letter of 114:6, its last.
    session.searchOptions().ReverseCount = true;
    const PositionFind last = ask(PositionQuery::LetterInTable, u"1");
    EXPECT_EQ(last.item, u"س");
    EXPECT_EQ(last.inRow, 13);
    // The letters column keeps its measure.
    EXPECT_EQ(session.corpus().countingOptions().columnMeasure, measure);
}

TEST_F(PositionFixture, TheLetterThatCompletesTheAlphabet) {
    // The scan: the first place, walking the verses in either direction, where every letter of
    // the 29 has been met.
    const std::u16string_view alphabet = Alphabet29;
    struct Place {
        int verse = 0;
        std::size_t at = 0;
        std::int64_t k = 0;
    };
    // Walks verses and the units inside each verse in the same direction, counting only letters in
    // k. Each letter is folded with plainKey before it is erased from the 29, so that, for
    // example, ة marks off haa. The walk returns the first place where none are left.
    const auto scan = [&](bool reverse) {
        std::set<char16_t> left(alphabet.begin(), alphabet.end());
        Place p;
        for (int walked = 0; walked < kVerseTotal; ++walked) {
            const int v = reverse ? kVerseTotal - walked : walked + 1;
            const std::u16string& text = verse(v);
            for (std::size_t j = 0; j < text.size(); ++j) {
                const std::size_t i = reverse ? text.size() - 1 - j : j;
                if (!plainLetter(text[i]))
                    continue;
                ++p.k;
                left.erase(plainKey(text[i]));
                if (left.empty())
                    return Place{v, i, p.k};
            }
        }
        // Reached only if some letter of the 29 is never met; verse is then 0.
        return p;
    };
    for (bool reverse : {false, true}) {
        session.searchOptions().ReverseCount = reverse;
        const Place want = scan(reverse);
        // With an empty text the completion search runs over the table and moves to the found
        // verse.
        const PositionFind find = RunCompletionLetter(session.searchContext(), {});
        ASSERT_TRUE(find.found) << reverse;
        EXPECT_EQ(currentVerse(), want.verse) << reverse;
        // number is the count of letters walked up to and including the completing one.
        EXPECT_EQ(find.number, want.k) << reverse;
        EXPECT_EQ(find.mark, (HitRange{static_cast<int>(want.at), 1})) << reverse;
        EXPECT_EQ(session.table().infoLabel(), find.label);
    }
    session.searchOptions().ReverseCount = false;
    RunCompletionLetter(session.searchContext(), {});
    EXPECT_EQ(reference(currentVerse()), "2:17");
    // Forward, the alphabet completes with ث, the 867th letter, in 2:17. Its place is 867/330709 =
    // 0.2621640%.
    EXPECT_EQ(session.table().infoLabel(),
              u"الحرف رقم 867=3.17.17   هو الذي يكمل الحروف وهو 'ث'   موقعه % 00.2621640");
    EXPECT_TRUE(prompts.notices().empty());
}

TEST_F(PositionFixture, ASurahThatLacksLettersListsThemInAlphabetOrder) {
    VerseTable& table = session.table();
    table.ShowAllSurahs();
    // Surah mode with the surah shown in the display box, so that row 1's display text is the
    // whole surah.
    table.setSurahDisplay(true, false);
    table.ShowRow(1);
    const std::u16string fatiha = table.display().text;
    ASSERT_FALSE(fatiha.empty());
    // The scan: the letters of the 29 that the surah never holds.
    std::set<char16_t> met;
    // Letters are folded as in the completion search, so a folded form counts as its base letter.
    for (char16_t c : fatiha)
        if (plainLetter(c))
            met.insert(plainKey(c));
    std::u16string left;
    for (char16_t c : Alphabet29)
        if (!met.count(c))
            left += c;
    ASSERT_EQ(left.size(), 8u);
    // The notice is a header with the count, a carriage return, then each missing letter preceded
    // by a space, in Alphabet29's order.
    std::u16string expected = u"لم تكتمل الحروف وتبقى منها 8 :\r";
    for (char16_t c : left)
        expected += std::u16string(u" ") + c;
    EXPECT_EQ(expected, u"لم تكتمل الحروف وتبقى منها 8 :\r ء ث ج خ ز ش ظ ف");

    const std::u16string labelBefore = table.infoLabel();
    // Given a text that never holds all 29 letters, the completion search only raises the notice;
    // it reports not found and leaves the label.
    const PositionFind find = RunCompletionLetter(session.searchContext(), fatiha);
    EXPECT_FALSE(find.found);
    ASSERT_EQ(prompts.notices().size(), 1u);
    EXPECT_EQ(prompts.notices()[0], expected);
    EXPECT_EQ(table.infoLabel(), labelBefore);

    // In the abjad the hamza is an alef: one letter fewer is left.
    CountingOptions abjad = session.corpus().countingOptions();
    abjad.alphabetMode = AlphabetMode::Abjad;
    session.corpus().SetCountingOptions(abjad);
    RunCompletionLetter(session.searchContext(), fatiha);
    ASSERT_EQ(prompts.notices().size(), 2u);
    // rfind with position 0 checks only that the notice starts with the seven-letter header.
    EXPECT_EQ(prompts.notices()[1].rfind(u"لم تكتمل الحروف وتبقى منها 7 :\r", 0), 0u);
}

TEST_F(PositionFixture, RefusalsChangeNothing) {
    struct Case {
        PositionQuery query;
        std::u16string_view answer;
        std::u16string_view notice;
    };
    // Zero, negative numbers and numbers past the count are answered with the beyond notices. A
    // 31-digit number is too, and so is 77798 or 330710, one past the table's totals. Text that is
    // not a plain number, including "1,000" with a separator, gets kNotANumber.
    const Case cases[] = {
        {PositionQuery::WordInDisplayBox, u"0", kBeyondWords},
        {PositionQuery::WordInDisplayBox, u"-3", kBeyondWords},
        {PositionQuery::WordInDisplayBox, u"5", kBeyondWords}, // 1:1 has four words
        {PositionQuery::WordInDisplayBox, u"abc", kNotANumber},
        {PositionQuery::WordInTable, u"1000000000000000000000000000000", kBeyondWords},
        {PositionQuery::WordInTable, u"77798", kBeyondWords},
        {PositionQuery::LetterInDisplayBox, u"20", kBeyondLetters},
        {PositionQuery::LetterInDisplayBox, u"-3", kBeyondLetters},
        {PositionQuery::LetterInTable, u"0", kBeyondLetters},
        {PositionQuery::LetterInTable, u"330710", kBeyondLetters},
        {PositionQuery::LetterInTable, u"1000000000000000000000000000000", kBeyondLetters},
        {PositionQuery::LetterInTable, u"1,000", kNotANumber},
    };
    // A known row and label let each refusal be checked for moving the table or changing the
    // label.
    session.table().ShowRow(5);
    session.table().setInfoLabel(u"before");
    for (const Case& c : cases) {
        const std::size_t noticesBefore = prompts.notices().size();
        const PositionFind find = ask(c.query, std::u16string(c.answer), verse(1));
        EXPECT_FALSE(find.found) << show(c.answer);
        // Every refusal raises exactly one notice.
        ASSERT_EQ(prompts.notices().size(), noticesBefore + 1) << show(c.answer);
        EXPECT_EQ(prompts.notices().back(), c.notice) << show(c.answer);
        EXPECT_EQ(session.table().currentRow(), 5);
        EXPECT_EQ(session.table().infoLabel(), u"before");
    }
    // A cancelled number does nothing and says nothing.
    prompts.queueCancel();
    EXPECT_FALSE(RunPositionQuery(session.searchContext(), PositionQuery::WordInTable, {}).found);
    EXPECT_EQ(prompts.notices().size(), std::size(cases));
    EXPECT_EQ(prompts.questions().back().prompt, kAskWordInTable);
    EXPECT_EQ(prompts.questions().back().kind, ScriptedPrompts::Kind::Number);
}

TEST_F(PositionFixture, VerseNumbersOfASurahAreNeverWords) {
    // The numbered surah text holds verse-number tokens between the words; plainWords drops them,
    // leaving 15 words.
    const std::u16string& numbered = session.corpus().SurahTextsNumbered()[111];
    const auto words = plainWords(numbered);
    ASSERT_EQ(words.size(), 15u);
    EXPECT_EQ(words[4].text, u"الله");
    // Every word number must land on the a-th non-digit token at the same offset, so the query
    // skips the digit tokens as the scan does.
    for (std::size_t a = 1; a <= words.size(); ++a) {
        const PositionFind find = ask(PositionQuery::WordInDisplayBox, DecimalText(a), numbered);
        ASSERT_TRUE(find.found) << a;
        EXPECT_EQ(find.item, words[a - 1].text) << a;
        EXPECT_EQ(find.mark.offset, words[a - 1].offset) << a;
    }
}

// A free test with no session: LetterOfText and WordOfText take the text, the number, the number
// as typed, the direction and the counting options.
TEST(Positions, ANabraThatIsNoLetterIsNeitherFoundNorCounted) {
    const std::u16string_view text = u"هَدَىٰكُمْ رَبُّكُمْ"; // the alef maqsura is a Nabra
    // Counted, the text has nine letters; with the Nabra dropped it has eight, so letter 3 moves
    // from ى to ك and letter 9 is refused.
    CountingOptions counted;                        // rendering 3, the Nabra a letter
    CountingOptions dropped;
    dropped.nabraMode = NabraMode::NotALetter;
    // Written letters: ه د ى ك م ر ب ك م.
    EXPECT_EQ(LetterOfText(text, 3, u"3", false, counted).item, u"ى");
    EXPECT_EQ(LetterOfText(text, 3, u"3", false, dropped).item, u"ك");
    EXPECT_TRUE(LetterOfText(text, 9, u"9", false, counted).found);
    EXPECT_EQ(LetterOfText(text, 9, u"9", false, dropped).notice, kBeyondLetters);
    // Reversed, letter 1 is the final م whichever Nabra mode is used.
    EXPECT_EQ(LetterOfText(text, 1, u"1", true, dropped).item, u"م");
    // The word's letters in the label leave the Nabra out too: 4 of 8.
    EXPECT_NE(WordOfText(text, 1, u"1", false, dropped).label.find(u"% 50.0000000 بعدد الحروف"),
              std::u16string::npos);
}

TEST_F(PositionFixture, TheItemsAreEnabledByTheTableAndTheDisplayBox) {
    VerseTable& table = session.table();
    // The display box items follow only the display flag. The table items and the completion item
    // follow what the table holds, checked per case.
    const auto check = [&](bool display, bool tableItems, bool completion, const char* what) {
        const PositionItems items = PositionItemsOf(table, display);
        EXPECT_EQ(items.wordInDisplayBox, display) << what;
        EXPECT_EQ(items.letterInDisplayBox, display) << what;
        EXPECT_EQ(items.wordInTable, tableItems) << what;
        EXPECT_EQ(items.letterInTable, tableItems) << what;
        EXPECT_EQ(items.completion, completion) << what;
        EXPECT_EQ(items.enabled(PositionQuery::WordInTable), tableItems) << what;
    };
    check(true, true, true, "all verses");
    check(false, true, true, "all verses, an empty display box");
    // A search word that matches nothing leaves the table empty, which turns off every table-based
    // item.
    session.searchState().searchBoxText = u"لاتوجدهذهالكلمة";
    SearchButton(session, false);
    ASSERT_TRUE(table.isEmpty());
    check(false, false, false, "no result");
    table.ShowAllSurahs();
    table.setSurahDisplay(false, false);
    // In surah mode the table word and letter items are off. Completion is on only when the surah
    // is shown in the display box.
    check(false, false, false, "surahs, not shown in the display box");
    table.setSurahDisplay(true, false);
    check(true, false, true, "surahs shown in the display box");
}

} // namespace
} // namespace mizwar
