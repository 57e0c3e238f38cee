#pragma once

// The fields of the verse table's report (the copy of the table as text): the columns it writes,
// with their captions, and each row's fields in that order. The command line prints the table
// through it.

#include <string>
#include <vector>

namespace mizwar {

class VerseTable;

struct TableReport {
    std::vector<std::u16string> header;
    std::vector<std::vector<std::u16string>> rows;
};

// Verse mode: position, surah, verse, words, measure; surah mode: position, surah name, SurahNo,
// revelation order, verses, words, measure; then the percentage and the repetition while they
// are shown. An empty table gives the header alone.
TableReport MakeTableReport(const VerseTable& table);
// The same for rows first..last (1-based, inclusive) only.
TableReport MakeTableReport(const VerseTable& table, int first, int last);

} // namespace mizwar
