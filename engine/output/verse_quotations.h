#pragma once

// The verses of the verse table quoted for the clipboard: one line per row ("{ text }  [name:
// number].") or runs of consecutive verses of a surah joined into one quotation.

#include <string>
#include <string_view>

namespace mizwar {

class CorpusStore;
class VerseTable;

// The rows a copy command works on, 1-based and inclusive.
struct RowSpan {
    int first = 1;
    int last = 0;
};
// Every data row of the table, or its selected rows (none when the table is empty).
RowSpan allRowsOf(const VerseTable& table);
RowSpan selectedRowsOf(const VerseTable& table);

// The surah name of a surah cell "002-البقرة": its letters and spaces only ("آل عمران" keeps
// its space).
std::u16string surahNameOfCell(std::u16string_view surahCell);

// `CopyVersesOneByOne`: one quotation per row, "{ text }  [name: number]."; in surah mode the
// surah text with its verse numbers, "{ … }  [سُورة name]." and an empty line.
std::u16string CopyVersesOneByOne(const VerseTable& table, const CorpusStore& corpus, RowSpan rows);

// `CopyVersesGrouped`: rows of one surah whose verse numbers rise by exactly 1 form one
// quotation "{ text (n) text (n+1) }  [name:first-last]."; any other row stands alone.
std::u16string CopyVersesGrouped(const VerseTable& table, RowSpan rows);

} // namespace mizwar
