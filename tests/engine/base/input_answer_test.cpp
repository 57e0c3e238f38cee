/*
 * Checks InputAnswer, which takes offered text only when it is not blank and otherwise keeps the
 * previous answer, and ScriptedPrompts, a scripted Prompts implementation that answers queued
 * replies in order and records the notices and questions shown. An InputAnswer starts cancelled,
 * and cancel empties its text.
 */
#include "base/input_answer.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

namespace mizwar {
namespace {

TEST(InputAnswer, BlankTextsAreRefusedAndKeepThePreviousAnswer) {
    InputAnswer answer;
    ASSERT_TRUE(answer.offer(u"12"));
    // Spaces, tabs, line breaks and a control character all count as blank; each refusal leaves 12
    // in place.
    for (std::u16string_view blank : {u"", u" ", u"   ", u"\t \r\n", u"\u0001 "}) {
        EXPECT_FALSE(answer.offer(blank)) << blank.size();
        EXPECT_EQ(answer.text(), u"12");
    }
}

TEST(InputAnswer, AcceptedTextIsKeptUntrimmed) {
    InputAnswer answer;
    EXPECT_TRUE(answer.cancelled());
    ASSERT_TRUE(answer.offer(u"  قل هو  "));
    EXPECT_EQ(answer.text(), u"  قل هو  ");
    EXPECT_FALSE(answer.cancelled());
    // A non-breaking space is a character of the text, not padding.
    EXPECT_TRUE(answer.offer(u"\u00A0"));
}

TEST(InputAnswer, CancelEmptiesTheAnswer) {
    InputAnswer answer;
    ASSERT_TRUE(answer.offer(u"5"));
    answer.cancel();
    EXPECT_TRUE(answer.cancelled());
    EXPECT_EQ(answer.text(), u"");
}

TEST(ScriptedPrompts, AnswersInOrderAndRecordsWhatWasShown) {
    ScriptedPrompts prompts;
    // Three replies are queued for the three questions below, in order; the notice takes none.
    prompts.queueAnswer(u"42.20");
    prompts.queueCancel();
    prompts.queueConfirm(true);

    Prompts& asInterface = prompts;
    asInterface.showNotice(u"كتابة غير صحيحة");
    EXPECT_EQ(asInterface.askNumber(u"رقم"), std::optional<std::u16string>(u"42.20"));
    EXPECT_EQ(prompts.inputAnswer(), u"42.20");
    // The queued cancel makes askText return nullopt and leaves inputAnswer empty.
    EXPECT_EQ(asInterface.askText(u"اسم"), std::nullopt);
    EXPECT_EQ(prompts.inputAnswer(), u"");
    EXPECT_TRUE(asInterface.confirm(u"؟"));

    ASSERT_EQ(prompts.notices().size(), 1u);
    EXPECT_EQ(prompts.notices()[0], u"كتابة غير صحيحة");
    ASSERT_EQ(prompts.questions().size(), 3u);
    EXPECT_EQ(prompts.questions()[0].kind, ScriptedPrompts::Kind::Number);
    EXPECT_EQ(prompts.questions()[1].kind, ScriptedPrompts::Kind::Text);
    EXPECT_EQ(prompts.questions()[2].prompt, u"؟");
    // unusedAnswers is 0 because every queued reply was taken.
    EXPECT_EQ(prompts.unusedAnswers(), 0u);
}

TEST(ScriptedPrompts, AnUnscriptedQuestionIsATestError) {
    ScriptedPrompts prompts;
    // Asking with nothing queued, or queuing a blank answer, throws logic_error.
    EXPECT_THROW(prompts.askText(u"?"), std::logic_error);
    EXPECT_THROW(prompts.confirm(u"?"), std::logic_error);
    EXPECT_THROW(prompts.queueAnswer(u"  "), std::logic_error);
}

} // namespace
} // namespace mizwar
