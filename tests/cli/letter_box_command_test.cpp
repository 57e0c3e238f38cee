// The command behind the letter box: `letters` run with the arguments the box gives prints the
// lines the box shows, in each order, padding and counting mode; a box no command reproduces
// gives the reason and no command.

#include "base/utf.h"
#include "cli/cli_runner.h"
#include "corpus/corpus_store.h"
#include "counting/counting_options.h"
#include "letterbox/letter_box_command.h"
#include "letterbox/letter_box_state.h"
#include "output/command_arguments.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace mizwar;
using mizwar::test::runCli;

std::string u8(const std::u16string& s) {
    return utf16ToUtf8(s);
}

// The box's clipboard text as the lines `letters` prints: CR LF ends each line.
std::string asPrinted(const std::u16string& copied) {
    std::string out = u8(copied);
    for (std::size_t at; (at = out.find("\r\n")) != std::string::npos;)
        out.replace(at, 2, "\n");
    return out;
}

std::vector<std::string> cliArguments(const CommandOrReason& c) {
    std::vector<std::string> args;
    for (std::size_t i = 1; i < c.arguments.size(); ++i)
        args.push_back(u8(c.arguments[i]));
    return args;
}

// A verse with marks, two lines of a pasted text and a text with a quote mark in it.
const std::u16string kVerse = u"بِسْمِ ٱللَّهِ ٱلرَّحْمَٰنِ ٱلرَّحِيمِ";
const std::u16string kTwoLines = u"قُلْ هُوَ ٱللَّهُ أَحَدٌ\nٱللَّهُ ٱلصَّمَدُ";
const std::u16string kQuoted = u"قال 'ربي' إني";

TEST(LetterBoxCommand, LettersPrintsTheLinesTheBoxShows) {
    struct Case {
        const char* name;
        std::u16string text;
        LetterOrder order;
        int width;
        bool marks;
        bool reversed;
    };
    const Case cases[] = {
        {"a verse by count", kVerse, LetterOrder::Descending, 3, false, false},
        {"a surah's width, first appearance", kTwoLines, LetterOrder::FirstAppearance, 4, false,
         false},
        {"several rows, alphabetical", kTwoLines, LetterOrder::Alphabetical, 5, false, false},
        {"marks over several rows", kVerse, LetterOrder::Descending, 6, true, false},
        {"least frequent first", kQuoted, LetterOrder::Ascending, 3, false, false},
        {"by count reversed", kVerse, LetterOrder::Descending, 3, false, true},
        {"least frequent first reversed", kTwoLines, LetterOrder::Ascending, 5, false, true},
    };
    const CorpusOptions corpus;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingOptions counting;
        counting.marksInLetterBox = c.marks;
        counting.alphabetMode = AlphabetMode::Abjad;
        LetterBoxState box;
        box.restore(c.order, false);
        box.fill(c.text, counting, c.width);
        if (c.reversed)
            box.reverse();
        const CommandOrReason command = LetterBoxCommand(box, corpus, counting);
        ASSERT_TRUE(command.has()) << u8(command.reason);
        const auto run = runCli(cliArguments(command));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, asPrinted(box.copyText())) << u8(command.text());
    }
}

TEST(LetterBoxCommand, TheTextFormRunsInAShell) {
    const CountingOptions counting;
    LetterBoxState box;
    box.fill(kQuoted, counting, 3);
    const CommandOrReason command = LetterBoxCommand(box, CorpusOptions{}, counting);
    ASSERT_TRUE(command.has());
    Arguments args = command.arguments;
    args[0] = utf8ToUtf16(MIZWAR_CLI);
    const std::string shell =
        "sh -c " + mizwar::test::shellQuoted(u8(shellCommandText(args))) + " > letter-box-out.txt";
    ASSERT_EQ(std::system(shell.c_str()), 0);
    EXPECT_EQ(mizwar::test::slurpFile("letter-box-out.txt"), asPrinted(box.copyText()));
    std::remove("letter-box-out.txt");
}

TEST(LetterBoxCommand, ABoxNoCommandGivesHasTheReason) {
    const CountingOptions counting;
    LetterBoxState box;
    // Empty.
    EXPECT_FALSE(LetterBoxCommand(box, CorpusOptions{}, counting).has());
    // Reversed in the order of first appearance: the command line has no such order.
    box.restore(LetterOrder::FirstAppearance, false);
    box.fill(kVerse, counting, 3);
    ASSERT_TRUE(LetterBoxCommand(box, CorpusOptions{}, counting).has());
    box.reverse();
    const CommandOrReason reversed = LetterBoxCommand(box, CorpusOptions{}, counting);
    EXPECT_FALSE(reversed.has());
    EXPECT_TRUE(reversed.arguments.empty());
    EXPECT_FALSE(reversed.reason.empty());
    // Counted again, the box is in its order again.
    box.refill(counting);
    EXPECT_TRUE(LetterBoxCommand(box, CorpusOptions{}, counting).has());
    // A text longer than one argument of a command line holds.
    std::u16string longText;
    while (longText.size() < 70000)
        longText += kVerse + u' ';
    box.fill(longText, counting, 5);
    EXPECT_FALSE(LetterBoxCommand(box, CorpusOptions{}, counting).has());
}

} // namespace
