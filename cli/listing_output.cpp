/*
 * Writes what the commands produce, either as tab-separated text lines or as one JSON document. It
 * handles three kinds of output: the rows of a verse table (verses or surahs) with their hit
 * counts and optional between-spans, the rows of an element table, and the notices gathered during
 * a run. Each row is turned into its JSON object and its text line in the same pass, so both forms
 * carry the same values. Notices go to the error stream, or become a `Refusal`, with the same
 * "mizwar-cli COMMAND: " prefix.
 */
#include "listing_output.h"

#include "base/utf.h"
#include "corpus/corpus_tables.h"
#include "counting/counting_primitives.h"
#include "counting/number_text.h"
#include "output_options.h"
#include "table/verse_table.h"
#include "verse_spec.h"

#include <ostream>
#include <utility>

namespace mizwar::cli {

// The table's mode picks the unit: surah rows are labelled by surah, verse rows by reference. The
// count comes from the column that `extras` names, and `hits` adds the counts up; rows with counts
// 2 and 3 give 5 hits. An empty table writes no rows, and the totals are 0.
void writeVerseRows(CommandContext& ctx, const Session& session, const std::string& query,
                    bool json, const VerseRowsExtras& extras) {
    const BetweenLines* between = extras.between;
    const VerseTable& table = session.table();
    const bool surahs = table.mode() == TableMode::Surahs;
    long long hits = 0;
    Json rows = Json::array();
    std::string lines;
    if (!table.isEmpty()) {
        for (const ResultRow& r : table.rows()) {
            const long long n = DigitsToInt(r[numberColumn(table.mode())]);
            const long long count = DigitsToInt(r[extras.countColumn]);
            hits += count;
            // The row's number is read as digits from the mode's number column and cast to int
            // only to build the label.
            const std::string where =
                surahs ? utf16ToUtf8(CorpusTables::surahLabelOfSurah(static_cast<int>(n)))
                       : verseLabel(static_cast<int>(n));
            Json row = {{surahs ? "surah" : "verse_no", n},
                        {surahs ? "label" : "reference", where},
                        {"hits", count}};
            // Text line: number, label and count, followed by the words from the hits column when
            // `extras.words` is set.
            std::string line = std::to_string(n) + "\t" + where + "\t" + std::to_string(count);
            if (extras.words) {
                const std::string words = utf16ToUtf8(r[col::Hits]);
                row["words"] = words;
                line += "\t" + words;
            }
            rows.push_back(std::move(row));
            lines += line + "\n";
        }
    }
    // Text form: the row lines, then one "between" line per span, then a total line that gives the
    // between count only when spans were supplied.
    if (!json) {
        ctx.out << lines;
        if (between)
            for (const auto& b : between->rows)
                ctx.out << "between\t" << verseLabel(b.firstVerse) << "\t"
                        << verseLabel(b.lastVerse) << "\n";
        ctx.out << "total\t" << rows.size() << (surahs ? " surahs" : " verses") << "\t" << hits
                << " hits";
        if (between)
            ctx.out << "\t" << between->count << " between";
        ctx.out << "\n";
        return;
    }
    // JSON form: the query, the optional mode, the unit, the rows and the totals, plus the spans
    // as from/to references when given.
    Json doc = {{"query", query}};
    if (extras.mode)
        doc["mode"] = *extras.mode;
    doc["unit"] = surahs ? "surahs" : "verses";
    doc["rows"] = rows;
    doc["total_rows"] = rows.size();
    doc["total_hits"] = hits;
    if (between) {
        Json spans = Json::array();
        for (const auto& b : between->rows)
            spans.push_back({{"from", verseLabel(b.firstVerse)}, {"to", verseLabel(b.lastVerse)}});
        doc["between"] = spans;
    }
    writeJson(ctx.out, doc);
}

// The repetition column counts as shown only when `columnsShown` goes past its index. The text
// form leaves it out when hidden, but the JSON form always has repetition. A title is added only
// for a non-empty caption.
void writeElementRows(CommandContext& ctx, const ElementTable& table, const std::u16string& caption,
                      const CountingOptions& counting, bool json) {
    const bool repetitionShown = table.columnsShown > element_col::Repetition;
    // The measure header is the short caption of the measure chosen in the counting options.
    const std::string measureCaption =
        utf16ToUtf8(measureCaptions(counting.columnMeasure).shortCaption);
    if (json) {
        Json rows = Json::array();
        for (const ElementRow& r : table.rows)
            rows.push_back({{"sequence", r.sequence},
                            {"order", r.orderKey},
                            {"element", utf16ToUtf8(r.element)},
                            {"measure", r.measure},
                            {"repetition", r.repetition}});
        Json doc = Json::object();
        if (!caption.empty())
            doc["title"] = utf16ToUtf8(caption);
        doc["info"] = utf16ToUtf8(table.infoBar);
        doc["header"] = utf16ToUtf8(table.elementHeader());
        doc["measure"] = measureCaption;
        doc["rows"] = rows;
        writeJson(ctx.out, doc);
        return;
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
}

// Each notice line goes to the error stream, prefixed with the program and command name.
void writeNotices(CommandContext& ctx, const std::string& command, const NoticePrompts& prompts) {
    for (const std::string& line : prompts.lines())
        ctx.err << "mizwar-cli " << command << ": " << line << "\n";
}

// Builds the same prefixed lines as `writeNotices`, but hands them to a `Refusal` for the caller
// to throw instead of printing them.
Refusal refusalOf(const std::string& command, const NoticePrompts& prompts) {
    std::vector<std::string> lines;
    for (const std::string& line : prompts.lines())
        lines.push_back("mizwar-cli " + command + ": " + line);
    return Refusal(std::move(lines));
}

} // namespace mizwar::cli
