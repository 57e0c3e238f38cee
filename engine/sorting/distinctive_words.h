#pragma once

// The words by which one surah stands apart from the others «إحصاء الكلمات التي تتميز بها سُورة
// عن باقي السُور» (Ctrl+Y): the distinct words of the surah (its root entries in the root state)
// kept by one of six modes that compare the word's count in the surah with its whole-word count in
// every other surah, listed in the sorting window; and the chooser of the surah and the mode.

#include "base/prompts.h"
#include "corpus/corpus_store.h"
#include "sorting/element_tokens.h"
#include "sorting/sorting_context.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mizwar {

// The whole-word counts of every surah text (or root line), counted once: the count of a word in
// a surah is then one look-up, the same number as the exact whole-word count of the word in that
// text (a word that is not one run of letters and marks, such as a root entry of two bases, is
// counted in the text itself).
class SurahWordIndex {
public:
    // `texts`: the 114 texts, surah s at index s - 1.
    explicit SurahWordIndex(std::vector<std::u16string> texts);
    SurahWordIndex(const SurahWordIndex&) = delete;
    SurahWordIndex& operator=(const SurahWordIndex&) = delete;

    std::int64_t count(SurahNo s, std::u16string_view word) const;
    const std::u16string& text(SurahNo s) const { return texts_[static_cast<std::size_t>(s - 1)]; }

private:
    std::vector<std::u16string> texts_;
    std::vector<std::unordered_map<std::u16string_view, std::int64_t>> counts_;
};

// The modes by the Tag of their radio buttons.
inline constexpr int kDistinctiveModes = 6;
// «كلمات منفردة», «تكرار أكبر من أو يساوي» …
std::u16string_view distinctiveModeCaption(int mode);

// A kept word and its count in the surah.
struct DistinctiveWord {
    std::u16string_view word;
    std::int64_t count = 0;
};

// The words of `words` (the distinct words of surah `s` with their counts in it) that mode `mode`
// keeps, in their order. Each word is compared with the other surahs in order (1 … s − 1, then
// s + 1 … 114) and dropped at the first whose count exceeds the word's count in s (modes 1, 2, 4,
// 6; in mode 1 that count is taken as 0) or reaches it (modes 3, 5); mode 6 also needs a surah
// with the same count, and modes 4 and 5 some occurrence elsewhere. `step` is called once per word.
std::vector<DistinctiveWord>
FindDistinctiveWords(const SurahWordIndex& index, std::span<const DistinctElement> words, SurahNo s,
                     int mode, const std::function<void(std::size_t)>& step = {});

// The surah's texts for the index: the surah texts, or in the root state the surahs' root lines.
std::vector<std::u16string> DistinctiveTexts(const CorpusStore& corpus, bool roots);

// Messages of the chooser.
inline constexpr std::u16string_view kWrongSurahNumber = u"العدد الذي أدخلته غير صحيح";
inline constexpr std::u16string_view kNoSurahOfThatName = u"لا يوجد سُورة بهذا الإسم";

// The chooser «اختر سُورة»: the surah, the mode, and the index of the texts it was built over
// (made again when the text options or the root state change).
class DistinctiveWordsChooser {
public:
    int surahIndex() const { return surah_; } // 0-based
    int mode = 1;

    void SelectSurah(int index);
    // The edit's text changed: a number n selects surah n (0 the first), a text the first surah
    // whose name begins with it. False after a message.
    bool Typed(std::u16string_view text, Prompts& prompts);

    // Fills the sorting window with the chosen surah's words under the mode; `progress` is told
    // each word examined (done, total). False after «لا يوجد نتائج», the window unchanged.
    bool Run(SortingContext ctx, const std::function<void(int, int)>& progress = {});

    // The index over the corpus's texts in the current options (built on first use).
    const SurahWordIndex& indexFor(const CorpusStore& corpus, bool roots);

private:
    int surah_ = 0;
    std::unique_ptr<SurahWordIndex> index_;
    std::optional<CorpusOptions> indexOptions_;
    bool indexRoots_ = false;
};

} // namespace mizwar
