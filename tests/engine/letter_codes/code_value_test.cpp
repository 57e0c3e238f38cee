#include "base/utf.h"
#include "letter_codes/code_value.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace mizwar {
namespace {

// Rows 1-28 numbered 1 to 28, the other rows 100 + their row number.
CodeTable numberedTable() {
    CodeTable t;
    for (std::size_t k = 0; k < kCodeRows; ++k)
        t.values[k] = static_cast<std::int32_t>(k < 28 ? k + 1 : 100 + k + 1);
    return t;
}

std::string valueOf(std::u16string_view text, std::u16string scheme,
                    const CodeValueOptions& options = {}) {
    return CodeValue(text, numberedTable(), CodeScheme(std::move(scheme)), options).toString();
}

TEST(CodeScheme, NamesSelectTheBuiltInMeasures) {
    EXPECT_EQ(CodeScheme().algorithm(), CodeAlgorithm::LetterSum);
    EXPECT_EQ(CodeScheme(u"جدولي").algorithm(), CodeAlgorithm::LetterSum);
    EXPECT_EQ(CodeScheme(u"الواحدات").algorithm(), CodeAlgorithm::WordLengthOnes);
    EXPECT_EQ(CodeScheme(u"عدد التجزئات 2").algorithm(), CodeAlgorithm::PiecesHamzaBridged);
    EXPECT_EQ(CodeScheme(u"حساب التجزئة 1").algorithm(),
              CodeAlgorithm::PieceNumbersFloatingCounted);
    EXPECT_EQ(CodeScheme(u"الهمزة الطافية").algorithm(), CodeAlgorithm::FloatingHamzas);
    // A name must match exactly.
    EXPECT_EQ(CodeScheme(u"الواحدات  2").algorithm(), CodeAlgorithm::LetterSum);
    EXPECT_EQ(builtInCodeSchemes().size(), 11u);
}

TEST(LetterSum, SumsTheRowValuesOfLettersAndMarks) {
    EXPECT_EQ(valueOf(u"بسم", u""), "38"); // 2 + 12 + 24
    // Marks have rows too: kasra is row 41, sukun row 44.
    EXPECT_EQ(valueOf(u"بِسْمِ", u""), std::to_string(38 + 141 + 144 + 141));
    // Spaces, digits, alef wasla and characters of no row add nothing.
    EXPECT_EQ(valueOf(u"  ٱب 12 x ", u""), "2");
    EXPECT_EQ(valueOf(u"", u"أي اسم"), "0");

    CodeTable negative;
    negative.values[1] = -5; // ب
    EXPECT_EQ(CodeValue(u"ببب", negative, CodeScheme()).toString(), "-15");
}

TEST(LetterSum, DistinctLettersCountOnce) {
    CodeValueOptions distinct;
    distinct.distinctOnly = true;
    EXPECT_EQ(valueOf(u"ببب", u"", distinct), "2");
    EXPECT_EQ(valueOf(u"ببب", u""), "6");
}

TEST(LetterSum, HamzaAndAlefMaqsuraFollowTheCountingOptions) {
    CodeValueOptions oneOfTheGreatest;
    oneOfTheGreatest.counting.alphabetMode = AlphabetMode::OneOfTheGreatest;
    CodeValueOptions asYaa;
    asYaa.counting.nabraMode = NabraMode::AsYaa;

    // A hamza that counts as a letter in `OneOfTheGreatest` mode adds 1, any other its row-29
    // value.
    EXPECT_EQ(valueOf(u"ءَالل", u"", oneOfTheGreatest), std::to_string(1 + 137 + 1 + 23 + 23));
    EXPECT_EQ(valueOf(u"ءَالل", u""), std::to_string(129 + 137 + 1 + 23 + 23));

    // The alef maqsura of هَدَىٰكُمْ is a Nabra in the Uthmani rendering.
    const std::u16string nabra = u"ىٰك";
    const int rest = 145 + 22; // dagger alef, kaf
    EXPECT_EQ(valueOf(nabra, u""), std::to_string(133 + rest));
    EXPECT_EQ(valueOf(nabra, u"", asYaa), std::to_string(28 + rest));
    EXPECT_EQ(valueOf(nabra, u"", oneOfTheGreatest), std::to_string(6 + rest));
    // An alef maqsura that is no Nabra keeps its own value under every option.
    EXPECT_EQ(valueOf(u"علىٰ", u"", asYaa), std::to_string(18 + 23 + 133 + 145));
    CodeValueOptions otherRendering = asYaa;
    otherRendering.counting.rendering = u'5';
    EXPECT_EQ(valueOf(nabra, u"", otherRendering), std::to_string(133 + rest));
}

struct SchemeCase {
    std::u16string scheme;
    std::u16string text;
    std::string value;
};

// Failures name the scheme and the text rather than printing bytes.
void PrintTo(const SchemeCase& c, std::ostream* os) {
    *os << utf16ToUtf8(c.scheme) << " / " << utf16ToUtf8(c.text) << " -> " << c.value;
}

class BuiltInMeasure : public ::testing::TestWithParam<SchemeCase> {};

TEST_P(BuiltInMeasure, GivesTheExpectedValue) {
    const SchemeCase& c = GetParam();
    EXPECT_EQ(valueOf(c.text, c.scheme), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    CodeValue, BuiltInMeasure,
    ::testing::Values(
        // Binary ones of the words' letter counts: 3 -> 2, 4 -> 1; small yeh is no letter.
        SchemeCase{u"الواحدات", u"قال ربنا", "3"}, SchemeCase{u"الواحدات", u"قال  ربنا\u06E6", "3"},
        SchemeCase{u"الواحدات", u"قال 12", "2"},
        SchemeCase{u"الواحدات", u"ااااااااااااااا", "4"}, // 15 letters: 1111
        // Counts side by side, the last word's first: "43" is 101011 in binary.
        SchemeCase{u"الواحدات 2", u"قال ربنا", "4"}, SchemeCase{u"الواحدات 2", u"ب", "1"},
        SchemeCase{u"الواحدات 2", u"", "0"},
        // Connected pieces.
        SchemeCase{u"عدد التجزئات", u"قال", "2"}, SchemeCase{u"عدد التجزئات", u"قال ربي", "4"},
        SchemeCase{u"عدد التجزئات", u"  قال ربي  ", "4"}, SchemeCase{u"عدد التجزئات", u"بءا", "3"},
        SchemeCase{u"عدد التجزئات", u"قال ءامن", "5"}, // a word-initial hamza is counted once
        SchemeCase{u"عدد التجزئات", u"ٱلله", "2"}, SchemeCase{u"عدد التجزئات 1", u"بءا", "1"},
        SchemeCase{u"عدد التجزئات 2", u"قال ربي", "4"}, SchemeCase{u"عدد التجزئات 3", u"بءا", "1"},
        SchemeCase{u"عدد التجزئات 3", u"قال ربي", "4"},
        // Piece numbers.
        SchemeCase{u"حساب التجزئة", u"قال", "12"}, SchemeCase{u"حساب التجزئة", u"جاءوا", "1112"},
        SchemeCase{u"حساب التجزئة", u"قال ربي", "33"}, SchemeCase{u"حساب التجزئة", u"بءب", "111"},
        SchemeCase{u"حساب التجزئة", u"بءء", "111"}, // no empty piece between two hamzas
        SchemeCase{u"حساب التجزئة", u"ٱلله", "31"},
        SchemeCase{u"حساب التجزئة", u"قالـ", "12"}, // tatweel is no letter of its own
        SchemeCase{u"حساب التجزئة", u"قال 12", "12"},
        SchemeCase{u"حساب التجزئة", u"قَالَ رَبِّي", "33"}, // marks are passed over
        SchemeCase{u"حساب التجزئة 3", u"جاءوا", "112"}, SchemeCase{u"حساب التجزئة 3", u"بءب", "2"},
        SchemeCase{u"حساب التجزئة 1", u"بءا", "3"}, SchemeCase{u"حساب التجزئة 2", u"بءا", "2"},
        SchemeCase{u"حساب التجزئة 1", u"بءب", "3"}, SchemeCase{u"حساب التجزئة 2", u"بءب", "2"},
        SchemeCase{u"حساب التجزئة 1", u"شيء ربي", "33"},    // a word ending on a floating hamza
        SchemeCase{u"حساب التجزئة 2", u"شيء", "12"},        // the text's last letter never floats
        SchemeCase{u"حساب التجزئة 1", u"قال ربي 12", "33"}, // the last word is added once
        SchemeCase{u"حساب التجزئة 2", u"ءاب", "111"},
        // Floating hamzas.
        SchemeCase{u"الهمزة الطافية", u"بءا", "1"}, SchemeCase{u"الهمزة الطافية", u"بءبءب", "2"},
        SchemeCase{u"الهمزة الطافية", u"ءاب", "0"}, SchemeCase{u"الهمزة الطافية", u"بء", "0"},
        SchemeCase{u"الهمزة الطافية", u"بء ا", "0"}));

TEST(PieceNumbers, AreExactFarBeyondSixtyFourBits) {
    // Twenty-five lone alefs are twenty-five pieces of one letter: the number 111…1.
    const std::u16string word(25, u'ا');
    const std::string ones(25, '1');
    EXPECT_EQ(valueOf(word, u"حساب التجزئة"), ones);
    EXPECT_EQ(valueOf(word + u" " + word, u"حساب التجزئة"),
              std::string(1, '2') + std::string(24, '2'));
    EXPECT_EQ(CodeValueAsInt64(word, numberedTable(), CodeScheme(u"حساب التجزئة")), INT64_MAX);
    EXPECT_EQ(CodeValueAsInt64(u"قال", numberedTable(), CodeScheme(u"حساب التجزئة")), 12);
}

// Ones in the binary form of a decimal numeral, by halving the numeral in the test itself.
int onesByHalving(std::string dec) {
    int ones = 0;
    while (dec.find_first_not_of('0') != std::string::npos) {
        int r = 0;
        for (char& d : dec) {
            const int v = r * 10 + (d - '0');
            d = static_cast<char>('0' + v / 2);
            r = v % 2;
        }
        ones += r;
    }
    return ones;
}

TEST(JoinedLengthsOnes, CountsTheOnesOfAVeryLongNumeral) {
    // 400 words of 1 to 12 letters: a numeral of several hundred digits.
    std::u16string text;
    std::string joined;
    for (int w = 0; w < 400; ++w) {
        const int n = 1 + (w * 7) % 12;
        text += std::u16string(static_cast<std::size_t>(n), u'ب') + u" ";
        joined.insert(0, std::to_string(n));
    }
    EXPECT_EQ(valueOf(text, u"الواحدات 2"), std::to_string(onesByHalving(joined)));
}

TEST(CodeMeasure, FollowsTheStateAndOptions) {
    CodeState state;
    state.table = numberedTable();
    CountingOptions counting;
    const auto measure = codeMeasure(state, counting);
    EXPECT_EQ(measure(u"ببب"), 6);
    state.distinctOnly = true;
    EXPECT_EQ(measure(u"ببب"), 2);
    state.scheme = CodeScheme(u"حساب التجزئة");
    EXPECT_EQ(measure(u"قال"), 12);
    state.scheme = CodeScheme();
    state.distinctOnly = false;
    counting.nabraMode = NabraMode::AsYaa;
    EXPECT_EQ(measure(u"ىٰك"), 28 + 145 + 22);
}

TEST(CodePartitions, OverWordsAndOverLines) {
    const CodeTable t = numberedTable();
    const CodeScheme pieces(u"حساب التجزئة");
    const auto words = codeValuesOfWords(u" قال  ربي ", t, pieces);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].word, u"قال");
    EXPECT_EQ(words[0].value.toString(), "12");
    EXPECT_EQ(words[1].value.toString(), "21");

    const std::vector<std::u16string> lines = {u"بسم", u"", u"ب"};
    const LineCodeValues sums = codeValuesOfLines(lines, t, CodeScheme());
    ASSERT_EQ(sums.values.size(), 3u);
    EXPECT_EQ(sums.values[0].toString(), "38");
    EXPECT_EQ(sums.values[1].toString(), "0");
    EXPECT_EQ(sums.total.toString(), "40");
}

} // namespace
} // namespace mizwar
