/*
 * Tests that option settings become command-line argument lists, and that such a list becomes one
 * line of shell text. Search options are built by replaying option clicks through
 * ApplyOptionClicks, which returns nothing on success, and searchArguments must then give the
 * arguments in its own fixed order, whatever order the clicks came in. For corpus and counting
 * options, the defaults give an empty list. A counting measure that has no command-line form gives
 * no list at all.
 */
#include "base/utf.h"
#include "corpus/corpus_store.h"
#include "counting/counting_options.h"
#include "output/command_arguments.h"
#include "search/option_clicks.h"
#include "search/search_options.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mizwar {
namespace {

TEST(CommandArgumentsTest, SearchOptionsAsTheClicksThatGiveThem) {
    // Builds a checkbox click: a control and its new checked state.
    const auto box = [](OptionControl control, bool checked) {
        OptionClick c;
        c.control = control;
        c.checked = checked;
        return c;
    };
    // A click that carries a mode number rather than a checkbox state; it must come out as "--mode
    // 3".
    OptionClick mode3;
    mode3.independence = true;
    mode3.mode = 3;
    struct Case {
        std::vector<OptionClick> clicks;
        Arguments expected;
    } cases[] = {
        {{}, {}},
        {{mode3}, {u"--mode", u"3"}},
        {{box(OptionControl::Exact, true)}, {u"--exact"}},
        {{box(OptionControl::AllowShadda, false)}, {u"--no-shadda"}},
        {{box(OptionControl::UnifyHamzas, true), box(OptionControl::UnifyAlefs, true)},
         {u"--unify", u"alefs", u"--unify", u"hamzas"}},
        {{box(OptionControl::IgnoreSpaces, true), box(OptionControl::AllElementsTogether, false),
          mode3},
         {u"--mode", u"3", u"--ignore-spaces", u"--any"}},
    };
    // Hamzas are clicked before alefs but listed after them, and mode comes first even when
    // clicked last, so output order is set by searchArguments and not by click order.
    for (const Case& c : cases) {
        SearchOptions options;
        ASSERT_FALSE(ApplyOptionClicks(options, c.clicks));
        const auto args = searchArguments(options);
        ASSERT_TRUE(args);
        EXPECT_EQ(*args, c.expected);
    }
}

TEST(CommandArgumentsTest, CorpusAndCountingOptions) {
    CorpusOptions corpus;
    EXPECT_EQ(corpusArguments(corpus), Arguments{});
    corpus.rendering = TextRendering::StandardWithoutMarks;
    corpus.waw = WawMode::Separated;
    corpus.basmala = true;
    EXPECT_EQ(corpusArguments(corpus),
              (Arguments{u"--rendering", u"6", u"--waw", u"separated", u"--basmala"}));

    CountingOptions counting;
    EXPECT_EQ(countingArguments(counting), Arguments{});
    counting.columnMeasure = ColumnMeasureChoice::Dots;
    counting.chosenLetters = u"الم";
    EXPECT_EQ(countingArguments(counting), (Arguments{u"--chosen", u"الم", u"--measure", u"dots"}));
    counting.columnMeasure = ColumnMeasureChoice::Code; // no command-line form
    // An unsupported measure makes the whole result empty rather than leaving out one flag.
    EXPECT_FALSE(countingArguments(counting));
}

// Each argument is wrapped in single quotes. An embedded quote closes the quoted run, adds an
// escaped quote and reopens it, so it's becomes 'it'\''s'.
TEST(CommandArgumentsTest, ShellTextQuotesEachArgument) {
    EXPECT_EQ(shellCommandText({u"mizwar-cli", u"قال ؟", u"it's"}),
              u"'mizwar-cli' 'قال ؟' 'it'\\''s'");
}

} // namespace
} // namespace mizwar
