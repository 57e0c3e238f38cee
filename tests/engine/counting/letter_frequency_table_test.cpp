/*
 * Tests LetterFrequencyTable::build, which tallies a text under the given options into
 * key-and-count entries in order of first appearance. countOf looks up single keys, and hamzas
 * that do not count get a separate tally. In letters mode, letters are keyed by folding while
 * marks and spaces are tallied as themselves. In marks mode every character is tallied raw.
 */
#include "counting/counting_primitives.h"
#include "counting/letter_frequency_table.h"

#include <gtest/gtest.h>

namespace mizwar {
namespace {

using Entry = LetterFrequencyTable::Entry;

std::vector<std::pair<char16_t, std::int64_t>> pairs(const LetterFrequencyTable& t) {
    std::vector<std::pair<char16_t, std::int64_t>> out;
    for (const Entry& e : t.entries())
        out.emplace_back(e.key, e.count);
    return out;
}

// أ folds to ا and ة to ه, giving ه two, while fatha and space keep their own entries. A character
// folded away, or one never seen, counts 0.
TEST(LetterFrequencyTable, LettersModeTalliesKeysInOrderOfFirstAppearance) {
    const auto t = LetterFrequencyTable::build(u"أَلله ة", CountingOptions{});
    using P = std::vector<std::pair<char16_t, std::int64_t>>;
    EXPECT_EQ(pairs(t), (P{{u'ا', 1}, {kFatha, 1}, {u'ل', 2}, {u'ه', 2}, {u' ', 1}}));
    EXPECT_EQ(t.countOf(u'ه'), 2);
    EXPECT_EQ(t.countOf(u'ة'), 0); // folded into ه
    EXPECT_EQ(t.countOf(u'ب'), 0);
}

TEST(LetterFrequencyTable, MarksModeTalliesRawCharacters) {
    CountingOptions o;
    o.marksInLetterBox = true;
    // Raw tallying keeps أ apart from ا. It counts two fathas, one on أ and one on ل, plus the one
    // shadda.
    const auto t = LetterFrequencyTable::build(u"أَلَّه", o);
    EXPECT_EQ(t.countOf(kFatha), 2);
    EXPECT_EQ(t.countOf(kShadda), 1);
    EXPECT_EQ(t.countOf(u'أ'), 1);
    EXPECT_EQ(t.countOf(u'ا'), 0);
}

TEST(LetterFrequencyTable, UncountedHamzaIsTalliedApart) {
    CountingOptions o;
    o.alphabetMode = AlphabetMode::OneOfTheGreatest;
    // In OneOfTheGreatest the hamza of شَىْءٌ does not count, so it goes to uncountedHamzas
    // instead of into an entry.
    const auto t = LetterFrequencyTable::build(u"شَىْءٌ", o);
    EXPECT_EQ(t.uncountedHamzas(), 1);
    EXPECT_EQ(t.countOf(kNoLetterKey), 0);
    for (const Entry& e : t.entries())
        EXPECT_NE(e.key, kNoLetterKey);
}

TEST(LetterFrequencyTable, AgreesWithTheChosenLettersSum) {
    const std::u16string text = u"بِسْمِ ٱللَّهِ ٱلرَّحْمَٰنِ ٱلرَّحِيمِ abc abc 12";
    const CountingOptions o;
    const auto t = LetterFrequencyTable::build(text, o);
    std::int64_t total = 0;
    // Each letter entry, Latin letters included, must equal the chosen-letter sum for its key. The
    // default options leave no uncounted hamzas, so the entry counts alone add up to the text's
    // length.
    for (const Entry& e : t.entries()) {
        total += e.count;
        if (LetterChar(e.key)) {
            EXPECT_EQ(CountChosenLetters(text, std::u16string(1, e.key), o), e.count) << +e.key;
        }
    }
    EXPECT_EQ(total, static_cast<std::int64_t>(text.size()));
    EXPECT_GT(t.entries().size(), 20u);
}

} // namespace
} // namespace mizwar
