/*
 * Holds the three interrogative-ma radio items as a constant table in menu order. It hands them
 * out as a read-only span over static storage, so the span stays valid for the program's whole
 * life.
 */
#include "corpus/corpus_menu_items.h"

#include <array>

namespace mizwar {

namespace {

constexpr std::array<InterrogativeMaItem, 3> kInterrogativeMaItems{{
    {InterrogativeMaMode::AsStored, "interrogativeMaAsStoredItem", u"القرآن الكريم (افتراضي)",
     "Ctrl+Alt+H", 0},
    {InterrogativeMaMode::Joined, "interrogativeMaJoinedItem",
     u"القرآن الكريم مع دمـج ما الاستفهامية", "Ctrl+Alt+I", 25},
    {InterrogativeMaMode::Separated, "interrogativeMaSeparatedItem",
     u"القرآن الكريم مع فصل ما الاستفهامية", "Ctrl+Alt+J", 4},
}};

} // namespace

std::span<const InterrogativeMaItem> interrogativeMaItems() {
    return kInterrogativeMaItems;
}

} // namespace mizwar
