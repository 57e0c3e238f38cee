/*
 * Keeps the element list of its window and the saved lists on disk, and runs the list as a search.
 * ElementListWindow holds the working elements, non-empty and unique. While saved names are shown,
 * the working list is parked in working_ until showWorkingList restores it. SavedElementLists
 * keeps one UTF-8 file per list, one element per line, and the extension tells ordinary lists from
 * root statistics. ElementVerseSearch either hands the elements to the root search as one query,
 * or runs ElementSearch over the rows under the runner and fills the table.
 */
#include "element_lists/element_list_window.h"

#include "base/atomic_write.h"
#include "base/bounded_file.h"
#include "base/named_files.h"
#include "base/utf.h"
#include "counting/number_text.h"
#include "roots/root_modes.h"
#include "roots/root_search.h"
#include "search/char_flags.h"
#include "search/search_state.h"
#include "table/verse_table.h"

#include <algorithm>
#include <set>
#include <system_error>

namespace mizwar {

namespace {

// A saved list larger than this is not read.
constexpr std::size_t kMaxListBytes = 16u << 20;

// Strips spaces, tabs and carriage returns at both ends, but not line feeds.
std::u16string trimmed(std::u16string_view s) {
    const auto blank = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return std::u16string(s);
}

// Empty and repeated elements dropped, the first of equal ones kept.
std::vector<std::u16string> distinctElements(std::vector<std::u16string> list) {
    // The set holds strings already taken, and order follows the input: {"b","a","b",""} gives
    // {"b","a"}.
    std::vector<std::u16string> out;
    std::set<std::u16string> seen;
    for (std::u16string& e : list)
        if (!e.empty() && seen.insert(e).second)
            out.push_back(std::move(e));
    return out;
}

// Each element is followed by a line feed, the last one included: {"x","y"} gives the bytes of
// "x\ny\n". save compares these bytes with each saved file.
std::string fileBytesOf(const std::vector<std::u16string>& elements) {
    std::u16string text;
    for (const std::u16string& e : elements) {
        text += e;
        text += u'\n';
    }
    return utf16ToUtf8(text);
}

} // namespace

std::string_view savedListExtension(SavedListKind kind) {
    return kind == SavedListKind::Ordinary ? ".qaima" : ".qaimj";
}

std::vector<std::u16string> fileLines(std::string_view bytes) {
    // A leading UTF-8 byte order mark is dropped, so it does not stick to the first element.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    const std::u16string text = utf8ToUtf16(bytes);
    std::vector<std::u16string> lines;
    std::size_t at = 0;
    // The `<=` reads a last line that has no line feed. For "a\nb", the passes take "a" (end 1)
    // and then "b" (end 3, the size), after which at is 4 and the loop ends.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find(u'\n', at), text.size());
        std::u16string line = text.substr(at, end - at);
        // This removes the carriage return of CRLF endings; blank lines are then skipped.
        if (!line.empty() && line.back() == u'\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(std::move(line));
        at = end + 1;
    }
    return lines;
}

std::vector<std::u16string> listLines(std::string_view bytes) {
    return distinctElements(fileLines(bytes));
}

bool fitsAsFileName(std::u16string_view name) {
    static constexpr std::u16string_view kForbidden = u"/\\:*?\"<>|";
    if (name.empty() || name == u"." || name == u".." || name.back() == u'.')
        return false;
    return std::none_of(name.begin(), name.end(), [](char16_t c) {
        return c < 0x20 || kForbidden.find(c) != std::u16string_view::npos ||
               (c >= 0xD800 && c <= 0xDFFF);
    });
}

std::filesystem::path SavedElementLists::fileOf(std::u16string_view name,
                                                SavedListKind kind) const {
    return namedFile(folder_, name, savedListExtension(kind));
}

std::vector<std::u16string> SavedElementLists::names(SavedListKind kind) const {
    return namesInFolder(folder_, savedListExtension(kind));
}

std::optional<std::vector<std::u16string>> SavedElementLists::load(std::u16string_view name,
                                                                   SavedListKind kind) const {
    // The name is checked before it is joined to the folder, so no name holding a path separator
    // reaches the file system.
    if (!fitsAsFileName(name))
        return std::nullopt;
    const FileBytes file = readBoundedFile(fileOf(name, kind), kMaxListBytes);
    // No list comes back unless readBoundedFile reports Read; the read is bounded by
    // kMaxListBytes, 16 << 20 = 16,777,216 bytes.
    if (file.state != FileReadState::Read)
        return std::nullopt;
    return listLines(file.bytes);
}

bool SavedElementLists::remove(std::u16string_view name, SavedListKind kind) const {
    if (!fitsAsFileName(name))
        return false;
    std::error_code ec;
    return std::filesystem::remove(fileOf(name, kind), ec);
}

SavedElementLists::SaveOutcome
SavedElementLists::save(std::u16string_view rawName, SavedListKind kind,
                        const std::vector<std::u16string>& elements) const {
    using State = SaveOutcome::State;
    SaveOutcome out;
    out.name = trimmed(rawName);
    // A name that is blank after trimming returns at once, with the outcome's default state and no
    // message.
    if (out.name.empty())
        return out;
    if (!fitsAsFileName(out.name)) {
        out.state = State::BadName;
        out.message = kNameUnfitForFile;
        return out;
    }
    // The checks run in order: a bad name, then a taken name, then an identical list. Saving the
    // same elements under a new name therefore reports SameList with the existing name and writes
    // nothing.
    for (const std::u16string& saved : names(kind)) {
        if (saved == out.name) {
            out.state = State::NameTaken;
            out.message = kListNameTaken;
            return out;
        }
    }
    for (const std::u16string& saved : names(kind)) {
        const FileBytes file = readBoundedFile(fileOf(saved, kind), kMaxListBytes);
        // The comparison is byte for byte, so the same elements in another order count as a
        // different list.
        if (file.state == FileReadState::Read && file.bytes == fileBytesOf(elements)) {
            out.state = State::SameList;
            out.name = saved;
            out.message = std::u16string(kListAlreadySaved) + u" باسم ( " + saved + u" )";
            return out;
        }
    }
    std::error_code ec;
    // The folder is created if it is absent. A failure there, or in the atomic write, reports
    // WriteFailed.
    std::filesystem::create_directories(folder_, ec);
    if (ec || !writeFileAtomically(fileOf(out.name, kind), fileBytesOf(elements))) {
        out.state = State::WriteFailed;
        out.message = kListNotWritten;
        return out;
    }
    out.state = State::Saved;
    return out;
}

std::vector<std::u16string> LoadSpecialList(const SavedElementLists& lists,
                                            std::u16string_view fileName) {
    // The name arrives with its extension; anything not ending in .qaimj, or a list that fails to
    // load, gives an empty list.
    static constexpr std::u16string_view kExtension = u".qaimj";
    if (!fileName.ends_with(kExtension))
        return {};
    fileName.remove_suffix(kExtension.size());
    return lists.load(fileName, SavedListKind::RootStatistics)
        .value_or(std::vector<std::u16string>{});
}

std::u16string ElementListWindow::countText() const {
    return elements_.empty() ? std::u16string()
                             : DecimalText(static_cast<std::int64_t>(elements_.size()));
}

ElementListWindow::AddOutcome ElementListWindow::add(std::u16string_view element) {
    AddOutcome out;
    if (element.empty())
        return out;
    // An exact duplicate is not added; its existing index is returned with AlreadyListed.
    const auto at = std::find(elements_.begin(), elements_.end(), element);
    if (at != elements_.end()) {
        out.state = AddOutcome::State::AlreadyListed;
        out.index = static_cast<std::size_t>(at - elements_.begin());
        return out;
    }
    elements_.emplace_back(element);
    out.state = AddOutcome::State::Added;
    out.index = elements_.size() - 1;
    return out;
}

// selected holds positions in the current list, and positions out of range or repeated do nothing.
// Below two elements the overlap box is unchecked, matching overlapEnabled.
void ElementListWindow::remove(const std::vector<std::size_t>& selected) {
    std::vector<std::u16string> kept;
    for (std::size_t i = 0; i < elements_.size(); ++i)
        if (std::find(selected.begin(), selected.end(), i) == selected.end())
            kept.push_back(std::move(elements_[i]));
    elements_ = std::move(kept);
    if (elements_.size() < 2)
        overlapChecked = false;
}

void ElementListWindow::keepOnly(const std::vector<std::size_t>& selected) {
    std::vector<std::u16string> kept;
    for (std::size_t i = 0; i < elements_.size(); ++i)
        if (std::find(selected.begin(), selected.end(), i) != selected.end())
            kept.push_back(std::move(elements_[i]));
    elements_ = std::move(kept);
    if (elements_.size() < 2)
        overlapChecked = false;
}

void ElementListWindow::clear() {
    elements_.clear();
    overlapChecked = false;
}

// Returns how many elements were new. Each goes through add, so {"a","a","b"} into an empty list
// adds 2.
std::size_t ElementListWindow::addAll(std::span<const std::u16string> elements, bool clearFirst) {
    if (clearFirst)
        clear();
    std::size_t added = 0;
    for (const std::u16string& e : elements)
        if (add(e).state == AddOutcome::State::Added)
            ++added;
    return added;
}

// Name views, import and copy always return true, even for an empty list. Del and Ctrl+Del need
// elements and a selection, and RemoveMarks needs an element with marks. Every other command needs
// a non-empty list.
bool ElementListWindow::commandEnabled(ElementListCommand command, bool hasSelection) const {
    switch (command) {
    case ElementListCommand::ShowRootListNames:
    case ElementListCommand::ShowListNames:
    case ElementListCommand::ShowWorkingList:
    case ElementListCommand::ImportTextFile:
    case ElementListCommand::CopyList:
        return true;
    case ElementListCommand::RemoveSelected:
    case ElementListCommand::KeepSelected:
        return !elements_.empty() && hasSelection;
    case ElementListCommand::RemoveMarks:
        return hasMarks();
    default:
        return !elements_.empty();
    }
}

void ElementListWindow::setElements(std::vector<std::u16string> elements) {
    elements_ = distinctElements(std::move(elements));
    if (elements_.size() < 2)
        overlapChecked = false;
}

bool ElementListWindow::hasMarks() const {
    return std::any_of(elements_.begin(), elements_.end(), [](const std::u16string& e) {
        return std::any_of(e.begin(), e.end(), search_chars::isMarks9);
    });
}

// Erasing marks can leave elements empty or equal to one another. setElements then drops those,
// keeping the first.
void ElementListWindow::removeMarks() {
    for (std::u16string& e : elements_)
        std::erase_if(e, search_chars::isMarks9);
    setElements(std::move(elements_));
}

bool ElementListWindow::overlapEnabled(int independenceMode) const {
    // Overlap needs two or more elements and an independenceMode other than 3; in root mode it
    // also needs the word scope.
    return elements_.size() >= 2 && independenceMode != 3 && (!rootMode || wordScope);
}

void ElementListWindow::showSavedNames(SavedListKind kind) {
    // Only the first switch to saved names parks the list, so switching between the two kinds of
    // names keeps that first copy.
    if (!shown_)
        working_ = elements_;
    shown_ = kind;
}

void ElementListWindow::showWorkingList() {
    // Does nothing unless names are shown; working_ then goes back as it was parked.
    if (!shown_)
        return;
    elements_ = std::move(working_);
    working_.clear();
    shown_.reset();
}

namespace {

// The list searched as roots: one root query of the elements joined by spaces.
TextSearchResult rootElementSearch(SearchContext s, RootSearchState& roots,
                                   const std::vector<std::u16string>& elements, ElementMode mode,
                                   bool inTable) {
    // Each element is followed by a space: {"a","b"} gives "a b ".
    std::u16string joined;
    for (const std::u16string& e : elements)
        joined += e + u' ';
    int rootMode = root_mode::AtLeastOne;
    RootEdgeRule edge = RootEdgeRule::AnyWord;
    // Five modes choose a root mode and keep AnyWord (AtLeastOne keeps the default). The four
    // begins/ends modes keep AtLeastOne and choose an edge rule.
    switch (mode) {
    case ElementMode::AtLeastOne:
        break;
    case ElementMode::AllAnyOrder:
        rootMode = root_mode::AllTogether;
        break;
    case ElementMode::AllInOrder:
        rootMode = root_mode::InOrder;
        break;
    case ElementMode::AllInOrderAfterEach:
        rootMode = root_mode::InOrderFirstPositions;
        break;
    case ElementMode::AtLeastOneCountedOnce:
        rootMode = root_mode::AtLeastOneRootOnce;
        break;
    case ElementMode::BeginsWithOne:
        edge = RootEdgeRule::FirstWord;
        break;
    case ElementMode::EndsWithOne:
        edge = RootEdgeRule::LastWord;
        break;
    case ElementMode::BeginsAndEnds:
        edge = RootEdgeRule::FirstAndLast;
        break;
    case ElementMode::BeginsAndEndsWithSame:
        edge = RootEdgeRule::SameItemAtBothEnds;
        break;
    }
    const RootQueryResult r =
        RootSearchRows(s, joined, inTable, rootMode, edge, RootEntryKind::Tags);
    std::u16string label = ElementSearchLabel(mode, elements);
    return WriteRootSearch(s, roots, r, label, label);
}

// The hits of every element across the verse ends of the whole text, one element after another.
std::vector<std::pair<int, int>>
elementsBetweenVerses(SearchContext& s, const std::vector<std::u16string>& elements) {
    std::vector<std::pair<int, int>> pairs;
    // The table's mode sets the surahs flag of each pass; an element that its searcher refuses
    // adds no pairs.
    const bool surahs = s.table.mode() == TableMode::Surahs;
    for (const std::u16string& e : elements) {
        TextSearcher searcher(e, s.options);
        if (searcher.refused())
            continue;
        for (const auto& p : searcher.betweenVersesPass(s.corpus, surahs))
            pairs.push_back(p);
    }
    return pairs;
}

// Whether the modes of one element at least look across the verse ends: «بين الآيات/السور»
// checked, and spaces ignored or the first element a phrase (a space in its pattern, and not
// a lone space).
bool wantsBetweenVerses(const SearchContext& s, const std::vector<std::u16string>& elements,
                        ElementMode mode) {
    // Only the first element decides. With spaces not ignored, its pattern must hold a space, but
    // a pattern of exactly one space does not count.
    if ((mode != ElementMode::AtLeastOne && mode != ElementMode::AtLeastOneCountedOnce) ||
        !s.options.BetweenVerses || elements.empty())
        return false;
    if (s.options.IgnoreSpaces.effective)
        return true;
    const TextSearcher first(elements.front(), s.options);
    const std::u16string& pattern = first.query().Pattern;
    return pattern.find(u' ') != std::u16string::npos && pattern != u" ";
}

} // namespace

TextSearchResult ElementVerseSearch(SearchContext s, const std::vector<std::u16string>& elements,
                                    ElementMode mode, bool overlap, bool inTable,
                                    RootSearchState* asRoots, const LongWorkRunner& runner) {
    TextSearchResult result;
    if (inTable && s.table.isEmpty()) {
        s.prompts.showNotice(std::u16string(kNoRowsToSearch));
        return result;
    }
    // The root path skips ElementSearch and the runner, and writes its rows through
    // WriteRootSearch.
    if (asRoots) {
        if (elements.empty())
            return result;
        return rootElementSearch(s, *asRoots, elements, mode, inTable);
    }
    ElementSearch search(elements, mode, overlap, s.options);
    // The notice is shown even when the search is then dropped as refused or empty.
    if (!search.notice().empty())
        s.prompts.showNotice(search.notice());
    if (search.refused() || search.empty())
        return result;

    const std::vector<RowToSearch> rows = RowsToSearch(s, inTable);
    std::vector<std::u16string> texts;
    texts.reserve(rows.size());
    for (const RowToSearch& r : rows)
        texts.push_back(r.text);
    std::vector<PassingText> found;
    bool stopped = false;
    // A run that did not finish, or that was cancelled through the progress, leaves the table and
    // the search state untouched.
    const bool ranToEnd = runner([&](Progress& progress) {
        found = SearchElementTexts(search, texts, &progress);
        stopped = progress.cancelled();
    });
    if (!ranToEnd || stopped)
        return result;

    // From here the table is rewritten. Found rows are numbered from 1 in the order
    // SearchElementTexts returned them, and f.index points back into rows.
    s.state.lastSearchText = ElementSearchLabel(mode, elements);
    s.state.wordSearchResult = true;
    s.table.options().rootSearchResult = false;
    const bool verses = s.table.mode() == TableMode::Verses;
    int n = 0;
    bool countWritten = false;
    for (const PassingText& f : found) {
        const RowToSearch& row = rows[f.index];
        ++n;
        if (verses)
            s.table.setVerseRow(n, row.number, row.text);
        else
            s.table.setSurahRow(n, row.number);
        // Only rows with a positive repetition get a count, and only those with hits get a hit
        // list. countWritten tells FinishSearchRows whether any count was set.
        if (f.outcome.repetition > 0) {
            s.table.setRepetition(n, f.outcome.repetition);
            if (!f.outcome.hits.empty())
                s.table.setHitList(n, f.outcome.hits);
            countWritten = true;
        }
    }
    result.searched = true;
    result.rowsAdded = n;
    result.countWritten = countWritten;
    FinishSearchRows(s.table, n, countWritten, true);

    // This pass runs after the rows are finished and searches s.corpus, not only the rows searched
    // above.
    if (wantsBetweenVerses(s, elements, mode)) {
        const auto pairs = elementsBetweenVerses(s, elements);
        s.state.betweenVerses.rows = BetweenVersesRows(s.corpus, pairs);
        result.betweenVerses = static_cast<int>(pairs.size());
    }
    return result;
}

} // namespace mizwar
