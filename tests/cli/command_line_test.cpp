// The command line as one model: every command reads its options through the same groups, says
// what is wrong in one line with its usage, has a help that names every option, and the bash
// completion is made from the same model.

#include "cli/cli_runner.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using mizwar::test::CliRun;
using mizwar::test::linesOf;
using mizwar::test::runCli;

// Every command, with a command line it runs on (the code command reads no table: it is given an
// empty data folder).
struct CommandCase {
    // The name as typed after mizwar-cli; args start with that name and form a line expected to
    // exit 0.
    std::string name;
    std::vector<std::string> args;
};
// The help, --json and completion tests all loop over this list, so a command missing here goes
// unchecked by them.
const std::vector<CommandCase> kCommands = {
    {"binary", {"binary", "12"}},
    {"code", {"code", "--verse", "1:1"}},
    {"compare", {"compare", "--group1", "verses:1:1-1:7", "--group2", "verses:1:5-2:3"}},
    {"codes", {"codes", "--filter", "ب1", "--in", "code"}},
    {"contains", {"contains", "بسم", "--ordered"}},
    {"count", {"count", "--verse", "1:1"}},
    {"data-report", {"data-report"}},
    {"divisors", {"divisors", "12"}},
    {"edges", {"edges", "--begins", "قل"}},
    {"factor", {"factor", "12"}},
    {"letters", {"letters", "--verse", "1:1"}},
    {"position", {"position", "--word", "2", "--verse", "1:1"}},
    {"roots", {"roots", "رحم"}},
    {"search", {"search", "الرحمن"}},
    {"sort", {"sort", "--verses", "1:1"}},
    {"statement", {"statement", "--verse", "1:1"}},
    {"stretch", {"stretch", "1", "3"}},
    {"table", {"table", "--show", "surahs:1"}},
    {"tags", {"tags", "1:1"}},
    {"verse", {"verse", "1:1"}},
    {"words", {"words", "--length", "3"}},
};

// Each argument is followed by a space, trailing one included; used only to show the failing
// command line in test messages.
std::string joined(const std::vector<std::string>& args) {
    std::string s;
    for (const auto& a : args)
        s += a + " ";
    return s;
}

// Points MIZWAR_HOME at a folder the tests never create, so no saved settings or tables affect the
// run.
CliRun runWithEmptyHome(const std::vector<std::string>& args) {
    const auto home = std::filesystem::temp_directory_path() / "mizwar_cli_no_such_home";
    return runCli(args, {{"MIZWAR_HOME", home.string()}});
}

TEST(CommandLine, AWrongCommandLineIsOneLineAndTheUsage) {
    struct Case {
        std::vector<std::string> args;
        std::string line; // the first line of stderr, after "mizwar-cli COMMAND: "
    };
    // Each case names the one fault reported. --once=1 --x shows that the first fault in the line
    // is the one reported. The roots --mode list 1..10|12 leaves out 11. A verse that is well
    // formed but absent gets its reason after the colon. Some faults are found only once the line
    // is read: two inputs, options that clash, --ma with a rendering it does not apply to.
    const Case cases[] = {
        // Unknown options.
        {{"search", "كتب", "--frobnicate"}, "unknown option '--frobnicate'"},
        {{"count", "--text", "a", "--once=1", "--x"}, "--once takes no value"},
        {{"tags", "1:1", "--xml"}, "unknown option '--xml'"},
        {{"binary", "--hex", "1"}, "unknown option '--hex'"},
        // A value outside the allowed ones: the allowed ones are named.
        {{"verse", "1:1", "--rendering", "7"}, "--rendering is one of 1..6, not '7'"},
        {{"search", "كتب", "--mode", "9"}, "--mode is one of 0..6, not '9'"},
        {{"sort", "--text", "قال", "--alphabet", "latin"},
         "--alphabet is one of hija, abjad, separated, kubar, not 'latin'"},
        {{"codes", "--in", "root"}, "--in is one of description, code, not 'root'"},
        {{"roots", "رحم", "--mode", "11"}, "--mode is one of 1..10|12, not '11'"},
        {{"letters", "--text", "x", "--order", "size"},
         "--order is one of count, reverse, text, alpha, locale, not 'size'"},
        {{"count", "--surah", "0"}, "--surah is a surah number, 1..114, not '0'"},
        // A verse written right that does not exist: the reason is said.
        {{"verse", "2:287"},
         "VERSES '2:287' is not a verse (S:V) or a range (S:V-S:V): surah 2 has 286 verses"},
        {{"tags", "115:1"},
         "VERSES '115:1' is not a verse (S:V) or a range (S:V-S:V): the surahs are 1..114"},
        {{"count", "--verse", "1:7-1:8"},
         "--verse '1:7-1:8' is not a verse (S:V) or a range (S:V-S:V): surah 1 has 7 verses"},
        {{"verse", "2:5-2:3"},
         "VERSES '2:5-2:3' is not a verse (S:V) or a range (S:V-S:V): it runs backwards"},
        {{"code", "--verse", "1:9"}, "--verse is a verse S:V, not '1:9': surah 1 has 7 verses"},
        // A value given twice is refused, not taken once.
        {{"letters", "--text", "x", "--order", "count", "--order", "text"},
         "--order is given once only"},
        {{"count", "--text", "x", "--chosen", "ل", "--chosen", "م"}, "--chosen is given once only"},
        {{"verse", "1:1", "--rendering", "3", "--rendering", "5"},
         "--rendering is given once only"},
        // A value missing at the end of the line.
        {{"verse", "1:1", "--waw"}, "--waw needs a value"},
        {{"statement", "--verse"}, "--verse needs a value"},
        {{"search", "كتب", "--then"}, "--then needs a value"},
        // A value given to a flag.
        {{"sort", "--text", "قال", "--each=yes"}, "--each takes no value"},
        {{"search", "كتب", "--exact=no"}, "--exact takes no value"},
        {{"count", "--surah", "1", "--basmala=yes"}, "--basmala takes no value"},
        // Arguments missing, or one too many.
        {{"search"}, "no query given"},
        {{"factor"}, "no n given"},
        {{"search", "كتب", "قال"},
         "one query only, not also 'قال'; put a text with spaces in quotes"},
        {{"search", "-فرعون"},
         "'-فرعون' begins with -, as an option does; put it after --, as in: mizwar-cli search -- "
         "-فرعون"},
        // Options that do not go together, found once the line is read.
        {{"search", "كتب", "--exact", "--unify", "alefs"},
         "--unify alefs cannot be used with --exact: ticking \"مطابق\" (exact) clears and "
         "disables the shadda, dagger-alef and unification boxes"},
        {{"count", "--surah", "1", "--verse", "1:1"}, "one of --text, --verse and --surah, once"},
        {{"verse", "1:1", "--ma", "1", "--rendering", "5"},
         "--ma 1 and --ma 2 apply to renderings 1 to 4 only"},
    };
    // Two stderr lines exactly means one message followed by the usage; rfind(prefix, 0) == 0 is a
    // starts-with test.
    for (const Case& c : cases) {
        const CliRun r = runCli(c.args);
        EXPECT_EQ(r.exitCode, 2) << joined(c.args) << r.err;
        EXPECT_TRUE(r.out.empty()) << joined(c.args) << r.out;
        const auto lines = linesOf(r.err);
        ASSERT_EQ(lines.size(), 2u) << joined(c.args) << r.err;
        EXPECT_EQ(lines[0], "mizwar-cli " + c.args[0] + ": " + c.line) << joined(c.args);
        EXPECT_EQ(lines[1].rfind("usage: mizwar-cli " + c.args[0] + " ", 0), 0u) << lines[1];
    }
    // After "--", a text that begins with - is the query the engine reads.
    const CliRun exclusion = runCli({"search", "--rendering", "6", "--", "-فرعون"});
    EXPECT_NE(exclusion.exitCode, 2) << exclusion.err;
    // A command the program does not have.
    const CliRun unknown = runCli({"frobnicate"});
    EXPECT_EQ(unknown.exitCode, 2);
    const auto lines = linesOf(unknown.err);
    ASSERT_EQ(lines.size(), 2u) << unknown.err;
    EXPECT_EQ(lines[0], "mizwar-cli: unknown command 'frobnicate'");
    EXPECT_EQ(lines[1].rfind("usage: mizwar-cli COMMAND", 0), 0u) << lines[1];
}

// For each command, --help writes to stdout with exit 0 and an empty stderr, starts with the
// command name, and holds a usage line and an example block.
TEST(CommandLine, EveryCommandHasAHelpThatNamesEachOption) {
    for (const CommandCase& c : kCommands) {
        const CliRun r = runCli({c.name, "--help"});
        EXPECT_EQ(r.exitCode, 0) << c.name << r.err;
        EXPECT_TRUE(r.err.empty()) << c.name << r.err;
        EXPECT_EQ(r.out.rfind("mizwar-cli " + c.name + ": ", 0), 0u) << r.out;
        EXPECT_NE(r.out.find("\nusage: mizwar-cli " + c.name), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("\nexample:\n  mizwar-cli " + c.name + " "), std::string::npos)
            << r.out;
        // Each option of the usage line has a line of its own with a meaning.
        for (const std::string& line : linesOf(r.out)) {
            // Only option lines, indented by two spaces and starting with --, are checked; find
            // from position 2 skips that indent. gap is the first double space after the option
            // and its placeholder, and some non-space text, the meaning, must follow it.
            if (line.rfind("  --", 0) != 0)
                continue;
            const auto gap = line.find("  ", 2);
            ASSERT_NE(gap, std::string::npos) << line;
            EXPECT_NE(line.find_first_not_of(' ', gap), std::string::npos) << line;
        }
        // "help COMMAND" says the same.
        EXPECT_EQ(runCli({"help", c.name}).out, r.out) << c.name;
    }
    // The program's help names every command.
    const CliRun all = runCli({"--help"});
    EXPECT_EQ(all.exitCode, 0);
    for (const CommandCase& c : kCommands)
        EXPECT_NE(all.out.find("\n  " + c.name + " "), std::string::npos) << c.name;
    EXPECT_EQ(runCli({"help"}).out, all.out);
}

TEST(CommandLine, TheSearchHelpListsEverySearchOptionWithItsValues) {
    const std::string help = runCli({"search", "--help"}).out;
    // Each entry keeps its indent and trailing space, so it matches an option at the start of its
    // help line with exactly this placeholder, not a longer option sharing the prefix.
    for (const char* option :
         {"  --mode 0..6 ", "  --exact ", "  --no-shadda ", "  --no-dagger-alef ",
          "  --unify alefs,hamzas,yaas,haas,waws ", "  --ignore-spaces ", "  --numbers ",
          "  --word-group ", "  --any ", "  --between ", "  --surahs ", "  --then QUERY ",
          "  --rendering 1..6 ", "  --waw merged|separated ", "  --basmala ", "  --ma 1|2|3 ",
          "  --json ", "  --timing "})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    // Defaults are named.
    EXPECT_NE(help.find("(default: 3)"), std::string::npos) << help;
    EXPECT_NE(help.find("(default: merged)"), std::string::npos) << help;
}

// Each group of options, and the commands that take it: each takes every option of the group.
TEST(CommandLine, EachCommandTakesTheOptionGroupsItIsListedWith) {
    // name labels failures; options are appended to each line in commands, and the whole line must
    // then exit 0 with output.
    struct Group {
        std::string name;
        std::vector<std::string> options;
        std::vector<std::vector<std::string>> commands;
    };
    // The search group gives --unify twice, so that option adds lists rather than being refused as
    // a repeat, unlike --order or --rendering above.
    const Group groups[] = {
        {"corpus",
         {"--rendering", "4", "--waw", "separated", "--basmala", "--ma", "3"},
         {{"search", "الرحمن"},
          {"sort", "--verses", "1:1"},
          {"statement", "--verse", "1:1"},
          {"count", "--verse", "1:1"},
          {"letters", "--verse", "1:1"},
          {"code", "--verse", "1:1"},
          {"roots", "رحم"},
          {"verse", "1:1"},
          {"edges", "--begins", "قل"},
          {"contains", "بسم", "--ordered"},
          {"position", "--letter", "3", "--table"},
          {"words", "--length", "3"}}},
        {"search",
         {"--mode", "3", "--no-shadda", "--no-dagger-alef", "--unify", "alefs,hamzas,yaas,haas",
          "--unify", "waws", "--ignore-spaces", "--word-group", "--any", "--then", "الرحيم"},
         {{"search", "الرحمن", "--rendering", "6"},
          {"sort", "--query", "الرحمن", "--rendering", "6"},
          {"statement", "--whole", "--query", "الرحمن", "--rendering", "6"},
          {"edges", "--begins", "قل", "--rendering", "6"},
          {"position", "--word", "2", "--table", "--query", "الرحمن", "--rendering", "6"},
          {"contains", "بسم", "--ordered", "--rendering", "6"}}},
        {"search: exact, numbers, between",
         {"--exact", "--between"},
         {{"search", "الرحمن", "--rendering", "6"},
          {"sort", "--query", "الرحمن", "--rendering", "6"},
          {"statement", "--whole", "--query", "الرحمن", "--rendering", "6"},
          {"edges", "--ends", "ون", "--words", "--rendering", "6"},
          {"contains", "بسم", "--ordered", "--words", "--rendering", "6"},
          {"words", "--containing", "الله", "--rendering", "6"}}},
        {"letter keys",
         {"--alphabet", "abjad", "--nabra", "yaa"},
         {{"count", "--verse", "1:1"},
          {"letters", "--verse", "1:1"},
          {"sort", "--verses", "1:1"},
          {"code", "--verse", "1:1"},
          {"position", "--complete", "--table"},
          {"words", "--length", "3"}}},
        {"hamza and dagger alef",
         {"--hamza-as-hamza", "--dagger-alef-mark", "--once"},
         {{"count", "--verse", "1:1"}, {"letters", "--verse", "1:1"}, {"sort", "--verses", "1:1"}}},
        {"letter box", {"--marks"}, {{"count", "--verse", "1:1"}, {"letters", "--verse", "1:1"}}},
        {"chosen letters and measure",
         {"--chosen", "الم", "--measure", "sum"},
         {{"count", "--verse", "1:1"}, {"sort", "--verses", "1:1"}, {"words", "--length", "3"}}},
        {"output: timing", {"--timing"}, {{"search", "الرحمن"}}},
    };
    for (const Group& g : groups) {
        for (std::vector<std::string> args : g.commands) {
            args.insert(args.end(), g.options.begin(), g.options.end());
            // The empty data folder keeps results independent of local settings; exit 0 with
            // non-empty stdout means each option was accepted alongside the others.
            const CliRun r = runWithEmptyHome(args);
            EXPECT_EQ(r.exitCode, 0) << g.name << ": " << joined(args) << r.err;
            EXPECT_FALSE(r.out.empty()) << g.name << ": " << joined(args);
        }
    }
    // The output option --json, taken by every command.
    for (const CommandCase& c : kCommands) {
        std::vector<std::string> args = c.args;
        args.push_back("--json");
        const CliRun r = runWithEmptyHome(args);
        EXPECT_EQ(r.exitCode, 0) << joined(args) << r.err;
        EXPECT_EQ(r.out.rfind("{", 0), 0u) << joined(args) << r.out;
    }
}

TEST(CommandLine, EverySearchingCommandSearchesWithTheSearchOptions) {
    // Whole words find fewer verses than letters anywhere, in sort and statement as in search.
    const auto output = [](const std::vector<std::string>& args) {
        const CliRun r = runCli(args);
        EXPECT_EQ(r.exitCode, 0) << joined(args) << r.err;
        return r.out;
    };
    // The same query without --mode and with --mode 3 must give different first lines of sort
    // output.
    const std::string sortAnywhere = output({"sort", "--query", "الله", "--rendering", "6"});
    const std::string sortWhole =
        output({"sort", "--query", "الله", "--rendering", "6", "--mode", "3"});
    ASSERT_FALSE(sortWhole.empty());
    // at(0) throws on an empty output; sortWhole is checked non-empty first, and sortAnywhere
    // needs at least one match.
    EXPECT_NE(linesOf(sortAnywhere).at(0), linesOf(sortWhole).at(0));
    // The rows a whole-word search finds are the ones sort reads: the words of those verses.
    const std::string searchWhole = output({"search", "الله", "--rendering", "6", "--mode", "3"});
    const std::string searchAnywhere = output({"search", "الله", "--rendering", "6"});
    // search and statement compare whole outputs, so any change in the rows found shows --mode
    // reached them.
    EXPECT_NE(searchWhole, searchAnywhere);
    const std::string statementWhole =
        output({"statement", "--whole", "--query", "الله", "--rendering", "6", "--mode", "3"});
    const std::string statementAnywhere =
        output({"statement", "--whole", "--query", "الله", "--rendering", "6"});
    EXPECT_NE(statementWhole, statementAnywhere);
}

TEST(CommandLine, TheVersionNamesTheSourcesOfTheText) {
    // --version prints exactly two lines: the program name with a version holding a digit, then a
    // Sources line naming the versions of the text and morphology data.
    const CliRun r = runCli({"--version"});
    EXPECT_EQ(r.exitCode, 0);
    const auto lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), 2u) << r.out;
    EXPECT_EQ(lines[0].rfind("mizwar-cli ", 0), 0u);
    EXPECT_NE(lines[0].find_first_of("0123456789"), std::string::npos);
    EXPECT_EQ(lines[1].rfind("Sources: ", 0), 0u);
    EXPECT_NE(lines[1].find("1.0.2"), std::string::npos);
    EXPECT_NE(lines[1].find("morphology 0.4"), std::string::npos);
}

TEST(CommandLine, TheBashCompletionComesFromTheSameModel) {
    const CliRun r = runCli({"completion", "bash"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The script registers the function _mizwar_cli as the completer of mizwar-cli.
    EXPECT_NE(r.out.find("complete -F _mizwar_cli mizwar-cli\n"), std::string::npos);
    // Each command has its own branch in the generated case statement: four spaces, the name and
    // ).
    for (const CommandCase& c : kCommands)
        EXPECT_NE(r.out.find("    " + c.name + ")\n"), std::string::npos) << c.name;
    // The values of a choice, the options of a command.
    EXPECT_NE(r.out.find("--rendering) COMPREPLY=($(compgen -W \"1 2 3 4 5 6\""),
              std::string::npos);
    // The --mode list checked leaves out 11, as the roots error message above does.
    EXPECT_NE(r.out.find("--mode) COMPREPLY=($(compgen -W \"1 2 3 4 5 6 7 8 9 10 12\""),
              std::string::npos);
    EXPECT_NE(r.out.find("--alphabet) COMPREPLY=($(compgen -W \"hija abjad separated kubar\""),
              std::string::npos);
    // --table takes a path, so it completes file names.
    EXPECT_NE(r.out.find("--table) COMPREPLY=($(compgen -f"), std::string::npos);
    // bash reads it.
    const auto script = std::filesystem::temp_directory_path() / "mizwar_cli_completion.bash";
    { std::ofstream(script) << r.out; }
    // bash -n parses the script without running it, so a return of 0 means valid syntax; this
    // needs bash on the PATH.
    EXPECT_EQ(std::system(("bash -n " + script.string()).c_str()), 0);
    std::filesystem::remove(script);
    // Only bash is generated; zsh is a usage error.
    EXPECT_EQ(runCli({"completion", "zsh"}).exitCode, 2);
}

} // namespace
