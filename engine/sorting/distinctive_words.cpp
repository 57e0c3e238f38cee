/*
 * Finds the distinct words (or root entries) of one chosen surah whose counts set it apart from
 * every other surah, and lists them in the sorting window. SurahWordIndex splits each of the 114
 * texts once into runs of letters and marks and keeps a count per run, so FindDistinctiveWords can
 * ask each other surah for a word's count with one look-up. DistinctiveWordsChooser holds the
 * chosen surah and mode and keeps one index, built again only when the corpus options or the root
 * state differ from the ones it was built for. Its Run takes the distinct elements of the chosen
 * text, filters them by the mode, measures each kept word and builds the rows and the info bar.
 */
#include "sorting/distinctive_words.h"

#include "corpus/corpus_tables.h"
#include "counting/number_text.h"
#include "search/char_flags.h"
#include "search/pattern_matcher.h"
#include "sorting/element_fill.h"
#include "sorting/element_sources.h"
#include "sorting/sorting_window_model.h"
#include "table/number_filter.h"
#include "table/table_cells.h"

#include <algorithm>

namespace mizwar {

namespace {

// A word that is one run of letters and marks stands whole in a text exactly where a run of the
// text equals it.
bool isOneRun(std::u16string_view word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), search_chars::isLetterOrMarks10);
}

} // namespace

SurahWordIndex::SurahWordIndex(std::vector<std::u16string> texts) : texts_(std::move(texts)) {
    // Missing surahs become empty texts and extra ones are dropped, so indexes 0..113 always
    // exist. This happens before any view is taken, because the map keys are string views into
    // texts_ and texts_ must never reallocate afterwards.
    texts_.resize(static_cast<std::size_t>(kSurahTotal));
    counts_.resize(texts_.size());
    for (std::size_t s = 0; s < texts_.size(); ++s) {
        const std::u16string_view text = texts_[s];
        auto& counts = counts_[s];
        std::size_t begin = 0;
        bool inRun = false;
        // The loop goes one past the end so that a run reaching the end of the text is still
        // closed and counted; in a text "ab cd" made of letters, "ab" is counted at i = 2 and "cd"
        // at i = 5.
        for (std::size_t i = 0; i <= text.size(); ++i) {
            const bool member = i < text.size() && search_chars::isLetterOrMarks10(text[i]);
            if (member && !inRun) {
                begin = i;
                inRun = true;
            } else if (!member && inRun) {
                ++counts[text.substr(begin, i - begin)];
                inRun = false;
            }
        }
    }
}

std::int64_t SurahWordIndex::count(SurahNo s, std::u16string_view word) const {
    // A surah number outside 1..114 counts as no occurrence.
    if (s < 1 || s > kSurahTotal)
        return 0;
    const std::size_t i = static_cast<std::size_t>(s - 1);
    // A word with any character outside the run class can never be a key in the map, so its count
    // is found by scanning the surah's text.
    if (!isOneRun(word))
        return CountWholeWordHits(word, texts_[i], false);
    const auto it = counts_[i].find(word);
    return it == counts_[i].end() ? 0 : it->second;
}

// Modes 2 to 6 have their own captions; mode 1 and any other value fall through to the «كلمات
// منفردة» caption.
std::u16string_view distinctiveModeCaption(int mode) {
    switch (mode) {
    case 2:
        return u"تكرار أكبر من أو يساوي";
    case 3:
        return u"تكرار أكبر تماما";
    case 4:
        return u"تكرار أكبر من أو يساوي دون المنفردة";
    case 5:
        return u"تكرار أكبر تماما دون المنفردة";
    case 6:
        return u"تكرار متساوي في الكبر";
    default:
        break;
    }
    return u"كلمات منفردة";
}

std::vector<DistinctiveWord> FindDistinctiveWords(const SurahWordIndex& index,
                                                  std::span<const DistinctElement> words, SurahNo s,
                                                  int mode,
                                                  const std::function<void(std::size_t)>& step) {
    std::vector<DistinctiveWord> kept;
    const bool strictly = mode == 3 || mode == 5;
    std::size_t done = 0;
    for (const DistinctElement& d : words) {
        // The threshold m is the word's own count in surah s; mode 1 uses 0, so a single
        // occurrence in any other surah rejects it and only words unique to s are kept.
        const std::int64_t m = mode == 1 ? 0 : d.count;
        std::int64_t total = 0;
        bool equal = false;
        bool rejected = false;
        // The scan stops at the first rejecting surah, so total and equal may cover only part of
        // the surahs; that is enough, since a rejected word is dropped whatever they hold. With a
        // count of 3 in s under mode 2, another surah with 4 rejects the word, while one with 3
        // keeps it and sets equal.
        for (SurahNo t = 1; t <= kSurahTotal && !rejected; ++t) {
            if (t == s)
                continue;
            const std::int64_t c = index.count(t, d.element);
            total += c;
            equal = equal || c == m;
            rejected = strictly ? c >= m : c > m;
        }
        if (step)
            step(++done);
        // Mode 6 also needs some other surah with exactly the same count, and modes 4 and 5 drop a
        // word that occurs in no other surah.
        if (rejected || (mode == 6 && !equal) || ((mode == 4 || mode == 5) && total <= 0))
            continue;
        // The kept word is a view into the storage of `words`, so the result must not outlive that
        // sequence; Run uses it before its DistinctSequence goes out of scope.
        kept.push_back({d.element, d.count});
    }
    return kept;
}

std::vector<std::u16string> DistinctiveTexts(const CorpusStore& corpus, bool roots) {
    if (!roots)
        return corpus.SurahTexts();
    std::vector<std::u16string> lines;
    lines.reserve(static_cast<std::size_t>(kSurahTotal));
    for (SurahNo s = 1; s <= kSurahTotal; ++s)
        lines.push_back(corpus.RootsOfSurah(s));
    return lines;
}

// ---- The chooser -------------------------------------------------------------------------------

void DistinctiveWordsChooser::SelectSurah(int index) {
    // Any index is forced into 0..113, so surah_ + 1 is always a valid surah number.
    surah_ = std::clamp(index, 0, kSurahTotal - 1);
}

bool DistinctiveWordsChooser::Typed(std::u16string_view text, Prompts& prompts) {
    if (text.empty())
        return true;
    // ASCII and Arabic-Indic digits, signs and spaces make the text a number; any other character
    // makes it a name prefix.
    const bool digits = std::all_of(text.begin(), text.end(), [](char16_t c) {
        return (c >= u'0' && c <= u'9') || (c >= u'\u0660' && c <= u'\u0669') || c == u'-' ||
               c == u'+' || c == u' ';
    });
    if (digits) {
        const auto n = ParseWholeNumber(text);
        if (!n || *n < 0 || *n > kSurahTotal) {
            prompts.showNotice(std::u16string(kWrongSurahNumber));
            return false;
        }
        // Both 0 and 1 select the first surah; "2" selects index 1.
        SelectSurah(*n == 0 ? 0 : static_cast<int>(*n) - 1);
        return true;
    }
    // Names are tried in surah order, so a prefix shared by several names selects the
    // lowest-numbered surah.
    for (SurahNo s = 1; s <= kSurahTotal; ++s) {
        if (CorpusTables::surahName(s).starts_with(text)) {
            SelectSurah(s - 1);
            return true;
        }
    }
    prompts.showNotice(std::u16string(kNoSurahOfThatName));
    return false;
}

const SurahWordIndex& DistinctiveWordsChooser::indexFor(const CorpusStore& corpus, bool roots) {
    // indexOptions_ is empty before the first build, so it differs from any options, and a change
    // of the root state alone also rebuilds.
    if (!index_ || indexOptions_ != corpus.options() || indexRoots_ != roots) {
        index_ = std::make_unique<SurahWordIndex>(DistinctiveTexts(corpus, roots));
        indexOptions_ = corpus.options();
        indexRoots_ = roots;
    }
    return *index_;
}

bool DistinctiveWordsChooser::Run(SortingContext ctx,
                                  const std::function<void(int, int)>& progress) {
    const bool roots = ctx.rootState();
    const SurahWordIndex& index = indexFor(ctx.search.corpus, roots);
    const SurahNo s = surah_ + 1;
    const ElementSource source =
        roots ? ElementSource::rootStatistics(StatisticsKind::Roots) : ElementSource::words();
    const DistinctSequence words = DistinctElementsOf(index.text(s), 0, source);
    const int total = static_cast<int>(words.distinct.size());
    if (progress)
        progress(0, total);
    const std::vector<DistinctiveWord> kept =
        FindDistinctiveWords(index, words.distinct, s, mode, [&](std::size_t done) {
            if (progress)
                progress(static_cast<int>(done), total);
        });

    const ElementMeasure measure(ctx.search.corpus.countingOptions(), ctx.codeValue);
    ListedRows listed;
    std::int64_t occurrences = 0, weighted = 0, n = 0;
    for (const DistinctiveWord& w : kept) {
        const std::int64_t m = measure.of(w.word);
        listed.rows.push_back(ElementRow::filled(++n, w.word, m, w.count));
        occurrences += w.count;
        // The bar's weighted total is Σ measure × count over the kept words; for a word with
        // measure 4 seen 3 times in the surah, it adds 12.
        weighted += m * w.count;
    }
    listed.rootMode = roots;
    const std::u16string plural = roots ? u"الجذور" : u"الكلمات";
    listed.infoBar = plural + u" " + ElementNumberText(occurrences) + u"    النوع " +
                     ElementNumberText(n) + u"    " +
                     std::u16string(measureCaptions(measure.counting.columnMeasure).shortCaption) +
                     u" " + ElementNumberText(weighted);
    return ShowListedRows(ctx.window, std::move(listed),
                          u"فرز " + plural + u" التي تتميز بها سورة ( " + cells::dec(s) + u"-" +
                              std::u16string(CorpusTables::surahName(s)) +
                              u" ) عن باقي سُور القرآن الكريم",
                          ctx.search.prompts);
}

} // namespace mizwar
