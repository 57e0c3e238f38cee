// libFuzzer target for the query compiler and the matcher: any bytes become options, a query and
// a text; compiling and matching them must never crash, hang or touch memory outside the text,
// and the matcher's fast path must count and place every hit as the plain walk does, in a text
// and in the between-verses pass (each line a verse). The query is
// also compiled as attribute conditions (after "=", "==" and "===").

#include "conditions/attribute_conditions.h"
#include "search/compiled_query.h"
#include "search/pattern_matcher.h"
#include "search/search_options.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Bytes are read as characters of what a user can type, so the fuzzer spends its time on the
// pattern language rather than on characters that only ever mismatch.
const std::u16string kAlphabet = u"ابتثجحخدذرزسشصضطظعغفقكلمنهويءأإآٱةؤئىـ"
                                 u"\u064E\u064B\u064F\u064C\u0650\u064D\u0652\u0651\u0670\u06E6"
                                 u"\u065E\u0656\u0657؟*=^~%@/\\:|؛(){}0123456789.-<>×÷ abpz\n";

std::u16string decode(const std::uint8_t* data, std::size_t size) {
    std::u16string s;
    s.reserve(size);
    for (std::size_t i = 0; i < size; ++i)
        s.push_back(kAlphabet[data[i] % kAlphabet.size()]);
    return s;
}

mizwar::SearchOptions optionsFrom(std::uint16_t bits) {
    mizwar::SearchOptions o;
    o.Exact.set(bits & 1);
    o.AllowShadda.set(!(bits & 2));
    o.AllowDaggerAlef.set(!(bits & 4));
    o.UnifyAlefs.set(bits & 8);
    o.UnifyHamzas.set(bits & 16);
    o.UnifyYaas.set(bits & 32);
    o.UnifyHaas.set(bits & 64);
    o.UnifyWaws.set(bits & 128);
    o.IgnoreSpaces.set(bits & 256);
    o.NumberSearch.set(bits & 512);
    o.StarIsWordGroup = bits & 1024;
    o.IndependenceMode.set((bits >> 11) % 7);
    return o;
}

// The fast path against the plain walk that tries every attempt: any difference is a fault.
void compareWithPlainWalk(const std::u16string& pattern, const std::u16string& text,
                          const mizwar::SearchOptions& options, const mizwar::CompiledQuery& q,
                          bool stopAtFirst, int start) {
    mizwar::PatternMatcher fast(pattern, options, q);
    mizwar::PatternMatcher plain(pattern, options, q);
    plain.setFastPath(false);
    mizwar::MatchState a, b;
    a.RecordHits = b.RecordHits = true;
    a.RecordPerHit = b.RecordPerHit = true;
    const int ca = fast.count(text, stopAtFirst, start, 0, a);
    const int cb = plain.count(text, stopAtFirst, start, 0, b);
    if (ca != cb || a.HitList != b.HitList || a.PerHitList != b.PerHitList ||
        a.FirstHitStart != b.FirstHitStart || a.FirstHitEnd != b.FirstHitEnd ||
        a.LastHitStart != b.LastHitStart || a.LastHitEnd != b.LastHitEnd)
        std::abort();

    // The between-verses pass, each line of the text taken as a verse.
    std::vector<int> ends = {0};
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == u'\n')
            ends.push_back(static_cast<int>(i) + 1);
    ends.push_back(static_cast<int>(text.size()) + 1);
    mizwar::WholeTextPass fastPass, plainPass;
    fastPass.VerseEnds = plainPass.VerseEnds = ends;
    mizwar::MatchState c, d;
    c.WholeTextMode = d.WholeTextMode = true;
    if (fast.count(text, false, start, 0, c, &fastPass) !=
            plain.count(text, false, start, 0, d, &plainPass) ||
        fastPass.Rows != plainPass.Rows)
        std::abort();
}

// The conditions compiler: every piece of the split is trimmed and non-empty, and a compiled list
// holds one condition per piece (words and letters may add "ع÷1" in front), each with a key.
void checkConditions(const std::u16string& query) {
    const std::vector<std::u16string> pieces = mizwar::SplitConditions(query);
    for (const std::u16string& piece : pieces)
        if (piece.empty() || piece.front() == u' ' || piece.back() == u' ')
            std::abort();
    for (const auto scope : {mizwar::ConditionScope::Rows, mizwar::ConditionScope::Words,
                             mizwar::ConditionScope::Letters}) {
        mizwar::ConditionError error;
        const auto list = mizwar::CompileConditions(query, scope, &error);
        if (!list)
            continue;
        if (list->conditions.size() < pieces.size() || list->conditions.size() > pieces.size() + 1)
            std::abort();
        for (const mizwar::Condition& c : list->conditions)
            if (c.key == 0 || (c.listForm && c.ranges.empty()))
                std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    const auto bits = static_cast<std::uint16_t>(data[0] | data[1] << 8);
    // The third byte says how much of the rest is the query; the remainder is the text.
    const std::size_t queryLength = std::min<std::size_t>(data[2], size - 3);
    const std::u16string query = decode(data + 3, queryLength);
    const std::u16string text = decode(data + 3 + queryLength, size - 3 - queryLength);
    const mizwar::SearchOptions options = optionsFrom(bits);

    mizwar::CompiledQuery q;
    const std::u16string main = mizwar::CompileQuery(query, options, q);
    mizwar::MatchState state;
    state.RecordHits = true;
    state.RecordPerHit = (bits & 0x8000) != 0;
    mizwar::CountPatternHits(main, text, false, 1, 0, options, q, state);
    for (const auto& part : q.Parts)
        mizwar::CountPatternHits(part.Pattern, text, false, 1, 0, options, q, state);
    for (const auto& element : q.Elements)
        mizwar::CountPatternHits(element.Pattern, text, true, 1, 0, options, q, state);
    // The raw query as a pattern reaches shapes the compiler never writes.
    mizwar::CountPatternHits(mizwar::CompilePattern(query, options), text, false, 1, 0, options, q,
                             state);
    const int start = 1 + static_cast<int>(bits >> 12) % 4;
    std::vector<std::u16string> patterns = {main, mizwar::CompilePattern(query, options)};
    // One character alone, which the fast path counts on its own.
    for (std::size_t i = 0; i < query.size() && i < 2; ++i)
        patterns.push_back(mizwar::CompilePattern(query.substr(i, 1), options));
    for (const std::u16string& pattern : patterns) {
        compareWithPlainWalk(pattern, text, options, q, false, 1);
        compareWithPlainWalk(pattern, text, options, q, true, 1);
        compareWithPlainWalk(pattern, text, options, q, false, start);
    }
    mizwar::CountWholeWordHits(query, text, false);
    checkConditions(query);
    (void)mizwar::PatternLetterCount(query, options);
    // A word-length pattern without a length of 0 is runs of "؟" each between single spaces.
    const std::u16string lengths = mizwar::WordLengthPattern(query);
    if (!mizwar::HasZeroWordLength(query) && lengths.size() <= mizwar::kMaxWordLengthPattern &&
        (lengths.find(u"  ") != std::u16string::npos || lengths.starts_with(u' ') ||
         lengths.ends_with(u' ')))
        std::abort();
    return 0;
}
