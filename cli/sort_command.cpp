// mizwar-cli sort: the table of the sorting window «فرز الكلمات والحروف» for a text: its
// information bar and its rows (sequence, element, measure and, unless the rows are one per
// occurrence, the repetition). The root kinds read the roots or the tag strings of the verses (a
// typed text is read as such), as the root state does; segments follow the code scheme named by
// --scheme.

#include "base/prompts.h"
#include "base/utf.h"
#include "command.h"
#include "command_line.h"
#include "corpus/corpus_store.h"
#include "corpus_options.h"
#include "counting_option_group.h"
#include "listing_output.h"
#include "notice_prompts.h"
#include "output_options.h"
#include "search_option_group.h"
#include "session/root_commands.h"
#include "session/session.h"
#include "sort_operations.h"
#include "sorting/distinctive_words.h"
#include "sorting/element_fill.h"
#include "sorting/element_sort.h"
#include "sorting/segmentation_rule.h"
#include "sorting/sorting_window_model.h"
#include "table/verse_table.h"
#include "verse_spec.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mizwar::cli {
namespace {

// first: as filled, in order of first appearance; text: by the element's own text.
constexpr std::pair<const char*, ElementSort> kOrders[] = {
    {"first", ElementSort::TextOrder},       {"text", ElementSort::Beginning},
    {"ending", ElementSort::Ending},         {"measure", ElementSort::Measure},
    {"repetition", ElementSort::Repetition},
};

// Statistics stands for all the kinds read from the roots or tags of the verses; which one is
// carried by KindChoice::statistics.
enum class Kind { Words, Segments, Letters, Statistics };

// statistics is read only when kind is Kind::Statistics, so the non-statistics entries of kKinds
// leave it at Roots.
struct KindChoice {
    Kind kind = Kind::Words;
    StatisticsKind statistics = StatisticsKind::Roots;
};
constexpr std::pair<const char*, KindChoice> kKinds[] = {
    {"words", {Kind::Words, StatisticsKind::Roots}},
    {"segments", {Kind::Segments, StatisticsKind::Roots}},
    {"letters", {Kind::Letters, StatisticsKind::Roots}},
    {"roots", {Kind::Statistics, StatisticsKind::Roots}},
    {"prefixes", {Kind::Statistics, StatisticsKind::Prefixes}},
    {"suffixes", {Kind::Statistics, StatisticsKind::Suffixes}},
    {"affixes", {Kind::Statistics, StatisticsKind::Affixes}},
    {"morphemes", {Kind::Statistics, StatisticsKind::Morphemes}},
    {"codes", {Kind::Statistics, StatisticsKind::Codes}},
    {"all", {Kind::Statistics, StatisticsKind::All}},
};

// Used by --kind segments when --scheme is not given.
constexpr std::u16string_view kDefaultScheme = u"حساب التجزئة";

// Maps each allowed --distinctive-mode word to the mode number that runDistinctive hands to the
// chooser.
constexpr std::pair<const char*, int> kDistinctiveModes[] = {
    {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6},
};

// Filled by the option callbacks while the line is parsed, then read once by runSort; the shared
// pointer in defineSort keeps it alive until then.
struct SortRequest {
    std::optional<std::string> text, query, scheme;
    std::optional<SurahNo> distinctive;
    int distinctiveMode = 1;
    std::optional<VerseRange> verses;
    std::optional<std::vector<SurahNo>> surahs;
    bool each = false, reverse = false;
    KindChoice kind;
    ElementSort order = ElementSort::TextOrder;
    CorpusOptions corpus;
    SearchInput search;
    CountingInput counting;
    OutputOptions output;
    std::vector<SortOperation> operations;
};

// --distinctive: the words (roots) by which one surah stands apart from the others, as the
// chooser «اختر سُورة» lists them in the sorting window.
int runDistinctive(CommandContext& ctx, const SortRequest& request, const CountingOptions& o) {
    const Kind kind = request.kind.kind;
    // Only --kind roots among the statistics kinds is accepted here; prefixes, codes and the rest
    // fall into the usage error below.
    const bool roots = kind == Kind::Statistics && request.kind.statistics == StatisticsKind::Roots;
    if (kind != Kind::Words && !roots)
        throw UsageError("--distinctive lists words or roots: --kind words or roots");
    NoticePrompts prompts;
    Session session(Settings{}, prompts, corpusFor(request.corpus, o));
    // ToggleRootState is tried only for roots; when it fails, the corpus options chosen cannot
    // give roots.
    if (roots && !ToggleRootState(session))
        throw UsageError("the roots need the word division of the Uthmani text: --rendering 1 to "
                         "4 and --ma 3");
    DistinctiveWordsChooser chooser;
    // The chooser takes a 0-based surah index, while --distinctive is 1-based: --distinctive 2
    // selects index 1.
    chooser.SelectSurah(*request.distinctive - 1);
    chooser.mode = request.distinctiveMode;
    // On success the rows are those the session's sorting window holds after Run, written with its
    // caption.
    if (!chooser.Run(session.sortingContext()))
        throw refusalOf("sort", prompts);
    writeElementRows(ctx, session.sorting().table, session.sorting().caption, o,
                     request.output.json);
    return kOk;
}

int runSort(CommandContext& ctx, const SortRequest& request) {
    // Each source option that was given counts once, and exactly one is required.
    const int sources = givenCount(request.text, request.verses, request.surahs, request.query,
                                   request.distinctive);
    if (sources == 0)
        throw UsageError("--text, --verses, --surahs, --query or --distinctive is required");
    if (sources > 1)
        throw UsageError("one of --text, --verses, --surahs, --query and --distinctive, once");
    // These checks come before the corpus checks and the branch to runDistinctive, so the
    // distinctive listing never sees ordering options or operations.
    if (request.distinctive &&
        (request.each || request.reverse || request.order != ElementSort::TextOrder))
        throw UsageError("--distinctive lists the rows as the window does: no --each, --order or "
                         "--reverse");
    if (request.distinctive && !request.operations.empty())
        throw UsageError("--distinctive takes no table operation");
    const Kind kind = request.kind.kind;
    // The scheme is rejected for any kind other than segments, even though a segments run would
    // simply ignore no scheme.
    if (request.scheme && kind != Kind::Segments)
        throw UsageError("--scheme goes with --kind segments");
    checkCorpusOptions(request.corpus);
    const SearchOptions searchOptions = request.search.options();
    const CountingOptions o = request.counting.options(renderingCode(request.corpus.rendering));
    // Returns only after the usage and corpus checks above, so the distinctive listing shares
    // them.
    if (request.distinctive)
        return runDistinctive(ctx, request, o);

    NoticePrompts prompts;
    // Built when thrown, so the refusal carries every notice shown up to that point.
    const auto refusal = [&] { return refusalOf("sort", prompts); };
    const StatisticsKind statistics = request.kind.statistics;
    // Words and Letters both read words; Letters adds its per-letter detail after the fill.
    const ElementSource source =
        kind == Kind::Statistics ? ElementSource::rootStatistics(statistics)
        : kind == Kind::Segments
            ? ElementSource::segments(request.scheme ? utf8ToUtf16(*request.scheme)
                                                     : std::u16string(kDefaultScheme))
            : ElementSource::words();
    // The root kinds read the roots of the verses for «جذور» and their tag strings otherwise.
    const bool roots = kind == Kind::Statistics && statistics == StatisticsKind::Roots;
    // True for prefixes, suffixes, affixes, morphemes, codes and all, which read the tag strings
    // of the verses.
    const bool tags = kind == Kind::Statistics && !roots;
    const auto verseText = [&](const CorpusStore& corpus, VerseNo v) {
        return roots ? corpus.RootsOfVerse(v) : tags ? corpus.TagsOfVerse(v) : corpus.ActiveLine(v);
    };

    // The source as the window reads it: the rows joined by single spaces.
    std::u16string sourceText;
    // Joins the rows with one space between them and none at the start: rows "a" and "b" give "a
    // b".
    const auto append = [&](const std::u16string& row) {
        if (!sourceText.empty())
            sourceText += u' ';
        sourceText += row;
    };
    if (request.text) {
        // A typed text is taken whole, with no joining.
        sourceText = utf8ToUtf16(*request.text);
    } else if (request.query) {
        // The verses the search finds, as `mizwar-cli search` finds them.
        Session session(Settings{}, prompts, corpusFor(request.corpus, o));
        const SearchOutcome outcome = request.search.run(session, searchOptions, *request.query);
        if (!outcome.text.searched)
            throw refusal();
        const CorpusStore& corpus = session.corpus();
        if (!session.table().isEmpty())
            for (const ResultRow& r : session.table().rows())
                append(verseText(corpus, static_cast<VerseNo>(DigitsToInt(r[col::VerseNo]))));
        if (sourceText.empty()) {
            // The generic notice is added only when the search left none, so the search's own
            // sentence is the one shown.
            if (prompts.notices.empty())
                prompts.showNotice(std::u16string(kNoSortingResults));
            throw refusal();
        }
    } else {
        // Plain verses and surahs need no session, only the corpus.
        const CorpusStore corpus = corpusFor(request.corpus, o);
        if (request.surahs) {
            // Surahs are appended in the order given. SurahTexts is indexed from 0, so surah 1 is
            // element 0.
            for (const SurahNo s : *request.surahs)
                append(roots  ? corpus.RootsOfSurah(s)
                       : tags ? corpus.TagsOfSurah(s)
                              : corpus.SurahTexts()[static_cast<std::size_t>(s - 1)]);
        } else {
            // Both ends are included: 2:1-2:3 appends three verses.
            for (VerseNo v = request.verses->from; v <= request.verses->to; ++v)
                append(verseText(corpus, v));
        }
    }

    ElementTable table;
    // Unlike runSortOperations, which passes the sorting context's code value, this measure leaves
    // its second field default-initialized.
    const ElementMeasure measure{o, {}};
    const FillMode mode = request.each ? FillMode::EachOccurrence : FillMode::Summary;
    bool filled = FillFromSource(table, sourceText, 0, source, mode, measure, prompts);
    // The letter detail is filled only when the first fill succeeded. Failure of either step is
    // the command's refusal.
    if (filled && kind == Kind::Letters)
        filled = FillLetterDetail(table, measure, prompts);
    if (!filled)
        throw refusal();
    const ElementSort order = request.order;
    // First-appearance order is the fill's own, so no sort is needed. Measure order is also
    // skipped for a table in letters mode.
    if (order != ElementSort::TextOrder && !(table.lettersMode && order == ElementSort::Measure))
        SortElements(table, order);
    if (request.reverse)
        ReverseElements(table);

    if (request.operations.empty()) {
        // With no operations the table is written directly, with an empty caption and no session.
        writeElementRows(ctx, table, {}, o, request.output.json);
        return kOk;
    }
    // The operations work on the window as the grid menu does: the table is shown there first.
    Session session(Settings{}, prompts, corpusFor(request.corpus, o));
    SortingWindowState& window = session.sorting();
    window.table = std::move(table);
    // Shown before any operation runs, as the window shows it before its menu is used.
    ShowFilledTable(window, {});
    // Letters keep the window's own source; every other kind records the source it was filled
    // from.
    if (kind != Kind::Letters)
        window.source = source;
    runSortOperations(session, request.operations, searchOptions, prompts);
    // Notices gathered during the operations are written before the rows.
    writeNotices(ctx, "sort", prompts);
    writeElementRows(ctx, window.table, window.caption, o, request.output.json);
    return kOk;
}

CommandRun defineSort(CLI::App& app) {
    // Shared between the option callbacks and the run that runWith sets up.
    auto request = std::make_shared<SortRequest>();
    addText(app, "--text", request->text, "a typed text", "TEXT");
    addParsed(app, "--verses", request->verses, verseRangeOf, verseRangeCheck(),
              "a verse or a range of verses of the text", "S:V[-S:V]");
    addParsed(app, "--surahs", request->surahs, surahListOf, surahListCheck(),
              "surahs of the text, each once, in the order first written: numbers and ranges, e.g. "
              "1,2,110-114",
              "LIST");
    addText(app, "--query", request->query, "the verses a search finds (with the search options)",
            "QUERY");
    addParsed(app, "--distinctive", request->distinctive, surahOf, surahCheck(),
              "the words (with --kind roots, the roots) of this surah kept by --distinctive-mode "
              "against every other surah",
              "S");
    addChoice(app, "--distinctive-mode", request->distinctiveMode, kDistinctiveModes,
              "1 words of no other surah, 2 not more frequent elsewhere, 3 less frequent "
              "everywhere else, 4 and 5 the same but found elsewhere too, 6 as frequent in some "
              "other surah and nowhere more",
              "1", "1..6");
    addChoice(app, "--kind", request->kind, kKinds,
              "what the rows are: the words, segments or letters of the text, or the roots, "
              "prefixes, suffixes, affixes, morphemes or codes of its words, or all of these",
              "words");
    // The validator compares UTF-8 text from the command line, so the scheme names are converted
    // once here.
    std::vector<std::string> schemes;
    for (const std::u16string_view name : segmentationSchemeNames())
        schemes.push_back(utf16ToUtf8(name));
    addText(app, "--scheme", request->scheme,
            "the segmentation scheme of --kind segments: «حساب التجزئة» (the default), «عدد "
            "التجزئات», or either followed by 1, 2 or 3",
            "NAME")
        ->check(oneOf(schemes));
    addFlag(app, "--each", request->each, "one row per occurrence instead of one per element");
    addChoice(app, "--order", request->order, kOrders,
              "the order of the rows: of first appearance, by the element's text, by its ending, "
              "by the measure, by the repetition",
              "first");
    addFlag(app, "--reverse", request->reverse, "the rows in reverse order");
    // The operation options append in command-line order; see addSortOperations.
    addSortOperations(app, request->operations);
    addCorpusOptions(app, request->corpus);
    // The search group's own --surahs is left out; this command uses --surahs as a source.
    addSearchOptions(app, request->search, {.surahs = false});
    addCountingOptions(app, request->counting, {.once = true, .chosen = true, .measure = true});
    addOutputOptions(app, request->output);
    return runWith(request, runSort);
}

// Registers the command by name with its summary, its example and the function that defines its
// options.
const CommandRegistration registration{
    {"sort",
     "the words (segments, letters, roots, affixes, codes) of a text with their counts, or one by "
     "one, sorted",
     "mizwar-cli sort --surahs 110-114 --order repetition", defineSort}};

} // namespace
} // namespace mizwar::cli
