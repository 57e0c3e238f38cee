#pragma once

// A chooser's choice as mizwar-cli writes it: the option of its action (--show, --isolate, --add,
// --exclude) and the units it chose, as the command line reads them back ("surahs:1-3,9",
// "pages:121", "verses:2:255,3:1-3:5"). How the units were picked (by hand, by a menu word, by
// revelation place) does not matter: the numbers are written out.

#include "corpus/corpus_types.h"
#include "table/chooser_action.h"
#include "table/text_units.h"

#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

// The option of an action: "--show", "--isolate", "--add" or "--exclude".
std::u16string_view chooserOption(ChooserAction action);

// The units of a kind, in the order given; a run of consecutive numbers as "A-B".
std::u16string unitsArgument(TextUnit kind, const std::vector<int>& numbers);

// Verses in the order given; a run of consecutive verses as "S:V-S:V".
std::u16string versesArgument(const std::vector<VerseNo>& verses);

} // namespace mizwar
