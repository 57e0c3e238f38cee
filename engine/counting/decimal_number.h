#pragma once

// Reading a decimal number as a user types it or as the percentage column writes it.

#include <optional>
#include <string_view>

namespace mizwar {

// An optional "-", then digits (ASCII, Arabic-Indic or Eastern Arabic-Indic) with at most one
// decimal separator («.», «,» or «٫»): "012.34560", "٣٠٫٢٥". Nothing for anything else, spaces
// included.
std::optional<double> ReadDecimalNumber(std::u16string_view text);

} // namespace mizwar
