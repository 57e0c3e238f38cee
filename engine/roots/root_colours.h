#pragma once

// The colours of the root items: `UsableRootColours` and `ColourOfLetter`.

#include "base/settings.h"
#include "base/vcl_colour.h"

#include <vector>

namespace mizwar {

// The fifteen root colours in order, leaving out each one equal to the display box's text or
// background colour (it could not be told from the text), so the list may hold fewer.
std::vector<VclColour> UsableRootColours(const Settings::Appearance& look);

// The colour of a colour letter "a".."o": entry 0..14 of `usable`; any other letter, or an entry
// the list does not have, gives the display box's text colour.
VclColour ColourOfLetter(const std::vector<VclColour>& usable, char16_t letter,
                         VclColour displayTextColour);

} // namespace mizwar
