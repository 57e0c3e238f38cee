#pragma once

#include "grammar/linguistic_menu.h"
#include "session/search_dispatch.h"

namespace mizwar {

class Session;

// Whether the items of the menu `N395` can run their queries: the root search is there.
bool linguisticQueriesAvailable(const Session& session);

// `N102Click`, `N171Click`, `N316Click`, `N364Click`, `N382Click`: the query of the item with
// `tag` goes into the search box and is searched by the root search with mode 1, over the rows of
// the table when `nataij` is ticked, else over every verse. A Tag the submenu does not hold
// changes nothing.
SearchOutcome RunLinguisticQuery(Session& session, LinguisticSubmenu which, int tag);

} // namespace mizwar
