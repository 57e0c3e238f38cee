#pragma once

// The options of the program as the arguments of mizwar-cli that set them: the corpus options,
// the counting options and the search options. Each form is checked by setting the options back
// from it as the command line does; an option state the command line cannot reach gives nothing.

#include <optional>
#include <string>
#include <vector>

namespace mizwar {

struct CorpusOptions;
struct CountingOptions;
class SearchOptions;

using Arguments = std::vector<std::u16string>;

// --rendering, --waw, --basmala, --ma (each only when it is not the default).
Arguments corpusArguments(const CorpusOptions& options);

// --alphabet, --nabra, --hamza-as-hamza, --dagger-alef-mark, --once, --chosen, --measure;
// nothing for the code measure, which the command line does not have.
std::optional<Arguments> countingArguments(const CountingOptions& options);

// --mode, --exact, --no-shadda, --no-dagger-alef, --unify, --ignore-spaces, --numbers,
// --word-group, --any, --between: the clicks on the options panel that give what a search reads.
std::optional<Arguments> searchArguments(const SearchOptions& options);

// The arguments as one line for a POSIX shell: each in single quotes ("'" written '\'').
std::u16string shellCommandText(const Arguments& arguments);

} // namespace mizwar
