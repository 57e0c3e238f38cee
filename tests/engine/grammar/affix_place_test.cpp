#include "corpus/corpus_store.h"
#include "engine/search/search_test_support.h"
#include "grammar/affix_place.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mizwar {
namespace {

using test::show;

TEST(AffixPlace, TellsThePrefixHaFromTheHaAfterTheStem) {
    struct Case {
        std::u16string_view tag;
        bool asPrefix;
        bool asSuffix;
    };
    const Case cases[] = {
        // يَٰٓأَيُّهَا: prefix يا, stem أي, suffix هَا.
        {u"/يا/أي/هَا/./رف/سق/سق1/لق/لق1/", false, true},
        // هَٰذَا and أَهَٰكَذَا: ها التنبيه before the stem.
        {u"/هَا/ذا/./شر/سق/سق1/لق0/", true, false},
        {u"/أ/هَا/كذا/./شر/سق/سق2/لق0/", true, false},
        // The count codes bound what the spellings say: no prefix, no suffix here.
        {u"/هَا/ذا/./سق0/لق0/", false, false},
        {u"/يا/أي/هَا/./سق3/لق0/", false, false},
        // A separated waw left the count one too high: the spellings still stop at the stem.
        {u"/هَا/أنتم/./سق2/لق0/", true, false},
        // Without count codes the spellings at the two ends are counted, the stem left between.
        {u"/هَا/ذا/./شر/", true, false},
        {u"/يا/أي/هَا/./", false, true},
        {u"/هَا/./", false, false},
        // A word without هَا, and strings that are no tag.
        {u"/و/قول/وْ/./سق1/لق1/", false, false},
        {u"", false, false},
        {u"هَا", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.tag));
        EXPECT_EQ(holdsAffixAt(c.tag, u"هَا", AffixPlace::Prefix), c.asPrefix);
        EXPECT_EQ(holdsAffixAt(c.tag, u"هَا", AffixPlace::Suffix), c.asSuffix);
    }
    EXPECT_TRUE(holdsAffixAt(u"/و/قول/وْ/./سق1/لق1/", u"و", AffixPlace::Prefix));
    EXPECT_TRUE(holdsAffixAt(u"/و/قول/وْ/./سق1/لق1/", u"وْ", AffixPlace::Suffix));
    EXPECT_FALSE(holdsAffixAt(u"/و/قول/وْ/./سق1/لق1/", u"قول", AffixPlace::Prefix));
}

TEST(AffixPlace, SpellingsOfPrefixesAndSuffixes) {
    EXPECT_TRUE(isAffixSpelling(u"هَا", AffixPlace::Prefix));
    EXPECT_TRUE(isAffixSpelling(u"هَا", AffixPlace::Suffix));
    EXPECT_TRUE(isAffixSpelling(u"ال", AffixPlace::Prefix));
    EXPECT_FALSE(isAffixSpelling(u"ال", AffixPlace::Suffix));
    EXPECT_TRUE(isAffixSpelling(u"يا", AffixPlace::Prefix));
    EXPECT_FALSE(isAffixSpelling(u"يا1", AffixPlace::Prefix));
    EXPECT_TRUE(isAffixSpelling(u"ي", AffixPlace::Suffix));
    EXPECT_FALSE(isAffixSpelling(u"ي", AffixPlace::Prefix));
    EXPECT_FALSE(isAffixSpelling(u"رحم", AffixPlace::Suffix));
}

std::vector<std::u16string> split(std::u16string_view s, char16_t sep) {
    std::vector<std::u16string> out;
    std::size_t from = 0;
    while (from <= s.size()) {
        std::size_t to = s.find(sep, from);
        if (to == std::u16string_view::npos)
            to = s.size();
        out.emplace_back(s.substr(from, to - from));
        from = to + 1;
    }
    return out;
}

// On the carried tags every هَا is in one place: after the stem exactly where it follows أي
// (يا أيها), before it everywhere else.
TEST(AffixPlace, EveryHaOfTheTextHasOnePlace) {
    const CorpusStore store = CorpusStore::fromEmbeddedData();
    int words = 0, afterAyy = 0, prefixes = 0, suffixes = 0;
    for (int v = 1; v <= 6236; ++v) {
        for (const std::u16string& tag : split(store.TagsOfVerse(v), u' ')) {
            const auto fields = split(tag, u'/');
            bool has = false, follows = false;
            for (std::size_t k = 0; k < fields.size() && fields[k] != u"."; ++k) {
                if (fields[k] == u"هَا") {
                    has = true;
                    follows = follows || (k > 0 && fields[k - 1] == u"أي");
                }
            }
            words += has;
            afterAyy += follows;
            prefixes += holdsAffixAt(tag, u"هَا", AffixPlace::Prefix);
            suffixes += holdsAffixAt(tag, u"هَا", AffixPlace::Suffix);
        }
    }
    EXPECT_GT(afterAyy, 100);
    EXPECT_EQ(suffixes, afterAyy);
    EXPECT_EQ(prefixes, words - afterAyy);
}

} // namespace
} // namespace mizwar
