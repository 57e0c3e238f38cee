#pragma once

// The element list window's model: the list of elements the user builds (letters, marks, words,
// roots or phrases), its combination mode, scope and overlap rule, and the lists saved under a
// name in the lists folder («.qaima» for ordinary lists, «.qaimj» for the root statistics'
// special lists).

#include "base/prompts.h"
#include "element_lists/element_list_captions.h"
#include "roots/root_search_state.h"
#include "search/element_search.h"
#include "search/search_context.h"
#include "search/text_search.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

inline constexpr std::u16string_view kElementAlreadyListed = u"هذا العنصر موجود في القائمة";
inline constexpr std::u16string_view kFileDoesNotExist = u"هذا الملف لا وجود له";
inline constexpr std::u16string_view kNoListChosen = u"لم تحدد أي قائمة";
inline constexpr std::u16string_view kListNameTaken = u"هذا الاسم موجود سابقا";
inline constexpr std::u16string_view kListAlreadySaved = u"هذه القائمة سبق وأن حُفظت";
inline constexpr std::u16string_view kNameUnfitForFile = u"هذا الاسم لا يصلح اسما لملف";
inline constexpr std::u16string_view kListNotWritten = u"تعذر حفظ القائمة في مجلد البيانات";
// How long the duplicate message stays, in milliseconds.
inline constexpr int kElementAlreadyListedMs = 1000;

// The two kinds of saved lists.
enum class SavedListKind {
    Ordinary,       // «.qaima»
    RootStatistics, // «.qaimj»: a list of roots the root statistics may count alone
};

std::string_view savedListExtension(SavedListKind kind);

// The lines of a text file of words or elements: UTF-8 (a leading byte order mark skipped), one
// a line, line ends of either kind; empty lines are dropped, repeated ones kept.
std::vector<std::u16string> fileLines(std::string_view bytes);

// The lines of a list file: UTF-8 (a leading byte order mark skipped), one element a line, line
// ends of either kind; empty lines and repeated lines are dropped.
std::vector<std::u16string> listLines(std::string_view bytes);

// The saved lists of one folder. Nothing is created before the first save.
class SavedElementLists {
public:
    explicit SavedElementLists(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The names of the lists of `kind`, sorted (files whose names are not valid UTF-8 are left
    // out, since their names would lead to no file).
    std::vector<std::u16string> names(SavedListKind kind) const;
    // The elements of a saved list; nothing when there is no such list or it cannot be read.
    std::optional<std::vector<std::u16string>> load(std::u16string_view name,
                                                    SavedListKind kind) const;
    bool remove(std::u16string_view name, SavedListKind kind) const;

    struct SaveOutcome {
        enum class State {
            Saved,
            NoName,      // an empty name (after trimming): nothing to say
            BadName,     // kNameUnfitForFile
            NameTaken,   // kListNameTaken: a list of that kind bears the name
            SameList,    // kListAlreadySaved: a list of that kind holds the same lines
            WriteFailed, // kListNotWritten: the folder or the file could not be written
        } state = State::NoName;
        std::u16string name;    // the trimmed name, or for SameList the saved list's name
        std::u16string message; // the sentence to show (empty for Saved and NoName)
    };
    // Saves `elements` under `name` (trimmed). No list is ever overwritten: the folder itself
    // is looked in, whatever names the window shows.
    SaveOutcome save(std::u16string_view name, SavedListKind kind,
                     const std::vector<std::u16string>& elements) const;

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path fileOf(std::u16string_view name, SavedListKind kind) const;
    std::filesystem::path folder_;
};

// The special list the settings name by its file name (with its «.qaimj» extension, [is] qa):
// its elements, or none when the name is empty, of another kind, or names no readable list.
std::vector<std::u16string> LoadSpecialList(const SavedElementLists& lists,
                                            std::u16string_view fileName);

// Whether a name may be a file name on every system the lists are carried to.
bool fitsAsFileName(std::u16string_view name);

// The list, its mode, its scope and its overlap box.
class ElementListWindow {
public:
    const std::vector<std::u16string>& elements() const { return elements_; }
    std::size_t size() const { return elements_.size(); }
    // The count shown under the list: empty for an empty list.
    std::u16string countText() const;

    struct AddOutcome {
        enum class State { Ignored, Added, AlreadyListed } state = State::Ignored;
        std::size_t index = 0; // of the added element or of the equal one already listed
    };
    // An empty text is ignored; an element equal to one listed (exact comparison) is not
    // added again.
    AddOutcome add(std::u16string_view element);
    // Removes the elements at the given indexes / keeps only them.
    void remove(const std::vector<std::size_t>& selected);
    void keepOnly(const std::vector<std::size_t>& selected);
    void clear();
    // Adds the elements the list does not hold yet, in their order (the letters of a letter box,
    // the words of the sorting window); with `clearFirst` the list is emptied first. Returns how
    // many were added.
    std::size_t addAll(std::span<const std::u16string> elements, bool clearFirst);
    // Replaces the list (a loaded or imported one); empty and repeated elements are dropped.
    void setElements(std::vector<std::u16string> elements);
    // Whether an element carries a mark «حذف التشكيل» would remove.
    bool hasMarks() const;
    // «حذف التشكيل»: the marks removed from every element; elements left empty or equal to an
    // earlier one are dropped.
    void removeMarks();

    // The mode buttons are enabled while the list holds an element; «بحث» once a mode is chosen
    // too.
    bool modesEnabled() const { return !elements_.empty(); }
    bool searchEnabled() const { return mode.has_value() && !elements_.empty(); }
    // Whether an item of the list's menu is enabled as the menu opens: the first five always,
    // the others for a list with elements; removing and keeping need a selection, «حذف التشكيل»
    // an element with a mark.
    bool commandEnabled(ElementListCommand command, bool hasSelection) const;

    // The combination mode, unset until one is chosen («بحث» is disabled meanwhile).
    std::optional<ElementMode> mode;
    bool wordScope = false;
    bool rootMode = false;

    // The overlap box is enabled for two elements or more, when the independence mode is not 3
    // and, in root mode, with the word scope; it is unchecked whenever disabled.
    bool overlapEnabled(int independenceMode) const;
    bool overlap(int independenceMode) const {
        return overlapEnabled(independenceMode) && overlapChecked;
    }
    bool overlapChecked = false;

    // The saved names view: the working list is kept aside while saved lists are shown, and
    // put back by the ordinary view.
    void showSavedNames(SavedListKind kind);
    void showWorkingList();
    std::optional<SavedListKind> savedNamesShown() const { return shown_; }

private:
    std::vector<std::u16string> elements_;
    std::vector<std::u16string> working_;
    std::optional<SavedListKind> shown_;
};

// «بحث» in the verse scope: the verses (the surahs when the table lists surahs; with `inTable`
// the rows of the table) that the list passes under `mode`, written to the table with their
// repetitions and hits, labelled by ElementSearchLabel. An empty table to search in, an empty
// list or a refused element shows its sentence and changes nothing. The independence mode is
// the chosen one (the begins and ends modes read it too). In the modes of one element at least,
// with «بين الآيات/السور» checked and spaces ignored or a phrase as the first element, every
// element is also counted across the verse ends of the whole text: the hits go to the search
// state's between-verses rows, one after another, and their number to the result.
//
// `asRoots`, when given («البحث كـ : جذور/عادي», the root state), searches the elements as roots
// and records the search there: the elements joined by spaces are one root query on the words'
// tag strings, searched by the root search in the mode of the element mode (one at least: «جذر
// على الأقل»; all: «الجذور معا»; in list order: «الجذور مرتبة لا يهم السبق»; with precedence:
// «الجذور مرتبة مع السبق»; one at least counted once: «جذر على الأقل : الجذر مرة واحدة»); the
// begins and ends modes keep the rows of «جذر على الأقل» whose first word (last word, both) an
// element took, and «تبدأ وتنتهي بأحد العناصر» those whose first word's element, the first in
// list order, also took the last word.
//
// The texts are gone over under `runner` (on a worker behind the gauge in the window); work given
// up leaves the table as it was.
TextSearchResult ElementVerseSearch(SearchContext s, const std::vector<std::u16string>& elements,
                                    ElementMode mode, bool overlap, bool inTable,
                                    RootSearchState* asRoots = nullptr,
                                    const LongWorkRunner& runner = RunHere);

} // namespace mizwar
