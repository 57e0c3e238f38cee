// Finding an element in the element list («البحث عن عنصر في هذه القائمة») and F3.

#include "element_lists/element_find.h"
#include "search/search_options.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

namespace mizwar {
namespace {

using List = std::vector<std::u16string>;

// The indexes of the elements that hold `text` as it is written, by a plain scan.
std::vector<std::size_t> holding(const List& list, std::u16string_view text) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].find(text) != std::u16string::npos)
            out.push_back(i);
    return out;
}

TEST(ElementFind, TheQuestionSaysWordOrPhraseByTheFirstElement) {
    EXPECT_EQ(ElementFindQuestion({u"قال", u"قال موسى"}), u"اكتب الكلمة المراد البحث عنها");
    EXPECT_EQ(ElementFindQuestion({u"قال موسى", u"قال"}), u"اكتب العبارة المراد البحث عنها");
    EXPECT_EQ(ElementFindQuestion({}), u"اكتب الكلمة المراد البحث عنها");
}

TEST(ElementFind, F3GoesOnFromTheElementAfterTheCurrentOneToTheEnd) {
    const List list{u"موسى", u"قال", u"هارون", u"قالوا", u"فقال لهم"};
    const std::vector<std::size_t> want = holding(list, u"قال");
    ASSERT_EQ(want.size(), 3u);
    SearchOptions options;
    ScriptedPrompts prompts;
    ElementFinder finder;
    prompts.queueAnswer(u"قال");
    auto at = finder.find(list, options, prompts);
    ASSERT_EQ(at, want[0]);
    EXPECT_EQ(prompts.questions().back().prompt, u"اكتب الكلمة المراد البحث عنها");
    EXPECT_EQ(finder.remembered(), u"قال");
    for (std::size_t k = 1; k < want.size(); ++k) {
        at = finder.findNext(list, at, options, prompts);
        ASSERT_EQ(at, want[k]);
    }
    EXPECT_TRUE(prompts.notices().empty());
    // Past the last one: the search is over; the text stays for another round.
    EXPECT_FALSE(finder.findNext(list, at, options, prompts));
    ASSERT_EQ(prompts.notices().size(), 1u);
    EXPECT_EQ(prompts.notices().back(), kFindDone);
    EXPECT_EQ(finder.findNext(list, std::nullopt, options, prompts), want[0]);
    EXPECT_EQ(prompts.questions().size(), 1u);
}

TEST(ElementFind, TheSearchLanguageMatchesAndNothingFoundForgetsTheText) {
    const List list{u"موسى", u"قَالَ", u"هارون"};
    SearchOptions options;
    ScriptedPrompts prompts;
    ElementFinder finder;
    // Written without its marks, the word matches the marked element; «؟» stands for a letter.
    prompts.queueAnswer(u"قال");
    EXPECT_EQ(finder.find(list, options, prompts), 1u);
    prompts.queueAnswer(u"ه؟رون");
    EXPECT_EQ(finder.find(list, options, prompts), 2u);

    prompts.queueAnswer(u"فرعون");
    EXPECT_FALSE(finder.find(list, options, prompts));
    ASSERT_EQ(prompts.notices().size(), 1u);
    EXPECT_EQ(prompts.notices().back(), kNoSuchElement);
    EXPECT_TRUE(finder.remembered().empty());
    // With nothing remembered F3 asks again; a cancelled question says nothing.
    prompts.queueCancel();
    EXPECT_FALSE(finder.findNext(list, 0, options, prompts));
    EXPECT_EQ(prompts.questions().size(), 4u);
    EXPECT_EQ(prompts.notices().size(), 1u);
    EXPECT_EQ(prompts.unusedAnswers(), 0u);
}

} // namespace
} // namespace mizwar
