#pragma once

// What the commands that fill the sorting window read and write of the session: the corpus, the
// verse table and its selection, the search options (the root state), the root state's
// statistics kind, the code state and its code value, the prompts, and the window itself. The
// session hands these out together, so the commands need not know the session.

#include "counting/counting_primitives.h"
#include "letter_codes/code_state.h"
#include "roots/root_search_state.h"
#include "search/search_context.h"
#include "search/search_options.h"
#include "sorting/sorting_window_state.h"

namespace mizwar {

struct SortingContext {
    // The corpus, the verse table, the prompts, the search options and the search state.
    SearchContext search;
    // The statistics kind (the panel «خيارات الإحصاء») and the checked root mode.
    const RootSearchState& roots;
    const CodeState& codes;
    // The code value of a text under the code state (the code measure).
    CodeValueFunction codeValue;
    SortingWindowState& window;

    // The root state is on: the commands list roots or tag items instead of words.
    bool rootState() const { return search.options.rootSearchState(); }
};

} // namespace mizwar
