// mizwar-cli statement (--verse S:V | --surah S | --rows A-B | --whole) [--query Q]
//                      [--select TEXT [--nth K]] [corpus options] [--json]
// Prints the lines of the statement panel «بيانات»: of a verse or a surah of the table, of rows
// A..B of it, of the whole table, or of a text selected in the row's display text.

#include "base/mark_order.h"
#include "base/utf.h"
#include "command.h"
#include "corpus/corpus_store.h"
#include "corpus_options.h"
#include "counting/number_text.h"
#include "notice_prompts.h"
#include "option_argument.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "statements/row_statement.h"
#include "statements/selection_statement.h"
#include "table/verse_table.h"
#include "verse_spec.h"

#include <charconv>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace mizwar::cli {
namespace {

const std::string kUsage =
    std::string("statement (--verse S:V | --surah S | --rows A-B | --whole) [--query Q] "
                "[--select TEXT [--nth K]] ") +
    kCorpusOptionsUsage + " [--json]   the lines of the statement panel";

std::optional<int> positiveNumber(const std::string& text) {
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n < 1)
        return std::nullopt;
    return n;
}

void printLines(CommandContext& ctx, const std::u16string& info, const StatementLines& lines,
                bool json) {
    if (!json) {
        if (!info.empty())
            ctx.out << utf16ToUtf8(info) << "\n";
        for (const StatementLine& line : lines)
            ctx.out << utf16ToUtf8(line.text()) << "\n";
        return;
    }
    ctx.out << "{";
    if (!info.empty())
        ctx.out << "\"info\":" << jsonString(utf16ToUtf8(info)) << ",";
    ctx.out << "\"lines\":[";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const StatementLine& line = lines[i];
        ctx.out << (i ? "," : "") << "{\"label\":" << jsonString(utf16ToUtf8(line.label))
                << ",\"value\":" << (line.value ? std::to_string(*line.value) : "null")
                << ",\"factors\":" << jsonString(utf16ToUtf8(line.factors())) << "}";
    }
    ctx.out << "]}\n";
}

int runStatement(CommandContext& ctx) {
    auto badUsage = [&](const std::string& why) {
        ctx.err << "mizwar-cli statement: " << why << "\nusage: mizwar-cli " << kUsage << "\n";
        return kBadUsage;
    };
    CorpusOptions corpusOptions;
    std::optional<VerseNo> verse;
    std::optional<SurahNo> surah;
    std::optional<std::pair<int, int>> rows;
    bool whole = false, json = false;
    std::optional<std::string> query, select;
    int nth = 1;
    int targets = 0;

    const auto& args = ctx.args;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string error;
        switch (takeCorpusOption(args, i, corpusOptions, error)) {
        case OptionParse::Taken:
            continue;
        case OptionParse::Bad:
            return badUsage(error);
        case OptionParse::NotCorpusOption:
            break;
        }
        OptionArgument option(args, i);
        const std::string& arg = option.name;
        if (arg == "--json" || arg == "--whole") {
            if (option.hasInlineValue())
                return badUsage(arg + " takes no value");
            (arg == "--json" ? json : whole) = true;
            targets += arg == "--whole";
        } else if (arg == "--verse") {
            const auto v = option.value();
            verse = v ? verseOf(*v) : std::nullopt;
            if (!verse)
                return badUsage("--verse is a verse S:V");
            ++targets;
        } else if (arg == "--surah") {
            const auto v = option.value();
            surah = v ? surahOf(*v) : std::nullopt;
            if (!surah)
                return badUsage("--surah is a surah number, 1..114");
            ++targets;
        } else if (arg == "--rows") {
            const auto v = option.value();
            const auto dash = v ? v->find('-') : std::string::npos;
            const auto a =
                dash != std::string::npos ? positiveNumber(v->substr(0, dash)) : std::nullopt;
            const auto b =
                dash != std::string::npos ? positiveNumber(v->substr(dash + 1)) : std::nullopt;
            if (!a || !b || *a > *b)
                return badUsage("--rows is a range of table rows A-B, 1 <= A <= B");
            rows = {*a, *b};
            ++targets;
        } else if (arg == "--query" || arg == "--select") {
            const auto v = option.value();
            if (!v || v->empty())
                return badUsage(arg + " needs a text");
            (arg == "--query" ? query : select) = *v;
        } else if (arg == "--nth") {
            const auto v = option.value();
            const auto n = v ? positiveNumber(*v) : std::nullopt;
            if (!n)
                return badUsage("--nth is a number from 1");
            nth = *n;
        } else {
            return badUsage("unknown argument '" + args[i] + "'");
        }
    }
    if (targets != 1)
        return badUsage("exactly one of --verse, --surah, --rows and --whole");
    if (select && !verse && !surah)
        return badUsage("--select needs --verse or --surah");
    if (const std::string problem = checkCorpusOptions(corpusOptions); !problem.empty())
        return badUsage(problem);

    NoticePrompts prompts;
    Session session(Settings{}, prompts, CorpusStore::fromEmbeddedData(corpusOptions));
    VerseTable& table = session.table();
    if (surah)
        table.ShowAllSurahs();
    else
        table.ShowAllVerses();
    if (query) {
        session.searchState().searchBoxText = utf8ToUtf16(*query);
        const SearchOutcome outcome = SearchButton(session);
        for (const auto& n : prompts.notices)
            ctx.err << utf16ToUtf8(n) << "\n";
        if (!outcome.text.searched)
            return kRefused;
    }
    if (table.isEmpty()) {
        ctx.err << utf16ToUtf8(u"لا يوجد نتائج") << "\n";
        return kRefused;
    }
    const StatementContext sc = session.statementContext();

    if (whole || rows) {
        const int top = rows ? rows->first : 1;
        const int bottom = rows ? rows->second : table.rowCount();
        if (bottom > table.rowCount()) {
            ctx.err << "mizwar-cli statement: the table has " << table.rowCount() << " rows\n";
            return kRefused;
        }
        const StatementLines lines = RowsStatement(sc, top, bottom, whole);
        if (lines.empty()) {
            ctx.err << "mizwar-cli statement: one row has no rows statement; use --verse\n";
            return kRefused;
        }
        printLines(ctx, {}, lines, json);
        return kOk;
    }

    // The row of the verse (or surah) in the table.
    const int wanted = verse ? *verse : *surah;
    int r = 0;
    for (int i = 1; i <= table.rowCount() && r == 0; ++i)
        if (DigitsToInt(table.cell(i, numberColumn(table.mode()))) == wanted)
            r = i;
    if (r == 0) {
        ctx.err << utf16ToUtf8(verse ? u"لا وجود لهذه الآية في الجدول"
                                     : u"لا وجود لهذه السورة في الجدول")
                << "\n";
        return kRefused;
    }
    table.ShowRow(r);
    table.setSelection(r, r);
    if (!select) {
        printLines(ctx, {}, RowStatement(sc, r), json);
        return kOk;
    }
    const std::u16string& shown = table.display().text;
    // Typed with a vowel before its shadda or not, the selection is looked for as the text
    // writes it.
    const std::u16string wantedText = marksInStoredOrder(utf8ToUtf16(*select));
    std::size_t at = shown.find(wantedText);
    for (int k = 1; k < nth && at != std::u16string::npos; ++k)
        at = shown.find(wantedText, at + wantedText.size());
    if (at == std::u16string::npos) {
        ctx.err << "mizwar-cli statement: the text occurs fewer than " << nth
                << " times in the row\n";
        return kRefused;
    }
    const auto st = SelectionStatementOf(sc, shown, at, at + wantedText.size(), r, true);
    if (!st) {
        ctx.err << "mizwar-cli statement: the selection holds no letter or mark\n";
        return kRefused;
    }
    printLines(ctx, st->infoLine, st->lines, json);
    return kOk;
}

const CommandRegistration kRegistration{{"statement", kUsage, runStatement}};

} // namespace
} // namespace mizwar::cli
