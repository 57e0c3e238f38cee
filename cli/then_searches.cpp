/*
 * Chains the --then queries: each goes into the search box and is searched within the table's
 * rows, stopping early on a refusal or an empty table.
 */
#include "then_searches.h"

#include "base/utf.h"
#include "session/search_dispatch.h"

namespace mizwar::cli {

bool thenSearches(Session& session, const SearchInput& search) {
    for (const std::string& next : search.thenQueries) {
        // Tested before each search, so an empty table ends the chain as a success, even before
        // the first query.
        if (session.table().isEmpty())
            return true;
        session.searchState().searchBoxText = utf8ToUtf16(next);
        if (!SearchButton(session, true).text.searched)
            return false;
    }
    return true;
}

} // namespace mizwar::cli
