/*
 * Registers and resolves the text a command works on: a typed --text, or a verse, a verse range or
 * a surah taken from the corpus. checkTextTarget requires exactly one of the three. targetText
 * returns typed text as it stands and builds a corpus only when the text must come from it.
 * CountedText gathers the target, corpus and counting options, and its options() runs the checks
 * before text() is used.
 */
#include "text_target.h"

#include "base/utf.h"
#include "command.h"
#include "command_line.h"
#include "corpus_options.h"

namespace mizwar::cli {

void addTextTarget(CLI::App& app, TextTarget& target, bool ranges) {
    addText(app, "--text", target.text, "a typed text (Arabic, UTF-8)");
    // With `ranges` false only a single verse is accepted, though it is still parsed into a range
    // whose two ends are the same verse.
    addParsed(app, "--verse", target.verses, verseRangeOf,
              ranges ? verseRangeCheck() : verseCheck(),
              ranges ? "a verse, or a range of verses of the text" : "a verse of the text",
              ranges ? "S:V[-S:V]" : "S:V");
    addParsed(app, "--surah", target.surah, surahOf, surahCheck(), "a surah of the text", "1..114");
}

void checkTextTarget(const TextTarget& target) {
    const int given = givenCount(target.text, target.verses, target.surah);
    if (given == 0)
        throw UsageError("--text, --verse or --surah is required");
    if (given > 1)
        throw UsageError("one of --text, --verse and --surah, once");
}

std::u16string targetText(const TextTarget& target, const CorpusOptions& corpusOptions,
                          const CountingOptions& counting) {
    // Typed text needs no corpus, so corpusFor is not called for it.
    if (target.text)
        return utf8ToUtf16(*target.text);
    return targetText(target, corpusFor(corpusOptions, counting));
}

std::u16string targetText(const TextTarget& target, const CorpusStore& corpus) {
    if (target.text)
        return utf8ToUtf16(*target.text);
    if (target.surah)
        return corpus.SurahTexts()[static_cast<std::size_t>(*target.surah - 1)];
    std::u16string text;
    // The verse path dereferences `verses` without a test, so it relies on checkTextTarget having
    // run. The verses are joined with one space between them, and none comes before the first.
    for (VerseNo v = target.verses->from; v <= target.verses->to; ++v) {
        if (v > target.verses->from)
            text += u' ';
        text += corpus.ActiveLine(v);
    }
    return text;
}

CountingOptions CountedText::options() const {
    // text() does not repeat these checks, so options() must be called first.
    checkTextTarget(target);
    checkCorpusOptions(corpus);
    return counting.options(renderingCode(corpus.rendering));
}

std::u16string CountedText::text(const CountingOptions& options) const {
    return targetText(target, corpus, options);
}

void addCountedText(CLI::App& app, CountedText& counted, CountingParts parts, bool ranges) {
    addTextTarget(app, counted.target, ranges);
    addCorpusOptions(app, counted.corpus);
    addCountingOptions(app, counted.counting, parts);
}

} // namespace mizwar::cli
