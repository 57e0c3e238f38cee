#include "search/search_box_menu.h"

#include <gtest/gtest.h>
#include <string>

namespace mizwar {
namespace {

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
    const Case cases[] = {
        {u"N202", u"قال رب", false, uthmani, true, true},
        {u"N202", u"قال", false, uthmani, true, false},
        {u"N155", u"كَتَبَ", false, uthmani, true, true},
        {u"N155", u"كتب", false, uthmani, true, false},
        {u"N214", u"", false, uthmani, true, true},
        {u"N215", u"", false, TextRendering::UthmaniWithoutMarks, true, true},
        {u"N214", u"", false, standard, false, true},
        {u"N214", u"", true, uthmani, false, true},
        {u"N404", u"", true, standard, true, true},
        {u"N9E", u"", true, uthmani, true, true},
        {u"N9E", u"", false, uthmani, false, true},
        {u"N407", u"", false, uthmani, false, true},
        {u"N323", u"", false, uthmani, true, true},
        {u"N403", u"", true, uthmani, false, true},
        {u"N165", u"", false, uthmani, true, false},
        {u"N165", u"ك", false, uthmani, true, true},
        // The root listings: in the root state, over a box holding a letter.
        {u"N400", u"علم", true, uthmani, true, true},
        {u"N213", u"علم", true, uthmani, true, true},
        {u"N400", u"علم", false, uthmani, false, true},
        {u"N213", u"1 -", true, uthmani, true, false},
        {u"N400", u"", true, uthmani, true, false},
    };
    for (const Case& c : cases) {
        const auto s = searchBoxMenuItemState(item(c.name), c.text, c.rootState, c.rendering);
        EXPECT_EQ(s.shown, c.shown) << std::string(c.name, c.name + 4);
        EXPECT_EQ(s.enabled, c.enabled) << std::string(c.name, c.name + 4);
    }
    EXPECT_EQ(searchBoxMenuItemState(item(u"N405"), u"", true, uthmani).caption,
              u"إدراج الرمز  *  للدلالة على جذر ما");
    EXPECT_EQ(searchBoxMenuItemState(item(u"N405"), u"", false, uthmani).caption,
              item(u"N405").caption);
}

TEST(SearchBoxMenu, SymbolsByTagAndTheTwoEdits) {
    const char16_t* expected[] = {u"\u0670", u"\u06E6", u"^", u"~", u"@", u"%",
                                  u"=",      u"؟",      u"*", u"-", u".", u"/"};
    for (int tag = 1; tag <= 12; ++tag)
        EXPECT_EQ(SymbolOfTag(tag), expected[tag - 1]) << tag;
    EXPECT_TRUE(SymbolOfTag(0).empty());
    EXPECT_TRUE(SymbolOfTag(13).empty());
    // Each insert item's Tag has its symbol.
    for (const SearchBoxMenuItem& i : SearchBoxMenuItems()) {
        if (i.action == SearchBoxAction::InsertSymbol) {
            EXPECT_FALSE(SymbolOfTag(i.tag).empty());
        }
    }

    EXPECT_EQ(RemoveSpaces(u" قال  رب "), u"قالرب");
    // The eight marks and the dagger alef go; the small yeh and the letters stay.
    EXPECT_EQ(RemoveMarks(u"ٱلرَّحْمَٰنِ إِبْرَٰهِۦمَ\u06E6"), u"ٱلرحمن إبرهۦم\u06E6");
}

} // namespace
} // namespace mizwar
