#pragma once

#include "corpus/carried_data.h"
#include "corpus/corpus_tables.h"
#include "corpus/corpus_types.h"
#include "corpus/word_lists.h"
#include "counting/counting_options.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

// The options of the text that live as long as the program and are saved on exit.
struct CorpusOptions {
    TextRendering rendering = TextRendering::Uthmani;
    WawMode waw = WawMode::Merged;
    InterrogativeMaMode interrogativeMa = InterrogativeMaMode::AsStored;
    bool basmala = false;

    bool operator==(const CorpusOptions&) const = default;
};

// `CorpusCounts`: per verse (index v - 1) and per surah (index s - 1).
struct CorpusCountTable {
    struct Verse {
        std::u16string surahLabel;
        int verseInSurah = 0;
        std::int64_t words = 0;
        std::int64_t letters = 0;
    };
    struct Surah {
        std::int64_t words = 0;
        std::int64_t letters = 0;
    };
    std::vector<Verse> verses;
    std::vector<Surah> surahs;
};

// `RunningCounts`: per verse v (index v - 1) the words and letters of verses 1..v and of the
// verses of its surah before v; per surah s (index s - 1) the words and letters of surahs 1..s.
struct RunningCountTable {
    struct Verse {
        std::int64_t wordsUpTo = 0;
        std::int64_t wordsInSurahBefore = 0;
        std::int64_t lettersUpTo = 0;
        std::int64_t lettersInSurahBefore = 0;
    };
    struct Surah {
        std::int64_t wordsUpTo = 0;
        std::int64_t lettersUpTo = 0;
    };
    std::vector<Verse> verses;
    std::vector<Surah> surahs;
};

// What an option change did, so the caller (the session and its windows) can refresh what it
// shows: the verse table in place, the letter box, the between-verses view, the caption, the
// root state button (F1).
struct CorpusChange {
    bool changed = false;           // false: the option already had that value, nothing was done
    bool clearLetterBox = false;    // the letter box must be emptied
    bool refreshVerseTable = false; // the verse table must be refreshed in place
    bool refreshBetweenVerses =
        false;                   // refresh the between-verses view if `BetweenVerses` is checked
    bool captionChanged = false; // window caption, display font, `RenderingAlphabet`
    bool rootsStatisticsEnabled = false; // the state the root state button must take now
    bool switchRootStateOff =
        false; // the root state button was just disabled: leave the state first
};

// The base line lists, 6,236 lines each, from which every rendering is made.
enum class BaseLineList {
    UthmaniSeparated,
    UthmaniMerged,
    FirstScriptMerged,
    FirstScriptSeparated,
    StandardSeparated,
    StandardMerged,
};

// `CorpusStore`: the whole text in memory, every rendering and option, the word data, the
// numbering tables and the indexes derived from the active lines. Built once; an option change
// rebuilds what depends on it. Everything else in the program only reads it.
//
// Verse lists are indexed from 0: the verse v stands at index v - 1. The accessors taking a
// `VerseNo` or `SurahNo` answer an empty text for a number outside its range.
class CorpusStore : public CorpusTables {
public:
    // Builds every list from `data` (the carried data, or a test's own) under the saved options,
    // then the indexes under `counting` (its rendering field is kept in step with the store's).
    // Line lists of another length than 6,236 are cut or padded with empty lines.
    CorpusStore(CarriedData data, CorpusOptions options = {}, CountingOptions counting = {});

    // The same from the data embedded in the program.
    static CorpusStore fromEmbeddedData(CorpusOptions options = {}, CountingOptions counting = {});

    const CorpusOptions& options() const { return options_; }
    const CountingOptions& countingOptions() const { return counting_; }

    // ---- Lines -------------------------------------------------------------------------------
    const std::vector<std::u16string>& baseLines(BaseLineList which) const;
    // The current rendering's merged and separated lines (basmala and interrogative ma applied).
    const std::vector<std::u16string>& mergedLines() const { return merged_; }
    const std::vector<std::u16string>& separatedLines() const { return separated_; }
    // `ActiveLines`: one of the two by `WawMode`; what every search, count and fill reads.
    const std::vector<std::u16string>& ActiveLines() const;
    const std::u16string& ActiveLine(VerseNo v) const;
    // The active lines as the marked text writes them: the Uthmani lines for renderings 1 to 4,
    // the standard ones for 5 and 6, in the current waw form, with the basmala and the
    // interrogative ma as the active lines have them. The unmarked renderings read their marks
    // from here where a count must tell the marks apart (the exact mode). Word for word the same
    // words as `ActiveLines`.
    std::vector<std::u16string> MarkedLines() const;
    // The 116 replacement lines of the interrogative-ma option (the carried `ma_istifhamia`).
    const std::vector<std::u16string>& interrogativeMaLines() const {
        return interrogativeMaLines_;
    }

    // ---- Indexes (`RebuildIndexes`) -----------------------------------------------------------
    const std::u16string& WholeText() const { return wholeText_; }
    const std::vector<std::u16string>& SurahTexts() const { return surahTexts_; }
    // The 114 surah texts joined by line feeds into one multi-line text.
    const std::u16string& surahTextsJoined() const { return surahTextsJoined_; }
    const std::vector<std::u16string>& SurahTextsNumbered() const { return surahTextsNumbered_; }
    // 6,237 entries: VerseEnds[0] = 0 and VerseEnds[v] = VerseEnds[v-1] + length(line v) + 1, the
    // 1-based position in `WholeText` of the space after verse v (one past the end for the last).
    const std::vector<std::int64_t>& VerseEnds() const { return verseEnds_; }
    const CorpusCountTable& CorpusCounts() const { return corpusCounts_; }
    const RunningCountTable& RunningCounts() const { return runningCounts_; }

    // ---- Word data ---------------------------------------------------------------------------
    const StringList& MergedTags() const { return words_.MergedTags(); }
    const StringList& MergedRoots() const { return words_.MergedRoots(); }
    const StringList& SeparatedTags() const { return words_.SeparatedTags(); }
    const StringList& SeparatedRoots() const { return words_.SeparatedRoots(); }
    // The fixed per-verse variant of a waw mode (without the basmala).
    std::vector<std::u16string> verseTagLines(WawMode waw) const;
    std::vector<std::u16string> verseRootLines(WawMode waw) const;
    // The active per-verse lines (current waw mode, basmala entries when on) and the per-surah
    // lines built from them. They are joined from the word lists when asked for, so the tag
    // strings are held once.
    std::u16string TagsOfVerse(VerseNo v) const;
    std::u16string RootsOfVerse(VerseNo v) const;
    std::u16string TagsOfSurah(SurahNo s) const;
    std::u16string RootsOfSurah(SurahNo s) const;
    // The entries of `TagsOfVerse` (or `RootsOfVerse`) one by one, appended to `out`: views into
    // the word lists, valid as long as the store. Nothing for a number outside the verses.
    void appendWordEntriesOfVerse(bool roots, VerseNo v,
                                  std::vector<std::u16string_view>& out) const;
    // Texts of the word lists that together hold every entry appendWordEntriesOfVerse gives (each
    // entry lies inside one of them), appended to `out`: a text that none of them holds is in
    // none of the verse's entries.
    void appendWordTextsOfVerse(bool roots, VerseNo v, std::vector<std::u16string_view>& out) const;
    // Memory held by the word lists.
    std::size_t wordListBytes() const { return words_.bytes(); }

    // ---- Option state ------------------------------------------------------------------------
    // `RenderingAlphabet` of the current rendering.
    std::u16string_view RenderingAlphabet() const;
    std::u16string mainWindowCaption() const;
    // The caption of the waw button (F2): the action it will perform.
    std::u16string wawButtonCaption() const;
    // The interrogative-ma items are offered only with the first-script and Uthmani renderings.
    bool interrogativeMaOffered() const { return !isStandardOrthography(options_.rendering); }
    // The root state button (F1) works only on the word division of the Uthmani text: enabled
    // when the text is as stored ('3') and the rendering is not a standard-orthography one.
    bool rootsStatisticsEnabled() const;

    // ---- Option setters, each with its refresh of the corpus ---------------------------------
    // A code outside '1'..'6' (a damaged settings file) changes nothing.
    CorpusChange SetRendering(TextRendering rendering);
    CorpusChange SetWawMode(WawMode waw);
    CorpusChange SetBasmala(bool on);
    // Not offered with the standard orthography: then nothing changes.
    CorpusChange SetInterrogativeMa(InterrogativeMaMode mode);
    // The counting options changed: the letter counts of the indexes are recomputed when the
    // options they read changed (then true).
    bool SetCountingOptions(const CountingOptions& counting);

    // `RebuildIndexes`: recomputes `WholeText`, `SurahTexts`, `SurahTextsNumbered`, `VerseEnds`,
    // `CorpusCounts` and `RunningCounts` from `ActiveLines`.
    void RebuildIndexes();

private:
    void rebuildRenderingLines();
    void applyInterrogativeMa();
    void applyBasmala();
    void removeBasmala();
    std::u16string activeWordLine(bool roots, VerseNo v) const;
    void rebuildCounts();
    CorpusChange finishChange(bool wasRootsEnabled);

    CorpusOptions options_;
    CountingOptions counting_;

    std::vector<std::u16string> uthmaniSeparated_, uthmaniMerged_;
    std::vector<std::u16string> firstScriptMerged_, firstScriptSeparated_;
    std::vector<std::u16string> standardSeparated_, standardMerged_;
    std::vector<std::u16string> interrogativeMaLines_;

    std::vector<std::u16string> merged_, separated_;
    // Whether the basmala is in `merged_`/`separated_` now, and how many characters it put in
    // front of each first verse (so removing it cuts exactly what was put there).
    bool basmalaApplied_ = false;
    std::size_t basmalaLength_ = 0;

    WordLists words_;

    std::u16string wholeText_;
    std::vector<std::u16string> surahTexts_;
    std::u16string surahTextsJoined_;
    std::vector<std::u16string> surahTextsNumbered_;
    std::vector<std::int64_t> verseEnds_;
    CorpusCountTable corpusCounts_;
    RunningCountTable runningCounts_;
};

} // namespace mizwar
