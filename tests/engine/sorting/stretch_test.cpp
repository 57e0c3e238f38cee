// Sorting and counting between two word or letter numbers, on the real text and on small fixtures.
// Expected figures come from plain scans here (words: runs of Arabic letters, marks and "/";
// letters: the Arabic letters without the small yeh) or are the figures worked out by hand for
// the opening verse.

#include "corpus/corpus_store.h"
#include "session/root_commands.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "sorting/stretch.h"
#include "sorting/stretch_panel.h"
#include "statements/selection_statement.h"
#include "support/rendering_settings.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace mizwar {
namespace {

// Narrows each UTF-16 code unit to one char by keeping its low byte, so the result is only a
// byte-per-unit form for gtest messages and side-by-side comparisons.
std::string show(std::u16string_view s) {
    return std::string(s.begin(), s.end());
}

// The Arabic block from hamza to yeh, skipping tatweel (U+0640), plus the extended letters from
// U+0671 to U+06D3; the small yeh U+06E6 is outside both ranges, so it is never counted as a
// letter.
bool plainLetter(char16_t c) {
    return (c >= u'\u0621' && c <= u'\u064A' && c != u'\u0640') ||
           (c >= u'\u0671' && c <= u'\u06D3');
}

// Besides letters, a word may hold tatweel, the marks U+064B to U+0652, the superscript alef
// U+0670, the small yeh and "/", so a root written with "/" such as «إنّ/ما» stays one word.
bool plainWordChar(char16_t c) {
    return plainLetter(c) || c == u'\u0640' || (c >= u'\u064B' && c <= u'\u0652') ||
           c == u'\u0670' || c == u'\u06E6' || c == u'/';
}

std::vector<std::u16string> plainWords(std::u16string_view text) {
    std::vector<std::u16string> words;
    std::u16string w;
    // The loop runs to i == size inclusive so the last word is flushed even with no separator
    // after it; empty runs are never pushed.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && plainWordChar(text[i])) {
            w += text[i];
        } else if (!w.empty()) {
            words.push_back(w);
            w.clear();
        }
    }
    return words;
}

// Counts letters anywhere in the text, with no regard to word breaks.
std::int64_t plainLetters(std::u16string_view text) {
    std::int64_t n = 0;
    for (const char16_t c : text)
        n += plainLetter(c) ? 1 : 0;
    return n;
}

// The element column of the table, in row order.
std::vector<std::u16string> elements(const ElementTable& t) {
    std::vector<std::u16string> out;
    for (const ElementRow& r : t.rows)
        out.push_back(r.element);
    return out;
}

// A session per rendering, the table showing every verse before each test.
class Stretches : public ::testing::Test {
protected:
    // Sessions are built lazily and shared by every test: rendering '6' gets the rendering-six
    // settings and any other character gets default Settings. Because they persist, each call
    // shows all verses again and switches root state off in case an earlier test left it on.
    static Session& session(char16_t rendering) {
        // Declared before the sessions, so as a function-local static it is destroyed after them.
        static ScriptedPrompts prompts;
        static std::unique_ptr<Session> three, six;
        std::unique_ptr<Session>& s = rendering == u'6' ? six : three;
        if (!s)
            s = std::make_unique<Session>(rendering == u'6' ? test::renderingSix() : Settings{},
                                          prompts);
        s->table().ShowAllVerses();
        if (s->searchOptions().rootSearchState())
            ToggleRootState(*s);
        return *s;
    }

    static std::vector<StretchLine> statistics(Session& s, StretchBounds b,
                                               StretchUnit unit = StretchUnit::Words,
                                               bool wholeText = true) {
        return StretchStatisticsOf(s.sortingContext(), {b, unit, wholeText});
    }

    // Moves the listing into the session's sorting window and returns that window's table, so the
    // reference shows the latest listing on that session and is overwritten by the next one.
    static const ElementTable& listed(Session& s, StretchBounds b,
                                      StretchUnit unit = StretchUnit::Words,
                                      bool wholeText = true) {
        NoProgress progress;
        std::optional<StretchListing> l =
            ListStretch(s.sortingContext(), {b, unit, wholeText}, progress);
        EXPECT_TRUE(l.has_value());
        ShowStretchListing(s.sorting(), std::move(*l));
        return s.sorting().table;
    }
};

TEST_F(Stretches, OpeningTenWordsGiveTheirStatisticsLines) {
    Session& s = session(u'3');
    // The first five lines. Worked example: the ordinals 1 to 10 sum to 55 = 5·11, and 10 words
    // give 10 = 2·5; factors are joined with dots.
    const std::vector<std::u16string> expected = {
        u" الكلمات 10 = 2.5",        u" جمع ترتيب الكلمات 55 = 5.11", u" الحروف 48 = 2.2.2.2.3",
        u" حروف نورانية 45 = 3.3.5", u" الحروف دون تكرار 12 = 2.2.3",
    };
    const std::vector<StretchLine> lines = statistics(s, {1, 10});
    // The twelfth line only appears once the code feature is on, as CodeLineFollowsTheCodeFeature
    // shows.
    ASSERT_EQ(lines.size(), 11u) << "eleven lines while the code feature is off";
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i].text(), expected[i]) << i;
    EXPECT_EQ(lines[7].text(), u" الحركات 40 = 2.2.2.5");
    EXPECT_EQ(lines[8].text(), u" النقط 11 = 11");
    EXPECT_EQ(lines[9].text(), u" حروف منقوطة 8 = 2.2.2");
    EXPECT_EQ(lines[10].text(), u" حروف غير منقوطة 40 = 2.2.2.5");
    EXPECT_EQ(lines[6].label, u" جمع الحروف ");
    EXPECT_EQ(lines[5].label, u" حروف نورانية ");
}

TEST_F(Stretches, NumbersAreReadInEitherOrderAndZeroIsWrittenBackAsOne) {
    struct Case {
        std::u16string first, second;
        std::optional<std::pair<std::int64_t, std::int64_t>> bounds;
        std::u16string firstAfter, secondAfter;
    };
    // A reversed pair still reads as 1 to 10 with both strings left as typed; a "0" is read as 1
    // and written back into its box. Two different digit sevens (U+0667 and U+06F7) both read as
    // 7. An empty box, a non-digit or a seven-digit number is refused, and a refused pair leaves
    // both strings untouched, even the "0".
    const Case cases[] = {
        {u"10", u"1", std::pair{1, 10}, u"10", u"1"},
        {u"0", u"10", std::pair{1, 10}, u"1", u"10"},
        {u"٧", u"۷", std::pair{7, 7}, u"٧", u"۷"},
        {u"", u"3", std::nullopt, u"", u"3"},
        {u"3", u"1a", std::nullopt, u"3", u"1a"},
        {u"3", u"1234567", std::nullopt, u"3", u"1234567"},
        {u"0", u"", std::nullopt, u"0", u""},
    };
    for (const Case& c : cases) {
        std::u16string a = c.first, b = c.second;
        const std::optional<StretchBounds> read = ReadStretchBounds(a, b);
        ASSERT_EQ(read.has_value(), c.bounds.has_value()) << show(c.first) << " " << show(c.second);
        if (read) {
            EXPECT_EQ(read->first, c.bounds->first);
            EXPECT_EQ(read->last, c.bounds->second);
        }
        EXPECT_EQ(a, c.firstAfter);
        EXPECT_EQ(b, c.secondAfter);
    }
    Session& s = session(u'3');
    // A single word numbered 7: the ordinal sum is 7, a prime, and the word count is 1.
    EXPECT_EQ(statistics(s, {7, 7})[1].text(), u" جمع ترتيب الكلمات 7 = 7");
    EXPECT_EQ(statistics(s, {7, 7})[0].text(), u" الكلمات 1 = 1");
}

TEST_F(Stretches, OpeningLettersAreListedAndTheirStretchEndsWithTheMarksAfterIt) {
    Session& s = session(u'3');
    // Letters 1 to 3 cover «بِسْمِ» with the kasra after the mim included, so a letter stretch
    // runs on through the marks that follow its last letter.
    const std::u16string text = StretchSourceText(s.corpus(), s.table(), true, false);
    const std::optional<Stretch> three = FindStretch(text, {1, 3}, StretchUnit::Letters);
    ASSERT_TRUE(three);
    EXPECT_EQ(show(text.substr(three->begin, three->end - three->begin)), show(u"بِسْمِ"));
    const std::optional<Stretch> third = FindStretch(text, {3, 3}, StretchUnit::Letters);
    ASSERT_TRUE(third);
    EXPECT_EQ(show(text.substr(third->begin, third->end - third->begin)), show(u"مِ"));
    EXPECT_EQ(third->words, 1);

    // Listing by letters gives one row per letter and switches the table into letters mode, not
    // root mode.
    const ElementTable& t = listed(s, {1, 3}, StretchUnit::Letters);
    EXPECT_EQ(elements(t), (std::vector<std::u16string>{u"ب", u"س", u"م"}));
    EXPECT_TRUE(t.lettersMode);
    EXPECT_FALSE(t.rootMode);
    EXPECT_EQ(t.infoBar, u"الحروف 3");
    EXPECT_EQ(s.sorting().caption, u"الفرز حرف حرف");
}

TEST_F(Stretches, WordListingFollowsThePlainScanFromTheWordsSpace) {
    Session& s = session(u'3');
    const std::u16string text = StretchSourceText(s.corpus(), s.table(), true, false);
    // The scan starts at the 39,999th space.
    std::size_t at = 0;
    for (int spaces = 0; spaces < 39999; ++at)
        spaces += text[at] == u' ' ? 1 : 0;
    const std::vector<std::u16string> words = plainWords(std::u16string_view(text).substr(at));
    const ElementTable& t = listed(s, {40000, 40009});
    ASSERT_EQ(t.rowCount(), 10);
    EXPECT_EQ(show(t.rows[0].element), show(u"مَنِ"));
    // Listed rows match the plain scan one for one and are numbered from 1 within the listing, not
    // by their place in the text.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(t.rows[static_cast<std::size_t>(i)].element, words[static_cast<std::size_t>(i)]);
        EXPECT_EQ(t.rows[static_cast<std::size_t>(i)].sequence, i + 1);
    }
    EXPECT_TRUE(t.unmerged);
    EXPECT_EQ(t.columnsShown, 4);
    EXPECT_EQ(s.sorting().caption, u"الفرز كلمة كلمة");
}

TEST_F(Stretches, WholeTextWithoutMarksListsEveryWordAndStopsAtItsEnd) {
    Session& s = session(u'6');
    const std::u16string text = StretchSourceText(s.corpus(), s.table(), true, false);
    // The whole rendering-six text: the plain scan finds 77,797 words.
    const auto words = static_cast<std::int64_t>(plainWords(text).size());
    const std::int64_t letters = plainLetters(text);
    EXPECT_EQ(words, 77797);
    // A last bound past the end is cut back to the text's end, so every word is listed.
    const ElementTable& t = listed(s, {1, 999999});
    EXPECT_EQ(t.rowCount(), words);
    EXPECT_EQ(t.infoBar, u"الكلمات " + DecimalText(words) + u"    الحروف " + DecimalText(letters));
    // The sum of the ordinals 1 to 77,797 is 77,797·77,798/2 = 3,026,225,503.
    EXPECT_EQ(statistics(s, {1, 999999})[1].number, u"3026225503");

    // Letters 330,700 to the end are the last ten, since the text holds 330,709 letters.
    const ElementTable& last = listed(s, {330700, 999999}, StretchUnit::Letters);
    EXPECT_EQ(elements(last), (std::vector<std::u16string>{u"ل", u"ج", u"ن", u"ه", u"و", u"ا", u"ل",
                                                           u"ن", u"ا", u"س"}));
    EXPECT_EQ(letters, 330709);
    const std::vector<StretchLine> tail = statistics(s, {330700, 999999}, StretchUnit::Letters);
    ASSERT_FALSE(tail.empty());
    // These ten letters fall in two words, and the first line gives that count.
    EXPECT_EQ(tail[0].number, u"2");
    EXPECT_EQ(tail[1].label, u" جمع ترتيب الحروف ");
    // Ten consecutive ordinals sum to (first + last)·10/2 = (330,700 + 330,709)·5 = 3,307,045.
    EXPECT_EQ(tail[1].number, DecimalText((330700 + 330709) * 10 / 2));

    // A stretch that starts past the last word lists nothing, shows zero counts and gives no
    // statistics lines.
    const ElementTable& none = listed(s, {77798, 77800});
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.infoBar, u"الكلمات 0    الحروف 0");
    EXPECT_TRUE(statistics(s, {77798, 77800}).empty());
}

TEST_F(Stretches, RootStateListsRootsAndStillLettersOfTheText) {
    Session& s = session(u'3');
    // Root state turns each listed word into its root, and the info bar then counts roots.
    ASSERT_TRUE(ToggleRootState(s));
    const ElementTable& t = listed(s, {1, 4});
    EXPECT_EQ(elements(t), (std::vector<std::u16string>{u"سمو", u"اله", u"رحم", u"رحم"}));
    EXPECT_EQ(t.infoBar, u"الجذور 4    الحروف 12");
    EXPECT_TRUE(t.rootMode);
    EXPECT_EQ(s.sorting().caption, u"الفرز جذر جذر");
    // A root element may hold "/", which is why the plain word scan keeps it inside a word.
    EXPECT_EQ(show(listed(s, {130, 130}).rows.at(0).element), show(u"إنّ/ما"));
    // Letter listings ignore root state and still take letters from the text.
    EXPECT_EQ(elements(listed(s, {1, 3}, StretchUnit::Letters)),
              (std::vector<std::u16string>{u"ب", u"س", u"م"}));
    // The statistics count the root text: four roots of three letters.
    EXPECT_EQ(statistics(s, {1, 4})[2].text(), u" الحروف 12 = 2.2.3");
    // Switched back here as well as at the next session() call, so the shared session leaves the
    // test as it found it.
    ToggleRootState(s);
}

TEST_F(Stretches, TableTextNumbersWordsAcrossTheRowsInTableOrder) {
    Session& s = session(u'6');
    // Searching «الله» fills the table; with wholeText false, word numbers run through the rows in
    // table order, so words 5 to 8 lie past the first row.
    RunSearch(s, u"الله", false, 0, 0, 0);
    ASSERT_GT(s.table().rowCount(), 2);
    const ElementTable& t = listed(s, {5, 8}, StretchUnit::Words, false);
    EXPECT_EQ(elements(t), (std::vector<std::u16string>{u"ختم", u"الله", u"على", u"قلوبهم"}));
}

TEST_F(Stretches, SelectionEndGivesTheWordAndLetterNumbersOfTheStatement) {
    Session& s = session(u'6');
    // Searching «الرحيم» puts 1:1 in row 1 and 1:3 in row 2, skipping 1:2.
    RunSearch(s, u"الرحيم", false, 0, 0, 0);
    ASSERT_GE(s.table().rowCount(), 2);
    const std::u16string display = s.table().row(2)[col::Text]; // 1:3
    ASSERT_EQ(display, s.corpus().ActiveLine(3));
    const std::size_t start = display.find(u"الرحيم");
    // The selection ends after the six characters of «الرحيم».
    const std::size_t end = start + 6;
    const std::int64_t lettersBefore =
        plainLetters(s.corpus().ActiveLine(1)) + plainLetters(s.corpus().ActiveLine(2));
    const std::int64_t lettersInRow = plainLetters(display.substr(0, end));
    // The result does not depend on which rows are selected. Worked numbers: in the table, 4 words
    // of 1:1 plus «الرحمن الرحيم» give word 6 and 19 + 12 = 31 letters; in the text, the 4 words
    // of 1:2 add up to word 10 and its 18 letters give 49.
    for (const auto& [top, bottom] : {std::pair{2, 2}, std::pair{1, 2}}) {
        s.table().setSelection(top, bottom);
        const auto at = SelectionEndPositionsOf(s.statementContext(), display, start, end, 2);
        ASSERT_TRUE(at);
        EXPECT_EQ(at->wordInTable, 6);
        EXPECT_EQ(at->wordInText, 10);
        EXPECT_EQ(at->letterInTable, plainLetters(s.corpus().ActiveLine(1)) + lettersInRow);
        EXPECT_EQ(at->letterInText, lettersBefore + lettersInRow);
        EXPECT_EQ(at->letterInTable, 31);
        EXPECT_EQ(at->letterInText, 49);
    }
    // An empty selection, start equal to end, gives no positions.
    EXPECT_FALSE(SelectionEndPositionsOf(s.statementContext(), display, start, start, 2));

    StretchPanel panel;
    panel.lines = {u"x"};
    const auto at = SelectionEndPositionsOf(s.statementContext(), display, start, end, 2);
    // In words and whole-text mode the first box takes wordInText, and entering a number clears
    // the panel's lines.
    EXPECT_TRUE(panel.enterBox(StretchBox::First, at));
    EXPECT_EQ(panel.firstBox, u"10");
    EXPECT_TRUE(panel.lines.empty());
    panel.wholeText = false;
    panel.wordsMode = false;
    // In letters and table mode the box takes letterInTable, 31; without positions the box is kept
    // and false is returned.
    EXPECT_TRUE(panel.enterBox(StretchBox::Second, at));
    EXPECT_EQ(panel.secondBox, u"31");
    EXPECT_FALSE(panel.enterBox(StretchBox::Second, std::nullopt));
    EXPECT_EQ(panel.secondBox, u"31");
}

TEST_F(Stretches, SmallYehIsNeverALetterPositionButStaysInItsWord) {
    // «فِيهِۦ» has the small yeh after the kasra of its heh, so the text has six letters: ف ي ه
    // and ه د ى.
    const std::u16string text = u"فِيهِۦ هُدًى ";
    CountingOptions options;
    NoProgress progress;
    const StretchListing letters = StretchLetterRows(text, {1, 99}, options, progress);
    ASSERT_EQ(letters.listed.rows.size(), 6u);
    EXPECT_EQ(letters.listed.rows[2].element, u"ه");
    EXPECT_EQ(letters.listed.rows[3].element, u"ه");
    EXPECT_EQ(letters.listed.infoBar, u"الحروف 6");
    const std::optional<Stretch> third = FindStretch(text, {3, 3}, StretchUnit::Letters);
    ASSERT_TRUE(third);
    // The third letter's stretch ends with its kasra; the small yeh after it is not taken in as a
    // mark.
    EXPECT_EQ(show(text.substr(third->begin, third->end - third->begin)), show(u"هِ"));
    // The fourth letter is the heh that opens «هُدًى».
    EXPECT_EQ(StretchLetterIndex(text, 4), text.find(u"هُ"));

    const ElementMeasure measure{options, {}};
    const StretchListing words = StretchWordRows(text, {1, 2}, measure, false, progress);
    ASSERT_EQ(words.listed.rows.size(), 2u);
    // The word keeps its small yeh, while its measure counts only its three letters.
    EXPECT_EQ(words.listed.rows[0].element, u"فِيهِۦ");
    EXPECT_EQ(words.listed.rows[0].measure, 3);
    EXPECT_EQ(words.listed.infoBar, u"الكلمات 2    الحروف 6");
    // Letters 3 to the end touch two words, and the space after the last word is none.
    const std::optional<Stretch> across = FindStretch(text, {3, 99}, StretchUnit::Letters);
    ASSERT_TRUE(across);
    EXPECT_EQ(across->words, 2);
    EXPECT_EQ(across->found, 4);
    // The stretch ends before the trailing space.
    EXPECT_EQ(across->end, text.size() - 1);
}

TEST_F(Stretches, ListingStartsFromTheResetOfEveryFilling) {
    Session& s = session(u'3');
    ElementTable& t = s.sorting().table;
    // Every setting here is set to a non-default value so that the reset done by the listing can
    // be seen.
    t.tagKind = true;
    t.sort = ElementSort::Measure;
    t.descending = true;
    t.textOrder = true;
    t.summarised = true;
    listed(s, {1, 2});
    EXPECT_FALSE(t.tagKind);
    EXPECT_EQ(t.sort, ElementSort::None);
    EXPECT_FALSE(t.descending);
    EXPECT_FALSE(t.textOrder);
    EXPECT_FALSE(t.summarised);
    EXPECT_TRUE(t.unmerged);
}

TEST_F(Stretches, PanelCaptionsFollowTheSwitchesAndTheRootState) {
    struct Case {
        bool words, whole, roots;
        std::u16string_view caption, first, second, list;
    };
    // The list caption uses roots only in words mode; in letters mode it stays letter by letter
    // whatever the root state.
    const Case cases[] = {
        {true, true, false, u"الفرز بين كلمتين في المصحف", u"رقم كلمة البداية", u"رقم كلمة النهاية",
         u"الفرز كلمة كلمة"},
        {true, false, true, u"الفرز بين كلمتين في الجدول", u"رقم كلمة البداية", u"رقم كلمة النهاية",
         u"الفرز جذر جذر"},
        {false, true, true, u"الفرز بين حرفين في المصحف", u"رقم حرف البداية", u"رقم حرف النهاية",
         u"الفرز حرف حرف"},
        {false, false, false, u"الفرز بين حرفين في الجدول", u"رقم حرف البداية", u"رقم حرف النهاية",
         u"الفرز حرف حرف"},
    };
    for (const Case& c : cases) {
        StretchPanel p;
        p.wordsMode = c.words;
        p.wholeText = c.whole;
        EXPECT_EQ(p.caption(), c.caption);
        EXPECT_EQ(p.placeholder(StretchBox::First), c.first);
        EXPECT_EQ(p.placeholder(StretchBox::Second), c.second);
        EXPECT_EQ(p.listCaption(c.roots), c.list);
    }
}

TEST_F(Stretches, PanelCommandsRefuseBoxesWithoutNumbersAndCopyTheirLines) {
    Session& s = session(u'3');
    ScriptedPrompts prompts;
    StretchPanel p;
    p.lines = {u"a"};
    p.firstBox = u"";
    p.secondBox = u"4";
    // An empty first box makes the listing refuse with one notice and leave the lines as they
    // were.
    EXPECT_FALSE(p.listingRequest(prompts));
    EXPECT_EQ(prompts.notices(), std::vector<std::u16string>{u"الكتابة غير صحيحة للأرقام"});
    EXPECT_EQ(p.lines, std::vector<std::u16string>{u"a"}) << "the listing changes nothing else";
    // The statistics request refuses the same boxes but clears the lines and adds no notice.
    EXPECT_FALSE(p.statisticsRequest());
    EXPECT_TRUE(p.lines.empty()) << "the statistics empty the list silently";
    EXPECT_EQ(prompts.notices().size(), 1u);

    p.setBox(StretchBox::First, u"0");
    // On success a "0" in the box is written back as "1", so the request covers words 1 to 4 and
    // gives "4 = 2.2".
    const std::optional<StretchRequest> r = p.statisticsRequest();
    ASSERT_TRUE(r);
    EXPECT_EQ(p.firstBox, u"1");
    p.showStatistics(StretchStatisticsOf(s.sortingContext(), *r));
    ASSERT_EQ(p.lines.size(), 11u);
    EXPECT_EQ(p.lines[0], u" الكلمات 4 = 2.2");
    // The copied text joins the lines with newlines and has none after the last line.
    EXPECT_EQ(p.copiedText().substr(0, p.lines[0].size() + 1), p.lines[0] + u"\n");
    EXPECT_FALSE(p.copiedText().ends_with(u"\n"));
    // Changing a box clears the lines shown.
    p.setBox(StretchBox::Second, u"5");
    EXPECT_TRUE(p.lines.empty());
}

TEST_F(Stretches, CodeLineFollowsTheCodeFeature) {
    Session& s = session(u'3');
    CodeState& codes = s.codes();
    // The shared session's code state is saved here and restored before any assertion, so a
    // failing check cannot leave the feature on for later tests.
    const CodeState before = codes;
    // Every one of the 28 code values is set to its place plus one.
    for (int i = 0; i < 28; ++i)
        codes.table.values[static_cast<std::size_t>(i)] = i + 1;
    codes.featureOn = true;
    const std::vector<StretchLine> lines = statistics(s, {1, 1});
    codes = before;
    ASSERT_EQ(lines.size(), 12u);
    // ب 2 + س 12 + م 24, as the statement's code line counts «بِسْمِ».
    EXPECT_EQ(lines.back().text(), u" الشيفرة 38 = 2.19");
    // With the code state restored, the count is back to eleven lines.
    EXPECT_EQ(statistics(s, {1, 1}).size(), 11u);
}

TEST_F(Stretches, CodeLineIsTheExactValueFactoredOnlyWithinTheLimit) {
    const StretchLine small{u" الشيفرة ", u"12", u"2.2.3"};
    // With empty factors the text drops the " = " part and shows the number alone.
    EXPECT_EQ(small.text(), u" الشيفرة 12 = 2.2.3");
    const StretchLine large{u" الشيفرة ", u"12345678901234567890", u""};
    EXPECT_EQ(large.text(), u" الشيفرة 12345678901234567890");
    // 10^15 is factored and 10^15 + 1 is not, putting the limit between them; a 24-digit value is
    // refused as well.
    EXPECT_EQ(PrimeFactorStringWithinLimit(*LongInteger::parse("1000000000000000")),
              std::optional<std::u16string>(PrimeFactorString(1'000'000'000'000'000)));
    EXPECT_FALSE(PrimeFactorStringWithinLimit(*LongInteger::parse("1000000000000001")));
    EXPECT_FALSE(PrimeFactorStringWithinLimit(*LongInteger::parse("123456789012345678901234")));
}

} // namespace
} // namespace mizwar
