#pragma once

// The corpus options every command that reads the text accepts:
//   --rendering 1..6   --waw merged|separated   --basmala   --ma 1|2|3

#include "corpus/corpus_store.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace mizwar::cli {

inline constexpr const char* kCorpusOptionsUsage =
    "[--rendering 1..6] [--waw merged|separated] [--basmala] [--ma 1|2|3]";

enum class OptionParse { NotCorpusOption, Taken, Bad };

// Reads the corpus option at args[i], if it is one, advancing i past its value. On Bad, `error`
// says what is wrong.
OptionParse takeCorpusOption(const std::vector<std::string>& args, std::size_t& i,
                             CorpusOptions& options, std::string& error);

// Checks the options as a whole (the interrogative-ma modes exist only outside the standard
// orthography); an empty text when they are fine.
std::string checkCorpusOptions(const CorpusOptions& options);

// Writes `text` as a JSON string (with its quotes); the text is UTF-8.
std::string jsonString(const std::string& text);

} // namespace mizwar::cli
