#pragma once

// The pieces every command's command line is made of, and what is written from that model: the
// usage line, the help, the line of a wrong command line, the values a completion offers.

#include "command.h"

#include <CLI/CLI.hpp>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mizwar::cli {

// The headings the options are listed under in the help, one per option group.
inline constexpr const char* kArgumentsGroup = "arguments";
inline constexpr const char* kCorpusGroup = "corpus options";
inline constexpr const char* kSearchGroup = "search options";
inline constexpr const char* kCountingGroup = "counting options";
inline constexpr const char* kOutputGroup = "output options";

// A value the library checks against a list: the message of a wrong one names the allowed values
// (`shown`, when given, instead of the list itself, e.g. "1..6").
CLI::Validator oneOf(std::vector<std::string> words, std::string shown = {});

// A flag: on when given; "--flag=value" is a wrong command line.
CLI::Option* addFlag(CLI::App& app, const std::string& name, bool& into,
                     const std::string& description);

// An option that takes a text, held in `into` once given; `typeName` names it in the help.
CLI::Option* addText(CLI::App& app, const std::string& name, std::optional<std::string>& into,
                     const std::string& description, const std::string& typeName = "TEXT");

// How many of `values` (optionals, flags) were given.
template <typename... T> int givenCount(const T&... values) {
    return (0 + ... + (static_cast<bool>(values) ? 1 : 0));
}

// An option whose value `parse` reads into `into` once `check` has accepted it.
template <typename Target, typename Parse>
CLI::Option* addParsed(CLI::App& app, const std::string& name, Target& into, Parse parse,
                       CLI::Validator check, const std::string& description,
                       const std::string& typeName) {
    return app
        .add_option_function<std::string>(
            name, [&into, parse](const std::string& text) { into = parse(text); }, description)
        ->type_name(typeName)
        ->check(std::move(check));
}

// The run of a command whose command line is read into `request`.
template <typename Request>
CommandRun runWith(std::shared_ptr<Request> request, int (*run)(CommandContext&, const Request&)) {
    return [request, run](CommandContext& ctx) { return run(ctx, *request); };
}

// An option whose value is one word of `table`; `into` takes the word's value once the line is
// read. `shown` names the allowed values in the help and the messages when the list is long or a
// range ("1..6"); `defaultWord` is the word in force when the option is not given.
template <typename Target, typename T, std::size_t N>
CLI::Option* addChoice(CLI::App& app, const std::string& name, Target& into,
                       const std::pair<const char*, T> (&table)[N], const std::string& description,
                       const std::string& defaultWord = {}, const std::string& shown = {}) {
    std::vector<std::string> words;
    for (const auto& [word, value] : table)
        words.emplace_back(word);
    CLI::Option* option = app.add_option_function<std::string>(
        name,
        [&into, &table](const std::string& chosen) {
            for (const auto& [word, value] : table)
                if (chosen == word)
                    into = value;
        },
        description);
    option->check(oneOf(words, shown));
    std::string typeName = shown;
    if (typeName.empty())
        for (const std::string& w : words)
            typeName += (typeName.empty() ? "" : "|") + w;
    option->type_name(typeName);
    if (!defaultWord.empty())
        option->default_str(defaultWord);
    return option;
}

// "mizwar-cli NAME ARGS [--option VALUE] … [corpus options] …": the command line a command
// takes, in one line.
std::string usageLine(const CLI::App& command);

// The help of a command: what it does, each argument and option in one line with its allowed
// values and default, grouped, and the example.
std::string commandHelp(const CLI::App& command, const Command& spec);

// The help of the program: its commands, each with what it gives, and how to ask for more.
std::string programHelp(const CLI::App& program);

// The values an option's completion offers: the words of a choice, the numbers of a range; none
// for free text.
std::vector<std::string> completionValues(const CLI::Option& option);

// The line that says what is wrong with a command line CLI11 refused, in the program's words.
std::string errorLine(const CLI::Error& error, const CLI::App& failed);

// The long name of an option ("--rendering"), or the name of an argument ("QUERY").
std::string optionName(const CLI::Option& option);

} // namespace mizwar::cli
