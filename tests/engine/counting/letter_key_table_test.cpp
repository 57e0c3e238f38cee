#include "corpus/corpus_store.h"
#include "counting/counting_primitives.h"

#include <gtest/gtest.h>
#include <string>

namespace mizwar {
namespace {

// The table gives LetterKey at every position of real texts, under every alphabet, Nabra and hamza
// option, in the renderings where the Nabra and the lone hamza look at their neighbours.
TEST(LetterKeyTable, AgreesWithLetterKeyEverywhere) {
    for (const TextRendering rendering :
         {TextRendering::Uthmani, TextRendering::UthmaniWithoutMarks, TextRendering::Standard}) {
        CorpusOptions corpusOptions;
        corpusOptions.rendering = rendering;
        const CorpusStore corpus = CorpusStore::fromEmbeddedData(corpusOptions);
        // Al-Baqara, and a text of every character of the Arabic block between two letters.
        std::u16string text = corpus.SurahTexts()[1];
        for (char16_t c = 0x0600; c < 0x0700; ++c)
            text += std::u16string(u"ب") + c + u"ن ";
        for (const AlphabetMode alphabet :
             {AlphabetMode::Alphabetical, AlphabetMode::Abjad, AlphabetMode::AllSeparated,
              AlphabetMode::OneOfTheGreatest})
            for (const NabraMode nabra :
                 {NabraMode::AsYaa, NabraMode::AsAlefMaqsura, NabraMode::NotALetter})
                for (const bool hamzaAsHamza : {false, true}) {
                    CountingOptions o = corpus.countingOptions();
                    o.alphabetMode = alphabet;
                    o.nabraMode = nabra;
                    o.hamzaAsHamza = hamzaAsHamza;
                    const LetterKeyTable keys(o);
                    std::size_t differences = 0;
                    for (std::size_t i = 0; i < text.size(); ++i)
                        differences += keys.at(text, i) != LetterKey(text, i + 1, o) ? 1 : 0;
                    EXPECT_EQ(differences, 0u)
                        << static_cast<int>(rendering) << " " << static_cast<int>(alphabet) << " "
                        << static_cast<int>(nabra) << " " << hamzaAsHamza;
                }
    }
}

} // namespace
} // namespace mizwar
