#pragma once

// The query language of the search box, compiled into the patterns the matcher reads.
//
// A query is a main part, optionally followed by exclusion parts after "-"; the main part may
// hold several elements joined by "."; each element or part may start with a count condition
// (an operator "<", ">", "×", "÷" and/or a number of ASCII or Arabic-Indic digits). Bracketed
// classes "(…)" and "{…}" become the placeholders "a".."o" and "p".."z", whose sets are kept here
// for the matcher.

#include "search/search_options.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

// Messages of the compiler, shown by the caller.
inline constexpr std::u16string_view kBracketsIncomplete = u"هناك نقص في كتابة الأقواس";
inline constexpr std::u16string_view kNotNumberPattern = u"هذه ليست صيغة بحث بالأرقام";
inline constexpr std::u16string_view kMainPartTooLong =
    u"عبارة البحث طويلة جدا، فالجزء الذي قبل علامة الناقص لا يتجاوز 127 حرفا";
inline constexpr std::u16string_view kExclusionsTooLong =
    u"عبارة البحث طويلة جدا، فالجزء الذي بعد علامة الناقص لا يتجاوز 127 حرفا";
inline constexpr std::u16string_view kWordLengthsTooLong =
    u"أطوال الكلمات المطلوبة كبيرة جدا، فمجموع حروفها ومسافاتها لا يتجاوز 4096";
inline constexpr std::u16string_view kZeroDivisor =
    u"لا تصح القسمة على صفر، فاكتب بعد العلامة ÷ عددا أكبر من الصفر";
inline constexpr std::u16string_view kTooManyClasses =
    u"لا تقبل عبارة البحث أكثر من 15 مجموعة حروف بين ( ) ولا أكثر من 11 مجموعة حركات بين { }";

// The longest main part (text before the first "-") a query may have, and the longest text of
// its exclusion parts (after the first "-"), which each cost a count per verse.
inline constexpr std::size_t kMaxMainPartLength = 127;
inline constexpr std::size_t kMaxExclusionsLength = 127;
// The longest pattern of a word-length query ("==3 5"): its "؟" and spaces. The user types far
// less (each number stands for its letters), so it has a limit of its own.
inline constexpr std::size_t kMaxWordLengthPattern = 4096;

// The count operators; 'n' means none was written.
inline constexpr char16_t kNoOperator = u'n';
inline constexpr char16_t kPrimeOperator = u'\u00D7';   // ×
inline constexpr char16_t kDivisorOperator = u'\u00F7'; // ÷

// One "." element or "-" part: its count condition and its compiled pattern.
struct QueryPart {
    char16_t CountOperator = kNoOperator;
    std::int64_t CountNumber = -1; // -1: no number written
    // The text after the operator and number, before compiling (an element's "reference text").
    std::u16string Text;
    std::u16string Pattern; // compiled; empty when the text starts with "=" or is only stars
    // Number search: the digits of this element or part in order and the 1-based positions of
    // its fixed letters and symbols; empty when it holds no digit (then it is not checked).
    std::u16string NumberSignature;
    std::vector<int> FixedPositions;
};

struct CompiledQuery {
    LetterClassSlots LetterClassSets;             // slots "a".."o"
    std::array<std::u16string, 11> MarkClassSets; // slots "p".."z"
    // The "." elements of the main part in query order from index 0 (empty when the query has
    // no ".").
    std::vector<QueryPart> Elements;
    int ElementCount = 0;
    // The "-" parts: Parts[0] is the main part, Parts[1..] the exclusions (0-based; empty when
    // the query has no "-").
    std::vector<QueryPart> Parts;
    int PartCount = 0;
    // The count condition of the main part.
    char16_t CountOperator = kNoOperator;
    std::int64_t CountNumber = -1;
    // Number search: the digits of the query in order ("0" marks an invalid number query) and
    // the 1-based positions of its fixed letters and symbols.
    std::u16string NumberSignature;
    std::vector<int> FixedPositions;
    // The compiled main pattern.
    std::u16string Pattern;
    // A message to show (incomplete brackets, not a number pattern, a refused query).
    std::u16string Notice;
    // Nothing may be searched: the query was refused or is an invalid number query.
    bool Refused = false;
};

// Compiles a whole query (classes, elements, parts, count condition or number search) into `q`
// and returns the compiled main pattern. The query is read with its marks in the text's order
// (marksInStoredOrder), as is a part given to CompilePart. On refusal the pattern is empty,
// `Refused` is set and `Notice` holds the sentence to show. `mainPartLimit` is the longest main
// part accepted (a word-length pattern has its own).
std::u16string CompileQuery(std::u16string_view query, const SearchOptions& options,
                            CompiledQuery& q, std::size_t mainPartLimit = kMaxMainPartLength);

// The last compiling step alone: runs of "*" become one, and in exact mode "=" follows every
// letter, digit and letter symbol that the query does not follow with a mark or "=".
std::u16string CompilePattern(std::u16string_view text, const SearchOptions& options);

// Reads a leading count condition ([operator][digits]) off `text` and compiles the rest. In
// number search an element or part has no count condition: its digits stand for letters, as in
// the main part, and it gets its own number signature.
QueryPart CompilePart(std::u16string_view text, const SearchOptions& options);

// The pattern of the "==" word-length search: each number n of `digits` (numbers of ASCII or
// Arabic-Indic digits separated by any other characters) becomes n times "؟", the words joined
// by one space. A pattern that would run past kMaxWordLengthPattern is cut just beyond it, so the
// caller can refuse it.
std::u16string WordLengthPattern(std::u16string_view digits);

// Whether one number of a word-length query is 0: no word has that length, so the caller refuses
// the query rather than search a pattern that can match nothing.
bool HasZeroWordLength(std::u16string_view digits);

// The number signature of `length` characters of `text` from the 1-based `start`: its letters
// (small yeh aside) unified by CanonicalLetter, those at `fixedPositions` dropped, and each of
// the others written as the rank of its first appearance (1, 2, ...).
std::u16string NumberSignatureOf(std::u16string_view text, int start, int length,
                                 const std::vector<int>& fixedPositions,
                                 const SearchOptions& options);

// The letters a pattern stands for: letters other than the small yeh, letter placeholders and
// the symbols "؟:|؛/\", and in number search also the digits.
int PatternLetterCount(std::u16string_view pattern, const SearchOptions& options);

// The count condition of the main part and of the elements, for a hit count c.
bool CountConditionHolds(char16_t op, std::int64_t number, std::int64_t c);
// The condition under which an exclusion part drops a row, for its hit count c.
bool ExclusionConditionHolds(char16_t op, std::int64_t number, std::int64_t c);

} // namespace mizwar
