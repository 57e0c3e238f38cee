#include "base/mark_order.h"
#include "base/utf.h"

#include <gtest/gtest.h>

namespace mizwar {
namespace {

TEST(MarksInStoredOrder, PutsTheShaddaBeforeTheVowelItFollows) {
    const struct {
        std::u16string_view typed, stored;
    } cases[] = {
        // Each mark the text writes after a shadda, typed before it.
        {u"\u0644\u064E\u0651", u"\u0644\u0651\u064E"}, // fatha
        {u"\u0644\u064F\u0651", u"\u0644\u0651\u064F"}, // damma
        {u"\u0644\u0650\u0651", u"\u0644\u0651\u0650"}, // kasra
        {u"\u0644\u064B\u0651", u"\u0644\u0651\u064B"}, // fathatan
        {u"\u0644\u064C\u0651", u"\u0644\u0651\u064C"}, // dammatan
        {u"\u0644\u064D\u0651", u"\u0644\u0651\u064D"}, // kasratan
        // «اللَّهُ» with the fatha typed first, and as the text stores it.
        {u"\u0627\u0644\u0644\u064E\u0651\u0647\u064F",
         u"\u0627\u0644\u0644\u0651\u064E\u0647\u064F"},
        {u"\u0627\u0644\u0644\u0651\u064E\u0647\u064F",
         u"\u0627\u0644\u0644\u0651\u064E\u0647\u064F"},
        // Two words, each with a shadda typed late; two marks before one shadda keep their order.
        {u"\u0625\u0650\u0644\u064E\u0651\u0627 \u0631\u064E\u0628\u0650\u0651",
         u"\u0625\u0650\u0644\u0651\u064E\u0627 \u0631\u064E\u0628\u0651\u0650"},
        {u"\u0628\u064E\u064B\u0651", u"\u0628\u0651\u064E\u064B"},
        // Marks the text never writes after a shadda stay where they are: sukun, dagger alef.
        {u"\u0628\u0652\u0651", u"\u0628\u0652\u0651"},
        {u"\u0628\u0670\u0651", u"\u0628\u0670\u0651"},
        // A shadda with nothing to move, query symbols, plain text, nothing.
        {u"\u0651\u0628", u"\u0651\u0628"},
        {u"\u0628\u0651", u"\u0628\u0651"},
        {u"%\u0651*\u064E", u"%\u0651*\u064E"},
        {u"\u0643\u062A\u0628", u"\u0643\u062A\u0628"},
        {u"", u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(marksInStoredOrder(c.typed), c.stored) << utf16ToUtf8(c.typed);
        // Text already in the stored order is left as it is.
        EXPECT_EQ(marksInStoredOrder(c.stored), c.stored) << utf16ToUtf8(c.stored);
    }
}

} // namespace
} // namespace mizwar
