// mizwar-cli count (--text TEXT | --verse S:V[-S:V] | --surah S) [corpus options]
//                  [counting options] [--json]
// Prints every counting primitive of a text as "name<TAB>value<TAB>prime factors".

#include "base/utf.h"
#include "command.h"
#include "corpus/corpus_store.h"
#include "corpus_options.h"
#include "counting/counting_primitives.h"
#include "counting_option_reader.h"
#include "option_argument.h"
#include "verse_spec.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace mizwar::cli {
namespace {

const std::string kUsage = std::string("count (--text TEXT | --verse S:V[-S:V] | --surah S) ") +
                           kCorpusOptionsUsage + " " + kLetterKeyOptionsUsage +
                           " [--marks] [--once] [--chosen LETTERS]"
                           " [--measure letters|distinct|marks|dots|sum|luminous] [--json]"
                           "   every count of a text with its prime factors";

struct CountRow {
    std::string name;
    std::int64_t value;
};

std::vector<CountRow> countRows(std::u16string_view text, const CountingOptions& o) {
    const LuminousCount luminous = CountLuminousLetters(text);
    return {
        {"CountLetters", CountLetters(text, o)},
        {"CountLettersPlain", CountLettersPlain(text)},
        {"CountDistinctLetters", CountDistinctLetters(text, o)},
        {"CountWords", CountWords(text)},
        {"CountWordsBySpaces", CountWordsBySpaces(text)},
        {"CountDiacritics", CountDiacritics(text, o)},
        {"CountDots", CountDots(text, o)},
        {"CountDottedLetters", CountDottedLetters(text, o)},
        {"CountUndottedLetters", CountUndottedLetters(text, o)},
        {"CountSunLetters", CountSunLetters(text)},
        {"CountMoonLetters", CountMoonLetters(text, o)},
        {"CountDistinctSunLetters", CountDistinctSunLetters(text)},
        {"CountLuminousLetters", luminous.count},
        {"CountDistinctLuminousLetters", CountLuminousLetters(luminous.distinctFolded).count},
        {"jam3_hor", CountChosenLetters(text, o.chosenLetters, o)},
        {"ColumnMeasure", ColumnMeasure(text, o)},
    };
}

int runCount(CommandContext& ctx) {
    auto badUsage = [&](const std::string& why) {
        ctx.err << "mizwar-cli count: " << why << "\nusage: mizwar-cli " << kUsage << "\n";
        return kBadUsage;
    };
    CountingOptionReader counting({.marks = true, .once = true, .chosen = true, .measure = true});
    CorpusOptions corpusOptions;
    TextTarget target;
    auto& [text, verses, surah] = target;
    bool json = false;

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

        if (arg == "--json") {
            if (!option.flag(json))
                return badUsage("--json takes no value");
        } else if (counting.take(option, error)) {
            if (!error.empty())
                return badUsage(error);
        } else if (isTextTargetOption(arg)) {
            std::string error;
            if (!takeTextTarget(option, target, error))
                return badUsage(error);
        } else {
            return badUsage("unknown argument '" + args[i] + "'");
        }
    }
    if (!text && !verses && !surah)
        return badUsage("--text, --verse or --surah is required");
    if (const std::string problem = checkCorpusOptions(corpusOptions); !problem.empty())
        return badUsage(problem);
    // The rendering decides where an alef maqsura is a Nabra, for a typed text too.
    const CountingOptions o = counting.options(renderingCode(corpusOptions.rendering));

    std::u16string text16;
    if (text) {
        text16 = utf8ToUtf16(*text);
    } else {
        const CorpusStore corpus = CorpusStore::fromEmbeddedData(corpusOptions, o);
        if (surah) {
            text16 = corpus.SurahTexts()[static_cast<std::size_t>(*surah - 1)];
        } else {
            // The verses as the display box shows a selection of them: joined by one space.
            for (VerseNo v = verses->from; v <= verses->to; ++v) {
                if (v > verses->from)
                    text16 += u' ';
                text16 += corpus.ActiveLine(v);
            }
        }
    }
    const auto rows = countRows(text16, o);
    if (json) {
        ctx.out << "{\"text\":" << jsonString(utf16ToUtf8(text16)) << ",\"counts\":[";
        for (std::size_t k = 0; k < rows.size(); ++k)
            ctx.out << (k ? "," : "") << "{\"name\":\"" << rows[k].name
                    << "\",\"value\":" << rows[k].value << ",\"factors\":\""
                    << utf16ToUtf8(PrimeFactorString(rows[k].value)) << "\"}";
        ctx.out << "]}\n";
    } else {
        for (const auto& r : rows)
            ctx.out << r.name << '\t' << r.value << '\t' << utf16ToUtf8(PrimeFactorString(r.value))
                    << '\n';
    }
    return kOk;
}

const CommandRegistration registration{Command{"count", kUsage, runCount}};

} // namespace
} // namespace mizwar::cli
