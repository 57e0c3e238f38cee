// The window «إحصاء نص مكتوب أو منسوخ» over surahs pasted as the display box shows them in surah
// mode (rendering 6, a verse a line with its number): every expected row count, kind count and
// letter sum is worked out here by splitting the pasted text at spaces, line breaks and digits.

#include "corpus/corpus_store.h"
#include "corpus/corpus_tables.h"
#include "session/session.h"
#include "sorting/typed_text_window.h"
#include "support/numbered_code_table.h"
#include "support/rendering_settings.h"
#include "support/rendering_six_corpus.h"
#include "support/scripted_prompts.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace mizwar {
namespace {

// The decimal digits of n as ASCII, widened to char16_t.
std::u16string dec(std::int64_t n) {
    const std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

// Surah `s` as pasted: each verse, a space and its number, on a line of its own.
std::u16string pastedSurah(SurahNo s) {
    std::u16string text;
    // Bounds are half-open indexes into the active lines: surah s spans bounds[s-1] up to
    // bounds[s], and the verse number starts again at 1 in each surah.
    const auto bounds = CorpusTables::SurahBounds();
    for (std::size_t i = bounds[s - 1]; i < bounds[s]; ++i) {
        text += test::renderingSixCorpus().ActiveLines()[i];
        text += u" " + dec(static_cast<std::int64_t>(i - bounds[s - 1] + 1)) + u"\n";
    }
    return text;
}

bool separator(char16_t c) {
    // ASCII digits separate words too, so the verse numbers of pasted text never join a word.
    return c == u' ' || c == u'\n' || c == u'\t' || c == u'-' || (c >= u'0' && c <= u'9');
}

std::vector<std::u16string> wordsOf(std::u16string_view text) {
    std::vector<std::u16string> out;
    std::u16string w;
    // As in the word scan of the other test, i runs to size inclusive so the last word is flushed.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !separator(text[i])) {
            w.push_back(text[i]);
        } else if (!w.empty()) {
            out.push_back(w);
            w.clear();
        }
    }
    return out;
}

// Occurrences, distinct words in order, and Σ letters × count (every character of a word of
// rendering 6 is a letter).
struct Tally {
    std::vector<std::u16string> order;
    std::map<std::u16string, std::int64_t> counts;
    std::int64_t total = 0;
    std::int64_t letters = 0;
};

Tally tally(std::u16string_view text, const std::function<bool(const std::u16string&)>& keep) {
    Tally t;
    for (const std::u16string& w : wordsOf(text)) {
        if (!keep(w))
            continue;
        ++t.total;
        // Letters are code units, on the premise that every character of a rendering-six word is a
        // letter.
        t.letters += static_cast<std::int64_t>(w.size());
        // The post-increment yields 0 only the first time a word is seen, so order keeps each
        // distinct word once, by first appearance.
        if (t.counts[w]++ == 0)
            t.order.push_back(w);
    }
    return t;
}

std::u16string bar(const Tally& t) {
    // Figures are parted by four spaces; «النوع» is the number of distinct words.
    return u"الكلمات " + dec(t.total) + u"    النوع " + dec(std::ssize(t.order)) + u"    الحروف " +
           dec(t.letters);
}

bool all(const std::u16string&) {
    return true;
}

struct TypedTextFixture : ::testing::Test {
    ScriptedPrompts prompts;
    // gtest builds a new fixture for each test, so every test starts with a fresh rendering-six
    // session and fresh prompts.
    Session session{test::renderingSix(), prompts, test::renderingSixCorpus()};

    const ElementTable& table() const { return session.sorting().table; }
    std::vector<std::pair<std::u16string, std::int64_t>> rows() const {
        std::vector<std::pair<std::u16string, std::int64_t>> out;
        for (const ElementRow& r : table().rows)
            out.emplace_back(r.element, r.repetition);
        return out;
    }
    // The expected rows follow the order in which words first appear, with each one's count.
    static std::vector<std::pair<std::u16string, std::int64_t>> rowsOf(const Tally& t) {
        std::vector<std::pair<std::u16string, std::int64_t>> out;
        for (const std::u16string& w : t.order)
            out.emplace_back(w, t.counts.at(w));
        return out;
    }
    // Asks the command's questions from the scripted answers, then runs it.
    bool run(std::u16string_view text, TypedTextCommand command) {
        // A cancelled question gives no answers, and then the sort is never run.
        const auto answers = AskTypedTextAnswers(command, prompts);
        return answers && SortTypedText(session.sortingContext(), text, command, *answers);
    }
};

TEST_F(TypedTextFixture, OpeningSurahMatchesTheCountsOfItsWords) {
    const std::u16string text = pastedSurah(1);
    struct Case {
        TypedTextCommand command;
        std::vector<std::u16string> answers;
        std::function<bool(const std::u16string&)> keep;
        std::u16string caption;
        std::u16string figures; // the figures, occurrences / distinct / letters
    };
    const Case cases[] = {
        {TypedTextCommand::Summary,
         {},
         all,
         u"فرز كلمات وحروف كل النص المعروض",
         u"الكلمات 29    النوع 26    الحروف 143"},
        {TypedTextCommand::Containing,
         {u"ل"},
         [](const auto& w) { return w.find(u'ل') != std::u16string::npos; },
         u"إحصاء كل الكلمات التي يوجد بها *ل*  في النص المعروض",
         u"الكلمات 18    النوع 15    الحروف 99"},
        {TypedTextCommand::Begins,
         {u"ال"},
         [](const auto& w) { return w.starts_with(u"ال"); },
         u"إحصاء كل الكلمات التي تبدأ بـ ال  في النص المعروض",
         u"الكلمات 13    النوع 11    الحروف 79"},
        {TypedTextCommand::Ends,
         {u"ين"},
         [](const auto& w) { return w.ends_with(u"ين"); },
         u"إحصاء كل الكلمات التي تنتهي بـ ين  في النص المعروض",
         u"الكلمات 5    النوع 5    الحروف 31"},
        {TypedTextCommand::Both,
         {u"ال", u"ين"},
         [](const auto& w) { return w.starts_with(u"ال") && w.ends_with(u"ين"); },
         u"إحصاء كل الكلمات التي تبدأ بـ ال* وتنتهي بـ ين  في النص المعروض",
         u"الكلمات 4    النوع 4    الحروف 25"},
    };
    for (const Case& c : cases) {
        // The answers are queued before the run that asks for them.
        for (const std::u16string& a : c.answers)
            prompts.queueAnswer(a);
        const Tally want = tally(text, c.keep);
        // The figures in the cases are checked against the plain tally first, so a wrong hand
        // figure fails here rather than in the window.
        ASSERT_EQ(bar(want), c.figures);
        ASSERT_TRUE(run(text, c.command)) << std::string(c.caption.begin(), c.caption.end());
        EXPECT_EQ(session.sorting().caption, c.caption);
        EXPECT_EQ(table().infoBar, bar(want));
        EXPECT_EQ(rows(), rowsOf(want));
        // Every successful run puts the current row back at the first row.
        EXPECT_EQ(session.sorting().currentRow, 0);
    }
    // The questions, in order, with the alef of «أكتب» written with its hamza.
    ASSERT_EQ(prompts.questions().size(), 5u);
    EXPECT_EQ(prompts.questions()[0].prompt, u"أكتب ما تريد أن يكون في الكلمة");
    EXPECT_EQ(prompts.questions()[1].prompt, u"أكتب بداية الكلمة");
    EXPECT_EQ(prompts.questions()[2].prompt, u"أكتب نهاية الكلمة");
    EXPECT_TRUE(prompts.notices().empty());
}

TEST_F(TypedTextFixture, YaSinSummaryAndBeginningsInModeZeroWhateverIsChosen) {
    const std::u16string text = pastedSurah(36);
    ASSERT_TRUE(run(text, TypedTextCommand::Summary));
    EXPECT_EQ(table().infoBar, u"الكلمات 730    النوع 457    الحروف 3068");
    EXPECT_EQ(table().infoBar, bar(tally(text, all)));

    // Independence mode 3 is chosen, yet the window matches the plain starts_with tally and leaves
    // both the chosen and the effective mode at 3.
    session.searchOptions().IndependenceMode.set(3);
    prompts.queueAnswer(u"ال");
    ASSERT_TRUE(run(text, TypedTextCommand::Begins));
    const Tally want = tally(text, [](const auto& w) { return w.starts_with(u"ال"); });
    EXPECT_EQ(want.total, 74);
    EXPECT_EQ(std::ssize(want.order), 52);
    EXPECT_EQ(table().infoBar, bar(want));
    EXPECT_EQ(session.searchOptions().IndependenceMode.chosen, 3);
    EXPECT_EQ(session.searchOptions().IndependenceMode.effective, 3);
}

TEST_F(TypedTextFixture, WordByWordAndTheEdgeCases) {
    struct Case {
        std::u16string text;
        TypedTextCommand command;
        std::vector<std::pair<std::u16string, std::int64_t>> rows;
        std::u16string bar;
    };
    // Summary merges repeats with their counts; EachWord lists each occurrence with a repetition
    // of 1 and leaves «النوع» out of the bar.
    const Case cases[] = {
        {u"قال قال ربي",
         TypedTextCommand::Summary,
         {{u"قال", 2}, {u"ربي", 1}},
         u"الكلمات 3    النوع 2    الحروف 9"},
        {u"قال قال ربي",
         TypedTextCommand::EachWord,
         {{u"قال", 1}, {u"قال", 1}, {u"ربي", 1}},
         u"الكلمات 3    الحروف 9"},
        // A hyphen and a tab part words as a space does.
        {u"قال-ربي",
         TypedTextCommand::Summary,
         {{u"قال", 1}, {u"ربي", 1}},
         u"الكلمات 2    النوع 2    الحروف 6"},
        {u"قال\tربي",
         TypedTextCommand::EachWord,
         {{u"قال", 1}, {u"ربي", 1}},
         u"الكلمات 2    الحروف 6"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(run(c.text, c.command));
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(table().infoBar, c.bar);
    }
}

TEST_F(TypedTextFixture, ContainingWithExclusionCountAndPhrase) {
    const std::u16string text = pastedSurah(1);
    const auto has = [](const std::u16string& w, char16_t c) {
        return std::count(w.begin(), w.end(), c);
    };
    struct Case {
        std::u16string query;
        std::function<bool(const std::u16string&)> keep;
    };
    const Case cases[] = {
        // Words with ل but without م.
        {u"ل-م", [&](const auto& w) { return has(w, u'ل') > 0 && has(w, u'م') == 0; }},
        // Words holding ل exactly twice.
        {u"2ل", [&](const auto& w) { return has(w, u'ل') == 2; }},
    };
    for (const Case& c : cases) {
        prompts.queueAnswer(c.query);
        const Tally want = tally(text, c.keep);
        // Each query must match at least one word, so the comparison has rows to check.
        ASSERT_FALSE(want.order.empty());
        ASSERT_TRUE(run(text, TypedTextCommand::Containing));
        EXPECT_EQ(rows(), rowsOf(want)) << std::string(c.query.begin(), c.query.end());
        EXPECT_EQ(table().infoBar, bar(want));
    }
    // A phrase fits no single word: nothing found, the window as it was.
    const std::u16string caption = session.sorting().caption;
    const auto before = rows();
    prompts.queueAnswer(u"الله الرحمن");
    // A refused search gives one notice and leaves the caption and rows as they were.
    EXPECT_FALSE(run(text, TypedTextCommand::Containing));
    EXPECT_EQ(prompts.notices(), std::vector<std::u16string>{u"لا يوجد نتائج"});
    EXPECT_EQ(session.sorting().caption, caption);
    EXPECT_EQ(rows(), before);
}

TEST_F(TypedTextFixture, ACancelledOrEmptyAnswerStops) {
    ASSERT_TRUE(run(u"بسم الله", TypedTextCommand::Summary));
    const auto before = rows();
    prompts.queueCancel();
    // The cancel stops Containing after its single question.
    EXPECT_FALSE(run(u"قال ربي", TypedTextCommand::Containing));
    // «تبدأ … وتنتهي»: the second question is cancelled.
    prompts.queueAnswer(u"ق");
    prompts.queueCancel();
    EXPECT_FALSE(run(u"قال ربي", TypedTextCommand::Both));
    // One question for Containing and two for Both; the queued «ق» was used, so no answer is left
    // over.
    EXPECT_EQ(prompts.questions().size(), 3u);
    EXPECT_EQ(rows(), before);
    EXPECT_TRUE(prompts.notices().empty());
    EXPECT_EQ(prompts.unusedAnswers(), 0u);
}

TEST(TypedTextStatement, CountsWordsLettersCodeAndNumericOrder) {
    CountingOptions o;
    o.rendering = u'6';
    CodeState codes;
    codes.table = test::numberedCodeTable();
    // The values of the letters, by a scan of the alphabet.
    const std::u16string_view alphabet = u"ابتثجحخدذرزسشصضطظعغفقكلمنهوي";
    // Each letter is worth its place in the alphabet string, and characters not in it are skipped:
    // «بسم» gives 2 + 12 + 24 = 38 and «الله» gives 1 + 23 + 23 + 26 = 73.
    const auto value = [&](std::u16string_view s) {
        std::int64_t sum = 0;
        std::u16string order;
        for (char16_t c : s) {
            const auto at = alphabet.find(c);
            if (at == std::u16string_view::npos)
                continue;
            sum += static_cast<std::int64_t>(at + 1);
            order += (order.empty() ? u"" : u".") + dec(static_cast<std::int64_t>(at + 1));
        }
        return std::pair{sum, order};
    };
    const std::u16string text = u"بسم الله الرحمن الرحيم";
    // The 19 letters are 3 + 4 + 6 + 6.
    EXPECT_EQ(TypedTextStatement(text, text, o, codes), u"عدد الكلمات 4    عدد الحروف 19");
    // A selection without a letter, a single space selected or as the whole text: no line.
    EXPECT_EQ(TypedTextStatement(text, u" ", o, codes), u"");
    EXPECT_EQ(TypedTextStatement(text, u"", o, codes), u"");
    EXPECT_EQ(TypedTextStatement(u"ب 12", u" 12", o, codes), u"");
    EXPECT_EQ(TypedTextStatement(u" ", u" ", o, codes), u"");
    // Words are runs of letters and marks.
    EXPECT_EQ(TypedTextStatement(u"قال-ربي", u"قال-ربي", o, codes),
              u"عدد الكلمات 2    عدد الحروف 6");
    EXPECT_EQ(TypedTextStatement(u"قال\tربي", u"قال\tربي", o, codes),
              u"عدد الكلمات 2    عدد الحروف 6");

    codes.featureOn = true;
    const auto [sum, order] = value(u"بسم الله");
    // 111 = 3·37, shown after five spaces as the code sum.
    ASSERT_EQ(sum, 111);
    EXPECT_EQ(TypedTextStatement(text, u"بسم الله", o, codes),
              u"عدد الكلمات 2    عدد الحروف 7     حساب الشيفرة 111=3.37");
    // Numeric order puts the dotted values of the letters in place of the code sum.
    codes.numericOrder = true;
    EXPECT_EQ(TypedTextStatement(text, u"بسم الله", o, codes),
              u"عدد الكلمات 2    عدد الحروف 7     الترتيب الرقمي " + order);
}

TEST(TypedTextWindowState, SelectionControlsAndFollowingTheCodeState) {
    CountingOptions o;
    o.rendering = u'6';
    CodeState codes;
    codes.table = test::numberedCodeTable();
    TypedTextWindow w;
    EXPECT_EQ(w.text(), u"بسم الله الرحمن الرحيم");
    // With nothing selected, copy and copyStatement are off while clear, selectAll and the menu
    // are on; without the flag, the hint is empty.
    TypedTextWindow::Controls c = w.controls(true);
    EXPECT_FALSE(c.copy);
    EXPECT_TRUE(c.clear && c.selectAll && c.menu);
    EXPECT_FALSE(c.copyStatement);
    EXPECT_EQ(c.hint, u"لإحصاء النص  اضغط زر الفأرة الأيمن");
    EXPECT_EQ(w.controls(false).hint, u"");

    w.select(0, w.text().size(), o, codes);
    EXPECT_EQ(w.statement(), u"عدد الكلمات 4    عدد الحروف 19");
    c = w.controls(true);
    EXPECT_TRUE(c.copy && c.copyStatement);
    // The code feature switched on: the line follows once told.
    codes.featureOn = true;
    // The statement is only rebuilt when recompute is called after the code state changes.
    w.recompute(o, codes);
    EXPECT_TRUE(w.statement().starts_with(u"عدد الكلمات 4    عدد الحروف 19     حساب الشيفرة "));

    // A selection from the end backwards counts the same; a shorter text keeps it inside.
    w.select(3, 0, o, codes);
    EXPECT_EQ(w.selected(), u"بسم");
    // A shorter text cuts the selection down to fit; an empty text turns off every control and the
    // hint.
    w.setText(u"بس");
    EXPECT_EQ(w.selected(), u"بس");
    w.setText(u"");
    c = w.controls(true);
    EXPECT_FALSE(c.copy || c.clear || c.selectAll || c.menu);
    EXPECT_EQ(c.hint, u"");
}

TEST_F(TypedTextFixture, LetterBoxPadsToFiveDigitsWhileShown) {
    // Returns what comes before " = " in the first entry line, or an empty string when no line
    // holds one.
    const auto firstEntry = [&] {
        for (const std::u16string& line : session.letterBox().lines())
            if (line.find(u" = ") != std::u16string::npos)
                return line.substr(0, line.find(u" = "));
        return std::u16string();
    };
    session.statements().fillLetterBox(u"بسم", 0);
    const std::u16string verses = firstEntry();
    session.setTypedTextShown(true);
    session.statements().fillLetterBox(u"بسم", 0);
    const std::u16string shown = firstEntry();
    session.setTypedTextShown(false);
    session.statements().fillLetterBox(u"بسم", 0);
    // A count of 1 or 0: only its padding differs.
    EXPECT_EQ(shown.size(), verses.size() + 2) << std::string(shown.begin(), shown.end());
    EXPECT_EQ(firstEntry(), verses);
}

TEST_F(TypedTextFixture, TheLineFollowsTheCodeTableOfTheSession) {
    CodeState& codes = session.codes();
    codes.table = test::numberedCodeTable();
    codes.featureOn = true;
    codes.numericOrder = true;
    TypedTextWindow& w = session.typedText();
    w.select(0, 3, session.corpus().countingOptions(), codes);
    EXPECT_EQ(w.statement(), u"عدد الكلمات 1    عدد الحروف 3     الترتيب الرقمي 2.12.24");
    // Index 1 holds ب; only recomputeTypedText refreshes the statement to the new value.
    codes.table.values[1] = 7; // ب
    session.recomputeTypedText();
    EXPECT_EQ(w.statement(), u"عدد الكلمات 1    عدد الحروف 3     الترتيب الرقمي 7.12.24");
}

} // namespace
} // namespace mizwar
