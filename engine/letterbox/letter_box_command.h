#pragma once

// The mizwar-cli command that gives the letter box's lines again: `letters` for the text the box
// counted, in its order, padded as the box pads, under the options that count it. A box whose
// lines no command gives (reversed in an order the command line lacks, or a text too long for
// one argument) has the reason instead.

#include "output/reproducing_command.h"

namespace mizwar {

struct CorpusOptions;
struct CountingOptions;
class LetterBoxState;

CommandOrReason LetterBoxCommand(const LetterBoxState& box, const CorpusOptions& corpus,
                                 const CountingOptions& counting);

} // namespace mizwar
