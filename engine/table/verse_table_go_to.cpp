// Going to a line of the verse table: the answers of the go-to box.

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

// Nothing happens when the table has fewer than two rows or the answer is cancelled or blank.
// Otherwise the answer is parsed in the table's mode and handled in one of three ways: an invalid
// answer gives a notice, a plain row number selects that row, and a surah and verse answer is
// looked up in the table's cells.
void VerseTable::GoToLine(Prompts& prompts, bool reverseCounting) {
    if (rowCount() < 2)
        return;
    const auto answer = prompts.askNumber(goToPrompt(true, mode_));
    if (!answer || answer->empty())
        return;
    const GoToAnswer a = parseGoToAnswer(*answer, true, mode_);
    const int rows = rowCount();
    // Shows row r, collapses the selection to that single row and gives the focus back to the
    // table through its hook.
    auto select = [&](int r) {
        ShowRow(r);
        selectionTop_ = selectionBottom_ = r;
        call(hooks_.focusTable);
    };

    if (a.kind == GoToAnswer::Kind::Invalid) {
        prompts.showNotice(u"كتابة غير صحيحة");
        return;
    }
    if (a.kind == GoToAnswer::Kind::Row) {
        std::int64_t k = a.row;
        // Reverse counting mirrors the row number: with 10 rows, row 3 counted from the end is 10
        // + 1 − 3 = 8.
        if (reverseCounting)
            k = static_cast<std::int64_t>(rows) + 1 - k;
        if (k >= 1 && k <= rows)
            select(static_cast<int>(k));
        else
            prompts.showNotice(u"لا يوجد هذا السطر في الجدول");
        return;
    }

    std::int64_t s = a.surah;
    std::int64_t v = a.verse;
    // Under reverse counting the surah is mirrored (S becomes kSurahTotal + 1 − S). The verse is
    // counted back from the end of that surah: in a surah of 7 verses, verse 2 from the end is 7 −
    // 2 + 1 = 6.
    if (reverseCounting) {
        if (mode_ == TableMode::Surahs && s == 0) {
            v = (kSurahTotal + 1) - v; // the revelation order counted from the end
        } else {
            s = (kSurahTotal + 1) - s;
            // Verse V from the end of surah S; "S.0" (the last verse) becomes its first verse.
            if (v >= 1 && s >= 1 && s <= kSurahTotal)
                v = CorpusTables::VerseCount(static_cast<SurahNo>(s)) - v + 1;
            else if (v == 0 && mode_ == TableMode::Verses)
                v = 1;
        }
    }

    // A verse beyond the end of its surah is not there: "2.999" is refused, not read as a verse
    // of a later surah (the "+N" arithmetic starts from a verse that exists). "0.N" of the surah
    // table is a place in the revelation order, not a verse.
    const bool revelationOrder = mode_ == TableMode::Surahs && s == 0;
    // The test uses the typed verse a.verse and not the mirrored v, so under reverse counting it
    // still limits the count from the end to the surah's length.
    if (!revelationOrder && s >= 1 && s <= kSurahTotal &&
        a.verse > CorpusTables::VerseCount(static_cast<SurahNo>(s))) {
        prompts.showNotice(u"لا وجود لهذه الآية في الجدول");
        return;
    }

    // Zero means no row found yet. Rows are numbered from 1, so every loop below stops at the
    // first match.
    int found = 0;
    if (mode_ == TableMode::Verses) {
        // For an answer ending with a point, the row sought is the first whose label starts with
        // the surah number in three digits. Under reverse counting the scan runs from the bottom,
        // so the last such row is taken.
        if (a.endsWithPoint) {
            const std::u16string prefix = threeDigits(s);
            auto matches = [&](int r) {
                return std::u16string_view(cell(r, col::Label)).starts_with(prefix);
            };
            if (reverseCounting) {
                for (int r = rows; r >= 1 && found == 0; --r)
                    if (matches(r))
                        found = r;
            } else {
                for (int r = 1; r <= rows && found == 0; ++r)
                    if (matches(r))
                        found = r;
            }
        } else if (s >= 1 && s <= kSurahTotal) { // a surah beyond the last is not there
            // The verse is made absolute from the surah bounds: bounds[s − 1] + v for a given
            // verse, and bounds[s] for verse 0, the surah's last verse. The offset is then added,
            // and the result is matched against the text of the verse number column.
            const auto bounds = CorpusTables::SurahBounds();
            std::int64_t target = v >= 1 ? bounds[static_cast<std::size_t>(s - 1)] + v
                                         : bounds[static_cast<std::size_t>(s)];
            target += a.offset;
            const std::u16string wanted = dec(target);
            for (int r = 1; r <= rows && found == 0; ++r)
                if (cell(r, col::VerseNo) == wanted)
                    found = r;
        }
    } else {
        // In surah mode a nonzero surah is looked for in the surah number column. Surah 0 looks
        // for v in the VerseInSurah column, the place in the revelation order; in both cases the
        // offset is added.
        const int column = s != 0 ? col::SurahNo : col::VerseInSurah;
        const std::u16string wanted = dec((s != 0 ? s : v) + a.offset);
        for (int r = 1; r <= rows && found == 0; ++r)
            if (cell(r, column) == wanted)
                found = r;
    }
    if (found == 0) {
        prompts.showNotice(std::u16string(u"لا وجود لهذه ") +
                           (mode_ == TableMode::Verses ? u"الآية" : u"السورة") + u" في الجدول");
        return;
    }
    select(found);
    // In surah mode, when a verse was given and the display box shows both the surah and verse
    // numbers, the verse number is selected in the display text. It is written in Arabic-Indic
    // digits, and its first occurrence is the one selected.
    if (mode_ == TableMode::Surahs && v >= 1 && s > 0 && options_.verseNumbersInDisplayBox &&
        options_.surahInDisplayBox) {
        const std::u16string number = ArabicIndicDigits(dec(v));
        const auto at = display_.text.find(number);
        if (at != std::u16string::npos) {
            display_.selectionStart = at;
            display_.selectionLength = number.size();
        }
    }
}

// The stored number is read with DigitsToInt and rewritten with dec, so it compares in the same
// form as the cells of the mode's number column. The first matching row is shown and selected; an
// empty table or no match gives a notice.
void VerseTable::showLastRowOfPreviousRun(Prompts& prompts, std::u16string_view storedVerse,
                                          std::u16string_view storedSurah) {
    const bool verses = mode_ == TableMode::Verses;
    const std::u16string wanted = dec(DigitsToInt(verses ? storedVerse : storedSurah));
    if (!isEmpty()) {
        for (int r = 1; r <= rowCount(); ++r) {
            if (cell(r, numberColumn(mode_)) == wanted) {
                ShowRow(r);
                selectionTop_ = selectionBottom_ = r;
                call(hooks_.focusTable);
                return;
            }
        }
    }
    prompts.showNotice(verses ? u"لا يوجد هذه الآية في الآيات المعروضة"
                              : u"لا يوجد هذه السُورة في السُور المعروضة");
}

} // namespace mizwar
