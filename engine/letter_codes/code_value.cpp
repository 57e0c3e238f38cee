#include "letter_codes/code_value.h"

#include "base/long_numeral.h"
#include "counting/counting_primitives.h"
#include "counting/letter_classes.h"

#include <bit>
#include <limits>

namespace mizwar {

namespace {

// Leading and trailing spaces and control characters go before any code value is taken.
std::u16string_view trimmed(std::u16string_view text) {
    while (!text.empty() && text.front() <= u' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() <= u' ')
        text.remove_suffix(1);
    return text;
}

// The words of a text: the non-empty runs between spaces (the space character only).
template <typename F> void forEachWord(std::u16string_view text, F&& f) {
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(u' ', start);
        if (end == std::u16string_view::npos)
            end = text.size();
        if (end > start)
            f(text.substr(start, end - start));
        start = end + 1;
    }
}

std::int64_t lettersOfWord(std::u16string_view word) {
    std::int64_t n = 0;
    for (char16_t c : word)
        n += LetterChar(c) && c != kSmallYeh ? 1 : 0;
    return n;
}

// ---- The letter classes of the piece measures ---------------------------------------------------
//
// NJ: the letters that do not join the following letter (NonJoiningWithHamza without the
// hamza); J: the joining letters; the lone hamza; everything else (marks, spaces, digits,
// tatweel) is passed over.
//
// The alef wasla ٱ of the Uthmani text is written like an alef and, like it, does not join the
// following letter, so it is taken as NJ; otherwise a word such as ٱللَّه would lose its first
// piece.
enum class Piece { NonJoining, Joining, Hamza, Other };

Piece pieceOf(char16_t c) {
    if (c == kHamza)
        return Piece::Hamza;
    if (c == kAlefWasla || InSet(NonJoiningWithHamza, c))
        return Piece::NonJoining;
    if (InSet(JoiningLetters, c))
        return Piece::Joining;
    return Piece::Other;
}

// The measures count i, the letters seen so far, against L, the letters of the whole text, to
// know when a space has letters after it and when the last letter is reached. L counts the
// letters the measures themselves count, so that the end of the text is always reached even
// when it holds letters of no class (tatweel, letters of other scripts).
std::int64_t piecesLetterTotal(std::u16string_view text) {
    std::int64_t n = 0;
    for (char16_t c : text)
        n += pieceOf(c) != Piece::Other ? 1 : 0;
    return n;
}

// A decimal numeral built by putting digits in front of it, kept backwards so that putting in
// front is appending.
class FrontBuiltNumeral {
public:
    void putInFront(std::int64_t k) {
        const std::string s = std::to_string(k);
        backwards_.append(s.rbegin(), s.rend());
    }
    void putInFront(const FrontBuiltNumeral& n) { backwards_ += n.backwards_; }
    void clear() { backwards_.clear(); }
    bool empty() const { return backwards_.empty(); }
    std::string numeral() const {
        return backwards_.empty() ? std::string("0")
                                  : std::string(backwards_.rbegin(), backwards_.rend());
    }

private:
    std::string backwards_;
};

// The running sum of the piece numbers.
class NumeralSum {
public:
    void add(const FrontBuiltNumeral& n) { total_ = addNumerals(total_, n.numeral()); }
    LongInteger value() const { return *LongInteger::parse(total_); }

private:
    std::string total_ = "0";
};

// ---- The measures -------------------------------------------------------------------------------

// "الواحدات": for each word, the number of ones in the binary form of its letter count.
LongInteger wordLengthOnes(std::u16string_view text) {
    std::int64_t sum = 0;
    forEachWord(text, [&](std::u16string_view word) {
        sum += std::popcount(static_cast<std::uint64_t>(lettersOfWord(word)));
    });
    return sum;
}

// "الواحدات 2": the words' letter counts written side by side, the last word's first, read as one
// number; the number of ones in its exact binary form.
LongInteger joinedLengthsOnes(std::u16string_view text) {
    FrontBuiltNumeral joined;
    forEachWord(text, [&](std::u16string_view word) { joined.putInFront(lettersOfWord(word)); });
    return static_cast<std::int64_t>(*binaryOnesOfNumeral(joined.numeral()));
}

// "عدد التجزئات": the connected pieces of the written text. Each word's first piece is counted
// at the space before it, and a hamza that begins a word is not counted again.
LongInteger pieces(std::u16string_view text) {
    const std::int64_t total = piecesLetterTotal(text);
    std::int64_t i = 0;
    std::int64_t b = 0;
    bool run = false;
    bool f = true; // the previous step was not a word start already counted
    for (char16_t c : text) {
        switch (pieceOf(c)) {
        case Piece::NonJoining:
            f = true;
            ++i;
            if (!run)
                ++b;
            run = false;
            break;
        case Piece::Hamza:
            if (f)
                ++b;
            run = false;
            ++i;
            break;
        case Piece::Joining:
            if (!run) {
                ++b;
                run = true;
            }
            f = true;
            ++i;
            break;
        case Piece::Other:
            if (c == u' ' && i < total) {
                run = true;
                ++b;
                f = false;
            }
            break;
        }
    }
    return b;
}

// "عدد التجزئات 1" and "2": pieces, where a hamza standing between a joining letter and a
// non-joining letter does not split the word (بءا is one piece).
LongInteger piecesHamzaBridged(std::u16string_view text) {
    const std::int64_t total = piecesLetterTotal(text);
    std::int64_t i = 0;
    std::int64_t b = 0;
    bool run = false;
    bool x = false; // the previous letter was joining
    bool y = false; // a hamza followed a joining letter
    for (char16_t c : text) {
        switch (pieceOf(c)) {
        case Piece::NonJoining:
            ++i;
            if (!run && !x)
                ++b;
            run = false;
            if (y)
                --b;
            x = false;
            y = false;
            break;
        case Piece::Hamza:
            ++i;
            y = x;
            ++b;
            run = false;
            break;
        case Piece::Joining:
            ++i;
            x = true;
            y = false;
            if (!run) {
                ++b;
                run = true;
            }
            break;
        case Piece::Other:
            if (c == u' ' && i < total) {
                run = false;
                x = false;
            }
            break;
        }
    }
    return b;
}

// "عدد التجزئات 3": pieces as "عدد التجزئات", the lone hamza being no piece.
LongInteger piecesWithoutHamza(std::u16string_view text) {
    const std::int64_t total = piecesLetterTotal(text);
    std::int64_t i = 0;
    std::int64_t b = 0;
    bool run = false;
    for (char16_t c : text) {
        switch (pieceOf(c)) {
        case Piece::NonJoining:
            ++i;
            if (!run)
                ++b;
            run = false;
            break;
        case Piece::Hamza:
            ++i;
            break;
        case Piece::Joining:
            if (!run) {
                ++b;
                run = true;
            }
            ++i;
            break;
        case Piece::Other:
            if (c == u' ' && i < total) {
                run = true;
                ++b;
            }
            break;
        }
    }
    return b;
}

// "حساب التجزئة" and "حساب التجزئة 3": for each word, the lengths of its pieces written as one
// number, the first piece as the rightmost digit (قال is 12); the words' numbers are summed.
// A piece ends with its non-joining letter, so that letter counts in it.
LongInteger pieceNumbers(std::u16string_view text, bool hamzaIgnored) {
    const std::int64_t total = piecesLetterTotal(text);
    std::int64_t i = 0;
    std::int64_t k = 0; // letters of the open joined run
    bool z = false;     // a joining letter is pending (the run is open)
    FrontBuiltNumeral s;
    NumeralSum sum;
    for (char16_t c : text) {
        Piece piece = pieceOf(c);
        if (hamzaIgnored && piece == Piece::Hamza) {
            ++i;
            if (i == total) {
                s.putInFront(k);
                sum.add(s);
            }
            continue;
        }
        switch (piece) {
        case Piece::NonJoining:
            ++i;
            z = false;
            if (k == 0) {
                s.putInFront(1);
            } else {
                s.putInFront(k + 1);
                k = 0;
            }
            if (i == total) {
                s.putInFront(k);
                sum.add(s);
            }
            break;
        case Piece::Hamza:
            // A hamza after an open run closes it; the hamza is a piece of its own. The run is
            // then closed, so a second hamza does not write an empty run of length 0.
            if (z)
                s.putInFront(k);
            s.putInFront(1);
            k = 0;
            z = false;
            ++i;
            if (i == total)
                sum.add(s);
            break;
        case Piece::Joining:
            ++k;
            ++i;
            z = true;
            if (i == total) {
                s.putInFront(k);
                sum.add(s);
            }
            break;
        case Piece::Other:
            if (c == u' ' && i < total) {
                z = false;
                s.putInFront(k);
                sum.add(s);
                k = 0;
                s.clear();
            }
            break;
        }
    }
    return sum.value();
}

// "حساب التجزئة 1" and "2": piece numbers with the floating hamza, a hamza that follows a
// joining letter and is neither the text's first letter nor its last. It does not close the run:
// with "2" it adds nothing to it; with "1" the letter after it counts twice (for itself and the
// hamza). A word that ends on a floating hamza takes the hamza as a piece of its own.
LongInteger pieceNumbersFloating(std::u16string_view text, bool floatingCounted) {
    const std::int64_t total = piecesLetterTotal(text);
    std::int64_t i = 0;
    std::int64_t k = 0;
    bool p = false; // the previous letter was joining
    bool h = false; // a hamza was just seen
    FrontBuiltNumeral s;
    FrontBuiltNumeral s2; // the word's number should it end on the floating hamza
    NumeralSum sum;
    auto weight = [&] { return floatingCounted && p && h ? 2 : 1; };
    for (char16_t c : text) {
        switch (pieceOf(c)) {
        case Piece::NonJoining: {
            ++i;
            const int w = weight();
            p = false;
            h = false;
            if (k == 0) {
                s.putInFront(1);
            } else {
                s.putInFront(k + w);
                k = 0;
            }
            if (i == total) {
                s.putInFront(k);
                sum.add(s);
            }
            break;
        }
        case Piece::Hamza:
            ++i;
            h = true;
            if (i == 1 || i == total || !p) {
                if (k != 0)
                    s.putInFront(k);
                s.putInFront(1);
                k = 0;
                if (i == total)
                    sum.add(s);
            } else {
                s2 = s;
                if (k != 0)
                    s2.putInFront(k);
                s2.putInFront(1);
            }
            break;
        case Piece::Joining:
            ++i;
            k += weight();
            p = true;
            h = false;
            if (i == total) {
                s.putInFront(k);
                sum.add(s);
            }
            break;
        case Piece::Other:
            // Only a space with letters after it ends a word: the last word was already added
            // at its last letter, and must not be added twice.
            if (c == u' ' && i < total) {
                if (p && h) {
                    s = s2;
                    k = 0;
                }
                s.putInFront(k);
                sum.add(s);
                k = 0;
                s.clear();
                p = false;
                h = false;
            }
            break;
        }
    }
    return sum.value();
}

// "الهمزة الطافية": the hamzas that follow a joining letter and are followed by another letter of
// the same word.
LongInteger floatingHamzas(std::u16string_view text) {
    std::int64_t b = 0;
    bool p = false; // the previous letter was joining
    bool h = false; // a hamza followed a joining letter
    for (char16_t c : text) {
        switch (pieceOf(c)) {
        case Piece::NonJoining:
            if (p && h) {
                ++b;
                h = false;
            }
            p = false;
            break;
        case Piece::Hamza:
            if (p)
                h = true;
            break;
        case Piece::Joining:
            if (h) {
                ++b;
                h = false;
            }
            // The joining letter after a floating hamza may carry the next one (بءبءب has two).
            p = true;
            break;
        case Piece::Other:
            if (c == u' ') {
                p = false;
                h = false;
            }
            break;
        }
    }
    return b;
}

// The sum of the table's numbers of the characters (every character without a row adds 0).
LongInteger letterSum(std::u16string_view text, const CodeTable& table,
                      const CodeValueOptions& options) {
    std::u16string distinct;
    if (options.distinctOnly) {
        distinct = DistinctLetterString(text, options.counting);
        text = distinct;
    }
    const bool oneOfTheGreatest = options.counting.alphabetMode == AlphabetMode::OneOfTheGreatest;
    // Each value is a 32-bit number and a text has fewer than 2^31 characters, so the sum fits.
    std::int64_t sum = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char16_t c = text[k];
        const std::size_t p = k + 1; // 1-based position, as the primitives take it
        if (c == kHamza) {
            sum += oneOfTheGreatest && FloatingHamzaCounts(text, p) ? 1 : table.row(kRowHamza);
        } else if (c == kAlefMaqsura) {
            if (!IsNabra(text, p, options.counting.rendering))
                sum += table.row(kRowAlefMaqsura);
            else if (oneOfTheGreatest)
                sum += 6;
            else if (options.counting.nabraMode == NabraMode::AsYaa)
                sum += table.row(kRowYa);
            else
                sum += table.row(kRowAlefMaqsura);
        } else {
            sum += table.valueOf(c);
        }
    }
    return sum;
}

} // namespace

LongInteger CodeValue(std::u16string_view text, const CodeTable& table, const CodeScheme& scheme,
                      const CodeValueOptions& options) {
    text = trimmed(text);
    switch (scheme.algorithm()) {
    case CodeAlgorithm::LetterSum:
        return letterSum(text, table, options);
    case CodeAlgorithm::WordLengthOnes:
        return wordLengthOnes(text);
    case CodeAlgorithm::JoinedLengthsOnes:
        return joinedLengthsOnes(text);
    case CodeAlgorithm::Pieces:
        return pieces(text);
    case CodeAlgorithm::PiecesHamzaBridged:
        return piecesHamzaBridged(text);
    case CodeAlgorithm::PiecesWithoutHamza:
        return piecesWithoutHamza(text);
    case CodeAlgorithm::PieceNumbers:
        return pieceNumbers(text, false);
    case CodeAlgorithm::PieceNumbersWithoutHamza:
        return pieceNumbers(text, true);
    case CodeAlgorithm::PieceNumbersFloatingCounted:
        return pieceNumbersFloating(text, true);
    case CodeAlgorithm::PieceNumbersFloatingIgnored:
        return pieceNumbersFloating(text, false);
    case CodeAlgorithm::FloatingHamzas:
        return floatingHamzas(text);
    }
    return {};
}

std::int64_t CodeValueAsInt64(std::u16string_view text, const CodeTable& table,
                              const CodeScheme& scheme, const CodeValueOptions& options) {
    const LongInteger v = CodeValue(text, table, scheme, options);
    if (const auto n = v.toInt64())
        return *n;
    return v.isNegative() ? std::numeric_limits<std::int64_t>::min()
                          : std::numeric_limits<std::int64_t>::max();
}

std::function<std::int64_t(std::u16string_view)> codeMeasure(const CodeState& state,
                                                             const CountingOptions& counting) {
    return [&state, &counting](std::u16string_view text) {
        CodeValueOptions options;
        options.distinctOnly = state.distinctOnly;
        options.counting = counting;
        return CodeValueAsInt64(text, state.table, state.scheme, options);
    };
}

std::vector<WordCodeValue> codeValuesOfWords(std::u16string_view text, const CodeTable& table,
                                             const CodeScheme& scheme,
                                             const CodeValueOptions& options) {
    std::vector<WordCodeValue> words;
    forEachWord(trimmed(text), [&](std::u16string_view word) {
        words.push_back({std::u16string(word), CodeValue(word, table, scheme, options)});
    });
    return words;
}

LineCodeValues codeValuesOfLines(std::span<const std::u16string> lines, const CodeTable& table,
                                 const CodeScheme& scheme, const CodeValueOptions& options) {
    LineCodeValues r;
    r.values.reserve(lines.size());
    for (const auto& line : lines) {
        r.values.push_back(CodeValue(line, table, scheme, options));
        r.total += r.values.back();
    }
    return r;
}

} // namespace mizwar
