// mizwar-cli statement: the lines of the statement panel «بيانات»: of a verse or a surah of the
// table, of rows A..B of it, of the whole table, or of a text selected in the row's display text.

#include "base/mark_order.h"
#include "base/utf.h"
#include "command.h"
#include "command_line.h"
#include "corpus/corpus_store.h"
#include "corpus_options.h"
#include "counting/number_text.h"
#include "notice_prompts.h"
#include "output_options.h"
#include "search_option_group.h"
#include "session/session.h"
#include "statements/row_statement.h"
#include "statements/selection_statement.h"
#include "table/verse_table.h"
#include "verse_spec.h"

#include <charconv>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace mizwar::cli {
namespace {

// Accepts only a whole decimal number of at least 1: "3x", "0" and "" all give nothing.
std::optional<int> positiveNumber(const std::string& text) {
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n < 1)
        return std::nullopt;
    return n;
}

// "A-B" with 1 <= A <= B.
std::optional<std::pair<int, int>> rowRangeOf(const std::string& text) {
    // Unlike a single row, a range must have its dash: "5" is refused, and "2-9" gives (2, 9).
    const auto dash = text.find('-');
    if (dash == std::string::npos)
        return std::nullopt;
    const auto a = positiveNumber(text.substr(0, dash));
    const auto b = positiveNumber(text.substr(dash + 1));
    if (!a || !b || *a > *b)
        return std::nullopt;
    return std::pair{*a, *b};
}

// Wraps a function returning a problem sentence as a CLI11 validator; an empty sentence means the
// value passed.
CLI::Validator checkedBy(std::string (*problem)(const std::string&)) {
    return CLI::Validator([problem](std::string& value) { return problem(value); }, "");
}

std::string rowRangeProblem(const std::string& value) {
    return rowRangeOf(value) ? ""
                             : "is a range of table rows A-B, 1 <= A <= B, not '" + value + "'";
}

std::string countProblem(const std::string& value) {
    return positiveNumber(value) ? "" : "is a number from 1, not '" + value + "'";
}

// Plain output prints the info line first, when there is one, then one line per statement line.
// JSON gives each line's label, value and factors.
void printLines(CommandContext& ctx, const std::u16string& info, const StatementLines& lines,
                bool json) {
    if (!json) {
        if (!info.empty())
            ctx.out << utf16ToUtf8(info) << "\n";
        for (const StatementLine& statementLine : lines)
            ctx.out << utf16ToUtf8(statementLine.text()) << "\n";
        return;
    }
    Json doc = Json::object();
    if (!info.empty())
        doc["info"] = utf16ToUtf8(info);
    Json list = Json::array();
    for (const StatementLine& statementLine : lines)
        list.push_back({{"label", utf16ToUtf8(statementLine.label)},
                        {"value", statementLine.value ? Json(*statementLine.value) : Json(nullptr)},
                        {"factors", utf16ToUtf8(statementLine.factors())}});
    doc["lines"] = list;
    writeJson(ctx.out, doc);
}

struct StatementRequest {
    // As written: a verse or surah that does not exist is refused with the program's sentence.
    std::optional<std::string> verse, surah;
    std::optional<std::pair<int, int>> rows;
    bool whole = false;
    std::optional<std::string> query, select;
    std::optional<int> nth; // 1 when not given
    CorpusOptions corpus;
    SearchInput search;
    OutputOptions output;
};

int runStatement(CommandContext& ctx, const StatementRequest& request) {
    // The four counted options are the ways of choosing rows; --select and --query refine the
    // choice, not replace it.
    if (givenCount(request.verse, request.surah, request.rows, request.whole) != 1)
        throw UsageError("exactly one of --verse, --surah, --rows and --whole");
    if (request.select && !request.verse && !request.surah)
        throw UsageError("--select needs --verse or --surah");
    checkCorpusOptions(request.corpus);
    const SearchOptions searchOptions = request.search.options();
    const bool json = request.output.json;
    const int nth = request.nth.value_or(1);
    // The row wanted: a verse or surah the text does not hold is not in any table.
    int wanted = 0;
    if (request.verse) {
        const auto v = verseOf(*request.verse);
        if (!v)
            throw Refusal(kNoSuchVerse);
        wanted = *v;
    } else if (request.surah) {
        const auto s = surahOf(*request.surah);
        if (!s)
            throw Refusal(kNoSuchSurah);
        wanted = *s;
    }

    NoticePrompts prompts;
    Session session(Settings{}, prompts, corpusFor(request.corpus));
    VerseTable& table = session.table();
    // The table shows the surahs only for --surah. --rows and --whole then count rows of the verse
    // table.
    if (request.surah)
        table.ShowAllSurahs();
    else
        table.ShowAllVerses();
    if (request.query) {
        // A refused search carries the prompts' lines; otherwise its notices go to the error
        // stream and the output stays the statement alone.
        const SearchOutcome outcome = request.search.run(session, searchOptions, *request.query);
        if (!outcome.text.searched)
            throw Refusal(prompts.lines());
        prompts.writeTo(ctx.err);
    }
    if (table.isEmpty())
        throw Refusal(u"لا يوجد نتائج");
    const StatementContext sc = session.statementContext();

    if (request.whole || request.rows) {
        // --whole covers rows 1 to rowCount; the parser already ensures top <= bottom for --rows.
        const int top = request.rows ? request.rows->first : 1;
        const int bottom = request.rows ? request.rows->second : table.rowCount();
        // Only the lower end needs checking against the table, since top is at least 1 and at most
        // bottom.
        if (bottom > table.rowCount())
            throw Refusal({"mizwar-cli statement: the table has " +
                           std::to_string(table.rowCount()) + " rows"});
        const StatementLines lines = RowsStatement(sc, top, bottom, request.whole);
        // An empty result is treated as the single-row case, which has no rows statement.
        if (lines.empty())
            throw Refusal({"mizwar-cli statement: one row has no rows statement; use --verse"});
        printLines(ctx, {}, lines, json);
        return kOk;
    }

    // The row of the verse (or surah) in the table.
    int r = 0;
    // Rows are 1-based, and the loop stops at the first row whose number column equals the one
    // asked for.
    for (int i = 1; i <= table.rowCount() && r == 0; ++i)
        if (DigitsToInt(table.cell(i, numberColumn(table.mode()))) == wanted)
            r = i;
    if (r == 0)
        throw Refusal(request.verse ? kNoSuchVerse : kNoSuchSurah);
    // The row is shown and selected alone before its display text is read below.
    table.ShowRow(r);
    table.setSelection(r, r);
    if (!request.select) {
        printLines(ctx, {}, RowStatement(sc, r), json);
        return kOk;
    }
    const std::u16string& shown = table.display().text;
    // Typed with a vowel before its shadda or not, the selection is looked for as the text
    // writes it.
    const std::u16string wantedText = marksInStoredOrder(utf8ToUtf16(*request.select));
    std::size_t at = shown.find(wantedText);
    // Each search starts after the end of the previous match, so occurrences do not overlap: with
    // --nth 3 the third non-overlapping one is taken.
    for (int k = 1; k < nth && at != std::u16string::npos; ++k)
        at = shown.find(wantedText, at + wantedText.size());
    if (at == std::u16string::npos)
        throw Refusal({"mizwar-cli statement: the text occurs fewer than " + std::to_string(nth) +
                       " times in the row"});
    // The selection runs from at up to, but not including, at plus the length of the selected
    // text.
    const auto st = SelectionStatementOf(sc, shown, at, at + wantedText.size(), r, true);
    if (!st)
        throw Refusal({"mizwar-cli statement: the selection holds no letter or mark"});
    printLines(ctx, st->infoLine, st->lines, json);
    return kOk;
}

CommandRun defineStatement(CLI::App& app) {
    auto request = std::make_shared<StatementRequest>();
    addText(app, "--verse", request->verse, "the row of this verse", "S:V")
        ->check(verseShapeCheck());
    addText(app, "--surah", request->surah, "the row of this surah (the table shows the surahs)",
            "1..114")
        ->check(surahShapeCheck());
    addParsed(app, "--rows", request->rows, rowRangeOf, checkedBy(rowRangeProblem),
              "the rows A to B of the table", "A-B");
    addFlag(app, "--whole", request->whole, "the whole table");
    addText(app, "--query", request->query,
            "the table is what this search finds (with the search options)", "QUERY")
        ->check(notEmptyCheck());
    CLI::Option* select =
        addText(app, "--select", request->select,
                "the statement of this text selected in the row's display text", "TEXT")
            ->check(notEmptyCheck());
    // --nth is accepted only together with --select, and 1 is shown as its default.
    addParsed(app, "--nth", request->nth, positiveNumber, checkedBy(countProblem),
              "which occurrence of the --select text (with --select)", "K")
        ->default_str("1")
        ->needs(select);
    addCorpusOptions(app, request->corpus);
    addSearchOptions(app, request->search, {.surahs = false});
    addOutputOptions(app, request->output);
    return runWith(request, runStatement);
}

const CommandRegistration registration{{"statement", "the lines of the statement panel «بيانات»",
                                        "mizwar-cli statement --rows 1-7 --query \"الرحمن\"",
                                        defineStatement}};

} // namespace
} // namespace mizwar::cli
