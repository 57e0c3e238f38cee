#pragma once

// The verse chooser «اختيار الآيات»: verses picked surah by surah (or the last verse of every
// surah) into a list of chosen verses, turned into rows of the verse table by one of the four
// actions. This is the window's state and commands; the desktop view shows them.

#include "base/prompts.h"
#include "corpus/corpus_types.h"
#include "table/chooser_action.h"

#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

class CorpusStore;
class VerseTable;

inline constexpr std::u16string_view kChooseAllVersesCaption = u"تحديد كل آيات السورة";
inline constexpr std::u16string_view kChooseLastVersesCaption = u"اختيار آخر آية من كل سورة";
inline constexpr std::u16string_view kRemoveChosenCaption = u"استثناء الآيات المحدَّدة";
inline constexpr std::u16string_view kClearChosenCaption = u"مسح كل الآيات";
inline constexpr std::u16string_view kShiftExtendsCaption = u"إتاحة مفتاح الشيفت";
inline constexpr std::u16string_view kNoVerseChosen = u"لم يتم اختيار أي آية";
inline constexpr std::u16string_view kChosenVersesNotInTable =
    u"الآيات التي اخترتها لا وجود لها في جدول الآيات";

class VerseChooser {
public:
    VerseChooser(const CorpusStore& corpus, VerseTable& table, Prompts& prompts);

    // ---- What the view shows ---------------------------------------------------------------
    int surahIndex() const { return surah_; } // 0-based
    int verseCount() const;                   // the verse list: 1 … this
    // The chosen verses in the order of choosing, each once.
    const std::vector<VerseNo>& chosen() const { return chosen_; }
    // The entry of a chosen verse: its surah label, a space, its verse number («002-البقرة 255»).
    static std::u16string chosenEntry(VerseNo v);
    // «اختيار» + line break + «>>>», and a line with the number chosen once there are any.
    std::u16string chooseCaption() const;
    const ChooserActions& actions() const { return actions_; }
    bool keepOpen = false;    // «عدم غلق الشاشة بعد الاختيار»
    bool shiftExtends = true; // «إتاحة مفتاح الشيفت»

    // ---- Commands --------------------------------------------------------------------------
    // Before the window shows: «عزل», «إضافة» and «استثناء» only while the display box holds text.
    void Shown();
    void SelectSurah(int index);
    void setAction(ChooserAction a);
    // The verses (0-based indexes in the verse list of the chosen surah) join the chosen ones.
    void Choose(const std::vector<int>& verseIndexes);
    // Verse v joins the chosen ones (once).
    void ChooseVerse(VerseNo v);
    // The last verse of every surah, in order, joins the chosen ones.
    void ChooseLastVerses();
    // Removes the chosen entries at these indexes; or all of them.
    void RemoveChosen(std::vector<int> indexes);
    void ClearChosen();
    // OK: the chosen verses into the verse table by the checked action. True when the window
    // closes; a refusal says why and changes nothing.
    bool Apply() { return Apply(actions_.checked); }
    // The same by `action` whatever the radio buttons allow (the command line).
    bool Apply(ChooserAction action);
    // The window closed: the chosen list is emptied.
    void Closed() { ClearChosen(); }

private:
    const CorpusStore& corpus_;
    VerseTable& table_;
    Prompts& prompts_;
    int surah_ = 0;
    std::vector<VerseNo> chosen_;
    std::vector<bool> isChosen_;
    ChooserActions actions_{ChooserAction::Show, true};
};

} // namespace mizwar
