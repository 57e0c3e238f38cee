/*
 * Tests the linguistic query runner on a session whose root-search handler is replaced by a
 * recording lambda, so each query shows up as one recorded call instead of a real search. The
 * first test checks the query text, table flag and mode passed for two submenu tags, that the
 * search box takes the query, and that a tag outside the submenu does nothing. The second clears
 * the handler and expects the missing-kind notice with the table left unchanged.
 */
#include "search/text_search.h"
#include "session/linguistic_queries.h"
#include "session/session.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mizwar {
namespace {

// Fills 6236 verses with one word, in both separated renderings, so a session can be built and can
// list every verse without any real text.
CorpusStore smallCorpus() {
    CarriedData data;
    for (int v = 1; v <= 6236; ++v)
        data.uthmaniSeparated.push_back(u"قال");
    data.standardSeparated = data.uthmaniSeparated;
    return CorpusStore(std::move(data));
}

// One recorded call to the root-search handler; the two trailing int arguments are not recorded.
struct RootCall {
    std::u16string query;
    bool inTable;
    int mode;
};

TEST(LinguisticQueries, RunTheItemsQueryAsARootSearchInModeOne) {
    ScriptedPrompts prompts;
    Session session(Settings{}, prompts, smallCorpus());
    std::vector<RootCall> calls;
    // The lambda holds calls by reference, so it must not outlive this test; returning an empty
    // result keeps the recorded calls the only trace of a query.
    session.searchState().handlers.rootSearch = [&calls](Session&, std::u16string_view query,
                                                         bool inTable, int mode, int, int) {
        calls.push_back({std::u16string(query), inTable, mode});
        return TextSearchResult{};
    };
    ASSERT_TRUE(linguisticQueriesAvailable(session));
    session.searchState().searchBoxText = u"رحم";

    EXPECT_EQ(RunLinguisticQuery(session, LinguisticSubmenu::Verbs, 1).kind, SearchKind::Root);
    // With «نتائج» ticked, the rows of the table are searched.
    session.searchOptions().SearchInTable.set(true);
    // SearchInTable is set between the two queries, so the first recorded call must carry false
    // and the second true.
    RunLinguisticQuery(session, LinguisticSubmenu::Prefixes, 16);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].query, u"فع");
    EXPECT_FALSE(calls[0].inTable);
    EXPECT_EQ(calls[0].mode, 1);
    EXPECT_EQ(calls[1].query, u"هَا.سق");
    EXPECT_TRUE(calls[1].inTable);
    EXPECT_EQ(calls[1].mode, 1);
    EXPECT_EQ(session.searchState().searchBoxText, u"هَا.سق");

    // A Tag the submenu does not hold changes nothing.
    EXPECT_EQ(RunLinguisticQuery(session, LinguisticSubmenu::Prefixes, 15).kind, SearchKind::None);
    // The count is still two, so the unknown tag never reached the handler.
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(session.searchState().searchBoxText, u"هَا.سق");
    EXPECT_TRUE(prompts.notices().empty());
}

TEST(LinguisticQueries, WithoutTheRootSearchSayThatItIsMissing) {
    ScriptedPrompts prompts;
    Session session(Settings{}, prompts, smallCorpus());
    // A program built without the root search.
    session.searchState().handlers.rootSearch = nullptr;
    EXPECT_FALSE(linguisticQueriesAvailable(session));
    // Listing all verses first lets the row count checked below prove that the failed query left
    // the table alone.
    session.table().ShowAllVerses();
    const SearchOutcome out = RunLinguisticQuery(session, LinguisticSubmenu::Nouns, 8);
    EXPECT_EQ(out.kind, SearchKind::None);
    ASSERT_EQ(prompts.notices().size(), 1u);
    EXPECT_EQ(prompts.notices()[0], kSearchKindMissing);
    // The table is left as it was.
    EXPECT_EQ(session.table().rowCount(), 6236);
}

} // namespace
} // namespace mizwar
