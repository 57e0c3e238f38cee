/*
 * Holds the go-to window's chosen surah and verse as 0-based indexes and turns its commands into
 * moves of the verse table. Typed and the list selections only change the indexes, clamped to the
 * surah total and to the chosen surah's verse count. Ok passes the 1-based place "S.V" to the
 * table's own GoToLine through a Prompts wrapper that answers with that place and records any
 * notice as a refusal. A one-row table is checked directly, and DoubleClickSurah in verse mode
 * searches the label column. found makes a row current, resets the verse, and reports closing
 * unless keepOpen is set.
 */
#include "table/go_to_window.h"

#include "corpus/corpus_tables.h"
#include "table/table_cells.h"
#include "table/verse_table.h"

#include <algorithm>
#include <optional>

namespace mizwar {

using cells::dec;

const std::vector<std::u16string>& surahLabels() {
    // Built once, on first call; index i holds the label of surah i+1.
    static const std::vector<std::u16string> labels = [] {
        std::vector<std::u16string> l;
        for (int s = 1; s <= kSurahTotal; ++s)
            l.push_back(CorpusTables::surahLabelOfSurah(s));
        return l;
    }();
    return labels;
}

GoToWindow::GoToWindow(VerseTable& table, Prompts& prompts) : table_(table), prompts_(prompts) {}

std::u16string GoToWindow::caption() const {
    return table_.mode() == TableMode::Verses ? u"اختيار آية كريمة" : u"اختيار سورة كريمة";
}

int GoToWindow::verseCount() const {
    // surah_ is 0-based while VerseCount takes the 1-based surah number.
    return CorpusTables::VerseCount(surah_ + 1);
}

bool GoToWindow::verseListEnabled() const {
    return table_.mode() == TableMode::Verses ||
           (table_.options().verseNumbersInDisplayBox && table_.options().surahInDisplayBox);
}

bool GoToWindow::Typed(std::u16string_view text) {
    // Empty text is accepted and leaves the choice unchanged.
    if (text.empty())
        return true;
    // Arabic-Indic digits find the labels' digits.
    std::u16string wanted(text);
    // Arabic-Indic digits are mapped to ASCII, so "٤٢" is searched as "42".
    for (char16_t& c : wanted)
        if (c >= u'\u0660' && c <= u'\u0669')
            c = static_cast<char16_t>(u'0' + (c - u'\u0660'));
    const auto& labels = surahLabels();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i].find(wanted) != std::u16string::npos) {
            SelectSurah(static_cast<int>(i));
            return true;
        }
    }
    prompts_.showNotice(u"ما كتبته غير صحيح");
    return false;
}

void GoToWindow::SelectSurah(int index) {
    surah_ = std::clamp(index, 0, kSurahTotal - 1);
    verse_ = 0;
}

void GoToWindow::SelectVerse(int index) {
    verse_ = std::clamp(index, 0, verseCount() - 1);
}

void GoToWindow::Refresh() {
    // After the table changes, the verse index is kept within the chosen surah's verse count.
    verse_ = std::clamp(verse_, 0, verseCount() - 1);
}

bool GoToWindow::found(int row) {
    table_.ShowRow(row);
    table_.setSelection(row, row);
    if (table_.hooks().focusTable)
        table_.hooks().focusTable();
    verse_ = 0;
    // True tells the view to close the window.
    return !keepOpen;
}

namespace {

// The go-to-line box answered with a place "S.V": the verse table finds it as the box's answer
// (and, in a surah table, selects the verse number in the display box); its messages are shown.
class PlaceAnswer final : public Prompts {
public:
    PlaceAnswer(Prompts& shown, std::u16string place) : shown_(shown), place_(std::move(place)) {}
    void showNotice(const std::u16string& sentence) override {
        // Any notice the table shows marks the place as refused and is still passed on to the real
        // prompts.
        refused = true;
        shown_.showNotice(sentence);
    }
    std::optional<std::u16string> askNumber(const std::u16string&) override { return place_; }
    std::optional<std::u16string> askText(const std::u16string&) override { return place_; }
    bool confirm(const std::u16string& question) override { return shown_.confirm(question); }

    bool refused = false;

private:
    Prompts& shown_;
    std::u16string place_;
};

} // namespace

bool GoToWindow::Ok() {
    const bool verses = table_.mode() == TableMode::Verses;
    // With two or more rows, the table's own search handles the place; for example, surah_ 1 and
    // verse_ 4 give "2.5".
    if (table_.rowCount() >= 2) {
        PlaceAnswer answer(prompts_, dec(surah_ + 1) + u"." + dec(verse_ + 1));
        table_.GoToLine(answer, false);
        if (answer.refused)
            return false;
        verse_ = 0;
        return !keepOpen;
    }
    // A table of one row: that row, if it is the one.
    const std::u16string wanted =
        verses ? dec(CorpusTables::SurahBounds()[static_cast<std::size_t>(surah_)] + verse_ + 1)
               : dec(surah_ + 1);
    if (!table_.isEmpty() && table_.cell(1, verses ? col::VerseNo : col::SurahNo) == wanted)
        return found(1);
    prompts_.showNotice(std::u16string(u"لا وجود لهذه ") + (verses ? u"الآية" : u"السورة") +
                        u" في الجدول");
    return false;
}

bool GoToWindow::DoubleClickSurah(int index) {
    SelectSurah(index);
    if (table_.mode() == TableMode::Surahs)
        return Ok();
    const std::u16string& label = surahLabels()[static_cast<std::size_t>(surah_)];
    // The first row, in table order, whose label cell equals the surah's label becomes current.
    if (!table_.isEmpty())
        for (int r = 1; r <= table_.rowCount(); ++r)
            if (table_.cell(r, col::Label) == label)
                return found(r);
    prompts_.showNotice(u"لا وجود لهذه السورة في نتائج البحث");
    return false;
}

} // namespace mizwar
