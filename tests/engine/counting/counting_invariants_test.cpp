// The counts agree with each other under every combination of the options, on texts made of
// random letters, marks, spaces and digits (with hamzas and alef maqsuras at the text's edges).

#include "counting/counting_primitives.h"
#include "counting/letter_frequency_table.h"

#include <gtest/gtest.h>
#include <random>

namespace mizwar {
namespace {

// Draws each character uniformly from the pool. Characters listed more than once in the appended
// literal (hamza, alef maqsura, dagger alef and space) therefore come up more often than single
// entries. The shared rng keeps advancing, so each call gives a new text.
std::u16string randomText(std::mt19937& rng, std::size_t length) {
    static const std::u16string pool =
        std::u16string(Alphabet36) + std::u16string(Marks10) + u"ٱءءىىىٰٰ  1١\nـa";
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    std::u16string text;
    for (std::size_t i = 0; i < length; ++i)
        text += pool[pick(rng)];
    return text;
}

// Yields 4 × 3 × 2 × 2 × 6 = 288 option sets. daggerAlefIsMark follows marksInLetterBox and
// chosenLettersOnce follows hamzaAsHamza, so only four of the sixteen patterns of those four flags
// are tried.
std::vector<CountingOptions> everyOptionCombination() {
    std::vector<CountingOptions> all;
    for (auto alphabet : {AlphabetMode::Alphabetical, AlphabetMode::Abjad,
                          AlphabetMode::AllSeparated, AlphabetMode::OneOfTheGreatest})
        for (auto nabra : {NabraMode::AsYaa, NabraMode::AsAlefMaqsura, NabraMode::NotALetter})
            for (bool hamza : {false, true})
                for (bool marks : {false, true})
                    for (char16_t rendering : std::u16string_view(u"123456")) {
                        CountingOptions o;
                        o.alphabetMode = alphabet;
                        o.nabraMode = nabra;
                        o.hamzaAsHamza = hamza;
                        o.marksInLetterBox = marks;
                        o.daggerAlefIsMark = marks;
                        o.chosenLettersOnce = hamza;
                        o.rendering = rendering;
                        all.push_back(o);
                    }
    return all;
}

TEST(CountingInvariants, CountsAgreeUnderEveryOptionCombination) {
    // A fixed seed draws the same texts on every run, so a failing round reproduces.
    std::mt19937 rng(20261212);
    const auto combinations = everyOptionCombination();
    for (int round = 0; round < 40; ++round) {
        // Text lengths grow from 1 to 274 characters over the 40 rounds; the six-character chosen
        // list is drawn next from the same stream.
        const std::u16string text = randomText(rng, 1 + round * 7);
        const std::u16string chosen = randomText(rng, 6);
        for (const CountingOptions& o : combinations) {
            const std::int64_t letters = CountLetters(text, o);
            ASSERT_GE(letters, 0);
            ASSERT_LE(letters, CountLettersPlain(text));
            // Dotted and undotted letters, and sun and moon letters, each split the counted
            // letters exactly. CountSunLetters takes no options, so any option's effect on the
            // letter count must show up in the moon count.
            ASSERT_EQ(CountDottedLetters(text, o) + CountUndottedLetters(text, o), letters);
            ASSERT_EQ(CountSunLetters(text) + CountMoonLetters(text, o), letters);
            ASSERT_GE(CountUndottedLetters(text, o), 0);
            ASSERT_LE(CountDistinctSunLetters(text), 13);
            ASSERT_LE(CountDistinctLetters(text, o),
                      static_cast<std::int64_t>(DistinctLetterString(text, o).size()));

            const auto table = LetterFrequencyTable::build(text, o);
            // Every character of the text lands in exactly one place, either an entry's count or
            // the uncounted-hamza tally, so the sum equals the text's length.
            std::int64_t tallied = table.uncountedHamzas();
            for (const auto& e : table.entries())
                tallied += e.count;
            ASSERT_EQ(tallied, static_cast<std::int64_t>(text.size()));

            // The chosen-letters sum is the table's counts of the chosen keys.
            std::int64_t expected = 0;
            // With chosenLettersOnce, a chosen character that repeats is summed once.
            const std::u16string picked = o.chosenLettersOnce ? DistinctChars(chosen) : chosen;
            for (char16_t c : picked) {
                // In marks mode only chosen marks add, looked up raw. Otherwise each chosen letter
                // is keyed alone as a one-character view at position 1, and non-letters add
                // nothing.
                if (o.marksInLetterBox) {
                    if (InSet(Marks10, c))
                        expected += table.countOf(c);
                } else if (LetterChar(c)) {
                    const char16_t alone[1] = {c};
                    expected += table.countOf(LetterKey(std::u16string_view(alone, 1), 1, o));
                }
            }
            ASSERT_EQ(CountChosenLetters(text, chosen, o), expected);
        }
    }
}

} // namespace
} // namespace mizwar
