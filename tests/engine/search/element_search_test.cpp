// The searches of a list of elements under the nine combination modes. On the real text (the
// standard orthography without marks), every expected row and repetition is worked out here by
// plain scans of the verse's characters (find, masking by hand), not by the matcher.

#include "corpus/corpus_store.h"
#include "search/element_search.h"
#include "search/hit_list.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace mizwar {
namespace {

// Built once on first call and shared by every test. The rendering is switched before the store is
// returned, so every verse and expected row is read in that one text.
const CorpusStore& corpus() {
    static const CorpusStore store = [] {
        CorpusStore c = CorpusStore::fromEmbeddedData();
        c.SetRendering(TextRendering::StandardWithoutMarks);
        return c;
    }();
    return store;
}

// Positions in this vector are the verse indices used as keys in Rows, both by expected() and by
// run().
const std::vector<std::u16string>& verses() {
    return corpus().ActiveLines();
}

using Rows = std::map<std::size_t, std::int64_t>; // 0-based verse index → repetition

// Counts every occurrence of `word` in `text`.
std::size_t plainCount(std::u16string_view text, std::u16string_view word) {
    std::size_t n = 0;
    // Each search resumes one character after the last find, so overlapping occurrences all count:
    // "aa" in "aaa" is found at 0 and 1, giving 2.
    for (auto at = text.find(word); at != std::u16string_view::npos; at = text.find(word, at + 1))
        ++n;
    return n;
}

// The text with every occurrence of `word` (left to right, not overlapping) written over by "-".
std::u16string masked(std::u16string text, std::u16string_view word) {
    // The search resumes at the start of the run just written over. That run now holds only '-',
    // so the next find lands after it: masking "aa" in "aaa" gives "--a".
    for (auto at = text.find(word); at != std::u16string::npos; at = text.find(word, at))
        std::fill_n(text.begin() + static_cast<long>(at), word.size(), u'-');
    return text;
}

bool plainLetter(char16_t c) {
    // Letters of the Arabic block from hamza through yeh, without the tatweel, plus alef wasla.
    // Marks, spaces and punctuation fall outside this test.
    return (c >= u'\u0621' && c <= u'\u064A' && c != u'\u0640') || c == u'\u0671';
}

// The text from its first letter to its last.
std::u16string core(std::u16string_view text) {
    std::u16string t(text);
    // Trailing non-letters are dropped first, then everything before the first letter. A text with
    // no letter ends up empty.
    while (!t.empty() && !plainLetter(t.back()))
        t.pop_back();
    return std::u16string(std::find_if(t.begin(), t.end(), plainLetter), t.end());
}

// Keeps only verses whose repetition is positive, keyed like run()'s result, so the two maps can
// be compared whole.
Rows expected(const std::function<std::int64_t(const std::u16string&)>& repetitionOrZero) {
    Rows rows;
    for (std::size_t i = 0; i < verses().size(); ++i)
        if (const std::int64_t r = repetitionOrZero(verses()[i]); r > 0)
            rows[i] = r;
    return rows;
}

Rows run(std::vector<std::u16string> elements, ElementMode mode, bool overlap) {
    SearchOptions options;
    ElementSearch search(elements, mode, overlap, options);
    // Streams the mode's number so a failure names the mode that was refused.
    EXPECT_FALSE(search.refused()) << static_cast<int>(mode);
    Rows rows;
    // Only passing verses come back, each with its index and repetition, which fills the same
    // shape as expected().
    for (const PassingText& r : SearchElementTexts(search, verses()))
        rows[r.index] = r.outcome.repetition;
    return rows;
}

const std::u16string kQala = u"قال";
const std::u16string kMusa = u"موسى";

TEST(ElementSearch, QalaThenMusaWithPrecedenceLists46Verses) {
    // Both found, the first «قال» before the first «موسى».
    const Rows want = expected([&](const std::u16string& t) -> std::int64_t {
        // Only the first occurrence of each word decides the order; later occurrences only add to
        // the repetition.
        const auto a = t.find(kQala);
        const auto b = t.find(kMusa);
        if (a == std::u16string::npos || b == std::u16string::npos || a > b)
            return 0;
        return static_cast<std::int64_t>(plainCount(t, kQala) + plainCount(t, kMusa));
    });
    // Pins the size of the plain scan, so a change in the corpus or its rendering shows up here
    // rather than as a silent agreement.
    EXPECT_EQ(want.size(), 46u);
    // The same rows are expected whether or not overlapping hits are allowed.
    EXPECT_EQ(run({kQala, kMusa}, ElementMode::AllInOrderAfterEach, false), want);
    EXPECT_EQ(run({kQala, kMusa}, ElementMode::AllInOrderAfterEach, true), want);

    // Both elements are coloured in each row.
    SearchOptions options;
    const std::vector<std::u16string> list{kQala, kMusa};
    ElementSearch search(list, ElementMode::AllInOrderAfterEach, false, options);
    for (const PassingText& r : SearchElementTexts(search, verses())) {
        std::map<std::u16string, int> coloured;
        // Each hit range is cut out of the verse and counted by its text. Every occurrence must be
        // coloured, not only the first pair.
        for (const HitRange& h : ParseHitList(r.outcome.hits))
            ++coloured[verses()[r.index].substr(static_cast<std::size_t>(h.offset),
                                                static_cast<std::size_t>(h.length))];
        EXPECT_EQ(coloured[kQala], static_cast<int>(plainCount(verses()[r.index], kQala)));
        EXPECT_EQ(coloured[kMusa], static_cast<int>(plainCount(verses()[r.index], kMusa)));
    }
}

TEST(ElementSearch, AllTogetherModesOnQalaAndMusaAgreeWithPlainScans) {
    // Swapping the roles checks that the order-sensitive modes follow the list and not the fixed
    // pair of words.
    for (bool reversed : {false, true}) {
        const std::u16string& a = reversed ? kMusa : kQala;
        const std::u16string& b = reversed ? kQala : kMusa;
        const auto sum = [&](const std::u16string& t) {
            return static_cast<std::int64_t>(plainCount(t, a) + plainCount(t, b));
        };
        const Rows anyOrder = expected([&](const std::u16string& t) -> std::int64_t {
            // Both words present in any order; the repetition is the sum of all their occurrences.
            return plainCount(t, a) && plainCount(t, b) ? sum(t) : 0;
        });
        // In list order: a «b» after the end of the first «a».
        const Rows inOrder = expected([&](const std::u16string& t) -> std::int64_t {
            const auto at = t.find(a);
            // The second word is looked for only after the end of the first word's first
            // occurrence. For "b a b" this passes, through the later b.
            return at != std::u16string::npos && t.find(b, at + a.size()) != std::u16string::npos
                       ? sum(t)
                       : 0;
        });
        const Rows afterEach = expected([&](const std::u16string& t) -> std::int64_t {
            const auto x = t.find(a);
            const auto y = t.find(b);
            // Only first positions are compared, so "b a b" fails here because its first b comes
            // before its first a.
            return x != std::u16string::npos && y != std::u16string::npos && x < y ? sum(t) : 0;
        });
        for (bool overlap : {false, true}) {
            EXPECT_EQ(run({a, b}, ElementMode::AllAnyOrder, overlap), anyOrder) << reversed;
            EXPECT_EQ(run({a, b}, ElementMode::AllInOrder, overlap), inOrder) << reversed;
            EXPECT_EQ(run({a, b}, ElementMode::AllInOrderAfterEach, overlap), afterEach)
                << reversed;
        }
        // List order without precedence takes in more verses than with it.
        EXPECT_GT(inOrder.size(), afterEach.size());
        for (const auto& [v, r] : afterEach)
            EXPECT_TRUE(inOrder.contains(v));
    }
}

TEST(ElementSearch, AnyElementWithAndWithoutOverlapKeepsTheVersesAndChangesTheSums) {
    const std::u16string allah = u"الله";
    const std::u16string lahu = u"له";
    // The second element is the last two letters of the first. With overlap, it is also counted
    // inside each occurrence of the first.
    const Rows withOverlap = expected([&](const std::u16string& t) {
        return static_cast<std::int64_t>(plainCount(t, allah) + plainCount(t, lahu));
    });
    const Rows without = expected([&](const std::u16string& t) {
        // Without overlap, the longer word's hits are written over first and the shorter one is
        // counted only in what is left.
        return static_cast<std::int64_t>(plainCount(t, allah) + plainCount(masked(t, allah), lahu));
    });
    const Rows onceWith = expected([&](const std::u16string& t) -> std::int64_t {
        // Counted once: each element found adds 1, so the repetition is at most 2.
        return (plainCount(t, allah) > 0) + (plainCount(t, lahu) > 0);
    });
    const Rows onceWithout = expected([&](const std::u16string& t) -> std::int64_t {
        return (plainCount(t, allah) > 0) + (plainCount(masked(t, allah), lahu) > 0);
    });
    EXPECT_EQ(run({allah, lahu}, ElementMode::AtLeastOne, true), withOverlap);
    EXPECT_EQ(run({allah, lahu}, ElementMode::AtLeastOne, false), without);
    EXPECT_EQ(run({allah, lahu}, ElementMode::AtLeastOneCountedOnce, true), onceWith);
    EXPECT_EQ(run({allah, lahu}, ElementMode::AtLeastOneCountedOnce, false), onceWithout);
    // The sums must differ somewhere in the corpus, or the overlap flag is not being exercised.
    EXPECT_NE(withOverlap, without);
    std::vector<std::size_t> a, b;
    // Verse keys are compared in order. A verse whose only short-word hits lie inside the long
    // word still passes through the long word, so the set of verses is the same.
    for (const auto& [v, r] : withOverlap)
        a.push_back(v);
    for (const auto& [v, r] : without)
        b.push_back(v);
    EXPECT_EQ(a, b);
}

TEST(ElementSearch, AnyOrderTakesTheLongerElementFirstAndMasksItsHits) {
    const std::u16string allah = u"الله";
    // The second element is the first three letters of the first, so every occurrence of the first
    // also holds the second.
    const std::u16string al = u"الل";
    for (bool listed : {false, true}) {
        // The order of the list does not matter: the longer element is looked for first.
        const std::vector<std::u16string> list = listed ? std::vector<std::u16string>{allah, al}
                                                        : std::vector<std::u16string>{al, allah};
        const Rows without = expected([&](const std::u16string& t) -> std::int64_t {
            const std::size_t rest = plainCount(masked(t, allah), al);
            // A verse holding only the longer word once gives 0 here: masking leaves no short hit.
            // With overlap it would give 1 + 1 = 2.
            return plainCount(t, allah) && rest
                       ? static_cast<std::int64_t>(plainCount(t, allah) + rest)
                       : 0;
        });
        const Rows with = expected([&](const std::u16string& t) -> std::int64_t {
            return plainCount(t, allah) && plainCount(t, al)
                       ? static_cast<std::int64_t>(plainCount(t, allah) + plainCount(t, al))
                       : 0;
        });
        // The two sizes pin how far masking narrows the rows on this corpus.
        EXPECT_EQ(without.size(), 29u);
        EXPECT_EQ(with.size(), 1745u);
        EXPECT_EQ(run(list, ElementMode::AllAnyOrder, false), without);
        EXPECT_EQ(run(list, ElementMode::AllAnyOrder, true), with);
    }
}

TEST(ElementSearch, BeginsAndEndsTakeTheFirstElementInListOrder) {
    // Order matters: the third element ends with the fourth, so a core ending in the third is
    // credited to the third, which is listed first.
    const std::vector<std::u16string> list{u"قال", u"يا", u"ين", u"ن"};
    // Returns the first list element, in list order, that the core begins or ends with, or null
    // when none does.
    const auto first = [&](const std::u16string& c, bool begin) -> const std::u16string* {
        for (const std::u16string& e : list)
            if (begin ? c.starts_with(e) : c.ends_with(e))
                return &e;
        return nullptr;
    };
    // The chosen element is counted over the whole core with overlap, not only at its edge.
    const auto count = [](const std::u16string& c, const std::u16string* e) {
        return static_cast<std::int64_t>(plainCount(c, *e));
    };
    struct Case {
        ElementMode mode;
        std::function<std::int64_t(const std::u16string&)> repetition;
    };
    const Case cases[] = {
        {ElementMode::BeginsWithOne,
         [&](const std::u16string& t) -> std::int64_t {
             // Trimming to the core lets verses with surrounding non-letters still begin or end
             // with an element.
             const std::u16string c = core(t);
             const auto* a = first(c, true);
             return a ? count(c, a) : 0;
         }},
        {ElementMode::EndsWithOne,
         [&](const std::u16string& t) -> std::int64_t {
             const std::u16string c = core(t);
             const auto* b = first(c, false);
             return b ? count(c, b) : 0;
         }},
        {ElementMode::BeginsAndEnds,
         [&](const std::u16string& t) -> std::int64_t {
             const std::u16string c = core(t);
             const auto* a = first(c, true);
             const auto* b = first(c, false);
             if (!a || !b)
                 return 0;
             // When the same element both begins and ends the core, its occurrences are counted
             // once, not twice.
             return count(c, a) + (a != b ? count(c, b) : 0);
         }},
        {ElementMode::BeginsAndEndsWithSame,
         [&](const std::u16string& t) -> std::int64_t {
             const std::u16string c = core(t);
             const auto* a = first(c, true);
             // Only the element chosen for the beginning is checked at the end. A core that begins
             // with one element and ends with another does not pass.
             return a && c.ends_with(*a) ? count(c, a) : 0;
         }},
    };
    for (const Case& k : cases) {
        const Rows want = expected(k.repetition);
        // Guards against a mode that agrees only because both sides are empty.
        EXPECT_FALSE(want.empty()) << static_cast<int>(k.mode);
        // Only the setting without overlap is checked for these modes.
        EXPECT_EQ(run(list, k.mode, false), want) << static_cast<int>(k.mode);
    }
}

TEST(ElementSearch, EachElementKeepsItsOwnLetterClass) {
    // Both elements use the first class slot; one compiled query each keeps them apart.
    const Rows want = expected([&](const std::u16string& t) -> std::int64_t {
        return plainCount(t, kQala) && plainCount(t, kMusa)
                   ? static_cast<std::int64_t>(plainCount(t, kQala) + plainCount(t, kMusa))
                   : 0;
    });
    // Each bracketed class holds one letter, so each element should match exactly its plain word.
    // The rows are those of the plain scan of both words with overlap.
    EXPECT_EQ(run({u"(ق)ال", u"(م)وسى"}, ElementMode::AllAnyOrder, true), want);
}

TEST(ElementSearch, WordScopeDropsPhrasesAndCountsDistinctWords) {
    std::vector<std::u16string_view> words;
    for (const std::u16string& v : verses())
        for (std::size_t at = 0; at < v.size();) {
            // std::min turns a missing space (npos) into the verse end.
            const auto end = std::min(v.find(u' ', at), v.size());
            // Runs of spaces give empty pieces, which are skipped.
            if (end > at)
                words.push_back(std::u16string_view(v).substr(at, end - at));
            // After the last word this steps past the end and ends the loop.
            at = end + 1;
        }
    std::vector<std::pair<std::u16string, std::int64_t>> want;
    // Maps each distinct word to its slot in `want`. The views point into the shared verses, which
    // outlive the test, and slots keep first-appearance order.
    std::map<std::u16string_view, std::size_t> place;
    for (std::u16string_view w : words)
        if (w.find(kMusa) != std::u16string_view::npos) {
            auto [at, fresh] = place.try_emplace(w, want.size());
            if (fresh)
                want.emplace_back(std::u16string(w), 0);
            // Counts occurrences of the whole word, not of the element inside it.
            ++want[at->second].second;
        }
    ASSERT_FALSE(want.empty());

    SearchOptions options;
    // A non-default independence mode is set before the word-scope searches, so the check after
    // the loop means something.
    options.IndependenceMode.set(3);
    // The phrase holds a space and is dropped in word scope, so both modes search only the single
    // word and give the same list.
    const std::vector<std::u16string> list{u"قال موسى", kMusa};
    for (ElementMode mode : {ElementMode::AtLeastOne, ElementMode::AtLeastOneCountedOnce}) {
        // The trailing argument asks for word scope, which SearchElementWords then reads.
        ElementSearch search(list, mode, false, options, true);
        std::vector<std::pair<std::u16string, std::int64_t>> got;
        for (const ElementWord& w : SearchElementWords(search, words))
            got.emplace_back(w.word, w.occurrences);
        EXPECT_EQ(got, want);
    }
    // The chosen mode is put back.
    EXPECT_EQ(options.IndependenceMode.effective, 3);

    // A list of phrases only has nothing to look for.
    const std::vector<std::u16string> phrases{u"قال موسى"};
    ElementSearch none(phrases, ElementMode::AtLeastOne, false, options, true);
    // A list that holds only phrases leaves nothing to search, and the search yields no words.
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(SearchElementWords(none, words).empty());
}

TEST(ElementSearch, FixturesShowTheCountsOfTheEdgeCases) {
    // A three times and B once: counted once per element gives 2, every hit 4.
    const std::vector<std::u16string> texts{u"كتب كتب قلم كتب"};
    SearchOptions options;
    const std::vector<std::u16string> list{u"كتب", u"قلم"};
    ElementSearch once(list, ElementMode::AtLeastOneCountedOnce, true, options);
    EXPECT_EQ(once.test(texts[0]).repetition, 2);
    ElementSearch every(list, ElementMode::AtLeastOne, true, options);
    EXPECT_EQ(every.test(texts[0]).repetition, 4);
    // B's first hit before A's: rejected with precedence, accepted in plain list order.
    const std::vector<std::u16string> ab{u"قلم", u"كتب"};
    ElementSearch after(ab, ElementMode::AllInOrderAfterEach, false, options);
    ElementSearch inOrder(ab, ElementMode::AllInOrder, false, options);
    EXPECT_FALSE(after.test(texts[0]).passes);
    EXPECT_TRUE(inOrder.test(texts[0]).passes);
    // A refused element (a main part too long) refuses the list with the compiler's sentence;
    // an element with an unpaired bracket is searched as written, and its sentence is kept.
    const std::vector<std::u16string> bad{u"كتب", std::u16string(kMaxMainPartLength + 1, u'ب')};
    ElementSearch refused(bad, ElementMode::AtLeastOne, false, options);
    EXPECT_TRUE(refused.refused());
    EXPECT_FALSE(refused.notice().empty());
    // A refused list passes no text, even though its first element occurs here.
    EXPECT_FALSE(refused.test(texts[0]).passes);
    const std::vector<std::u16string> unpaired{u"(ب", u"كتب"};
    ElementSearch literal(unpaired, ElementMode::AtLeastOne, false, options);
    EXPECT_FALSE(literal.refused());
    EXPECT_FALSE(literal.notice().empty());
    // The text has no bracket, so the unpaired element finds nothing and the repetition of 3 comes
    // from the three plain occurrences of the other element.
    EXPECT_EQ(literal.test(texts[0]).repetition, 3);
}

TEST(ElementSearch, TextsPassedOverByTheIndexGiveWhatTestingEachTextGives) {
    const std::vector<std::vector<std::u16string>> lists{
        {kQala, kMusa}, {u"الله", u"له", u"(ق)ال"}, {u"يا", u"ين", u"؟ن"}, {u"ل*ه", u"ما"}};
    for (const auto& list : lists)
        for (int m = 1; m <= 9; ++m)
            for (bool overlap : {false, true}) {
                SearchOptions options;
                // Numbers 1 to 9 are all valid modes, so the dereference always has a value.
                const ElementMode mode = *elementModeFromNumber(m);
                // Two searches built alike: one runs through SearchElementTexts over all verses,
                // the other is tested verse by verse with test().
                ElementSearch indexed(list, mode, overlap, options);
                ElementSearch plain(list, mode, overlap, options);
                Rows a, b;
                for (const PassingText& r : SearchElementTexts(indexed, verses()))
                    a[r.index] = r.outcome.repetition;
                for (std::size_t i = 0; i < verses().size(); ++i)
                    if (const ElementOutcome o = plain.test(verses()[i]); o.passes)
                        b[i] = o.repetition;
                // Any difference in passing verses or repetitions fails, with the mode number and
                // the overlap flag streamed.
                EXPECT_EQ(a, b) << m << overlap;
            }
}

TEST(ElementSearch, LabelsNameTheModeAndTheElements) {
    const std::vector<std::u16string> two{kQala, kMusa};
    EXPECT_EQ(ElementSearchLabel(ElementMode::AllInOrderAfterEach, two),
              u"مرتبة مع السبق: قال موسى");
    EXPECT_EQ(ElementSearchLabel(ElementMode::BeginsWithOne, two), u"تبدأ: قال موسى");
    // With 101 elements the label gives a fixed wording in place of the listed elements.
    const std::vector<std::u16string> many(101, kQala);
    EXPECT_EQ(ElementSearchLabel(ElementMode::AtLeastOne, many), u"أحد العناصر: عناصر القائمة");
    // 0 is not a mode number and gives no value.
    EXPECT_FALSE(elementModeFromNumber(0));
    EXPECT_EQ(elementModeFromNumber(7), ElementMode::AllInOrderAfterEach);
}

} // namespace
} // namespace mizwar
