/*
 * Holds the verse lines of every rendering and waw form, the current lines built from the options,
 * and the indexes and counts derived from them. The constructor builds the base lists once: both
 * waw forms of the Uthmani and standard texts, and the first-script folds. Setters that change the
 * text rebuild the current lines from those base lists and reapply the basmala and the
 * interrogative-ma replacements. They then call RebuildIndexes, which regenerates the joined
 * texts, verse ends and counts from ActiveLines, and they report what the window must refresh in a
 * CorpusChange. Word and root entries come from a separate WordLists built from the tag and root
 * lists.
 */
#include "corpus/corpus_store.h"

#include "corpus/interrogative_ma.h"
#include "corpus/line_transforms.h"
#include "corpus/rendering_info.h"
#include "counting/counting_primitives.h"

#include <string>

namespace mizwar {

namespace {

// Returned by reference for out-of-range verse numbers, so it must outlive every caller; a
// temporary would leave the reference dangling.
const std::u16string kEmpty;

// Every line list holds exactly one line per verse.
std::vector<std::u16string> toVerseCount(std::vector<std::u16string> lines) {
    // Pads with empty lines, or drops extra ones, so that indexing by verse number minus one never
    // leaves the vector, whatever the embedded data held.
    lines.resize(kVerseTotal);
    return lines;
}

// The first verses that take the basmala: every surah but 1 and 9.
bool takesBasmala(SurahNo s) {
    return s != 1 && s != 9;
}

// In the Uthmani text the basmala of surahs 95 and 97 carries a shadda on its first letter.
bool takesBasmalaShadda(SurahNo s) {
    return s == 95 || s == 97;
}

// Returns `none` for any index outside the list; for example verse 0 gives index -1.
template <typename Line>
const Line& lineAt(const std::vector<Line>& lines, int index, const Line& none) {
    if (index < 0 || static_cast<std::size_t>(index) >= lines.size())
        return none;
    return lines[static_cast<std::size_t>(index)];
}

// Joins lines [from, to) with one separator between each pair. The size estimate counts a
// separator for every line, one more than is needed, so the single reserve covers the whole build.
// An empty range gives an empty string.
std::u16string joinLines(const std::vector<std::u16string>& lines, std::size_t from, std::size_t to,
                         char16_t separator) {
    std::size_t size = 0;
    for (std::size_t i = from; i < to; ++i)
        size += lines[i].size() + 1;
    std::u16string out;
    out.reserve(size);
    for (std::size_t i = from; i < to; ++i) {
        if (i > from)
            out.push_back(separator);
        out += lines[i];
    }
    return out;
}

// Goes through ASCII digits and widens each char to a char16_t of the same value; this holds
// because the digits and the minus sign are ASCII.
std::u16string decimal(int n) {
    const std::string ascii = std::to_string(n);
    return std::u16string(ascii.begin(), ascii.end());
}

} // namespace

// Order matters here. The merged and first-script lists are derived from the padded separated
// lists, and rebuildRenderingLines copies the current rendering's pair from them. Only then are
// the replacements and the basmala applied, to the copies. The counting options learn the
// rendering before RebuildIndexes counts letters.
CorpusStore::CorpusStore(CarriedData data, CorpusOptions options, CountingOptions counting)
    : options_(options), counting_(std::move(counting)) {
    // A rendering or mode code from a damaged settings file falls back to the default, so the
    // program never goes on with empty lists.
    if (!renderingFromCode(renderingCode(options_.rendering)))
        options_.rendering = TextRendering::Uthmani;
    if (!interrogativeMaFromCode(interrogativeMaCode(options_.interrogativeMa)))
        options_.interrogativeMa = InterrogativeMaMode::AsStored;

    uthmaniSeparated_ = toVerseCount(std::move(data.uthmaniSeparated));
    standardSeparated_ = toVerseCount(std::move(data.standardSeparated));
    interrogativeMaLines_ = std::move(data.interrogativeMaLines);

    uthmaniMerged_ = MergeWaw(uthmaniSeparated_, WawScript::Uthmani);
    standardMerged_ = MergeWaw(standardSeparated_, WawScript::Standard);
    firstScriptMerged_ = skeletonFold(uthmaniMerged_);
    firstScriptSeparated_ = skeletonFold(uthmaniSeparated_);

    rebuildRenderingLines();
    applyInterrogativeMa();
    if (options_.basmala)
        applyBasmala();

    // WordLists is built from the Uthmani base lines in both waw forms, so rendering changes later
    // on do not rebuild it.
    words_ = WordLists(data.tags, data.roots, uthmaniMerged_, uthmaniSeparated_);

    counting_.rendering = renderingCode(options_.rendering);
    RebuildIndexes();
}

// StandardMerged breaks out to the return after the switch, which also covers any value outside
// the enum.
const std::vector<std::u16string>& CorpusStore::baseLines(BaseLineList which) const {
    switch (which) {
    case BaseLineList::UthmaniSeparated:
        return uthmaniSeparated_;
    case BaseLineList::UthmaniMerged:
        return uthmaniMerged_;
    case BaseLineList::FirstScriptMerged:
        return firstScriptMerged_;
    case BaseLineList::FirstScriptSeparated:
        return firstScriptSeparated_;
    case BaseLineList::StandardSeparated:
        return standardSeparated_;
    case BaseLineList::StandardMerged:
        break;
    }
    return standardMerged_;
}

const std::vector<std::u16string>& CorpusStore::ActiveLines() const {
    // These are the current lines with rendering, basmala and interrogative-ma applied; every
    // index and count is built from this choice.
    return options_.waw == WawMode::Merged ? merged_ : separated_;
}

const std::u16string& CorpusStore::ActiveLine(VerseNo v) const {
    // Verse numbers start at 1; a number out of range gives the empty line.
    return lineAt(ActiveLines(), v - 1, kEmpty);
}

// For the two marked renderings the current lines already carry every mark. For the others it
// rebuilds from the marked base text of the same orthography and waw form, adding the basmala and
// interrogative-ma lines as the current lines do, so that each line keeps its marks. The
// interrogative-ma entries are looked up as Uthmani, never as first script.
std::vector<std::u16string> CorpusStore::MarkedLines() const {
    const TextRendering r = options_.rendering;
    if (r == TextRendering::Uthmani || r == TextRendering::Standard)
        return ActiveLines();
    const bool standard = isStandardOrthography(r);
    const bool merged = options_.waw == WawMode::Merged;
    std::vector<std::u16string> lines = standard ? (merged ? standardMerged_ : standardSeparated_)
                                                 : (merged ? uthmaniMerged_ : uthmaniSeparated_);
    if (basmalaApplied_) {
        // The prefix is verse 1:1 of the marked text plus a space, taken from the merged list
        // whichever waw form is active.
        const std::u16string prefix = (standard ? standardMerged_ : uthmaniMerged_)[0] + u" ";
        for (SurahNo s = 2; s <= kSurahTotal; ++s) {
            if (!takesBasmala(s))
                continue;
            std::u16string& line = lines[static_cast<std::size_t>(FirstVerseOf(s) - 1)];
            line.insert(0, prefix);
            // Inserting at index 1 puts the shadda right after the first code unit of the basmala.
            if (!standard && takesBasmalaShadda(s))
                line.insert(1, 1, kShadda);
        }
    }
    if (!standard) {
        const auto mode = options_.interrogativeMa;
        const auto verses = InterrogativeMaTable::verses(mode);
        for (std::size_t k = 0; k < verses.size(); ++k) {
            const int entry =
                InterrogativeMaTable::entryIndex(mode, static_cast<int>(k), false, options_.waw);
            if (entry >= 0 && static_cast<std::size_t>(entry) < interrogativeMaLines_.size())
                lines[static_cast<std::size_t>(verses[k] - 1)] =
                    interrogativeMaLines_[static_cast<std::size_t>(entry)];
        }
    }
    return lines;
}

std::vector<std::u16string> CorpusStore::verseTagLines(WawMode waw) const {
    return waw == WawMode::Merged ? words_.mergedVerseTags() : words_.separatedVerseTags();
}

std::vector<std::u16string> CorpusStore::verseRootLines(WawMode waw) const {
    return waw == WawMode::Merged ? words_.mergedVerseRoots() : words_.separatedVerseRoots();
}

// Returns the verse's word tags or roots in the active waw form. When the basmala option is on and
// the verse opens a surah that takes the basmala, the merged-form entries of verse 1:1 come first,
// followed by a space. Surah 1's first verse is excluded because it is that basmala itself.
std::u16string CorpusStore::activeWordLine(bool roots, VerseNo v) const {
    if (v < 1 || v > kVerseTotal)
        return {};
    const auto index = static_cast<std::size_t>(v - 1);
    std::u16string line = words_.verseLine(options_.waw == WawMode::Separated, roots, index);
    // The words of the basmala are those of verse 1:1, which has no conjunction waw.
    const SurahNo s = SurahOf(v);
    if (options_.basmala && s > 1 && FirstVerseOf(s) == v && takesBasmala(s))
        line.insert(0, words_.verseLine(false, roots, 0) + u" ");
    return line;
}

// Appends views into the word lists rather than copies. The basmala entries are those of verse 1:1
// in merged form, added under the same test as in activeWordLine; a verse out of range appends
// nothing.
void CorpusStore::appendWordEntriesOfVerse(bool roots, VerseNo v,
                                           std::vector<std::u16string_view>& out) const {
    if (v < 1 || v > kVerseTotal)
        return;
    const SurahNo s = SurahOf(v);
    if (options_.basmala && s > 1 && FirstVerseOf(s) == v && takesBasmala(s))
        words_.appendVerseEntries(false, roots, 0, out);
    words_.appendVerseEntries(options_.waw == WawMode::Separated, roots,
                              static_cast<std::size_t>(v - 1), out);
}

// Follows the same pattern as appendWordEntriesOfVerse, but appends the covering text of each
// entry.
void CorpusStore::appendWordTextsOfVerse(bool roots, VerseNo v,
                                         std::vector<std::u16string_view>& out) const {
    if (v < 1 || v > kVerseTotal)
        return;
    const SurahNo s = SurahOf(v);
    if (options_.basmala && s > 1 && FirstVerseOf(s) == v && takesBasmala(s))
        words_.appendVerseCoveringText(false, roots, 0, out);
    words_.appendVerseCoveringText(options_.waw == WawMode::Separated, roots,
                                   static_cast<std::size_t>(v - 1), out);
}

std::u16string CorpusStore::TagsOfVerse(VerseNo v) const {
    return activeWordLine(false, v);
}
std::u16string CorpusStore::RootsOfVerse(VerseNo v) const {
    return activeWordLine(true, v);
}
// Joins the tag lines of the surah's verses with single spaces, so a surah's entries include its
// first verse's basmala whenever activeWordLine adds one.
std::u16string CorpusStore::TagsOfSurah(SurahNo s) const {
    if (s < 1 || s > kSurahTotal)
        return {};
    std::u16string out;
    for (VerseNo v = FirstVerseOf(s); v < FirstVerseOf(s) + VerseCount(s); ++v) {
        if (v > FirstVerseOf(s))
            out.push_back(u' ');
        out += activeWordLine(false, v);
    }
    return out;
}
std::u16string CorpusStore::RootsOfSurah(SurahNo s) const {
    if (s < 1 || s > kSurahTotal)
        return {};
    std::u16string out;
    for (VerseNo v = FirstVerseOf(s); v < FirstVerseOf(s) + VerseCount(s); ++v) {
        if (v > FirstVerseOf(s))
            out.push_back(u' ');
        out += activeWordLine(true, v);
    }
    return out;
}

std::u16string_view CorpusStore::RenderingAlphabet() const {
    return mizwar::RenderingAlphabet(renderingCode(options_.rendering));
}

std::u16string CorpusStore::mainWindowCaption() const {
    return mizwar::mainWindowCaption(options_.rendering);
}

std::u16string CorpusStore::wawButtonCaption() const {
    // The caption names the action the button would take, which is the opposite of the current waw
    // mode.
    return options_.waw == WawMode::Merged ? u"فصل الواو\nF2" : u"دمج الواو\nF2";
}

// Root statistics require the text as stored and an orthography other than standard.
bool CorpusStore::rootsStatisticsEnabled() const {
    return options_.interrogativeMa == InterrogativeMaMode::AsStored &&
           !isStandardOrthography(options_.rendering);
}

// ---- Building the lines of the current rendering ---------------------------------------------

void CorpusStore::rebuildRenderingLines() {
    // Resets the current lines to the rendering's unmodified pair; FirstScriptDotless shares the
    // first-script lines here. Any basmala is discarded along with the old lines, so its flags are
    // cleared and callers must apply it again.
    switch (options_.rendering) {
    case TextRendering::FirstScript:
    case TextRendering::FirstScriptDotless:
        merged_ = firstScriptMerged_;
        separated_ = firstScriptSeparated_;
        break;
    case TextRendering::Uthmani:
        merged_ = uthmaniMerged_;
        separated_ = uthmaniSeparated_;
        break;
    case TextRendering::UthmaniWithoutMarks:
        merged_ = StripMarks(uthmaniMerged_);
        separated_ = StripMarks(uthmaniSeparated_);
        break;
    case TextRendering::Standard:
        merged_ = standardMerged_;
        separated_ = standardSeparated_;
        break;
    case TextRendering::StandardWithoutMarks:
        merged_ = StripMarks(standardMerged_);
        separated_ = StripMarks(standardSeparated_);
        break;
    }
    basmalaApplied_ = false;
    basmalaLength_ = 0;
}

// Replaces whole verse lines with stored lines in both waw forms and leaves standard orthography
// untouched. For Uthmani without marks the replacement is stripped so that it matches the rest of
// the text.
void CorpusStore::applyInterrogativeMa() {
    if (isStandardOrthography(options_.rendering))
        return;
    const auto mode = options_.interrogativeMa;
    const auto verses = InterrogativeMaTable::verses(mode);
    const bool firstScript = isFirstScript(options_.rendering);
    const bool stripMarks = options_.rendering == TextRendering::UthmaniWithoutMarks;
    for (std::size_t k = 0; k < verses.size(); ++k) {
        const auto index = static_cast<std::size_t>(verses[k] - 1);
        for (const WawMode waw : {WawMode::Merged, WawMode::Separated}) {
            const int entry =
                InterrogativeMaTable::entryIndex(mode, static_cast<int>(k), firstScript, waw);
            // A missing entry leaves the verse as it is rather than emptying it.
            if (entry < 0 || static_cast<std::size_t>(entry) >= interrogativeMaLines_.size())
                continue;
            const std::u16string& line = interrogativeMaLines_[static_cast<std::size_t>(entry)];
            auto& lines = waw == WawMode::Merged ? merged_ : separated_;
            lines[index] = stripMarks ? StripMarks(line) : line;
        }
    }
}

void CorpusStore::applyBasmala() {
    // The basmalaApplied_ test makes a second call do nothing, so the text is never prefixed
    // twice.
    if (basmalaApplied_)
        return;
    // The basmala is verse 1:1 of the current rendering; it goes in front of the first verse of
    // every surah but 1 and 9, in both waw forms.
    const std::u16string prefix = merged_[0] + u" ";
    // The shadda is added only in the Uthmani rendering; removeBasmala repeats this same test to
    // know how much to cut.
    const bool uthmani = options_.rendering == TextRendering::Uthmani;
    for (SurahNo s = 2; s <= kSurahTotal; ++s) {
        if (!takesBasmala(s))
            continue;
        const auto index = static_cast<std::size_t>(FirstVerseOf(s) - 1);
        for (auto* lines : {&merged_, &separated_}) {
            std::u16string& line = (*lines)[index];
            line.insert(0, prefix);
            if (uthmani && takesBasmalaShadda(s))
                line.insert(1, 1, kShadda);
        }
    }
    basmalaApplied_ = true;
    // The prefix length, without the shadda, is kept so that removeBasmala cuts exactly what was
    // added: a prefix of length L cuts L units, or L+1 where a shadda was inserted.
    basmalaLength_ = prefix.size();
}

// Erases by length rather than by matching text, so it relies on the first verses being unchanged
// since applyBasmala ran.
void CorpusStore::removeBasmala() {
    if (!basmalaApplied_)
        return;
    const bool uthmani = options_.rendering == TextRendering::Uthmani;
    for (SurahNo s = 2; s <= kSurahTotal; ++s) {
        if (!takesBasmala(s))
            continue;
        const auto index = static_cast<std::size_t>(FirstVerseOf(s) - 1);
        const std::size_t cut = basmalaLength_ + (uthmani && takesBasmalaShadda(s) ? 1 : 0);
        for (auto* lines : {&merged_, &separated_})
            (*lines)[index].erase(0, cut);
    }
    basmalaApplied_ = false;
    basmalaLength_ = 0;
}

// ---- Indexes -----------------------------------------------------------------------------------

void CorpusStore::RebuildIndexes() {
    const auto& lines = ActiveLines();
    const auto bounds = SurahBounds();

    wholeText_ = joinLines(lines, 0, lines.size(), u' ');

    surahTexts_.assign(kSurahTotal, {});
    surahTextsNumbered_.assign(kSurahTotal, {});
    for (SurahNo s = 1; s <= kSurahTotal; ++s) {
        // The surah texts join each surah's verses with single spaces; bounds[s-1] to bounds[s] is
        // that surah's range of line indexes.
        surahTexts_[s - 1] = joinLines(lines, bounds[s - 1], bounds[s], u' ');
        // Each verse followed by " " + its number in Arabic-Indic digits + " ", without the
        // final space.
        std::u16string numbered;
        // Example: a surah of two verses A and B becomes «A ١ B ٢» once the final space is
        // dropped.
        numbered.reserve(surahTexts_[s - 1].size() + 8 * VerseCount(s));
        for (std::size_t i = bounds[s - 1]; i < bounds[s]; ++i) {
            numbered += lines[i];
            numbered += u" ";
            numbered += ArabicIndicDigits(decimal(static_cast<int>(i + 1 - bounds[s - 1])));
            numbered += u" ";
        }
        // Drops the final space left by the last verse.
        numbered.pop_back();
        surahTextsNumbered_[s - 1] = std::move(numbered);
    }
    surahTextsJoined_ = joinLines(surahTexts_, 0, surahTexts_.size(), u'\n');

    // verseEnds_[v] is the offset just past verse v's trailing space in wholeText_, since each
    // line adds its length plus one. Example: lines of 5 and 3 units give 0, 6, 10.
    verseEnds_.assign(kVerseTotal + 1, 0);
    for (std::size_t v = 1; v <= kVerseTotal; ++v)
        verseEnds_[v] = verseEnds_[v - 1] + static_cast<std::int64_t>(lines[v - 1].size()) + 1;

    rebuildCounts();
}

// Verse counts come from each line and surah counts from the joined surah texts, so a surah's
// counts are counted afresh rather than summed. For each verse it also records the words and
// letters of earlier verses in the same surah, and the totals up to and including it. For surahs
// it records the totals up to and including each surah.
void CorpusStore::rebuildCounts() {
    const auto& lines = ActiveLines();
    const auto bounds = SurahBounds();

    corpusCounts_.verses.assign(kVerseTotal, {});
    corpusCounts_.surahs.assign(kSurahTotal, {});
    runningCounts_.verses.assign(kVerseTotal, {});
    runningCounts_.surahs.assign(kSurahTotal, {});

    std::int64_t words = 0, letters = 0, surahWords = 0, surahLetters = 0;
    for (SurahNo s = 1; s <= kSurahTotal; ++s) {
        const std::u16string label = surahLabelOfSurah(s);
        for (std::size_t i = bounds[s - 1]; i < bounds[s]; ++i) {
            auto& counts = corpusCounts_.verses[i];
            counts.surahLabel = label;
            counts.verseInSurah = static_cast<int>(i + 1 - bounds[s - 1]);
            counts.words = CountWords(lines[i]);
            counts.letters = CountLetters(lines[i], counting_);

            auto& running = runningCounts_.verses[i];
            // Verse 1 of each surah resets the in-surah totals, so the "before" values of a
            // surah's first verse are zero.
            if (counts.verseInSurah == 1)
                surahWords = surahLetters = 0;
            running.wordsInSurahBefore = surahWords;
            running.lettersInSurahBefore = surahLetters;
            words += counts.words;
            letters += counts.letters;
            surahWords += counts.words;
            surahLetters += counts.letters;
            running.wordsUpTo = words;
            running.lettersUpTo = letters;
        }
    }

    std::int64_t allWords = 0, allLetters = 0;
    for (SurahNo s = 1; s <= kSurahTotal; ++s) {
        auto& counts = corpusCounts_.surahs[s - 1];
        counts.words = CountWords(surahTexts_[s - 1]);
        counts.letters = CountLetters(surahTexts_[s - 1], counting_);
        allWords += counts.words;
        allLetters += counts.letters;
        runningCounts_.surahs[s - 1] = {allWords, allLetters};
    }
}

// ---- Option setters ----------------------------------------------------------------------------

CorpusChange CorpusStore::finishChange(bool wasRootsEnabled) {
    // switchRootStateOff is set only when root statistics were enabled before the change and are
    // not enabled after it.
    CorpusChange change;
    change.changed = true;
    change.refreshVerseTable = true;
    change.rootsStatisticsEnabled = rootsStatisticsEnabled();
    change.switchRootStateOff = wasRootsEnabled && !change.rootsStatisticsEnabled;
    return change;
}

CorpusChange CorpusStore::SetRendering(TextRendering rendering) {
    // An invalid or unchanged rendering returns an empty change, so nothing is refreshed. The
    // rendering code is stored in counting_ before RebuildIndexes, so letters are counted for the
    // new rendering.
    if (!renderingFromCode(renderingCode(rendering)) || rendering == options_.rendering)
        return {};
    const bool wasRootsEnabled = rootsStatisticsEnabled();
    options_.rendering = rendering;
    rebuildRenderingLines();
    if (options_.basmala)
        applyBasmala();
    applyInterrogativeMa();
    counting_.rendering = renderingCode(rendering);
    RebuildIndexes();
    CorpusChange change = finishChange(wasRootsEnabled);
    change.clearLetterBox = true;
    change.captionChanged = true;
    return change;
}

CorpusChange CorpusStore::SetWawMode(WawMode waw) {
    if (waw == options_.waw)
        return {};
    const bool wasRootsEnabled = rootsStatisticsEnabled();
    options_.waw = waw;
    // Both merged_ and separated_ are already built, so switching between them needs only the
    // indexes rebuilt.
    RebuildIndexes();
    CorpusChange change = finishChange(wasRootsEnabled);
    change.clearLetterBox = true;
    change.refreshBetweenVerses = true;
    return change;
}

CorpusChange CorpusStore::SetBasmala(bool on) {
    if (on == options_.basmala)
        return {};
    const bool wasRootsEnabled = rootsStatisticsEnabled();
    options_.basmala = on;
    // Toggles the prefix on the current lines in place instead of rebuilding them from the base
    // lists.
    if (on)
        applyBasmala();
    else
        removeBasmala();
    RebuildIndexes();
    return finishChange(wasRootsEnabled);
}

CorpusChange CorpusStore::SetInterrogativeMa(InterrogativeMaMode mode) {
    // A change is also refused while interrogativeMaOffered() is false, and an empty change is
    // returned.
    if (!interrogativeMaFromCode(interrogativeMaCode(mode)) || !interrogativeMaOffered() ||
        mode == options_.interrogativeMa)
        return {};
    const bool wasRootsEnabled = rootsStatisticsEnabled();
    options_.interrogativeMa = mode;
    rebuildRenderingLines();
    if (options_.basmala)
        applyBasmala();
    applyInterrogativeMa();
    RebuildIndexes();
    CorpusChange change = finishChange(wasRootsEnabled);
    change.clearLetterBox = true;
    // Returning to the text as stored re-applies the rendering with its caption.
    change.captionChanged = mode == InterrogativeMaMode::AsStored;
    return change;
}

bool CorpusStore::SetCountingOptions(const CountingOptions& counting) {
    // The store keeps its own rendering code and overrides the one passed in. The return value
    // tells whether counts were rebuilt; the joined texts and verse ends do not read these
    // options.
    CountingOptions next = counting;
    next.rendering = renderingCode(options_.rendering);
    // Word counts read no option; letter counts read only the alphabet and Nabra modes (and the
    // rendering, which the store keeps itself).
    const bool recount =
        next.alphabetMode != counting_.alphabetMode || next.nabraMode != counting_.nabraMode;
    counting_ = std::move(next);
    if (recount)
        rebuildCounts();
    return recount;
}

} // namespace mizwar
