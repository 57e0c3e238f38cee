// The grammatical codes datagen writes into the tag strings, on short excerpts of the corpus
// morphology and treebank typed in here.
#include "grammar/code_vocabulary.h"
#include "sources.h"
#include "treebank.h"
#include "word_data.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace mizwar::datagen {
namespace {

// Lines of the corpus morphology (LOCATION FORM TAG FEATURES).
const char* const kMorphology =
    "1:1:1:1\tبِ\tP\tSEG:PREFIX|POS:P|AFFIX:bi+\n"
    "1:1:1:2\tسْمِ\tN\tSEG:STEM|POS:N|LEM:{som|ROOT:smw|GEN:M|CASE:GEN\n"
    "1:1:2:1\tٱللَّهِ\tPN\tSEG:STEM|POS:PN|LEM:{ll~ah|ROOT:Alh|CASE:GEN\n"
    "1:1:3:1\tٱل\tDET\tSEG:PREFIX|POS:DET|AFFIX:Al+\n"
    "1:1:3:2\tرَّحْمَٰنِ\tADJ\tSEG:STEM|POS:ADJ|LEM:r~aHoma`n|ROOT:rHm|GEN:M|NUM:S|CASE:GEN\n"
    "1:1:4:1\tٱل\tDET\tSEG:PREFIX|POS:DET|AFFIX:Al+\n"
    "1:1:4:2\tرَّحِيمِ\tADJ\tSEG:STEM|POS:ADJ|LEM:r~aHiym|ROOT:rHm|GEN:M|NUM:S|CASE:GEN\n"
    "1:2:1:1\tٱلْ\tDET\tSEG:PREFIX|POS:DET|AFFIX:Al+\n"
    "1:2:1:2\tحَمْدُ\tN\tSEG:STEM|POS:N|LEM:Hamod|ROOT:Hmd|GEN:M|CASE:NOM\n"
    "1:2:2:1\tلِ\tP\tSEG:PREFIX|POS:P|AFFIX:l:P+\n"
    "1:2:2:2\tلَّهِ\tPN\tSEG:STEM|POS:PN|LEM:{ll~ah|ROOT:Alh|CASE:GEN\n"
    "1:2:3:1\tرَبِّ\tN\tSEG:STEM|POS:N|LEM:rab~|ROOT:rbb|GEN:M|CASE:GEN\n"
    "1:2:4:1\tٱلْ\tDET\tSEG:PREFIX|POS:DET|AFFIX:Al+\n"
    "1:2:4:2\tعَٰلَمِينَ\tN\tSEG:STEM|POS:N|LEM:Ea`lamiyn|ROOT:Elm|GEN:M|NUM:P|CASE:GEN\n"
    "1:5:1:1\tإِيَّاكَ\tPRON\tSEG:STEM|POS:PRON|LEM:<iy~aA|PER:2|GEN:M|NUM:S\n"
    "1:5:2:1\tنَعْبُدُ\tV\tSEG:STEM|POS:V|LEM:Eabada|ROOT:Ebd|ASPECT:IMPF|PER:1|NUM:P\n"
    "2:5:2:1\tعَلَىٰ\tP\tSEG:STEM|POS:P|LEM:EalaY`\n"
    "2:5:3:1\tهُدًى\tN\tSEG:STEM|POS:N|LEM:hudFY|ROOT:hdy|GEN:M|CASE:GEN|STATE:INDEF\n"
    "2:5:4:1\tمِّن\tP\tSEG:STEM|POS:P|LEM:min\n"
    "2:5:5:1\tرَّبِّ\tN\tSEG:STEM|POS:N|LEM:rab~|ROOT:rbb|GEN:M|CASE:GEN\n"
    "2:5:5:2\tهِمْ\tPRON\tSEG:SUFFIX|POS:PRON|PER:3|GEN:M|NUM:P\n"
    "2:6:1:1\tإِنَّ\tACC\tSEG:STEM|POS:ACC|LEM:<in~|SP:<in~\n"
    "2:6:2:1\tٱلَّذِينَ\tREL\tSEG:STEM|POS:REL|LEM:{l~a*iY|GEN:M|NUM:P\n"
    "2:6:3:1\tكَفَرُ\tV\tSEG:STEM|POS:V|LEM:kafara|ROOT:kfr|ASPECT:PERF|PER:3|GEN:M|NUM:P\n"
    "2:6:3:2\tوا۟\tPRON\tSEG:SUFFIX|POS:PRON|PER:3|GEN:M|NUM:P\n"
    "2:8:4:1\tيَقُولُ\tV\tSEG:STEM|POS:V|LEM:qaAla|ROOT:qwl|ASPECT:IMPF|PER:3|GEN:M|NUM:S\n"
    "2:23:1:1\tوَ\tREM\tSEG:PREFIX|POS:REM|AFFIX:w:REM+\n"
    "2:23:1:2\tإِن\tCOND\tSEG:STEM|POS:COND|LEM:<in\n"
    "2:28:6:1\tفَ\tCONJ\tSEG:PREFIX|POS:CONJ|AFFIX:f:CONJ+\n"
    "2:28:6:2\tأَحْيَٰ\tV\tSEG:STEM|POS:V|LEM:>aHoyaA|ROOT:Hyy|ASPECT:PERF|VF:IV|PER:3|GEN:M|"
    "NUM:S\n"
    "2:28:6:3\tكُمْ\tPRON\tSEG:SUFFIX|POS:PRON|PER:2|GEN:M|NUM:P\n"
    "2:28:7:1\tثُمَّ\tCONJ\tSEG:STEM|POS:CONJ|LEM:vum~\n"
    "2:28:8:1\tيُمِيتُ\tV\tSEG:STEM|POS:V|LEM:>amaAta|ROOT:mwt|ASPECT:IMPF|VF:IV|PER:3|GEN:M|"
    "NUM:S\n"
    "2:28:8:2\tكُمْ\tPRON\tSEG:SUFFIX|POS:PRON|PER:2|GEN:M|NUM:P\n"
    "2:30:2:1\tقَالَ\tV\tSEG:STEM|POS:V|LEM:qaAla|ROOT:qwl|ASPECT:PERF|PER:3|GEN:M|NUM:S\n"
    "2:40:12:1\tوَ\tCONJ\tSEG:PREFIX|POS:CONJ|AFFIX:w:CONJ+\n"
    "2:40:12:2\tإِيَّٰىَ\tPRON\tSEG:STEM|POS:PRON|LEM:<iy~aA|PER:1|NUM:S\n"
    "2:40:13:1\tفَ\tCONJ\tSEG:PREFIX|POS:CONJ|AFFIX:f:CONJ+\n"
    "2:40:13:2\tٱرْهَبُ\tV\tSEG:STEM|POS:V|LEM:yarohabu|ROOT:rhb|ASPECT:IMPV|PER:2|GEN:M|NUM:P\n"
    "2:40:13:3\tو\tPRON\tSEG:SUFFIX|POS:PRON|PER:2|GEN:M|NUM:P\n"
    "2:40:13:4\tنِ\tPRON\tSEG:SUFFIX|POS:PRON|PER:1|NUM:S\n"
    "2:41:4:1\tمُصَدِّقًا\tN\tSEG:STEM|POS:N|LEM:muSad~iq|ROOT:Sdq|DERIV:PCPL|VOICE:ACT|VF:II|"
    "GEN:M|CASE:ACC|STATE:INDEF\n"
    "2:52:7:1\tلَعَلَّ\tACC\tSEG:STEM|POS:ACC|LEM:laEal~|SP:<in~\n"
    "2:52:7:2\tكُمْ\tPRON\tSEG:SUFFIX|POS:PRON|PER:2|GEN:M|NUM:P\n"
    "2:182:2:1\tخَافَ\tV\tSEG:STEM|POS:V|LEM:xaAfa|ROOT:xwf|ASPECT:PERF|PER:3|GEN:M|NUM:S\n"
    "2:132:6:1\tيَٰ\tVOC\tSEG:PREFIX|POS:VOC|AFFIX:ya+\n"
    "2:132:6:2\tبَنِىَّ\tN\tSEG:STEM|POS:N|LEM:bunaY~|ROOT:bny|GEN:M|NUM:P|CASE:ACC\n"
    "2:132:6:3\t\tPRON\tSEG:SUFFIX|POS:PRON|PER:1|NUM:S\n"
    "2:187:2:1\tلَ\tP\tSEG:PREFIX|POS:P|AFFIX:l:P+\n"
    "2:187:2:2\tكُمْ\tPRON\tSEG:STEM|POS:PRON|PER:2|GEN:M|NUM:P\n"
    "2:210:1:1\tهَلْ\tINTG\tSEG:STEM|POS:INTG|LEM:hal\n"
    "2:214:6:1\tلَمَّا\tNEG\tSEG:STEM|POS:NEG|LEM:l~am~aA\n"
    "2:228:25:1\tفِى\tP\tSEG:STEM|POS:P|LEM:fiY\n"
    "2:228:26:1\tذَٰلِكَ\tDEM\tSEG:STEM|POS:DEM|LEM:*a`lik|GEN:M|NUM:S\n"
    "2:229:18:1\tيَخَافَ\tV\tSEG:STEM|POS:V|LEM:xaAfa|ROOT:xwf|ASPECT:IMPF|MOOD:SUBJ|PER:3|GEN:M|"
    "NUM:D\n"
    "2:229:18:2\tآ\tPRON\tSEG:SUFFIX|POS:PRON|PER:3|GEN:M|NUM:D\n"
    "2:255:42:1\tكُرْسِيُّ\tN\tSEG:STEM|POS:N|LEM:kurosiy~|ROOT:krs|GEN:M|CASE:NOM\n"
    "2:255:42:2\tهُ\tPRON\tSEG:SUFFIX|POS:PRON|PER:3|GEN:M|NUM:S\n"
    "3:3:10:1\tٱل\tDET\tSEG:PREFIX|POS:DET|AFFIX:Al+\n"
    "3:3:10:2\tتَّوْرَىٰةَ\tPN\tSEG:STEM|POS:PN|LEM:t~aworaY`p|CASE:ACC\n"
    "3:31:6:1\tفَ\tRSLT\tSEG:PREFIX|POS:RSLT|AFFIX:f:RSLT+\n"
    "3:31:6:2\tٱتَّبِعُ\tV\tSEG:STEM|POS:V|LEM:{t~abaEa|ROOT:tbE|ASPECT:IMPV|VF:VIII|PER:2|GEN:M|NUM:"
    "P\n"
    "3:31:6:3\tو\tPRON\tSEG:SUFFIX|POS:PRON|PER:2|GEN:M|NUM:P\n"
    "3:31:6:4\tنِى\tPRON\tSEG:SUFFIX|POS:PRON|PER:1|NUM:S\n"
    "3:40:8:1\tبَلَغَ\tV\tSEG:STEM|POS:V|LEM:balaga|ROOT:blg|ASPECT:PERF|PER:3|GEN:M|NUM:S\n"
    "3:40:8:2\tنِىَ\tPRON\tSEG:SUFFIX|POS:PRON|PER:1|NUM:S\n"
    "3:26:2:1\tٱللَّهُ\tPN\tSEG:STEM|POS:PN|LEM:{ll~ahum~a|ROOT:Alh|CASE:ACC\n"
    "3:26:2:2\tمَّ\tVOC\tSEG:SUFFIX|POS:VOC|AFFIX:+VOC\n"
    "4:4:13:1\tهَنِيٓـًٔا\tADJ\tSEG:STEM|POS:ADJ|LEM:haniy^_#|ROOT:hnA|GEN:M|CASE:ACC|STATE:INDEF\n"
    "12:46:17:1\tلَّعَلِّ\tACC\tSEG:STEM|POS:ACC|LEM:l~aEal~|SP:<in~\n"
    "12:46:17:2\tىٓ\tPRON\tSEG:SUFFIX|POS:PRON|PER:1|NUM:S\n"
    "20:12:1:1\tإِنِّ\tACC\tSEG:STEM|POS:ACC|LEM:<in~|SP:<in~\n"
    "20:12:1:2\tىٓ\tPRON\tSEG:SUFFIX|POS:PRON|PER:1|NUM:S\n"
    "20:12:3:1\tرَبُّ\tN\tSEG:STEM|POS:N|LEM:rab~|ROOT:rbb|GEN:M|CASE:NOM\n"
    "20:12:3:2\tكَ\tPRON\tSEG:SUFFIX|POS:PRON|PER:2|GEN:M|NUM:S\n"
    "24:31:75:1\tأَيُّهَ\tN\tSEG:STEM|POS:N|LEM:>ay~uhaA|CASE:NOM\n"
    "48:10:21:1\tعَلَيْ\tP\tSEG:STEM|POS:P|LEM:EalaY`\n"
    "48:10:21:2\tهُ\tPRON\tSEG:SUFFIX|POS:PRON|PER:3|GEN:M|NUM:S\n"
    "98:8:10:1\tخَٰلِدِينَ\tN\tSEG:STEM|POS:N|LEM:xa`lid|ROOT:xld|DERIV:PCPL|VOICE:ACT|GEN:M|"
    "NUM:P|CASE:ACC\n"
    "98:8:12:1\tأَبَدًا\tT\tSEG:STEM|POS:T|LEM:>abadFA|ROOT:Abd|GEN:M|CASE:ACC|STATE:INDEF\n"
    "108:1:1:1\tإِنَّ\tACC\tSEG:STEM|POS:ACC|LEM:<in~|SP:<in~\n"
    "108:1:1:2\tآ\tPRON\tSEG:SUFFIX|POS:PRON|PER:1|NUM:P\n";

// The treebank's graphs of 1:1, 1:2 and the first half of 1:5.
const char* const kTreebank = "-- words\nn1 = V(*)\nn2, n3 = word(1:1:1)\nn4 = word(1:1:2)\n"
                              "n5 = word(1:1:3)\nn6 = word(1:1:4)\n\n-- phrases\n"
                              "n7 = PP(n2 - n3)\n\n-- edges\ngen(n3 - n2)\nlink(n7 - n1)\n"
                              "poss(n4 - n3)\nadj(n5 - n4)\nadj(n6 - n4)\n\ngo\n\n"
                              "-- words\nn1 = word(1:2:1)\nn2 = N(*)\nn3, n4 = word(1:2:2)\n"
                              "n5 = word(1:2:3)\nn6 = word(1:2:4)\n\n-- phrases\n"
                              "n7 = PP(n3 - n4)\n\n-- edges\npred(n2 - n1)\ngen(n4 - n3)\n"
                              "link(n7 - n2)\napp(n5 - n4)\nposs(n6 - n5)\n\ngo\n"
                              "-- words\nn1 = word(1:5:1)\nn2 = word(1:5:2)\nn3 = PRON(نَحْنُ)\n\n"
                              "-- edges\nobj(n1 - n2)\nsubj(n3 - n2)\n\ngo\n";

struct Built {
    std::vector<CorpusWord> words;
    std::map<std::string, WordEntry> byLocation; // "s:v:w"
};

// Builds every word with its neighbours in the verse, as datagen does. Without `treebank` no
// syntactic code is made.
Built buildAll(const Treebank* treebank) {
    Built b;
    b.words =
        readMorphology(std::string("# fixture\nLOCATION\tFORM\tTAG\tFEATURES\n") + kMorphology);
    const WordDataBuilder builder(b.words, treebank);
    for (size_t i = 0; i < b.words.size(); ++i) {
        const CorpusWord& w = b.words[i];
        const auto sameVerse = [&](size_t j) {
            return b.words[j].surah == w.surah && b.words[j].verse == w.verse &&
                   std::abs(b.words[j].word - w.word) == 1;
        };
        WordContext context;
        if (i > 0 && sameVerse(i - 1))
            context.previous = &b.words[i - 1];
        if (i + 1 < b.words.size() && sameVerse(i + 1))
            context.next = &b.words[i + 1];
        context.verseEnd = (w.surah == 2 && w.verse == 40 && w.word == 13);
        const std::string key =
            std::to_string(w.surah) + ":" + std::to_string(w.verse) + ":" + std::to_string(w.word);
        b.byLocation[key] = builder.build(w, context);
    }
    return b;
}

Built buildWithTreebank() {
    static const Treebank tb = Treebank::parse(kTreebank);
    return buildAll(&tb);
}

std::vector<std::u16string> fields(const std::u16string& tag, bool codes) {
    std::vector<std::u16string> out;
    const size_t dot = tag.find(u"/./");
    const std::u16string part = codes ? tag.substr(dot + 3) : tag.substr(1, dot - 1) + u"/";
    size_t start = 0;
    while (start < part.size()) {
        const size_t end = part.find(u'/', start);
        out.push_back(part.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

std::set<std::u16string> codesOf(const std::u16string& tag) {
    const auto f = fields(tag, true);
    return {f.begin(), f.end()};
}

std::u16string headOf(const std::u16string& tag) {
    return tag.substr(0, tag.find(u"/./") + 1);
}

std::string u8(const std::u16string& s) {
    std::string out;
    for (char16_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The four reference tag strings, code for code. The differences the code table decides: the
// treebank has رَبِّ (1:2:3) as بدل (ب50) where the reference has نعت (ب48); the corpus root of
// بِسْمِ is سمو; the verse-final فَٱرْهَبُونِ has a madd before its last letter (د11).
TEST(WordCodes, TheFourReferenceTagsAreReproduced) {
    struct Case {
        const char* where;
        std::u16string tag;
        std::u16string head;
        std::set<std::u16string> missing, extra;
    };
    const Case cases[] = {
        {"1:1:1",
         u"/ب/سمي/./حج/سق/سم/هز1/صف/رد/ج2/سق1/لق0/عر/ب46/جر/سر/أص/ظه/جر1/رض/عف/ع5/ع7/جح/حل/و1/",
         u"/ب/سمو/",
         {},
         {}},
        {"1:2:3",
         u"/ربب/./ع5/سم/صف/رد/ج1/سق0/لق0/عر/ب48/جر/سر/أص/ظه/جر1/رض/عف/جح/حل/و41/",
         u"/ربب/",
         {u"ب48"},
         {u"ب50"}},
        {"2:40:13",
         u"/ف/رهب/وْ/نِ/ي/./د/د1/ضم/مت/ي2/سق/لق/ف5/ج5/سق1/لق3/صر/تمّ/جد/عد/فر/فع/هز1/مر/بن/حن/ظه/"
         u"مت1/مت2/ص13/ص1/صح/سل/ك3/طب/جع/جع1/ذك/",
         u"/ف/رهب/وْ/نِ/ي/",
         {},
         {u"د11"}},
        {"2:28:7", u"/ثم/./حر/بن/فت/أص/ظه/ج1/سق0/لق0/", u"/ثم/", {}, {}},
    };
    const Built b = buildWithTreebank();
    for (const auto& c : cases) {
        const std::u16string& tag = b.byLocation.at(c.where).tag;
        EXPECT_EQ(headOf(tag), c.head) << c.where;
        const std::set<std::u16string> ours = codesOf(tag);
        for (const auto& code : codesOf(c.tag)) {
            if (!c.missing.count(code)) {
                EXPECT_TRUE(ours.count(code)) << c.where << " lacks " << u8(code);
            }
        }
        for (const auto& code : ours) {
            const bool reference = codesOf(c.tag).count(code) != 0;
            EXPECT_TRUE(reference || c.extra.count(code))
                << c.where << " has " << u8(code) << " which the reference has not";
        }
    }
}

TEST(WordCodes, NoHeadSegmentBeginsWithAMark) {
    const Built b = buildWithTreebank();
    for (const auto& [where, e] : b.byLocation)
        for (const auto& seg : fields(e.tag, false)) {
            ASSERT_FALSE(seg.empty()) << where;
            const char16_t c = seg.front();
            EXPECT_FALSE((c >= 0x064B && c <= 0x0652) || c == 0x0670) << where;
        }
    EXPECT_EQ(headOf(b.byLocation.at("2:6:2").tag), u"/ال/ذى/");
    EXPECT_EQ(b.byLocation.at("2:6:2").root, u"الذى");
    EXPECT_EQ(headOf(b.byLocation.at("3:26:2").tag), u"/ال/اله/م/"); // the mim of اللهمّ
    EXPECT_EQ(headOf(b.byLocation.at("24:31:75").tag), u"/أي/هَا/");  // أَيُّهَ without يا
}

// One lemma, one root entry: the corpus writes the article's shadda into some lemmas.
TEST(WordCodes, EachRootEntryIsSpeltOneWay) {
    const Built b = buildWithTreebank();
    EXPECT_EQ(b.byLocation.at("2:52:7").root, u"لعل");
    EXPECT_EQ(b.byLocation.at("12:46:17").root, u"لعل");
    EXPECT_EQ(b.byLocation.at("2:214:6").root, u"لمّا");
    EXPECT_EQ(b.byLocation.at("3:3:10").root, u"تورىة");
}

TEST(WordCodes, AttachedPronounsTakeTheirRoles) {
    struct Case {
        const char* where;
        std::u16string head;
        std::vector<std::u16string> with, without;
    };
    const Case cases[] = {
        // إِنَّآ: «نا» after a doubled nun, the noun of إنّ
        {"108:1:1", u"/إنّ/نا/", {u"مت", u"مت2", u"ص5", u"نا2"}, {u"مت1", u"مت3"}},
        // لَعَلَّكُمْ: the head writes لعل, so «لعل.مت» finds it
        {"2:52:7", u"/لعل/كم/", {u"مت", u"مت2", u"ص5"}, {}},
        // فَأَحْيَاكُمْ: no subject suffix in a 3MS past; كم is the object
        {"2:28:6", u"/ف/حيي/كم/", {u"مت2", u"ص13", u"عد"}, {u"مت1", u"ص1"}},
        // كَفَرُوا: the plural waw is the subject, a silent one
        {"2:6:3", u"/كفر/وْ/", {u"مت1", u"ص1", u"ضي", u"بع"}, {u"ضم1", u"مت2"}},
        // رَبُّكَ: possessive; إِنِّى: the noun of إنّ
        {"20:12:3", u"/ربب/كَ/", {u"مت3", u"ص14", u"رف1"}, {u"ص15"}},
        {"20:12:1", u"/إنّ/ي/", {u"ص5", u"ي1"}, {}},
        // فَٱتَّبِعُونِى: the yeh after the protecting nun is written without a vowel (the kasra is
        // the nun's); بَلَغَنِىَ: with a fatha; يَٰبُنَىَّ: merged into the doubled yeh, not dropped
        {"3:31:6", u"/ف/تبع/وْ/نِ/ي/", {u"ي1", u"ص13"}, {u"ي2", u"ي3"}},
        {"3:40:8", u"/بلغ/نِ/يَ/", {u"ي3", u"ص13"}, {u"ي1", u"ي2"}},
        {"2:132:6", u"/يا/بني/ي/", {u"يّ"}, {u"ي2"}},
        // لَكُمْ: the pronoun after a prefixed preposition, written as the suffix it is
        {"2:187:2", u"/ل/كم/", {u"مت", u"مت3", u"ص15"}, {u"من"}},
    };
    const Built b = buildWithTreebank();
    for (const auto& c : cases) {
        const std::u16string& tag = b.byLocation.at(c.where).tag;
        EXPECT_EQ(headOf(tag), c.head) << c.where;
        const auto codes = codesOf(tag);
        for (const auto& code : c.with)
            EXPECT_TRUE(codes.count(code)) << c.where << " lacks " << u8(code);
        for (const auto& code : c.without)
            EXPECT_FALSE(codes.count(code)) << c.where << " has " << u8(code);
    }
}

TEST(WordCodes, CaseSignsRecitationAndPatterns) {
    struct Case {
        const char* where;
        std::vector<std::u16string> with, without;
    };
    const Case cases[] = {
        // خَٰلِدِينَ: sound masculine plural in the accusative, its sign the yeh
        {"98:8:10", {u"جذ", u"يي", u"فر", u"نص1", u"سف"}, {u"أص", u"جس"}},
        // هُدًى: maqsur, the case estimated; its tanwin before مِّن is assimilated with a ghunna
        {"2:5:3", {u"مق", u"در", u"در1", u"نٌ", u"نن2", u"نن6"}, {u"ظه", u"نن3"}},
        // مِّن before رَّبِّهِمْ: the silent nun assimilated without a ghunna, into a near letter
        {"2:5:4", {u"تنْ", u"نن3", u"دق", u"حج"}, {u"نن2"}},
        // the two lams of the article
        {"1:2:1", {u"ال1", u"رف1", u"ضمْ"}, {u"ال2"}},
        // ٱلرَّحْمَٰنِ: the sun letter's shadda is the article's; the pattern فَعْلَان
        {"1:1:3", {u"ال2", u"صغ1", u"و42"}, {u"ال1", u"صغ"}},
        // إِنَّ: built on the fatha; a particle has no gender codes
        {"2:6:1", {u"بن", u"فت", u"حر", u"مل"}, {u"ذك", u"عر"}},
        // مُصَدِّقًا: the pattern مُفَعِّل, which the code table writes with the vowel before the
        // shadda (و93)
        {"2:41:4", {u"و93", u"سف", u"ف9"}, {u"و94"}},
        // هَنِيٓـًٔا: the hamza written above a tatweel is a letter: a joined madd before it
        {"4:4:13", {u"د2"}, {}},
        // عَلَيْهُ: the ha read with a damma after a silent yeh; كُرْسِيُّهُ: after a vowelled one
        {"48:10:21", {u"هُ"}, {}},
        {"2:255:42", {}, {u"هُ"}},
        // فِى ذَٰلِكَ: a built noun after a preposition word is in the place of a jarr
        {"2:228:26", {u"جر", u"جر2", u"جح", u"حل3", u"بن"}, {u"جر1", u"عر"}},
        // وَإِن، هَلْ: conditional and interrogative particles are particles, built on the sukun
        {"2:23:1", {u"حر", u"بن", u"سك", u"شط"}, {u"سم", u"حل", u"عر"}},
        {"2:210:1", {u"حر", u"بن", u"سك", u"سه"}, {u"سم", u"حل"}},
        // يُمِيتُ: a hollow root whose middle radical gives its kasra to the first (نقل)
        {"2:28:8", {u"نل", u"نل3", u"عت", u"جف", u"جف1", u"ف8", u"ضع3"}, {u"بج"}},
    };
    const Built b = buildWithTreebank();
    for (const auto& c : cases) {
        const auto codes = codesOf(b.byLocation.at(c.where).tag);
        for (const auto& code : c.with)
            EXPECT_TRUE(codes.count(code)) << c.where << " lacks " << u8(code);
        for (const auto& code : c.without)
            EXPECT_FALSE(codes.count(code)) << c.where << " has " << u8(code);
    }
}

// The present vowel of a hollow verb is the long vowel after its first radical, and its past
// vowel follows from it (قَالَ يَقُولُ: فَعَلَ-يَفْعُلُ; خَافَ يَخَافُ: فَعِلَ-يَفْعَلُ); a verb is
// transitive where the treebank gives it an object word (نَعْبُدُ after إِيَّاكَ), even with no
// object pronoun or passive form in the morphology.
TEST(WordCodes, VerbClassesOfHollowVerbsAndObjectsFromTheTreebank) {
    struct Case {
        const char* where;
        std::vector<std::u16string> with, without;
    };
    const Case cases[] = {
        {"2:8:4", {u"ف1", u"جف1"}, {u"ف2", u"ف3", u"ف5"}},
        {"2:30:2", {u"ف1"}, {u"ف5"}},
        {"2:182:2", {u"ف5"}, {u"ف1", u"ف3"}},
        {"2:229:18", {u"ف5"}, {u"ف3"}},
        {"1:5:2", {u"عد", u"ف1"}, {u"لز"}},
    };
    const Built b = buildWithTreebank();
    for (const auto& c : cases) {
        const auto codes = codesOf(b.byLocation.at(c.where).tag);
        for (const auto& code : c.with)
            EXPECT_TRUE(codes.count(code)) << c.where << " lacks " << u8(code);
        for (const auto& code : c.without)
            EXPECT_FALSE(codes.count(code)) << c.where << " has " << u8(code);
    }
    // Without the treebank نَعْبُدُ has no object anywhere in the fixture: intransitive.
    const auto plain = codesOf(buildAll(nullptr).byLocation.at("1:5:2").tag);
    EXPECT_TRUE(plain.count(u"لز"));
    EXPECT_FALSE(plain.count(u"عد"));
}

// Syntactic codes come from the treebank and only for the words it covers; codes that cannot
// be derived (class E) are never written.
TEST(WordCodes, SyntacticCodesOnlyWhereTheTreebankCovers) {
    const auto& vocabulary = CodeVocabulary::instance();
    const auto classOf = [&](const std::u16string& code) {
        return vocabulary.at(*vocabulary.indexOf(code)).codeClass;
    };
    const std::set<std::u16string> fromMorphology = {u"ب53", u"ب55", u"ست", u"س1",
                                                     u"س2",  u"س3",  u"س4"};
    const Built without = buildAll(nullptr);
    const Built with = buildWithTreebank();
    for (const auto& [where, e] : with.byLocation) {
        const bool covered = where.rfind("1:1:", 0) == 0 || where.rfind("1:2:", 0) == 0 ||
                             where.rfind("1:5:", 0) == 0;
        for (const auto& code : codesOf(e.tag)) {
            EXPECT_NE(classOf(code), 'E') << where << " " << u8(code);
            // ب53 and ب55 take in a pronoun suffix's role, ست and س1–س4 the hidden pronoun of
            // the first and second person, from the morphology, anywhere.
            if (!covered && !fromMorphology.count(code)) {
                EXPECT_NE(classOf(code), 'B') << where << " " << u8(code);
            }
        }
        for (const auto& code : codesOf(without.byLocation.at(where).tag)) {
            if (!fromMorphology.count(code)) {
                EXPECT_NE(classOf(code), 'B') << where << " " << u8(code);
            }
        }
    }
    const auto bism = codesOf(with.byLocation.at("1:1:1").tag);
    for (const auto* code : {u"ب46", u"ع5", u"ع7"})
        EXPECT_TRUE(bism.count(code));
    EXPECT_TRUE(codesOf(with.byLocation.at("1:2:1").tag).count(u"ب3")); // الحمد: مبتدأ
}

// Counts by a plain scan of the fixture lines against the codes the words carry.
TEST(WordCodes, CountsAgreeWithAPlainScanOfTheFixture) {
    std::map<std::string, std::set<std::string>> featuresOf; // word -> stem features seen
    std::istringstream lines(kMorphology);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t tab = line.find('\t');
        const std::string loc = line.substr(0, line.rfind(':', tab));
        if (line.find("SEG:STEM") != std::string::npos)
            for (const char* f : {"ASPECT:IMPV", "CASE:GEN", "POS:V|", "POS:PN|"})
                if (line.find(f) != std::string::npos)
                    featuresOf[loc].insert(f);
    }
    const Built b = buildWithTreebank();
    const std::pair<const char*, std::u16string> pairs[] = {
        {"ASPECT:IMPV", u"مر"}, {"CASE:GEN", u"جر1"}, {"POS:V|", u"فع"}, {"POS:PN|", u"عل"}};
    for (const auto& [feature, code] : pairs) {
        int expected = 0, found = 0;
        for (const auto& [where, f] : featuresOf)
            expected += f.count(feature) ? 1 : 0;
        for (const auto& [where, e] : b.byLocation)
            found += codesOf(e.tag).count(code) ? 1 : 0;
        EXPECT_EQ(found, expected) << feature;
    }
}

} // namespace
} // namespace mizwar::datagen
