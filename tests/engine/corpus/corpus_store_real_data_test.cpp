// The corpus rules on the text the program carries. Where figures of the text are expected, ours
// come from the data report datagen writes when it makes the carried data (Tanzil Uthmani and
// Simple 1.0.2, Quranic Arabic Corpus morphology 0.4): Tanzil writes 37:130 as two words where the
// corpus has one, so both Uthmani word counts are 2 lower than the expected ones (77,430 merged,
// 86,965 separated against 77,432 and 86,967), the standard text is 2 lower too (77,797 against
// 77,799), the waw splits agree (9,535), and the merged Uthmani `WholeText` has 688,363 characters
// against 688,277 (different treatment of small letters).

#include "corpus/corpus_store.h"
#include "corpus/interrogative_ma.h"
#include "corpus/line_transforms.h"
#include "counting/counting_primitives.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace mizwar {
namespace {

std::int64_t wordsOf(const std::vector<std::u16string>& lines) {
    std::int64_t words = 0;
    for (const auto& line : lines)
        words += wordsOfLine(line);
    return words;
}

class CarriedCorpus : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        store_ = std::make_unique<CorpusStore>(CorpusStore::fromEmbeddedData());
    }
    static void TearDownTestSuite() { store_.reset(); }
    static const CorpusStore& store() { return *store_; }

private:
    static inline std::unique_ptr<CorpusStore> store_;
};

TEST_F(CarriedCorpus, MergeWawGivesTheWordCountsOfOurData) {
    const auto& s = store();
    EXPECT_EQ(s.baseLines(BaseLineList::UthmaniSeparated).size(), 6236u);
    EXPECT_EQ(s.baseLines(BaseLineList::UthmaniMerged).size(), 6236u);
    EXPECT_EQ(wordsOf(s.baseLines(BaseLineList::UthmaniMerged)), 77430);
    EXPECT_EQ(wordsOf(s.baseLines(BaseLineList::UthmaniSeparated)), 86965);
    EXPECT_EQ(wordsOf(s.baseLines(BaseLineList::StandardMerged)), 77797);
    EXPECT_EQ(wordsOf(s.baseLines(BaseLineList::StandardSeparated)), 87332);
    // One tag string and one root per merged Uthmani word.
    EXPECT_EQ(s.MergedTags().size(), 77430u);
    EXPECT_EQ(s.MergedRoots().size(), 77430u);
    EXPECT_EQ(s.WholeText().size(), 688363u);
}

TEST_F(CarriedCorpus, TheLastVerseAndALineThatBeginsWithWaw) {
    const auto& s = store();
    EXPECT_EQ(s.baseLines(BaseLineList::UthmaniSeparated)[6235], u"مِنَ الْجِنَّةِ وَ النَّاسِ");
    EXPECT_EQ(s.ActiveLine(6236), u"مِنَ الْجِنَّةِ وَالنَّاسِ");
    // 2:4 begins with "وَ ": the character before its waw is a line break.
    EXPECT_TRUE(s.baseLines(BaseLineList::UthmaniSeparated)[10].starts_with(u"وَ الَّذِينَ"));
    EXPECT_TRUE(s.ActiveLine(11).starts_with(u"وَالَّذِينَ"));
}

TEST_F(CarriedCorpus, FoldingKeepsTheWordDivision) {
    const auto& s = store();
    for (std::size_t i = 0; i < 6236; ++i) {
        ASSERT_EQ(wordsOfLine(s.baseLines(BaseLineList::FirstScriptMerged)[i]),
                  wordsOfLine(s.baseLines(BaseLineList::UthmaniMerged)[i]))
            << i + 1;
        ASSERT_EQ(wordsOfLine(s.baseLines(BaseLineList::FirstScriptSeparated)[i]),
                  wordsOfLine(s.baseLines(BaseLineList::UthmaniSeparated)[i]))
            << i + 1;
    }
}

TEST_F(CarriedCorpus, SeparatedTagsMatchTheSeparatedWords) {
    const auto& s = store();
    EXPECT_EQ(s.SeparatedTags().size(), 86965u);
    EXPECT_EQ(s.SeparatedRoots().size(), 86965u);
    for (const auto waw : {WawMode::Merged, WawMode::Separated}) {
        const auto& lines = waw == WawMode::Merged ? s.baseLines(BaseLineList::UthmaniMerged)
                                                   : s.baseLines(BaseLineList::UthmaniSeparated);
        const auto tagLines = s.verseTagLines(waw);
        const auto rootLines = s.verseRootLines(waw);
        for (std::size_t i = 0; i < 6236; ++i) {
            ASSERT_EQ(wordsOfLine(tagLines[i]), wordsOfLine(lines[i])) << i + 1;
            ASSERT_EQ(wordsOfLine(rootLines[i]), wordsOfLine(lines[i])) << i + 1;
        }
    }
    // The last separated tag of the last verse belongs to "النَّاسِ", after the waw's own entry.
    EXPECT_EQ(s.SeparatedRoots()[s.SeparatedRoots().size() - 2], u"و");
}

TEST_F(CarriedCorpus, IndexesAndCounts) {
    const auto& s = store();
    EXPECT_EQ(s.SurahLabel(8), u"002-البقرة");
    EXPECT_EQ(s.VerseInSurah(8), 1);
    EXPECT_EQ(s.VerseInSurah(6236), 6);
    EXPECT_EQ(s.VerseEnds()[6236], static_cast<std::int64_t>(s.WholeText().size()) + 1);
    // 2:1 "الم" counts exactly 3 letters while the basmala is off.
    EXPECT_EQ(s.CorpusCounts().verses[7].letters, 3);
    EXPECT_EQ(s.RunningCounts().surahs[113].wordsUpTo, 77430);
    EXPECT_EQ(s.RunningCounts().verses[6235].lettersUpTo,
              CountLetters(s.WholeText(), s.countingOptions()));
    EXPECT_EQ(s.CorpusCounts().surahs[0].words, 29);
}

TEST(CarriedCorpusOptions, BasmalaRoundTripInTheUthmaniText) {
    CorpusStore store = CorpusStore::fromEmbeddedData();
    const auto merged = store.mergedLines();
    const auto separated = store.separatedLines();
    const auto tags = store.TagsOfSurah(2);

    ASSERT_TRUE(store.SetBasmala(true).changed);
    const std::u16string basmala = merged[0] + u" ";
    EXPECT_EQ(store.ActiveLine(8), basmala + u"الم");
    EXPECT_NE(store.CorpusCounts().verses[7].letters, 3);
    for (const SurahNo s : {95, 97}) {
        const std::u16string& line = store.ActiveLine(CorpusTables::FirstVerseOf(s));
        EXPECT_EQ(line.substr(0, 2), u"ب\u0651") << s;
        EXPECT_EQ(line.substr(2, basmala.size() - 1), basmala.substr(1)) << s;
    }
    EXPECT_EQ(store.ActiveLine(CorpusTables::FirstVerseOf(9)), merged[1235]);
    EXPECT_EQ(store.RunningCounts().surahs[113].wordsUpTo, 77430 + 112 * 4);
    EXPECT_TRUE(store.TagsOfSurah(2).starts_with(store.verseTagLines(WawMode::Merged)[0] + u" "));
    EXPECT_FALSE(store.SetBasmala(true).changed);

    ASSERT_TRUE(store.SetBasmala(false).changed);
    EXPECT_EQ(store.mergedLines(), merged);
    EXPECT_EQ(store.separatedLines(), separated);
    EXPECT_EQ(store.TagsOfSurah(2), tags);
    EXPECT_EQ(store.CorpusCounts().verses[7].letters, 3);
}

TEST(CarriedCorpusOptions, InterrogativeMaWithoutMarksInRenderingFour) {
    CorpusOptions options;
    options.rendering = TextRendering::UthmaniWithoutMarks;
    CorpusStore store = CorpusStore::fromEmbeddedData(options);
    ASSERT_EQ(store.interrogativeMaLines().size(), 116u);
    store.SetInterrogativeMa(InterrogativeMaMode::Joined);
    const auto verses = InterrogativeMaTable::verses(InterrogativeMaMode::Joined);
    for (std::size_t k = 0; k < verses.size(); ++k) {
        const std::u16string& line = store.ActiveLine(verses[k]);
        EXPECT_EQ(line, StripMarks(store.interrogativeMaLines()[k])) << verses[k];
        EXPECT_FALSE(HasDiacritic(line)) << verses[k];
    }
    // The standard orthography does not offer the modes.
    store.SetRendering(TextRendering::Standard);
    EXPECT_FALSE(store.interrogativeMaOffered());
    EXPECT_EQ(store.mergedLines(), store.baseLines(BaseLineList::StandardMerged));
}

// The marked lines of an unmarked rendering are the lines of its marked rendering under the same
// options, and hold the same words as the unmarked lines.
TEST(CarriedCorpusOptions, MarkedLinesAreTheMarkedRenderingsLines) {
    struct Case {
        TextRendering rendering, marked;
        WawMode waw;
        InterrogativeMaMode ma;
        bool basmala;
    };
    const Case cases[] = {
        {TextRendering::UthmaniWithoutMarks, TextRendering::Uthmani, WawMode::Merged,
         InterrogativeMaMode::Joined, true},
        {TextRendering::UthmaniWithoutMarks, TextRendering::Uthmani, WawMode::Separated,
         InterrogativeMaMode::Separated, false},
        {TextRendering::FirstScript, TextRendering::Uthmani, WawMode::Merged,
         InterrogativeMaMode::AsStored, true},
        {TextRendering::StandardWithoutMarks, TextRendering::Standard, WawMode::Separated,
         InterrogativeMaMode::AsStored, true},
        {TextRendering::Uthmani, TextRendering::Uthmani, WawMode::Merged,
         InterrogativeMaMode::Joined, true},
    };
    // Words as runs of characters between spaces.
    const auto words = [](std::u16string_view line) {
        std::size_t n = 0;
        bool in = false;
        for (char16_t c : line) {
            n += c != u' ' && !in ? 1 : 0;
            in = c != u' ';
        }
        return n;
    };
    for (const Case& c : cases) {
        CorpusOptions options{c.rendering, c.waw, c.ma, c.basmala};
        const CorpusStore store = CorpusStore::fromEmbeddedData(options);
        options.rendering = c.marked;
        const CorpusStore marked = CorpusStore::fromEmbeddedData(options);
        const std::vector<std::u16string> lines = store.MarkedLines();
        ASSERT_EQ(lines, marked.ActiveLines()) << static_cast<char>(renderingCode(c.rendering));
        for (std::size_t v = 0; v < lines.size(); ++v)
            ASSERT_EQ(words(lines[v]), words(store.ActiveLines()[v])) << v + 1;
    }
}

} // namespace
} // namespace mizwar

namespace mizwar {
namespace {

// The texts of a verse's word entries hold every entry (each lies inside one of them), in both
// waw modes, with and without the basmala, for the tags and the roots; and they are hardly
// longer than the entries, so that looking through them costs no more than reading the entries.
TEST(CarriedCorpusOptions, TheWordTextsOfAVerseHoldEachOfItsEntries) {
    for (const WawMode waw : {WawMode::Merged, WawMode::Separated})
        for (const bool basmala : {false, true}) {
            CorpusOptions options;
            options.waw = waw;
            options.basmala = basmala;
            const CorpusStore store = CorpusStore::fromEmbeddedData(options);
            for (const bool roots : {false, true}) {
                std::vector<std::u16string_view> entries, texts;
                for (VerseNo v = 1; v <= kVerseTotal; ++v) {
                    entries.clear();
                    texts.clear();
                    store.appendWordEntriesOfVerse(roots, v, entries);
                    store.appendWordTextsOfVerse(roots, v, texts);
                    std::size_t entryLength = 0, textLength = 0;
                    for (const std::u16string_view e : entries) {
                        entryLength += e.size();
                        const bool inside =
                            e.empty() || std::any_of(texts.begin(), texts.end(), [&](auto t) {
                                return !std::less<>{}(e.data(), t.data()) &&
                                       !std::less<>{}(t.data() + t.size(), e.data() + e.size());
                            });
                        ASSERT_TRUE(inside) << "verse " << v << " roots " << roots;
                    }
                    for (const std::u16string_view t : texts)
                        textLength += t.size();
                    ASSERT_LE(textLength, entryLength + 2 * entries.size()) << "verse " << v;
                }
            }
        }
}

} // namespace
} // namespace mizwar
