#pragma once

// What tests that work out their expected figures by scanning the text share: the carried corpus
// in a rendering (built once per rendering), and the root entries of a verse split at spaces.

#include "corpus/corpus_store.h"

#include <map>
#include <string>
#include <vector>

namespace mizwar::testing {

inline const CorpusStore& corpusIn(TextRendering rendering) {
    static std::map<TextRendering, CorpusStore> stores;
    auto at = stores.find(rendering);
    if (at == stores.end()) {
        CorpusStore c = CorpusStore::fromEmbeddedData();
        c.SetRendering(rendering);
        at = stores.emplace(rendering, std::move(c)).first;
    }
    return at->second;
}

// The root entries of a verse, split at spaces.
inline std::vector<std::u16string> rootEntries(const CorpusStore& corpus, int v) {
    std::vector<std::u16string> out;
    const std::u16string roots = corpus.RootsOfVerse(v);
    std::u16string entry;
    for (std::size_t i = 0; i <= roots.size(); ++i) {
        if (i < roots.size() && roots[i] != u' ' && roots[i] != u'\t') {
            entry.push_back(roots[i]);
        } else if (!entry.empty()) {
            out.push_back(entry);
            entry.clear();
        }
    }
    return out;
}

} // namespace mizwar::testing
