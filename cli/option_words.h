/*
 * Maps the words the commands accept for the alphabet and nabra options to their enum values.
 * lookUp walks a table in its order and returns the value of the first name equal to the text,
 * byte for byte. A word that is not in the table gives nothing.
 */
#pragma once

#include "counting/counting_options.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace mizwar::cli {

// The words the commands accept for an option's values, and their lookup.
template <typename T, std::size_t N>
std::optional<T> lookUp(const std::string& value, const std::pair<const char*, T> (&table)[N]) {
    for (const auto& [name, v] : table)
        if (value == name)
            return v;
    return std::nullopt;
}

inline constexpr std::pair<const char*, AlphabetMode> kAlphabets[] = {
    {"hija", AlphabetMode::Alphabetical},
    {"abjad", AlphabetMode::Abjad},
    {"separated", AlphabetMode::AllSeparated},
    {"kubar", AlphabetMode::OneOfTheGreatest},
};
inline constexpr std::pair<const char*, NabraMode> kNabras[] = {
    {"yaa", NabraMode::AsYaa},
    {"alef", NabraMode::AsAlefMaqsura},
    {"none", NabraMode::NotALetter},
};

} // namespace mizwar::cli
