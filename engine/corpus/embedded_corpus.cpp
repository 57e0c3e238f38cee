#include "corpus/corpus_store.h"

namespace mizwar {

// Kept apart from the store so that a program or test that builds its store from its own data
// does not need the embedded data linked in.
CorpusStore CorpusStore::fromEmbeddedData(CorpusOptions options, CountingOptions counting) {
    return CorpusStore(decodeEmbeddedCarriedData(), options, std::move(counting));
}

} // namespace mizwar
