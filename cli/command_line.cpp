/*
 * Builds the command line of each command on CLI11 and writes text from that model: the usage
 * line, a command's help, the program's help, the values a completion offers, and one line for a
 * command line that CLI11 refused. The usage line and the help both walk listedOptions in the
 * order CLI11 returns the options, so they list the same things, and commandHelp embeds usageLine.
 * Each option's type name does three jobs: it is the value text in the help, it appears in the
 * usage line, and completionValues reads it back. errorLine rewrites CLI11's error text by
 * matching fragments of CLI11's own messages.
 */
#include "command_line.h"

#include <algorithm>
#include <sstream>

namespace mizwar::cli {

namespace {

// The separator goes in once something has been written, so {"a","b","c"} with ", " gives "a, b,
// c" and an empty list gives "".
std::string joined(const std::vector<std::string>& words, const std::string& separator) {
    std::string out;
    for (const std::string& w : words)
        out += (out.empty() ? "" : separator) + w;
    return out;
}

// An option that takes at most zero values, as add_flag makes. Positional arguments and valued
// options expect at least one.
bool isFlag(const CLI::Option& option) {
    return option.get_expected_max() == 0;
}

// Either every occurrence is kept (TakeAll) or one occurrence takes several items. Both get " ..."
// in the usage line and "may be given again" in the help.
bool isRepeatable(const CLI::Option& option) {
    return option.get_multi_option_policy() == CLI::MultiOptionPolicy::TakeAll ||
           option.get_items_expected_max() > 1;
}

// Lowers ASCII A-Z byte by byte, so UTF-8 sequences pass through unchanged. It turns names such as
// "QUERY" into "query" for error messages.
std::string lowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The options of a command as the help and the usage line list them: the help flag left out.
std::vector<const CLI::Option*> listedOptions(const CLI::App& command) {
    std::vector<const CLI::Option*> out;
    // The help option is compared by pointer, so only that option is dropped and CLI11's order is
    // kept.
    for (const CLI::Option* o : command.get_options())
        if (o != command.get_help_ptr())
            out.push_back(o);
    return out;
}

// "--rendering 1..6", "--exact", "QUERY".
std::string withValue(const CLI::Option& option) {
    // Arguments are shown by name alone and flags take no value. Other options add their type
    // name, e.g. "--rendering 1..6".
    if (option.get_positional() || isFlag(option))
        return optionName(option);
    return optionName(option) + " " + option.get_type_name();
}

// One line of a listing: the name in a column, then what it is.
std::string listed(const std::string& name, const std::string& text) {
    // The name is padded to column 30. "  --rendering 1..6" is 18 characters and gets 12 spaces. A
    // line of 29 or more characters gets two spaces instead, so the text never touches the name.
    constexpr std::size_t kColumn = 30;
    std::string line = "  " + name;
    line += line.size() + 1 < kColumn ? std::string(kColumn - line.size(), ' ') : "  ";
    return line + text + "\n";
}

} // namespace

// Both false asks CLI11 for the single name, not the comma-joined list of all names.
std::string optionName(const CLI::Option& option) {
    return option.get_name(false, false);
}

// With no `shown`, the words themselves are listed: {"a","b"} and value "c" give "is one of a, b,
// not 'c'". The lambda owns moved copies of both, and an empty return means accepted.
CLI::Validator oneOf(std::vector<std::string> words, std::string shown) {
    if (shown.empty())
        shown = joined(words, ", ");
    return CLI::Validator(
        [words = std::move(words), shown = std::move(shown)](std::string& value) -> std::string {
            // An exact, case-sensitive match of the whole value.
            if (std::find(words.begin(), words.end(), value) != words.end())
                return {};
            return "is one of " + shown + ", not '" + value + "'";
        },
        "");
}

CLI::Option* addFlag(CLI::App& app, const std::string& name, bool& into,
                     const std::string& description) {
    // With overrides disabled, "--flag=value" raises CLI11's "flag override" error, which
    // errorLine turns into "takes no value".
    return app.add_flag(name, into, description)->disable_flag_override();
}

CLI::Option* addText(CLI::App& app, const std::string& name, std::optional<std::string>& into,
                     const std::string& description, const std::string& typeName) {
    // The function runs only when the option is given, so `into` stays empty otherwise. `into` is
    // held by reference and must outlive the parse.
    return app
        .add_option_function<std::string>(
            name, [&into](const std::string& text) { into = text; }, description)
        ->type_name(typeName);
}

std::string usageLine(const CLI::App& command) {
    std::string line = "mizwar-cli " + command.get_name();
    const auto options = listedOptions(command);
    for (const CLI::Option* o : options) {
        // Arguments come first: a required one bare, an optional one in brackets, and either with
        // " ..." when repeatable.
        if (!o->get_positional())
            continue;
        const std::string more = isRepeatable(*o) ? " ..." : "";
        line += " " + (o->get_required() ? o->get_name() + more : "[" + o->get_name() + more + "]");
    }
    // The command's own options and the output options one by one; those of the larger shared
    // groups by the group's name, which the help spells out.
    std::vector<std::string> groups;
    for (const CLI::Option* o : options) {
        if (o->get_positional())
            continue;
        const std::string& group = o->get_group();
        // Every option of these three groups collapses into one "[corpus options]"-style token,
        // written at the group's first option. Later options of the same group add nothing.
        if (group == kCorpusGroup || group == kSearchGroup || group == kCountingGroup) {
            if (std::find(groups.begin(), groups.end(), group) == groups.end()) {
                groups.push_back(group);
                line += " [" + group + "]";
            }
            continue;
        }
        // Any other named option is written out, e.g. "[--rendering 1..6]", with " ..." inside the
        // brackets when repeatable.
        line += " [" + withValue(*o) + (isRepeatable(*o) ? " ..." : "") + "]";
    }
    return line;
}

std::string commandHelp(const CLI::App& command, const Command& spec) {
    std::ostringstream out;
    out << "mizwar-cli " << spec.name << ": " << spec.summary << "\n\nusage: " << usageLine(command)
        << "\n";
    const auto options = listedOptions(command);
    bool anyArgument = false;
    for (const CLI::Option* o : options) {
        if (!o->get_positional())
            continue;
        // The "arguments:" heading is written only once a positional argument turns up, so a
        // command without arguments has no such section.
        if (!anyArgument)
            out << "\narguments:\n";
        anyArgument = true;
        out << listed(o->get_name(), o->get_description());
    }
    // The groups in the order their first option was added.
    std::vector<std::string> groups;
    // Groups are collected in first-appearance order, which is the order the command's define
    // function added them.
    for (const CLI::Option* o : options)
        if (!o->get_positional() &&
            std::find(groups.begin(), groups.end(), o->get_group()) == groups.end())
            groups.push_back(o->get_group());
    for (const std::string& group : groups) {
        out << "\n" << group << ":\n";
        for (const CLI::Option* o : options) {
            if (o->get_positional() || o->get_group() != group)
                continue;
            std::string text = o->get_description();
            // Only options given a default_str (addChoice's defaultWord) show "(default: …)".
            if (!o->get_default_str().empty())
                text += " (default: " + o->get_default_str() + ")";
            if (isRepeatable(*o))
                text += "; may be given again";
            out << listed(withValue(*o), text);
        }
    }
    out << "\nexample:\n  " << spec.example << "\n";
    return out.str();
}

std::string programHelp(const CLI::App& program) {
    std::ostringstream out;
    out << "mizwar-cli: searches and counts in the text of the Quran, for scripts (tab-separated "
           "lines or JSON)\n\n"
           "usage: mizwar-cli COMMAND [ARGS]\n"
           "       mizwar-cli help COMMAND   (or mizwar-cli COMMAND --help): the command's "
           "options\n\ncommands:\n";
    // `auto` makes a copy, so sorting by name leaves the registry's own order untouched.
    auto commands = commandRegistry();
    std::sort(commands.begin(), commands.end(),
              [](const Command& a, const Command& b) { return a.name < b.name; });
    for (const Command& c : commands)
        out << listed(c.name, c.summary);
    out << "\noptions:\n";
    // This reads get_options directly rather than listedOptions, so the program's -h,--help is
    // listed here, unlike in a command's help.
    for (const CLI::Option* o : program.get_options())
        out << listed(optionName(*o), o->get_description());
    out << "\nexit codes: 0 done, 1 refused (the reason on stderr), 2 a wrong command line, 3 the "
           "output could not be written whole\n\nexample:\n  mizwar-cli search \"قل هو الله أحد\" "
           "--json\n";
    return out.str();
}

std::vector<std::string> completionValues(const CLI::Option& option) {
    // Flags take no value, so they offer nothing.
    if (isFlag(option))
        return {};
    std::vector<std::string> values;
    std::stringstream in(option.get_type_name());
    // The type name is split at '|'. For example, "1..6" gives 1 through 6, "plain|bold" gives
    // both words, and "TEXT" gives nothing for the whole option.
    for (std::string part; std::getline(in, part, '|');) {
        const auto dots = part.find("..");
        // A range has ".." after at least one character and only digits and dots. A bare number
        // such as "3" is kept as it stands.
        const bool range = dots != std::string::npos && dots > 0 &&
                           part.find_first_not_of("0123456789.") == std::string::npos;
        if (!range && part.find_first_not_of("0123456789") == std::string::npos) {
            values.push_back(part);
            continue;
        }
        if (!range) {
            // A word in capitals names free text (TEXT, S:V), which has no list.
            if (part.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos)
                return {};
            values.push_back(part);
            continue;
        }
        // Both ends are inclusive: "2..4" gives "2", "3", "4". A start above the end gives no
        // values.
        const int from = std::stoi(part.substr(0, dots));
        const int to = std::stoi(part.substr(dots + 2));
        for (int n = from; n <= to; ++n)
            values.push_back(std::to_string(n));
    }
    return values;
}

std::string errorLine(const CLI::Error& error, const CLI::App& failed) {
    const std::string what = error.what();
    // No option name is Arabic: a word like "-فرعون" is a text that lost its place (the argument
    // it was meant for is then missing, or it is one too many).
    if (dynamic_cast<const CLI::RequiredError*>(&error) ||
        dynamic_cast<const CLI::ExtrasError*>(&error))
        for (const std::string& word : failed.remaining())
            if (word.size() > 1 && word[0] == '-' && static_cast<unsigned char>(word[1]) >= 0x80)
                return "'" + word + "' begins with -, as an option does; put it after --, as in: " +
                       "mizwar-cli " + failed.get_name() + " -- " + word;
    // The leading word of CLI11's message, up to the first colon or space.
    const std::string name = what.substr(0, what.find_first_of(": "));
    if (dynamic_cast<const CLI::ValidationError*>(&error)) {
        // A message of the form "NAME: TEXT" becomes "NAME TEXT", so oneOf's "is one of …" reads
        // as a sentence after the option's name.
        const auto colon = what.find(": ");
        if (colon != std::string::npos)
            return what.substr(0, colon) + " " + what.substr(colon + 2);
    } else if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) {
        // These branches match fragments of CLI11's own wording. If a name lacks a leading dash,
        // "--" is prefixed.
        if (what.find("flag override") != std::string::npos)
            return (name.starts_with("-") ? name : "--" + name) + " takes no value";
        if (what.find("At Most") != std::string::npos)
            return name + " is given once only";
        if (what.find(" missing") != std::string::npos)
            return name + " needs a value";
    } else if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
        const std::vector<std::string> extra = failed.remaining();
        const std::string first = extra.empty() ? std::string() : extra.front();
        // At the top level, a leading '-' marks an unknown option and anything else an unknown
        // command. With nothing remaining, `first` is empty.
        if (failed.get_parent() == nullptr)
            return (first.starts_with("-") ? "unknown option '" : "unknown command '") + first +
                   "'";
        // A lone "-" is not taken as an option and falls through to the argument messages below.
        if (first.size() > 1 && first.starts_with("-"))
            return "unknown option '" + first + "'";
        // A word more than the command's one argument takes: most often a text with spaces
        // that lost its quotes.
        for (const CLI::Option* o : failed.get_options())
            if (o->get_positional() && !isRepeatable(*o))
                return "one " + lowerCase(o->get_name()) + " only, not also '" + first +
                       "'; put a text with spaces in quotes";
        return "unexpected argument '" + first + "'";
    } else if (dynamic_cast<const CLI::RequiredError*>(&error)) {
        // A missing argument ("QUERY is required") in the words of the other messages.
        for (const CLI::Option* o : failed.get_options())
            if (o->get_positional() && o->get_name() == name)
                return "no " + lowerCase(name) + " given";
    }
    // Any error not matched above is passed on in CLI11's words.
    return what;
}

} // namespace mizwar::cli
