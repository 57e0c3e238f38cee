#pragma once

// A series of clicks on the search options panel, as a script or the command line asks for
// them: each goes through SearchOptions::click, the one place that knows which box clears or
// disables which, so a script searches exactly as the panel does.

#include "search/search_options.h"

#include <cstddef>
#include <optional>
#include <span>

namespace mizwar {

// One click: a check box left checked or not, or (with `independence` set) the independence
// radio button whose Tag is `mode`.
struct OptionClick {
    OptionControl control = OptionControl::Exact;
    bool checked = false;
    bool independence = false;
    int mode = 0;
};

// Why a series of clicks cannot be made as asked.
struct ClickRefusal {
    std::size_t click = 0; // the click that is refused or undone
    std::size_t by = 0;    // the click that disabled its box or undid it
};

// Applies `clicks` in order. A click on a box that an earlier click disabled, or a click whose
// effect a later click undoes (ticking "مطابق" clears the shadda, dagger-alef and unification
// boxes), is refused unless it asks for the state the box already has: then `options` is left
// as it was and the refusal names the two clicks.
std::optional<ClickRefusal> ApplyOptionClicks(SearchOptions& options,
                                              std::span<const OptionClick> clicks);

} // namespace mizwar
