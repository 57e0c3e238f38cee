/*
 * Tests how a typed query is compiled into a matcher pattern and a CompiledQuery record. The
 * record holds the letter and mark class sets, the elements split on ".", the parts split on "-",
 * the count conditions, the number-search signatures and a notice with a refusal flag. The tests
 * also cover the helpers beside it: exact-mode CompilePattern, NumberSignatureOf,
 * WordLengthPattern, HasZeroWordLength, PatternLetterCount and the two count-condition predicates.
 * Several tests reuse one CompiledQuery across calls, which works only because each CompileQuery
 * call overwrites what an earlier call left there, as the zero ElementCount after a two-element
 * query shows.
 */
#include "counting/letter_classes.h"
#include "search/compiled_query.h"
#include "search_test_support.h"

#include <gtest/gtest.h>

namespace mizwar {
namespace {

using test::makeOptions;
using test::Opt;
using test::show;

// A bracketed letter class compiles to a placeholder letter indexing LetterClassSets, and a braced
// mark class compiles to "p" indexing MarkClassSets; a leading "-" inside the brackets takes the
// listed letters out of the full alphabet.
TEST(CompileQuery, BracketedClassesBecomePlaceholders) {
    CompiledQuery q;
    EXPECT_EQ(show(CompileQuery(u"(:-ن)ب", makeOptions(), q)), show(u"aب"));
    EXPECT_EQ(show(q.LetterClassSets[0]), show(u"بجخذزضظغفتةقيثش"));
    EXPECT_TRUE(q.Notice.empty());

    EXPECT_EQ(show(CompileQuery(u"{^-ّ}", makeOptions(), q)), "p");
    EXPECT_EQ(show(q.MarkClassSets[0]), show(Marks7));

    EXPECT_EQ(show(CompileQuery(u"(-و)", makeOptions(), q)), "a");
    EXPECT_EQ(q.LetterClassSets[0].size(), Alphabet36.size() - 1);
    EXPECT_EQ(q.LetterClassSets[0].find(u'و'), std::u16string::npos);

    // Letter classes are numbered in order of appearance ("a", then "b") while the mark class
    // keeps its own index 0, so "(بت)ا{@%}(/)" gives "aاpb".
    EXPECT_EQ(show(CompileQuery(u"(بت)ا{@%}(/)", makeOptions(), q)), show(u"aاpb"));
    EXPECT_EQ(show(q.LetterClassSets[1]), show(JoiningLetters));
    EXPECT_EQ(q.MarkClassSets[0].size(), 9u); // six tanwin marks and three short vowels
}

TEST(CompileQuery, IncompleteBracketsStayLiteralWithANotice) {
    // A bracket of either side without its partner is reported, and the query goes on with its
    // brackets as characters; brackets that pair up say nothing.
    const struct {
        std::u16string_view query;
        bool reported;
    } cases[] = {
        {u"((((", true},   {u"{", true},     {u"(ب", true},   {u"ب)", true},      {u"(كتب", true},
        {u"(كتب))", true}, {u"((ب))", true}, {u")ب(", true},  {u"{َ", true},       {u"}ب", true},
        {u"(ب){", true},   {u"(ب)", false},  {u"{َ}ب", false}, {u"(ب)(ت)", false}, {u"ب", false},
    };
    for (const auto& c : cases) {
        CompiledQuery q;
        // A fresh record for each case, so a notice from an earlier case cannot hide a missing
        // one.
        const std::u16string pattern = CompileQuery(c.query, makeOptions(), q);
        EXPECT_FALSE(q.Refused) << show(c.query);
        if (c.reported) {
            EXPECT_EQ(show(q.Notice), show(kBracketsIncomplete)) << show(c.query);
            EXPECT_EQ(show(pattern), show(c.query)); // the brackets stay as characters
        } else {
            EXPECT_TRUE(q.Notice.empty()) << show(c.query);
            // Once brackets pair up, none of the four bracket characters may survive into the
            // pattern.
            EXPECT_EQ(pattern.find_first_of(u"(){}"), std::u16string::npos) << show(c.query);
        }
    }
}

TEST(CompileQuery, ElementsPartsAndCountConditions) {
    CompiledQuery q;
    CompileQuery(u"كتب.قال", makeOptions(), q);
    ASSERT_EQ(q.ElementCount, 2);
    EXPECT_EQ(show(q.Elements[0].Pattern), show(u"كتب"));
    EXPECT_EQ(show(q.Elements[1].Pattern), show(u"قال"));
    EXPECT_EQ(q.PartCount, 0);

    // With "-" only the main part is returned as the pattern; Parts counts the main part too, so
    // Parts[1] is the first exclusion.
    EXPECT_EQ(show(CompileQuery(u"كتب-قال", makeOptions(), q)), show(u"كتب"));
    EXPECT_EQ(q.ElementCount, 0);
    ASSERT_EQ(q.PartCount, 2);
    EXPECT_EQ(show(q.Parts[1].Pattern), show(u"قال"));

    // Doubled separators give no empty pieces, so there are still two elements and two parts; a
    // "." after an exclusion stays in that exclusion's pattern.
    CompileQuery(u"كتب..قال--موسى.", makeOptions(), q);
    EXPECT_EQ(q.ElementCount, 2);
    ASSERT_EQ(q.PartCount, 2);
    EXPECT_EQ(show(q.Parts[1].Pattern), show(u"موسى."));

    // Each element carries its own count condition, read off its head and stripped from its Text.
    CompileQuery(u"3كتب.>2قال", makeOptions(), q);
    ASSERT_EQ(q.ElementCount, 2);
    EXPECT_EQ(q.Elements[0].CountOperator, kNoOperator);
    EXPECT_EQ(q.Elements[0].CountNumber, 3);
    EXPECT_EQ(show(q.Elements[0].Text), show(u"كتب"));
    EXPECT_EQ(q.Elements[1].CountOperator, u'>');
    EXPECT_EQ(q.Elements[1].CountNumber, 2);

    struct Head {
        const char16_t* query;
        char16_t op;
        long long number;
        const char16_t* pattern;
    };
    // A number of -1 means none was written. A head with nothing after it ("3") or a query with no
    // letters gives an empty pattern, and a number too large for int64 saturates at its maximum
    // instead of wrapping.
    const Head heads[] = {
        {u"كتب", kNoOperator, -1, u"كتب"},
        {u"3كتب", kNoOperator, 3, u"كتب"},
        {u">2كتب", u'>', 2, u"كتب"},
        {u"<كتب", u'<', -1, u"كتب"},
        {u"×كتب", kPrimeOperator, -1, u"كتب"},
        {u"÷12كتب", kDivisorOperator, 12, u"كتب"},
        // Arabic-Indic and extended digits, as conditions read them.
        {u"٣كتب", kNoOperator, 3, u"كتب"},
        {u">١٢كتب", u'>', 12, u"كتب"},
        {u"÷۷كتب", kDivisorOperator, 7, u"كتب"},
        {u"3", kNoOperator, 3, u""},
        {u"=كتب", kNoOperator, -1, u""},
        {u"***", kNoOperator, -1, u""},
        {u"99999999999999999999999ب", kNoOperator, std::numeric_limits<std::int64_t>::max(), u"ب"},
    };
    for (const Head& h : heads) {
        EXPECT_EQ(show(CompileQuery(h.query, makeOptions(), q)), show(h.pattern)) << show(h.query);
        EXPECT_EQ(q.CountOperator, h.op) << show(h.query);
        EXPECT_EQ(q.CountNumber, h.number) << show(h.query);
    }
}

// In exact mode a bare letter, "؟", ":", a digit or a letter-class placeholder gets "=" after it.
// A letter already followed by a mark, "^", "p" or "=" does not, so "كَتب" becomes "كَت=ب=". A run
// of "*" collapses to one "*" in either mode.
TEST(CompileQuery, ExactModeMarksBareLetters) {
    const SearchOptions exact = makeOptions({Opt::Exact});
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"كتب", u"ك=ت=ب="}, {u"كَتب", u"كَت=ب="},   {u"ب^", u"ب^"}, {u"بp", u"بp"}, {u"ب=", u"ب="},
        {u"؟:ب", u"؟=:=ب="}, {u"ك***ب", u"ك=*ب="}, {u"1", u"1="},  {u"a", u"a="},  {u"p", u"p"},
    };
    for (const auto& [text, pattern] : cases)
        EXPECT_EQ(show(CompilePattern(text, exact)), show(pattern)) << show(text);
    EXPECT_EQ(show(CompilePattern(u"ك***ب", makeOptions())), show(u"ك*ب"));
}

TEST(CompileQuery, RefusesWhatItCannotRead) {
    CompiledQuery q;
    // A zero divisor is refused wherever it appears: on the whole query, on an element or on an
    // exclusion.
    for (const char16_t* query : {u"÷0كتب", u"كتب.÷0قال", u"كتب-÷0قال"}) {
        EXPECT_TRUE(CompileQuery(query, makeOptions(), q).empty());
        EXPECT_TRUE(q.Refused) << show(query);
        EXPECT_EQ(show(q.Notice), show(kZeroDivisor));
    }

    std::u16string classes;
    for (int i = 0; i < 15; ++i)
        classes += u"(ب)";
    CompileQuery(classes, makeOptions(), q);
    EXPECT_FALSE(q.Refused);
    CompileQuery(classes + u"(ت)", makeOptions(), q);
    EXPECT_TRUE(q.Refused);
    EXPECT_EQ(show(q.Notice), show(kTooManyClasses));

    std::u16string marks;
    for (int i = 0; i < 12; ++i)
        marks += u"ب{َ}";
    CompileQuery(marks, makeOptions(), q);
    EXPECT_TRUE(q.Refused);

    // The main-part limit is inclusive: exactly kMaxMainPartLength letters compile, one more is
    // refused.
    const std::u16string longest(kMaxMainPartLength, u'ب');
    EXPECT_FALSE(CompileQuery(longest, makeOptions(), q).empty());
    EXPECT_FALSE(CompileQuery(longest + u"-" + longest, makeOptions(), q).empty());
    EXPECT_TRUE(CompileQuery(longest + u"ب", makeOptions(), q).empty());
    EXPECT_TRUE(q.Refused);
    EXPECT_EQ(show(q.Notice), show(kMainPartTooLong));
    // The exclusions together are limited as the main part is: each costs a count per verse.
    std::u16string exclusions = u"كتب";
    // Builds "كتب" plus repeated "-ا" until the whole query passes the limit. The resize then
    // trims it back to exactly the limit, which must compile.
    while (exclusions.size() <= 4 + kMaxExclusionsLength) // "كتب-" and the exclusions
        exclusions += u"-ا";
    EXPECT_TRUE(CompileQuery(exclusions, makeOptions(), q).empty());
    EXPECT_TRUE(q.Refused);
    EXPECT_EQ(show(q.Notice), show(kExclusionsTooLong));
    exclusions.resize(4 + kMaxExclusionsLength);
    EXPECT_FALSE(CompileQuery(exclusions, makeOptions(), q).empty());
}

// With number search each digit becomes "؟" and the digits form NumberSignature. FixedPositions
// lists the 1-based positions of the literal letters: in "م1ت1ن" they are 1, 3 and 5. The digits
// never become a count.
TEST(CompileQuery, NumberSearchSignatureAndPositions) {
    const SearchOptions numbers = makeOptions({Opt::Numbers});
    CompiledQuery q;
    EXPECT_EQ(show(CompileQuery(u"م1ت1ن", numbers, q)), show(u"م؟ت؟ن"));
    EXPECT_EQ(show(q.NumberSignature), "11");
    EXPECT_EQ(q.FixedPositions, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(q.CountNumber, -1);

    // Spaces, "=" and marks take no position.
    CompileQuery(u"مُ1 ت2=", numbers, q);
    EXPECT_EQ(show(q.NumberSignature), "12");
    EXPECT_EQ(q.FixedPositions, (std::vector<int>{1, 3}));

    // Digits written as "22" are refused with kNotNumberPattern, and the signature is left as "0".
    EXPECT_TRUE(CompileQuery(u"م2ت2ن", numbers, q).empty());
    EXPECT_EQ(show(q.NumberSignature), "0");
    EXPECT_EQ(show(q.Notice), show(kNotNumberPattern));
    EXPECT_TRUE(q.Refused);
}

TEST(CompileQuery, NumberSearchAppliesToEveryElementAndPart) {
    const SearchOptions numbers = makeOptions({Opt::Numbers});
    CompiledQuery q;
    CompileQuery(u"م1ت1ن.الذين-1ل1", numbers, q);
    ASSERT_EQ(q.Elements.size(), 2u);
    EXPECT_EQ(show(q.Elements[0].Pattern), show(u"م؟ت؟ن"));
    EXPECT_EQ(show(q.Elements[0].NumberSignature), "11");
    EXPECT_EQ(q.Elements[0].FixedPositions, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(q.Elements[0].CountNumber, -1); // digits are letters here, not a count
    EXPECT_EQ(show(q.Elements[1].Pattern), show(u"الذين"));
    // An element with no digit gets an empty signature, which is what marks it as unchecked.
    EXPECT_TRUE(q.Elements[1].NumberSignature.empty()); // no digit: not checked
    ASSERT_EQ(q.Parts.size(), 2u);
    EXPECT_EQ(show(q.Parts[1].Pattern), show(u"؟ل؟"));
    EXPECT_EQ(show(q.Parts[1].NumberSignature), "11");
    EXPECT_EQ(q.Parts[1].FixedPositions, (std::vector<int>{2}));

    // Without number search the leading digits are a count.
    CompileQuery(u"كتب.3قال", makeOptions(), q);
    EXPECT_EQ(q.Elements[1].CountNumber, 3);
    EXPECT_EQ(show(q.Elements[1].Pattern), show(u"قال"));
}

// Each letter in the range is replaced by the rank of its first appearance: "abcab" gives a=1,
// b=2, c=3, so "12312". Ranks above nine are written in full, so eleven distinct letters give
// "1234567891011".
TEST(NumberSignatureOf, RanksLettersByFirstAppearance) {
    const SearchOptions o = makeOptions();
    EXPECT_EQ(show(NumberSignatureOf(u"يَمُوتُونَ", 3, 7, {1, 3, 5}, o)), "11");
    EXPECT_EQ(show(NumberSignatureOf(u"abcab", 1, 5, {}, o)), "12312");
    EXPECT_EQ(show(NumberSignatureOf(u"abcdefghijk", 1, 11, {}, o)), "1234567891011");
    EXPECT_EQ(show(NumberSignatureOf(u"ab", 0, 99, {}, o)), "12"); // clipped to the text
}

// Each number becomes that many "؟", and spaces or commas separate the runs with one space.
TEST(WordLengthPattern, WritesOneRunOfAnyLetterPerNumber) {
    EXPECT_EQ(show(WordLengthPattern(u"2 3")), show(u"؟؟ ؟؟؟"));
    EXPECT_EQ(show(WordLengthPattern(u"3,5")), show(u"؟؟؟ ؟؟؟؟؟"));
    EXPECT_EQ(show(WordLengthPattern(u"4")), show(u"؟؟؟؟"));
    const auto huge = WordLengthPattern(u"99999999999999999999 5");
    // An oversized number is capped so the result is just one character over
    // kMaxWordLengthPattern; passing that limit as the fourth argument is then enough to refuse
    // it.
    EXPECT_EQ(huge.size(), kMaxWordLengthPattern + 1); // long enough to be refused, no longer
    CompiledQuery q;
    CompileQuery(huge, makeOptions(), q, kMaxWordLengthPattern);
    EXPECT_TRUE(q.Refused);
    // Thirteen nine-letter words are 129 characters: a pattern, not what was typed.
    const auto thirteen = WordLengthPattern(u"9 9 9 9 9 9 9 9 9 9 9 9 9");
    EXPECT_EQ(thirteen.size(), 129u);
    EXPECT_FALSE(CompileQuery(thirteen, makeOptions(), q, kMaxWordLengthPattern).empty());
}

TEST(WordLengthPattern, ReadsArabicIndicDigitsAndFindsZeroLengths) {
    EXPECT_EQ(show(WordLengthPattern(u"٣")), show(u"؟؟؟"));
    EXPECT_EQ(show(WordLengthPattern(u"٢ 3")), show(u"؟؟ ؟؟؟"));
    // Mixed extended and Arabic-Indic digits are read as one number, 10, giving ten "؟".
    EXPECT_EQ(show(WordLengthPattern(u"۱٠")), show(u"؟؟؟؟؟؟؟؟؟؟"));
    const struct {
        std::u16string_view digits;
        bool zero;
    } cases[] = {
        {u"3 0 3", true}, {u"0", true},   {u"٠", true},     {u"3 00", true},
        {u"3 5", false},  {u"10", false}, {u"٣ ١٠", false}, {u"", false},
    };
    // Any number equal to zero counts, including "00". An empty string has no zero.
    for (const auto& c : cases)
        EXPECT_EQ(HasZeroWordLength(c.digits), c.zero) << show(c.digits);
}

TEST(PatternLetterCount, CountsWhatStandsForALetter) {
    EXPECT_EQ(PatternLetterCount(u"كتب*؟", makeOptions()), 4);
    EXPECT_EQ(PatternLetterCount(u"كَ:|ۦ a p", makeOptions()), 4);
    // Without number search a digit is not counted as a letter; with it, the digit stands for one.
    EXPECT_EQ(PatternLetterCount(u"م1ت", makeOptions()), 2);
    EXPECT_EQ(PatternLetterCount(u"م1ت", makeOptions({Opt::Numbers})), 3);
}

// CountConditionHolds(operator, number, count). With no operator, a count of -1 needs at least one
// occurrence and any other number needs that exact count. ">" needs more than the number, or more
// than one when none is given. "÷" needs a nonzero multiple. The prime operator ignores the number
// and needs a prime count, so 1 fails.
TEST(CountCondition, MainAndElementRules) {
    struct Row {
        char16_t op;
        std::int64_t n;
        std::int64_t c;
        bool holds;
    };
    const Row rows[] = {
        {kNoOperator, -1, 0, false},
        {kNoOperator, -1, 1, true},
        {kNoOperator, 3, 3, true},
        {kNoOperator, 3, 4, false},
        {kNoOperator, 0, 0, true},
        {u'>', -1, 1, false},
        {u'>', -1, 2, true},
        {u'>', 2, 3, true},
        {u'<', -1, 0, true},
        {u'<', 1, 0, true},
        {u'<', 1, 1, false},
        {u'<', 3, 0, false},
        {u'<', 3, 2, true},
        {u'<', 3, 3, false},
        {kDivisorOperator, 3, 6, true},
        {kDivisorOperator, 3, 0, false},
        {kDivisorOperator, 3, 4, false},
        {kPrimeOperator, -1, 7, true},
        {kPrimeOperator, 5, 9, false},
        {kPrimeOperator, -1, 1, false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(CountConditionHolds(r.op, r.n, r.c), r.holds)
            << static_cast<int>(r.op) << " " << r.n << " " << r.c;
}

// ExclusionConditionHolds tells whether an exclusion drops the verse. Unlike the main rule, a zero
// count drops the verse under "<" and under "÷", as the rows with count 0 show.
TEST(CountCondition, ExclusionRules) {
    struct Row {
        char16_t op;
        std::int64_t n;
        std::int64_t c;
        bool drops;
    };
    const Row rows[] = {
        {kNoOperator, -1, 0, false},
        {kNoOperator, -1, 2, true},
        {kNoOperator, 2, 2, true},
        {kNoOperator, 2, 1, false},
        {u'>', -1, 1, false},
        {u'>', -1, 2, true},
        {u'<', -1, 0, true},
        {u'<', 2, 0, true},
        {u'<', 2, 1, true},
        {u'<', 2, 2, false},
        {kDivisorOperator, 2, 0, true},
        {kDivisorOperator, 2, 3, false},
        {kPrimeOperator, -1, 2, true},
        {kPrimeOperator, -1, 4, false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ExclusionConditionHolds(r.op, r.n, r.c), r.drops)
            << static_cast<int>(r.op) << " " << r.n << " " << r.c;
}

} // namespace
} // namespace mizwar
