#pragma once

#include "base/prompts.h"
#include "letter_codes/code_table.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

// The numeric order window "الترتيب الرقمي للآيات باستخدام الشيفرة", opened from the verse table's
// context menu item «الترتيب الرقمي لآيات الجدول ...»: the numeric order of all the table's verses
// or of the selected one, with the full stops taken out and put back on request, copied or saved
// whole. This is the window's state and commands; the desktop view shows the box (read-only, in
// lines of bounded length, see NumericOrderLines) and the buttons.
class NumericOrderWindow {
public:
    static constexpr std::u16string_view kCaption = u"الترتيب الرقمي للآيات باستخدام الشيفرة";
    static constexpr std::u16string_view kBoxHint = u"القراءة تكون من اليسار نحو اليمين";
    static constexpr std::u16string_view kRemoveDots = u"حذف النقط";
    static constexpr std::u16string_view kRestoreDots = u"استعادة النقط";
    static constexpr std::u16string_view kSaveFailed = u"تعذر حفظ الترتيب الرقمي في هذا الملف";
    // The longest line the box shows; a line ends after a full stop, so no number is split.
    static constexpr std::size_t kLineWidth = 100;

    explicit NumericOrderWindow(const CodeTable& table) : table_(table) {}

    // ---- What the view shows --------------------------------------------------------------------
    const std::u16string& text() const { return text_; }               // the box, "0" at first
    const std::u16string& dotsCaption() const { return dotsCaption_; } // the full-stops button
    bool clearEnabled() const { return !text_.empty(); }               // «مسح», select all

    // ---- Commands -------------------------------------------------------------------------------
    // «الترتيب الرقمي لكل آيات الجدول»: the verse texts of all the table's rows, one verse per
    // line; the line breaks add nothing, so each verse's first value follows the last value of the
    // one before with a ".".
    void orderAll(const std::vector<std::u16string>& verseTexts);
    // «الترتيب الرقمي للآية المحددة»: the verse of the top row of the selection.
    void orderOne(std::u16string_view verseText);
    // «حذف النقط» / «استعادة النقط»: takes the full stops out (keeping the dotted text) or puts the
    // kept text back.
    void toggleDots();
    // «مسح».
    void clear() { text_.clear(); }
    // Writes the whole text (UTF-8) to `path`, replacing the file at once; a failure is said in
    // one sentence and leaves any earlier file as it was.
    bool saveTo(const std::filesystem::path& path, Prompts& prompts) const;

private:
    void show(std::u16string_view text);

    const CodeTable& table_;
    std::u16string text_{u"0"};
    std::u16string dotsCaption_{kRemoveDots};
    std::u16string dotsBackup_;
};

} // namespace mizwar
