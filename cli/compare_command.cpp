// mizwar-cli compare: the comparison window «الـمـقـارنـة» for two groups of verses, of surahs or
// of words: the items only in group 1, only in group 2 and in both, each list under the window's
// title. The groups are written as specs (the verses or surahs a search finds, verses or surahs
// written out, the words of a file, the distinct words of the verses a search finds) and filled
// as the window's senders fill them, so the lists are the window's.

#include "base/bounded_file.h"
#include "base/utf.h"
#include "command.h"
#include "command_line.h"
#include "corpus/corpus_store.h"
#include "corpus_options.h"
#include "element_lists/element_list_window.h"
#include "listing_output.h"
#include "notice_prompts.h"
#include "output_options.h"
#include "search_option_group.h"
#include "session/session.h"
#include "sorting/element_tokens.h"
#include "table/verse_table.h"
#include "tools/comparison_window.h"
#include "verse_spec.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace mizwar::cli {
namespace {

// A words file larger than this is not read.
constexpr std::size_t kMaxWordsFileBytes = 16u << 20;

// One group as written: "query:Q", "surah-query:Q", "verses:S:V-S:V,…", "surahs:LIST",
// "words:FILE" or "words-of:Q".
struct GroupSpec {
    // `kind` starts as Query. `text` serves Query, SurahQuery, Words and WordsOf; `verses` serves
    // only Verses, and `surahs` only Surahs.
    enum class Kind { Query, SurahQuery, Verses, Surahs, Words, WordsOf } kind = Kind::Query;
    std::string text; // the query or the file name
    std::vector<VerseRange> verses;
    std::vector<SurahNo> surahs;
};

// Matched exactly against the text before the first colon. "surah-query" is a separate word, not a
// prefix of "query".
constexpr std::pair<const char*, GroupSpec::Kind> kSpecKinds[] = {
    {"query", GroupSpec::Kind::Query},   {"surah-query", GroupSpec::Kind::SurahQuery},
    {"verses", GroupSpec::Kind::Verses}, {"surahs", GroupSpec::Kind::Surahs},
    {"words", GroupSpec::Kind::Words},   {"words-of", GroupSpec::Kind::WordsOf},
};

std::optional<GroupSpec> groupSpecOf(const std::string& text) {
    // The split is at the first colon only, so "verses:2:1-2:3" keeps its own colons in `rest`.
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos)
        return std::nullopt;
    const std::string word = text.substr(0, colon);
    const std::string rest = text.substr(colon + 1);
    GroupSpec spec;
    bool known = false;
    // There is no break, but the words are distinct, so at most one matches.
    for (const auto& [w, kind] : kSpecKinds)
        if (word == w) {
            spec.kind = kind;
            known = true;
        }
    // A spec is refused if the prefix is unknown, the colon is missing, or nothing follows the
    // colon, e.g. "query:".
    if (!known || rest.empty())
        return std::nullopt;
    switch (spec.kind) {
    case GroupSpec::Kind::Verses: {
        // `rest` is cut at commas: "2:1-2:3,3:5" gives "2:1-2:3" and "3:5", each passed to
        // verseRangeOf. The last piece ends at rest.size(), and begin then passes the end, which
        // stops the loop. One unreadable piece refuses the whole spec.
        std::size_t begin = 0;
        while (begin <= rest.size()) {
            const std::size_t comma = std::min(rest.find(',', begin), rest.size());
            const auto range = verseRangeOf(std::string_view(rest).substr(begin, comma - begin));
            if (!range)
                return std::nullopt;
            spec.verses.push_back(*range);
            begin = comma + 1;
        }
        break;
    }
    case GroupSpec::Kind::Surahs: {
        const auto list = surahListOf(rest);
        if (!list)
            return std::nullopt;
        spec.surahs = *list;
        break;
    }
    default:
        // These kinds keep the text unchecked. A words file is opened only when the group is
        // filled.
        spec.text = rest;
        break;
    }
    return spec;
}

CLI::Validator groupSpecCheck() {
    // The check parses and throws the result away. addParsed parses again once the value is
    // accepted, so both use the same rules.
    return CLI::Validator(
        [](std::string& text) -> std::string {
            return groupSpecOf(text) ? ""
                                     : "is query:Q, surah-query:Q, verses:S:V-S:V,…, "
                                       "surahs:LIST, words:FILE or words-of:Q, not '" +
                                           text + "'";
        },
        "");
}

// The groups are optional rather than CLI11-required. runCompare reports a missing one as a usage
// error with the command's usage line.
struct CompareRequest {
    std::optional<GroupSpec> group1, group2;
    CorpusOptions corpus;
    SearchInput search;
    OutputOptions output;
};

// The verse table filled with `n` rows already written: no repetition, row 1 current.
void finishRows(VerseTable& table, int n) {
    // With no rows, showNoResult replaces the repetition and row setup. finishFill runs in both
    // cases.
    if (n > 0) {
        table.hideRepetitionColumn();
        table.keepRows(n, true);
    } else {
        table.showNoResult();
    }
    table.finishFill(n, false);
}

// Searches `query` over the verses (or the surahs), as the search box does; a refused query is
// the command's refusal.
void searchTable(Session& session, const CompareRequest& request, const std::string& query,
                 bool surahs, NoticePrompts& prompts) {
    // The search input is copied so the per-group surahs choice leaves the request untouched.
    SearchInput search = request.search;
    search.surahs = surahs;
    session.table().ShowAllVerses();
    // `searched` false means the query was refused. The refusal carries the notices gathered in
    // `prompts`.
    if (!search.run(session, session.searchOptions(), query).text.searched)
        throw refusalOf("compare", prompts);
}

void fillGroup(Session& session, ComparisonWindow& window, const CompareRequest& request,
               const GroupSpec& spec, CompareGridId group, NoticePrompts& prompts) {
    // Every table-based kind fills the session's one table, so each group must be read into the
    // window before the next group fills the table again.
    VerseTable& table = session.table();
    switch (spec.kind) {
    case GroupSpec::Kind::Query:
    case GroupSpec::Kind::SurahQuery:
        searchTable(session, request, spec.text, spec.kind == GroupSpec::Kind::SurahQuery, prompts);
        window.FillGroupFromTable(group, table);
        return;
    case GroupSpec::Kind::Verses: {
        table.ShowAllVerses();
        int n = 0;
        // Rows are numbered from 1 in the order written, each range taken inclusively. Overlapping
        // ranges repeat verses, e.g. "2:1-2:3,2:3" gives four rows.
        for (const VerseRange& range : spec.verses)
            for (VerseNo v = range.from; v <= range.to; ++v)
                table.setVerseRow(++n, v, session.corpus().ActiveLine(v));
        finishRows(table, n);
        window.FillGroupFromTable(group, table);
        return;
    }
    case GroupSpec::Kind::Surahs: {
        table.ShowAllSurahs();
        int n = 0;
        for (const SurahNo s : spec.surahs)
            table.setSurahRow(++n, s);
        finishRows(table, n);
        window.FillGroupFromTable(group, table);
        return;
    }
    case GroupSpec::Kind::Words: {
        // The name is read as UTF-8, and at most 16 MiB (16u << 20 bytes) is read. Any state other
        // than Read is refused with the kFileDoesNotExist message.
        const FileBytes file =
            readBoundedFile(std::filesystem::u8path(spec.text), kMaxWordsFileBytes);
        if (file.state != FileReadState::Read)
            throw Refusal("compare", kFileDoesNotExist);
        window.FillGroupWithWords(group, fileLines(file.bytes));
        return;
    }
    case GroupSpec::Kind::WordsOf: {
        // The distinct words of the verses found, in order of first appearance.
        searchTable(session, request, spec.text, false, prompts);
        std::vector<std::u16string> words;
        // A search that finds nothing gives an empty word list, not a refusal.
        if (!table.isEmpty()) {
            DistinctCounter distinct;
            for (const ResultRow& row : table.rows())
                for (const std::u16string_view w : WordTokens(row[col::Text]))
                    distinct.add(w);
            for (const DistinctElement& e : distinct.elements())
                words.emplace_back(e.element);
        }
        window.FillGroupWithWords(group, words);
        return;
    }
    }
}

// Verses, and any value not listed, give "verses".
std::string_view kindWord(CompareKind kind) {
    switch (kind) {
    case CompareKind::Surahs:
        return "surahs";
    case CompareKind::Words:
        return "words";
    case CompareKind::Verses:
        break;
    }
    return "verses";
}

// A title's two lines as one: the heading, a tab and the count.
std::string titleLine(const std::u16string& title) {
    // Every newline becomes a tab, e.g. a heading, newline and "12" become heading, tab, "12".
    std::u16string line = title;
    for (char16_t& c : line)
        if (c == u'\n')
            c = u'\t';
    return utf16ToUtf8(line);
}

void writeComparison(CommandContext& ctx, const ComparisonWindow& w, bool json) {
    constexpr CompareGridId kResults[] = {CompareGridId::OnlyIn1, CompareGridId::OnlyIn2,
                                          CompareGridId::Common};
    // The kind is read from group 1's grid, and it decides whether rows carry a number.
    const CompareKind kind = w.grid(CompareGridId::Group1).kind;
    if (json) {
        // The JSON holds the kind, each input group's title and row count, then the three result
        // lists. Number and ordinal are parsed from the grid's text cells with stoll, and words
        // have no number.
        Json doc = Json::object();
        doc["kind"] = std::string(kindWord(kind));
        Json groups = Json::array();
        for (const CompareGridId id : {CompareGridId::Group1, CompareGridId::Group2})
            groups.push_back(
                {{"title", utf16ToUtf8(w.grid(id).title)}, {"rows", w.grid(id).rowCount()}});
        doc["groups"] = groups;
        Json lists = Json::array();
        for (const CompareGridId id : kResults) {
            Json rows = Json::array();
            for (const CompareRow& r : w.grid(id).rows) {
                Json row = Json::object();
                if (kind != CompareKind::Words)
                    row["number"] = std::stoll(utf16ToUtf8(r[comparecol::Number]));
                row["name"] = utf16ToUtf8(r[comparecol::Name]);
                row["ordinal"] = std::stoll(utf16ToUtf8(r[comparecol::Ordinal]));
                rows.push_back(row);
            }
            lists.push_back({{"title", utf16ToUtf8(w.grid(id).title)}, {"rows", rows}});
        }
        doc["results"] = lists;
        writeJson(ctx.out, doc);
        return;
    }
    // The text form is three blocks separated by a blank line, each with a title line, a header
    // line, then name and ordinal per row. No number is written here.
    bool first = true;
    for (const CompareGridId id : kResults) {
        if (!first)
            ctx.out << "\n";
        first = false;
        ctx.out << titleLine(w.grid(id).title) << "\n";
        ctx.out << utf16ToUtf8(w.nameHeader(id)) << "\t" << utf16ToUtf8(w.kindHeader(id)) << "\n";
        for (const CompareRow& r : w.grid(id).rows)
            ctx.out << utf16ToUtf8(r[comparecol::Name]) << "\t"
                    << utf16ToUtf8(r[comparecol::Ordinal]) << "\n";
    }
}

int runCompare(CommandContext& ctx, const CompareRequest& request) {
    // The order is: check the options, build the session, fill group 1 then group 2, clear the
    // notices, Show, Compare. Every refusal is thrown before anything reaches ctx.out.
    if (!request.group1 || !request.group2)
        throw UsageError("--group1 and --group2 are required");
    if (!request.search.thenQueries.empty())
        throw UsageError("--then does not go with compare");
    checkCorpusOptions(request.corpus);
    const SearchOptions searchOptions = request.search.options();
    NoticePrompts prompts;
    Session session(Settings{}, prompts, corpusFor(request.corpus));
    session.searchOptions() = searchOptions;
    ComparisonWindow window(session.corpus(), prompts);
    fillGroup(session, window, request, *request.group1, CompareGridId::Group1, prompts);
    fillGroup(session, window, request, *request.group2, CompareGridId::Group2, prompts);
    // What the searches said of an empty result gives way to the comparison's own sentence.
    prompts.notices.clear();
    // The mode is the table's mode as the second group's fill left it.
    window.Show(session.table().mode());
    // Since the notices were cleared, a failed comparison's refusal carries only what Compare
    // itself said.
    if (!window.Compare())
        throw refusalOf("compare", prompts);
    writeComparison(ctx, window, request.output.json);
    return kOk;
}

CommandRun defineCompare(CLI::App& app) {
    // One request is shared by the option functions, which fill it while parsing, and by the run
    // that reads it. The order of the option calls below sets the order of the help's groups.
    auto request = std::make_shared<CompareRequest>();
    const std::string specHelp =
        ": query:Q (the verses a search finds), surah-query:Q (the surahs), verses:S:V-S:V,… "
        "(verses and ranges), surahs:LIST (as sort --surahs), words:FILE (one word a line) or "
        "words-of:Q (the distinct words of the verses a search finds)";
    addParsed(app, "--group1", request->group1, groupSpecOf, groupSpecCheck(), "group 1" + specHelp,
              "SPEC");
    addParsed(app, "--group2", request->group2, groupSpecOf, groupSpecCheck(),
              "group 2, written as group 1", "SPEC");
    addCorpusOptions(app, request->corpus);
    addSearchOptions(app, request->search, {.surahs = false});
    addOutputOptions(app, request->output);
    return runWith(request, runCompare);
}

// The command's name, its one-line summary, the help example, and the function that defines its
// options.
const CommandRegistration registration{
    {"compare",
     "two groups of verses, surahs or words compared: the items only in group 1, only in group "
     "2 and in both, each matched once per occurrence",
     "mizwar-cli compare --group1 query:الله --group2 query:الرحمن --rendering 6", defineCompare}};

} // namespace
} // namespace mizwar::cli
