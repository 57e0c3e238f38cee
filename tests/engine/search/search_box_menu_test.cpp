/*
 * Checks the search-box context menu: whether each item is shown and enabled for a given box text,
 * root-search state and text rendering, and how one caption changes in the root state. It also
 * checks which symbol each insert tag stands for, and the two text edits RemoveSpaces and
 * RemoveMarks.
 */
#include "search/search_box_menu.h"

#include <gtest/gtest.h>
#include <string>

namespace mizwar {
namespace {

// Looks an item up by name in SearchBoxMenuItems. A name that is not there throws, which gtest
// reports as a failure of the calling test.
const SearchBoxMenuItem& item(std::u16string_view name) {
    for (const SearchBoxMenuItem& i : SearchBoxMenuItems())
        if (i.name == name)
            return i;
    throw std::logic_error("no such item");
}

TEST(SearchBoxMenu, ItemsFollowTheTextTheRootStateAndTheRendering) {
    constexpr auto uthmani = TextRendering::Uthmani;
    constexpr auto standard = TextRendering::Standard;
    struct Case {
        const char16_t* name;
        const char16_t* text;
        bool rootState;
        TextRendering rendering;
        bool shown;
        bool enabled;
    };
    // Each row asks about one item under one state. For example, removeSpacesItem is enabled over
    // قال رب but not over قال, and insertDaggerAlefItem is hidden both under standard rendering
    // and in the root state.
    const Case cases[] = {
        {u"removeSpacesItem", u"قال رب", false, uthmani, true, true},
        {u"removeSpacesItem", u"قال", false, uthmani, true, false},
        {u"removeMarksItem", u"كَتَبَ", false, uthmani, true, true},
        {u"removeMarksItem", u"كتب", false, uthmani, true, false},
        {u"insertDaggerAlefItem", u"", false, uthmani, true, true},
        {u"insertSmallYaaItem", u"", false, TextRendering::UthmaniWithoutMarks, true, true},
        {u"insertDaggerAlefItem", u"", false, standard, false, true},
        {u"insertDaggerAlefItem", u"", true, uthmani, false, true},
        {u"insertAnyLetterItem", u"", true, standard, true, true},
        {u"insertFollowedByItem", u"", true, uthmani, true, true},
        {u"insertFollowedByItem", u"", false, uthmani, false, true},
        {u"insertIndependenceItem", u"", false, uthmani, false, true},
        {u"insertAnyMarkItem", u"", false, uthmani, true, true},
        {u"insertUnmarkedItem", u"", true, uthmani, false, true},
        {u"selectSearchTextItem", u"", false, uthmani, true, false},
        {u"selectSearchTextItem", u"ك", false, uthmani, true, true},
        // The root listings: in the root state, over a box holding a letter.
        {u"sortRootQueryWordsItem", u"علم", true, uthmani, true, true},
        {u"sortRootQueryRootsItem", u"علم", true, uthmani, true, true},
        {u"sortRootQueryWordsItem", u"علم", false, uthmani, false, true},
        {u"sortRootQueryRootsItem", u"1 -", true, uthmani, true, false},
        {u"sortRootQueryWordsItem", u"", true, uthmani, true, false},
    };
    for (const Case& c : cases) {
        const auto s = searchBoxMenuItemState(item(c.name), c.text, c.rootState, c.rendering);
        // The message narrows the first four UTF-16 units of the ASCII item name into a
        // std::string.
        EXPECT_EQ(s.shown, c.shown) << std::string(c.name, c.name + 4);
        EXPECT_EQ(s.enabled, c.enabled) << std::string(c.name, c.name + 4);
    }
    EXPECT_EQ(searchBoxMenuItemState(item(u"insertAnyRunItem"), u"", true, uthmani).caption,
              u"إدراج الرمز  *  للدلالة على جذر ما");
    EXPECT_EQ(searchBoxMenuItemState(item(u"insertAnyRunItem"), u"", false, uthmani).caption,
              item(u"insertAnyRunItem").caption);
}

TEST(SearchBoxMenu, SymbolsByTagAndTheTwoEdits) {
    const char16_t* expected[] = {u"\u0670", u"\u06E6", u"^", u"~", u"@", u"%",
                                  u"=",      u"؟",      u"*", u"-", u".", u"/"};
    // Tags 1 to 12 map in order onto the symbols above, and tags outside that range give an empty
    // result.
    for (int tag = 1; tag <= 12; ++tag)
        EXPECT_EQ(SymbolOfTag(tag), expected[tag - 1]) << tag;
    EXPECT_TRUE(SymbolOfTag(0).empty());
    EXPECT_TRUE(SymbolOfTag(13).empty());
    // Each insert item's Tag has its symbol.
    for (const SearchBoxMenuItem& i : SearchBoxMenuItems()) {
        // Each insert item must therefore carry a tag in that range.
        if (i.action == SearchBoxAction::InsertSymbol) {
            EXPECT_FALSE(SymbolOfTag(i.tag).empty());
        }
    }

    // Leading, trailing and doubled spaces all go.
    EXPECT_EQ(RemoveSpaces(u" قال  رب "), u"قالرب");
    // The eight marks and the dagger alef go; the small yeh and the letters stay.
    EXPECT_EQ(RemoveMarks(u"ٱلرَّحْمَٰنِ إِبْرَٰهِۦمَ\u06E6"), u"ٱلرحمن إبرهۦم\u06E6");
}

} // namespace
} // namespace mizwar
