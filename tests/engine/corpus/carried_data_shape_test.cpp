/*
 * Checks the embedded carried data against the shapes other code relies on. Tags are split on "/"
 * and each field is checked, head segments before the single "." and vocabulary codes after it.
 * Each interrogative-ma replacement line is compared with its verse in four forms: waw merged or
 * separated, each folded or not. The comparison expects the two to differ by exactly one space
 * next to the letters "ما". The code table's size, its single repeated code and its description
 * count are pinned.
 */
#include "corpus/carried_data.h"
#include "grammar/code_vocabulary.h"

#include <gtest/gtest.h>
#include <set>

namespace mizwar {
namespace {

// Splits at each '/', starting past the leading one; e.g. "/a/./b/" gives pos 1→"a", 3→".", 5→"b",
// then pos reaches 7, the size, and the loop ends. The caller has already checked that the tag
// ends in '/'.
std::vector<std::u16string> fieldsOf(std::u16string_view tag) {
    std::vector<std::u16string> fields;
    size_t pos = 1;
    while (pos < tag.size()) {
        const size_t end = tag.find(u'/', pos);
        fields.push_back(std::u16string(tag.substr(pos, end - pos)));
        pos = end + 1;
    }
    return fields;
}

// "/" head "/./" codes: 1 to 6 head segments, exactly one ".", no empty field, every code a code
// of the code table, only letters, marks and digits.
TEST(CarriedDataShape, EveryTagStringHasTheDocumentedShape) {
    const auto& vocabulary = CodeVocabulary::instance();
    for (const auto& tag : embeddedCarriedData().tags) {
        // Five characters is the smallest legal tag: a one-letter head plus "/./".
        ASSERT_GE(tag.size(), 5u);
        ASSERT_EQ(tag.front(), u'/') << tag.size();
        ASSERT_EQ(tag.back(), u'/');
        const auto fields = fieldsOf(tag);
        size_t dots = 0, head = 0;
        for (const auto& f : fields) {
            ASSERT_FALSE(f.empty());
            if (f == u".") {
                ++dots;
                continue;
            }
            for (char16_t c : f)
                ASSERT_TRUE((c >= 0x0621 && c <= 0x0652) || c == 0x0670 ||
                            (c >= u'0' && c <= u'9'));
            // Fields before the first "." count as head segments and fields after it must be table
            // codes. A second "." also ends up in the dot count, which the check below rejects.
            if (dots == 0)
                ++head;
            else
                ASSERT_TRUE(vocabulary.indexOf(f).has_value());
        }
        EXPECT_EQ(dots, 1u);
        EXPECT_GE(head, 1u);
        EXPECT_LE(head, 6u);
    }
}

// Drops the space after a standalone waw in either of its two spellings; e.g. "a وَ b" gives "a",
// " ", "وَ", then "b", so "a وَb". The last word never gets a trailing space.
std::u16string mergeWaw(const std::u16string& line) {
    std::u16string out;
    size_t pos = 0;
    while (pos < line.size()) {
        // min() turns npos on the last word into the line's end.
        const size_t end = std::min(line.find(u' ', pos), line.size());
        const std::u16string word = line.substr(pos, end - pos);
        out += word;
        if (end < line.size() && word != u"\u0648\u064E" && word != u"\u0648\u0651\u064E")
            out += u' ';
        pos = end + 1;
    }
    return out;
}

// Removes the marks in U+064B..U+0652, U+0670, U+0621 and U+06E6, and maps several letter forms
// each onto one base letter, keeping spaces, so word division survives.
std::u16string fold(const std::u16string& line) {
    std::u16string out;
    for (char16_t c : line) {
        if ((c >= 0x064B && c <= 0x0652) || c == 0x0670 || c == 0x0621 || c == 0x06E6)
            continue;
        if (c == 0x0623 || c == 0x0625 || c == 0x0671)
            c = 0x0627;
        else if (c == 0x0624)
            c = 0x0648;
        else if (c == 0x0626 || c == 0x0649)
            c = 0x064A;
        else if (c == 0x0629)
            c = 0x0647;
        out += c;
    }
    return out;
}

// Where `changed` differs from `verse` by one space: its 0-based position in the longer line,
// or npos when they differ otherwise.
size_t oneSpaceApart(const std::u16string& longer, const std::u16string& shorter) {
    if (longer.size() != shorter.size() + 1)
        return std::u16string::npos;
    // Walks the common prefix; e.g. "ab c" against "abc" stops at i = 2, finds a space there, and
    // the tails "c" and "c" match, so the result is 2.
    size_t i = 0;
    while (i < shorter.size() && longer[i] == shorter[i])
        ++i;
    if (longer[i] != u' ' || longer.compare(i + 1, std::u16string::npos, shorter, i) != 0)
        return std::u16string::npos;
    return i;
}

// Walks left from pos and keeps up to count characters in U+0621..U+064A, so marks between letters
// are skipped. It inserts at the front so the result reads in line order; it stops early at the
// line's start.
std::u16string lettersBefore(const std::u16string& line, size_t pos, size_t count) {
    std::u16string letters;
    while (pos-- > 0 && letters.size() < count)
        if (line[pos] >= 0x0621 && line[pos] <= 0x064A)
            letters.insert(letters.begin(), line[pos]);
    return letters;
}

TEST(CarriedDataShape, InterrogativeMaLinesDifferOnlyWhereTheRuleSays) {
    const CarriedData& data = embeddedCarriedData();
    // 116 = 4 forms × 25 joined verses + 4 forms × 4 split verses.
    ASSERT_EQ(data.interrogativeMaLines.size(), 116u);
    const int join[] = {253,  568,  581,  753,  908,  1194, 1273, 1399, 1607,
                        1762, 1834, 3179, 3727, 3813, 3880, 3942, 4032, 4174,
                        5083, 5085, 5307, 5432, 5544, 5904, 6141};
    const int split[] = {571, 2189, 2862, 5411};
    for (int k = 0; k < 25; ++k) {
        const std::u16string& separated = data.uthmaniSeparated[join[k] - 1];
        const std::u16string merged = mergeWaw(separated);
        const std::u16string verses[4] = {merged, separated, fold(merged), fold(separated)};
        for (int form = 0; form < 4; ++form) {
            const std::u16string& line = data.interrogativeMaLines[25 * form + k];
            // Mode 1 removes the space after "ما", so "ما" runs into the next word.
            const size_t at = oneSpaceApart(verses[form], line);
            ASSERT_NE(at, std::u16string::npos) << "join verse " << join[k] << " form " << form;
            EXPECT_EQ(lettersBefore(verses[form], at, 2), u"\u0645\u0627");
        }
    }
    for (int k = 0; k < 4; ++k) {
        const std::u16string& separated = data.uthmaniSeparated[split[k] - 1];
        const std::u16string merged = mergeWaw(separated);
        const std::u16string verses[4] = {merged, separated, fold(merged), fold(separated)};
        for (int form = 0; form < 4; ++form) {
            // Split lines follow at 100 in four blocks of 4, one per form.
            const std::u16string& line = data.interrogativeMaLines[100 + 4 * form + k];
            // Mode 2 puts a space between "ما" and the lam joined to it.
            const size_t at = oneSpaceApart(line, verses[form]);
            ASSERT_NE(at, std::u16string::npos) << "split verse " << split[k] << " form " << form;
            EXPECT_EQ(lettersBefore(line, at, 2), u"\u0645\u0627");
            EXPECT_EQ(line[at + 1], u'\u0644');
        }
    }
}

TEST(CodeVocabulary, HasTheTableOfCodes) {
    const auto& v = CodeVocabulary::instance();
    // 599 rows but 598 distinct codes, because two rows share one code; indexOf returns the
    // earlier row.
    ASSERT_EQ(v.size(), 599u);
    EXPECT_EQ(v.at(0).code, u"نا1");
    EXPECT_EQ(v.at(598).code, u"لق4");
    EXPECT_EQ(v.at(512).code, u"هَا");
    EXPECT_EQ(v.at(588).code, u"هَا");
    EXPECT_EQ(v.indexOf(u"هَا"), 512u); // the first of the two rows
    EXPECT_EQ(v.at(*v.indexOf(u"ب18")).description, u"الإعراب: مفعول به");
    // Views into the singleton's rows stay valid for the whole loop.
    std::set<std::u16string_view> codes;
    size_t irab = 0;
    for (const auto& row : v.rows()) {
        EXPECT_FALSE(row.description.empty());
        codes.insert(row.code);
        if (row.description.find(u"الإعراب") != std::u16string_view::npos)
            ++irab;
    }
    EXPECT_EQ(codes.size(), 598u); // unique except "هَا"
    EXPECT_EQ(irab, 60u);
    // A code absent from the table gives an empty optional rather than an index.
    EXPECT_FALSE(v.indexOf(u"و40").has_value());
}

} // namespace
} // namespace mizwar
