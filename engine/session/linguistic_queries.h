#pragma once

#include "grammar/linguistic_menu.h"
#include "session/search_dispatch.h"

namespace mizwar {

class Session;

// Whether the items of the menu «إحصائيات لغوية مهمة» can run their queries: the root search is
// there.
bool linguisticQueriesAvailable(const Session& session);

// A click on an item of one of its five submenus: the query of the item with
// `tag` goes into the search box and is searched by the root search with mode 1, over the rows of
// the table when `SearchInTable` is ticked, else over every verse. A Tag the submenu does not hold
// changes nothing.
SearchOutcome RunLinguisticQuery(Session& session, LinguisticSubmenu which, int tag);

} // namespace mizwar
