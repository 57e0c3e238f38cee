#include "search/word_letter_positions.h"

#include "base/prompts.h"
#include "corpus/corpus_store.h"
#include "counting/counting_primitives.h"
#include "counting/number_text.h"
#include "search/nth_occurrence.h"
#include "search/search_options.h"
#include "table/verse_table.h"

#include <optional>
#include <vector>

namespace mizwar {

namespace {

// The word's label: its number as typed, where its last letter stands among the letters and where
// it stands among the words.
std::u16string wordLabel(std::u16string_view typed, std::int64_t a, std::u16string_view word,
                         std::int64_t letterPlace, std::int64_t letters, std::int64_t words) {
    return u"الكلمة رقم " + std::u16string(typed) + u"=" + PrimeFactorString(a) + u"   هي كلمة  '" +
           std::u16string(word) + u"'   موقعها  " + PercentageText(letterPlace, letters) +
           u" بعدد الحروف   و " + PercentageText(a, words) + u" بعدد الكلمات";
}

std::u16string letterLabel(std::u16string_view typed, std::int64_t a, char16_t letter,
                           std::int64_t letters) {
    return u"الحرف رقم " + std::u16string(typed) + u"=" + PrimeFactorString(a) + u"   هو الحرف '" +
           std::u16string(1, letter) + u"'   موقعه " + PercentageText(a, letters);
}

PositionFind refused(std::u16string_view sentence) {
    PositionFind r;
    r.notice = std::u16string(sentence);
    return r;
}

// One word found by a walk over a text: where it stands and how many letters lead up to it.
struct WalkedWord {
    HitRange range;
    std::int64_t lettersBefore = 0; // letters of the text before the word
    std::int64_t letters = 0;       // the word's own letters
};

// The t-th word of `text` followed by one space, its ends told by `endsWord(d, i)` for the space
// or line feed at i. A word runs from the character after the space (or line feed) before it; an
// empty run between two ends is no word.
template <typename EndsWord>
std::optional<WalkedWord> walkWords(std::u16string_view text, std::int64_t t,
                                    const CountingOptions& o, EndsWord endsWord) {
    std::u16string d(text);
    d += u' ';
    std::int64_t ends = 0;
    std::int64_t letters = 0;
    std::int64_t lettersAtStart = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < d.size(); ++i) {
        const char16_t c = d[i];
        if (c == u' ' || c == u'\n') {
            if (i > start && endsWord(d, i) && ++ends == t)
                return WalkedWord{{static_cast<int>(start), static_cast<int>(i - start)},
                                  lettersAtStart,
                                  letters - lettersAtStart};
            start = i + 1;
            lettersAtStart = letters;
        } else if (CountsAsLetterAt(d, i, o)) {
            ++letters;
        }
    }
    return std::nullopt;
}

// The index of the t-th letter of `text` (t >= 1), as CountLetters counts them.
std::optional<std::size_t> nthLetter(std::u16string_view text, std::int64_t t,
                                     const CountingOptions& o) {
    std::int64_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (CountsAsLetterAt(text, i, o) && ++n == t)
            return i;
    return std::nullopt;
}

// The letters of row r's text: the corpus has them counted while the row shows its active line.
std::int64_t lettersOfRow(const VerseTable& table, const CorpusStore& corpus, int r) {
    const std::u16string& text = table.cell(r, col::Text);
    const auto v = DigitsToInt(table.cell(r, col::VerseNo));
    const auto& counts = corpus.CorpusCounts().verses;
    if (v >= 1 && static_cast<std::size_t>(v) <= counts.size() &&
        text == corpus.ActiveLine(static_cast<VerseNo>(v)))
        return counts[static_cast<std::size_t>(v - 1)].letters;
    return CountLetters(text, corpus.countingOptions());
}

// The rows' words (column 5) or letters, and their sum.
struct RowAmounts {
    std::vector<std::int64_t> each;
    std::int64_t total = 0;

    // The row (1-based) where the running sum reaches t, and the sum of the rows above it.
    std::pair<int, std::int64_t> rowOf(std::int64_t t) const {
        std::int64_t before = 0;
        for (std::size_t i = 0; i < each.size(); ++i) {
            if (before + each[i] >= t)
                return {static_cast<int>(i + 1), before};
            before += each[i];
        }
        return {0, before};
    }
};

RowAmounts rowLetters(const VerseTable& table, const CorpusStore& corpus) {
    RowAmounts a;
    a.each.reserve(static_cast<std::size_t>(table.rowCount()));
    for (int r = 1; r <= table.rowCount(); ++r)
        a.total += a.each.emplace_back(lettersOfRow(table, corpus, r));
    return a;
}

// Column 5, read as the table holds it (ColumnSum would also rewrite the percentage column).
RowAmounts rowWords(const VerseTable& table) {
    RowAmounts a;
    a.each.reserve(static_cast<std::size_t>(table.rowCount()));
    for (int r = 1; r <= table.rowCount(); ++r)
        a.total += a.each.emplace_back(DigitsToInt(table.cell(r, col::Words)));
    return a;
}

// The alphabet the completion letter waits for.
std::u16string completionAlphabet(const CountingOptions& o) {
    if (o.alphabetMode == AlphabetMode::AllSeparated)
        return std::u16string(RenderingAlphabet(o.rendering));
    return LetterListAlphabet(o, {});
}

struct CompletionWalk {
    bool complete = false;
    std::size_t text = 0;     // which of the texts
    std::size_t position = 0; // 0-based, in that text
    std::int64_t k = 0;       // the letters walked, the completing one included
    std::u16string left;      // the letters never met, in alphabet order
};

// Walks the texts in order (with `reverse` from the last character of the last text back) until
// every letter of the alphabet has occurred.
CompletionWalk walkToCompletion(const std::vector<std::u16string_view>& texts, bool reverse,
                                const CountingOptions& o) {
    const std::u16string alphabet = completionAlphabet(o);
    std::vector<std::uint8_t> needed(0x10000, 0);
    for (char16_t c : alphabet)
        ++needed[c];
    std::size_t remaining = alphabet.size();
    const LetterKeyTable keys(o);
    CompletionWalk walk;
    const std::size_t n = texts.size();
    for (std::size_t walked = 0; walked < n && remaining > 0; ++walked) {
        const std::size_t t = reverse ? n - 1 - walked : walked;
        const std::u16string_view text = texts[t];
        for (std::size_t j = 0; j < text.size(); ++j) {
            const std::size_t p = reverse ? text.size() - 1 - j : j;
            const char16_t key = keys.at(text, p);
            if (key == kSmallYeh || !LetterChar(key))
                continue;
            ++walk.k;
            if (needed[key] > 0) {
                --needed[key];
                --remaining;
            }
            if (remaining == 0) {
                walk.complete = true;
                walk.text = t;
                walk.position = p;
                return walk;
            }
        }
    }
    // The first occurrences of a letter in the alphabet went first: the later ones are left.
    std::vector<std::uint8_t> seen(0x10000, 0);
    std::vector<std::uint8_t> total(0x10000, 0);
    for (char16_t c : alphabet)
        ++total[c];
    for (char16_t c : alphabet)
        if (seen[c]++ >= total[c] - needed[c])
            walk.left.push_back(c);
    return walk;
}

PositionFind lettersLeft(std::u16string_view left) {
    PositionFind r;
    r.lettersLeft = std::u16string(left);
    std::u16string& notice = r.notice;
    notice = u"لم تكتمل الحروف وتبقى منها " + DecimalText(static_cast<std::int64_t>(left.size())) +
             u" :\r";
    for (char16_t c : left) {
        notice += u' ';
        notice += c;
    }
    return r;
}

PositionFind completionFound(const CompletionWalk& walk, std::u16string_view text,
                             std::int64_t letters, const CountingOptions& o) {
    PositionFind r;
    r.found = true;
    r.mark = {static_cast<int>(walk.position), 1};
    r.item = std::u16string(1, text[walk.position]);
    r.inRow = CountLetters(text.substr(0, walk.position + 1), o);
    r.number = walk.k;
    r.label = u"الحرف رقم " + DecimalText(walk.k) + u"=" + PrimeFactorString(walk.k) +
              u"   هو الذي يكمل الحروف وهو '" + r.item + u"'   موقعه " +
              PercentageText(walk.k, letters);
    return r;
}

} // namespace

PositionFind WordOfText(std::u16string_view text, std::int64_t a, std::u16string_view typed,
                        bool reverse, const CountingOptions& o) {
    std::u16string d(text);
    d += u' ';
    const std::int64_t b = CountWords(d);
    const std::int64_t c = CountLetters(d, o);
    if (a > b || a <= 0)
        return refused(kBeyondWords);
    const std::int64_t t = reverse ? b - a + 1 : a;
    // A verse number written between verses neither ends a word nor is one; a line feed ends a
    // word as CountWords counts it.
    const auto word = walkWords(
        text, t, o, [](std::u16string_view s, std::size_t i) { return !DigitChar(s[i - 1]); });
    if (!word)
        return refused(kBeyondWords);
    PositionFind r;
    r.found = true;
    r.inRow = t;
    r.mark = word->range;
    r.item = std::u16string(text.substr(static_cast<std::size_t>(word->range.offset),
                                        static_cast<std::size_t>(word->range.length)));
    r.number = a;
    const std::int64_t n = word->lettersBefore + word->letters;
    const std::int64_t L = reverse ? c - n + word->letters : n;
    r.label = wordLabel(typed, a, r.item, L, c, b);
    return r;
}

PositionFind LetterOfText(std::u16string_view text, std::int64_t a, std::u16string_view typed,
                          bool reverse, const CountingOptions& o) {
    const std::int64_t b = CountLetters(text, o);
    if (a > b || a <= 0)
        return refused(kBeyondLetters);
    const std::int64_t t = reverse ? b - a + 1 : a;
    const auto at = nthLetter(text, t, o);
    if (!at)
        return refused(kBeyondLetters);
    PositionFind r;
    r.found = true;
    r.inRow = t;
    r.mark = {static_cast<int>(*at), 1};
    r.item = std::u16string(1, text[*at]);
    r.number = a;
    r.label = letterLabel(typed, a, text[*at], b);
    return r;
}

PositionFind WordOfTable(const VerseTable& table, const CorpusStore& corpus, std::int64_t a,
                         std::u16string_view typed, bool reverse) {
    const CountingOptions& o = corpus.countingOptions();
    const RowAmounts words = rowWords(table);
    const std::int64_t b = words.total;
    if (a > b || a <= 0)
        return refused(kBeyondWords);
    const std::int64_t t = reverse ? b - a + 1 : a;
    const auto [row, wordsAbove] = words.rowOf(t);
    if (row == 0)
        return refused(kBeyondWords);
    const RowAmounts letters = rowLetters(table, corpus);
    std::int64_t T0 = 0;
    for (int i = 0; i + 1 < row; ++i)
        T0 += letters.each[static_cast<std::size_t>(i)];
    const std::u16string& text = table.cell(row, col::Text);
    // A word ends at a space followed by a non-space (the end of the text counts as one, so the
    // last word of a verse is found) or at a line feed.
    const auto word = walkWords(text, t - wordsAbove, o, [](std::u16string_view s, std::size_t i) {
        return s[i] == u'\n' || i + 1 == s.size() || s[i + 1] != u' ';
    });
    if (!word)
        return refused(kBeyondWords);
    PositionFind r;
    r.found = true;
    r.row = row;
    r.inRow = t - wordsAbove;
    r.mark = word->range;
    r.item = text.substr(static_cast<std::size_t>(word->range.offset),
                         static_cast<std::size_t>(word->range.length));
    r.number = a;
    const std::int64_t E = letters.total;
    const std::int64_t s = word->lettersBefore + word->letters;
    // With reverse counting: the letters from the word's first letter to the end of the table.
    const std::int64_t L = reverse ? E - T0 - s + word->letters : T0 + s;
    r.label = wordLabel(typed, a, r.item, L, E, b);
    return r;
}

PositionFind LetterOfTable(const VerseTable& table, const CorpusStore& corpus, std::int64_t a,
                           std::u16string_view typed, bool reverse) {
    const RowAmounts letters = rowLetters(table, corpus);
    const std::int64_t c = letters.total;
    if (a > c || a <= 0)
        return refused(kBeyondLetters);
    const std::int64_t t = reverse ? c - a + 1 : a;
    const auto [row, lettersAbove] = letters.rowOf(t);
    if (row == 0)
        return refused(kBeyondLetters);
    const std::u16string& text = table.cell(row, col::Text);
    const auto at = nthLetter(text, t - lettersAbove, corpus.countingOptions());
    if (!at)
        return refused(kBeyondLetters);
    PositionFind r;
    r.found = true;
    r.row = row;
    r.inRow = t - lettersAbove;
    r.mark = {static_cast<int>(*at), 1};
    r.item = std::u16string(1, text[*at]);
    r.number = a;
    r.label = letterLabel(typed, a, text[*at], c);
    return r;
}

PositionFind CompletionOfTable(const VerseTable& table, const CorpusStore& corpus, bool reverse) {
    std::vector<std::u16string_view> texts;
    texts.reserve(static_cast<std::size_t>(table.rowCount()));
    for (int r = 1; r <= table.rowCount(); ++r)
        texts.emplace_back(table.cell(r, col::Text));
    const CountingOptions& o = corpus.countingOptions();
    const CompletionWalk walk = walkToCompletion(texts, reverse, o);
    if (!walk.complete)
        return lettersLeft(walk.left);
    PositionFind r = completionFound(walk, texts[walk.text], rowLetters(table, corpus).total, o);
    r.row = static_cast<int>(walk.text + 1);
    return r;
}

PositionFind CompletionOfText(std::u16string_view text, bool reverse, const CountingOptions& o) {
    const CompletionWalk walk = walkToCompletion({text}, reverse, o);
    if (!walk.complete)
        return lettersLeft(walk.left);
    return completionFound(walk, text, CountLetters(text, o), o);
}

PositionFind FindPositionOf(PositionQuery query, const VerseTable& table, const CorpusStore& corpus,
                            std::u16string_view displayText, std::int64_t a,
                            std::u16string_view typed, bool reverse) {
    const CountingOptions& o = corpus.countingOptions();
    switch (query) {
    case PositionQuery::WordInDisplayBox:
        return WordOfText(displayText, a, typed, reverse, o);
    case PositionQuery::WordInTable:
        return WordOfTable(table, corpus, a, typed, reverse);
    case PositionQuery::LetterInDisplayBox:
        return LetterOfText(displayText, a, typed, reverse, o);
    case PositionQuery::LetterInTable:
        return LetterOfTable(table, corpus, a, typed, reverse);
    }
    return {};
}

namespace {

std::u16string_view promptOf(PositionQuery query) {
    switch (query) {
    case PositionQuery::WordInDisplayBox:
        return kAskWordInDisplayBox;
    case PositionQuery::WordInTable:
        return kAskWordInTable;
    case PositionQuery::LetterInDisplayBox:
        return kAskLetterInDisplayBox;
    case PositionQuery::LetterInTable:
        return kAskLetterInTable;
    }
    return {};
}

// Shows a refusal, or makes the find's row current and writes its label.
void apply(SearchContext& session, const PositionFind& find) {
    if (!find.found) {
        if (!find.notice.empty())
            session.prompts.showNotice(find.notice);
        return;
    }
    if (find.row > 0)
        session.table.ShowRow(find.row);
    session.table.setInfoLabel(find.label);
}

} // namespace

PositionFind RunPositionQuery(SearchContext session, PositionQuery query,
                              std::u16string_view displayText) {
    const auto answer = session.prompts.askNumber(std::u16string(promptOf(query)));
    if (!answer || answer->empty())
        return {};
    const auto a = ReadWholeNumber(*answer);
    if (!a) {
        session.prompts.showNotice(std::u16string(kNotANumber));
        return {};
    }
    PositionFind find = FindPositionOf(query, session.table, session.corpus, displayText, *a,
                                       *answer, session.options.ReverseCount);
    apply(session, find);
    return find;
}

PositionFind RunCompletionLetter(SearchContext session, std::u16string_view displayText) {
    const bool reverse = session.options.ReverseCount;
    PositionFind find =
        session.table.mode() == TableMode::Verses
            ? CompletionOfTable(session.table, session.corpus, reverse)
            : CompletionOfText(displayText, reverse, session.corpus.countingOptions());
    apply(session, find);
    return find;
}

bool PositionItems::enabled(PositionQuery query) const {
    switch (query) {
    case PositionQuery::WordInDisplayBox:
        return wordInDisplayBox;
    case PositionQuery::WordInTable:
        return wordInTable;
    case PositionQuery::LetterInDisplayBox:
        return letterInDisplayBox;
    case PositionQuery::LetterInTable:
        return letterInTable;
    }
    return false;
}

PositionItems PositionItemsOf(const VerseTable& table, bool displayHasText) {
    const bool rows = !table.isEmpty();
    const bool verses = table.mode() == TableMode::Verses && rows;
    PositionItems items;
    items.wordInDisplayBox = items.letterInDisplayBox = displayHasText;
    items.wordInTable = items.letterInTable = verses;
    items.completion =
        verses || (table.mode() == TableMode::Surahs && rows && table.options().surahInDisplayBox);
    return items;
}

} // namespace mizwar
