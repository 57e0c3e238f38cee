// mizwar-cli order: the numeric order of a text, of verses, of a surah or of the verses a search
// finds, under a code table: each letter and mark written as its value, joined by full stops, as
// «الترتيب الرقمي» shows it. Verses are joined by line breaks as the window joins the table's
// verses; a line break adds nothing to the order.

#include "base/utf.h"
#include "code_table_input.h"
#include "command.h"
#include "command_line.h"
#include "corpus/corpus_store.h"
#include "corpus_options.h"
#include "letter_codes/numeric_order.h"
#include "listing_output.h"
#include "notice_prompts.h"
#include "output_options.h"
#include "search_option_group.h"
#include "session/session.h"
#include "table/verse_table.h"
#include "verse_spec.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace mizwar::cli {
namespace {

// The request for the order command: exactly one source of text, out of text, verses, surah and
// query.
struct OrderRequest {
    std::optional<std::string> text, query, table;
    std::vector<std::string> verses;
    std::optional<SurahNo> surah;
    bool noDots = false;
    CorpusOptions corpus;
    SearchInput search;
    OutputOptions output;
};

int runOrder(CommandContext& ctx, const OrderRequest& request) {
    // givenCount counts the optionals that are set together with the bool. For example, --surah
    // 112 --verse 1:1 gives two and is refused, and giving nothing gives zero and is refused too.
    const int sources =
        givenCount(request.text, !request.verses.empty(), request.surah, request.query);
    if (sources != 1)
        throw UsageError("one of --text, --verse, --surah and --query is required");
    if (!request.search.thenQueries.empty() && !request.query)
        throw UsageError("--then goes with --query");
    checkCorpusOptions(request.corpus);
    const CodeTableInput table = readCodeTableInput("order", request.table);

    std::u16string text;
    // A line break goes only between verses, never before the first. Three verses therefore carry
    // two breaks.
    const auto append = [&text](std::u16string_view verse) {
        if (!text.empty())
            text += u'\n';
        text += verse;
    };
    if (request.text) {
        text = utf8ToUtf16(*request.text);
    } else if (request.query) {
        // The search runs in a session of its own with default settings. If it did not run or
        // found no rows, the sentences it showed become the refusal. Otherwise each row's text is
        // joined in table order.
        NoticePrompts prompts;
        Session session(Settings{}, prompts, corpusFor(request.corpus));
        const SearchOutcome outcome =
            request.search.run(session, request.search.options(), *request.query);
        if (!outcome.text.searched || session.table().isEmpty())
            throw refusalOf("order", prompts);
        for (const ResultRow& row : session.table().rows())
            append(row[col::Text]);
    } else {
        const CorpusStore corpus = corpusFor(request.corpus);
        // Surahs are numbered from 1. Surah 112 is index 111. Since only one source is allowed,
        // the verses list is then empty.
        if (request.surah)
            text = corpus.SurahTexts()[static_cast<std::size_t>(*request.surah - 1)];
        for (const std::string& given : request.verses) {
            // Dereferenced without a test because the --verse option is checked with
            // verseRangeCheck while it is parsed.
            const VerseRange range = *verseRangeOf(given);
            for (VerseNo v = range.from; v <= range.to; ++v)
                append(corpus.ActiveLine(v));
        }
    }

    std::u16string order = NumericOrder(text, table.file.table);
    // The values are counted before any stop is removed: dots plus one, or zero for an empty
    // order. For example, "3.14.5" gives 3.
    const auto values = order.empty() ? 0 : std::count(order.begin(), order.end(), u'.') + 1;
    if (request.noDots)
        std::erase(order, u'.');
    if (request.output.json) {
        Json doc = Json::object();
        doc["values"] = values;
        doc["order"] = utf16ToUtf8(order);
        writeJson(ctx.out, doc);
    } else {
        ctx.out << utf16ToUtf8(order) << "\n";
    }
    // With no code table file, the sentence goes to stderr only with plain output, so a JSON
    // document stays alone on stdout.
    if (table.file.state == CodeFileState::Missing && !request.output.json)
        ctx.err << utf16ToUtf8(kNoTableInUse) << "\n";
    return kOk;
}

CommandRun defineOrder(CLI::App& app) {
    auto request = std::make_shared<OrderRequest>();
    addText(app, "--text", request->text, "a typed text (Arabic, UTF-8)");
    app.add_option("--verse", request->verses,
                   "a verse or a range of verses, in order; may be given again")
        ->type_name("S:V[-S:V]")
        ->check(verseRangeCheck());
    addParsed(app, "--surah", request->surah, surahOf, surahCheck(), "a surah of the text",
              "1..114");
    addText(app, "--query", request->query,
            "the verses a search finds (with the search options), as the table lists them",
            "QUERY");
    addText(app, "--table", request->table,
            "the code table file (default: shifra/shifro in the data folder)", "FILE")
        ->check(notEmptyCheck());
    addFlag(app, "--no-dots", request->noDots, "the values written without the full stops");
    addCorpusOptions(app, request->corpus);
    addSearchOptions(app, request->search, {.surahs = false});
    addOutputOptions(app, request->output);
    return runWith(request, runOrder);
}

const CommandRegistration registration{
    {"order",
     "the numeric order of a text, verses, a surah or the verses a search finds: each letter's "
     "code value, joined by full stops",
     "mizwar-cli order --surah 112 --rendering 6", defineOrder}};

} // namespace
} // namespace mizwar::cli
