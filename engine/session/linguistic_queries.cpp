/*
 * Runs the linguistic-statistics menu items through the session's root search handler; whether
 * that handler is set also decides whether the items are available.
 */
#include "session/linguistic_queries.h"

#include "session/session.h"

#include <string>

namespace mizwar {

bool linguisticQueriesAvailable(const Session& session) {
    return static_cast<bool>(session.searchState().handlers.rootSearch);
}

SearchOutcome RunLinguisticQuery(Session& session, LinguisticSubmenu which, int tag) {
    const auto query = linguisticQuery(which, tag);
    if (!query)
        return {};
    SearchState& st = session.searchState();
    // The query goes into the search box before the handler is checked, so even a refused search
    // leaves it there.
    st.searchBoxText = std::u16string(*query);
    // The items stand in the root state's menu: their queries are always root searches.
    if (!st.handlers.rootSearch) {
        session.prompts().showNotice(std::u16string(kSearchKindMissing));
        return {SearchKind::None, {}, true};
    }
    const TextSearchResult r = st.handlers.rootSearch(
        session, *query, session.searchOptions().SearchInTable.effective, 1, 0, 0);
    return {SearchKind::Root, r, r.focusSearchBox};
}

} // namespace mizwar
