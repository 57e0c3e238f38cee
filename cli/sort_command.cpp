// mizwar-cli sort (--verses S:V[-S:V] | --surahs LIST | --text T | --query Q)
//                 [--kind
//                 words|segments|letters|roots|prefixes|suffixes|affixes|morphemes|codes|all]
//                 [--scheme NAME] [--each] [--order first|text|ending|measure|repetition]
//                 [--reverse] [corpus options] [letter key options] [--chosen LETTERS] [--once]
//                 [--measure letters|distinct|marks|dots|sum|luminous] [--json]
// Prints the table of the sorting window «فرز الكلمات والحروف» for a text: its information bar
// and its rows (sequence, element, measure and, unless the rows are one per occurrence, the
// repetition). The root kinds read the roots or the tag strings of the verses (a typed text is
// read as such), as the root state does; segments follow the code scheme named by --scheme.

#include "base/prompts.h"
#include "base/utf.h"
#include "command.h"
#include "corpus/corpus_store.h"
#include "corpus_options.h"
#include "counting_option_reader.h"
#include "notice_prompts.h"
#include "option_argument.h"
#include "option_words.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "sorting/element_fill.h"
#include "sorting/element_sort.h"
#include "table/verse_table.h"
#include "verse_spec.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace mizwar::cli {
namespace {

const std::string kUsage =
    std::string("sort (--verses S:V[-S:V] | --surahs LIST | --text TEXT | --query QUERY) "
                "[--kind words|segments|letters|roots|prefixes|suffixes|affixes|morphemes|codes|"
                "all] [--scheme NAME] [--each] [--order first|text|ending|measure|repetition] "
                "[--reverse] ") +
    kCorpusOptionsUsage + " " + kLetterKeyOptionsUsage +
    " [--chosen LETTERS] [--once] [--measure letters|distinct|marks|dots|sum|luminous]"
    " [--json]   the words (segments, roots, affixes, codes) of a text with their counts, or"
    " one by one, or its letters, sorted (LIST: surah numbers and ranges, e.g. 1,2,110-114;"
    " QUERY: the verses a search finds; NAME: the segmentation scheme, «حساب التجزئة» unless"
    " given)";

// first: as filled, in order of first appearance; text: by the element's own text.
constexpr std::pair<const char*, ElementSort> kOrders[] = {
    {"first", ElementSort::TextOrder},       {"text", ElementSort::Beginning},
    {"ending", ElementSort::Ending},         {"measure", ElementSort::Measure},
    {"repetition", ElementSort::Repetition},
};

enum class Kind { Words, Segments, Letters, Statistics };

struct KindWord {
    const char* word;
    Kind kind;
    StatisticsKind statistics;
};
constexpr KindWord kKinds[] = {
    {"words", Kind::Words, StatisticsKind::Roots},
    {"segments", Kind::Segments, StatisticsKind::Roots},
    {"letters", Kind::Letters, StatisticsKind::Roots},
    {"roots", Kind::Statistics, StatisticsKind::Roots},
    {"prefixes", Kind::Statistics, StatisticsKind::Prefixes},
    {"suffixes", Kind::Statistics, StatisticsKind::Suffixes},
    {"affixes", Kind::Statistics, StatisticsKind::Affixes},
    {"morphemes", Kind::Statistics, StatisticsKind::Morphemes},
    {"codes", Kind::Statistics, StatisticsKind::Codes},
    {"all", Kind::Statistics, StatisticsKind::All},
};

constexpr std::u16string_view kDefaultScheme = u"حساب التجزئة";

// "1,2,110-114": the surahs in the order written; nothing when a part is not a surah or a range
// runs backwards.
std::optional<std::vector<SurahNo>> surahListOf(const std::string& list) {
    std::vector<SurahNo> surahs;
    std::size_t begin = 0;
    while (begin <= list.size()) {
        const std::size_t comma = std::min(list.find(',', begin), list.size());
        const std::string part = list.substr(begin, comma - begin);
        const std::size_t dash = part.find('-');
        const auto from = surahOf(part.substr(0, dash));
        const auto to = dash == std::string::npos ? from : surahOf(part.substr(dash + 1));
        if (!from || !to || *to < *from)
            return std::nullopt;
        for (SurahNo s = *from; s <= *to; ++s)
            surahs.push_back(s);
        begin = comma + 1;
    }
    return surahs;
}

int runSort(CommandContext& ctx) {
    auto badUsage = [&](const std::string& why) {
        ctx.err << "mizwar-cli sort: " << why << "\nusage: mizwar-cli " << kUsage << "\n";
        return kBadUsage;
    };
    CountingOptionReader counting({.once = true, .chosen = true, .measure = true});
    CorpusOptions corpusOptions;
    std::optional<std::string> text, query, scheme;
    std::optional<VerseRange> verses;
    std::optional<std::vector<SurahNo>> surahs;
    bool json = false, each = false, reverse = false;
    Kind kind = Kind::Words;
    StatisticsKind statistics = StatisticsKind::Roots;
    ElementSort order = ElementSort::TextOrder;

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

        if (arg == "--json" || arg == "--each" || arg == "--reverse") {
            bool& field = arg == "--json" ? json : arg == "--each" ? each : reverse;
            if (!option.flag(field))
                return badUsage(arg + " takes no value");
        } else if (arg == "--text" || arg == "--verses" || arg == "--surahs" || arg == "--query") {
            if (text || verses || surahs || query)
                return badUsage("one of --text, --verses, --surahs and --query, once");
            const auto v = option.value();
            if (!v)
                return badUsage(arg + " needs a value");
            if (arg == "--text") {
                text = *v;
            } else if (arg == "--query") {
                query = *v;
            } else if (arg == "--verses") {
                verses = verseRangeOf(*v);
                if (!verses)
                    return badUsage("'" + *v + "' is not a verse (S:V) or a range (S:V-S:V)");
            } else {
                surahs = surahListOf(*v);
                if (!surahs)
                    return badUsage("--surahs is a list of surah numbers 1..114 and ranges, "
                                    "e.g. 1,2,110-114");
            }
        } else if (arg == "--kind") {
            const auto v = option.value();
            const auto chosen = std::find_if(std::begin(kKinds), std::end(kKinds),
                                             [&](const KindWord& k) { return v && *v == k.word; });
            if (chosen == std::end(kKinds))
                return badUsage("--kind is one of words, segments, letters, roots, prefixes, "
                                "suffixes, affixes, morphemes, codes, all");
            kind = chosen->kind;
            statistics = chosen->statistics;
        } else if (arg == "--scheme") {
            const auto v = option.value();
            if (!v)
                return badUsage("--scheme needs a value");
            scheme = *v;
        } else if (arg == "--order") {
            const auto v = option.value();
            const auto chosen = v ? lookUp(*v, kOrders) : std::nullopt;
            if (!chosen)
                return badUsage("--order is one of first, text, ending, measure, repetition");
            order = *chosen;
        } else if (counting.take(option, error)) {
            if (!error.empty())
                return badUsage(error);
        } else {
            return badUsage("unknown argument '" + args[i] + "'");
        }
    }
    if (!text && !verses && !surahs && !query)
        return badUsage("--text, --verses, --surahs or --query is required");
    if (scheme && kind != Kind::Segments)
        return badUsage("--scheme goes with --kind segments");
    if (const std::string problem = checkCorpusOptions(corpusOptions); !problem.empty())
        return badUsage(problem);
    const CountingOptions o = counting.options(renderingCode(corpusOptions.rendering));

    NoticePrompts prompts;
    const auto refuse = [&] {
        for (const std::u16string& notice : prompts.notices)
            ctx.err << "mizwar-cli sort: " << utf16ToUtf8(notice) << "\n";
        return kRefused;
    };
    const ElementSource source =
        kind == Kind::Statistics ? ElementSource::rootStatistics(statistics)
        : kind == Kind::Segments ? ElementSource::segments(scheme ? utf8ToUtf16(*scheme)
                                                                  : std::u16string(kDefaultScheme))
                                 : ElementSource::words();
    // The root kinds read the roots of the verses for «جذور» and their tag strings otherwise.
    const bool roots = kind == Kind::Statistics && statistics == StatisticsKind::Roots;
    const bool tags = kind == Kind::Statistics && !roots;
    const auto verseText = [&](const CorpusStore& corpus, VerseNo v) {
        return roots ? corpus.RootsOfVerse(v) : tags ? corpus.TagsOfVerse(v) : corpus.ActiveLine(v);
    };

    // The source as the window reads it: the rows joined by single spaces.
    std::u16string sourceText;
    const auto append = [&](const std::u16string& row) {
        if (!sourceText.empty())
            sourceText += u' ';
        sourceText += row;
    };
    if (text) {
        sourceText = utf8ToUtf16(*text);
    } else if (query) {
        // The verses the search finds, as `mizwar-cli search` finds them.
        Session session(Settings{}, prompts, CorpusStore::fromEmbeddedData(corpusOptions, o));
        session.searchState().searchBoxText = utf8ToUtf16(*query);
        const SearchOutcome outcome = SearchButton(session);
        if (!outcome.text.searched)
            return refuse();
        const CorpusStore& corpus = session.corpus();
        for (const ResultRow& r : session.table().rows()) {
            const auto v = static_cast<VerseNo>(DigitsToInt(r[col::VerseNo]));
            append(verseText(corpus, v));
        }
        if (sourceText.empty()) {
            if (prompts.notices.empty())
                prompts.showNotice(std::u16string(kNoSortingResults));
            return refuse();
        }
    } else {
        const CorpusStore corpus = CorpusStore::fromEmbeddedData(corpusOptions, o);
        if (surahs) {
            for (const SurahNo s : *surahs)
                append(roots  ? corpus.RootsOfSurah(s)
                       : tags ? corpus.TagsOfSurah(s)
                              : corpus.SurahTexts()[static_cast<std::size_t>(s - 1)]);
        } else {
            for (VerseNo v = verses->from; v <= verses->to; ++v)
                append(verseText(corpus, v));
        }
    }

    ElementTable table;
    const ElementMeasure measure{o, {}};
    const FillMode mode = each ? FillMode::EachOccurrence : FillMode::Summary;
    bool filled = FillFromSource(table, sourceText, 0, source, mode, measure, prompts);
    if (filled && kind == Kind::Letters)
        filled = FillLetterDetail(table, measure, prompts);
    if (!filled)
        return refuse();
    if (order != ElementSort::TextOrder && !(table.lettersMode && order == ElementSort::Measure))
        SortElements(table, order);
    if (reverse)
        ReverseElements(table);

    const bool repetitionShown = table.columnsShown > element_col::Repetition;
    const std::string measureCaption = utf16ToUtf8(measureCaptions(o.columnMeasure).shortCaption);
    if (json) {
        ctx.out << "{\"info\":" << jsonString(utf16ToUtf8(table.infoBar))
                << ",\"header\":" << jsonString(utf16ToUtf8(table.elementHeader()))
                << ",\"measure\":" << jsonString(measureCaption) << ",\"rows\":[";
        for (std::size_t k = 0; k < table.rows.size(); ++k) {
            const ElementRow& r = table.rows[k];
            ctx.out << (k ? "," : "") << "{\"sequence\":" << r.sequence
                    << ",\"order\":" << r.orderKey
                    << ",\"element\":" << jsonString(utf16ToUtf8(r.element))
                    << ",\"measure\":" << r.measure << ",\"repetition\":" << r.repetition << "}";
        }
        ctx.out << "]}\n";
        return kOk;
    }
    ctx.out << utf16ToUtf8(table.infoBar) << "\n";
    ctx.out << "التسلسل\t" << utf16ToUtf8(table.elementHeader()) << "\t" << measureCaption
            << (repetitionShown ? "\tالتكرار" : "") << "\n";
    for (const ElementRow& r : table.rows) {
        ctx.out << r.sequence << "\t" << utf16ToUtf8(r.element) << "\t" << r.measure;
        if (repetitionShown)
            ctx.out << "\t" << r.repetition;
        ctx.out << "\n";
    }
    return kOk;
}

const CommandRegistration registration{Command{"sort", kUsage, runSort}};

} // namespace
} // namespace mizwar::cli
