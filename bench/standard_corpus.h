#pragma once

// The carried corpus in the standard orthography without marks, made once for a benchmark.

#include "corpus/corpus_store.h"

namespace mizwar::bench {

inline const CorpusStore& standardWithoutMarks() {
    static const CorpusStore store = [] {
        CorpusStore c = CorpusStore::fromEmbeddedData();
        c.SetRendering(TextRendering::StandardWithoutMarks);
        return c;
    }();
    return store;
}

} // namespace mizwar::bench
