/*
 * Checks SearchOptions, which keeps for each option an effective copy that searches read and a
 * chosen copy that the panel shows, along with the controls that set them. click and
 * clickIndependence write both copies and return flags telling the caller what to redo. forceExact
 * and restoreExact, and a ForcedLooseScope for its lifetime, change the effective copies and later
 * give them back. CharMatches and CanonicalLetter apply the unification and letter-symbol rules to
 * one pattern character and one text character.
 */
#include "search/search_options.h"
#include "search_test_support.h"

#include <gtest/gtest.h>

namespace mizwar {
namespace {

using test::makeOptions;
using test::Opt;

// Fresh options allow shadda and dagger alef, use independence mode 0 and put all elements
// together, with the other listed switches off.
TEST(SearchOptions, StartWithTheDocumentedDefaults) {
    const SearchOptions o;
    EXPECT_TRUE(o.AllowShadda.effective && o.AllowShadda.chosen);
    EXPECT_TRUE(o.AllowDaggerAlef.effective && o.AllowDaggerAlef.chosen);
    EXPECT_FALSE(o.Exact.effective || o.SearchInTable.effective || o.NumberSearch.effective ||
                 o.IgnoreSpaces.effective || o.UnifyAlefs.effective);
    EXPECT_EQ(o.IndependenceMode.effective, 0);
    EXPECT_TRUE(o.AllElementsTogether);
    EXPECT_FALSE(o.BetweenVerses || o.StarIsWordGroup || o.SumLetterPositions || o.ReverseCount ||
                 o.ModeLock);
    EXPECT_TRUE(o.checked(OptionControl::AllowShadda));
    EXPECT_TRUE(o.enabled(OptionControl::UnifyAlefs));
}

TEST(SearchOptions, ControlsCarryTheirCaptionsAndHints) {
    // Sixteen check boxes are indexed by OptionControl, and seven independence buttons match modes
    // 0 to 6.
    ASSERT_EQ(OptionCheckBoxes().size(), 16u);
    ASSERT_EQ(IndependenceButtons().size(), 7u);
    const auto& exactBox = OptionCheckBoxes()[static_cast<int>(OptionControl::Exact)];
    EXPECT_EQ(test::show(exactBox.name), "exactBox");
    EXPECT_EQ(test::show(exactBox.caption), "مطابق");
    EXPECT_EQ(test::show(IndependenceButtons()[3].name), "independentBothButton");
    EXPECT_EQ(test::show(IndependenceButtons()[3].caption), "مستقل من الجهتين");

    SearchOptions o;
    EXPECT_EQ(test::show(o.hint(OptionControl::BetweenVerses)),
              "تفعيل البحث بين كل (آيات/سُور) القرآن الكريم أي المصحف كاملا كآية واحدة");
    // The BetweenVerses hint depends on the root-search state. It has one text before any state is
    // set, another in the root state, and a third once the root state is left.
    o.setRootSearchState(true);
    EXPECT_EQ(test::show(o.hint(OptionControl::BetweenVerses)),
              "يعمل مع الخيارات الأربعة الأخيرة فقط");
    o.setRootSearchState(false);
    EXPECT_EQ(test::show(o.hint(OptionControl::BetweenVerses)),
              "تفعيل البحث بين كل (آيات/سُور) القرآن الكريم");
    EXPECT_EQ(test::show(o.hint(OptionControl::UnifyHaas)), "تجاهل الفرق بين _ ه ة _");
}

// Ticking Exact unticks and greys out the shadda and dagger allowances and the five unifications.
// Unticking it ticks only the two allowances again: UnifyAlefs and UnifyHaas, ticked before, stay
// off but become enabled.
TEST(SearchOptions, ExactClearsAndDisablesTheAllowancesAndGivesBackOnlyTwo) {
    SearchOptions o;
    o.click(OptionControl::UnifyAlefs, true);
    o.click(OptionControl::UnifyHaas, true);
    o.click(OptionControl::Exact, true);
    EXPECT_TRUE(o.Exact.effective && o.Exact.chosen);
    for (auto c : {OptionControl::AllowShadda, OptionControl::AllowDaggerAlef,
                   OptionControl::UnifyAlefs, OptionControl::UnifyWaws, OptionControl::UnifyHamzas,
                   OptionControl::UnifyYaas, OptionControl::UnifyHaas}) {
        EXPECT_FALSE(o.checked(c));
        EXPECT_FALSE(o.enabled(c));
    }
    EXPECT_FALSE(o.AllowShadda.effective || o.UnifyAlefs.effective || o.UnifyHaas.effective);

    o.click(OptionControl::Exact, false);
    EXPECT_TRUE(o.checked(OptionControl::AllowShadda) && o.AllowShadda.effective);
    EXPECT_TRUE(o.checked(OptionControl::AllowDaggerAlef) && o.AllowDaggerAlef.effective);
    EXPECT_FALSE(o.checked(OptionControl::UnifyAlefs) || o.checked(OptionControl::UnifyHaas));
    EXPECT_TRUE(o.enabled(OptionControl::UnifyAlefs));
}

// IgnoreSpaces asks for the sorting search to be rerun, NumberSearch for the number signature to
// be cleared, and a mode button for the element list to be refreshed. ReverseCount does not ask
// for a rerun.
TEST(SearchOptions, ClicksWriteBothCopiesAndReportTheirEffects) {
    SearchOptions o;
    auto fx = o.click(OptionControl::IgnoreSpaces, true);
    EXPECT_TRUE(o.IgnoreSpaces.effective && o.IgnoreSpaces.chosen);
    EXPECT_TRUE(fx.rerunSortingSearch);

    fx = o.click(OptionControl::NumberSearch, true);
    EXPECT_TRUE(o.NumberSearch.chosen && fx.clearNumberSignature);

    fx = o.clickIndependence(4);
    EXPECT_EQ(o.IndependenceMode.effective, 4);
    EXPECT_EQ(o.IndependenceMode.chosen, 4);
    EXPECT_TRUE(fx.refreshElementList);
    o.clickIndependence(9); // no such button: nothing changes
    EXPECT_EQ(o.IndependenceMode.chosen, 4);

    fx = o.click(OptionControl::ReverseCount, true);
    EXPECT_TRUE(o.ReverseCount);
    EXPECT_FALSE(fx.rerunSortingSearch);
}

// While SearchInTable is on, the statistics menus are disabled when the argument is true. Ticking
// BetweenVerses clears SearchInTable in both copies, greys it out and enables those menus again,
// and unticking BetweenVerses enables the box once more.
TEST(SearchOptions, BetweenVersesClearsAndDisablesSearchInTable) {
    SearchOptions o;
    o.click(OptionControl::SearchInTable, true);
    EXPECT_FALSE(o.statisticsMenusEnabled(true));
    EXPECT_TRUE(o.statisticsMenusEnabled(false));

    const auto fx = o.click(OptionControl::BetweenVerses, true);
    EXPECT_TRUE(fx.rebuildRootBetweenVerses);
    EXPECT_FALSE(o.SearchInTable.effective || o.SearchInTable.chosen);
    EXPECT_FALSE(o.enabled(OptionControl::SearchInTable));
    EXPECT_TRUE(o.statisticsMenusEnabled(true));

    o.click(OptionControl::BetweenVerses, false);
    EXPECT_TRUE(o.enabled(OptionControl::SearchInTable));
}

// forceExact with true turns on exact matching, turns off the allowances, unifications and
// IgnoreSpaces, and sets mode 2 to 3, all in the effective copies only. It also writes false to
// the flag it is given. restoreExact puts each effective value back, mode 2 included, and here the
// flag comes back true.
TEST(SearchOptions, ForcedExactScopeChangesOnlyTheEffectiveCopiesAndUndoes) {
    SearchOptions o = makeOptions({Opt::Alefs, Opt::IgnoreSpaces}, 2);
    bool overlap = true;
    o.forceExact(true, &overlap);
    EXPECT_TRUE(o.Exact.effective);
    EXPECT_FALSE(o.AllowShadda.effective || o.AllowDaggerAlef.effective || o.UnifyAlefs.effective ||
                 o.IgnoreSpaces.effective);
    EXPECT_EQ(o.IndependenceMode.effective, 3);
    EXPECT_FALSE(overlap);
    // The panel still shows what the user chose.
    EXPECT_TRUE(o.checked(OptionControl::UnifyAlefs));
    EXPECT_FALSE(o.checked(OptionControl::Exact));

    o.restoreExact(true, &overlap);
    EXPECT_FALSE(o.Exact.effective);
    EXPECT_TRUE(o.AllowShadda.effective && o.UnifyAlefs.effective && o.IgnoreSpaces.effective);
    EXPECT_EQ(o.IndependenceMode.effective, 2);
    EXPECT_TRUE(overlap);

    // Without independence the mode is left alone both ways.
    o.IndependenceMode.effective = 5;
    o.forceExact(false);
    EXPECT_EQ(o.IndependenceMode.effective, 5);
    o.restoreExact(false);
    EXPECT_EQ(o.IndependenceMode.effective, 5);
}

// While the scope lives, exact, number and ignore-spaces matching are off, both allowances are on,
// ModeLock is set and the mode is 0. When the scope ends each effective value returns, mode 3
// included, and ModeLock is cleared.
TEST(SearchOptions, ForcedLooseScopeLocksTheModeUntilUndone) {
    SearchOptions o =
        makeOptions({Opt::Exact, Opt::NoShadda, Opt::NoDagger, Opt::Numbers, Opt::IgnoreSpaces}, 3);
    {
        ForcedLooseScope scope(o);
        EXPECT_FALSE(o.Exact.effective || o.NumberSearch.effective || o.IgnoreSpaces.effective);
        EXPECT_TRUE(o.AllowShadda.effective && o.AllowDaggerAlef.effective && o.ModeLock);
        EXPECT_EQ(o.IndependenceMode.effective, 0);
    }
    EXPECT_TRUE(o.Exact.effective && o.NumberSearch.effective && o.IgnoreSpaces.effective);
    EXPECT_FALSE(o.AllowShadda.effective || o.AllowDaggerAlef.effective || o.ModeLock);
    EXPECT_EQ(o.IndependenceMode.effective, 3);
}

// One CharMatches check: a pattern character, a text character, the options switched on, and the
// expected answer.
struct MatchCase {
    char16_t p;
    char16_t s;
    std::initializer_list<Opt> options;
    bool matches;
};

TEST(CharMatches, FollowsTheUnificationAndSymbolRules) {
    const MatchCase cases[] = {
        {u'أ', u'ا', {}, false},
        {u'أ', u'ا', {Opt::Alefs}, true},
        {u'أ', u'ٱ', {Opt::Alefs}, true},
        {u'أ', u'ء', {Opt::Hamzas}, true},
        {u'ئ', u'ؤ', {Opt::Hamzas}, true},
        {u'ا', u'ء', {Opt::Hamzas}, false},
        {u'أ', u'ا', {Opt::Alefs, Opt::Hamzas}, true},
        {u'أ', u'ء', {Opt::Alefs, Opt::Hamzas}, true},
        {u'ا', u'ء', {Opt::Alefs, Opt::Hamzas}, false}, // not transitive
        {u'ى', u'ي', {Opt::Yaas}, true},
        {u'ة', u'ه', {Opt::Haas}, true},
        {u'ؤ', u'و', {Opt::Waws}, true},
        {u'ؤ', u'و', {}, false},
        {u'؟', u'ب', {}, true},
        {u'؟', u'\u064E', {}, false},
        {u'؟', u' ', {}, false},
        {u'؟', u'\u06E6', {}, false},
        {u':', u'ب', {}, true},
        {u':', u'ا', {}, false},
        {u'|', u'ح', {}, true},
        {u'؛', u'ن', {}, true},
        {u'؛', u'ت', {}, false},
        {u'/', u'ى', {}, true},
        {u'/', u'ا', {}, false},
        {u'\\', u'ء', {}, true},
        {u'\\', u'ب', {}, false},
    };
    for (const auto& c : cases) {
        const SearchOptions o = makeOptions(c.options);
        EXPECT_EQ(CharMatches(c.p, c.s, o), c.matches)
            << test::show(std::u16string(1, c.p)) << " / " << test::show(std::u16string(1, c.s));
    }
    // Pattern letter b reads slot 1, so ت from بت matches and ث does not. a names another slot,
    // which does not hold ت.
    LetterClassSlots slots;
    slots[1] = u"بت";
    const SearchOptions o;
    EXPECT_TRUE(CharMatches(u'b', u'ت', o, &slots));
    EXPECT_FALSE(CharMatches(u'b', u'ث', o, &slots));
    EXPECT_FALSE(CharMatches(u'a', u'ت', o, &slots));
}

// When a letter belongs to more than one switched-on set, the first set decides. آ becomes ا with
// alefs and hamzas on but ء with hamzas alone, and ؤ becomes ء rather than و when hamzas and waws
// are both on. With no set on, a letter stays as it is.
TEST(CanonicalLetter, TakesTheFirstSwitchedOnSet) {
    EXPECT_EQ(CanonicalLetter(u'آ', makeOptions({Opt::Alefs, Opt::Hamzas})), u'ا');
    EXPECT_EQ(CanonicalLetter(u'آ', makeOptions({Opt::Hamzas})), u'ء');
    EXPECT_EQ(CanonicalLetter(u'ؤ', makeOptions({Opt::Hamzas, Opt::Waws})), u'ء');
    EXPECT_EQ(CanonicalLetter(u'ؤ', makeOptions({Opt::Waws})), u'و');
    EXPECT_EQ(CanonicalLetter(u'ى', makeOptions({Opt::Yaas})), u'ي');
    EXPECT_EQ(CanonicalLetter(u'ة', makeOptions({Opt::Haas})), u'ه');
    EXPECT_EQ(CanonicalLetter(u'أ', makeOptions()), u'أ');
}

} // namespace
} // namespace mizwar
