#pragma once

// The --then queries of a command that fills the verse table: each searched in the rows the one
// before left, as Ctrl+Enter does.

#include "search_option_group.h"
#include "session/session.h"

namespace mizwar::cli {

// Runs every --then query of `search` in turn; false when one was refused. An empty table ends
// the chain (nothing is left to search).
bool thenSearches(Session& session, const SearchInput& search);

} // namespace mizwar::cli
