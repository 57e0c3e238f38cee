#pragma once

// The chooser of surahs, parts, hizbs and pages «اختيار السُور» …: a list of the units of one
// kind, chosen by hand, by typing, by revelation place or by the list's menu (inversion, odd
// numbers, multiples, primes, the surahs in revelation order, the 29 surahs of the opening
// letters), turned into rows of the verse table by one of the four actions. This is the window's
// state and commands; the desktop view shows them and the command line runs them.

#include "base/prompts.h"
#include "corpus/corpus_types.h"
#include "table/chooser_action.h"
#include "table/text_units.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

class CorpusStore;
class VerseTable;

// The revelation-place radio buttons of the surah list: «مكي», «مدني», «الكل», or none checked.
enum class RevelationChoice { None, Meccan, Medinan, All };

// The fixed texts of a kind of unit.
struct UnitKindTexts {
    std::u16string_view plural; // «السور», «الأجزاء», «الأحزاب», «الصفحات»
    std::u16string_view editHint; // «أدخل رقم السُورة أو اسمها  (+)» …
    int columns = 8;              // columns of the list
};
UnitKindTexts unitKindTexts(TextUnit kind);

// The label of item `number` (1-based) of a kind: «001-الفاتحة», «الجزء 01», «الحزب 07», «001».
std::u16string unitItemLabel(TextUnit kind, int number);

// The surahs the list's menu selects: the three whose revelation order is their place in the
// text, and the 29 that open with separate letters.
std::vector<int> surahsInRevelationPlace();
std::vector<int> surahsOfOpeningLetters();

// The action hint of the surah chooser.
std::u16string_view unitChooserActionHint(ChooserAction a);

// Messages of the chooser.
inline constexpr std::u16string_view kNothingChosen = u"لم يتم تحديد أي شيء";
inline constexpr std::u16string_view kChosenNotInVerseTable = u"ما اخترته غير موجود في جدول الآيات";
inline constexpr std::u16string_view kChosenSurahsNotInTable =
    u"السور التي قمت بتحديدها لا وجود لها في الجدول";
inline constexpr std::u16string_view kNotANaturalNumber = u"أدخل عددا طبيعيا أكبر من الصفر";
inline constexpr std::u16string_view kWrongTyping = u"ما كتبته غير صحيح";
// The question of «تحديد الأرقام التي من مضاعفات ...».
inline constexpr std::u16string_view kMultiplesPrompt = u"قابلية القسمة على ";

// The captions of the list's menu.
inline constexpr std::u16string_view kInvertCaption = u"عكس التحديد الحالي";
inline constexpr std::u16string_view kOddCaption = u"تحديد الأرقام الفردية";
inline constexpr std::u16string_view kMultiplesCaption = u"تحديد الأرقام التي من مضاعفات ...";
inline constexpr std::u16string_view kPrimesCaption = u"تحديد الأرقام الأولية";
inline constexpr std::u16string_view kSameOrderCaption =
    u"تحديد السُور التي ترتيب نزولها هو نفسه ترتيب المصحف";
inline constexpr std::u16string_view kOpeningLettersCaption =
    u"تحديد سُور الفواتح الـ 29 (التي تبدأ بالأحرف النورانية)";

class UnitChooser {
public:
    // `modernPages` is the session's page numbering: the check box of the pages writes it, and
    // the statements and the grouping read it at their next run.
    UnitChooser(const CorpusStore& corpus, VerseTable& table, Prompts& prompts, bool& modernPages);

    // ---- What the view shows ---------------------------------------------------------------
    TextUnit kind() const { return kind_; }
    const std::vector<std::u16string>& items() const { return items_; }
    int columns() const { return unitKindTexts(kind_).columns; }
    std::u16string caption() const;     // «اختيار السور»
    std::u16string chooseLabel() const; // «حدد السور التي تريدها»
    // «عدد السور المحددة » + " " + the number selected.
    std::u16string countLine() const;
    std::u16string editHint() const { return std::u16string(unitKindTexts(kind_).editHint); }
    // The hint of the list: one surah selected tells its place and revelation order.
    std::u16string listHint() const;
    bool isSelected(int index) const { return selection_[static_cast<std::size_t>(index)]; }
    const std::vector<bool>& selection() const { return selection_; }
    int selectedCount() const;
    // The numbers (1-based) of the selected items, in list order.
    std::vector<int> selectedNumbers() const;
    const ChooserActions& actions() const { return actions_; }
    RevelationChoice revelation() const { return revelation_; }
    // The revelation radio buttons and the surah menu items belong to the surah list.
    bool surahList() const { return kind_ == TextUnit::Surahs; }
    // The page numbering check box «ترقيم الصفحات الحديث حسب مجمع الملك فهد» belongs to the pages.
    bool numberingShown() const { return kind_ == TextUnit::Pages; }
    bool modernPages() const { return modernPages_; }
    std::u16string numberingHint() const;
    // The edit of parts, hizbs and pages takes digits only (and the keys that erase).
    bool digitsOnly() const { return kind_ != TextUnit::Surahs; }
    // «إتاحة مفتاحي الكنترول و الشيفت»: Ctrl and Shift extend the selection.
    bool extendWithKeys = true;

    // ---- Commands --------------------------------------------------------------------------
    // The menu item of kind `kind`: the list of that kind (its selection kept when the kind stays).
    void Open(TextUnit kind);
    // Before the window shows: the revelation buttons cleared, the actions enabled by the table.
    void Shown();
    // The grouping window hands its units over: the list of `kind` with exactly those selected.
    void SelectUnits(TextUnit kind, const std::vector<int>& numbers);

    void setSelected(int index, bool selected);
    void setSelection(std::vector<bool> selection);
    void setAction(ChooserAction a);
    void setModernPages(bool modern) { modernPages_ = modern; }

    // The edit's text changed: a number selects that item alone, a text the first surah whose
    // name begins with it. What cannot be chosen loses its last character again; the text the
    // edit keeps is returned.
    std::u16string Typed(std::u16string text);

    void SelectRevelation(RevelationChoice choice);
    void Invert();
    void SelectOdd();
    void SelectMultiples(); // asks the divisor
    // The same with the answer given; false after its message.
    bool SelectMultiplesOf(std::u16string_view answer);
    void SelectPrimes();
    void SelectSameOrder();
    void SelectOpeningLetters();

    // OK: the chosen units into the verse table by the checked action. True when the window
    // closes; a refusal says why, changes nothing and keeps it open.
    bool Apply() { return Apply(actions_.checked); }
    // The same by `action` whatever the radio buttons allow (the command line): on an empty table
    // isolating or excluding finds no row.
    bool Apply(ChooserAction action);

private:
    void fill();
    void selectOnly(const std::vector<int>& numbers);

    const CorpusStore& corpus_;
    VerseTable& table_;
    Prompts& prompts_;
    bool& modernPages_;
    TextUnit kind_ = TextUnit::Surahs;
    std::vector<std::u16string> items_;
    std::vector<bool> selection_;
    ChooserActions actions_;
    RevelationChoice revelation_ = RevelationChoice::None;
};

} // namespace mizwar
