#pragma once

// What a search command reads and writes of the session: the corpus, the verse table it fills,
// the prompts, the search options and the search state. The session hands these out together,
// so the searches need not know the session itself.

namespace mizwar {

class CorpusStore;
class VerseTable;
class Prompts;
class SearchOptions;
struct SearchState;

struct SearchContext {
    const CorpusStore& corpus;
    VerseTable& table;
    Prompts& prompts;
    SearchOptions& options;
    SearchState& state;
};

} // namespace mizwar
