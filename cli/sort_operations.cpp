/*
 * Reads the table operations of `mizwar-cli sort` from the command line and applies them in the
 * order written. addSortOperations registers one option per operation, and each callback appends a
 * SortOperation as its option is parsed. The shapes of --filter, --drop and --keep are checked at
 * parse time by checkFilter and checkRows. runSortOperations therefore dereferences lookUp and
 * rowsOf results without checking them again. It applies the list to the session's sorting window
 * with one ElementMeasure, and a refused step throws through refuse with the program's sentence.
 */
#include "sort_operations.h"

#include "base/utf.h"
#include "command.h"
#include "command_line.h"
#include "listing_output.h"
#include "sorting/element_table_operations.h"
#include "sorting/element_table_search.h"
#include "sorting/table_memory.h"
#include "sorting/text_complement.h"

#include <charconv>
#include <optional>
#include <utility>

namespace mizwar::cli {
namespace {

// Command-line names of the number filters. checkFilter and runSortOperations both look them up
// here.
constexpr std::pair<const char*, NumberFilterKind> kFilterKinds[] = {
    {"range", NumberFilterKind::Range},         {"outside", NumberFilterKind::Outside},
    {"divisible", NumberFilterKind::Divisible}, {"not-divisible", NumberFilterKind::NotDivisible},
    {"prime", NumberFilterKind::Prime},
};
constexpr std::pair<const char*, FilterColumn> kFilterColumns[] = {
    {"sequence", FilterColumn::Sequence},
    {"measure", FilterColumn::Measure},
    {"repetition", FilterColumn::Repetition},
};

// Always returns at least one part: "" gives one empty part, and "range:measure" gives two parts.
// Empty parts are kept: "a::b" gives "a", "" and "b".
std::vector<std::string> splitAtColons(const std::string& text) {
    std::vector<std::string> out(1);
    for (const char c : text) {
        if (c == ':')
            out.emplace_back();
        else
            out.back().push_back(c);
    }
    return out;
}

// A linear scan that returns the value of the first name equal to the word, or nothing.
template <typename T, std::size_t N>
std::optional<T> lookUp(const std::pair<const char*, T> (&table)[N], const std::string& word) {
    for (const auto& [name, value] : table)
        if (word == name)
            return value;
    return std::nullopt;
}

// --filter KIND:COLUMN[:A[:B]]: the kind and column are checked when the line is read; the
// numbers are the program's to judge, as the window judges the answers of its questions.
std::string checkFilter(const std::string& text) {
    const std::vector<std::string> parts = splitAtColons(text);
    // Fewer than two parts, or an unknown kind or column, fails before the count of numbers is
    // looked at.
    if (parts.size() < 2 || !lookUp(kFilterKinds, parts[0]) || !lookUp(kFilterColumns, parts[1]))
        return "KIND:COLUMN with KIND range, outside, divisible, not-divisible or prime and COLUMN "
               "sequence, measure or repetition";
    const NumberFilterKind kind = *lookUp(kFilterKinds, parts[0]);
    // The parts after KIND and COLUMN: "range:measure:3:9" has two, which range wants;
    // "prime:sequence:5" has one, which prime refuses.
    const std::size_t numbers = parts.size() - 2;
    const std::size_t wanted =
        kind == NumberFilterKind::Prime                                        ? 0
        : kind == NumberFilterKind::Range || kind == NumberFilterKind::Outside ? 2
                                                                               : 1;
    // For example "divisible takes 1 number after the column".
    if (numbers != wanted)
        return parts[0] + " takes " + std::to_string(wanted) + " number" +
               (wanted == 1 ? "" : "s") + " after the column";
    // An empty string is CLI11's sign that the value passed the validator.
    return {};
}

// A 1-based row or range of rows "A" or "A-B".
std::optional<std::pair<int, int>> rowsOf(const std::string& text) {
    // With no dash, substr(0, npos) takes the whole text and b equals a: "5" gives (5, 5) and
    // "3-7" gives (3, 7).
    const std::size_t dash = text.find('-');
    const auto number = [](std::string_view s) -> std::optional<int> {
        int n = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
        // Trailing characters, zero and negative numbers are rejected, so "-3", "0" and "2x" fail,
        // and "7-3" fails the order check below.
        if (ec != std::errc{} || end != s.data() + s.size() || n < 1)
            return std::nullopt;
        return n;
    };
    const std::optional<int> a = number(std::string_view(text).substr(0, dash));
    const std::optional<int> b =
        dash == std::string::npos ? a : number(std::string_view(text).substr(dash + 1));
    if (!a || !b || *b < *a)
        return std::nullopt;
    return std::pair{*a, *b};
}

std::string checkRows(const std::string& text) {
    return rowsOf(text) ? std::string() : "a row A or rows A-B, counted from 1, A <= B";
}

// The sentence is shown first so that the refusal thrown next carries it.
[[noreturn]] void refuse(NoticePrompts& prompts, std::u16string_view sentence) {
    prompts.showNotice(std::u16string(sentence));
    throw refusalOf("sort", prompts);
}

} // namespace

void addSortOperations(CLI::App& app, std::vector<SortOperation>& into) {
    using Kind = SortOperation::Kind;
    // trigger_on_parse runs the callback at each occurrence. Repeated or interleaved operations
    // are then appended in the order the command line gives them, not grouped by option.
    const auto valued = [&app, &into](const std::string& name, Kind kind,
                                      const std::string& description, const std::string& type) {
        return app
            .add_option_function<std::string>(
                name,
                [&into, kind](const std::string& v) {
                    into.push_back({kind, v});
                },
                description)
            ->type_name(type)
            ->trigger_on_parse();
    };
    // Flags append an empty value; only their kind matters.
    const auto flag = [&app, &into](const std::string& name, Kind kind,
                                    const std::string& description) {
        return app
            .add_flag_callback(
                name,
                [&into, kind] {
                    into.push_back({kind, {}});
                },
                description)
            ->trigger_on_parse();
    };
    valued("--filter", Kind::Filter,
           "keep the rows whose sequence, measure or repetition lies between A and B (range), "
           "outside them (outside), is divisible by A or not (divisible, not-divisible), or is "
           "prime",
           "KIND:COLUMN[:A[:B]]")
        ->check(CLI::Validator(checkFilter, "KIND:COLUMN[:A[:B]]"));
    valued("--find", Kind::Find,
           "the search box: the rows of the adopted table whose element the query finds (with "
           "the search options); a leading _ lists the others, an empty query the adopted table",
           "QUERY");
    valued("--drop", Kind::Drop, "remove rows A..B (counted from 1)", "A[-B]")
        ->check(CLI::Validator(checkRows, "A[-B]"));
    valued("--keep", Kind::Keep, "keep only rows A..B (counted from 1)", "A[-B]")
        ->check(CLI::Validator(checkRows, "A[-B]"));
    flag("--complement", Kind::Complement,
         "the elements of the whole text (the verses with --in-table) the table does not hold");
    flag("--complement-adopted", Kind::ComplementAdopted,
         "the rows of the adopted table the table does not hold");
    flag("--adopt", Kind::Adopt, "the table becomes the adopted table");
    flag("--merge", Kind::Merge, "equal elements become one row, their repetitions added");
    flag("--strip-marks", Kind::StripMarks, "every element loses its vowel marks");
    // Takes zero or one value, so a bare --remember stores with added repetitions.
    valued("--remember", Kind::Remember,
           "add the table to the memory: equal elements add their repetitions, or with =max keep "
           "the larger",
           "[max]")
        ->expected(0, 1)
        ->check(oneOf({"", "max"}, "max"));
    flag("--recall", Kind::Recall, "the table becomes the memory");
    flag("--add-remembered", Kind::AddRemembered, "add the memory to the table");
}

void runSortOperations(Session& session, const std::vector<SortOperation>& operations,
                       const SearchOptions& options, NoticePrompts& prompts) {
    using Kind = SortOperation::Kind;
    SortingWindowState& w = session.sorting();
    // Built once for every operation, from the session's counting options and the sorting
    // context's code value.
    const ElementMeasure measure{session.corpus().countingOptions(),
                                 session.sortingContext().codeValue};
    // --find reads the search options from the session, so they are set before the loop.
    session.searchOptions() = options;
    for (const SortOperation& op : operations) {
        switch (op.kind) {
        case Kind::Filter: {
            const std::vector<std::string> parts = splitAtColons(op.value);
            // Relies on checkFilter having accepted the same text, which guarantees a known kind
            // and column.
            const NumberFilterKind kind = *lookUp(kFilterKinds, parts[0]);
            std::u16string refusal;
            // The numbers go over as text, and a missing one as an empty string. MakeNumberFilter
            // judges them and, when it refuses, fills in the sentence.
            const std::optional<NumberFilter> filter = MakeNumberFilter(
                kind, parts.size() > 2 ? utf8ToUtf16(parts[2]) : std::u16string(),
                parts.size() > 3 ? utf8ToUtf16(parts[3]) : std::u16string(), refusal);
            if (!filter)
                refuse(prompts, refusal);
            FilterElements(w, *filter, *lookUp(kFilterColumns, parts[1]), measure);
            break;
        }
        case Kind::Find: {
            const TableSearchResult r =
                SearchTable(w, utf8ToUtf16(op.value), session.searchOptions(), measure);
            // Only a refused search stops the command; any other notice is shown and the next
            // operation runs.
            if (r.outcome == TableSearchResult::Outcome::Refused)
                refuse(prompts, r.notice);
            if (!r.notice.empty())
                prompts.showNotice(r.notice);
            break;
        }
        case Kind::Drop:
        case Kind::Keep: {
            // The range was already checked by checkRows. The rows are converted from 1-based to
            // 0-based: --drop 2-4 excludes indices 1 to 3.
            const auto [a, b] = *rowsOf(op.value);
            // An empty table skips the operation without a refusal, so it stays empty.
            if (w.table.empty())
                break;
            if (op.kind == Kind::Drop)
                ExcludeRows(w, a - 1, b - 1, measure);
            else
                KeepRows(w, a - 1, b - 1, measure);
            break;
        }
        case Kind::Complement:
            // The usage error is raised only for a table that holds rows; an empty table goes on
            // to ComplementInText.
            if (!w.table.empty() && !TextComplementAvailable(w.table))
                throw UsageError("--complement takes a table of words or roots, not of phrases or "
                                 "letters");
            ComplementInText(session.sortingContext());
            break;
        case Kind::ComplementAdopted:
            ComplementInAdopted(w, measure);
            break;
        case Kind::Adopt:
            AdoptTable(w);
            break;
        case Kind::Merge:
            MergeEqualElements(w, measure);
            break;
        case Kind::StripMarks:
            StripElementMarks(w, measure);
            break;
        case Kind::Remember:
            // Any value other than "max", including the empty one, adds repetitions on storing.
            w.addRepetitionsOnStore = op.value != "max";
            StoreTable(w);
            break;
        case Kind::Recall:
        case Kind::AddRemembered:
            // The memory checked here is filled by StoreTable, so a --recall written before any
            // --remember finds it empty.
            if (w.memory.empty())
                throw UsageError("--recall and --add-remembered need a --remember before them");
            if (op.kind == Kind::Recall)
                ShowStoredAsTable(w, measure);
            else
                AddStoredToTable(w, measure);
            break;
        }
    }
}

} // namespace mizwar::cli
