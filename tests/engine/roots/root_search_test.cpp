// The root search on the real word data, from the search box to the verse table. Every expected
// figure is worked out here by a plain scan of the carried tag and root lists (split at spaces
// and at "/"), never by the root matcher.

#include "corpus/corpus_store.h"
#include "counting/number_text.h"
#include "engine/search/search_test_support.h"
#include "roots/root_listing.h"
#include "roots/root_search.h"
#include "session/corpus_switches.h"
#include "session/root_commands.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace mizwar {
namespace {

using test::show;

// Splits at every separator and keeps empty fields: "ab/c" on '/' gives "ab" and "c", "/و/" gives
// "", "و" and "", and an empty input gives one empty string. The expected figures below therefore
// count one entry per field.
std::vector<std::u16string> split(std::u16string_view s, char16_t sep) {
    std::vector<std::u16string> out;
    std::size_t from = 0;
    while (true) {
        const std::size_t to = s.find(sep, from);
        // When no separator is left, `npos` as the length takes the rest of the view, so the last
        // field is always added before the loop ends.
        out.emplace_back(s.substr(from, to == std::u16string_view::npos ? s.npos : to - from));
        if (to == std::u16string_view::npos)
            break;
        from = to + 1;
    }
    return out;
}

// The plain per-verse lists of the carried data under the session's options.
std::vector<std::u16string> rootsOf(const CorpusStore& c, int v) {
    // One root entry per word, in word order; the listing test asserts that this list is as long
    // as the verse's words, so index k names the same word in both lists.
    return split(c.RootsOfVerse(v), u' ');
}
std::vector<std::u16string> tagsOf(const CorpusStore& c, int v) {
    return split(c.TagsOfVerse(v), u' ');
}
// Compares whole "/"-fields, so "ال" matches a tag with a field equal to "ال" but not a field that
// only contains it. A plain find would not hold this rule.
bool hasField(const std::u16string& tag, std::u16string_view field) {
    for (const std::u16string& f : split(tag, u'/'))
        if (f == field)
            return true;
    return false;
}

// A session over the real text, in the root state.
struct RootSession {
    ScriptedPrompts prompts;
    Session session{Settings{}, prompts};
    // The toggle must report success here, because every search below relies on the session being
    // in the root state.
    RootSession() { EXPECT_TRUE(ToggleRootState(session)); }

    // The search box's search in a mode; the rows as VerseNo → count.
    std::map<int, std::int64_t> search(std::u16string_view query, int mode = 1,
                                       bool inTable = false) {
        session.roots().chooseMode(mode);
        session.searchState().searchBoxText = std::u16string(query);
        SearchButton(session, inTable);
        std::map<int, std::int64_t> rows;
        const VerseTable& t = session.table();
        if (t.isEmpty())
            return rows;
        for (const ResultRow& r : t.rows())
            rows[static_cast<int>(DigitsToInt(r[col::VerseNo]))] = DigitsToInt(r[col::Repetition]);
        return rows;
    }
};

// Sums the counts of all rows, which is the number of matched words for a single-item query.
std::int64_t total(const std::map<int, std::int64_t>& rows) {
    std::int64_t n = 0;
    for (const auto& [v, c] : rows)
        n += c;
    return n;
}

// Builds the expected rows by exact equality on each verse's root list, with one count per
// matching word.
TEST(RootSearch, OneRootFindsEveryWordWhoseRootEntryItIs) {
    RootSession s;
    const CorpusStore& c = s.session.corpus();
    std::map<int, std::int64_t> expected;
    for (int v = 1; v <= kVerseTotal; ++v)
        for (const std::u16string& r : rootsOf(c, v))
            if (r == u"رحم")
                ++expected[v];
    // These fixed figures for the real data keep the plain scan honest: 339 words spread over 313
    // verses.
    EXPECT_EQ(expected.size(), 313u);
    EXPECT_EQ(total(expected), 339);
    // The mode checked does not matter for one item.
    for (int mode : {1, 2, 7}) {
        SCOPED_TRACE(mode);
        // The same query must give the identical verse-to-count map in modes 1, 2 and 7.
        EXPECT_EQ(s.search(u"رحم", mode), expected);
    }
    EXPECT_TRUE(s.session.table().repetitionShown());
    EXPECT_TRUE(s.session.table().options().rootSearchResult);
    EXPECT_EQ(s.session.roots().archiveText, u"جذر: رحم");
    // Column 11 names the words of the row.
    const ResultRow& first = s.session.table().row(1);
    EXPECT_EQ(first[col::VerseNo], u"1");
    EXPECT_EQ(first[col::Hits], u"2a3a"); // الرحمن الرحيم
}

// Checks that a prefix and a code match as "/"-fields of the tag entries, just as a root matches
// the root entries.
TEST(RootSearch, APrefixOrACodeIsAnItemLikeARoot) {
    RootSession s;
    const CorpusStore& c = s.session.corpus();
    for (std::u16string item : {u"ال", u"جح"}) {
        SCOPED_TRACE(show(item));
        std::map<int, std::int64_t> expected;
        for (int v = 1; v <= kVerseTotal; ++v)
            for (const std::u16string& t : tagsOf(c, v))
                if (hasField(t, item))
                    ++expected[v];
        // Without this guard, an item absent from the data would make the equality below hold
        // trivially.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(s.search(item), expected);
    }
}

// The session is shared across both passes, and the waw switch is flipped only on the second one.
// The order false, true is therefore what moves the text from merged to separated.
TEST(RootSearch, StarIsEveryWordOfTheCurrentWawMode) {
    RootSession s;
    for (bool separated : {false, true}) {
        SCOPED_TRACE(separated);
        if (separated)
            CorpusSwitches(s.session).switchWaw();
        // The corpus is fetched again after the switch because the per-verse tag lists change with
        // the waw mode.
        const CorpusStore& c = s.session.corpus();
        std::int64_t words = 0;
        for (int v = 1; v <= kVerseTotal; ++v)
            words += static_cast<std::int64_t>(tagsOf(c, v).size());
        const auto rows = s.search(u"*");
        // "*" must give a row for every verse, which holds only if every verse has at least one
        // word.
        EXPECT_EQ(rows.size(), static_cast<std::size_t>(kVerseTotal));
        EXPECT_EQ(total(rows), words);
        // The separated text has a word more for each conjunction waw.
        EXPECT_EQ(words, static_cast<std::int64_t>(separated ? c.SeparatedTags().size()
                                                             : c.MergedTags().size()));
    }
    // The separated waw is its own word: «/و/» is exactly the waw entries.
    const CorpusStore& c = s.session.corpus();
    // After the loop the session is in the separated mode, so "/و/" here is the whole entry of a
    // standalone waw.
    std::map<int, std::int64_t> waws;
    for (int v = 1; v <= kVerseTotal; ++v)
        for (const std::u16string& t : tagsOf(c, v))
            if (t == u"/و/")
                ++waws[v];
    // Over 9000 entries shows that the separated waws are really present, not an empty match.
    EXPECT_GT(total(waws), 9000);
    EXPECT_EQ(s.search(u"/و/"), waws);
}

// A count prefix ties an item to an exact number of words: "3رحم" keeps only verses with exactly
// three رحم words that also hold قول.
TEST(RootSearch, CountPrefixesAndExclusions) {
    RootSession s;
    const CorpusStore& c = s.session.corpus();
    // «3رحم قول»: رحم in exactly three words; the count is the sum of both items' counts.
    const auto three = s.search(u"3رحم قول");
    ASSERT_EQ(three.size(), 1u);
    EXPECT_EQ(three.begin()->first, 1105); // 7:151
    std::int64_t expectedCount = 0;
    // The bools add as 0 or 1, so each word counts once for whichever item it matches.
    for (const std::u16string& r : rootsOf(c, 1105))
        expectedCount += (r == u"رحم") + (r == u"قول");
    EXPECT_EQ(three.begin()->second, expectedCount);

    std::map<int, int> rahma;
    for (int v = 1; v <= kVerseTotal; ++v)
        for (const std::u16string& r : rootsOf(c, v))
            if (r == u"رحم")
                ++rahma[v];
    // Counts the verses with exactly two رحم words, for the "-2" exclusion below.
    int exactlyTwo = 0;
    for (const auto& [v, n] : rahma)
        exactlyTwo += n == 2;
    // A plain exclusion drops every verse with any رحم word, so the rows are all verses minus the
    // 313 found above.
    const auto without = s.search(u"-رحم");
    EXPECT_EQ(without.size(), static_cast<std::size_t>(kVerseTotal) - rahma.size());
    for (const auto& [v, n] : rahma)
        EXPECT_EQ(without.count(v), 0u);
    // Exclusions alone: the count column stays hidden.
    EXPECT_FALSE(s.session.table().repetitionShown());
    // "-2رحم" removes only the verses with exactly two, and "0رحم" must act like the plain
    // exclusion.
    EXPECT_EQ(s.search(u"-2رحم").size(), static_cast<std::size_t>(kVerseTotal - exactlyTwo));
    EXPECT_EQ(s.search(u"0رحم").size(), without.size());
}

TEST(RootSearch, ConsecutiveOrderedRootsAndTheBetweenVersesPass) {
    RootSession s;
    const CorpusStore& c = s.session.corpus();
    std::map<int, std::int64_t> expected;
    // Counts adjacent equal pairs, which overlap. Three رحم in a row, with k at 0 and 1, give a
    // count of 2.
    for (int v = 1; v <= kVerseTotal; ++v) {
        const auto r = rootsOf(c, v);
        for (std::size_t k = 0; k + 1 < r.size(); ++k)
            if (r[k] == u"رحم" && r[k + 1] == u"رحم")
                ++expected[v];
    }
    ASSERT_FALSE(expected.empty());
    // Mode 7 is the consecutive ordered mode named by the archive text checked next.
    EXPECT_EQ(s.search(u"رحم رحم", 7), expected);
    EXPECT_EQ(s.session.roots().archiveText, u"الجذور متتالية مرتبة: رحم رحم");
    EXPECT_EQ(s.session.table().row(1)[col::Hits], u"2a3a");
    EXPECT_TRUE(s.session.table().controls().smallDisplayBoxShown);
    // Mode 1 drops the repeated item.
    EXPECT_EQ(s.session.roots().letters, u"aa");

    // Two consecutive words of any roots across every verse boundary: one row per boundary.
    s.session.searchOptions().BetweenVerses = true;
    s.search(u"* *", 7);
    const auto& between = s.session.searchState().betweenVerses.rows;
    // There are kVerseTotal - 1 boundaries, so there are that many rows. The first spans verses 1
    // and 2.
    ASSERT_EQ(between.size(), static_cast<std::size_t>(kVerseTotal - 1));
    EXPECT_EQ(between[0].firstVerse, 1);
    EXPECT_EQ(between[0].lastVerse, 2);
    // An exclusion found anywhere leaves the pass empty.
    s.search(u"* * -رحم", 7);
    EXPECT_TRUE(s.session.searchState().betweenVerses.rows.empty());
}

// Mode 3 needs a رحم after the first قول. Mode 4 also needs the first رحم to come after the first
// قول. The count is 2, one per item. A list r.size() long serves as "not found", so firstQawl < k
// fails when there is no قول.
TEST(RootSearch, ModesThreeAndFourOnAPairOfRoots) {
    RootSession s;
    const CorpusStore& c = s.session.corpus();
    std::map<int, std::int64_t> three, four;
    for (int v = 1; v <= kVerseTotal; ++v) {
        const auto r = rootsOf(c, v);
        std::size_t firstQawl = r.size(), firstRahma = r.size();
        bool rahmaAfterQawl = false;
        for (std::size_t k = 0; k < r.size(); ++k) {
            if (r[k] == u"قول" && firstQawl == r.size())
                firstQawl = k;
            if (r[k] == u"رحم" && firstRahma == r.size())
                firstRahma = k;
            // For example, with roots [رحم, قول, رحم]: firstQawl is 1 and firstRahma is 0, and the
            // رحم at 2 follows قول. The verse is in mode 3 but not in mode 4.
            if (r[k] == u"رحم" && firstQawl < k)
                rahmaAfterQawl = true;
        }
        if (rahmaAfterQawl) {
            three[v] = 2;
            if (firstRahma > firstQawl)
                four[v] = 2;
        }
    }
    EXPECT_EQ(s.search(u"قول رحم", 3), three);
    EXPECT_EQ(s.search(u"قول رحم", 4), four);
    // The strict inequality proves that mode 4 really rejects verses that mode 3 accepts on this
    // data.
    EXPECT_LT(four.size(), three.size());
}

// The first search sets up a table. The next two are refused: a count prefix in mode 7, then
// punctuation that is no item. Exactly two notices show that the first search raised none.
TEST(RootSearch, RefusalsLeaveTheTableAsItWas) {
    RootSession s;
    s.search(u"رحم");
    const auto before = s.session.table().rows().size();
    s.search(u"3رحم قول", 7);
    s.search(u"؛ ,");
    ASSERT_EQ(s.prompts.notices().size(), 2u);
    EXPECT_EQ(s.prompts.notices()[0], kCountPrefixRefused);
    EXPECT_EQ(s.prompts.notices()[1], kNotARoot);
    EXPECT_EQ(s.session.table().rows().size(), before);
}

TEST(RootSearch, SearchesTheTableRowsAndSurahs) {
    RootSession s;
    const auto rahma = s.search(u"رحم");
    // With inTable set, the search runs over the rows already shown, so every قول verse found must
    // be one of the رحم verses.
    const auto both = s.search(u"قول", 1, true);
    for (const auto& [v, n] : both)
        EXPECT_EQ(rahma.count(v), 1u);
    std::int64_t inSurahOne = 0;
    // Verses 1 to 7 form surah one here, so this is the expected count for its row once surahs are
    // shown.
    for (int v = 1; v <= 7; ++v)
        for (const std::u16string& r : rootsOf(s.session.corpus(), v))
            inSurahOne += r == u"رحم";
    // In the surah view, the row counts the item over the whole surah rather than one verse.
    s.session.table().ShowAllSurahs();
    s.session.searchState().searchBoxText = u"رحم";
    SearchButton(s.session);
    EXPECT_EQ(s.session.table().cell(1, col::SurahNo), u"1");
    EXPECT_EQ(DigitsToInt(s.session.table().cell(1, col::Repetition)), inSurahOne);
}

// Showing all verses first gives the toggle a table to act on. Leaving the root state must hide
// the count column and clear the root-result flag.
TEST(RootState, F1SwitchesTheStateAndAStandardRenderingLeavesIt) {
    ScriptedPrompts prompts;
    Session session(Settings{}, prompts);
    session.table().ShowAllVerses();
    EXPECT_TRUE(ToggleRootState(session));
    EXPECT_TRUE(session.searchOptions().rootSearchState());
    session.searchState().searchBoxText = u"رحم";
    SearchButton(session);
    EXPECT_TRUE(session.table().repetitionShown());
    EXPECT_TRUE(ToggleRootState(session));
    EXPECT_FALSE(session.searchOptions().rootSearchState());
    EXPECT_FALSE(session.table().repetitionShown());
    EXPECT_FALSE(session.table().options().rootSearchResult);
    // Back in the ordinary state the query is a text search again.
    const SearchOutcome text = SearchButton(session);
    EXPECT_EQ(text.kind, SearchKind::Text);

    // Entering the root state again and then choosing the standard rendering must leave the root
    // state. After that the toggle refuses and returns false.
    ToggleRootState(session);
    CorpusSwitches(session).chooseRendering(TextRendering::Standard);
    EXPECT_FALSE(session.searchOptions().rootSearchState());
    EXPECT_FALSE(ToggleRootState(session));
    EXPECT_EQ(RootButtonCaption(true), u"الإحصاء العادي\nF1");
    EXPECT_EQ(RootStatisticsMenuCaption(true), u"إحصاء الجذور والحروف    ");
}

TEST(RootListing, WordsAndRootsTakenByTheQuery) {
    // This test runs straight on a store, without a session, so it takes the store's own counting
    // options.
    const CorpusStore c = CorpusStore::fromEmbeddedData();
    // Mode 1: each word whose root is رحم, as the verse text writes it.
    std::map<std::u16string, std::int64_t> words;
    for (int v = 1; v <= kVerseTotal; ++v) {
        const auto r = rootsOf(c, v);
        const auto w = split(c.ActiveLine(v), u' ');
        // Words and roots are paired by index, so the lists must be equally long before they are
        // indexed together.
        ASSERT_EQ(r.size(), w.size());
        for (std::size_t k = 0; k < r.size(); ++k)
            if (r[k] == u"رحم")
                ++words[w[k]];
    }
    const RootListing listing =
        RunRootListing(c, u"رحم", 1, RootListingKind::Words, {}, false, c.countingOptions());
    std::map<std::u16string, std::int64_t> listed;
    for (const ListedElement& e : listing.elements)
        listed[e.element] = e.repetition;
    EXPECT_EQ(listed, words);
    // The listing's total must match the 339 words found by the root search test.
    EXPECT_EQ(listing.totalOccurrences, 339);
    EXPECT_EQ(listing.caption, u"مفردات الأصل ( رحم )");
    // The first listed word, numbered 1, is the word at index 2 of verse 1's text.
    EXPECT_EQ(listing.elements.front().element, split(c.ActiveLine(1), u' ')[2]);
    EXPECT_EQ(listing.elements.front().order, 1);

    // The roots of the words with the prefix ال, consecutive pairs in mode 7.
    std::map<std::u16string, std::int64_t> roots;
    for (int v = 1; v <= kVerseTotal; ++v) {
        const auto t = tagsOf(c, v);
        const auto r = rootsOf(c, v);
        // Pairs are adjacent words whose tags both carry the field ال. They are keyed by their two
        // roots joined with one space, as the listing writes them.
        for (std::size_t k = 0; k + 1 < t.size(); ++k)
            if (hasField(t[k], u"ال") && hasField(t[k + 1], u"ال"))
                ++roots[r[k] + u" " + r[k + 1]];
    }
    const RootListing pairs =
        RunRootListing(c, u"ال ال", 7, RootListingKind::Roots, {}, false, c.countingOptions());
    listed.clear();
    for (const ListedElement& e : pairs.elements)
        listed[e.element] = e.repetition;
    EXPECT_EQ(listed, roots);
    EXPECT_EQ(pairs.caption, u"الجذور التي تقبل ( ال )");
}

// Every verse matched with and without the texts of its word entries, which let an item whose
// needed text none of them holds skip the verse's words: the tables are the same for every
// item, entry kind and waw mode, with the basmala too. The needed text of an item is in every
// entry it matches (a plain find), and the texts do leave verses out.
TEST(RootItemSet, TheTextsOfTheWordsLeaveEveryMatchAsItWas) {
    // The items mix roots, prefixes, codes, wildcards, "/" anchors, "." joins and "-" parts, so
    // the needed-text shortcut is exercised on every item form in both entry kinds.
    const std::vector<std::u16string> items = {
        u"رحم", u"ال",    u"جر",     u"ر؟م",    u"/رحم",    u"رحم/",  u"ال.رحم", u"رحم-ال",
        u"-ال", u"*",     u"؟؟؟",    u"ق",      u"/",       u"هَا.سق", u"قول",    u"/ال/",
        u"ن",   u"إنّ/ما", u"ءمن.ف1", u"سمو.جر", u"؟ل؟.-ال", u"ملك",
    };
    // Counts the verse-item pairs where no word text holds the item's needed text, so the shortcut
    // had a real chance to skip.
    int skipped = 0;
    for (const bool separated : {false, true}) {
        CorpusOptions options;
        options.waw = separated ? WawMode::Separated : WawMode::Merged;
        // The basmala is tied to the waw mode, so only two corpus builds are tested.
        options.basmala = separated;
        const CorpusStore store = CorpusStore::fromEmbeddedData(options);
        for (const RootEntryKind kind : {RootEntryKind::Tags, RootEntryKind::Roots}) {
            const bool roots = kind != RootEntryKind::Tags;
            const RootItemSet set(items, kind);
            std::vector<std::u16string> needed;
            for (const std::u16string& item : items)
                needed.emplace_back(RootItemMatcher(item, kind).neededText());
            std::vector<std::u16string_view> entries, texts;
            for (VerseNo v = 1; v <= kVerseTotal; ++v) {
                // Both append functions add to their vectors, so the vectors must be cleared for
                // each verse.
                entries.clear();
                texts.clear();
                store.appendWordEntriesOfVerse(roots, v, entries);
                store.appendWordTextsOfVerse(roots, v, texts);
                // Both stop settings must agree on completeness and on the words per item. The
                // containment check runs only without stopping, when every match is listed.
                for (const bool stop : {false, true}) {
                    bool plainComplete = false, textComplete = false;
                    const RootMatchTable plain = set.match(entries, stop, &plainComplete);
                    const RootMatchTable withTexts =
                        set.match(entries, stop, &textComplete, &texts);
                    ASSERT_EQ(plainComplete, textComplete) << "verse " << v;
                    ASSERT_EQ(plain.words(), withTexts.words()) << "verse " << v;
                    for (int i = 0; i < plain.items(); ++i) {
                        ASSERT_EQ(plain.wordsOf(i), withTexts.wordsOf(i))
                            << show(items[i]) << " verse " << v << " kind "
                            << static_cast<int>(kind);
                        if (stop)
                            continue;
                        for (const int w : plain.wordsOf(i))
                            ASSERT_NE(entries[w].find(needed[i]), std::u16string_view::npos)
                                << show(items[i]) << " in " << show(entries[w]);
                    }
                }
                for (const std::u16string& n : needed)
                    if (!n.empty() && std::none_of(texts.begin(), texts.end(), [&](auto t) {
                            return t.find(n) != std::u16string_view::npos;
                        }))
                        ++skipped;
            }
        }
    }
    // More than 1000 skips show that the texts really leave verses out, so the equality above is
    // not met trivially.
    EXPECT_GT(skipped, 1000);
}

} // namespace
} // namespace mizwar
