/*
 * Applies the clicks to a working copy of the options and copies it back only when every click
 * went through, so a refusal leaves the caller's options as they were. After each click it checks
 * every earlier click again, so a later click that undoes an earlier one is caught and both are
 * named.
 */
#include "search/option_clicks.h"

namespace mizwar {

std::optional<ClickRefusal> ApplyOptionClicks(SearchOptions& options,
                                              std::span<const OptionClick> clicks) {
    SearchOptions work = options;
    const auto holds = [&](const OptionClick& c) {
        return c.independence ? work.IndependenceMode.chosen == c.mode
                              : work.checked(c.control) == c.checked;
    };
    for (std::size_t j = 0; j < clicks.size(); ++j) {
        const OptionClick& c = clicks[j];
        if (c.independence) {
            work.clickIndependence(c.mode);
        } else if (!work.enabled(c.control)) {
            if (work.checked(c.control) != c.checked) {
                // The latest earlier click on the box that disables this one.
                const std::optional<OptionControl> disabler = work.disabledBy(c.control);
                // Starts at j itself, so when no earlier click touched the disabling box the
                // refusal names the refused click twice.
                std::size_t by = j;
                for (std::size_t i = 0; i < j; ++i)
                    if (!clicks[i].independence && disabler && clicks[i].control == *disabler)
                        by = i;
                return ClickRefusal{j, by};
            }
            continue; // the box already shows what was asked
        } else {
            work.click(c.control, c.checked);
        }
        // An independence click is checked too, since choosing a mode can change earlier boxes.
        for (std::size_t i = 0; i < j; ++i)
            if (!holds(clicks[i]))
                return ClickRefusal{i, j};
    }
    options = work;
    return std::nullopt;
}

} // namespace mizwar
