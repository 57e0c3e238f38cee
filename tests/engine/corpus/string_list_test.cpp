#include "corpus/string_list.h"
#include "corpus/word_lists.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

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

// A UTF-8 text read into one list: the byte-order mark, CR LF, empty lines and bad bytes.
TEST(StringList, ReadsTheLinesOfAUtf8Text) {
    struct Case {
        std::string text;
        std::vector<std::u16string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"\n", {u""}},
        {"a", {u"a"}},
        {"a\n", {u"a"}},
        {"a\n\nb", {u"a", u"", u"b"}},
        {"\xEF\xBB\xBF/\xD8\xA8/\r\n/\xD8\xAB\xD9\x85/\r\n", {u"/ب/", u"/ثم/"}},
        {"x\xFFy\r\n\xD8", {u"x\uFFFDy", u"\uFFFD"}},
    };
    for (const auto& c : cases) {
        const StringList list = StringList::fromUtf8Lines(c.text);
        ASSERT_EQ(list.size(), c.lines.size()) << c.text;
        for (std::size_t i = 0; i < list.size(); ++i)
            EXPECT_EQ(list[i], c.lines[i]) << c.text << " line " << i;
    }
}

// The same lines stored as UTF-16 units (the form the tag and root lists are carried in).
TEST(StringList, ReadsTheLinesOfUtf16Units) {
    struct Case {
        std::u16string text;
        std::vector<std::u16string> lines;
    };
    const Case cases[] = {
        {u"", {}},
        {u"/ب/سمو/./جر/\n", {u"/ب/سمو/./جر/"}},
        {u"a\n\nب\r\nc", {u"a", u"", u"ب", u"c"}},
    };
    for (const auto& c : cases) {
        const std::string bytes(reinterpret_cast<const char*>(c.text.data()),
                                c.text.size() * sizeof(char16_t));
        const StringList list = StringList::fromUtf16Lines(bytes);
        ASSERT_EQ(list.size(), c.lines.size());
        for (std::size_t i = 0; i < list.size(); ++i)
            EXPECT_EQ(list[i], c.lines[i]) << i;
    }
}

// The entries that hold a text, against a plain find in each entry: needles of one to five units,
// at the start, the end and across the blocks of eight units the search compares at once, and
// places where only part of the needle matches.
TEST(StringList, FindsTheEntriesThatHoldAText) {
    std::u16string longTag = u"/ب/سمو/./";
    for (int i = 0; i < 30; ++i)
        longTag += u"جر/";
    const std::vector<std::u16string> entries = {
        u"/ب/سمو/./جر/جر1/حل/",
        u"/ثم/./حر/بن/فت/",
        u"",
        u"/مر/",
        u"/ف/رهب/وْ/نِ/ي/./مرر/مر",
        longTag + u"مر/",
        longTag + u"مر",
        u"/ج1/ج2/ج1",
        u"مممممممممممممممممممر/",
        u"/./سق/لق0/./سق/لق0/./سق/لق0/مر/",
    };
    StringList list;
    for (const auto& e : entries)
        list.push_back(e);
    const std::u16string needles[] = {u"/مر/",     u"/ج1/",
                                      u"مر",       u"/",
                                      u"ر",        u"/جر/جر/",
                                      u"/./",      u"ممر/",
                                      u"/لق0/مر/", u"/ب/سمو/./جر/جر1/حل/",
                                      u"غ",        u"/ب/سمو/./جر/جر1/حل//"};
    for (const auto& needle : needles) {
        std::vector<std::size_t> expected;
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].find(needle) != std::u16string::npos)
                expected.push_back(i);
        EXPECT_EQ(list.entriesContaining(needle), expected);
    }
    EXPECT_EQ(list.entriesContaining(u"").size(), entries.size());
}

// The covering text of a range of entries holds each of them where the entry itself lies, and
// nothing before the first nor after the last; TextHolds agrees with a plain find.
TEST(StringList, TheCoveringTextOfARangeHoldsEachOfItsEntries) {
    const std::vector<std::u16string> entries = {u"/ب/سمو/./جر/", u"", u"/مر/", u"/ثم/./حر/بن/",
                                                 u"ر"};
    const StringList list(entries);
    for (std::size_t first = 0; first <= entries.size(); ++first)
        for (std::size_t last = first; last <= entries.size() + 1; ++last) {
            const std::u16string_view text = list.coveringText(first, last);
            std::size_t length = 0;
            for (std::size_t i = first; i < std::min(last, entries.size()); ++i) {
                const std::u16string_view e = list[i];
                length += e.size();
                EXPECT_FALSE(std::less<>{}(e.data(), text.data())) << first << " " << last;
                EXPECT_FALSE(std::less<>{}(text.data() + text.size(), e.data() + e.size()))
                    << first << " " << last;
            }
            // The entries lie one after the other in the buffer, with nothing between them.
            EXPECT_EQ(text.size(), length) << first << " " << last;
        }
    const std::u16string_view whole = list.coveringText(0, entries.size());
    const std::u16string needles[] = {u"", u"ر", u"/مر/", u"/./حر/", u"جر//مر", u"/بن//", u"غ"};
    for (std::size_t k = 0; k < std::size(needles); ++k)
        EXPECT_EQ(TextHolds(whole, needles[k]), whole.find(needles[k]) != std::u16string_view::npos)
            << "needle " << k;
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
