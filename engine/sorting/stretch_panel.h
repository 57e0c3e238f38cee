#pragma once

// The panel «الفرز بين كلمتين في المصحف» of the main window's options column: two number boxes,
// the words / letters and the text / table switches, the listing command and the statistics list.
// It keeps nothing beyond its controls; the commands of stretch.h do the work.

#include "base/prompts.h"
#include "sorting/stretch.h"
#include "statements/selection_statement.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

inline constexpr std::u16string_view kStretchNumberHint =
    u"حدد كلمة أو جزء منها من مربع العرض ثم انقر على هذا المربع فيتم كتابة رقمها آليا أو اكتب "
    u"الرقم مباشرة إن كنت تعرفه - الرقم نقصد به رقم الكلمة في المصحف -";
inline constexpr std::u16string_view kStretchStatisticsCaption = u"إحصاء";
inline constexpr std::u16string_view kStretchWordsSwitch = u"الفرز بين كلمتين / حرفين";
inline constexpr std::u16string_view kStretchSourceSwitch = u"المصحف / الجدول";
inline constexpr std::u16string_view kCopyStretchLines = u"نسخ البيانات";

// Which number box.
enum class StretchBox { First, Second };

struct StretchPanel {
    std::u16string firstBox;
    std::u16string secondBox;
    // «الفرز بين كلمتين / حرفين»: checked counts words, unchecked letters.
    bool wordsMode = true;
    // «المصحف / الجدول»: checked counts in the whole text, unchecked in the verse table's text.
    bool wholeText = true;
    // The statistics list.
    std::vector<std::u16string> lines;

    StretchUnit unit() const { return wordsMode ? StretchUnit::Words : StretchUnit::Letters; }
    // «الفرز بين كلمتين في المصحف», «الفرز بين حرفين في …», ending in «المصحف» or «الجدول».
    std::u16string caption() const;
    // «رقم كلمة البداية» / «رقم كلمة النهاية», or «حرف» in letters mode.
    std::u16string placeholder(StretchBox box) const;
    // The listing command's caption under the current root state.
    std::u16string listCaption(bool rootState) const {
        return StretchListCaption(unit(), rootState);
    }

    std::u16string& box(StretchBox which) {
        return which == StretchBox::First ? firstBox : secondBox;
    }
    // A box was typed in: the statistics list empties.
    void setBox(StretchBox which, std::u16string text);

    // The listing command reads the numbers: a box without a number shows «الكتابة غير صحيحة
    // للأرقام» and gives nothing; a 0 is written back as 1.
    std::optional<StretchRequest> listingRequest(Prompts& prompts);
    // The statistics command reads them: a box without a number empties the list, silently.
    std::optional<StretchRequest> statisticsRequest();
    void showStatistics(const std::vector<StretchLine>& statistics);

    // Entering a box while the display box holds a selection: the box gets the number of the
    // selection's last word or letter in the text or the table, as the switches choose. Says
    // whether the box changed (its list then empties as after typing).
    bool enterBox(StretchBox which, const std::optional<SelectionEndPositions>& selection);

    // «نسخ البيانات»: the lines joined by line breaks.
    std::u16string copiedText() const;

private:
    std::optional<StretchRequest> readRequest();
};

} // namespace mizwar
