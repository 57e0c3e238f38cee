#pragma once

// How the verse table came to hold its rows, kept as the steps of `mizwar-cli table` that give
// the same rows: the start (every verse or every surah), then each step that ran, as the
// arguments it writes on a command line. The recipe remembers a fingerprint of the rows it gives;
// a command that changes the rows without a step of its own leaves the rows unlike it, and then
// no command is given for them (never a wrong one).

#include "corpus/corpus_store.h"
#include "output/command_arguments.h"

#include <cstdint>
#include <optional>
#include <string>

namespace mizwar {

class VerseTable;

// The rows of the table as one number: the mode, and each row's VerseNo or SurahNo and
// repetition, in order.
std::uint64_t tableFingerprint(const VerseTable& table);

struct TableRecipe {
    bool startsWithSurahs = false;
    // The steps' arguments in order ("--query", "الله", "--then", "-فرعون", "--sort", "5" …).
    Arguments steps;
    // The search options every search of the steps ran under, as arguments, and the corpus
    // options they ran under (nothing before the first search).
    Arguments searchOptions;
    std::optional<CorpusOptions> corpus;
    // The page numbering the chosen pages were read in (true: the older one); nothing before a
    // choice of pages.
    std::optional<bool> olderPages;
    // Why no command gives the rows, when a step said so (empty: the steps say it all).
    std::u16string blocked;
    // The temporary memory as the steps leave it (its fingerprint; 0: no mark), or nothing when
    // the memory holds marks the steps do not give (saved before them).
    std::optional<std::uint64_t> memory = 0;
    // The fingerprint of the rows the steps give; nothing before the first start.
    std::optional<std::uint64_t> rows;

    // Whether the table holds the rows the steps give.
    bool follows(const VerseTable& table) const { return rows && *rows == tableFingerprint(table); }
};

} // namespace mizwar
