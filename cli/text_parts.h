#pragma once

// Taking an option's value apart.

#include <string>
#include <vector>

namespace mizwar::cli {

// The parts of `text` between the characters `by` ("a:b:" gives "a", "b" and "").
std::vector<std::string> splitAt(const std::string& text, char by);

} // namespace mizwar::cli
