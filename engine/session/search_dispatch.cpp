/*
 * Sends a query to one search by its prefix and wraps the result in a SearchOutcome that names the
 * search kind. Longer prefixes are tested first. Refusals show a notice through the prompts and
 * return an outcome with no search report. SearchButton reads the search box, runs the
 * floating-hamza queries itself and passes every other text to RunSearch.
 */
#include "session/search_dispatch.h"

#include "conditions/attribute_search.h"
#include "counting/letter_classes.h"
#include "search/compiled_query.h"
#include "session/session.h"

namespace mizwar {

namespace {

// Used when the root state is on but the session has no root-search handler.
SearchOutcome missingKind(Session& session, SearchKind kind) {
    session.prompts().showNotice(std::u16string(kSearchKindMissing));
    SearchOutcome out;
    out.kind = kind;
    out.focusSearchBox = true;
    return out;
}

// The focus request is copied from the search's own report so the window acts on it.
SearchOutcome fromText(SearchKind kind, TextSearchResult r) {
    SearchOutcome out;
    out.kind = kind;
    out.focusSearchBox = r.focusSearchBox;
    out.text = r;
    return out;
}

SearchOutcome refusedWordLengths(Session& session, std::u16string_view sentence) {
    session.prompts().showNotice(std::u16string(sentence));
    SearchOutcome out;
    out.kind = SearchKind::WordLength;
    out.focusSearchBox = true;
    return out;
}

} // namespace

// "==5" passes. "==" alone fails the size test. "===" and "==x" fail because their third character
// is not a digit.
bool IsWordLengthQuery(std::u16string_view query) {
    return query.starts_with(u"==") && query.size() > 2 && DigitValue(query[2]) >= 0;
}

SearchOutcome RunSearch(Session& session, std::u16string_view query, bool inTable, int rootModeTag,
                        int caller, int value, const LongWorkRunner& runner) {
    SearchState& st = session.searchState();
    SearchOptions& options = session.searchOptions();
    // Tested before the empty query, so an in-table search of an empty table shows only this
    // notice and returns an outcome that does not ask for focus.
    if (inTable && session.table().isEmpty()) {
        session.prompts().showNotice(std::u16string(kNoRowsToSearch));
        return {};
    }
    if (query.empty()) {
        session.prompts().showNotice(std::u16string(kWriteTextToSearch));
        SearchOutcome out;
        out.focusSearchBox = true;
        return out;
    }
    // "===" must be tested before the "==" checks below, since every "===" query also starts with
    // "==".
    if (query.starts_with(u"===")) {
        return fromText(SearchKind::WordSearch,
                        ConditionSearch(session.searchContext(), query.substr(3), inTable,
                                        ConditionScope::Letters, runner));
    }
    if (IsWordLengthQuery(query)) {
        // What is typed is limited as any query is; the pattern it stands for has a limit of its
        // own, since each number stands for that many letters.
        const std::u16string_view typed = query.substr(2);
        // Length limits are checked in order: the typed text, then zero lengths, then the expanded
        // pattern.
        if (typed.size() > kMaxMainPartLength)
            return refusedWordLengths(session, kMainPartTooLong);
        if (HasZeroWordLength(typed))
            return refusedWordLengths(session, kZeroWordLength);
        const std::u16string pattern = WordLengthPattern(typed);
        if (pattern.size() > kMaxWordLengthPattern)
            return refusedWordLengths(session, kWordLengthsTooLong);
        // Word lengths are whole words: the mode is forced for this search and put back after.
        const ForcedOption<int> saved = options.IndependenceMode;
        options.IndependenceMode.set(3);
        const TextSearchResult r = TextSearch(session.searchContext(), pattern, inTable, true, true,
                                              kMaxWordLengthPattern);
        options.IndependenceMode = saved;
        return fromText(SearchKind::WordLength, r);
    }
    if (query.starts_with(u"==")) {
        return fromText(SearchKind::WordSearch,
                        ConditionSearch(session.searchContext(), query.substr(2), inTable,
                                        ConditionScope::Words, runner));
    }
    // A lone "=" fails the size test and falls through to the root or text search.
    if (query.starts_with(u"=") && query.size() > 1) {
        return fromText(SearchKind::AttributeFilter,
                        AttributeFilter(session.searchContext(), query.substr(1), inTable, runner));
    }
    // The root state is consulted only after every prefix, so condition queries run the same way
    // whether it is on or off.
    if (options.rootSearchState()) {
        if (!st.handlers.rootSearch)
            return missingKind(session, SearchKind::Root);
        return fromText(SearchKind::Root, st.handlers.rootSearch(session, query, inTable,
                                                                 rootModeTag, caller, value));
    }
    return fromText(SearchKind::Text,
                    TextSearch(session.searchContext(), query, inTable, false, true));
}

SearchOutcome SearchButton(Session& session, bool forceInTable, int rootModeTag,
                           const LongWorkRunner& runner) {
    SearchOptions& options = session.searchOptions();
    const bool inTable = forceInTable || options.SearchInTable.effective;
    // A copy of the box text, compared exactly: surrounding spaces keep it from matching the
    // floating-hamza words.
    const std::u16string box = session.searchState().searchBoxText;
    if (box == u"ءط" || box == u"الهمزة الطافية") {
        // Loose matching whatever the options say: any vowelling, no whole-word test.
        if (inTable && session.table().isEmpty()) {
            session.prompts().showNotice(std::u16string(kNoRowsToSearch));
            return {};
        }
        // The loose matching is held for the TextSearch call below.
        ForcedLooseScope loose(options);
        return fromText(
            SearchKind::FloatingHamza,
            TextSearch(session.searchContext(), kFloatingHamzaQuery, inTable, true, true));
    }
    // Caller 0 marks the search box, and value 0 selects no particular word entries.
    return RunSearch(session, box, inTable, rootModeTag, 0, 0, runner);
}

} // namespace mizwar
