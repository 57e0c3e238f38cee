/*
 * Holds the captions and hints of the options panel, the logic behind its check boxes and radio
 * buttons, the scopes that force exact or loose matching for one command, and the letter
 * comparison the matcher uses. Sixteen boxes map to SearchOptions members: eleven through the
 * ForcedOption pairs that optionOf reaches, and five as plain bools. A click writes both copies of
 * an option. forceExact and forceLoose write only the effective copies, which CharMatches and
 * CanonicalLetter read. The restore calls copy the chosen values back, so each force must be
 * paired with its restore, as the two scope classes do.
 */
#include "search/search_options.h"

#include "counting/letter_classes.h"
#include "search/char_flags.h"

namespace mizwar {

namespace {

// One row per OptionControl, in the enum's order. hint() indexes this array by the enum value, so
// a box added to the enum needs its row at the same position here.
constexpr OptionControlText kCheckBoxes[] = {
    {u"searchInTableBox", u"البحث في الجدول", u"تفعيل البحث في آيات الجدول فقط"},
    {u"exactBox", u"مطابق", u""},
    {u"allowShaddaBox", u"السماح بالشدة",
     u"السماح بالشدة لـ ( الحرف أو الرمز '؟' أو الرقم ) المشكل بغير الشدة"},
    {u"allowDaggerAlefBox", u"الألف الخنجرية", u"السماح بالألف الخنجـرية"},
    {u"unifyAlefsBox", u"توحيد الألفات", u" تجاهل الفرق بين _ أ إ آ ا _"},
    {u"unifyWawsBox", u"توحيد الواوات", u"تجاهل الفرق بين _ و ؤ _"},
    {u"unifyHamzasBox", u"توحيد الهمزات", u"تجاهل الفرق بين _ ء أ إ آ ئ ؤ _"},
    {u"unifyYaasBox", u"توحيد الياءات", u"تجاهل الفرق بين _ ي ى ئ _"},
    {u"unifyHaasBox", u"توحيد الهاءات", u"تجاهل الفرق بين _ ه ة _"},
    {u"numberSearchBox", u"البحث بالأرقام",
     u"يمكن استخدام الأرقام من 1 إلى 9 على الترتيب أي لا نستخدم 2 حتى نستخدم 1 وهكذا مثال: "
     u"م1ت1ن فنتحصل على : يَمُوتُونَ  تَمُوتُونَ  بِمَيِّتِينَ أي الحرف الذي قبل التاء هو نفسه "
     u"الذي بعد التاء"},
    {u"ignoreSpacesBox", u"تجاهل المسافات", u"يجعل البحث في القرآن كأنه كلمة واحدة"},
    {u"betweenVersesBox", u"بين الآيات/السور",
     u"تفعيل البحث بين كل (آيات/سُور) القرآن الكريم أي المصحف كاملا كآية واحدة"},
    {u"starIsWordGroupBox", u"* مجموعة كلمات", u"يعتبر رمز النجمة مجموعة كلمات بين المسافات "},
    {u"allElementsTogetherBox", u"معا عند البحث بالنقطة",
     u"يعمل فقط مع مربع البحث الرئيسي ومع مربع البحث في جدول الكلمات (عند نزع التأشير يصبح "
     u"معناه أحد العناصر على الأقل)"},
    {u"sumLetterPositionsBox", u"جمع مواقع الحروف",
     u"هذا الخيار يخص إحصاء الآيات التي تحوي كل الحروف ...  و أحد الحروف... فقط (Alt+F9 و "
     u"Alt+F10 و Alt+F11)"},
    {u"reverseCountBox", u"العد العكسي",
     u"يخص كل ما يبدأ ب: -البحث عن- في قائمة -إحصاء الكلمات والحروف- بالإضافة إلى النقر "
     u"المزدوج على جدول الآيات/السور"},
};

// Indexed by Tag, which is also the IndependenceMode value. Row 0 is mode 0 and row 3 is the
// whole-word mode, matching the 0..6 range that clickIndependence accepts.
constexpr OptionControlText kIndependenceButtons[] = {
    {u"notIndependentButton", u"غير مستقل من الجهتين",
     u"عرض النص بدون زيادة أو بزيادة من اليمين أو بزيادة من اليسار أو بزيادة من اليمين واليسار "
     u"معا"},
    {u"independentRightButton", u"مستقل يمين (تبدأ بـ)", u""},
    {u"independentLeftButton", u"مستقل شمال (تنتهي بـ)", u""},
    {u"independentBothButton", u"مستقل من الجهتين", u""},
    {u"extraRightButton", u"الزائد يمين", u"عرض النص الذي به زيادة عن ما طلب وهذا من اليمين فقط"},
    {u"extraLeftButton", u"الزائد شمال", u"عرض النص الذي به زيادة عن ما طلب وهذا من الشمال فقط"},
    {u"extraBothButton", u"الزائد من الجهتين",
     u"عرض النص الذي به زيادة عن ما طلب وهذا من اليمين والشمال معا"},
};

} // namespace

std::span<const OptionControlText> OptionCheckBoxes() {
    return kCheckBoxes;
}
std::span<const OptionControlText> IndependenceButtons() {
    return kIndependenceButtons;
}

// ---- panel state --------------------------------------------------------------------------------

ForcedOption<bool>* SearchOptions::optionOf(OptionControl control) {
    // The const overload does the mapping. The const_cast only removes the const that
    // std::as_const added, since the object reached here is not const.
    return const_cast<ForcedOption<bool>*>(std::as_const(*this).optionOf(control));
}

// Covers the eleven options that have an effective and a chosen copy. The five single-copy boxes
// from BetweenVerses on, and any other value, give nullptr, which checked and click test for.
const ForcedOption<bool>* SearchOptions::optionOf(OptionControl control) const {
    switch (control) {
    case OptionControl::SearchInTable:
        return &SearchInTable;
    case OptionControl::Exact:
        return &Exact;
    case OptionControl::AllowShadda:
        return &AllowShadda;
    case OptionControl::AllowDaggerAlef:
        return &AllowDaggerAlef;
    case OptionControl::UnifyAlefs:
        return &UnifyAlefs;
    case OptionControl::UnifyWaws:
        return &UnifyWaws;
    case OptionControl::UnifyHamzas:
        return &UnifyHamzas;
    case OptionControl::UnifyYaas:
        return &UnifyYaas;
    case OptionControl::UnifyHaas:
        return &UnifyHaas;
    case OptionControl::NumberSearch:
        return &NumberSearch;
    case OptionControl::IgnoreSpaces:
        return &IgnoreSpaces;
    default:
        return nullptr;
    }
}

bool SearchOptions::checked(OptionControl control) const {
    // Forced options answer with their chosen copy, so a box keeps showing the user's choice while
    // a forced scope has changed the effective value.
    if (const auto* option = optionOf(control))
        return option->chosen;
    switch (control) {
    case OptionControl::BetweenVerses:
        return BetweenVerses;
    case OptionControl::StarIsWordGroup:
        return StarIsWordGroup;
    case OptionControl::AllElementsTogether:
        return AllElementsTogether;
    case OptionControl::SumLetterPositions:
        return SumLetterPositions;
    case OptionControl::ReverseCount:
        return ReverseCount;
    default:
        return false;
    }
}

bool SearchOptions::enabled(OptionControl control) const {
    // The seven allowance and unification boxes follow unificationBoxesEnabled_, which only an
    // Exact click changes. Every box other than these seven and SearchInTable is always enabled.
    switch (control) {
    case OptionControl::AllowShadda:
    case OptionControl::AllowDaggerAlef:
    case OptionControl::UnifyAlefs:
    case OptionControl::UnifyWaws:
    case OptionControl::UnifyHamzas:
    case OptionControl::UnifyYaas:
    case OptionControl::UnifyHaas:
        return unificationBoxesEnabled_;
    case OptionControl::SearchInTable:
        return !BetweenVerses;
    default:
        return true;
    }
}

std::optional<OptionControl> SearchOptions::disabledBy(OptionControl control) const {
    // Only two answers are possible. SearchInTable is disabled only by BetweenVerses, and any
    // other disabled box is one of the seven that Exact governs.
    if (enabled(control))
        return std::nullopt;
    return control == OptionControl::SearchInTable ? OptionControl::BetweenVerses
                                                   : OptionControl::Exact;
}

void SearchOptions::setRootSearchState(bool on) {
    // leftRootSearchState_ is set on an on-to-off change and never cleared here, so after the
    // first exit from the root state the BetweenVerses hint keeps its ordinary-state form. Calling
    // with off while already off sets nothing.
    if (rootSearchState_ && !on)
        leftRootSearchState_ = true;
    rootSearchState_ = on;
}

std::u16string_view SearchOptions::hint(OptionControl control) const {
    // The root state is tested before the left flag. Example: on, then off, gives the
    // ordinary-state hint; on again gives the root-state hint.
    if (control == OptionControl::BetweenVerses && rootSearchState_)
        return kBetweenVersesHintRootState;
    if (control == OptionControl::BetweenVerses && leftRootSearchState_)
        return kBetweenVersesHintOrdinaryState;
    return kCheckBoxes[static_cast<int>(control)].hint;
}

ClickEffects SearchOptions::click(OptionControl control, bool isChecked) {
    // Most clicks ask for the word-sorting search to run again. The three boxes that are read only
    // where they are used switch this back off.
    ClickEffects effects;
    effects.rerunSortingSearch = true;
    switch (control) {
    case OptionControl::Exact: {
        Exact.set(isChecked);
        // Exact matching leaves no room for the allowances: switching it on clears them,
        // switching it off gives back the shadda and dagger alef allowances but no unification.
        const bool loose = !isChecked;
        // set() also writes the chosen copies, so the unification choices held before Exact was
        // checked are overwritten rather than kept for later. Example: checking gives loose false,
        // which clears all seven options and disables their boxes.
        AllowShadda.set(loose);
        AllowDaggerAlef.set(loose);
        UnifyAlefs.set(false);
        UnifyWaws.set(false);
        UnifyHamzas.set(false);
        UnifyYaas.set(false);
        UnifyHaas.set(false);
        unificationBoxesEnabled_ = loose;
        break;
    }
    case OptionControl::NumberSearch:
        NumberSearch.set(isChecked);
        effects.clearNumberSignature = true;
        break;
    case OptionControl::BetweenVerses:
        // Unchecking changes only this flag. SearchInTable stays off until it is clicked, and the
        // root between-verses strings are rebuilt only when the box is switched on.
        BetweenVerses = isChecked;
        if (isChecked) {
            SearchInTable.set(false); // the whole text is searched, never only the table
            effects.rebuildRootBetweenVerses = true;
        }
        break;
    case OptionControl::AllElementsTogether:
        AllElementsTogether = isChecked;
        break;
    // These boxes are read where they are used; clicking them runs nothing.
    case OptionControl::StarIsWordGroup:
        StarIsWordGroup = isChecked;
        effects.rerunSortingSearch = false;
        break;
    case OptionControl::SumLetterPositions:
        SumLetterPositions = isChecked;
        effects.rerunSortingSearch = false;
        break;
    case OptionControl::ReverseCount:
        ReverseCount = isChecked;
        effects.rerunSortingSearch = false;
        break;
    default:
        // The remaining two-copy options (SearchInTable, the allowances, the unifications and
        // IgnoreSpaces) have both copies written through optionOf. A control that optionOf does
        // not map is ignored.
        if (auto* option = optionOf(control))
            option->set(isChecked);
        break;
    }
    return effects;
}

ClickEffects SearchOptions::clickIndependence(int tag) {
    ClickEffects effects;
    // An out-of-range Tag changes nothing and returns all flags false, so no search is rerun.
    if (tag < 0 || tag > 6)
        return effects;
    IndependenceMode.set(tag);
    effects.rerunSortingSearch = true;
    effects.refreshElementList = true;
    return effects;
}

bool SearchOptions::statisticsMenusEnabled(bool verseTableEmpty) const {
    // Reads the chosen copy, so a scope that forces SearchInTable does not change the menus.
    // Example: a table search checked over an empty table gives false; every other combination
    // gives true.
    return !(SearchInTable.chosen && verseTableEmpty);
}

// ---- forced scopes ------------------------------------------------------------------------------

void SearchOptions::forceExact(bool withIndependence, bool* overlapBox) {
    // Only effective copies are written, so checked() and the boxes keep showing the user's
    // choices. NumberSearch and SearchInTable are left as they are.
    Exact.effective = true;
    AllowShadda.effective = false;
    AllowDaggerAlef.effective = false;
    UnifyAlefs.effective = false;
    UnifyWaws.effective = false;
    UnifyHamzas.effective = false;
    UnifyYaas.effective = false;
    UnifyHaas.effective = false;
    IgnoreSpaces.effective = false;
    if (overlapBox) {
        // There is one remembered slot, so the state put back later is the one saved by the latest
        // forceExact that was given a box.
        rememberedOverlap_ = *overlapBox;
        *overlapBox = false;
    }
    // Mode 3 is the whole-word mode.
    if (withIndependence)
        IndependenceMode.effective = 3;
}

void SearchOptions::restoreExact(bool withIndependence, bool* overlapBox) {
    // Expects the same withIndependence and overlapBox as the matching forceExact.
    // ForcedExactScope stores them so that its destructor passes the same values.
    Exact.restore();
    AllowShadda.restore();
    AllowDaggerAlef.restore();
    UnifyAlefs.restore();
    UnifyWaws.restore();
    UnifyHamzas.restore();
    UnifyYaas.restore();
    UnifyHaas.restore();
    IgnoreSpaces.restore();
    if (overlapBox)
        *overlapBox = rememberedOverlap_;
    if (withIndependence)
        IndependenceMode.restore();
}

void SearchOptions::forceLoose() {
    // The unification options are not touched, so the user's unification choices still apply to
    // the fixed query.
    Exact.effective = false;
    AllowDaggerAlef.effective = true;
    AllowShadda.effective = true;
    NumberSearch.effective = false;
    IgnoreSpaces.effective = false;
    IndependenceMode.effective = 0;
    // ModeLock tells excluded() and the between-verses pass not to restore IndependenceMode from
    // its chosen copy, which would undo the forced mode 0.
    ModeLock = true;
}

void SearchOptions::restoreLoose() {
    // Puts back more than forceLoose wrote: SearchInTable is also reset from its chosen copy.
    Exact.restore();
    IndependenceMode.restore();
    NumberSearch.restore();
    IgnoreSpaces.restore();
    SearchInTable.restore();
    AllowShadda.restore();
    AllowDaggerAlef.restore();
    ModeLock = false;
}

ForcedExactScope::ForcedExactScope(SearchOptions& options, bool withIndependence, bool* overlapBox)
    : options_(options), withIndependence_(withIndependence), overlapBox_(overlapBox) {
    // Keeps the arguments so that the destructor undoes exactly what was forced, including on an
    // early return or an exception.
    options_.forceExact(withIndependence_, overlapBox_);
}

ForcedExactScope::~ForcedExactScope() {
    options_.restoreExact(withIndependence_, overlapBox_);
}

ForcedLooseScope::ForcedLooseScope(SearchOptions& options) : options_(options) {
    options_.forceLoose();
}

ForcedLooseScope::~ForcedLooseScope() {
    options_.restoreLoose();
}

// ---- letter comparison --------------------------------------------------------------------------

namespace {

// Maps the five letter-class symbols of the query language to their letter sets. Any other
// character gives an empty view.
std::u16string_view classSetOf(char16_t p) {
    switch (p) {
    case u'/':
        return JoiningLetters;
    case u'\\':
        return NonJoiningWithHamza;
    case u':':
        return DottedLetters;
    case u'|':
        return UndottedLetters;
    case u'\u061B':
        return OneDotLetters;
    default:
        return {};
    }
}

// A unification applies only when both characters lie in the same set. The test is repeated per
// set, so a character found in two sets pairs with the members of either.
bool bothIn(std::u16string_view set, char16_t p, char16_t s) {
    return InSet(set, p) && InSet(set, s);
}

} // namespace

bool CharMatches(char16_t p, char16_t s, const SearchOptions& options,
                 const LetterClassSlots* classes) {
    // The tests run in order: identity first, then the switched-on unifications, then the query
    // symbols in p.
    if (p == s)
        return true;
    if (options.UnifyAlefs.effective && bothIn(AlefSet, p, s))
        return true;
    if (options.UnifyHamzas.effective && bothIn(HamzaSet, p, s))
        return true;
    if (options.UnifyYaas.effective && bothIn(YaaSet, p, s))
        return true;
    if (options.UnifyHaas.effective && bothIn(HaaSet, p, s))
        return true;
    if (options.UnifyWaws.effective && bothIn(WawSet, p, s))
        return true;
    if (p == search_chars::kAnyLetter)
        return search_chars::isLetter(s) && s != kSmallYeh;
    if (search_chars::isLetterClassSymbol(p))
        return InSet(classSetOf(p), s);
    // Placeholders 'a'..'o' index slots 0..14, so 'c' reads slot 2. Without a classes pointer a
    // placeholder matches only itself, through the identity test above.
    if (search_chars::isLetterPlaceholder(p) && classes)
        return InSet((*classes)[p - u'a'], s);
    return false;
}

char16_t CanonicalLetter(char16_t c, const SearchOptions& options) {
    // The sets are tried in a fixed order, and the first switched-on set holding c decides. A
    // character in both AlefSet and HamzaSet, with both unifications on, becomes kAlef.
    if (options.UnifyAlefs.effective && InSet(AlefSet, c))
        return kAlef;
    if (options.UnifyHamzas.effective && InSet(HamzaSet, c))
        return kHamza;
    if (options.UnifyYaas.effective && InSet(YaaSet, c))
        return kYaa;
    if (options.UnifyHaas.effective && InSet(HaaSet, c))
        return kHaa;
    if (options.UnifyWaws.effective && InSet(WawSet, c))
        return kWaw;
    return c;
}

} // namespace mizwar
