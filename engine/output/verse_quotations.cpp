/*
 * Quotes table rows for the clipboard as braced quotations with surah and verse references, either
 * row by row or merged into runs of consecutive verses. allRowsOf and selectedRowsOf give 1-based
 * inclusive ranges, and an empty table gives {1, 0}, over which the loops do nothing.
 */
#include "output/verse_quotations.h"

#include "corpus/corpus_store.h"
#include "counting/letter_classes.h"
#include "counting/number_text.h"
#include "output/clipboard_text.h"
#include "table/verse_table.h"

#include <algorithm>
#include <vector>

namespace mizwar {

RowSpan allRowsOf(const VerseTable& table) {
    return {1, table.isEmpty() ? 0 : table.rowCount()};
}

RowSpan selectedRowsOf(const VerseTable& table) {
    if (table.isEmpty())
        return {1, 0};
    // The bottom is clipped to the row count, so a selection reaching past the last row stops at
    // it.
    return {table.selectionTop(), std::min(table.selectionBottom(), table.rowCount())};
}

std::u16string surahNameOfCell(std::u16string_view surahCell) {
    std::u16string name;
    // Keeps only letters and spaces, so the number and punctuation of a label cell are dropped.
    for (char16_t c : surahCell)
        if (LetterChar(c) || c == u' ')
            name += c;
    return name;
}

std::u16string CopyVersesOneByOne(const VerseTable& table, const CorpusStore& corpus,
                                  RowSpan rows) {
    std::vector<std::u16string> lines;
    for (int r = rows.first; r <= rows.last; ++r) {
        if (table.mode() == TableMode::Verses) {
            lines.push_back(u"{ " + table.cell(r, col::Text) + u" }  [" +
                            surahNameOfCell(table.cell(r, col::Label)) + u": " +
                            table.cell(r, col::VerseInSurah) + u"].");
            continue;
        }
        // Surah mode quotes the whole surah from the corpus by its 1-based number; a number out of
        // range gives empty braces.
        const auto surah = DigitsToInt(table.cell(r, col::SurahNo));
        const auto& texts = corpus.SurahTextsNumbered();
        const std::u16string text = surah >= 1 && surah <= static_cast<std::int64_t>(texts.size())
                                        ? texts[static_cast<std::size_t>(surah - 1)]
                                        : std::u16string();
        lines.push_back(u"{ " + text + u" }  [" + u"سُورة " + table.cell(r, col::Label) + u"].");
        // A blank line separates one surah's quotation from the next.
        lines.emplace_back();
    }
    return ClipboardText(lines);
}

std::u16string CopyVersesGrouped(const VerseTable& table, RowSpan rows) {
    std::vector<std::u16string> lines;
    int r = rows.first;
    while (r <= rows.last) {
        // The run of rows from r that continue one another in one surah.
        int end = r;
        // The run grows while the next row has the same label and a verse number exactly one
        // higher: verses 5, 6, 7, then 9 of one surah give a run 5 to 7 and a single 9.
        while (end < rows.last && table.cell(end + 1, col::Label) == table.cell(r, col::Label) &&
               DigitsToInt(table.cell(end + 1, col::VerseInSurah)) ==
                   DigitsToInt(table.cell(end, col::VerseInSurah)) + 1)
            ++end;
        const std::u16string name = surahNameOfCell(table.cell(r, col::Label));
        if (end == r) {
            lines.push_back(u"{ " + table.cell(r, col::Text) + u" }  [" + name + u":" +
                            table.cell(r, col::VerseInSurah) + u"].");
        } else {
            std::u16string line = u"{ ";
            for (int g = r; g <= end; ++g)
                line += table.cell(g, col::Text) + u" (" + table.cell(g, col::VerseInSurah) + u") ";
            line += u"}  [" + name + u":" + table.cell(r, col::VerseInSurah) + u"-" +
                    table.cell(end, col::VerseInSurah) + u"].";
            lines.push_back(std::move(line));
        }
        r = end + 1;
    }
    return ClipboardText(lines);
}

} // namespace mizwar
