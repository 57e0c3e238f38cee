#pragma once

// The go-to window «اختيار آية كريمة» / «اختيار سورة كريمة» (the go-to button, F5): a surah
// list, the verse list of the chosen surah and an edit that finds a surah by what is typed; OK
// makes the chosen verse (or surah) the current row of the verse table. This is the window's
// state and commands; the desktop view shows them.

#include "base/prompts.h"

#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

class VerseTable;

inline constexpr std::u16string_view kGoToEditHint = u"أدخل رقم السُورة أو اسمها  (+)";
inline constexpr std::u16string_view kGoToSurahListHint =
    u"ضغط مزدوج للذهاب إلى أول موضع للسورة المحددة والضغط على علامة - الناقص لتحديد هذا المربع";
inline constexpr std::u16string_view kGoToVerseListHint =
    u"اضغط علامة . النقطة لاستخدام هذا المربع";
inline constexpr std::u16string_view kKeepOpenCaption = u"عدم غلق الشاشة بعد الاختيار";
inline constexpr std::u16string_view kOkCaption = u"موافق";

// The 114 surah labels «001-الفاتحة» … «114-الناس», the list every chooser starts from.
const std::vector<std::u16string>& surahLabels();

class GoToWindow {
public:
    GoToWindow(VerseTable& table, Prompts& prompts);

    // ---- What the view shows ---------------------------------------------------------------
    std::u16string caption() const;
    // The chosen surah (0-based) and verse (0-based) indexes.
    int surahIndex() const { return surah_; }
    int verseIndex() const { return verse_; }
    // The verse list: 1 … the verse count of the chosen surah.
    int verseCount() const;
    // In verse mode; in surah mode only while the display box shows the surah with its verse
    // numbers («السماح بعرض السُورة المحددة في مربع العرض» and «عرض أرقام الآيات …» both on).
    bool verseListEnabled() const;
    // «عدم غلق الشاشة بعد الاختيار».
    bool keepOpen = false;

    // ---- Commands --------------------------------------------------------------------------
    // The edit's text changed: the first surah (in order) whose label holds the text becomes the
    // chosen one. False after «ما كتبته غير صحيح» (the view then selects the edit's text).
    bool Typed(std::u16string_view text);
    // A surah chosen in the list: its verse list, and the verse goes back to the first.
    void SelectSurah(int index);
    void SelectVerse(int index);
    // OK or Enter: the chosen verse (or surah) becomes the table's current row. True when the
    // window closes (found, and «عدم غلق الشاشة بعد الاختيار» off).
    bool Ok();
    // A double click on a surah: in surah mode as OK; in verse mode the first row of that surah.
    bool DoubleClickSurah(int index);
    // The table changed between verses and surahs, or was shown in full: the lists start again.
    void Refresh();

private:
    bool found(int row);

    VerseTable& table_;
    Prompts& prompts_;
    int surah_ = 0;
    int verse_ = 0;
};

} // namespace mizwar
