/*
 * Turns two position boxes into a stretch of text and then either lists that stretch row by row
 * for the sorting window or counts it into statistics lines. ListStretch and StretchStatisticsOf
 * are the entry points: each builds the source text with StretchSourceText, then goes to
 * StretchWordRows or StretchLetterRows, or to StretchStatistics, which calls FindStretch. The word
 * listing and FindStretch both walk words through eachWord, so the words listed and the end of a
 * counted stretch agree. A listing steps Progress once per row and polls for cancellation every
 * 4096 rows; a cancelled listing is dropped, and a finished one reaches the window through
 * ShowStretchListing and PutListedRows.
 */
#include "sorting/stretch.h"

#include "corpus/corpus_store.h"
#include "counting/counting_primitives.h"
#include "counting/letter_classes.h"
#include "counting/number_text.h"
#include "letter_codes/code_value.h"
#include "statements/statement_context.h"
#include "table/verse_table.h"

#include <algorithm>
#include <array>
#include <utility>

namespace mizwar {

// At most six digits keeps n below 10^6, so the running value cannot overflow. A negative
// DigitValue marks a non-digit. For example, "042" gives 0, then 4, then 42.
std::optional<std::int64_t> ReadStretchNumber(std::u16string_view box) {
    if (box.empty() || box.size() > kStretchNumberDigits)
        return std::nullopt;
    std::int64_t n = 0;
    for (const char16_t c : box) {
        const int d = DigitValue(c);
        if (d < 0)
            return std::nullopt;
        n = n * 10 + d;
    }
    return n;
}

std::optional<StretchBounds> ReadStretchBounds(std::u16string& firstBox,
                                               std::u16string& secondBox) {
    // Both boxes are read before either is rewritten, so a failure in one leaves both untouched.
    std::optional<std::int64_t> a = ReadStretchNumber(firstBox);
    std::optional<std::int64_t> b = ReadStretchNumber(secondBox);
    if (!a || !b)
        return std::nullopt;
    const auto atLeastOne = [](std::int64_t n, std::u16string& box) {
        if (n != 0)
            return n;
        box = u"1";
        return std::int64_t{1};
    };
    a = atLeastOne(*a, firstBox);
    b = atLeastOne(*b, secondBox);
    // For example, boxes "9" and "0" give 9 and 1, and the second box now reads "1"; swapping
    // yields {1, 9}.
    return *a <= *b ? StretchBounds{*a, *b} : StretchBounds{*b, *a};
}

std::u16string StretchSourceText(const CorpusStore& corpus, VerseTable& table, bool wholeText,
                                 bool roots) {
    if (!wholeText)
        return table.TableText(roots);
    std::u16string text;
    if (roots) {
        // Roots are joined by single spaces with none after the last verse, whereas the lines
        // branch below ends every line, the last included, with a space.
        for (VerseNo v = 1; v <= kVerseTotal; ++v) {
            if (v > 1)
                text += u' ';
            text += corpus.RootsOfVerse(v);
        }
        return text;
    }
    const std::vector<std::u16string>& lines = corpus.ActiveLines();
    // Each line plus its trailing space is summed so the string is reserved once before appending.
    std::size_t size = 0;
    for (const std::u16string& line : lines)
        size += line.size() + 1;
    text.reserve(size);
    for (const std::u16string& line : lines) {
        text += line;
        text += u' ';
    }
    return text;
}

bool StretchLetter(char16_t c) {
    return c != kSmallYeh && LetterChar(c);
}

bool StretchWordChar(char16_t c) {
    return LetterChar(c) || InSet(Marks10, c) || c == u'/';
}

// For example, with k = 3 this returns the index of the second space; the scan that follows starts
// on that space, which eachWord passes over as a non-word character. Any k of 1 or less starts at
// 0.
std::size_t StretchWordStart(std::u16string_view text, std::int64_t k) {
    if (k <= 1)
        return 0;
    std::int64_t spaces = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == u' ' && ++spaces == k - 1)
            return i;
    return std::u16string_view::npos;
}

std::size_t StretchLetterIndex(std::u16string_view text, std::int64_t k) {
    std::int64_t letters = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (StretchLetter(text[i]) && ++letters == std::max<std::int64_t>(k, 1))
            return i;
    return std::u16string_view::npos;
}

std::u16string StretchListCaption(StretchUnit unit, bool rootState) {
    if (unit == StretchUnit::Letters)
        return std::u16string(kLetterByLetterCaption);
    const std::u16string noun = rootState ? u"جذر" : u"كلمة";
    return u"الفرز " + noun + u" " + noun;
}

namespace {

// How often a listing looks whether it was given up.
constexpr std::int64_t kCancelCheckRows = 4096;

// The inclusive count of positions; for example, {3, 7} gives 5.
std::int64_t wanted(StretchBounds bounds) {
    return bounds.last - bounds.first + 1;
}

// Calls `word(begin, end)` for each word of `text` from `from` on, as the listing recognises
// words, until `word` returns false or the text ends.
template <class Word> void eachWord(std::u16string_view text, std::size_t from, Word word) {
    std::size_t begin = std::u16string_view::npos;
    // Letting i reach text.size() treats the end of the text as a boundary, so a word running to
    // the very end is still delivered.
    for (std::size_t i = from; i <= text.size(); ++i) {
        if (i < text.size() && StretchWordChar(text[i])) {
            if (begin == std::u16string_view::npos)
                begin = i;
            continue;
        }
        if (begin == std::u16string_view::npos)
            continue;
        if (!word(begin, i))
            return;
        begin = std::u16string_view::npos;
    }
}

} // namespace

StretchListing StretchWordRows(std::u16string_view text, StretchBounds bounds,
                               const ElementMeasure& measure, bool rootState, Progress& progress) {
    StretchListing out;
    out.caption = StretchListCaption(StretchUnit::Words, rootState);
    ListedRows& listed = out.listed;
    listed.rootMode = rootState;
    listed.eachOccurrence = true;
    const std::int64_t need = wanted(bounds);
    progress.start(need);
    const std::size_t start = StretchWordStart(text, bounds.first);
    std::int64_t sum = 0;
    if (start != std::u16string_view::npos) {
        // Rows are numbered from 1 in the order the words are met. With bounds {3, 7}, the scan
        // starts at the second space and stops after row 5. When the text has too few spaces, no
        // row is made and the bar reads zero.
        eachWord(text, start, [&](std::size_t begin, std::size_t end) {
            const std::u16string_view word = text.substr(begin, end - begin);
            const auto n = static_cast<std::int64_t>(listed.rows.size()) + 1;
            const std::int64_t m = measure.of(word);
            sum += m;
            listed.rows.push_back(ElementRow::filled(n, word, m, 1));
            progress.step(n);
            // Cancellation is polled only when n is a multiple of kCancelCheckRows, so most rows
            // skip that call; the walk also ends once `need` rows are listed.
            return n < need && (n % kCancelCheckRows != 0 || !progress.cancelled());
        });
    }
    listed.infoBar = std::u16string(rootState ? u"الجذور" : u"الكلمات") + u" " +
                     ElementNumberText(static_cast<std::int64_t>(listed.rows.size())) +
                     measure.label() + ElementNumberText(sum);
    progress.finish();
    return out;
}

namespace {

// The LetterKey of each letter taken alone, worked out once per letter of the Arabic block.
class AloneKeys {
public:
    // A zero entry means the key for that letter has not been worked out yet.
    explicit AloneKeys(const CountingOptions& options) : options_(options) { keys_.fill(0); }
    // The key, or the letter itself where its key is none.
    char16_t of(char16_t c) {
        // Only U+0600..U+06FF is cached, indexed by the offset from 0x0600; other letters have
        // their key worked out on every call.
        const bool arabic = c >= 0x0600 && c < 0x0700;
        if (arabic && keys_[c - 0x0600u] != 0)
            return keys_[c - 0x0600u];
        // The key is taken for the letter viewed alone as a one-character string.
        const char16_t key = LetterKey(std::u16string_view(&c, 1), 1, options_);
        const char16_t shown = key == kNoLetterKey ? c : key;
        if (arabic)
            keys_[c - 0x0600u] = shown;
        return shown;
    }

private:
    const CountingOptions& options_;
    std::array<char16_t, 0x100> keys_;
};

} // namespace

StretchListing StretchLetterRows(std::u16string_view text, StretchBounds bounds,
                                 const CountingOptions& options, Progress& progress) {
    StretchListing out;
    out.caption = StretchListCaption(StretchUnit::Letters, false);
    ListedRows& listed = out.listed;
    listed.lettersMode = true;
    listed.eachOccurrence = true;
    const std::int64_t need = wanted(bounds);
    progress.start(need);
    const std::size_t start = StretchLetterIndex(text, bounds.first);
    AloneKeys keys(options);
    if (start != std::u16string_view::npos) {
        // Characters that are not StretchLetters are skipped without a row, so row n is always the
        // n-th letter counted from letter a.
        for (std::size_t i = start; i < text.size(); ++i) {
            const char16_t c = text[i];
            if (!StretchLetter(c))
                continue;
            const char16_t shown = keys.of(c);
            const auto n = static_cast<std::int64_t>(listed.rows.size()) + 1;
            // Each row holds the single shown character with measure 1 and repetition 1.
            listed.rows.push_back(ElementRow::filled(n, std::u16string_view(&shown, 1), 1, 1));
            progress.step(n);
            if (n >= need || (n % kCancelCheckRows == 0 && progress.cancelled()))
                break;
        }
    }
    listed.infoBar = u"الحروف " + ElementNumberText(static_cast<std::int64_t>(listed.rows.size()));
    progress.finish();
    return out;
}

std::u16string StretchLine::text() const {
    if (factors.empty())
        return label + number;
    return label + number + u" = " + factors;
}

std::optional<Stretch> FindStretch(std::u16string_view text, StretchBounds bounds,
                                   StretchUnit unit) {
    const std::int64_t need = wanted(bounds);
    Stretch s;
    if (unit == StretchUnit::Words) {
        // The stretch starts at the space before word a, the same place the listing starts from.
        s.begin = StretchWordStart(text, bounds.first);
        if (s.begin == std::u16string_view::npos)
            return std::nullopt;
        // If fewer than `need` words follow, the end stays at the end of the text and `found`
        // counts only the words the text holds.
        s.end = text.size();
        eachWord(text, s.begin, [&](std::size_t, std::size_t end) {
            if (++s.found < need)
                return true;
            s.end = end;
            return false;
        });
        // This happens when no word follows the start, for example when the start is a final
        // space.
        if (s.found == 0)
            return std::nullopt;
        s.words = s.found;
        return s;
    }
    s.begin = StretchLetterIndex(text, bounds.first);
    if (s.begin == std::u16string_view::npos)
        return std::nullopt;
    std::size_t last = s.begin;
    // This stops at the need-th letter or at the end of the text; `last` keeps the index of the
    // last letter counted.
    for (std::size_t i = s.begin; i < text.size() && s.found < need; ++i) {
        if (StretchLetter(text[i])) {
            ++s.found;
            last = i;
        }
    }
    s.end = last + 1;
    // Marks9 characters directly after the last letter are taken into the stretch, so a final
    // letter keeps its marks.
    while (s.end < text.size() && InSet(Marks9, text[s.end]))
        ++s.end;
    // The words it touches: the runs of characters between spaces.
    for (std::size_t i = s.begin; i < s.end; ++i)
        if (text[i] != u' ' && (i == s.begin || text[i - 1] == u' '))
            ++s.words;
    return s;
}

namespace {

StretchLine lineOf(std::u16string label, std::int64_t value) {
    return {std::move(label), DecimalText(value), PrimeFactorString(value)};
}

} // namespace

std::vector<StretchLine> StretchStatistics(std::u16string_view text, StretchBounds bounds,
                                           StretchUnit unit, const StatementContext& ctx) {
    std::vector<StretchLine> lines;
    const std::optional<Stretch> s = FindStretch(text, bounds, unit);
    if (!s)
        return lines;
    const std::u16string_view stretch = text.substr(s->begin, s->end - s->begin);
    const std::int64_t a = bounds.first;
    // b is the last position actually held, so the sum never counts positions past the text. For
    // example, a = 3 and found = 3 give b = 5, and (5·6 − 3·2) / 2 = 12 = 3 + 4 + 5.
    const std::int64_t b = a + s->found - 1;
    lines.push_back(lineOf(u" الكلمات ", s->words));
    lines.push_back(
        lineOf(unit == StretchUnit::Words ? u" جمع ترتيب الكلمات " : u" جمع ترتيب الحروف ",
               (b * (b + 1) - a * (a - 1)) / 2));
    StatementLines counts;
    addTextCounts(counts, ctx, stretch, u"الحروف ");
    if (ctx.codes.featureOn)
        counts.pop_back(); // written below as the exact number
    for (const StatementLine& c : counts)
        lines.push_back(lineOf(u" " + c.label, c.value.value_or(0)));
    if (ctx.codes.featureOn) {
        const LongInteger code = CodeValue(stretch, ctx.codes.table, ctx.codes.scheme,
                                           {ctx.codes.distinctOnly, ctx.corpus.countingOptions()});
        // When the code cannot be factored within the limit, factors stay empty and text() leaves
        // out " = ".
        lines.push_back({u" الشيفرة ", code.toU16String(),
                         PrimeFactorStringWithinLimit(code).value_or(std::u16string())});
    }
    return lines;
}

namespace {

StatementContext statementContextOf(SortingContext& ctx) {
    // The sorting context's corpus, table, options and codes are passed into the statements'
    // context.
    return {ctx.search.corpus, ctx.search.table, ctx.search.options, ctx.codes};
}

} // namespace

std::optional<StretchListing> ListStretch(SortingContext ctx, const StretchRequest& request,
                                          Progress& progress) {
    const CorpusStore& corpus = ctx.search.corpus;
    StretchListing listing;
    // Letters are always counted in the text without roots, whatever the root state.
    if (request.unit == StretchUnit::Letters) {
        const std::u16string text =
            StretchSourceText(corpus, ctx.search.table, request.wholeText, false);
        listing = StretchLetterRows(text, request.bounds, corpus.countingOptions(), progress);
    } else {
        const bool roots = ctx.rootState();
        const std::u16string text =
            StretchSourceText(corpus, ctx.search.table, request.wholeText, roots);
        // Each word row is measured with the corpus counting options and the session's code value.
        const ElementMeasure measure{corpus.countingOptions(), ctx.codeValue};
        listing = StretchWordRows(text, request.bounds, measure, roots, progress);
    }
    // A cancelled listing is discarded whole, including any rows already made.
    if (progress.cancelled())
        return std::nullopt;
    return listing;
}

void ShowStretchListing(SortingWindowState& window, StretchListing listing) {
    // PutListedRows does not check for rows, so an empty listing opens the window empty rather
    // than showing a prompt.
    PutListedRows(window, std::move(listing.listed), std::move(listing.caption));
}

std::vector<StretchLine> StretchStatisticsOf(SortingContext ctx, const StretchRequest& request) {
    // Unlike ListStretch, this follows the root state for letters as well as words.
    const std::u16string text =
        StretchSourceText(ctx.search.corpus, ctx.search.table, request.wholeText, ctx.rootState());
    return StretchStatistics(text, request.bounds, request.unit, statementContextOf(ctx));
}

} // namespace mizwar
