/*
 * Tests the data generation pipeline on a two-verse fixture made of an Uthmani text, a simple text
 * and a morphology excerpt. It checks the waw-separated lists, the word counts, the tags and the
 * roots that generateCarriedData derives from that fixture. It also checks that mismatched sources
 * are refused, that repeated runs give identical output, and the interrogative-ma join and split
 * helpers. Finally, it checks verifySources against a temporary folder whose README lists each
 * file's SHA-256.
 */
#include "output_files.h"
#include "pipeline.h"
#include "sha256.h"
#include "sources.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace mizwar::datagen {
namespace {

// Each source holds the same two verses. The morphology has a header line, then one row per
// segment located surah:verse:word:segment, so six words in all.
SourceTexts fixture() {
    SourceTexts s;
    s.uthmani = {u"وَقَالُوا۟ مَا لَكُمْ", u"يَٰٓأَيُّهَا ٱلنَّاسُ وَٱتَّقُوا۟"};
    s.simple = {u"وَقَالُوا مَا لَكُمْ ۚ", u"يَا أَيُّهَا النَّاسُ وَاتَّقُوا"};
    s.corpus = readMorphology(
        "LOCATION\tFORM\tTAG\tFEATURES\n"
        "1:1:1:1\tوَ\tCONJ\tSEG:PREFIX|POS:CONJ|AFFIX:w:CONJ+\n"
        "1:1:1:2\tقَالُ\tV\tSEG:STEM|POS:V|LEM:qaAla|ROOT:qwl|ASPECT:PERF|PER:3|GEN:M|NUM:P\n"
        "1:1:1:3\tوا۟\tPRON\tSEG:SUFFIX|POS:PRON|PER:3|GEN:M|NUM:P\n"
        "1:1:2:1\tمَا\tINTG\tSEG:STEM|POS:INTG|LEM:maA\n"
        "1:1:3:1\tلَ\tP\tSEG:STEM|POS:P|LEM:l\n"
        "1:1:3:2\tكُمْ\tPRON\tSEG:SUFFIX|POS:PRON|PER:2|GEN:M|NUM:P\n"
        "1:2:1:1\tيَٰٓ\tVOC\tSEG:PREFIX|POS:VOC|AFFIX:ya+\n"
        "1:2:1:2\tأَيُّهَا\tN\tSEG:STEM|POS:N|LEM:>ay~uhaA|CASE:NOM\n"
        "1:2:2:1\tٱل\tDET\tSEG:PREFIX|POS:DET|AFFIX:Al+\n"
        "1:2:2:2\tنَّاسُ\tN\tSEG:STEM|POS:N|LEM:naAs|ROOT:nws|CASE:NOM\n"
        "1:2:3:1\tوَ\tCONJ\tSEG:PREFIX|POS:CONJ|AFFIX:w:CONJ+\n"
        "1:2:3:2\tٱتَّقُ\tV\tSEG:STEM|POS:V|LEM:{t~aqaY|ROOT:wqy|ASPECT:IMPV|VF:VIII|PER:2|"
        "GEN:M|NUM:P\n"
        "1:2:3:3\tوا۟\tPRON\tSEG:SUFFIX|POS:PRON|PER:2|GEN:M|NUM:P\n");
    return s;
}

TEST(Pipeline, SeparatesTheWawInBothTextsAndGivesOneEntryPerWord) {
    const GeneratedData d = generateCarriedData(fixture());
    EXPECT_EQ(d.lists.uthmaniSeparated,
              (std::vector<std::u16string>{u"وَ قَالُوا مَا لَكُمْ", u"يَٰأَيُّهَا النَّاسُ وَ اتَّقُوا"}));
    EXPECT_EQ(d.lists.standardSeparated,
              (std::vector<std::u16string>{u"وَ قَالُوا مَا لَكُمْ", u"يَا أَيُّهَا النَّاسُ وَ اتَّقُوا"}));
    // Uthmani has 3+3 words merged; splitting off the two standalone waws gives 8, one per split.
    EXPECT_EQ(d.uthmani.wordsMerged, 6);
    EXPECT_EQ(d.uthmani.wordsSeparated, 8);
    EXPECT_EQ(d.uthmani.wawSplits, 2);
    // The standard text has 4+4 tokens, but its pause sign is dropped (droppedTokens 1), leaving 7
    // merged and 9 once both waws split.
    EXPECT_EQ(d.standard.wordsMerged, 7);
    EXPECT_EQ(d.standard.wordsSeparated, 9);
    EXPECT_EQ(d.standard.wawUnplaced, 0);
    EXPECT_EQ(d.standard.droppedTokens, 1);
    // There is one tag per corpus word, six in all, although the standard text has seven words:
    // its يا and أيها pair with one Uthmani word.
    ASSERT_EQ(d.lists.tags.size(), 6u);
    // Only the head up to and including `/./` is compared; the grammatical codes after it are not
    // checked here.
    EXPECT_EQ(d.lists.tags[0].substr(0, 12), u"/و/قول/وْ/./");
    EXPECT_EQ(d.lists.tags[3].substr(0, 13), u"/يا/أي/هَا/./");
    EXPECT_EQ(d.lists.roots,
              (std::vector<std::u16string>{u"قول", u"ما", u"ل", u"أي", u"نوس", u"وقي"}));
    EXPECT_EQ(d.words.tagsStartingWaw, 2);
    EXPECT_EQ(d.lists.interrogativeMaLines.size(), 116u);
}

TEST(Pipeline, SourcesThatDoNotFitTogetherAreRefused) {
    SourceTexts s = fixture();
    // An extra word with no corpus segments makes the texts and the morphology disagree, so
    // generation throws.
    s.uthmani[0] = u"وَقَالُوا۟ مَا لَكُمْ إِذًا"; // a word the corpus does not cover
    EXPECT_THROW(generateCarriedData(s), std::runtime_error);
    s = fixture();
    // The simple text now has one verse fewer than the Uthmani text.
    s.simple.pop_back();
    EXPECT_THROW(generateCarriedData(s), std::runtime_error);
}

TEST(Pipeline, SameInputSameOutput) {
    const auto a = generateCarriedData(fixture());
    const auto b = generateCarriedData(fixture());
    // The two runs are compared through their UTF-8 serialisation, so any difference in tag order
    // or content fails.
    EXPECT_EQ(linesToUtf8(a.lists.tags, false), linesToUtf8(b.lists.tags, false));
    // Passing true makes linesToUtf8 begin with the UTF-8 byte order mark EF BB BF.
    EXPECT_EQ(linesToUtf8(a.lists.uthmaniSeparated, true).substr(0, 3), "\xEF\xBB\xBF");
}

TEST(InterrogativeMa, JoinAndSplitByRule) {
    // Word indices count from 0: word 1 (مَا) is joined to the word after it. Below, index 1 is
    // the last word, so there is nothing to join and it throws.
    EXPECT_EQ(joinAfterWord(u"وَ مَا لَكُمْ لَا", 1), u"وَ مَالَكُمْ لَا");
    // Word 0 فَمَالِ is split before its final lam. A word without that ma+lam shape throws.
    EXPECT_EQ(splitMaLam(u"فَمَالِ هَٰؤُلَاءِ الْقَوْمِ", 0), u"فَمَا لِ هَٰؤُلَاءِ الْقَوْمِ");
    EXPECT_THROW(joinAfterWord(u"قَالَ مَا", 1), std::runtime_error);
    EXPECT_THROW(splitMaLam(u"قَالَ", 0), std::runtime_error);
}

class SourceCheck : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / "mizwar_datagen_sources";
        // Any leftovers from an earlier run are removed before the folder is rebuilt, so each test
        // starts from the same two files.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "a");
        std::ofstream(folder_ / "a" / "text.txt", std::ios::binary) << "abc";
        // The README lists the digest, two spaces and the relative path inside a fenced block. Its
        // digest matches the file's content "abc".
        std::ofstream(folder_ / "README.md", std::ios::binary)
            << "# list\n```\n"
            << sha256Hex("abc") << "  a/text.txt\n```\n";
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_;
};

TEST_F(SourceCheck, AcceptsTheListedVersion) {
    EXPECT_NO_THROW(verifySources(folder_, {"a/text.txt"}));
}

TEST_F(SourceCheck, StopsOnAMissingOrChangedFile) {
    try {
        // A requested path that does not exist must raise an error whose message contains
        // "missing".
        verifySources(folder_, {"a/other.txt"});
        FAIL() << "a missing file was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("missing"), std::string::npos);
    }
    // Rewriting the file's content no longer matches the listed digest, so verification must
    // report that the file "differs".
    std::ofstream(folder_ / "a" / "text.txt", std::ios::binary) << "abd";
    try {
        verifySources(folder_, {"a/text.txt"});
        FAIL() << "a changed file was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("differs"), std::string::npos);
    }
}

} // namespace
} // namespace mizwar::datagen
