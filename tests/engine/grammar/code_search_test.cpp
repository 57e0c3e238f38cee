// Code queries: a grammatical code is an item of the root search, looked for as a field of each
// word's tag string. The fixture builds every word from its parts (prefixes, stem, suffixes,
// codes), so that the expected rows are worked out here from those parts by a plain scan, never
// by the root matcher; the real-data cases scan the carried tag list split at spaces and "/".

#include "corpus/corpus_store.h"
#include "counting/number_text.h"
#include "engine/search/search_test_support.h"
#include "grammar/linguistic_menu.h"
#include "roots/root_search.h"
#include "session/linguistic_queries.h"
#include "session/root_commands.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace mizwar {
namespace {

using test::show;

// The prefixes and suffixes as the tag strings write them (the words of the fixture use these).
const std::set<std::u16string> kPrefixes = {u"ال", u"أ", u"ب", u"ت", u"س", u"ف",  u"ك",
                                            u"ل",  u"لَ", u"لِ", u"و", u"وَ", u"يا", u"هَا"};
const std::set<std::u16string> kSuffixes = {u"ا", u"وْ", u"يْ", u"نَ", u"ي", u"نا", u"نِ",
                                            u"نّ", u"نْ", u"يّ", u"تْ", u"هْ", u"ها", u"هَا"};

// One word of the fixture by its parts; its tag string carries «سق»/«سقN» and «لق»/«لقN» for
// its prefixes and suffixes, as the carried tags do.
struct Word {
    std::vector<std::u16string> prefixes;
    std::u16string stem = u"قول";
    std::vector<std::u16string> suffixes;
    std::vector<std::u16string> codes;

    std::u16string tag() const {
        std::u16string t = u"/";
        for (const auto& p : prefixes)
            t += p + u"/";
        t += stem + u"/";
        for (const auto& s : suffixes)
            t += s + u"/";
        t += u"./";
        for (const auto& c : codes)
            t += c + u"/";
        if (!prefixes.empty())
            t += u"سق/";
        t += u"سق" + std::u16string(1, char16_t(u'0' + prefixes.size())) + u"/";
        if (!suffixes.empty())
            t += u"لق/";
        t += u"لق" + std::u16string(1, char16_t(u'0' + suffixes.size())) + u"/";
        return t;
    }
    bool hasField(std::u16string_view f) const {
        if (f == u"سق")
            return !prefixes.empty();
        if (f == u"لق")
            return !suffixes.empty();
        return f == stem || std::count(prefixes.begin(), prefixes.end(), f) ||
               std::count(suffixes.begin(), suffixes.end(), f) ||
               std::count(codes.begin(), codes.end(), f);
    }
};

std::vector<std::u16string> splitAt(std::u16string_view s, char16_t sep) {
    std::vector<std::u16string> out;
    std::size_t from = 0;
    while (from <= s.size()) {
        std::size_t to = s.find(sep, from);
        if (to == std::u16string_view::npos)
            to = s.size();
        if (to > from)
            out.emplace_back(s.substr(from, to - from));
        from = to + 1;
    }
    return out;
}

// Whether a word carries a compound item «a.b-c»: every piece before "-" and none after. Joined
// with «سق» a prefix spelling must stand among the prefixes, joined with «لق» a suffix spelling
// among the suffixes (the هَا of هٰذا is not the هَا of يا أيها).
bool carries(const Word& w, std::u16string_view item) {
    const std::size_t minus = item.find(u'-');
    const auto required = splitAt(item.substr(0, minus), u'.');
    const bool prefixPlace = std::count(required.begin(), required.end(), u"سق") > 0;
    const bool suffixPlace = std::count(required.begin(), required.end(), u"لق") > 0;
    for (const auto& p : required) {
        if (!w.hasField(p))
            return false;
        if (prefixPlace && !suffixPlace && kPrefixes.count(p) &&
            !std::count(w.prefixes.begin(), w.prefixes.end(), p))
            return false;
        if (suffixPlace && !prefixPlace && kSuffixes.count(p) &&
            !std::count(w.suffixes.begin(), w.suffixes.end(), p))
            return false;
    }
    if (minus != std::u16string_view::npos)
        for (const auto& p : splitAt(item.substr(minus + 1), u'.'))
            if (w.hasField(p))
                return false;
    return true;
}

// A word carrying every piece of `item` (a prefix or suffix spelling in its place), and, when
// `dropLast`, all but its last piece.
Word wordFor(std::u16string_view item, bool dropLast) {
    Word w;
    auto pieces = splitAt(item.substr(0, item.find(u'-')), u'.');
    if (dropLast && pieces.size() > 1)
        pieces.pop_back();
    const bool suffixPlace = std::count(pieces.begin(), pieces.end(), u"لق") > 0;
    for (const auto& p : pieces) {
        if (p == u"سق") {
            if (w.prefixes.empty())
                w.prefixes.push_back(u"ف");
        } else if (p == u"لق") {
            if (w.suffixes.empty())
                w.suffixes.push_back(u"ها");
        } else if (kPrefixes.count(p) && !(suffixPlace && kSuffixes.count(p))) {
            w.prefixes.insert(w.prefixes.begin(), p);
        } else if (kSuffixes.count(p)) {
            w.suffixes.push_back(p);
        } else {
            w.codes.push_back(p);
        }
    }
    return w;
}

constexpr int kVerses = 6236;

// The text: three words a verse; `words[v - 1]` holds the parts of verse v's words.
struct Fixture {
    std::vector<std::vector<Word>> words =
        std::vector<std::vector<Word>>(kVerses, std::vector<Word>(3));
    CorpusStore store() const {
        CarriedData data;
        std::vector<std::u16string> tags, roots;
        for (const auto& verse : words) {
            data.uthmaniSeparated.push_back(u"كلمة كلمة كلمة");
            for (const Word& w : verse) {
                tags.push_back(w.tag());
                roots.push_back(w.stem);
            }
        }
        data.standardSeparated = data.uthmaniSeparated;
        data.tags = StringList(tags);
        data.roots = StringList(roots);
        return CorpusStore(std::move(data));
    }
    // VerseNo → the number of words carrying `item`, by a plain scan of the parts.
    std::map<int, std::int64_t> expected(std::u16string_view item) const {
        std::map<int, std::int64_t> rows;
        for (int v = 1; v <= kVerses; ++v) {
            std::int64_t n = 0;
            for (const Word& w : words[static_cast<std::size_t>(v - 1)])
                n += carries(w, item);
            if (n > 0)
                rows[v] = n;
        }
        return rows;
    }
};

std::map<int, std::int64_t> rowsOf(const RootQueryResult& r) {
    std::map<int, std::int64_t> rows;
    for (const RootQueryRow& row : r.rows)
        rows[row.number] = row.count;
    return rows;
}

std::map<int, std::int64_t> search(const CorpusStore& store, std::u16string_view query) {
    const RootQueryResult r = RunRootQuery(store, query, RootQueryOptions{});
    EXPECT_FALSE(r.refused()) << show(r.refusal);
    return rowsOf(r);
}

Fixture pronounsAndFunctions() {
    Fixture f;
    // Attached pronoun in raf without ضم1, with it, and a word that is both فاعل and مفعول به.
    f.words[0][0] = Word{{}, u"قول", {u"وْ"}, {u"فع", u"مت1", u"ب1"}};
    f.words[0][1] = Word{{}, u"هو", {}, {u"ضم", u"ضم1", u"مت1", u"ب18"}};
    f.words[1][0] = Word{{}, u"اسم", {}, {u"سم", u"ب1", u"ب18"}};
    f.words[1][2] = Word{{}, u"قول", {u"تُ"}, {u"مت1"}};
    f.words[4][1] = Word{{u"و"}, u"قول", {}, {u"ب18"}};
    f.words[4][2] = Word{{}, u"قول", {}, {u"ب1"}};
    f.words[6235][2] = Word{{}, u"قول", {u"نا"}, {u"مت1", u"ضم1"}};
    f.words[6235][0] = Word{{}, u"قول", {u"وْ"}, {u"مت1"}};
    // ها التنبيه before the stem, the هَا after أيّ.
    f.words[2][0] = Word{{u"يا"}, u"أي", {u"هَا"}, {u"سم"}};
    f.words[2][1] = Word{{u"هَا"}, u"ذا", {}, {u"شر"}};
    f.words[3][1] = Word{{u"أ", u"هَا"}, u"كذا", {}, {u"شر"}};
    return f;
}

TEST(CodeSearch, AttachedRafPronounsWithoutTheFirstPronounClass) {
    const Fixture f = pronounsAndFunctions();
    const CorpusStore store = f.store();
    const auto rows = search(store, u"مت1-ضم1");
    EXPECT_EQ(rows, f.expected(u"مت1-ضم1"));
    EXPECT_EQ(rows, (std::map<int, std::int64_t>{{1, 1}, {2, 1}, {6236, 1}}));
}

TEST(CodeSearch, FullStopAsksForBothCodesInOneWord) {
    const Fixture f = pronounsAndFunctions();
    const CorpusStore store = f.store();
    const auto rows = search(store, u"ب1.ب18");
    EXPECT_EQ(rows, f.expected(u"ب1.ب18"));
    // Verse 5 has a فاعل and a مفعول به, but in two words.
    EXPECT_EQ(rows, (std::map<int, std::int64_t>{{2, 1}}));
    // Two items give the words of either.
    const auto either = search(store, u"ب1 ب18");
    EXPECT_EQ(either.at(5), 2);
}

TEST(CodeSearch, HaOfTheMenusKeepsItsPlace) {
    const Fixture f = pronounsAndFunctions();
    const CorpusStore store = f.store();
    EXPECT_EQ(search(store, u"هَا.سق"), (std::map<int, std::int64_t>{{3, 1}, {4, 1}}));
    EXPECT_EQ(search(store, u"هَا.لق"), (std::map<int, std::int64_t>{{3, 1}}));
    // The code alone finds both.
    EXPECT_EQ(search(store, u"هَا"), (std::map<int, std::int64_t>{{3, 2}, {4, 1}}));
    EXPECT_EQ(search(store, u"هَا"), f.expected(u"هَا"));
}

TEST(CodeSearch, EveryMenuItemFindsTheWordsThatCarryItsQuery) {
    // Verse k holds, for the k-th item of the menus, a word with every piece of its query, a word
    // with all but the last piece, and a word of neither.
    Fixture f;
    std::vector<std::u16string> queries;
    for (const auto& submenu : linguisticSubmenus())
        for (const auto& item : submenu.items)
            queries.emplace_back(item.query);
    for (std::size_t k = 0; k < queries.size(); ++k) {
        f.words[k][0] = wordFor(queries[k], false);
        f.words[k][1] = wordFor(queries[k], true);
    }
    // The two places of هَا side by side in every query's verse range.
    f.words[queries.size()][0] = Word{{u"يا"}, u"أي", {u"هَا"}, {}};
    f.words[queries.size()][1] = Word{{u"هَا"}, u"ذا", {}, {}};
    const CorpusStore store = f.store();
    // Only the verses the fixture wrote are searched; the others hold plain words that carry
    // none of the queries (the plain scan below reads every verse).
    RootRows written;
    written.all = false;
    for (int v = 1; v <= static_cast<int>(queries.size()) + 1; ++v)
        written.numbers.push_back(v);
    for (const auto& q : queries) {
        SCOPED_TRACE(show(q));
        const RootQueryResult r = RunRootQuery(store, q, RootQueryOptions{}, written);
        ASSERT_FALSE(r.refused()) << show(r.refusal);
        const auto rows = rowsOf(r);
        EXPECT_FALSE(rows.empty());
        EXPECT_EQ(rows, f.expected(q));
    }
}

// ---- The real text -------------------------------------------------------------------------

struct RealWords {
    const CorpusStore& store;
    // VerseNo → the words whose tag string has every field of `required` and none of `excluded`,
    // by a plain scan of the tag list.
    std::map<int, std::int64_t> scan(const std::vector<std::u16string>& required,
                                     const std::vector<std::u16string>& excluded = {}) const {
        std::map<int, std::int64_t> rows;
        for (int v = 1; v <= kVerses; ++v) {
            std::int64_t n = 0;
            for (const auto& tag : splitAt(store.TagsOfVerse(v), u' ')) {
                const auto fields = splitAt(tag, u'/');
                const auto has = [&](const std::u16string& f) {
                    return std::find(fields.begin(), fields.end(), f) != fields.end();
                };
                n += std::all_of(required.begin(), required.end(), has) &&
                     std::none_of(excluded.begin(), excluded.end(), has);
            }
            if (n > 0)
                rows[v] = n;
        }
        return rows;
    }
};

const CorpusStore& realText() {
    static const CorpusStore store = CorpusStore::fromEmbeddedData();
    return store;
}

TEST(CodeSearchRealText, CodeQueriesFindTheVersesAndWordsOfAPlainScan) {
    const RealWords words{realText()};
    struct Case {
        std::u16string_view query;
        std::vector<std::u16string> required, excluded;
    };
    const Case cases[] = {
        {u"ضع", {u"ضع"}, {}},
        {u"مت1-ضم1", {u"مت1"}, {u"ضم1"}},
        {u"رح.فع.ضع", {u"رح", u"فع", u"ضع"}, {}},
        {u"تمّ", {u"تمّ"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.query));
        const auto rows = search(realText(), c.query);
        EXPECT_FALSE(rows.empty());
        EXPECT_EQ(rows, words.scan(c.required, c.excluded));
    }
}

TEST(CodeSearchRealText, BothHaOfTheDuplicatedCodeAreFound) {
    const RealWords words{realText()};
    const auto rows = search(realText(), u"هَا");
    EXPECT_EQ(rows, words.scan({u"هَا"}));
    // The two places apart: before the stem and after it, together every هَا.
    const auto before = search(realText(), u"هَا.سق");
    const auto after = search(realText(), u"هَا.لق");
    std::int64_t all = 0, sum = 0;
    for (const auto& [v, n] : rows)
        all += n;
    for (const auto* part : {&before, &after})
        for (const auto& [v, n] : *part)
            sum += n;
    EXPECT_FALSE(before.empty());
    EXPECT_FALSE(after.empty());
    EXPECT_EQ(sum, all);
    // يا أيها is the هَا after the stem: 2:21 (verse 28) holds it and no ها التنبيه, 2:25 (verse
    // 32) holds هٰذا.
    EXPECT_EQ(after.count(28), 1u);
    EXPECT_EQ(before.count(28), 0u);
    EXPECT_EQ(before.count(32), 1u);
    EXPECT_EQ(after.count(32), 0u);
}

// ---- The menu «إحصائيات لغوية مهمة» ------------------------------------------------------------

std::map<int, std::int64_t> tableRows(const Session& session) {
    std::map<int, std::int64_t> rows;
    const VerseTable& t = session.table();
    if (t.isEmpty())
        return rows;
    for (const ResultRow& r : t.rows())
        rows[static_cast<int>(DigitsToInt(r[col::VerseNo]))] = DigitsToInt(r[col::Repetition]);
    return rows;
}

TEST(LinguisticMenuSearch, AllVerbsOfTheTextInModeOne) {
    ScriptedPrompts prompts;
    Session session(Settings{}, prompts);
    ASSERT_TRUE(ToggleRootState(session));
    // Whatever mode is checked, the menu searches in mode 1.
    session.roots().chooseMode(5);
    RunLinguisticQuery(session, LinguisticSubmenu::Verbs, 1);
    EXPECT_EQ(session.searchState().searchBoxText, u"فع");
    EXPECT_EQ(tableRows(session), RealWords{session.corpus()}.scan({u"فع"}));
    EXPECT_TRUE(prompts.notices().empty());
}

TEST(LinguisticMenuSearch, SearchesTheTableRowsWhenAskedTo) {
    Fixture f = pronounsAndFunctions();
    ScriptedPrompts prompts;
    Session session(Settings{}, prompts, f.store());
    ASSERT_TRUE(ToggleRootState(session));
    // The table holds the verses with a noun; the demonstratives are looked for among them.
    session.searchState().searchBoxText = u"سم";
    SearchButton(session);
    ASSERT_EQ(tableRows(session), f.expected(u"سم"));
    session.searchOptions().SearchInTable.set(true);
    RunLinguisticQuery(session, LinguisticSubmenu::Nouns, 9); // أسماء الإشارة «شر»
    std::map<int, std::int64_t> expected;
    for (const auto& [v, n] : f.expected(u"شر"))
        if (f.expected(u"سم").count(v))
            expected[v] = n;
    EXPECT_EQ(tableRows(session), expected);
    EXPECT_EQ(expected, (std::map<int, std::int64_t>{{3, 1}}));
}

} // namespace
} // namespace mizwar
