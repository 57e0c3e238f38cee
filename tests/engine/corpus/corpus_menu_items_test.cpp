/*
 * Checks the two menu item tables: six rendering items in menu order and three interrogative-ma
 * items. Each rendering item must carry a matching code, name and shortcut, and only the second is
 * dotless. renderingInfo must return the very entry the list holds.
 */
#include "corpus/corpus_menu_items.h"
#include "corpus/rendering_info.h"

#include <gtest/gtest.h>

namespace mizwar {
namespace {

TEST(CorpusMenuItems, RenderingItemsInMenuOrder) {
    const auto items = renderingItems();
    ASSERT_EQ(items.size(), 6u);
    const char* names[] = {"firstScriptItem", "firstScriptDotlessItem",
                           "uthmaniItem",     "uthmaniWithoutMarksItem",
                           "standardItem",    "standardWithoutMarksItem"};
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Item i has code '1' + i and shortcut Shift+F(i + 1); e.g. item 2 gives '3' and
        // "Shift+F3".
        EXPECT_EQ(renderingCode(items[i].rendering), u'1' + i);
        EXPECT_EQ(items[i].itemName, names[i]);
        EXPECT_EQ(items[i].shortcut, "Shift+F" + std::to_string(i + 1));
        // Comparing addresses passes only if both calls refer to the same stored entries, not
        // copies.
        EXPECT_EQ(&renderingInfo(items[i].rendering), &items[i]);
        EXPECT_EQ(items[i].dotlessDisplay, i == 1);
    }
}

TEST(CorpusMenuItems, InterrogativeMaItems) {
    const auto items = interrogativeMaItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].mode, InterrogativeMaMode::AsStored);
    EXPECT_EQ(items[0].name, "interrogativeMaAsStoredItem");
    EXPECT_EQ(items[1].mode, InterrogativeMaMode::Joined);
    EXPECT_EQ(items[1].tag, 25);
    EXPECT_EQ(items[1].shortcut, "Ctrl+Alt+I");
    EXPECT_EQ(items[2].mode, InterrogativeMaMode::Separated);
    EXPECT_EQ(items[2].tag, 4);
    EXPECT_EQ(items[2].caption, u"القرآن الكريم مع فصل ما الاستفهامية");
}

} // namespace
} // namespace mizwar
