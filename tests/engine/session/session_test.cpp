/*
 * Checks that the stored main-settings codes map to corpus options, with unknown, over-long or
 * empty codes falling back to the defaults. It also checks that a session builds its verse table
 * over the corpus it was given and hands back the prompts object it was built with.
 */
#include "session/session.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

namespace mizwar {
namespace {

// One stored settings row, with the rendering and interrogative codes as text and the options they
// must produce.
struct StoredCase {
    const char16_t* rendering;
    const char16_t* ma;
    bool wawMerged;
    bool basmala;
    TextRendering expectedRendering;
    InterrogativeMaMode expectedMa;
};

TEST(CorpusOptionsFromSettings, TakesEachStoredOptionAndKeepsTheDefaultForBadCodes) {
    const StoredCase cases[] = {
        {u"3", u"3", true, false, TextRendering::Uthmani, InterrogativeMaMode::AsStored},
        {u"5", u"1", false, true, TextRendering::Standard, InterrogativeMaMode::Joined},
        {u"1", u"2", true, false, TextRendering::FirstScript, InterrogativeMaMode::Separated},
        // Damaged values: an unknown code, two characters, nothing.
        {u"9", u"x", true, false, TextRendering::Uthmani, InterrogativeMaMode::AsStored},
        {u"33", u"", true, false, TextRendering::Uthmani, InterrogativeMaMode::AsStored},
    };
    for (const StoredCase& c : cases) {
        Settings::Main main;
        main.renderingCode = c.rendering;
        main.interrogativeMaCode = c.ma;
        main.wawMerged = c.wawMerged;
        main.basmala = c.basmala;
        const CorpusOptions options = corpusOptionsFrom(main);
        EXPECT_EQ(options.rendering, c.expectedRendering);
        EXPECT_EQ(options.interrogativeMa, c.expectedMa);
        // Waw has no text code: the stored bool maps straight to Merged or Separated.
        EXPECT_EQ(options.waw, c.wawMerged ? WawMode::Merged : WawMode::Separated);
        EXPECT_EQ(options.basmala, c.basmala);
    }
}

TEST(Session, BuildsTheTableOverItsOwnCorpus) {
    CarriedData data;
    for (int v = 1; v <= 6236; ++v)
        data.uthmaniSeparated.push_back(u"قال");
    data.standardSeparated = data.uthmaniSeparated;
    ScriptedPrompts prompts;
    Session session(Settings{}, prompts, CorpusStore(std::move(data)));
    session.table().ShowAllVerses();
    EXPECT_EQ(session.table().rowCount(), 6236);
    // Every verse holds the same word, so column 4 of any row shows it.
    EXPECT_EQ(session.table().cell(1, 4), u"قال");
    // Comparing addresses requires the session to return the very prompts object it was
    // constructed with.
    EXPECT_EQ(&session.prompts(), &prompts);
}

} // namespace
} // namespace mizwar
