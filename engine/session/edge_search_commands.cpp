/*
 * Runs the main window's verse-edge, containment and nabra searches on the session. Outside the
 * root state the edge searches go to VerseEdgeSearch. In the root state they go through
 * RootSearchCommand, and F8 becomes three root searches in a row, each over the rows the previous
 * one left. The text of a root-state search is then recorded in both the search state and the
 * roots archive.
 */
#include "session/edge_search_commands.h"

#include "roots/root_modes.h"
#include "session/root_commands.h"
#include "session/session.h"

namespace mizwar {

// Example: rootState false, surahMode true and Ends give «اكتب العبارة التي تبحث عنها في نهاية
// السورة».
std::u16string EdgeQuestion(bool rootState, bool surahMode, EdgeMode which) {
    return u"اكتب " + std::u16string(rootState ? u"الجذور" : u"العبارة") +
           (which == EdgeMode::Ends ? u" التي تبحث عنها في نهاية " : u" التي تبحث عنها في بداية ") +
           (surahMode ? u"السورة" : u"الآية");
}

namespace {

// The root state's begins and ends searches.
TextSearchResult rootEdgeSearch(Session& session, EdgeMode mode, const std::u16string& first,
                                const std::u16string& second, bool inTable) {
    TextSearchResult r;
    // The cast of mode is passed in the same place where the Both case passes 1 for the beginning
    // and 2 for the end.
    if (mode != EdgeMode::Both)
        return RootSearchCommand(session, first, inTable, 0, static_cast<int>(mode), 0);
    r = RootSearchCommand(session, first, inTable, 0, 1, 0);
    // A first search that adds no rows stops here with its own result, so the second search never
    // runs on an empty table.
    if (r.rowsAdded == 0)
        return r;
    // The second text is always searched in the table, over only the rows the first search left.
    r = RootSearchCommand(session, second, true, 0, 2, 0);
    if (r.rowsAdded == 0)
        return r;
    // Both texts once more in the table, so that each row counts and shows the words of both.
    r = RootSearchCommand(session, first + u" " + second, true, root_mode::AtLeastOne, 3, 0);
    const std::u16string text = u"تبدأ: " + first + u" تنتهي: " + second;
    session.searchState().lastSearchText = text;
    session.roots().archiveText = text;
    return r;
}

} // namespace

TextSearchResult VerseEdgeCommand(Session& session, EdgeMode mode) {
    const bool inTable = session.searchOptions().SearchInTable.effective;
    const bool rootState = session.searchOptions().rootSearchState();
    std::u16string first = session.searchState().searchBoxText;
    std::u16string second;
    if (mode == EdgeMode::Both) {
        const bool surahs = session.table().mode() == TableMode::Surahs;
        const auto a = session.prompts().askText(EdgeQuestion(rootState, surahs, EdgeMode::Begins));
        if (!a)
            return {};
        const auto b = session.prompts().askText(EdgeQuestion(rootState, surahs, EdgeMode::Ends));
        if (!b)
            return {};
        first = *a;
        second = *b;
    }
    // Outside the root state the search returns here, before the root state's own checks below.
    if (!rootState)
        return VerseEdgeSearch(session.searchContext(), mode, first, second, inTable);
    if (inTable && session.table().isEmpty()) {
        session.prompts().showNotice(std::u16string(kNoRowsToSearch));
        return {};
    }
    // For F8 the asked answers replaced the box text above, so an empty answer is refused here
    // too, and the search box takes the focus.
    if (first.empty() || (mode == EdgeMode::Both && second.empty())) {
        session.prompts().showNotice(std::u16string(kWriteTextToSearch));
        TextSearchResult r;
        r.focusSearchBox = true;
        return r;
    }
    TextSearchResult r = rootEdgeSearch(session, mode, first, second, inTable);
    // rootEdgeSearch records the Both case's combined text itself; a single-edge search records
    // its text only when the search ran.
    if (mode != EdgeMode::Both && r.searched) {
        const std::u16string text = (mode == EdgeMode::Begins ? u"تبدأ: " : u"تنتهي: ") + first;
        session.searchState().lastSearchText = text;
        session.roots().archiveText = text;
    }
    return r;
}

TextSearchResult VerseContainmentCommand(Session& session, ContainmentMode mode) {
    return VerseContainmentSearch(session.searchContext(), mode,
                                  session.searchState().searchBoxText,
                                  session.searchOptions().SearchInTable.effective);
}

VerseStatisticsMenu VerseStatisticsMenuState(std::u16string_view box, bool uthmani) {
    VerseStatisticsMenu m;
    // Example: "=قال" disables F6 and F7. "قال*" disables F7 and, because it holds "*", the
    // containment items, but keeps F6.
    const bool equals = box.starts_with(u"=");
    m.begins = !equals && !box.starts_with(u"*");
    m.ends = !equals && !box.ends_with(u"*");
    m.containment = box.find_first_of(u"؟:|؛*/\\") == std::u16string_view::npos;
    m.nabra = uthmani;
    return m;
}

TextSearchResult NabraVerses(Session& session) {
    SearchOptions& options = session.searchOptions();
    const bool inTable = options.SearchInTable.effective;
    if (inTable && session.table().isEmpty()) {
        session.prompts().showNotice(std::u16string(kNoRowsToSearch));
        return {};
    }
    // The scope object lives until the return, so loose matching covers the TextSearch call.
    ForcedLooseScope loose(options);
    return TextSearch(session.searchContext(), kNabraQuery, inTable, false, true);
}

} // namespace mizwar
