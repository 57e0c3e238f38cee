#include "corpus/string_list.h"
#include "corpus/word_lists.h"

#include <gtest/gtest.h>

namespace mizwar {
namespace {

TEST(StringList, HoldsItsEntriesInOneBuffer) {
    StringList list{u"/ب/سمي/./حج/", u"", u"/ثم/./حر/"};
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], u"/ب/سمي/./حج/");
    EXPECT_EQ(list[1], u"");
    EXPECT_EQ(list.back(), u"/ثم/./حر/");
    EXPECT_THROW((void)list.at(3), std::out_of_range);
    std::size_t n = 0;
    for (std::u16string_view e : list)
        n += e.size();
    EXPECT_EQ(n, 12u + 9u);
}

// A copy shares the buffer; appending to one copy leaves the other as it was.
TEST(StringList, CopiesShareUntilOneIsChanged) {
    StringList a{u"x", u"yz"};
    StringList b = a;
    b.push_back(u"w");
    EXPECT_EQ(a.size(), 2u);
    EXPECT_EQ(b.size(), 3u);
    EXPECT_EQ(a[1], u"yz");
    EXPECT_EQ(b[2], u"w");
}

// The separated tags are spans of the merged tags' buffer: they cost no second copy of the text.
TEST(WordLists, TheSeparatedTagsShareTheMergedTagsBuffer) {
    using Lines = std::vector<std::u16string>;
    std::u16string longTag = u"/و/قول/./";
    for (int i = 0; i < 2000; ++i)
        longTag += u"ف1/";
    const WordLists words(Lines{longTag, u"/وَ/ءامن/./ف/"}, Lines{u"قول", u"ءمن"},
                          Lines{u"وَقَالَ وَءَامَنَ"}, Lines{u"وَ قَالَ وَ ءَامَنَ"});
    ASSERT_EQ(words.SeparatedTags().size(), 4u);
    EXPECT_EQ(words.SeparatedTags()[0], u"/و/");
    EXPECT_EQ(words.SeparatedTags()[1], std::u16string_view(longTag).substr(2));
    EXPECT_EQ(words.SeparatedTags()[2], u"/وَ/");
    EXPECT_EQ(words.SeparatedTags()[3], u"/ءامن/./ف/");
    EXPECT_EQ(words.SeparatedRoots()[2], u"وَ");
    // The long tag is held once: the lists together hold little more than its characters.
    EXPECT_LT(words.bytes(), 2 * longTag.size() * sizeof(char16_t));
    EXPECT_EQ(words.verseLine(true, true, 0), u"و قول وَ ءمن");
    EXPECT_EQ(words.verseLine(false, true, 1), u"");
}

} // namespace
} // namespace mizwar
