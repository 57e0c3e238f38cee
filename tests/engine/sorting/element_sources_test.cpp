// The elements the sorting window reads other than words: the items of tag strings by statistics
// kind, root entries, connected segments under a code scheme, and the letters of a selected text;
// each filled through the one filler with its kind word on the information bar.

#include "sorting/element_fill.h"
#include "sorting/element_sources.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace mizwar {
namespace {

using Items = std::vector<std::u16string>;
using K = StatisticsKind;

Items itemsOf(const std::vector<std::u16string_view>& views) {
    return Items(views.begin(), views.end());
}

// Three tag strings, the last on a line of its own: a prefix and a root; a prefix, a root and
// three suffixes; "هَا" before the root and as the last morpheme, and once more among the codes.
// صف, عد, ذك and صد1 are attribute codes no kind lists.
constexpr std::u16string_view kTags = u"/ب/سمي/./حج/سق/سم/هز1/صف/رد/ج2/ "
                                      u"/ف/رهب/وْ/نِ/ي/./د/د1/ضم/عد/ذك/\n"
                                      u"/هَا/أنتم/هَا/./هَا/صد1/تن/";

TEST(TagItems, EachStatisticsKindListsItsItems) {
    const Items special{u"سمي", u"هَا", u"ضم"};
    struct Case {
        K kind;
        Items expected;
    };
    const Case cases[] = {
        {K::Prefixes, {u"ب", u"ف", u"هَا"}},
        // The codes after the "." are never morphemes: neither هَا nor تن there is a suffix.
        {K::Suffixes, {u"وْ", u"نِ", u"ي", u"هَا"}},
        {K::Affixes, {u"ب", u"ف", u"وْ", u"نِ", u"ي", u"هَا", u"هَا"}},
        {K::Morphemes, {u"ب", u"سمي", u"ف", u"رهب", u"وْ", u"نِ", u"ي", u"هَا", u"أنتم", u"هَا"}},
        {K::Codes, {u"حج", u"سق", u"سم", u"هز1", u"رد", u"ج2", u"د", u"د1", u"ضم", u"هَا", u"تن"}},
        {K::All, {u"ب", u"سمي", u"حج", u"سق", u"سم", u"هز1", u"رد",   u"ج2", u"ف",  u"رهب", u"وْ",
                  u"نِ", u"ي",   u"د",  u"د1", u"ضم", u"هَا",  u"أنتم", u"هَا", u"هَا", u"تن"}},
        {K::Special, {u"سمي", u"ضم", u"هَا", u"هَا", u"هَا"}},
        {K::Roots, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(itemsOf(TagItems(kTags, c.kind, special)), c.expected)
            << static_cast<int>(c.kind);
    // No special list: nothing is special.
    EXPECT_TRUE(TagItems(kTags, K::Special).empty());
    // Entries longer than four units are found as well as short ones, and only whole items.
    const Items longer{u"مستقيم", u"ب46", u"مستق"};
    EXPECT_EQ(itemsOf(TagItems(u"/ب/مستقيم/./ب46/ب4/ /مستقيمة/./", K::Special, longer)),
              (Items{u"مستقيم", u"ب46"}));
}

TEST(TagItems, TheExcludedCodesAreNeverListed) {
    std::u16string tags;
    for (const std::u16string_view code : ExcludedTagCodes())
        tags += u"/ب/./" + std::u16string(code) + u"/ ";
    EXPECT_EQ(ExcludedTagCodes().size(), 11u);
    EXPECT_TRUE(TagItems(tags, K::Codes).empty());
    EXPECT_EQ(TagItems(tags, K::All).size(), 11u); // only the eleven ب
    // The special list may still ask for one of them.
    const Items special{u"فض"};
    EXPECT_EQ(itemsOf(TagItems(tags, K::Special, special)), Items{u"فض"});
}

TEST(TagItems, EveryListedAffixIsFoundAsAMorpheme) {
    EXPECT_EQ(TagPrefixes().size(), 14u);
    EXPECT_EQ(TagSuffixes().size(), 34u);
    // Each prefix before a root, each suffix after one: the prefix kind finds exactly the
    // prefixes, the suffix kind exactly the suffixes.
    std::u16string prefixed, suffixed;
    Items prefixes, suffixes;
    for (const std::u16string_view p : TagPrefixes()) {
        prefixed += u"/" + std::u16string(p) + u"/كتب/./سم/ ";
        prefixes.emplace_back(p);
    }
    for (const std::u16string_view s : TagSuffixes()) {
        suffixed += u"/كتب/" + std::u16string(s) + u"/./فع/ ";
        suffixes.emplace_back(s);
    }
    EXPECT_EQ(itemsOf(TagItems(prefixed, K::Prefixes)), prefixes);
    EXPECT_EQ(itemsOf(TagItems(suffixed, K::Suffixes)), suffixes);
    EXPECT_TRUE(TagItems(suffixed, K::Prefixes).empty());
    // هَا is not among the 34: after a root, as the last morpheme, it still is a suffix.
    EXPECT_EQ(itemsOf(TagItems(u"/كتب/هَا/./فع/", K::Suffixes)), Items{u"هَا"});
    EXPECT_TRUE(TagItems(u"/كتب/هَا/./فع/", K::Prefixes).empty());
}

struct Fill {
    CountingOptions counting;
    ScriptedPrompts prompts;
    ElementTable table;
    ElementMeasure measure() const { return {counting, {}}; }
};

// The letters of a text: Arabic letters from hamza to yeh, the tatweel left out.
std::int64_t plainLetters(std::u16string_view text) {
    std::int64_t n = 0;
    for (const char16_t c : text)
        n += c >= u'\u0621' && c <= u'\u064A' && c != u'\u0640' ? 1 : 0;
    return n;
}

// The distinct items of a list in order of first appearance, with their counts.
struct Tally {
    Items order;
    std::map<std::u16string, std::int64_t> counts;
    explicit Tally(const Items& items) {
        for (const auto& i : items)
            if (counts[i]++ == 0)
                order.push_back(i);
    }
    std::int64_t weightedLetters() const {
        std::int64_t s = 0;
        for (const auto& [item, n] : counts)
            s += plainLetters(item) * n;
        return s;
    }
};

TEST(TagItems, ASummaryOfAllItemsCarriesTheKindCaptionOnTheBar) {
    Fill f;
    const auto source = ElementSource::rootStatistics(K::All);
    ASSERT_TRUE(
        FillFromSource(f.table, kTags, 0, source, FillMode::Summary, f.measure(), f.prompts));
    const Tally tally(itemsOf(TagItems(kTags, K::All)));
    ASSERT_EQ(f.table.rows.size(), tally.order.size());
    for (std::size_t i = 0; i < tally.order.size(); ++i) {
        EXPECT_EQ(f.table.rows[i].element, tally.order[i]);
        EXPECT_EQ(f.table.rows[i].repetition, tally.counts.at(tally.order[i]));
    }
    // 21 items, هَا three times: 19 distinct. Digits are no letters: "هز1" measures 2.
    EXPECT_EQ(tally.order.size(), 19u);
    EXPECT_EQ(f.table.infoBar,
              u"الكل 21    النوع 19    الحروف " + ElementNumberText(tally.weightedLetters()));
    EXPECT_TRUE(f.table.rootMode);
    EXPECT_TRUE(f.table.tagKind);
    EXPECT_EQ(f.table.elementHeader(), u"الجذر");
}

TEST(TagItems, OnePerOccurrenceOfTheSuffixes) {
    Fill f;
    const auto source = ElementSource::rootStatistics(K::Suffixes);
    ASSERT_TRUE(FillFromSource(f.table, kTags, 0, source, FillMode::EachOccurrence, f.measure(),
                               f.prompts));
    ASSERT_EQ(f.table.rows.size(), 4u);
    EXPECT_EQ(f.table.rows[3].element, u"هَا");
    EXPECT_EQ(f.table.rows[3].orderKey, 4);
    EXPECT_TRUE(f.table.unmerged);
    EXPECT_EQ(f.table.columnsShown, 4);
    // وْ 1, نِ 1, ي 1, هَا 2.
    EXPECT_EQ(f.table.infoBar, u"لواحق 4    الحروف 5");
}

TEST(TagItems, AnEmptySpecialListFindsNothingAndKeepsTheTable) {
    Fill f;
    ASSERT_TRUE(FillSummary(f.table, u"قال ربي", 0, f.measure(), f.prompts));
    const std::u16string bar = f.table.infoBar;
    EXPECT_FALSE(FillFromSource(f.table, kTags, 0, ElementSource::rootStatistics(K::Special),
                                FillMode::Summary, f.measure(), f.prompts));
    EXPECT_EQ(f.prompts.notices(), Items{u"لا يوجد نتائج"});
    EXPECT_EQ(f.table.rows.size(), 2u);
    EXPECT_EQ(f.table.infoBar, bar);
    EXPECT_FALSE(f.table.rootMode);
}

TEST(RootEntries, AnEntryOfTwoBasesIsOneElement) {
    const std::u16string roots = u"الله إنّ/ما رحم\nيوم/إذ  رحم\r\nيا/أي";
    EXPECT_EQ(itemsOf(RootEntries(roots)),
              (Items{u"الله", u"إنّ/ما", u"رحم", u"يوم/إذ", u"رحم", u"يا/أي"}));
    EXPECT_EQ(itemsOf(RootEntries(roots, 5)),
              (Items{u"إنّ/ما", u"رحم", u"يوم/إذ", u"رحم", u"يا/أي"}));

    Fill f;
    ASSERT_TRUE(FillFromSource(f.table, roots, 0, ElementSource::rootStatistics(K::Roots),
                               FillMode::Summary, f.measure(), f.prompts));
    ASSERT_EQ(f.table.rows.size(), 5u);
    EXPECT_EQ(f.table.rows[1].element, u"إنّ/ما");
    EXPECT_EQ(f.table.rows[1].measure, 4); // the slash and the shadda are no letters
    EXPECT_EQ(f.table.rows[2].repetition, 2);
    const Tally tally(Items{u"الله", u"إنّ/ما", u"رحم", u"يوم/إذ", u"رحم", u"يا/أي"});
    EXPECT_EQ(f.table.infoBar,
              u"جذور 6    النوع 5    الحروف " + ElementNumberText(tally.weightedLetters()));
    EXPECT_TRUE(f.table.rootMode);
    EXPECT_FALSE(f.table.tagKind);
}

TEST(Segments, UnderEachSchemeNameOfTheWindow) {
    struct Case {
        std::u16string scheme;
        std::u16string text;
        Items expected;
    };
    const Case cases[] = {
        {u"حساب التجزئة", u"بِسْمِ", {u"بسم"}},
        {u"عدد التجزئات", u"ء", {u"ء"}},
        {u"حساب التجزئة", u"شطءه", {u"شط", u"ء", u"ه"}},
        {u"عدد التجزئات 1", u"شطءه", {u"شطءه"}},
        {u"حساب التجزئة 2", u"شطءه", {u"شطءه"}},
        {u"حساب التجزئة 3", u"جاءوا", {u"جاء", u"و", u"ا"}},
        // The alef wasla of a typed text is an alef, not dropped.
        {u"حساب التجزئة", u"ٱللَّهِ", {u"ٱ", u"لله"}},
        // A line break ends a segment as a space does.
        {u"حساب التجزئة", u"قال\nبل", {u"قا", u"ل", u"بل"}},
    };
    for (const Case& c : cases) {
        const auto segments = SegmentsUnderScheme(c.text, c.scheme);
        ASSERT_TRUE(segments.has_value());
        EXPECT_EQ(*segments, c.expected) << c.text.size();
    }
    EXPECT_FALSE(SegmentsUnderScheme(u"بسم", u"حساب الجمل").has_value());
}

TEST(Segments, SummaryAndOnePerOccurrenceThroughTheFiller) {
    Fill f;
    const std::u16string text = u"بسم الله بسم";
    const auto source = ElementSource::segments(u"حساب التجزئة");
    ASSERT_TRUE(
        FillFromSource(f.table, text, 0, source, FillMode::Summary, f.measure(), f.prompts));
    ASSERT_EQ(f.table.rows.size(), 3u);
    EXPECT_EQ(f.table.rows[0].element, u"بسم");
    EXPECT_EQ(f.table.rows[0].repetition, 2);
    EXPECT_EQ(f.table.rows[1].element, u"ا");
    EXPECT_EQ(f.table.rows[2].element, u"لله");
    EXPECT_EQ(f.table.infoBar,
              u"الكلمات 4    النوع 3    الحروف " + ElementNumberText(plainLetters(text)));
    EXPECT_FALSE(f.table.rootMode);

    ASSERT_TRUE(
        FillFromSource(f.table, text, 0, source, FillMode::EachOccurrence, f.measure(), f.prompts));
    ASSERT_EQ(f.table.rows.size(), 4u);
    EXPECT_EQ(f.table.rows[3].element, u"بسم");
    EXPECT_EQ(f.table.rows[3].sequence, 4);
    EXPECT_EQ(f.table.infoBar, u"الكلمات 4    الحروف " + ElementNumberText(plainLetters(text)));
    EXPECT_TRUE(f.prompts.notices().empty());
}

TEST(Segments, AnUnknownSchemeFindsNothingAndKeepsTheTable) {
    Fill f;
    ASSERT_TRUE(FillSummary(f.table, u"قال ربي قال", 0, f.measure(), f.prompts));
    const std::vector<ElementRow> before = f.table.rows;
    const std::u16string bar = f.table.infoBar;
    for (const FillMode mode : {FillMode::Summary, FillMode::EachOccurrence})
        EXPECT_FALSE(FillFromSource(f.table, u"بسم الله", 0, ElementSource::segments(u"حساب الجمل"),
                                    mode, f.measure(), f.prompts));
    EXPECT_EQ(f.prompts.notices(), Items(2, u"لا يوجد نتائج"));
    ASSERT_EQ(f.table.rows.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(f.table.rows[i].element, before[i].element);
    EXPECT_EQ(f.table.infoBar, bar);
    EXPECT_EQ(f.table.columnsShown, 5);
}

TEST(TextLetters, EveryLetterOfTheSelectionIsARow) {
    Fill f;
    f.counting.columnMeasure = ColumnMeasureChoice::Dots;
    const std::u16string text = u"فِيهِۦ هُدًى ١٢";
    ASSERT_TRUE(FillTextLetters(f.table, text, f.measure(), f.prompts));
    std::u16string letters;
    std::int64_t n = 0;
    for (const ElementRow& r : f.table.rows) {
        letters += r.element;
        EXPECT_EQ(r.sequence, ++n);
        EXPECT_EQ(r.orderKey, n);
        EXPECT_EQ(r.repetition, 1);
    }
    // The test's own pick: the Arabic letters of the text, in order.
    std::u16string expected;
    for (const char16_t c : text)
        if (plainLetters(std::u16string_view(&c, 1)) == 1)
            expected += c;
    EXPECT_EQ(letters, expected);
    EXPECT_EQ(letters, u"فيههدى");
    EXPECT_TRUE(f.table.unmerged);
    EXPECT_FALSE(f.table.lettersMode);
    EXPECT_EQ(f.table.columnsShown, 4);
    // ف 1, ي 2, ه 0, ه 0, د 0, ى 0.
    EXPECT_EQ(f.table.infoBar, u"عدد الحروف 6    النقط 3");

    // Marks, digits and spaces alone: nothing, and the table stays.
    EXPECT_FALSE(FillTextLetters(f.table, u"َ ١٢ ۦ", f.measure(), f.prompts));
    EXPECT_EQ(f.prompts.notices(), Items{u"لا يوجد نتائج"});
    EXPECT_EQ(f.table.rows.size(), 6u);
}

TEST(DistinctCounter, ShortAndLongElementsAreToldApart) {
    // Elements of one to seven units sharing their beginnings, many times over, in a mixed order:
    // the counter agrees with a map of the test's own.
    const Items pool{u"ب",  u"بب", u"ببب",  u"بببب",  u"ببببب", u"بببببب", u"ببببببب",
                     u"بت", u"تب", u"بتبت", u"بتبتب", u"هز1",   u"هز2",    u"1هز"};
    std::vector<std::u16string_view> occurrences;
    for (std::size_t i = 0; i < 5000; ++i)
        occurrences.push_back(pool[(i * 7 + i / 13) % pool.size()]);
    const Tally tally{Items(occurrences.begin(), occurrences.end())};
    const auto distinct = CountDistinct(occurrences);
    ASSERT_EQ(distinct.size(), tally.order.size());
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        EXPECT_EQ(distinct[i].element, tally.order[i]);
        EXPECT_EQ(distinct[i].count, tally.counts.at(tally.order[i]));
    }
}

} // namespace
} // namespace mizwar
