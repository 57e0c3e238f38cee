// The carried tag strings and roots against the corpus morphology itself: the test reads the
// corpus file of the sources (the one datagen read) with a plain parser of its own and works out
// from the corpus fields which words must carry a root, a head segment or a code, then looks at
// the carried lists and at the searches the user runs.

#include "corpus/corpus_store.h"
#include "counting/number_text.h"
#include "engine/search/search_test_support.h"
#include "grammar/linguistic_menu.h"
#include "roots/root_search.h"
#include "session/linguistic_queries.h"
#include "session/root_commands.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace mizwar {
namespace {

using test::show;

// One segment of the corpus file: its part of speech and its features ("KEY:VALUE" or a flag).
struct CorpusSegment {
    std::string kind; // PREFIX, STEM or SUFFIX
    std::string tag;
    std::map<std::string, std::string> features;
    bool has(const std::string& key, const std::string& value) const {
        const auto f = features.find(key);
        return f != features.end() && f->second == value;
    }
};

struct CorpusWordSegments {
    int surah = 0, verse = 0, word = 0;
    std::vector<CorpusSegment> segments;
    std::vector<const CorpusSegment*> stems() const {
        std::vector<const CorpusSegment*> out;
        for (const auto& s : segments)
            if (s.kind == "STEM")
                out.push_back(&s);
        return out;
    }
};

std::vector<std::string> splitText(const std::string& s, char by) {
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, by))
        out.push_back(part);
    return out;
}

// The corpus words in text order, read line by line: LOCATION (s:v:w:k), FORM, TAG, FEATURES.
const std::vector<CorpusWordSegments>& corpusWords() {
    static const std::vector<CorpusWordSegments> words = [] {
        std::vector<CorpusWordSegments> out;
        std::ifstream in(MIZWAR_CORPUS_MORPHOLOGY);
        EXPECT_TRUE(in.good()) << MIZWAR_CORPUS_MORPHOLOGY;
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.empty() || line[0] < '0' || line[0] > '9')
                continue; // the notice and the header
            const auto columns = splitText(line, '\t');
            if (columns.size() < 4)
                continue;
            const auto place = splitText(columns[0], ':');
            const int s = std::stoi(place.at(0)), v = std::stoi(place.at(1)),
                      w = std::stoi(place.at(2));
            if (out.empty() || out.back().surah != s || out.back().verse != v ||
                out.back().word != w)
                out.push_back({s, v, w, {}});
            CorpusSegment seg;
            seg.tag = columns[2];
            for (const auto& f : splitText(columns[3], '|')) {
                const auto colon = f.find(':');
                if (colon == std::string::npos)
                    seg.features[f] = "";
                else
                    seg.features[f.substr(0, colon)] = f.substr(colon + 1);
            }
            seg.kind = seg.features["SEG"];
            out.back().segments.push_back(std::move(seg));
        }
        return out;
    }();
    return words;
}

std::vector<std::u16string> splitAt(std::u16string_view s, char16_t by) {
    std::vector<std::u16string> out;
    size_t start = 0;
    while (start <= s.size()) {
        size_t end = s.find(by, start);
        if (end == std::u16string_view::npos)
            end = s.size();
        out.emplace_back(s.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

const CorpusStore& carried() {
    static const CorpusStore store = CorpusStore::fromEmbeddedData();
    return store;
}

VerseNo verseOf(const CorpusWordSegments& w) {
    return CorpusTables::FirstVerseOf(static_cast<SurahNo>(w.surah)) + w.verse - 1;
}

// The carried tag string and root of a corpus word. 37:130:3 is two words of the text, each with
// the corpus word's tag, so the words after it move on by one.
std::u16string carriedTag(const CorpusWordSegments& w) {
    const auto tags = splitAt(carried().TagsOfVerse(verseOf(w)), u' ');
    const size_t shift = w.surah == 37 && w.verse == 130 && w.word > 3 ? 1 : 0;
    return tags.at(static_cast<size_t>(w.word - 1) + shift);
}
std::u16string carriedRoot(const CorpusWordSegments& w) {
    const auto roots = splitAt(carried().RootsOfVerse(verseOf(w)), u' ');
    const size_t shift = w.surah == 37 && w.verse == 130 && w.word > 3 ? 1 : 0;
    return roots.at(static_cast<size_t>(w.word - 1) + shift);
}

std::u16string headOf(const std::u16string& tag) {
    return tag.substr(0, tag.find(u"/./") + 1);
}
bool hasCode(const std::u16string& tag, std::u16string_view code) {
    return tag.find(u"/" + std::u16string(code) + u"/", tag.find(u"/./") + 2) !=
           std::u16string::npos;
}

// Verse → words, for the corpus words a predicate picks.
template <class Pick> std::map<int, std::int64_t> corpusRows(Pick pick) {
    std::map<int, std::int64_t> rows;
    for (const auto& w : corpusWords())
        if (pick(w))
            ++rows[verseOf(w)];
    return rows;
}

std::map<int, std::int64_t> searchRows(std::u16string_view query) {
    const RootQueryResult r = RunRootQuery(carried(), query, RootQueryOptions{});
    EXPECT_FALSE(r.refused()) << show(r.refusal);
    std::map<int, std::int64_t> rows;
    for (const RootQueryRow& row : r.rows)
        rows[row.number] = row.count;
    return rows;
}

std::int64_t total(const std::map<int, std::int64_t>& rows) {
    std::int64_t n = 0;
    for (const auto& [verse, count] : rows)
        n += count;
    return n;
}

bool anyStem(const CorpusWordSegments& w, const std::string& key, const std::string& value) {
    for (const auto* s : w.stems())
        if (s->has(key, value))
            return true;
    return false;
}

TEST(CarriedWordsAgainstTheCorpus, TheCorpusFileIsRead) {
    ASSERT_EQ(corpusWords().size(), 77429u);
}

// كُلَّمَا is one stem of root kll in the corpus (one word, 17:97, two stems): every word of the
// root, and only those, carries «كلل» in its root entry, and the root search finds them verse by
// verse.
TEST(CarriedWordsAgainstTheCorpus, EveryWordOfARootCarriesIt) {
    struct Case {
        std::string root;       // in the corpus
        std::u16string letters; // in the root list and the search box
    };
    const Case cases[] = {{"kll", u"كلل"}, {"bEd", u"بعد"}, {"rHm", u"رحم"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        const auto expected = corpusRows([&](const auto& w) { return anyStem(w, "ROOT", c.root); });
        EXPECT_FALSE(expected.empty());
        for (const auto& w : corpusWords()) {
            const auto parts = splitAt(carriedRoot(w), u'/');
            const bool carries = std::find(parts.begin(), parts.end(), c.letters) != parts.end();
            EXPECT_EQ(carries, anyStem(w, "ROOT", c.root))
                << w.surah << ":" << w.verse << ":" << w.word << " " << show(carriedRoot(w));
        }
        EXPECT_EQ(searchRows(c.letters), expected);
    }
    // No root entry or head keeps the base كل of كُلَّمَا apart from its root.
    for (const auto& w : corpusWords()) {
        EXPECT_NE(carriedRoot(w), u"كل/ما");
        EXPECT_EQ(headOf(carriedTag(w)).find(u"/كل/ما/"), std::u16string::npos);
    }
}

// A word of two stems whose first stem is a verb or an adverb (بِئْسَمَا، نِعِمَّا، بَعْدَمَا،
// كُلَّمَا، أَيْنَمَا) carries that stem's codes as well as the last stem's.
TEST(CarriedWordsAgainstTheCorpus, EachStemOfAWordGivesItsCodes) {
    int words = 0;
    for (const auto& w : corpusWords()) {
        const auto stems = w.stems();
        if (stems.size() < 2)
            continue;
        for (size_t k = 0; k + 1 < stems.size(); ++k) {
            const CorpusSegment& s = *stems[k];
            std::vector<std::u16string_view> codes;
            if (s.tag == "V")
                codes.push_back(u"فع");
            if (s.tag == "V" && s.has("ASPECT", "PERF"))
                codes.push_back(u"ضي");
            if (s.has("LEM", "bi}osa") || s.has("LEM", "niEoma"))
                codes.push_back(u"جم");
            if (s.tag == "T" || s.tag == "LOC")
                codes.push_back(u"ظف");
            if (s.tag == "T")
                codes.push_back(u"ظف1");
            words += codes.empty() ? 0 : 1;
            const std::u16string tag = carriedTag(w);
            for (auto code : codes)
                EXPECT_TRUE(hasCode(tag, code))
                    << w.surah << ":" << w.verse << ":" << w.word << " " << show(code);
        }
    }
    EXPECT_GT(words, 0);

    // The searches: every verb, and «كل الأفعال الماضية» of the linguistic menu, find the words of
    // the corpus whose some stem is a verb (a past verb), verse by verse.
    const auto verbs = corpusRows([](const auto& w) {
        for (const auto* s : w.stems())
            if (s->tag == "V")
                return true;
        return false;
    });
    const auto pastVerbs = corpusRows([](const auto& w) {
        for (const auto* s : w.stems())
            if (s->tag == "V" && s->has("ASPECT", "PERF"))
                return true;
        return false;
    });
    EXPECT_EQ(searchRows(u"فع"), verbs);

    ScriptedPrompts prompts;
    Session session(Settings{}, prompts);
    ASSERT_TRUE(ToggleRootState(session));
    RunLinguisticQuery(session, LinguisticSubmenu::Verbs, 2);
    EXPECT_EQ(session.searchState().searchBoxText, u"ضي");
    std::map<int, std::int64_t> rows;
    for (const ResultRow& r : session.table().rows())
        rows[static_cast<int>(DigitsToInt(r[col::VerseNo]))] = DigitsToInt(r[col::Repetition]);
    EXPECT_EQ(rows, pastVerbs);
    EXPECT_GT(total(pastVerbs), 9000);
}

// The relative ٱلَّذِى (also where the corpus tags ٱلَّذِينَ as conditional) is written by its
// form: the article, then the base.
TEST(CarriedWordsAgainstTheCorpus, TheRelativeHasOneHeadWhateverItsTag) {
    std::set<std::string> tags;
    for (const auto& w : corpusWords()) {
        const std::u16string head = headOf(carriedTag(w));
        const bool relative = anyStem(w, "LEM", "{l~a*iY");
        if (relative)
            tags.insert(w.stems().back()->tag);
        EXPECT_EQ(head.find(u"/ال/ذى/") != std::u16string::npos, relative)
            << w.surah << ":" << w.verse << ":" << w.word << " " << show(head);
        EXPECT_EQ(head.find(u"/الذى/"), std::u16string::npos);
    }
    EXPECT_EQ(tags, (std::set<std::string>{"COND", "REL"}));
}

// A present verb in the jussive built on نون النسوة or نون التوكيد is built in the place of a
// jazm: جز and حل4, not زح; زح is the inflected jussive alone.
TEST(CarriedWordsAgainstTheCorpus, BuiltJussiveVerbsStandInThePlaceOfAJazm) {
    const auto jussive = [](const CorpusWordSegments& w) { return anyStem(w, "MOOD", "JUS"); };
    const auto built = [&](const CorpusWordSegments& w) {
        if (!jussive(w))
            return false;
        for (const auto& s : w.segments)
            if (s.has("AFFIX", "+n:EMPH"))
                return true; // نون التوكيد
        for (const auto* s : w.stems())
            if (s->tag == "V" && s->has("GEN", "F") && s->has("NUM", "P"))
                return true; // نون النسوة, the verb's own subject
        return false;
    };
    int builtWords = 0;
    bool example = false;
    for (const auto& w : corpusWords()) {
        if (!jussive(w))
            continue;
        const std::u16string tag = carriedTag(w);
        const bool b = built(w);
        builtWords += b ? 1 : 0;
        example = example || (b && w.surah == 24 && w.verse == 31 && w.word == 3);
        EXPECT_TRUE(hasCode(tag, u"جز")) << w.surah << ":" << w.verse << ":" << w.word;
        EXPECT_EQ(hasCode(tag, u"حل4"), b) << w.surah << ":" << w.verse << ":" << w.word;
        EXPECT_EQ(hasCode(tag, u"زح"), !b) << w.surah << ":" << w.verse << ":" << w.word;
    }
    EXPECT_TRUE(example); // يَغْضُضْنَ 24:31
    EXPECT_GT(builtWords, 0);
    const auto inflected = corpusRows([&](const auto& w) { return jussive(w) && !built(w); });
    EXPECT_EQ(searchRows(u"زح"), inflected);
}

} // namespace
} // namespace mizwar
