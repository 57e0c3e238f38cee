// mizwar-cli position: the N-th word or letter, or the letter that completes the alphabet, of a
// verse, a surah, a typed text or all the verses of the verse table in table order, as the items
// Ctrl+F1 … Ctrl+F4 and Ctrl+P of the menu «إحصاء الكلمات والحروف» find it. Prints the row, the
// place (S:V or the surah), the word's or letter's number in its text, the word or letter, its
// offset and length in the text (UTF-16 units), then the information line.

#include "base/utf.h"
#include "command.h"
#include "command_line.h"
#include "corpus/corpus_store.h"
#include "corpus_options.h"
#include "counting/number_text.h"
#include "counting_option_group.h"
#include "notice_prompts.h"
#include "output_options.h"
#include "search/nth_occurrence.h"
#include "search/word_letter_positions.h"
#include "search_option_group.h"
#include "session/session.h"
#include "table/verse_table.h"
#include "table_steps.h"
#include "verse_spec.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace mizwar::cli {
namespace {

// The request for the position command. checkRequest enforces that exactly one kind of find and
// exactly one source are given.
struct PositionRequest {
    std::optional<std::string> word, letter;
    bool complete = false;
    bool reverse = false;
    std::optional<VerseNo> verse;
    std::optional<SurahNo> surah;
    bool verseNumbers = false;
    std::optional<std::string> text;
    bool table = false;
    bool surahs = false;
    TableSteps steps;
    CorpusOptions corpus;
    SearchInput search;
    CountingInput counting;
    OutputOptions output;
};

// Where the find stands: the text searched and how its row is named.
struct Place {
    // Stays 1 for a verse, a surah or a typed text. Only a table find sets another row.
    int row = 1;
    std::string name; // S:V, the surah number, or nothing for a typed text
};

// Reads the row's number cell as an integer. In verse mode it is written as S:V with verseLabel;
// in surah mode, as the bare number.
std::string placeOfRow(const VerseTable& table, int r) {
    const auto n = static_cast<int>(DigitsToInt(table.cell(r, numberColumn(table.mode()))));
    return table.mode() == TableMode::Verses ? verseLabel(n) : std::to_string(n);
}

void checkRequest(const PositionRequest& r) {
    if (givenCount(r.word, r.letter, r.complete) != 1)
        throw UsageError("one of --word, --letter and --complete");
    if (givenCount(r.verse, r.surah, r.text, r.table) != 1)
        throw UsageError("one of --verse, --surah, --text and --table");
    // Numbered texts exist only for surahs, so the flag needs --surah or a table of surahs.
    if (r.verseNumbers && !r.surah && !(r.table && r.surahs))
        throw UsageError("--verse-numbers goes with --surah or --table --surahs");
    if (r.surahs && !r.table)
        throw UsageError("--surahs goes with --table");
    if (r.steps.fillsTable() && !r.table)
        throw UsageError("the table's steps (--query, --then, --show …) go with --table");
    // Counting words and letters walks the verses of the table, so a table of surahs is accepted
    // only with --complete.
    if (r.table && r.surahs && !r.complete)
        throw UsageError("--word and --letter count the verses of the table: drop --surahs");
}

// JSON puts the place, the find and the information label in one document. Plain output writes a
// tab-separated line, then the label on its own line.
void writeFind(CommandContext& ctx, const PositionFind& find, const Place& place, bool json) {
    if (json) {
        writeJson(ctx.out, {{"row", place.row},
                            {"place", place.name},
                            {"index", find.inRow},
                            {"item", utf16ToUtf8(find.item)},
                            {"offset", find.mark.offset},
                            {"length", find.mark.length},
                            {"number", find.number},
                            {"label", utf16ToUtf8(find.label)}});
        return;
    }
    ctx.out << place.row << "\t" << place.name << "\t" << find.inRow << "\t"
            << utf16ToUtf8(find.item) << "\t" << find.mark.offset << "\t" << find.mark.length
            << "\n"
            << utf16ToUtf8(find.label) << "\n";
}

// An alphabet left incomplete is an answer, not a refusal.
void writeLettersLeft(CommandContext& ctx, const PositionFind& find, bool json) {
    // Each letter left becomes a one-character string, and the notice has its window line breaks
    // turned into newlines.
    if (json) {
        Json left = Json::array();
        for (char16_t c : find.lettersLeft)
            left.push_back(utf16ToUtf8(std::u16string(1, c)));
        writeJson(ctx.out,
                  {{"complete", false}, {"left", left}, {"notice", stderrText(find.notice)}});
        return;
    }
    ctx.out << stderrText(find.notice) << "\n";
}

// Checks the request and builds a session over the corpus with the chosen counting options. Then
// it picks the text from the table, a verse, a surah or the typed text, finds the position and
// writes it.
int runPosition(CommandContext& ctx, const PositionRequest& request) {
    checkRequest(request);
    checkCorpusOptions(request.corpus);
    SearchOptions searchOptions = request.search.options();
    // The counting options depend on the rendering's code and go into the corpus store, where the
    // completion reads them back.
    const CountingOptions o = request.counting.options(renderingCode(request.corpus.rendering));

    NoticePrompts prompts;
    Session session(Settings{}, prompts, CorpusStore::fromEmbeddedData(request.corpus, o));
    const CorpusStore& corpus = session.corpus();
    VerseTable& table = session.table();
    Place place;
    std::u16string text;
    // The table is filled with every surah or every verse, then the steps run. The current row is
    // shown so that the display text holds what the walk reads.
    if (request.table) {
        table.setSurahDisplay(true, request.verseNumbers);
        if (request.surahs)
            table.ShowAllSurahs();
        else
            table.ShowAllVerses();
        request.steps.run(session, searchOptions, prompts, "position");
        if (!table.isEmpty())
            table.ShowRow(table.currentRow());
        text = table.display().text;
    } else if (request.verse) {
        text = corpus.ActiveLine(*request.verse);
        place.name = verseLabel(*request.verse);
    } else if (request.surah) {
        // Surahs are numbered from 1, so --surah 2 is index 1 of whichever list the flag chooses.
        const auto& texts =
            request.verseNumbers ? corpus.SurahTextsNumbered() : corpus.SurahTexts();
        text = texts[static_cast<std::size_t>(*request.surah - 1)];
        place.name = std::to_string(*request.surah);
    } else {
        text = utf8ToUtf16(*request.text);
    }

    PositionFind find;
    if (request.complete) {
        // A table of verses walks the table itself. A table of surahs walks only the text of the
        // surah shown.
        if (request.table && !request.surahs)
            find = CompletionOfTable(table, corpus, request.reverse);
        else
            find = CompletionOfText(text, request.reverse, corpus.countingOptions());
        // An alphabet that is not completed is written as an answer, and the command still
        // succeeds.
        if (!find.found) {
            writeLettersLeft(ctx, find, request.output.json);
            return kOk;
        }
    } else {
        const std::string& typed = request.word ? *request.word : *request.letter;
        const std::u16string answer = utf8ToUtf16(typed);
        // N must read as a whole number, or the command is refused with kNotANumber.
        const auto a = ReadWholeNumber(answer);
        if (!a)
            throw Refusal(kNotANumber);
        const bool word = static_cast<bool>(request.word);
        // Table finds count across the table's verses. The other finds count within the single
        // text, as the display box holds it.
        const PositionQuery query =
            request.table
                ? (word ? PositionQuery::WordInTable : PositionQuery::LetterInTable)
                : (word ? PositionQuery::WordInDisplayBox : PositionQuery::LetterInDisplayBox);
        find = FindPositionOf(query, table, corpus, text, *a, answer, request.reverse);
        if (!find.found)
            throw Refusal(find.notice);
    }
    if (request.table) {
        // When the find names no row, the row falls back to the current row of the table.
        place.row = find.row > 0 ? find.row : table.currentRow();
        place.name = placeOfRow(table, place.row);
    }
    writeFind(ctx, find, place, request.output.json);
    return kOk;
}

CommandRun definePosition(CLI::App& app) {
    auto request = std::make_shared<PositionRequest>();
    addText(app, "--word", request->word, "the word of this number (Ctrl+F1, Ctrl+F2)", "N");
    addText(app, "--letter", request->letter, "the letter of this number (Ctrl+F3, Ctrl+F4)", "N");
    addFlag(app, "--complete", request->complete,
            "the letter at which every letter of the alphabet has occurred (Ctrl+P)");
    addFlag(app, "--reverse", request->reverse, "count from the end («العد العكسي»)");
    addParsed(app, "--verse", request->verse, verseOf, verseCheck(), "the text of this verse",
              "S:V");
    addParsed(app, "--surah", request->surah, surahOf, surahCheck(), "the text of this surah",
              "1..114");
    addFlag(app, "--verse-numbers", request->verseNumbers,
            "the surah's text with its verse numbers, as the display box shows it");
    addText(app, "--text", request->text, "a typed text (Arabic, UTF-8)");
    addFlag(app, "--table", request->table,
            "all the verses of the verse table in table order (after its steps)");
    addFlag(app, "--surahs", request->surahs,
            "with --table --complete: the table lists surahs, and the walk is over the surah "
            "shown");
    addCorpusOptions(app, request->corpus);
    addSearchOptions(app, request->search, {.surahs = false});
    addTableSteps(app, request->steps);
    addCountingOptions(app, request->counting, {});
    addOutputOptions(app, request->output);
    return runWith(request, runPosition);
}

const CommandRegistration registration{
    {"position",
     "the N-th word or letter, or the letter that completes the alphabet, of a verse, a surah, a "
     "text or the verse table",
     "mizwar-cli position --word 1000 --table --rendering 6", definePosition}};

} // namespace
} // namespace mizwar::cli
