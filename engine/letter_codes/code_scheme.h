#pragma once

#include <span>
#include <string>
#include <string_view>

namespace mizwar {

// How a code value is computed. A few table names switch the code value from the sum of the
// letters' numbers to a built-in measure of the written text; every other name (and no name)
// keeps the sum.
enum class CodeAlgorithm {
    LetterSum,          // the sum of the table's numbers of the text's characters
    WordLengthOnes,     // "الواحدات": binary ones of each word's letter count
    JoinedLengthsOnes,  // "الواحدات 2": binary ones of the word counts side by side
    Pieces,             // "عدد التجزئات": connected pieces of the written text
    PiecesHamzaBridged, // "عدد التجزئات 1" / "2": a hamza between letters joins
    PiecesWithoutHamza, // "عدد التجزئات 3": the lone hamza is no piece
    PieceNumbers,       // "حساب التجزئة": each word's piece lengths as a number
    PieceNumbersFloatingCounted, // "حساب التجزئة 1": a floating hamza lengthens its piece
    PieceNumbersFloatingIgnored, // "حساب التجزئة 2": a floating hamza adds nothing
    PieceNumbersWithoutHamza,    // "حساب التجزئة 3": the hamza is ignored
    FloatingHamzas,              // "الهمزة الطافية": hamzas floating inside a word
};

struct BuiltInCodeScheme {
    std::u16string_view name;
    CodeAlgorithm algorithm;
};

// The names that select a built-in measure, exactly as the user names a saved table.
std::span<const BuiltInCodeScheme> builtInCodeSchemes();

// CodeScheme: the name of the code table last saved or loaded, kept in the settings (section
// "F9", key "IS"). Its name selects the algorithm of the code value.
class CodeScheme {
public:
    CodeScheme() = default;
    explicit CodeScheme(std::u16string name);

    const std::u16string& name() const { return name_; }
    CodeAlgorithm algorithm() const { return algorithm_; }

    friend bool operator==(const CodeScheme&, const CodeScheme&) = default;

private:
    std::u16string name_;
    CodeAlgorithm algorithm_ = CodeAlgorithm::LetterSum;
};

} // namespace mizwar
