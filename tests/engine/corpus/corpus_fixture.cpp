/*
 * Builds, once, a synthetic CarriedData for corpus tests. 6236 copies of one short verse are laid
 * down in both texts, and a few verses are replaced with lines the corpus rules react to. Tags and
 * roots are then derived from the Uthmani words, one entry per merged word, and 116 numbered
 * replacement lines are added. corpusFixture keeps the result in a function-local static, so every
 * caller shares one instance.
 */
#include "corpus_fixture.h"

#include "corpus/corpus_tables.h"

#include <string>
#include <vector>

namespace mizwar::test {

namespace {

// Widens each ASCII digit to a UTF-16 code unit; e.g. 42 gives u"42".
std::u16string number(int n) {
    const std::string ascii = std::to_string(n);
    return std::u16string(ascii.begin(), ascii.end());
}

// waw, shadda, fatha: the order the Uthmani text writes them in.
constexpr std::u16string_view kShaddaWaw = u"\u0648\u0651\u064E";

// Skips empty words, so extra spaces never produce entries.
std::vector<std::u16string> splitWords(const std::u16string& line) {
    std::vector<std::u16string> words;
    std::u16string word;
    for (const char16_t c : line) {
        if (c == u' ') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

CarriedData build() {
    CarriedData data;
    data.uthmaniSeparated.assign(6236, u"قُلْ هُوَ ٱللَّهُ أَحَدٌ");
    data.standardSeparated.assign(6236, u"قُلْ هُوَ اللَّهُ أَحَدٌ");
    // verse is 1-based; both texts are replaced at the same index so they stay aligned.
    auto put = [&](int verse, std::u16string uthmani, std::u16string standard) {
        data.uthmaniSeparated[verse - 1] = std::move(uthmani);
        data.standardSeparated[verse - 1] = std::move(standard);
    };
    put(1, u"بِسْمِ ٱللَّهِ ٱلرَّحْمَٰنِ ٱلرَّحِيمِ", u"بِسْمِ اللَّهِ الرَّحْمَنِ الرَّحِيمِ");
    put(kNabraVerse, u"هَدَىٰكُمْ رَبُّكُمْ", u"هَدَاكُمْ رَبُّكُمْ");
    put(8, u"الم", u"الم");
    put(kWawFirstVerse, u"وَ مِنَ ٱلنَّاسِ مَن يَقُولُ", u"وَ مِنَ النَّاسِ مَنْ يَقُولُ");
    put(kShaddaWawVerse, u"ثُمَّ " + std::u16string(kShaddaWaw) + u" قَالَ",
        u"ثُمَّ " + std::u16string(kShaddaWaw) + u" قَالَ");
    put(kWawFathaTagVerse, u"وَ ءَامَنُوا۟ شَىْءٍ", u"وَ آمَنُوا شَيْءٍ");
    put(6236, u"مِنَ ٱلْجِنَّةِ وَ ٱلنَّاسِ", u"مِنَ الْجِنَّةِ وَ النَّاسِ");

    // Tags and roots follow the merged Uthmani words: a conjunction waw joined to its word gives
    // one entry whose tag begins with "/و/" (or "/وَ/" in verse 11).
    for (int v = 1; v <= 6236; ++v) {
        const auto words = splitWords(data.uthmaniSeparated[v - 1]);
        for (std::size_t i = 0; i < words.size(); ++i) {
            // Name unique to verse and separated word index; e.g. verse 9, word 0 gives "ج9ك0" and
            // the tag "/ج9ك0/./ع9/".
            const std::u16string stem = u"ج" + number(v) + u"ك" + number(static_cast<int>(i));
            // A waw merges only when a word follows; a trailing waw keeps its own entry.
            const bool waw =
                (words[i] == u"\u0648\u064E" || words[i] == kShaddaWaw) && i + 1 < words.size();
            if (waw) {
                // The merged entry is named after the following word; e.g. verse 9 "وَ مِنَ …"
                // gives the tag "/و/ج9ك1/./ع9/" and the root "ج9ك1". The ++i then skips word 1, so
                // the stems keep the separated word numbering.
                const std::u16string next =
                    u"ج" + number(v) + u"ك" + number(static_cast<int>(i + 1));
                const std::u16string head = v == kWawFathaTagVerse ? u"/وَ/" : u"/و/";
                data.tags.push_back(head + next + u"/./ع" + number(v) + u"/");
                data.roots.push_back(next);
                ++i;
            } else {
                data.tags.push_back(u"/" + stem + u"/./ع" + number(v) + u"/");
                data.roots.push_back(stem);
            }
        }
    }
    // Line k is fixtureMaLine(k), so tests can rebuild any expected replacement line.
    for (int k = 0; k < 116; ++k)
        data.interrogativeMaLines.push_back(fixtureMaLine(k));
    return data;
}

} // namespace

std::u16string fixtureMaLine(int k) {
    return u"بِمَ يَرْجِعُ " + number(k);
}

const CarriedData& corpusFixture() {
    // Built on the first call; later calls return the same object.
    static const CarriedData data = build();
    return data;
}

} // namespace mizwar::test
