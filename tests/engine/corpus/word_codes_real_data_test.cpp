// The grammatical codes of the carried tag strings, over the whole text: where the treebank's codes
// may stand, what no word carries, and the reference tags of four words.

#include "corpus/corpus_store.h"
#include "grammar/code_vocabulary.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace mizwar {
namespace {

std::vector<std::u16string> split(const std::u16string& s, char16_t by) {
    std::vector<std::u16string> out;
    size_t start = 0;
    while (start <= s.size()) {
        size_t end = s.find(by, start);
        if (end == std::u16string::npos)
            end = s.size();
        out.push_back(s.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// The code fields of a tag string (after "/./").
std::set<std::u16string> codesOf(const std::u16string& tag) {
    const size_t dot = tag.find(u"/./");
    std::set<std::u16string> out;
    if (dot == std::u16string::npos)
        return out;
    for (auto& f : split(tag.substr(dot + 3), u'/'))
        if (!f.empty())
            out.insert(f);
    return out;
}

class CarriedCodes : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        store_ = std::make_unique<CorpusStore>(CorpusStore::fromEmbeddedData());
    }
    static void TearDownTestSuite() { store_.reset(); }
    static const CorpusStore& store() { return *store_; }
    // The tag of word k (from 1) of verse s:v, the waw merged.
    static std::u16string tagOf(int s, int v, int k) {
        const VerseNo no = CorpusTables::FirstVerseOf(static_cast<SurahNo>(s)) + v - 1;
        return split(store().TagsOfVerse(no), u' ').at(static_cast<size_t>(k - 1));
    }

private:
    static inline std::unique_ptr<CorpusStore> store_;
};

// The treebank covers surahs 1-8, 9:1-91 and 59-114: a syntactic code (class B) stands only
// there, except those whose rule takes in the morphology everywhere (ب53 and ب55 a pronoun
// suffix's role; ست and س1-س4 the hidden pronoun of the first and second person); a code that
// cannot be derived (class E) stands nowhere.
TEST_F(CarriedCodes, SyntacticCodesStandOnlyWhereTheTreebankReaches) {
    const auto& vocabulary = CodeVocabulary::instance();
    int coveredWithB = 0, uncoveredWithB = 0, classE = 0;
    for (VerseNo v = 1; v <= 6236; ++v) {
        const int s = CorpusTables::SurahOf(v);
        const int n = CorpusTables::VerseInSurah(v);
        const bool covered = s <= 8 || (s == 9 && n <= 91) || s >= 59;
        for (const auto& tag : split(store().TagsOfVerse(v), u' ')) {
            bool b = false;
            for (const auto& code : codesOf(tag)) {
                const auto row = vocabulary.indexOf(code);
                ASSERT_TRUE(row.has_value());
                const char cls = vocabulary.at(*row).codeClass;
                classE += cls == 'E' ? 1 : 0;
                static const std::set<std::u16string> kAlsoFromMorphology = {
                    u"ب53", u"ب55", u"ست", u"س1", u"س2", u"س3", u"س4"};
                b = b || (cls == 'B' && !kAlsoFromMorphology.count(code));
            }
            (covered ? coveredWithB : uncoveredWithB) += b ? 1 : 0;
        }
    }
    EXPECT_EQ(uncoveredWithB, 0);
    EXPECT_EQ(classE, 0);
    EXPECT_GT(coveredWithB, 20000);
    // Both sides of the boundary in surah 9.
    bool lastCovered = false;
    for (const auto& tag : split(store().TagsOfVerse(CorpusTables::FirstVerseOf(9) + 90), u' '))
        for (const auto& code : codesOf(tag))
            lastCovered = lastCovered || code.starts_with(u"ب");
    EXPECT_TRUE(lastCovered);
}

// The reference tags, code for code, save where the code table decides: the treebank has رَبِّ
// (1:2:3) as بدل (ب50) where the reference has نعت (ب48), the corpus root of بِسْمِ is سمو, and the
// verse-final فَٱرْهَبُونِ has a madd before its last letter (د11).
TEST_F(CarriedCodes, TheFourReferenceTags) {
    struct Case {
        int s, v, k;
        std::u16string reference;
        std::u16string head;
        std::set<std::u16string> missing, extra;
    };
    const Case cases[] = {
        {1,
         1,
         1,
         u"/ب/سمي/./حج/سق/سم/هز1/صف/رد/ج2/سق1/لق0/عر/ب46/جر/سر/أص/ظه/جر1/رض/عف/ع5/ع7/جح/حل/و1/",
         u"/ب/سمو/",
         {},
         {}},
        {1,
         2,
         3,
         u"/ربب/./ع5/سم/صف/رد/ج1/سق0/لق0/عر/ب48/جر/سر/أص/ظه/جر1/رض/عف/جح/حل/و41/",
         u"/ربب/",
         {u"ب48"},
         {u"ب50"}},
        {2,
         40,
         13,
         u"/ف/رهب/وْ/نِ/ي/./د/د1/ضم/مت/ي2/سق/لق/ف5/ج5/سق1/لق3/صر/تمّ/جد/عد/فر/فع/هز1/مر/بن/حن/ظه/"
         u"مت1/مت2/ص13/ص1/صح/سل/ك3/طب/جع/جع1/ذك/",
         u"/ف/رهب/وْ/نِ/ي/",
         {},
         {u"د11"}},
        {2, 28, 7, u"/ثم/./حر/بن/فت/أص/ظه/ج1/سق0/لق0/", u"/ثم/", {}, {}},
    };
    for (const auto& c : cases) {
        const std::u16string tag = tagOf(c.s, c.v, c.k);
        EXPECT_EQ(tag.substr(0, tag.find(u"/./") + 1), c.head) << c.s << ":" << c.v;
        const auto ours = codesOf(tag), reference = codesOf(c.reference);
        for (const auto& code : reference)
            EXPECT_EQ(ours.count(code) != 0, !c.missing.count(code)) << c.s << ":" << c.v;
        for (const auto& code : ours)
            EXPECT_TRUE(reference.count(code) || c.extra.count(code)) << c.s << ":" << c.v;
    }
}

std::u16string bare(const std::u16string& word) {
    std::u16string out;
    for (char16_t c : word)
        if (!((c >= 0x064B && c <= 0x0652) || c == 0x0670 || c == 0x06E6))
            out += c;
    return out;
}

// No head segment begins with a mark (the relatives' article shadda); «نا» after a doubled nun
// is written نا; لعلّ is written لعل so the code «لعل.مت» finds it: as many words as the text
// has words that begin with لعل (after a conjunction).
TEST_F(CarriedCodes, HeadsAreClean) {
    int laallaHeads = 0, naAfterInna = 0, laallaWordsInText = 0;
    for (VerseNo v = 1; v <= 6236; ++v) {
        for (const auto& word : split(store().ActiveLine(v), u' ')) {
            // لَعَلَّ: its second lam doubled.
            const std::u16string b = bare(word);
            const bool begins =
                b.starts_with(u"لعل") || b.starts_with(u"ولعل") || b.starts_with(u"فلعل");
            laallaWordsInText +=
                begins && word.find(u"\u0639\u064E\u0644\u0651") != std::u16string::npos ? 1 : 0;
        }
        for (const auto& tag : split(store().TagsOfVerse(v), u' ')) {
            const size_t dot = tag.find(u"/./");
            ASSERT_NE(dot, std::u16string::npos);
            for (const auto& seg : split(tag.substr(1, dot - 1), u'/')) {
                ASSERT_FALSE(seg.empty());
                EXPECT_FALSE((seg[0] >= 0x064B && seg[0] <= 0x0652) || seg[0] == 0x0670) << v;
            }
            const std::u16string head = tag.substr(0, dot + 1);
            laallaHeads += head.find(u"/لعل/") != std::u16string::npos ? 1 : 0;
            naAfterInna += head.find(u"/إنّ/نا/") != std::u16string::npos ? 1 : 0;
            EXPECT_EQ(head.find(u"/لعلّ/"), std::u16string::npos);
        }
    }
    EXPECT_EQ(laallaHeads, laallaWordsInText);
    EXPECT_GT(naAfterInna, 100); // إِنَّا
}

} // namespace
} // namespace mizwar
