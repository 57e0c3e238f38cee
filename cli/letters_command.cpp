// mizwar-cli letters (--text T | --verse S:V[-S:V] | --surah S)
//                    [--order count|reverse|text|alpha|locale] [--marks] [--sum LETTERS]
//                    [corpus options] [counting options] [--json]
// Prints the lines of the letter box «مربع الحروف» for a text, or with --sum the line of the
// letters-sum box for the letters (or a number) given.

#include "base/utf.h"
#include "command.h"
#include "corpus/corpus_store.h"
#include "corpus_options.h"
#include "counting_option_reader.h"
#include "letterbox/letter_box_lines.h"
#include "letterbox/letter_box_state.h"
#include "letterbox/letters_sum.h"
#include "option_argument.h"
#include "option_words.h"
#include "verse_spec.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace mizwar::cli {
namespace {

const std::string kUsage =
    std::string("letters (--text TEXT | --verse S:V[-S:V] | --surah S) "
                "[--order count|reverse|text|alpha|locale] [--marks] [--sum LETTERS] "
                "[--once] [--result-only] ") +
    kCorpusOptionsUsage + " " + kLetterKeyOptionsUsage +
    " [--json]   the letter box of a text, or the sum of letters in it";

// count: most frequent first; reverse: least frequent first; text: in order of first appearance;
// alpha and locale: in the Arabic locale's order of the letters.
constexpr std::pair<const char*, LetterOrder> kOrders[] = {
    {"count", LetterOrder::Descending},     {"reverse", LetterOrder::Ascending},
    {"text", LetterOrder::FirstAppearance}, {"alpha", LetterOrder::Alphabetical},
    {"locale", LetterOrder::Alphabetical},
};

const char* kindName(LettersSumResult::Kind kind) {
    switch (kind) {
    case LettersSumResult::Kind::Factorisation:
        return "factorisation";
    case LettersSumResult::Kind::Sum:
        return "sum";
    case LettersSumResult::Kind::Nothing:
        break;
    }
    return "nothing";
}

int runLetters(CommandContext& ctx) {
    auto badUsage = [&](const std::string& why) {
        ctx.err << "mizwar-cli letters: " << why << "\nusage: mizwar-cli " << kUsage << "\n";
        return kBadUsage;
    };
    CountingOptionReader counting({.marks = true, .once = true});
    CorpusOptions corpusOptions;
    std::optional<std::string> sum;
    TextTarget target;
    auto& [text, verses, surah] = target;
    bool json = false, resultOnly = false;
    LetterOrder order = LetterOrder::Descending;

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

        if (arg == "--json" || arg == "--result-only") {
            if (!option.flag(arg == "--json" ? json : resultOnly))
                return badUsage(arg + " takes no value");
        } else if (counting.take(option, error)) {
            if (!error.empty())
                return badUsage(error);
        } else if (isTextTargetOption(arg)) {
            std::string error;
            if (!takeTextTarget(option, target, error))
                return badUsage(error);
        } else if (arg == "--sum") {
            const auto v = option.value();
            if (!v || v->empty())
                return badUsage("--sum needs letters or a number");
            sum = *v;
        } else if (arg == "--order") {
            const auto v = option.value();
            const auto chosen = v ? lookUp(*v, kOrders) : std::nullopt;
            if (!chosen)
                return badUsage("--order is one of count, reverse, text, alpha, locale");
            order = *chosen;
        } else {
            return badUsage("unknown argument '" + args[i] + "'");
        }
    }
    if (!text && !verses && !surah)
        return badUsage("--text, --verse or --surah is required");
    if (const std::string problem = checkCorpusOptions(corpusOptions); !problem.empty())
        return badUsage(problem);
    const CountingOptions o = counting.options(renderingCode(corpusOptions.rendering));

    // The text and the width of its counts, as the box has them for a verse (or a typed text),
    // a surah, or several verses.
    std::u16string text16;
    int width = letterBoxWidth(TableMode::Verses, o.marksInLetterBox, false);
    if (text) {
        text16 = utf8ToUtf16(*text);
    } else {
        const CorpusStore corpus = CorpusStore::fromEmbeddedData(corpusOptions, o);
        if (surah) {
            text16 = corpus.SurahTexts()[static_cast<std::size_t>(*surah - 1)];
            width = letterBoxWidth(TableMode::Surahs, o.marksInLetterBox, false);
        } else {
            for (VerseNo v = verses->from; v <= verses->to; ++v) {
                if (v > verses->from)
                    text16 += u' ';
                text16 += corpus.ActiveLine(v);
            }
            if (verses->to > verses->from)
                width = letterBoxWidth(TableMode::Verses, o.marksInLetterBox, true);
        }
    }
    const LetterBoxLines lines = BuildLetterBoxLines(text16, o, order, width);

    if (sum) {
        const LettersSumResult r = LettersSum(utf8ToUtf16(*sum), lines, o, resultOnly);
        if (json)
            ctx.out << "{\"kind\":\"" << kindName(r.kind) << "\",\"total\":" << r.total
                    << ",\"line\":" << jsonString(utf16ToUtf8(r.label)) << "}\n";
        else if (r.kind != LettersSumResult::Kind::Nothing)
            ctx.out << utf16ToUtf8(r.label) << "\n";
        if (r.kind == LettersSumResult::Kind::Nothing) {
            ctx.err << "mizwar-cli letters: --sum holds no letter to sum\n";
            return kRefused;
        }
        return kOk;
    }
    if (json) {
        ctx.out << "{\"lines\":[";
        for (std::size_t k = 0; k < lines.size(); ++k)
            ctx.out << (k ? "," : "") << jsonString(utf16ToUtf8(lines[k]));
        ctx.out << "]}\n";
    } else {
        for (const std::u16string& line : lines)
            ctx.out << utf16ToUtf8(line) << "\n";
    }
    return kOk;
}

const CommandRegistration registration{Command{"letters", kUsage, runLetters}};

} // namespace
} // namespace mizwar::cli
