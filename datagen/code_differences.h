#pragma once

#include <string>
#include <string_view>

namespace mizwar::datagen {

// Why a code's word count differs from the figure its rule gave when the rules were first measured:
// what exactly each side counts, code by code. "" where no reason of the code's own is written
// (the data report then gives its class's general one and counts it apart).
std::string codeDifferenceReason(std::u16string_view code);

} // namespace mizwar::datagen
