#pragma once

// The units the text is divided into besides its verses: surahs, parts (juz'), hizbs and pages.
// The unit chooser turns a choice of them into verse-table rows and the grouping window gathers
// the table's rows into them; both number them by the Tag of their menu items.

#include "corpus/corpus_types.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

enum class TextUnit { Surahs = 0, Parts = 1, Hizbs = 2, Pages = 3 };

// The unit of a Tag 0..3; nothing for another number.
std::optional<TextUnit> textUnitOfTag(int tag);

// How many units there are: 114, 30, 60, 604.
int textUnitTotal(TextUnit unit);
// The unit that verse v lies in (pages in `numbering`); 0 outside the text.
int textUnitOf(TextUnit unit, VerseNo v, PageNumbering numbering);
// The bounds table of the unit: entry 0 = 0, entry k = the last VerseNo of unit k.
std::span<const std::uint16_t> textUnitBounds(TextUnit unit, PageNumbering numbering);

// The verses of one unit, first and last; {0, -1} for a number outside the unit's range.
struct VerseSpan {
    VerseNo first = 0;
    VerseNo last = -1;
};
VerseSpan textUnitVerses(TextUnit unit, int number, PageNumbering numbering);

// n in at least `width` digits, zeros in front ("07", "042"), as unit numbers are written.
std::u16string zeroPadded(int n, std::size_t width);

// The pages whose verses differ between the two page numberings, ascending.
std::vector<int> pagesDifferingBetweenNumberings();

} // namespace mizwar
