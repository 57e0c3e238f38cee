#include "sources.h"
#include "word_data.h"

#include <gtest/gtest.h>
#include <string>

namespace mizwar::datagen {
namespace {

// A corpus fixture: TSV lines after the header (LOCATION FORM TAG FEATURES).
std::vector<CorpusWord> corpus(const std::string& lines) {
    return readMorphology("# fixture\nLOCATION\tFORM\tTAG\tFEATURES\n" + lines);
}

std::u16string headOf(const std::u16string& tag) {
    const size_t dot = tag.find(u"/./");
    return tag.substr(1, dot - 1);
}

bool hasCode(const std::u16string& tag, std::u16string_view code) {
    const size_t dot = tag.find(u"/./");
    return tag.find(u"/" + std::u16string(code) + u"/", dot + 2) != std::u16string::npos;
}

TEST(WordData, HeadsFollowTheDocumentedSplits) {
    const auto words = corpus(
        // ذَٰلِكَ: base + lam + kaf
        "1:1:1:1\tذَٰلِكَ\tDEM\tSEG:STEM|POS:DEM|LEM:*a`lik|GEN:M|NUM:S\n"
        // فَٱرْهَبُونِ: the elided yeh after the protecting nun
        "1:1:2:1\tفَ\tREM\tSEG:PREFIX|POS:REM|AFFIX:f:REM+\n"
        "1:1:2:2\tٱرْهَبُ\tV\tSEG:STEM|POS:V|LEM:rahiba|ROOT:rhb|ASPECT:IMPV|PER:2|GEN:M|NUM:P\n"
        "1:1:2:3\tو\tPRON\tSEG:SUFFIX|POS:PRON|PER:2|GEN:M|NUM:P\n"
        "1:1:2:4\tنِ\tPRON\tSEG:SUFFIX|POS:PRON|PER:1|NUM:S\n"
        // قَالَتْ: the feminine teh of a past-tense verb
        "1:1:3:1\tقَالَتْ\tV\tSEG:STEM|POS:V|LEM:qaAla|ROOT:qwl|ASPECT:PERF|PER:3|GEN:F|NUM:S\n"
        // يَوْمَئِذٍ: a fused base
        "1:1:4:1\tيَوْمَئِذٍ\tT\tSEG:STEM|POS:T|LEM:yawoma}i*|ROOT:ywm\n"
        // لِلَّهِ: "ال" split from Allah
        "1:1:5:1\tلِ\tP\tSEG:PREFIX|POS:P|AFFIX:l:P+\n"
        "1:1:5:2\tلَّهِ\tPN\tSEG:STEM|POS:PN|LEM:{ll~ah|ROOT:Alh|CASE:GEN\n"
        // يَقْتَتِلَانِ: the dual ending
        "1:1:6:1\tيَقْتَتِلَ\tV\tSEG:STEM|POS:V|LEM:{qotatala|ROOT:qtl|ASPECT:IMPF|VF:VIII|PER:3|"
        "GEN:M|NUM:D\n"
        "1:1:6:2\tانِ\tPRON\tSEG:SUFFIX|POS:PRON|PER:3|NUM:D\n"
        // وَٱلتِّينِ: the oath waw keeps its fatha
        "1:1:7:1\tوَ\tP\tSEG:PREFIX|POS:P|AFFIX:w:P+\n"
        "1:1:7:2\tٱل\tDET\tSEG:PREFIX|POS:DET|AFFIX:Al+\n"
        "1:1:7:3\tتِّينِ\tN\tSEG:STEM|POS:N|LEM:tiyn|ROOT:tyn|GEN:M|CASE:GEN\n"
        // هَٰذَا: ha of attention
        "1:1:8:1\tهَٰذَا\tDEM\tSEG:STEM|POS:DEM|LEM:ha`*aA|GEN:M|NUM:S\n"
        // كُلَّمَا: a fused base whose stem has a root
        "1:1:9:1\tكُلَّمَا\tT\tSEG:STEM|POS:T|LEM:kul~amaA|ROOT:kll\n"
        // فَٱلَّذِينَ tagged conditional: the article split as for the relative
        "1:1:10:1\tفَ\tREM\tSEG:PREFIX|POS:REM|AFFIX:f:REM+\n"
        "1:1:10:2\tٱلَّذِينَ\tCOND\tSEG:STEM|POS:COND|LEM:{l~a*iY|GEN:M|NUM:P\n"
        "1:1:11:1\tٱلَّذِينَ\tREL\tSEG:STEM|POS:REL|LEM:{l~a*iY|GEN:M|NUM:P\n");
    const WordDataBuilder builder(words);
    struct Case {
        size_t word;
        std::u16string head, root;
    };
    const Case cases[] = {
        {0, u"ذا/لْ/كْ", u"ذلك"},    {1, u"ف/رهب/وْ/نِ/ي", u"رهب"}, {2, u"قول/تْ", u"قول"},
        {3, u"يوم/إذ", u"يوم/إذ"}, {4, u"ل/ال/اله", u"اله"},    {5, u"قتل/ا/نِ", u"قتل"},
        {6, u"وَ/ال/تين", u"تين"},  {7, u"هَا/ذا", u"هذا"},       {8, u"كلل/ما", u"كلل/ما"},
        {9, u"ف/ال/ذى", u"الذى"},  {10, u"ال/ذى", u"الذى"},
    };
    for (const auto& c : cases) {
        const WordEntry e = builder.build(words[c.word]);
        EXPECT_EQ(headOf(e.tag), c.head) << c.word;
        EXPECT_EQ(e.root, c.root) << c.word;
    }
}

TEST(WordData, CodesStateWhatTheCorpusSays) {
    const auto words = corpus(
        "1:1:1:1\tفَ\tREM\tSEG:PREFIX|POS:REM|AFFIX:f:REM+\n"
        "1:1:1:2\tٱرْهَبُ\tV\tSEG:STEM|POS:V|LEM:rahiba|ROOT:rhb|ASPECT:IMPV|PER:2|GEN:M|NUM:P\n"
        "1:1:1:3\tو\tPRON\tSEG:SUFFIX|POS:PRON|PER:2|GEN:M|NUM:P\n"
        "1:1:1:4\tنِ\tPRON\tSEG:SUFFIX|POS:PRON|PER:1|NUM:S\n"
        "1:1:2:1\tرَحِيمٌ\tADJ\tSEG:STEM|POS:ADJ|LEM:raHiym|ROOT:rHm|GEN:M|NUM:S|CASE:NOM|"
        "STATE:INDEF\n");
    const WordDataBuilder builder(words);
    const std::u16string verb = builder.build(words[0]).tag;
    for (const auto* code : {u"فع", u"مر", u"جد", u"ضم", u"مت", u"ي2", u"سق", u"سق1", u"لق", u"لق3",
                             u"ج5", u"طب", u"جع", u"ذك"})
        EXPECT_TRUE(hasCode(verb, code)) << std::string(code, code + 0);
    EXPECT_FALSE(hasCode(verb, u"سم"));
    EXPECT_FALSE(hasCode(verb, u"بع")); // an imperative is neither active nor passive
    const std::u16string adjective = builder.build(words[1]).tag;
    for (const auto* code : {u"سم", u"كر", u"رح", u"رد", u"سق0", u"لق0", u"ج1"})
        EXPECT_TRUE(hasCode(adjective, code));
    EXPECT_FALSE(hasCode(adjective, u"عف"));
    EXPECT_FALSE(hasCode(adjective, u"ذك")); // gender codes are the verbs' only
    EXPECT_EQ(adjective.substr(0, 7), u"/رحم/./");
}

TEST(WordData, LemmasThatReadAlikeKeepTheirVowels) {
    const auto words = corpus("1:1:1:1\tمِنْ\tP\tSEG:STEM|POS:P|LEM:min\n"
                              "1:1:2:1\tمَن\tREL\tSEG:STEM|POS:REL|LEM:man\n"
                              "1:1:3:1\tإِنَّ\tACC\tSEG:STEM|POS:ACC|LEM:<in~\n"
                              "1:1:4:1\tهُمْ\tPRON\tSEG:STEM|POS:PRON|PER:3|GEN:M|NUM:P\n");
    const WordDataBuilder builder(words);
    EXPECT_EQ(builder.build(words[0]).root, u"مِن");
    EXPECT_EQ(builder.build(words[1]).root, u"مَن");
    EXPECT_EQ(builder.build(words[2]).root, u"إنّ"); // the shadda always stays
    EXPECT_EQ(builder.build(words[3]).root, u"هم"); // no lemma: the written form
}

TEST(WordData, MalformedMorphologyIsRefused) {
    EXPECT_THROW(corpus("1:1:1\tمِنْ\tP\tSEG:STEM\n"), std::runtime_error);
    EXPECT_THROW(corpus("1:1:1:1\tمِنْ\tP\tSEG\n"), std::runtime_error);
}

} // namespace
} // namespace mizwar::datagen
