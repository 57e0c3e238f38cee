/*
 * Holds the text of the numeric order window. orderAll and orderOne both go through show, which
 * recomputes the order from the code table and resets the full-stop toggle. toggleDots swaps
 * between the dotted text and a copy without stops, and saveTo writes whatever is shown as UTF-8.
 */
#include "letter_codes/numeric_order_window.h"

#include "base/atomic_write.h"
#include "base/utf.h"
#include "letter_codes/numeric_order.h"

#include <algorithm>

namespace mizwar {

void NumericOrderWindow::show(std::u16string_view text) {
    dotsCaption_ = kRemoveDots;
    dotsBackup_.clear();
    text_ = NumericOrder(text, table_);
}

void NumericOrderWindow::orderAll(const std::vector<std::u16string>& verseTexts) {
    std::u16string joined;
    for (const auto& verse : verseTexts) {
        if (!joined.empty())
            joined.push_back(u'\n');
        joined += verse;
    }
    show(joined);
}

void NumericOrderWindow::orderOne(std::u16string_view verseText) {
    show(verseText);
}

void NumericOrderWindow::toggleDots() {
    if (dotsCaption_ == kRemoveDots) {
        // With no full stop there is nothing to take out, so the caption stays as it is and no
        // copy is kept.
        if (text_.find(u'.') == std::u16string::npos)
            return;
        dotsBackup_ = text_;
        text_.erase(std::remove(text_.begin(), text_.end(), u'.'), text_.end());
        dotsCaption_ = kRestoreDots;
        return;
    }
    // The kept dotted copy is put back as a whole rather than stops being re-inserted, since the
    // number boundaries are lost once the stops are gone.
    text_ = dotsBackup_;
    dotsBackup_.clear();
    dotsCaption_ = kRemoveDots;
}

bool NumericOrderWindow::saveTo(const std::filesystem::path& path, Prompts& prompts) const {
    if (writeFileAtomically(path, utf16ToUtf8(text_)))
        return true;
    prompts.showNotice(std::u16string(kSaveFailed));
    return false;
}

} // namespace mizwar
