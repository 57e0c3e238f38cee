#pragma once

// Small helpers shared by the search tests: option sets by name and one-call query runs.

#include "search/compiled_query.h"
#include "search/pattern_matcher.h"
#include "search/search_options.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace mizwar::test {

enum class Opt {
    Exact,
    NoShadda,
    NoDagger,
    Alefs,
    Hamzas,
    Yaas,
    Haas,
    Waws,
    IgnoreSpaces,
    Numbers,
    StarIsWordGroup,
};

// Options as the panel would leave them after clicking the named boxes, with the given mode.
inline SearchOptions makeOptions(std::initializer_list<Opt> set = {}, int mode = 0) {
    SearchOptions o;
    for (Opt opt : set) {
        switch (opt) {
        case Opt::Exact:
            o.Exact.set(true);
            break;
        case Opt::NoShadda:
            o.AllowShadda.set(false);
            break;
        case Opt::NoDagger:
            o.AllowDaggerAlef.set(false);
            break;
        case Opt::Alefs:
            o.UnifyAlefs.set(true);
            break;
        case Opt::Hamzas:
            o.UnifyHamzas.set(true);
            break;
        case Opt::Yaas:
            o.UnifyYaas.set(true);
            break;
        case Opt::Haas:
            o.UnifyHaas.set(true);
            break;
        case Opt::Waws:
            o.UnifyWaws.set(true);
            break;
        case Opt::IgnoreSpaces:
            o.IgnoreSpaces.set(true);
            break;
        case Opt::Numbers:
            o.NumberSearch.set(true);
            break;
        case Opt::StarIsWordGroup:
            o.StarIsWordGroup = true;
            break;
        }
    }
    o.IndependenceMode.set(mode);
    return o;
}

struct QueryRun {
    int count = 0;
    std::u16string hits; // the HitList: length and 0-based offset of each hit
};

// Compiles `query` and counts its main pattern in `text`, recording the hits.
inline QueryRun runQuery(std::u16string_view query, const SearchOptions& options,
                         std::u16string_view text) {
    CompiledQuery q;
    const std::u16string pattern = CompileQuery(query, options, q);
    MatchState state;
    state.RecordHits = true;
    QueryRun run;
    run.count = CountPatternHits(pattern, text, false, 1, 0, options, q, state);
    run.hits = state.HitList;
    return run;
}

// Arabic test strings come out unreadable in failure messages as UTF-16; show them as UTF-8.
std::string show(std::u16string_view s);

} // namespace mizwar::test
