// The connected segments of a text under each variant of the rule, worked out letter by letter.

#include "sorting/segmentation_rule.h"

#include <gtest/gtest.h>

namespace mizwar {
namespace {

using Pieces = std::vector<std::u16string>;
using V = SegmentationVariant;

TEST(SegmentationRule, SegmentsOfEachVariant) {
    struct Case {
        std::u16string text;
        V variant;
        Pieces expected;
    };
    const Case cases[] = {
        {u"بسم", V::Base, {u"بسم"}},
        {u"بِسْمِ", V::Base, {u"بسم"}}, // the marks go first
        {u"ء", V::Base, {u"ء"}},
        {u"ء", V::Three, {u"ء"}},
        // ا closes its segment at once; the last joining letter of the text closes its own.
        {u"الرحمن", V::Base, {u"ا", u"لر", u"حمن"}},
        {u"بسم الله", V::Base, {u"بسم", u"ا", u"لله"}},
        // A joining letter before a hamza ends its segment; the hamza stands alone.
        {u"شطءه", V::Base, {u"شط", u"ء", u"ه"}},
        // Variants 1 and 2: the hamza between a joining letter and a letter goes along.
        {u"شطءه", V::One, {u"شطءه"}},
        {u"شطءه", V::Two, {u"شطءه"}},
        {u"شيء", V::One, {u"شي", u"ء"}}, // no letter after the hamza
        // Variant 3: the hamza joins, and a non-joining letter takes a hamza after it.
        {u"شطءه", V::Three, {u"شطءه"}},
        {u"جاءوا", V::Base, {u"جا", u"ء", u"و", u"ا"}},
        {u"جاءوا", V::One, {u"جا", u"ء", u"و", u"ا"}},
        {u"جاءوا", V::Three, {u"جاء", u"و", u"ا"}},
        // Signs and digits are skipped; an empty text has no segment.
        {u"(١) بل", V::Base, {u"بل"}},
        {u"", V::Base, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Segments(c.text, c.variant), c.expected)
            << static_cast<int>(c.variant) << " " << c.text.size();
}

TEST(SegmentationRule, TheSchemeNameChoosesTheVariant) {
    EXPECT_EQ(segmentationVariantOf(u"حساب التجزئة"), V::Base);
    EXPECT_EQ(segmentationVariantOf(u"عدد التجزئات"), V::Base);
    EXPECT_EQ(segmentationVariantOf(u"عدد التجزئات 1"), V::One);
    EXPECT_EQ(segmentationVariantOf(u"حساب التجزئة 2"), V::Two);
    EXPECT_EQ(segmentationVariantOf(u"حساب التجزئة 3"), V::Three);
    EXPECT_EQ(segmentationVariantOf(u"حساب الجمل"), std::nullopt);
    EXPECT_EQ(segmentationVariantOf(u"حساب التجزئة 4"), std::nullopt);
}

} // namespace
} // namespace mizwar
