#pragma once

// `CopyTableReport`: the verse table as a text report for the clipboard: the search line while
// the repetition column is shown, the information label, the sort line when the table is
// sorted, then the header and the rows between separators, with or without the verse texts.

#include "output/verse_quotations.h"

#include <string>
#include <string_view>

namespace mizwar {

struct CountingOptions;

// The separator of the report: 73 hyphens, 7 more with the repetition column, 13 more with the
// percentage column, 6 more in surah mode.
std::u16string reportSeparator(const VerseTable& table);

// `searchText`: the search text of the current archive entry (the first line reads it, with its
// letters counted under `counting`). Texts are never included in surah mode.
std::u16string CopyTableReport(const VerseTable& table, RowSpan rows, bool withTexts,
                               std::u16string_view searchText, const CountingOptions& counting);

} // namespace mizwar
