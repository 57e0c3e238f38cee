/*
 * Builds the rows and caption of the between-verses window from (first verse, last verse) pairs.
 * Each row gets a reference for both ends and the active text of every verse from first to last
 * inclusive, each followed by its number in its surah. dec supplies the decimal digits used by the
 * caption and the references.
 */
#include "search/between_verses.h"

#include "corpus/corpus_store.h"
#include "counting/number_text.h"

namespace mizwar {

namespace {

// Widens each character of std::to_string one to one; this holds because its output is only ASCII
// digits and a minus sign.
std::u16string dec(long long n) {
    std::u16string s;
    const std::string a = std::to_string(n);
    s.assign(a.begin(), a.end());
    return s;
}

} // namespace

std::u16string BetweenVersesResult::caption() const {
    return u"النتائج " + dec(static_cast<long long>(rows.size()));
}

std::u16string BetweenVersesReference(int verseNo) {
    return u"الآية " + dec(CorpusTables::VerseInSurah(verseNo)) + u" سُورة " +
           CorpusTables::SurahLabel(verseNo);
}

std::vector<BetweenVersesRow> BetweenVersesRows(const CorpusStore& corpus,
                                                const std::vector<std::pair<int, int>>& pairs) {
    std::vector<BetweenVersesRow> rows;
    rows.reserve(pairs.size());
    for (const auto& [first, last] : pairs) {
        BetweenVersesRow row;
        row.firstVerse = first;
        row.lastVerse = last;
        row.from = BetweenVersesReference(first);
        row.to = BetweenVersesReference(last);
        // A pair (5, 7) appends verses 5, 6 and 7; a pair with first greater than last leaves the
        // text empty.
        for (int v = first; v <= last; ++v) {
            row.text += corpus.ActiveLine(v);
            row.text += u' ';
            row.text += ArabicIndicDigits(dec(CorpusTables::VerseInSurah(v)));
            row.text += u' ';
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace mizwar
