// The current row of the verse table and what the display box shows for it.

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

// In surah mode a surah number outside the corpus's surah texts gives an empty string.
std::u16string VerseTable::rowText(const ResultRow& row) const {
    if (mode_ == TableMode::Verses)
        return row[col::Text];
    const auto s = DigitsToInt(row[col::SurahNo]);
    const auto& texts = corpus_.SurahTexts();
    if (s < 1 || static_cast<std::size_t>(s) > texts.size())
        return {};
    return texts[static_cast<std::size_t>(s - 1)];
}

void VerseTable::updateDisplay(int r) {
    // Resetting display_ first keeps no text or hits from the previous row. In surah mode with
    // surahInDisplayBox off, the display stays empty.
    display_ = {};
    const ResultRow& row = rows_[static_cast<std::size_t>(r - 1)];
    if (mode_ == TableMode::Verses) {
        display_.text = row[col::Text];
        display_.hits = row[col::Hits];
        display_.rootColours = options_.rootSearchResult;
        return;
    }
    if (!options_.surahInDisplayBox)
        return;
    const auto s = DigitsToInt(row[col::SurahNo]);
    const auto& texts =
        options_.verseNumbersInDisplayBox ? corpus_.SurahTextsNumbered() : corpus_.SurahTexts();
    if (s >= 1 && static_cast<std::size_t>(s) <= texts.size())
        display_.text = texts[static_cast<std::size_t>(s - 1)];
    // In surah mode the hit list is shown only for a root-search result.
    if (options_.rootSearchResult) {
        display_.hits = row[col::Hits];
        display_.rootColours = true;
    }
}

void VerseTable::ShowRow(int r) {
    // Rows outside 1..rowCount are ignored.
    if (r < 1 || r > rowCount())
        return;
    currentRow_ = r;
    const ResultRow& row = rows_[static_cast<std::size_t>(r - 1)];
    std::u16string t;
    if (mode_ == TableMode::Verses) {
        t = row[col::Text];
    } else {
        const auto s = DigitsToInt(row[col::SurahNo]);
        const auto& texts =
            options_.verseNumbersInDisplayBox ? corpus_.SurahTextsNumbered() : corpus_.SurahTexts();
        if (s >= 1 && static_cast<std::size_t>(s) <= texts.size())
            t = texts[static_cast<std::size_t>(s - 1)];
    }
    // An empty text returns early. currentRow_ is already updated, but the letter box and display
    // box keep their previous content.
    if (t.empty())
        return;
    if (hooks_.fillLetterBox)
        hooks_.fillLetterBox(t);
    updateDisplay(r);
    call(hooks_.rowShown);
}

void VerseTable::setCurrentRow(int r) {
    if (r >= 1 && r <= rowCount())
        currentRow_ = r;
}

void VerseTable::setSurahDisplay(bool surahInDisplayBox, bool verseNumbers) {
    options_.surahInDisplayBox = surahInDisplayBox;
    options_.verseNumbersInDisplayBox = verseNumbers;
    // The display is rebuilt only in surah mode with a valid current row. In verse mode the
    // options take effect at the next ShowRow.
    if (mode_ == TableMode::Surahs && !isEmpty() && currentRow_ >= 1 && currentRow_ <= rowCount())
        updateDisplay(currentRow_);
}

std::optional<std::u16string> VerseTable::edgeMessage(int fromRow, bool forward) const {
    // An empty table gives no edge message in either direction.
    if (isEmpty())
        return std::nullopt;
    if (forward && fromRow >= rowCount())
        return u"لا يوجد سطر بعده";
    if (!forward && fromRow <= 1)
        return u"لا يوجد سطر قبله";
    return std::nullopt;
}

} // namespace mizwar
