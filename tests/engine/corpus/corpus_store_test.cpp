/*
 * Exercises CorpusStore built over the shared fixture: the six base line lists, the active lines
 * chosen by rendering and waw mode, and the values derived from them (whole text, verse-end
 * offsets, surah texts, tags, roots, counts). SetRendering, SetWawMode, SetBasmala,
 * SetInterrogativeMa and SetCountingOptions each rebuild those derived values, and each setter
 * other than SetCountingOptions returns a CorpusChange whose flags tell the UI what to refresh. A
 * repeated call with the current value reports no change. Turning basmala or interrogative-ma off
 * must restore exactly the lines captured before. Verse numbers passed to the store are 1-based
 * while the line vectors are 0-based, so index = verse - 1 throughout.
 */
#include "base/build_info.h"
#include "corpus/corpus_store.h"
#include "corpus/interrogative_ma.h"
#include "corpus/line_transforms.h"
#include "corpus_fixture.h"
#include "counting/counting_primitives.h"

#include <gtest/gtest.h>

namespace mizwar {
namespace {

using Lines = std::vector<std::u16string>;
using test::corpusFixture;

// Builds a store over the fixture data; default options give the Uthmani rendering with waw
// merged, as the first test checks. The by-value counting options are moved into the store.
CorpusStore makeStore(CorpusOptions options = {}, CountingOptions counting = {}) {
    return CorpusStore(corpusFixture(), options, std::move(counting));
}

// Only the rendering is set; every other field keeps its CorpusOptions default.
CorpusOptions withRendering(TextRendering r) {
    CorpusOptions o;
    o.rendering = r;
    return o;
}

// Reference join over lines[from, to) with sep before every element but the first, so nothing
// leads or trails; from == to gives an empty string. For example {a, b, c} with from 0, to 2 and a
// space gives "a b".
std::u16string join(const Lines& lines, std::size_t from, std::size_t to, std::u16string sep) {
    std::u16string out;
    for (std::size_t i = from; i < to; ++i)
        out += (i > from ? sep : u"") + lines[i];
    return out;
}

// The six renderings in the same order as the cases of SixRenderings; the basmala test runs under
// each of them.
const TextRendering kAllRenderings[] = {
    TextRendering::FirstScript, TextRendering::FirstScriptDotless,
    TextRendering::Uthmani,     TextRendering::UthmaniWithoutMarks,
    TextRendering::Standard,    TextRendering::StandardWithoutMarks};

TEST(CorpusStore, BuildsTheBaseListsWithOneLinePerVerse) {
    const CorpusStore store = makeStore();
    // Every base list has one entry per verse, 6236, whatever its script and waw form.
    for (const auto which : {BaseLineList::UthmaniSeparated, BaseLineList::UthmaniMerged,
                             BaseLineList::FirstScriptMerged, BaseLineList::FirstScriptSeparated,
                             BaseLineList::StandardSeparated, BaseLineList::StandardMerged})
        EXPECT_EQ(store.baseLines(which).size(), 6236u);

    const auto& uthmaniMerged = store.baseLines(BaseLineList::UthmaniMerged);
    // Index 6235 is verse 6236, the last line of the corpus.
    EXPECT_EQ(uthmaniMerged[6235], u"مِنَ ٱلْجِنَّةِ وَٱلنَّاسِ");
    EXPECT_EQ(uthmaniMerged[test::kWawFirstVerse - 1], u"وَمِنَ ٱلنَّاسِ مَن يَقُولُ");
    // The waw with shadda joins in the Uthmani text, not in the standard orthography.
    EXPECT_EQ(wordsOfLine(uthmaniMerged[test::kShaddaWawVerse - 1]), 2);
    EXPECT_EQ(wordsOfLine(store.baseLines(BaseLineList::StandardMerged)[test::kShaddaWawVerse - 1]),
              3);
    EXPECT_EQ(store.baseLines(BaseLineList::FirstScriptMerged)[6235], u"من الجنه والناس");
    EXPECT_EQ(store.baseLines(BaseLineList::FirstScriptSeparated)[6235], u"من الجنه و الناس");
    EXPECT_EQ(store.baseLines(BaseLineList::StandardMerged)[6235], u"مِنَ الْجِنَّةِ وَالنَّاسِ");

    // Defaults: Uthmani, waw merged.
    EXPECT_EQ(store.ActiveLines(), uthmaniMerged);
    // ActiveLine takes a 1-based verse number; 0 and 6237 are out of range and give an empty
    // string rather than failing.
    EXPECT_EQ(store.ActiveLine(6236), u"مِنَ ٱلْجِنَّةِ وَٱلنَّاسِ");
    EXPECT_EQ(store.ActiveLine(0), u"");
    EXPECT_EQ(store.ActiveLine(6237), u"");
    // The caption is a fixed prefix, the program version and the name of the current rendering.
    EXPECT_EQ(store.mainWindowCaption(),
              u"Mizwar - إصدار الإعراب " + std::u16string(programVersion()) + u" - الرسم العثماني");
    // The button names the action it would take, here separating the waw since the store is
    // merged, followed by its F2 shortcut.
    EXPECT_EQ(store.wawButtonCaption(), u"فصل الواو\nF2");
    EXPECT_TRUE(store.rootsStatisticsEnabled());
    // SurahLabel takes a verse number: verse 8 is the first verse of surah 2, giving a zero-padded
    // surah number and the surah name.
    EXPECT_EQ(store.SurahLabel(8), u"002-البقرة");
}

TEST(CorpusStore, IndexesFollowTheActiveLines) {
    const CorpusStore store = makeStore();
    const Lines& lines = store.ActiveLines();
    // WholeText is the active lines joined by single spaces.
    EXPECT_EQ(store.WholeText(), join(lines, 0, lines.size(), u" "));

    const auto& ends = store.VerseEnds();
    // One entry more than there are verses: entry 0 is 0 and entry v marks the end of verse v.
    ASSERT_EQ(ends.size(), 6237u);
    EXPECT_EQ(ends[0], 0);
    for (std::size_t v = 1; v < 6236; ++v) // 1-based position of the space after verse v
        ASSERT_EQ(store.WholeText()[static_cast<std::size_t>(ends[v]) - 1], u' ') << v;
    // The last verse has no space after it, so its end is the text length plus one, as if a space
    // followed.
    EXPECT_EQ(ends[6236], static_cast<std::int64_t>(store.WholeText().size()) + 1);

    ASSERT_EQ(store.SurahTexts().size(), 114u);
    // Surah 1 is indexes 0 to 6 (verses 1 to 7), surah 114 is indexes 6230 to 6235.
    EXPECT_EQ(store.SurahTexts()[0], join(lines, 0, 7, u" "));
    EXPECT_EQ(store.SurahTexts()[113], join(lines, 6230, 6236, u" "));
    // The joined form puts a newline between surahs, none after the last.
    EXPECT_EQ(store.surahTextsJoined(), join(store.SurahTexts(), 0, 114, u"\n"));

    // Each verse followed by its number in Arabic-Indic digits, no space at the end.
    EXPECT_EQ(store.SurahTextsNumbered()[113], lines[6230] + u" ١ " + lines[6231] + u" ٢ " +
                                                   lines[6232] + u" ٣ " + lines[6233] + u" ٤ " +
                                                   lines[6234] + u" ٥ " + lines[6235] + u" ٦");
    // Surah 2 begins at line index 7, so its numbered text starts with that verse followed by
    // three characters: a space, the digit one and a space.
    EXPECT_EQ(store.SurahTextsNumbered()[1].substr(0, lines[7].size() + 3), lines[7] + u" ١ ");
    // Surah 2 has 286 verses, so its last number must appear.
    EXPECT_NE(store.SurahTextsNumbered()[1].find(u" ٢٨٦"), std::u16string::npos);
}

TEST(CorpusStore, CountsAndRunningCounts) {
    const CorpusStore store = makeStore();
    // CorpusCounts holds per-verse and per-surah totals; RunningCounts holds the cumulative sums
    // built from them.
    const auto& counts = store.CorpusCounts();
    const auto& running = store.RunningCounts();
    ASSERT_EQ(counts.verses.size(), 6236u);
    ASSERT_EQ(counts.surahs.size(), 114u);

    EXPECT_EQ(counts.verses[7].surahLabel, u"002-البقرة");
    EXPECT_EQ(counts.verses[7].verseInSurah, 1);
    // The last verse is the sixth of surah 114.
    EXPECT_EQ(counts.verses[6235].verseInSurah, 6);
    // "هَدَىٰكُمْ رَبُّكُمْ": 2 words, 5 + 4 letters (the Nabra counts as alef maqsura).
    EXPECT_EQ(counts.verses[test::kNabraVerse - 1].words, 2);
    EXPECT_EQ(counts.verses[test::kNabraVerse - 1].letters, 9);

    std::int64_t words = 0, letters = 0;
    for (std::size_t i = 0; i < 6236; ++i) {
        const auto& line = store.ActiveLines()[i];
        // Per-verse counts must agree with the free counting functions applied to the active line
        // with the store's own counting options.
        ASSERT_EQ(counts.verses[i].words, CountWords(line));
        ASSERT_EQ(counts.verses[i].letters, CountLetters(line, store.countingOptions()));
        // The in-surah running value resets to 0 at a surah's first verse and otherwise adds the
        // previous verse's words to that verse's own running value; index 8 (2:2) therefore gets
        // exactly the words of index 7 (2:1).
        const std::int64_t before =
            counts.verses[i].verseInSurah == 1
                ? 0
                : running.verses[i - 1].wordsInSurahBefore + counts.verses[i - 1].words;
        ASSERT_EQ(running.verses[i].wordsInSurahBefore, before) << i;
        words += counts.verses[i].words;
        letters += counts.verses[i].letters;
        // wordsUpTo and lettersUpTo are inclusive cumulative totals over the whole corpus.
        ASSERT_EQ(running.verses[i].wordsUpTo, words);
        ASSERT_EQ(running.verses[i].lettersUpTo, letters);
    }
    // The same rule for letters: 2:2 sees exactly the letters of 2:1, and 2:1 starts a surah so
    // sees 0.
    EXPECT_EQ(running.verses[8].lettersInSurahBefore, counts.verses[7].letters);
    EXPECT_EQ(running.verses[7].lettersInSurahBefore, 0);

    std::int64_t surahWords = 0;
    for (int s = 1; s <= 114; ++s)
        surahWords += counts.surahs[s - 1].words;
    // Per-surah word counts add up to the corpus total, which is also the last surah's cumulative
    // value.
    EXPECT_EQ(surahWords, words);
    EXPECT_EQ(running.surahs[113].wordsUpTo, words);
    EXPECT_EQ(running.surahs[113].lettersUpTo, letters);
    // For the first surah the cumulative value is just its own count.
    EXPECT_EQ(running.surahs[0].wordsUpTo, counts.surahs[0].words);
}

TEST(CorpusStore, CountingOptionsRecountTheLetters) {
    CorpusStore store = makeStore();
    CountingOptions counting;
    // Once the Nabra is no longer a letter the verse drops from 9 letters to 8 and the corpus
    // total falls by that same one letter.
    counting.nabraMode = NabraMode::NotALetter;
    const auto before = store.RunningCounts().surahs[113].lettersUpTo;
    // Returns true because the letters were recounted.
    EXPECT_TRUE(store.SetCountingOptions(counting));
    EXPECT_EQ(store.CorpusCounts().verses[test::kNabraVerse - 1].letters, 8);
    EXPECT_EQ(store.RunningCounts().surahs[113].lettersUpTo, before - 1);
    // The store keeps the rendering of the options in step with its own.
    counting.rendering = u'5';
    // The rendering code in the given options is overwritten with the store's current one, '3' for
    // the Uthmani default, and the call reports no change.
    EXPECT_FALSE(store.SetCountingOptions(counting));
    EXPECT_EQ(store.countingOptions().rendering, u'3');
    // In the first script there is no Nabra.
    store.SetRendering(TextRendering::FirstScript);
    // Switching rendering rewrites the options' code to '1' and recounts, so the verse is back at
    // 9 letters although nabraMode is still NotALetter.
    EXPECT_EQ(store.countingOptions().rendering, u'1');
    EXPECT_EQ(store.CorpusCounts().verses[test::kNabraVerse - 1].letters, 9);
}

TEST(CorpusStore, SixRenderings) {
    struct Case {
        TextRendering rendering;
        std::u16string lastVerse;
        // Size of RenderingAlphabet: 28 for both first-script forms, 35 for the Uthmani ones, 36
        // for the standard ones.
        std::size_t alphabetSize;
        std::u16string caption;
    };
    const Case cases[] = {
        {TextRendering::FirstScript, u"من الجنه والناس", 28, u"الرسم الأول"},
        {TextRendering::FirstScriptDotless, u"من الجنه والناس", 28, u"الرسم الأول من دون تنقيط"},
        {TextRendering::Uthmani, u"مِنَ ٱلْجِنَّةِ وَٱلنَّاسِ", 35, u"الرسم العثماني"},
        {TextRendering::UthmaniWithoutMarks, u"من ٱلجنة وٱلناس", 35,
         u"الرسم العثماني من دون تشكيل"},
        {TextRendering::Standard, u"مِنَ الْجِنَّةِ وَالنَّاسِ", 36, u"الرسم الإملائي"},
        {TextRendering::StandardWithoutMarks, u"من الجنة والناس", 36,
         u"الرسم الإملائي من دون تشكيل"},
    };
    // Starting on the last case's rendering makes the first switch (to FirstScript) a real change;
    // each following case also differs from the one before, so every iteration expects changed.
    CorpusStore store = makeStore(withRendering(TextRendering::StandardWithoutMarks));
    for (const auto& c : cases) {
        // Every rendering switch clears the letter box, refreshes the verse table and changes the
        // caption.
        const CorpusChange change = store.SetRendering(c.rendering);
        EXPECT_TRUE(change.changed);
        EXPECT_TRUE(change.clearLetterBox);
        EXPECT_TRUE(change.refreshVerseTable);
        EXPECT_TRUE(change.captionChanged);
        EXPECT_EQ(store.ActiveLine(6236), c.lastVerse);
        EXPECT_EQ(store.RenderingAlphabet().size(), c.alphabetSize);
        EXPECT_EQ(store.mainWindowCaption(), u"Mizwar - إصدار الإعراب " +
                                                 std::u16string(programVersion()) + u" - " +
                                                 c.caption);
        // WholeText is rebuilt from the new rendering's lines.
        EXPECT_NE(store.WholeText().find(c.lastVerse), std::u16string::npos);
        EXPECT_EQ(store.ActiveLines().size(), 6236u);
        // Selecting the selected rendering again does nothing.
        EXPECT_FALSE(store.SetRendering(c.rendering).changed);
    }
    // A code outside '1'..'6' changes nothing.
    EXPECT_FALSE(store.SetRendering(static_cast<TextRendering>(u'7')).changed);
    // The loop left the store on the last case, StandardWithoutMarks, and the invalid code keeps
    // it there.
    EXPECT_EQ(store.options().rendering, TextRendering::StandardWithoutMarks);
}

TEST(CorpusStore, ADamagedRenderingCodeFallsBackToTheUthmaniText) {
    CorpusOptions options;
    options.rendering = static_cast<TextRendering>(u'9');
    options.interrogativeMa = static_cast<InterrogativeMaMode>(u'0');
    // Out-of-range codes given to the constructor are replaced: rendering by Uthmani,
    // interrogativeMa by AsStored.
    const CorpusStore store = makeStore(options);
    EXPECT_EQ(store.options().rendering, TextRendering::Uthmani);
    EXPECT_EQ(store.options().interrogativeMa, InterrogativeMaMode::AsStored);
    EXPECT_EQ(store.ActiveLine(6236), u"مِنَ ٱلْجِنَّةِ وَٱلنَّاسِ");
}

TEST(CorpusStore, RootsStatisticsButtonFollowsRenderingAndMode) {
    CorpusStore store = makeStore();
    // Here both the standard renderings and an interrogative-ma mode other than AsStored disable
    // roots statistics; switchRootStateOff is raised only on the step from enabled to disabled.
    CorpusChange change = store.SetRendering(TextRendering::Standard);
    EXPECT_FALSE(change.rootsStatisticsEnabled);
    EXPECT_TRUE(change.switchRootStateOff);
    change = store.SetRendering(TextRendering::StandardWithoutMarks);
    EXPECT_FALSE(change.switchRootStateOff); // it was off already
    // Back to a rendering with the Uthmani word division: the button works again.
    change = store.SetRendering(TextRendering::UthmaniWithoutMarks);
    EXPECT_TRUE(change.rootsStatisticsEnabled);

    change = store.SetInterrogativeMa(InterrogativeMaMode::Separated);
    EXPECT_FALSE(change.rootsStatisticsEnabled);
    EXPECT_TRUE(change.switchRootStateOff);
    change = store.SetInterrogativeMa(InterrogativeMaMode::AsStored);
    EXPECT_TRUE(change.rootsStatisticsEnabled);
    // Returning to the stored text also flags a caption update.
    EXPECT_TRUE(change.captionChanged);
}

TEST(CorpusStore, WawModeSwitchesTheActiveLinesAndWordLines) {
    CorpusStore store = makeStore();
    // Word total in merged mode, kept to compare after each switch.
    const auto mergedWords = store.RunningCounts().surahs[113].wordsUpTo;
    const CorpusChange change = store.SetWawMode(WawMode::Separated);
    EXPECT_TRUE(change.changed);
    EXPECT_TRUE(change.clearLetterBox);
    EXPECT_TRUE(change.refreshVerseTable);
    // Unlike the flags checked for a rendering switch, a waw switch also sets
    // refreshBetweenVerses.
    EXPECT_TRUE(change.refreshBetweenVerses);
    // Now separated, the button offers merging.
    EXPECT_EQ(store.wawButtonCaption(), u"دمج الواو\nF2");
    EXPECT_EQ(store.ActiveLines(), store.separatedLines());
    EXPECT_EQ(store.ActiveLine(6236), u"مِنَ ٱلْجِنَّةِ وَ ٱلنَّاسِ");
    EXPECT_EQ(store.WholeText(), join(store.separatedLines(), 0, 6236, u" "));
    // Each separated conjunction counts as a word of its own, so the corpus word total rises.
    EXPECT_GT(store.RunningCounts().surahs[113].wordsUpTo, mergedWords);

    // The separated word data: one entry per separated word, the waw its own entry.
    std::size_t separatedWords = 0;
    for (const auto& line : store.baseLines(BaseLineList::UthmaniSeparated))
        separatedWords += static_cast<std::size_t>(wordsOfLine(line));
    // Tags and roots are stored one per separated word, so their sizes equal the word total of the
    // Uthmani separated base list.
    EXPECT_EQ(store.SeparatedTags().size(), separatedWords);
    EXPECT_EQ(store.SeparatedRoots().size(), separatedWords);
    // A verse's tag and root lines have as many words as its active line; checked on a plain waw
    // verse, a shadda waw verse, a verse whose waw tag carries a fatha, and the last verse.
    for (VerseNo v : {test::kWawFirstVerse, test::kShaddaWawVerse, test::kWawFathaTagVerse, 6236}) {
        EXPECT_EQ(wordsOfLine(store.TagsOfVerse(v)), wordsOfLine(store.ActiveLine(v))) << v;
        EXPECT_EQ(wordsOfLine(store.RootsOfVerse(v)), wordsOfLine(store.ActiveLine(v))) << v;
    }
    EXPECT_TRUE(store.TagsOfVerse(test::kWawFirstVerse).starts_with(u"/و/ /"));
    EXPECT_TRUE(store.RootsOfVerse(test::kWawFirstVerse).starts_with(u"و "));
    EXPECT_TRUE(store.TagsOfVerse(test::kWawFathaTagVerse).starts_with(u"/وَ/ /"));
    // The last verse's tags end with the waw's own slash-delimited entry followed by one more
    // entry.
    EXPECT_TRUE(store.TagsOfVerse(6236).ends_with(u" /و/ /ج6236ك3/./ع6236/"));
    // Surah 2's tags are its verses' tag lines, indexes 7 up to 293 exclusive (286 verses), joined
    // by spaces.
    EXPECT_EQ(store.TagsOfSurah(2), join(store.verseTagLines(WawMode::Separated), 7, 293, u" "));

    EXPECT_FALSE(store.SetWawMode(WawMode::Separated).changed);
    store.SetWawMode(WawMode::Merged);
    // Back in merged mode, TagsOfVerse reads the merged tag lines again and the word total returns
    // to its earlier value.
    EXPECT_EQ(store.TagsOfVerse(test::kWawFirstVerse),
              store.verseTagLines(WawMode::Merged)[test::kWawFirstVerse - 1]);
    EXPECT_EQ(store.RunningCounts().surahs[113].wordsUpTo, mergedWords);
}

// The 112 first verses that take the basmala.
std::vector<std::size_t> basmalaIndexes() {
    std::vector<std::size_t> out;
    // Surah 1 is skipped since its first verse is the basmala itself, and surah 9 is left out;
    // indexes are 0-based.
    for (int s = 2; s <= 114; ++s)
        if (s != 9)
            out.push_back(static_cast<std::size_t>(CorpusTables::FirstVerseOf(s) - 1));
    return out;
}

// Runs the whole on/off cycle on 12 fresh stores, one per rendering and waw mode.
TEST(CorpusStore, BasmalaAppliesAndRemovesExactlyInEveryRenderingAndWawMode) {
    for (const auto rendering : kAllRenderings) {
        for (const auto waw : {WawMode::Merged, WawMode::Separated}) {
            CorpusOptions options = withRendering(rendering);
            options.waw = waw;
            CorpusStore store = makeStore(options);
            // Snapshots before the basmala, compared after it is removed again.
            const Lines merged = store.mergedLines(), separated = store.separatedLines();
            const std::u16string whole = store.WholeText();
            const std::u16string surahTags = store.TagsOfSurah(2);
            const auto words = store.RunningCounts().surahs[113].wordsUpTo;

            ASSERT_TRUE(store.SetBasmala(true).changed);
            // The prefix is the current rendering's first line of surah 1 plus a space.
            const std::u16string basmala = merged[0] + u" ";
            // Only the marked Uthmani rendering gets the extra shadda, and only for surahs 95 and
            // 97.
            const bool shadda = rendering == TextRendering::Uthmani;
            for (const std::size_t i : basmalaIndexes()) {
                const int s = CorpusTables::SurahOf(static_cast<int>(i + 1));
                for (const auto* lines : {&store.mergedLines(), &store.separatedLines()}) {
                    const std::u16string& line = (*lines)[i];
                    if (shadda && (s == 95 || s == 97)) {
                        // One shadda right after the first letter of the basmala.
                        EXPECT_EQ(line[1], u'\u0651');
                        // Removing that shadda at index 1 must leave exactly the basmala prefix.
                        EXPECT_EQ(line.substr(0, 1) + line.substr(2, basmala.size() - 1), basmala);
                    } else {
                        EXPECT_TRUE(line.starts_with(basmala)) << i;
                    }
                }
            }
            // 1:1 and 9:1 (index 1235, since surah 9 starts at verse 1236) stay as they were.
            EXPECT_EQ(store.mergedLines()[0], merged[0]);       // 1:1
            EXPECT_EQ(store.mergedLines()[1235], merged[1235]); // 9:1
            EXPECT_EQ(CorpusTables::FirstVerseOf(9), 1236);
            // Each of the 112 prefixed verses gains four words.
            EXPECT_EQ(store.RunningCounts().surahs[113].wordsUpTo, words + 112 * 4);
            // Verse tags and roots of 2:1 take the merged tag and root lines of 1:1 whatever the
            // waw mode, while TagsOfSurah uses the tag line of the current waw mode.
            EXPECT_TRUE(
                store.TagsOfVerse(8).starts_with(store.verseTagLines(WawMode::Merged)[0] + u" "));
            EXPECT_TRUE(
                store.RootsOfVerse(8).starts_with(store.verseRootLines(WawMode::Merged)[0] + u" "));
            EXPECT_TRUE(store.TagsOfSurah(2).starts_with(store.verseTagLines(waw)[0] + u" "));

            // Turning it on again changes nothing.
            const Lines withBasmala = store.mergedLines();
            // Turning it on twice must not stack a second prefix.
            EXPECT_FALSE(store.SetBasmala(true).changed);
            EXPECT_EQ(store.mergedLines(), withBasmala);

            // Turning it off restores every snapshot exactly, including the current-mode tag line
            // of 2:1.
            ASSERT_TRUE(store.SetBasmala(false).changed);
            EXPECT_EQ(store.mergedLines(), merged);
            EXPECT_EQ(store.separatedLines(), separated);
            EXPECT_EQ(store.WholeText(), whole);
            EXPECT_EQ(store.TagsOfVerse(8), store.verseTagLines(waw)[7]);
            EXPECT_EQ(store.TagsOfSurah(2), surahTags);
            EXPECT_EQ(store.RunningCounts().surahs[113].wordsUpTo, words);
        }
    }
}

TEST(CorpusStore, BasmalaSurvivesARenderingChange) {
    CorpusOptions options;
    options.basmala = true;
    // A basmala set in the constructor options is applied at build time.
    CorpusStore store = makeStore(options);
    const std::u16string uthmaniBasmala = store.mergedLines()[0] + u" ";
    EXPECT_EQ(store.ActiveLine(8), uthmaniBasmala + u"الم");
    // In the Uthmani text 95:1 begins with ba, shadda, kasra: the extra shadda sits after the
    // first letter.
    EXPECT_EQ(store.ActiveLine(CorpusTables::FirstVerseOf(95)).substr(0, 3), u"ب\u0651\u0650");

    store.SetRendering(TextRendering::Standard);
    const std::u16string standardBasmala = store.mergedLines()[0] + u" ";
    EXPECT_NE(standardBasmala, uthmaniBasmala);
    // The rendering change replaces the old basmala with the new rendering's own.
    EXPECT_EQ(store.ActiveLine(8), standardBasmala + u"الم");
    EXPECT_TRUE(store.ActiveLine(CorpusTables::FirstVerseOf(95)).starts_with(standardBasmala));

    store.SetBasmala(false);
    // With the basmala off the lines equal those of a fresh Standard store, so no Uthmani prefix
    // lingers.
    EXPECT_EQ(store.mergedLines(), makeStore(withRendering(TextRendering::Standard)).mergedLines());
}

TEST(CorpusStore, InterrogativeMaPutsItsLinesInTheFirstScriptAndUthmaniRenderings) {
    for (const auto rendering : {TextRendering::FirstScript, TextRendering::FirstScriptDotless,
                                 TextRendering::Uthmani, TextRendering::UthmaniWithoutMarks}) {
        // Each of the four non-standard renderings is tried with both replacing modes on a fresh
        // store.
        for (const auto mode : {InterrogativeMaMode::Joined, InterrogativeMaMode::Separated}) {
            CorpusStore store = makeStore(withRendering(rendering));
            const Lines merged = store.mergedLines(), separated = store.separatedLines();
            ASSERT_TRUE(store.SetInterrogativeMa(mode).changed);
            EXPECT_FALSE(store.SetInterrogativeMa(mode).changed);

            const auto verses = InterrogativeMaTable::verses(mode);
            const bool firstScript = isFirstScript(rendering);
            for (std::size_t k = 0; k < verses.size(); ++k) {
                const auto index = static_cast<std::size_t>(verses[k] - 1);
                const int k32 = static_cast<int>(k);
                // entryIndex picks a fixture line from the mode, the position k, the script family
                // and the waw form; the merged and separated lists each take their own entry.
                std::u16string m = test::fixtureMaLine(
                    InterrogativeMaTable::entryIndex(mode, k32, firstScript, WawMode::Merged));
                std::u16string s = test::fixtureMaLine(
                    InterrogativeMaTable::entryIndex(mode, k32, firstScript, WawMode::Separated));
                if (rendering == TextRendering::UthmaniWithoutMarks) {
                    m = StripMarks(m);
                    s = StripMarks(s);
                }
                EXPECT_EQ(store.mergedLines()[index], m);
                EXPECT_EQ(store.separatedLines()[index], s);
            }
            // Nothing else moved.
            std::size_t differing = 0;
            for (std::size_t i = 0; i < 6236; ++i)
                differing += store.mergedLines()[i] != merged[i];
            // Every table verse must differ from its stored line, or this count would fall short.
            EXPECT_EQ(differing, verses.size());
            EXPECT_NE(store.WholeText().find(store.mergedLines()[verses[0] - 1]),
                      std::u16string::npos);

            // Back to the text as stored.
            store.SetInterrogativeMa(InterrogativeMaMode::AsStored);
            EXPECT_EQ(store.mergedLines(), merged);
            EXPECT_EQ(store.separatedLines(), separated);
        }
    }
    // Rendering 4 takes the Uthmani lines without their marks; '1' takes the first-script ones.
    CorpusStore store = makeStore(withRendering(TextRendering::UthmaniWithoutMarks));
    store.SetInterrogativeMa(InterrogativeMaMode::Joined);
    // Verse 253 (2:246) is the first Joined verse; the number ending its fixture line is the entry
    // index: 0 for Uthmani merged, 50 for first-script merged, 75 for first-script separated.
    EXPECT_EQ(store.ActiveLine(253), u"بم يرجع 0");
    store.SetRendering(TextRendering::FirstScript);
    EXPECT_EQ(store.ActiveLine(253), u"بِمَ يَرْجِعُ 50");
    store.SetWawMode(WawMode::Separated);
    EXPECT_EQ(store.ActiveLine(253), u"بِمَ يَرْجِعُ 75");
}

TEST(CorpusStore, InterrogativeMaIsNotOfferedWithTheStandardOrthography) {
    CorpusOptions options = withRendering(TextRendering::Standard);
    options.interrogativeMa = InterrogativeMaMode::Joined; // saved while another rendering was on
    CorpusStore store = makeStore(options);
    // Under the standard rendering the saved mode stays in the options but is not applied, and a
    // new mode is refused without overwriting it.
    EXPECT_FALSE(store.interrogativeMaOffered());
    EXPECT_EQ(store.mergedLines(), store.baseLines(BaseLineList::StandardMerged));
    EXPECT_FALSE(store.SetInterrogativeMa(InterrogativeMaMode::Separated).changed);
    EXPECT_EQ(store.options().interrogativeMa, InterrogativeMaMode::Joined);

    // Selecting a rendering that offers it applies the saved mode.
    store.SetRendering(TextRendering::Uthmani);
    // Switching to Uthmani applies the saved Joined mode, and roots statistics go off since the
    // mode is not AsStored.
    EXPECT_EQ(store.ActiveLine(253), test::fixtureMaLine(0));
    EXPECT_FALSE(store.rootsStatisticsEnabled());
}

TEST(CorpusStore, BasmalaAndInterrogativeMaTogether) {
    CorpusOptions options;
    options.interrogativeMa = InterrogativeMaMode::Joined;
    CorpusStore store = makeStore(options);
    // Lines with the Joined replacements but no basmala.
    const Lines replaced = store.mergedLines();
    store.SetBasmala(true);
    // 2:246 is not a surah's first verse, so the basmala leaves its replacement alone.
    EXPECT_EQ(store.ActiveLine(253), test::fixtureMaLine(0));
    store.SetInterrogativeMa(InterrogativeMaMode::Separated);
    // ActiveLine(1) is 1:1, the basmala itself.
    EXPECT_TRUE(store.ActiveLine(8).starts_with(store.ActiveLine(1) + u" "));
    // Verse 571 takes entry 100, the first Separated entry for Uthmani merged.
    EXPECT_EQ(store.ActiveLine(571), test::fixtureMaLine(100));
    store.SetInterrogativeMa(InterrogativeMaMode::Joined);
    store.SetBasmala(false);
    // Undoing both in reverse order gives back the Joined-only lines.
    EXPECT_EQ(store.mergedLines(), replaced);
}

TEST(CorpusStore, ShortDataIsPaddedToOneLinePerVerse) {
    CarriedData data;
    data.uthmaniSeparated = {u"بِسْمِ ٱللَّهِ", u"وَ قَالَ"};
    data.tags = {u"/ب/سمي/./ج/"};
    // Data shorter than the corpus is padded with empty lines to 6236, and the other lists are
    // derived from it.
    const CorpusStore store(data);
    EXPECT_EQ(store.ActiveLines().size(), 6236u);
    // The merged line is built from the separated data.
    EXPECT_EQ(store.ActiveLine(2), u"وَقَالَ");
    EXPECT_EQ(store.ActiveLine(6236), u"");
    // Verse 1 has two words but only one tag: the missing entry is empty, so the joined tag line
    // ends in a space; with no roots at all the root line is only the separator between two empty
    // entries.
    EXPECT_EQ(store.TagsOfVerse(1), u"/ب/سمي/./ج/ ");
    EXPECT_EQ(store.TagsOfVerse(2), u"");
    EXPECT_EQ(store.RootsOfVerse(1), u" ");
    EXPECT_EQ(store.baseLines(BaseLineList::StandardMerged).size(), 6236u);
    // The verse-end rule holds even when most lines are empty.
    EXPECT_EQ(store.VerseEnds()[6236], static_cast<std::int64_t>(store.WholeText().size()) + 1);
}

} // namespace
} // namespace mizwar
