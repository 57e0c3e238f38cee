#pragma once

// The carried text in rendering 6 (the standard orthography without marks), built once per test
// program: most figures of the word tests are taken in it, where every character of a word is a
// letter.

#include "corpus/corpus_store.h"

namespace mizwar::test {

inline const CorpusStore& renderingSixCorpus() {
    static const CorpusStore store = [] {
        CorpusStore c = CorpusStore::fromEmbeddedData();
        c.SetRendering(TextRendering::StandardWithoutMarks);
        return c;
    }();
    return store;
}

} // namespace mizwar::test
