// The table's texts for other commands: the whole table as one text, the word data column and
// the scope of a search or a count.

#include "corpus/corpus_store.h"
#include "counting/counting_options.h"
#include "counting/counting_primitives.h"
#include "counting/number_text.h"
#include "table/go_to_line.h"
#include "table/table_cells.h"
#include "table/verse_table.h"

#include <algorithm>
#include <bitset>

namespace mizwar {

using namespace cells;

// Only in verse mode: each row's verse number fetches that verse's roots or tags, and the column
// takes the text column's caption.
void VerseTable::FillWordDataColumn(bool roots) {
    if (isEmpty() || mode_ != TableMode::Verses)
        return;
    headers_[col::WordData] = headers_[col::Text];
    for (ResultRow& r : rows_) {
        const auto v = static_cast<VerseNo>(DigitsToInt(r[col::VerseNo]));
        r[col::WordData] = roots ? corpus_.RootsOfVerse(v) : corpus_.TagsOfVerse(v);
    }
}

// Cells are joined with single spaces, none before the first; an empty table gives an empty text.
// With word data, verse mode always fills the column with roots first, and surah mode takes each
// surah's roots.
std::u16string VerseTable::TableText(bool wordData) {
    std::u16string out;
    if (isEmpty())
        return out;
    auto append = [&out](std::u16string_view part) {
        if (!out.empty())
            out += u' ';
        out += part;
    };
    if (mode_ == TableMode::Verses) {
        if (wordData)
            FillWordDataColumn(true);
        for (const ResultRow& r : rows_)
            append(r[wordData ? col::WordData : col::Text]);
    } else {
        for (const ResultRow& r : rows_) {
            const auto s = static_cast<SurahNo>(DigitsToInt(r[col::SurahNo]));
            append(wordData ? std::u16string_view(corpus_.RootsOfSurah(s))
                            : std::u16string_view(rowText(r)));
        }
    }
    return out;
}

// When the search is limited to the table, verse mode returns one line per row after an empty
// first line for the header, so line i is row i. Surah mode returns only the text or word data of
// the selected surah. Otherwise the whole corpus is returned, with no header slot: the surah
// texts, the active lines, or the roots or tags of every verse from 1 to kVerseTotal.
std::vector<std::u16string> VerseTable::ScopeText(WordData wordData, bool showGauge) {
    if (hooks_.showGauge)
        hooks_.showGauge(showGauge);
    std::vector<std::u16string> lines;
    const bool roots = wordData == WordData::Roots;
    if (options_.searchInTable) {
        if (isEmpty())
            return lines;
        if (mode_ == TableMode::Verses) {
            if (wordData != WordData::None)
                FillWordDataColumn(roots);
            lines.reserve(rows_.size() + 1);
            lines.emplace_back(); // the header cell is left out
            for (const ResultRow& r : rows_)
                lines.push_back(r[wordData != WordData::None ? col::WordData : col::Text]);
        } else {
            // The top of the selection is clamped into 1..rowCount() before its row is read.
            const ResultRow& r = row(std::clamp(selectionTop_, 1, rowCount()));
            const auto s = static_cast<SurahNo>(DigitsToInt(r[col::SurahNo]));
            if (wordData == WordData::None)
                lines.push_back(rowText(r));
            else
                lines.push_back(roots ? corpus_.RootsOfSurah(s) : corpus_.TagsOfSurah(s));
        }
        return lines;
    }
    if (mode_ == TableMode::Surahs && wordData == WordData::None)
        return corpus_.SurahTexts();
    if (wordData == WordData::None)
        return corpus_.ActiveLines();
    lines.reserve(static_cast<std::size_t>(kVerseTotal));
    for (VerseNo v = 1; v <= kVerseTotal; ++v)
        lines.push_back(roots ? corpus_.RootsOfVerse(v) : corpus_.TagsOfVerse(v));
    return lines;
}

} // namespace mizwar
