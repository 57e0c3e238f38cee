#pragma once

#include "corpus/corpus_types.h"

#include <span>

namespace mizwar {

// Where the interrogative-ma modes put the lines of `ma_istifhamia`: mode '1' replaces 25 verses,
// mode '2' four, each with a whole line; mode '3' replaces nothing. The entry used depends on the
// verse's place k in its list, on the script (Uthmani or first script) and on the waw mode.
class InterrogativeMaTable {
public:
    // The verses replaced by a mode, in list order (empty for '3').
    static std::span<const VerseNo> verses(InterrogativeMaMode mode);

    // The 0-based index into `ma_istifhamia` of the k-th verse (k from 0) of `mode`; -1 for mode
    // '3' or a k outside the list. `firstScript` chooses the first-script entries, otherwise the
    // Uthmani ones.
    static int entryIndex(InterrogativeMaMode mode, int k, bool firstScript, WawMode waw);

    // The number of entries of `ma_istifhamia`.
    static constexpr int kEntryCount = 116;
};

} // namespace mizwar
