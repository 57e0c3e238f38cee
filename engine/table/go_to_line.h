#pragma once

#include "base/prompts.h"
#include "table/result_row.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mizwar {

// An answer of the go-to-line box, taken apart. Numbers may be typed with ASCII or Arabic-Indic
// digits; spaces around the parts are ignored.
struct GoToAnswer {
    enum class Kind {
        Invalid, // a part that is not a number: "كتابة غير صحيحة"
        Row,     // a row number
        Place,   // S "." V, optionally "+" N or "-" N
    };
    Kind kind = Kind::Invalid;
    std::int64_t row = 0; // Row
    // Place: S before the point, V after it (1 when nothing stands after it), the signed offset
    // N of the last "+" or "-" (0 without one), and whether the answer ended with the point.
    std::int64_t surah = 0;
    std::int64_t verse = 0;
    std::int64_t offset = 0;
    bool endsWithPoint = false;
};

// Takes an answer apart. For the verse table in surah mode a point at the end counts as ".0"
// (surah S itself); elsewhere "S." stays a request for the first row of surah S. Other grids
// (`mainTable` false) accept row numbers only.
GoToAnswer parseGoToAnswer(std::u16string_view answer, bool mainTable, TableMode mode);

// The prompts of the go-to box.
std::u16string goToPrompt(bool mainTable, TableMode mode);

// The go-to-line box of the grids of other windows (sorting, grouping): asks for a row number
// among `rows` rows (counted from the end with reverse counting, `ReverseCount`) and answers the
// 1-based row to make current, or nothing (cancelled, or a message was shown). Grids of fewer
// than two rows do not ask.
std::optional<int> goToGridLine(Prompts& prompts, int rows, bool reverseCounting);

} // namespace mizwar
