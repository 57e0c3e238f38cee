#pragma once

// How a query is compared with the text: which letters count as equal, whether marks may be
// skipped, whether a hit must stand as a whole word, whether spaces count, where to search.
// The record is owned by the session; the matcher and the compiler read its effective values.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace mizwar {

// An option that a command may force for its own duration: `effective` is what the matcher
// reads, `chosen` what the user last set with the control. They differ only inside a forced
// scope (forceExact, forceLoose); the click handlers write both.
template <typename T> struct ForcedOption {
    T effective{};
    T chosen{};
    void set(T value) {
        effective = value;
        chosen = value;
    }
    void restore() { effective = chosen; }
};

// The check boxes of the search options panel, named after the option each one sets.
enum class OptionControl {
    SearchInTable,       // «البحث في الجدول»: search in the table
    Exact,               // «مطابق»: exact
    AllowShadda,         // «السماح بالشدة»
    AllowDaggerAlef,     // «الألف الخنجرية»
    UnifyAlefs,          // «توحيد الألفات»
    UnifyWaws,           // «توحيد الواوات»
    UnifyHamzas,         // «توحيد الهمزات»
    UnifyYaas,           // «توحيد الياءات»
    UnifyHaas,           // «توحيد الهاءات»
    NumberSearch,        // «البحث بالأرقام»: search by numbers
    IgnoreSpaces,        // «تجاهل المسافات»
    BetweenVerses,       // «بين الآيات/السور»: between verses / surahs
    StarIsWordGroup,     // «* مجموعة كلمات»: the star stands for a group of words
    AllElementsTogether, // «معا عند البحث بالنقطة»: all elements together
    SumLetterPositions,  // «جمع مواقع الحروف»: add up letter positions
    ReverseCount,        // «العد العكسي»: count from the end
};

// Caption and hint of one check box or radio button of the panel.
struct OptionControlText {
    std::u16string_view name; // the box's object name in the desktop
    std::u16string_view caption;
    std::u16string_view hint; // empty: the control has none
};

// The sixteen check boxes, in the order of OptionControl.
std::span<const OptionControlText> OptionCheckBoxes();
// The seven independence radio buttons; the index is the button's Tag (the mode number).
std::span<const OptionControlText> IndependenceButtons();

// The hint of `BetweenVerses` in the root-search state and back in the ordinary state.
inline constexpr std::u16string_view kBetweenVersesHintRootState =
    u"يعمل مع الخيارات الأربعة الأخيرة فقط";
inline constexpr std::u16string_view kBetweenVersesHintOrdinaryState =
    u"تفعيل البحث بين كل (آيات/سُور) القرآن الكريم";

// What a click asks of the rest of the program besides the options themselves.
struct ClickEffects {
    // Run the word-sorting window's search again (when it is showing and its box is not empty).
    bool rerunSortingSearch = false;
    // The element-list window refreshes itself as on activation.
    bool refreshElementList = false;
    // Rebuild the two whole-text entry strings of the root between-verses pass.
    bool rebuildRootBetweenVerses = false;
    // Forget the stored number signature of the compiled query.
    bool clearNumberSignature = false;
};

class SearchOptions {
public:
    // Options with an effective and a chosen copy. Defaults: everything off except the shadda
    // and the dagger alef, which start allowed, as their boxes start checked.
    ForcedOption<bool> SearchInTable;
    ForcedOption<bool> Exact;
    ForcedOption<bool> AllowShadda{true, true};
    ForcedOption<bool> AllowDaggerAlef{true, true};
    ForcedOption<bool> UnifyAlefs;
    ForcedOption<bool> UnifyWaws;
    ForcedOption<bool> UnifyHamzas;
    ForcedOption<bool> UnifyYaas;
    ForcedOption<bool> UnifyHaas;
    ForcedOption<bool> NumberSearch;
    ForcedOption<bool> IgnoreSpaces;
    // 0 not independent, 1 begins with, 2 ends with, 3 whole word, 4 extra before,
    // 5 extra after, 6 extra on both sides.
    ForcedOption<int> IndependenceMode;
    // While on, the word search keeps the forced mode between verses.
    bool ModeLock = false;

    // Options read straight from their check boxes (one copy).
    bool BetweenVerses = false;
    bool StarIsWordGroup = false;
    bool AllElementsTogether = true;
    bool SumLetterPositions = false;
    bool ReverseCount = false;

    // ---- the panel ------------------------------------------------------------------------

    // The check state of a box as the panel shows it (the chosen copy for forced options).
    bool checked(OptionControl control) const;
    // Whether a box can be clicked: exact mode disables the shadda, dagger alef and unification
    // boxes; `BetweenVerses` disables `SearchInTable`.
    bool enabled(OptionControl control) const;
    // The box whose state disables `control` (Exact or BetweenVerses), or nothing when it is
    // enabled.
    std::optional<OptionControl> disabledBy(OptionControl control) const;

    // The panel shows the root modes instead of this group in the root-search state;
    // `BetweenVerses` then says it works only with the last four root modes, and on the way back
    // takes a shorter form of its first hint.
    void setRootSearchState(bool on);
    bool rootSearchState() const { return rootSearchState_; }
    // The hint a box shows (empty when it has none).
    std::u16string_view hint(OptionControl control) const;

    // A click on a check box that leaves it `checked`. Writes both copies of its option and
    // applies the handler's further changes; returns what the rest of the program must do.
    ClickEffects click(OptionControl control, bool checked);
    // A click on the independence radio button with this Tag (0..6; others are ignored).
    ClickEffects clickIndependence(int tag);

    // The main menus «إحصاء الآيات» and «إحصاء الكلمات والحروف» (verse statistics, word and
    // letter statistics) are enabled
    // unless the search is confined to the table and the table is empty.
    bool statisticsMenusEnabled(bool verseTableEmpty) const;

    // ---- forced option scopes ---------------------------------------------------------------

    // Exact, whole-letter matching for a command whatever the user chose: exact on, no shadda
    // or dagger alef allowance, no unification, spaces count; with `withIndependence` also
    // whole words. `overlapBox`, when given, is the element-list window's overlap check box:
    // its state is remembered and it is cleared. The controls are not changed.
    void forceExact(bool withIndependence, bool* overlapBox = nullptr);
    // Puts back what forceExact changed, from the chosen copies.
    void restoreExact(bool withIndependence, bool* overlapBox = nullptr);

    // Loose matching for a fixed query: exact off, shadda and dagger alef allowed, no number
    // search, spaces count, mode 0, and the mode locked.
    void forceLoose();
    // Puts the effective options back from the chosen copies and unlocks the mode.
    void restoreLoose();

private:
    ForcedOption<bool>* optionOf(OptionControl control);
    const ForcedOption<bool>* optionOf(OptionControl control) const;

    bool unificationBoxesEnabled_ = true;
    bool rememberedOverlap_ = false;
    bool rootSearchState_ = false;
    bool leftRootSearchState_ = false;
};

// forceExact for the lifetime of the object.
class ForcedExactScope {
public:
    ForcedExactScope(SearchOptions& options, bool withIndependence, bool* overlapBox = nullptr);
    ~ForcedExactScope();
    ForcedExactScope(const ForcedExactScope&) = delete;
    ForcedExactScope& operator=(const ForcedExactScope&) = delete;

private:
    SearchOptions& options_;
    bool withIndependence_;
    bool* overlapBox_;
};

// forceLoose for the lifetime of the object.
class ForcedLooseScope {
public:
    explicit ForcedLooseScope(SearchOptions& options);
    ~ForcedLooseScope();
    ForcedLooseScope(const ForcedLooseScope&) = delete;
    ForcedLooseScope& operator=(const ForcedLooseScope&) = delete;

private:
    SearchOptions& options_;
};

// The letter sets of the classes "a".."o" of the current query (slot 0 is "a").
using LetterClassSlots = std::array<std::u16string, 15>;

// True when the text character `s` satisfies the query character `p` under the effective
// options: the same character, a unified pair, "؟" against any letter but the small yeh, or a
// letter-class symbol ("/", "\", ":", "|", "؛") or class placeholder "a".."o" against a member
// of its set. Unification is tested for each side on its own, so it is not transitive.
bool CharMatches(char16_t p, char16_t s, const SearchOptions& options,
                 const LetterClassSlots* classes = nullptr);

// The representative of the first switched-on unification set holding `c` (alefs, hamzas, yas,
// has, waws, in that order), else `c`. Compares letters as values, not as pattern against text.
char16_t CanonicalLetter(char16_t c, const SearchOptions& options);

} // namespace mizwar
