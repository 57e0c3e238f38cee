#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

// Cuts a numeric order into lines of at most `width` characters for showing, so that a result of
// millions of characters never becomes one line that a text box has to lay out whole. A line ends
// after the last full stop that fits, so no number is split; a stretch without a full stop longer
// than `width` (the order with its full stops taken out) is cut at `width`. Joining the lines
// again gives the text exactly. An empty text gives no lines; `width` 0 counts as 1.
std::vector<std::u16string_view> NumericOrderLines(std::u16string_view text, std::size_t width);

// The characters a label shows of a statement line (the information label, the typed text's
// line), whose numeric order may run to tens of thousands of characters that a label would lay
// out slowly at every step of a drag.
inline constexpr std::size_t kShownLabelLength = 1000;

// A line of up to `width` characters whole; a longer one cut as the first of its
// NumericOrderLines (after the last full stop that fits, so no number is split; without one, at
// `width`) and followed by " …". The models keep the whole line; only the labels show this.
std::u16string ShownLabelLine(std::u16string_view line, std::size_t width = kShownLabelLength);

} // namespace mizwar
