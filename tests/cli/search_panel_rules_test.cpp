// The command line searches as the search box does: its options are the panel's clicks, with the
// panel's couplings, and the mended matching rules hold on the whole text. Every expected row
// set and hit count is worked out here by a plain scan of the verse texts, not by the matcher.

#include "base/prompts.h"
#include "base/settings.h"
#include "base/utf.h"
#include "cli/cli_runner.h"
#include "corpus/corpus_store.h"
#include "corpus/corpus_tables.h"
#include "counting/letter_classes.h"
#include "counting/number_text.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "table/verse_table.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace mizwar {
namespace {

using test::CliRun;
using test::runCli;

// Verse number -> hit count, as the command prints them ("n<TAB>S:V<TAB>hits").
using Rows = std::map<int, long long>;

Rows rowsOf(const std::string& out) {
    Rows rows;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.starts_with("total") || line.starts_with("between"))
            continue;
        const auto tab = line.find('\t');
        rows[std::stoi(line.substr(0, tab))] = std::stoll(line.substr(line.rfind('\t') + 1));
    }
    return rows;
}

const CorpusStore& corpus(TextRendering r) {
    static std::map<TextRendering, CorpusStore> stores;
    auto it = stores.find(r);
    if (it == stores.end()) {
        CorpusOptions o;
        o.rendering = r;
        it = stores.emplace(r, CorpusStore::fromEmbeddedData(o)).first;
    }
    return it->second;
}

constexpr char16_t kShadda = u'\u0651';
constexpr char16_t kDagger = u'\u0670';
constexpr char16_t kSmallYeh = u'\u06E6';
constexpr char16_t kFatha = u'\u064E';
constexpr char16_t kKasra = u'\u0650';

bool mark8(char16_t c) {
    return Marks8.find(c) != std::u16string_view::npos;
}
bool shortVowel(char16_t c) {
    return c == kFatha || c == u'\u064F' || c == kKasra;
}
bool letter(char16_t c) {
    return LetterChar(c) && c != kSmallYeh;
}

// The text without the characters skipped where a letter is expected: the eight marks, the small
// yeh and (unless `keepDagger`) the dagger alef.
std::u16string stripped(std::u16string_view text, bool keepDagger = false) {
    std::u16string out;
    for (char16_t c : text)
        if (!mark8(c) && c != kSmallYeh && (keepDagger || c != kDagger))
            out.push_back(c);
    return out;
}

int occurrences(std::u16string_view text, std::u16string_view word) {
    int n = 0;
    for (auto at = text.find(word); at != std::u16string_view::npos; at = text.find(word, at + 1))
        ++n;
    return n;
}

std::vector<std::u16string> words(std::u16string_view text) {
    std::vector<std::u16string> out;
    std::u16string w;
    for (char16_t c : text) {
        if (c == u' ') {
            out.push_back(w);
            w.clear();
        } else {
            w.push_back(c);
        }
    }
    out.push_back(w);
    return out;
}

// Rows of every verse with a positive count.
Rows scan(TextRendering r, const std::function<long long(const std::u16string&)>& count) {
    Rows rows;
    const auto& lines = corpus(r).ActiveLines();
    for (std::size_t v = 0; v < lines.size(); ++v)
        if (const long long n = count(lines[v]); n > 0)
            rows[static_cast<int>(v) + 1] = n;
    return rows;
}

// Occurrences of ر + fatha followed by ب + kasra, with what may stand between them. `exact`: the
// marks directly after their letters and no dagger alef skipped (the options "مطابق" leaves);
// otherwise a shadda may come before each vowel and the dagger alef is skipped too.
long long rabiCount(const std::u16string& t, bool exact) {
    long long n = 0;
    const auto L = t.size();
    for (std::size_t i = 0; i < L; ++i) {
        if (t[i] != u'ر')
            continue;
        std::size_t j = i + 1;
        if (!exact && j < L && t[j] == kShadda)
            ++j;
        if (j >= L || t[j] != kFatha)
            continue;
        ++j;
        while (j < L && (mark8(t[j]) || t[j] == kSmallYeh || (!exact && t[j] == kDagger)))
            ++j;
        if (j >= L || t[j] != u'ب')
            continue;
        ++j;
        if (!exact && j < L && t[j] == kShadda)
            ++j;
        if (j < L && t[j] == kKasra)
            ++n;
    }
    return n;
}

// ر with a fatha (with `shadda`, a shadda may come first), then ب after any marks.
long long rabCount(const std::u16string& t, bool shadda) {
    long long n = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] != u'ر')
            continue;
        std::size_t j = i + 1;
        if (shadda && j < t.size() && t[j] == kShadda)
            ++j;
        if (j >= t.size() || t[j] != kFatha)
            continue;
        ++j;
        while (j < t.size() && (mark8(t[j]) || t[j] == kSmallYeh || t[j] == kDagger))
            ++j;
        n += j < t.size() && t[j] == u'ب';
    }
    return n;
}

// "قال * موسى": a word ending in قال, then one word (or, as a word group, several), then a word
// beginning with موسى. The star gives up at a word that begins like موسى but is not it.
long long qalaMusaCount(const std::u16string& t, bool group) {
    const auto w = words(stripped(t));
    long long n = 0;
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (!w[i].ends_with(u"قال"))
            continue;
        for (std::size_t k = i + 2; k < w.size(); ++k) {
            if (w[k].starts_with(u"موسى")) {
                ++n;
                break;
            }
            if (!group || (!w[k].empty() && w[k][0] == u'م'))
                break;
        }
    }
    return n;
}

// ب and, later in the same run of letters and marks, a short vowel.
long long baStarVowel(const std::u16string& t) {
    long long n = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] != u'ب')
            continue;
        for (std::size_t j = i + 1;
             j < t.size() && (LetterChar(t[j]) || Marks10.find(t[j]) != std::u16string::npos); ++j)
            if (shortVowel(t[j])) {
                ++n;
                break;
            }
    }
    return n;
}

// ب, a letter, and a short vowel on that letter (a shadda may come first).
long long baLetterVowel(const std::u16string& t) {
    long long n = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] != u'ب')
            continue;
        std::size_t j = i + 1;
        while (j < t.size() && (mark8(t[j]) || t[j] == kSmallYeh || t[j] == kDagger))
            ++j;
        if (j >= t.size() || !letter(t[j]))
            continue;
        ++j;
        while (j < t.size() && t[j] == kShadda)
            ++j;
        n += j < t.size() && shortVowel(t[j]);
    }
    return n;
}

// كت followed by a letter of the same word.
long long kutCount(const std::u16string& t) {
    const std::u16string s = stripped(t);
    long long n = 0;
    for (auto at = s.find(u"كت"); at != std::u16string::npos; at = s.find(u"كت", at + 1))
        n += at + 2 < s.size() && letter(s[at + 2]);
    return n;
}

// م X ت X ن with the same letter X twice.
long long mutunCount(const std::u16string& t) {
    const std::u16string s = stripped(t);
    long long n = 0;
    for (std::size_t i = 0; i + 4 < s.size(); ++i)
        n += s[i] == u'م' && letter(s[i + 1]) && s[i + 2] == u'ت' && s[i + 3] == s[i + 1] &&
             s[i + 4] == u'ن';
    return n;
}

// Windows of `lengths.size()` consecutive words of exactly these letter counts.
long long wordLengthWindows(const std::u16string& t, const std::vector<int>& lengths) {
    const auto w = words(t);
    const auto lettersOf = [](const std::u16string& word) {
        int n = 0;
        for (char16_t c : word) {
            if (letter(c))
                ++n;
            else if (!mark8(c) && c != kDagger && c != kSmallYeh)
                return -1; // something the pattern cannot step over
        }
        return n;
    };
    long long n = 0;
    for (std::size_t i = 0; i + lengths.size() <= w.size(); ++i) {
        bool all = true;
        for (std::size_t k = 0; k < lengths.size() && all; ++k)
            all = lettersOf(w[i + k]) == lengths[k];
        n += all;
    }
    return n;
}

struct Case {
    const char* what;
    std::vector<std::string> args;
    TextRendering rendering;
    std::function<long long(const std::u16string&)> count;
    // With `rowsOnly` only the verse set is compared (the hit column is another rule's count).
    bool rowsOnly = false;
};

std::vector<Case> cases() {
    using R = TextRendering;
    return {
        {"exact clears the shadda and dagger-alef allowances",
         {"search", "رَبِ", "--exact"},
         R::Uthmani,
         [](const std::u16string& t) { return rabiCount(t, true); }},
        {"without exact both allowances stay",
         {"search", "رَبِ"},
         R::Uthmani,
         [](const std::u16string& t) { return rabiCount(t, false); }},
        {"the shadda allowance off",
         {"search", "رَب", "--no-shadda"},
         R::Uthmani,
         [](const std::u16string& t) { return rabCount(t, false); }},
        {"the shadda allowance on",
         {"search", "رَب"},
         R::Uthmani,
         [](const std::u16string& t) { return rabCount(t, true); }},
        {"the dagger-alef allowance off",
         {"search", "رحمن", "--no-dagger-alef"},
         R::Uthmani,
         [](const std::u16string& t) { return occurrences(stripped(t, true), u"رحمن"); }},
        {"the dagger-alef allowance on",
         {"search", "رحمن"},
         R::Uthmani,
         [](const std::u16string& t) { return occurrences(stripped(t), u"رحمن"); }},
        {"a star between spaces is one word",
         {"search", "قال * موسى"},
         R::Uthmani,
         [](const std::u16string& t) { return qalaMusaCount(t, false); }},
        {"with the word-group star it may be several",
         {"search", "قال * موسى", "--word-group"},
         R::Uthmani,
         [](const std::u16string& t) { return qalaMusaCount(t, true); }},
        {"--then searches the rows the first query left",
         {"search", "قال", "--then", "موسى"},
         R::Uthmani,
         [](const std::u16string& t) {
             const std::u16string s = stripped(t);
             return occurrences(s, u"قال") > 0 ? occurrences(s, u"موسى") : 0;
         }},
        {"--then twice",
         {"search", "قال", "--then", "موسى", "--then", "-فرعون"},
         R::Uthmani,
         [](const std::u16string& t) {
             const std::u16string s = stripped(t);
             return occurrences(s, u"قال") > 0 && occurrences(s, u"فرعون") == 0
                        ? occurrences(s, u"موسى")
                        : 0;
         },
         true},
        {"elements all together by default",
         {"search", "موسى.هرون"},
         R::Uthmani,
         [](const std::u16string& t) {
             const std::u16string s = stripped(t);
             return occurrences(s, u"موسى") > 0 && occurrences(s, u"هرون") > 0
                        ? occurrences(s, u"موسى")
                        : 0;
         }},
        {"--any: at least one element",
         {"search", "موسى.هرون", "--any"},
         R::Uthmani,
         [](const std::u16string& t) {
             const std::u16string s = stripped(t);
             return occurrences(s, u"موسى") > 0 || occurrences(s, u"هرون") > 0 ? 1 : 0;
         },
         true},

        // ---- mended faults ------------------------------------------------------------------
        {"a star gives back a letter to a final ؟", {"search", "كت*؟"}, R::Uthmani, kutCount},
        {"… so it finds what كت؟ finds", {"search", "كت؟"}, R::Uthmani, kutCount},
        {"a star gives back to a short-vowel symbol", {"search", "ب*%"}, R::Uthmani, baStarVowel},
        {"… which finds more than a letter and a vowel",
         {"search", "ب؟%"},
         R::Uthmani,
         baLetterVowel},
        {"number search in every element",
         {"search", "م1ت1ن.الذين", "--numbers", "--rendering", "5"},
         R::Standard,
         [](const std::u16string& t) {
             return occurrences(stripped(t), u"الذين") > 0 ? mutunCount(t) : 0;
         }},
        {"number search in an exclusion part",
         {"search", "م1ت1ن-الذين", "--numbers", "--rendering", "5"},
         R::Standard,
         [](const std::u16string& t) {
             return occurrences(stripped(t), u"الذين") == 0 ? mutunCount(t) : 0;
         }},
        {"a word-length query that expands past 127 characters",
         {"search", "==9 9 9 9 9 9 9 9 9 9 9 9 9"},
         R::Uthmani,
         [](const std::u16string& t) { return wordLengthWindows(t, std::vector<int>(13, 9)); }},
    };
}

TEST(SearchPanelRules, EachOptionAndMendedRuleFindsWhatAPlainScanFinds) {
    for (const Case& c : cases()) {
        const CliRun r = runCli(c.args);
        ASSERT_EQ(r.exitCode, 0) << c.what << "\n" << r.err;
        const Rows got = rowsOf(r.out);
        const Rows want = scan(c.rendering, c.count);
        if (c.rowsOnly) {
            std::vector<int> a, b;
            for (const auto& [v, n] : got)
                a.push_back(v);
            for (const auto& [v, n] : want)
                b.push_back(v);
            EXPECT_EQ(a, b) << c.what;
        } else {
            EXPECT_EQ(got, want) << c.what;
        }
        EXPECT_TRUE(r.err.empty()) << c.what << ": " << r.err;
    }
}

// The figures the reference found: the exact search is much narrower than the loose one, and the
// star forms find at least what their plain forms find, verse for verse.
TEST(SearchPanelRules, StarFormsFindAtLeastTheirPlainForms) {
    const std::pair<const char*, const char*> pairs[] = {{"كت*؟", "كت؟"}, {"ب*%", "ب؟%"}};
    for (const auto& [starred, plain] : pairs) {
        const Rows s = rowsOf(runCli({"search", starred}).out);
        const Rows p = rowsOf(runCli({"search", plain}).out);
        ASSERT_FALSE(p.empty()) << plain;
        for (const auto& [v, n] : p) {
            ASSERT_TRUE(s.count(v)) << starred << " misses verse " << v;
            EXPECT_GE(s.at(v), n) << starred << " in verse " << v;
        }
    }
    const Rows numbers =
        rowsOf(runCli({"search", "م1ت1ن.الذين", "--numbers", "--rendering", "5"}).out);
    EXPECT_TRUE(numbers.count(CorpusTables::FirstVerseOf(4) + 17)) << "4:18 holds both";
}

// A word-length query written from the word lengths of 2:282, the longest verse: it stands for
// a pattern far longer than 127 characters and must find that verse.
TEST(SearchPanelRules, ALongWordLengthQueryFindsTheVerseItWasWrittenFrom) {
    const int verse = CorpusTables::FirstVerseOf(2) + 281;
    const auto& lines = corpus(TextRendering::Uthmani).ActiveLines();
    std::vector<int> lengths;
    std::string query = "==";
    for (const std::u16string& w : words(lines[static_cast<std::size_t>(verse) - 1])) {
        int n = 0;
        bool plain = true;
        for (char16_t c : w) {
            n += letter(c);
            plain = plain && (letter(c) || mark8(c) || c == kDagger || c == kSmallYeh);
        }
        if (!plain || n == 0 || query.size() > 110)
            break;
        query += (lengths.empty() ? "" : " ") + std::to_string(n);
        lengths.push_back(n);
    }
    int patternLength = -1;
    for (int n : lengths)
        patternLength += n + 1;
    ASSERT_GT(patternLength, 127) << query;
    const CliRun r = runCli({"search", query});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Rows want = scan(TextRendering::Uthmani,
                           [&](const std::u16string& t) { return wordLengthWindows(t, lengths); });
    EXPECT_TRUE(want.count(verse));
    EXPECT_EQ(rowsOf(r.out), want);
}

// A scripted session whose panel boxes are clicked as a user clicks them.
class QuietPrompts final : public Prompts {
public:
    void showNotice(const std::u16string&) override {}
    std::optional<std::u16string> askNumber(const std::u16string&) override { return {}; }
    std::optional<std::u16string> askText(const std::u16string&) override { return {}; }
    bool confirm(const std::u16string&) override { return false; }
};

TEST(SearchPanelRules, TheCommandLineAndTheTickedPanelGiveTheSameRows) {
    struct PanelCase {
        std::vector<std::string> args;
        std::vector<OptionControl> ticks;
        std::vector<OptionControl> clears;
    };
    const PanelCase panelCases[] = {
        {{"search", "رَبِ", "--exact"}, {OptionControl::Exact}, {}},
        {{"search", "رحمن", "--no-dagger-alef"}, {}, {OptionControl::AllowDaggerAlef}},
        {{"search", "أمر", "--unify", "alefs,hamzas"},
         {OptionControl::UnifyAlefs, OptionControl::UnifyHamzas},
         {}},
    };
    for (const PanelCase& c : panelCases) {
        QuietPrompts prompts;
        Session session(Settings{}, prompts, CorpusStore::fromEmbeddedData());
        for (OptionControl box : c.ticks)
            session.searchOptions().click(box, true);
        for (OptionControl box : c.clears)
            session.searchOptions().click(box, false);
        session.searchState().searchBoxText = utf8ToUtf16(c.args[1]);
        SearchButton(session);
        Rows panel;
        if (!session.table().isEmpty())
            for (const ResultRow& row : session.table().rows())
                panel[static_cast<int>(DigitsToInt(row[col::VerseNo]))] =
                    DigitsToInt(row[col::Repetition]);
        EXPECT_EQ(rowsOf(runCli(c.args).out), panel) << c.args[1];
    }
}

TEST(SearchPanelRules, CombinationsThePanelDoesNotAllowAreRefused) {
    struct Refused {
        std::vector<std::string> args;
        std::string err; // a part of stderr
    };
    const Refused refused[] = {
        {{"search", "كتب", "--exact", "--unify", "alefs"},
         "--unify alefs cannot be used with --exact"},
        {{"search", "كتب", "--unify", "waws", "--exact"},
         "--unify waws cannot be used with --exact"},
        {{"search", "كتب", "--no-shadda", "--exact", "--unify", "haas"}, "--unify haas"},
        {{"search", "كتب", "--then"}, "--then needs a value"},
    };
    for (const Refused& c : refused) {
        const CliRun r = runCli(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
    // What exact mode leaves anyway is no conflict.
    const CliRun same = runCli({"search", "كتب", "--exact", "--no-shadda", "--no-dagger-alef"});
    EXPECT_EQ(same.exitCode, 0) << same.err;
}

TEST(SearchPanelRules, LengthLimitsSayWhatIsTooLong) {
    std::string manyExclusions = "كتب";
    for (int i = 0; i < 2500; ++i)
        manyExclusions += "-ا";
    struct Limit {
        std::string query;
        std::string err;
    };
    const Limit limits[] = {
        {manyExclusions, "بعد علامة الناقص"},
        {std::string(130, 'x'), "قبل علامة الناقص"},
        {"==9999", "أطوال الكلمات"},
    };
    for (const Limit& c : limits) {
        const CliRun r = runCli({"search", c.query});
        EXPECT_EQ(r.exitCode, 1) << c.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
}

} // namespace
} // namespace mizwar
