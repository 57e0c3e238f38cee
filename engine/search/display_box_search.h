#pragma once

// Searching inside the display box (Shift+F): the query of the search box is counted in the text
// the display box shows, the hits are coloured, and while this per-hit mode lasts the four
// history buttons step from hit to hit instead of through the search history.

#include "search/hit_list.h"
#include "search/search_options.h"

#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

// The enabled states of the four history buttons of the main window.
struct HistoryButtonStates {
    bool first = false;    // Tag 1 "أول بحث"
    bool next = false;     // Tag 2 "البحث الموالي"
    bool last = false;     // Tag 3 "آخر بحث"
    bool previous = false; // Tag 4 "البحث السابق"
    bool operator==(const HistoryButtonStates&) const = default;
};

// The steps of the history buttons by their Tag.
enum class HitStep { First = 1, Next = 2, Last = 3, Previous = 4 };

class DisplayBoxSearch {
public:
    // Counts `query` (its count condition read off, then compiled) in `displayText` with every
    // hit recorded. With hits the per-hit mode starts, all hits are coloured and the status line
    // shows "1/n"; `saved` is what the history buttons showed before and comes back when the
    // mode ends. Without hits nothing changes and false is returned (the caller shows "لا يوجد
    // نتائج", restores the display, and flashes the status line).
    bool start(std::u16string_view query, std::u16string_view displayText,
               const SearchOptions& options, HistoryButtonStates saved);

    // The same with hits found elsewhere (the blocks of the root state's search): false, and
    // nothing changes, when there are none.
    bool startWithHits(std::vector<HitRange> hits, std::u16string_view displayText,
                       HistoryButtonStates saved);

    // The per-hit mode is on: the history buttons step through the hits.
    bool active() const { return active_; }
    int hitCount() const { return static_cast<int>(hits_.size()); }
    // The hit the status line names, 1-based.
    int currentHit() const { return current_; }
    // The text the search was made in.
    const std::u16string& displayText() const { return displayText_; }

    // A click on a history button: moves to the first, next, last or previous hit, never past
    // the first or the last. Does nothing outside the per-hit mode.
    void step(HitStep step);
    // What the display box colours: every hit right after the search, the current hit alone
    // once the user has stepped.
    std::vector<HitRange> colouredHits() const;
    // "k/n".
    std::u16string statusLine() const;
    // The enabled states of the history buttons in the per-hit mode.
    HistoryButtonStates buttons() const;

    // Ends the per-hit mode (another text shown, a history entry opened, a search that finds
    // nothing, the root state switched) and gives back the button states saved at the start.
    HistoryButtonStates end();

private:
    bool active_ = false;
    bool stepped_ = false;
    int current_ = 0;
    std::vector<HitRange> hits_;
    std::u16string displayText_;
    HistoryButtonStates saved_;
};

// «تحويل النص المحدد إلى صيغة عامة»: the selection of the display box turned into a general
// pattern. It is trimmed; every letter but the small yeh becomes "؟"; marks, spaces and the small
// yeh stay. So a selected word gives a pattern for the words with the same marks in the same
// places.
std::u16string GeneralForm(std::u16string_view selection);

} // namespace mizwar
