/*
 * Picks the root colours that stay visible in the display box and maps colour letters onto them by
 * position.
 */
#include "roots/root_colours.h"

namespace mizwar {

std::vector<VclColour> UsableRootColours(const Settings::Appearance& look) {
    std::vector<VclColour> usable;
    for (const VclColour c : look.rootColours)
        if (c != look.displayTextColour && c != look.displayBackColour)
            usable.push_back(c);
    return usable;
}

VclColour ColourOfLetter(const std::vector<VclColour>& usable, char16_t letter,
                         VclColour displayTextColour) {
    if (letter < u'a' || letter > u'o')
        return displayTextColour;
    const auto k = static_cast<std::size_t>(letter - u'a');
    // Removed colours shift the rest down, so letter "c" takes the third usable colour, which need
    // not be the third configured one.
    return k < usable.size() ? usable[k] : displayTextColour;
}

} // namespace mizwar
