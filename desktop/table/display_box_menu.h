#pragma once

#include <functional>

namespace mizwar {
class Session;
}

namespace mizwar::desktop {

class MainFrame;
class VerseTableView;

// The display box: read-only, with its own context menu `displayBoxMenu` (prepared at each
// opening): «تفعيل الترتيب الرقمي» the numeric order switch, «السماح بعرض السُورة المحددة في مربع
// العرض» and «عرض أرقام الآيات في مربع العرض (خاص بالسور)» (surah mode: the surah in the box,
// with verse numbers), the three sortings of the selection (its words or roots, its letters, the
// words of the same roots: the actions of those names that the sorting window's installer puts on
// the box, enabled over a selection), «تحويل النص المحدد إلى صيغة عامة» the general form of the
// selection (run by `generalForm`), «نسخ» and «تحديد كل النص» (Ctrl+Q).
void installDisplayBoxMenu(MainFrame& frame, Session& session, VerseTableView& table,
                           std::function<void()> generalForm);

} // namespace mizwar::desktop
