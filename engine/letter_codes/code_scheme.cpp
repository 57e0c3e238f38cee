/*
 * Lists the table names that select a built-in code measure, and gives each CodeScheme the
 * algorithm its name selects.
 */
#include "letter_codes/code_scheme.h"

#include <array>

namespace mizwar {

std::span<const BuiltInCodeScheme> builtInCodeSchemes() {
    // Two names, "عدد التجزئات 1" and "عدد التجزئات 2", select the same algorithm.
    static constexpr std::array<BuiltInCodeScheme, 11> kSchemes = {{
        {u"الواحدات", CodeAlgorithm::WordLengthOnes},
        {u"الواحدات 2", CodeAlgorithm::JoinedLengthsOnes},
        {u"عدد التجزئات", CodeAlgorithm::Pieces},
        {u"عدد التجزئات 1", CodeAlgorithm::PiecesHamzaBridged},
        {u"عدد التجزئات 2", CodeAlgorithm::PiecesHamzaBridged},
        {u"عدد التجزئات 3", CodeAlgorithm::PiecesWithoutHamza},
        {u"حساب التجزئة", CodeAlgorithm::PieceNumbers},
        {u"حساب التجزئة 1", CodeAlgorithm::PieceNumbersFloatingCounted},
        {u"حساب التجزئة 2", CodeAlgorithm::PieceNumbersFloatingIgnored},
        {u"حساب التجزئة 3", CodeAlgorithm::PieceNumbersWithoutHamza},
        {u"الهمزة الطافية", CodeAlgorithm::FloatingHamzas},
    }};
    return kSchemes;
}

CodeScheme::CodeScheme(std::u16string name) : name_(std::move(name)) {
    for (const auto& s : builtInCodeSchemes()) {
        // Only an exact match counts. Any other name, including the empty name or one with a
        // trailing space, keeps LetterSum.
        if (s.name == name_) {
            algorithm_ = s.algorithm;
            break;
        }
    }
}

} // namespace mizwar
