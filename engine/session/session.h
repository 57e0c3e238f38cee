#pragma once

#include "base/prompts.h"
#include "base/settings.h"
#include "corpus/corpus_store.h"
#include "element_lists/element_list_window.h"
#include "letter_codes/code_state.h"
#include "letterbox/letter_box_state.h"
#include "roots/root_search_state.h"
#include "search/search_context.h"
#include "search/search_options.h"
#include "search/search_state.h"
#include "sorting/sorting_context.h"
#include "sorting/sorting_window_state.h"
#include "sorting/typed_text_window.h"
#include "statements/statement_context.h"
#include "statements/statement_state.h"
#include "table/verse_table.h"

#include <memory>

namespace mizwar {

// The corpus options that the stored settings ask for ([F1] NR, NI, waw, BS). A code that cannot
// be read keeps that option's default, so a damaged file never leaves the text empty.
CorpusOptions corpusOptionsFrom(const Settings::Main& main);

// The session: the state every window reads and every command changes, owned in one place for
// the life of the program. The desktop and the tests build one over the embedded text; each
// subsystem keeps its rules in its own module and takes from here only the parts it needs.
//
// Not copyable or movable: the verse table and the windows hold references into it.
class Session {
public:
    // Builds the corpus under the stored options and the verse table over it (still empty).
    Session(Settings settings, Prompts& prompts);
    // The same over a test's own corpus.
    Session(Settings settings, Prompts& prompts, CorpusStore corpus);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }
    Prompts& prompts() { return prompts_; }
    CorpusStore& corpus() { return *corpus_; }
    const CorpusStore& corpus() const { return *corpus_; }
    VerseTable& table() { return *table_; }
    const VerseTable& table() const { return *table_; }
    SearchOptions& searchOptions() { return searchOptions_; }
    const SearchOptions& searchOptions() const { return searchOptions_; }
    // The search box, the last search and what the searches leave for other windows.
    SearchState& searchState() { return search_; }
    const SearchState& searchState() const { return search_; }
    // The parts of the session a search command reads and writes.
    SearchContext searchContext() { return {*corpus_, *table_, prompts_, searchOptions_, search_}; }
    // The root state: its mode, its statistics kind and the last root search.
    RootSearchState& roots() { return roots_; }
    const RootSearchState& roots() const { return roots_; }
    CodeState& codes() { return codes_; }
    const CodeState& codes() const { return codes_; }
    // The statement panel «بيانات» and the statements on the information label.
    StatementState& statements() { return statements_; }
    const StatementState& statements() const { return statements_; }
    // The letter box «مربع الحروف» and the letters-sum box «جمع الحروف».
    LetterBoxState& letterBox() { return letterBox_; }
    const LetterBoxState& letterBox() const { return letterBox_; }
    // The sorting window «فرز الكلمات والحروف»: its table and caption.
    SortingWindowState& sorting() { return sorting_; }
    const SortingWindowState& sorting() const { return sorting_; }
    // The parts of the session the commands that fill the sorting window read and write.
    SortingContext sortingContext();
    // The window «إحصاء نص مكتوب أو منسوخ»: its text, selection and statement line.
    TypedTextWindow& typedText() { return typedText_; }
    const TypedTextWindow& typedText() const { return typedText_; }
    // That window is shown (true) or closed: while it is shown the letter box pads its counts to
    // five digits, after it closes to the width the table's mode asks for again.
    void setTypedTextShown(bool shown) { typedTextShown_ = shown; }
    bool typedTextShown() const { return typedTextShown_; }
    // The typed text's statement line written again under the current counting options and code
    // state (a table loaded, the code feature or the numeric order switched).
    void recomputeTypedText() { typedText_.recompute(corpus_->countingOptions(), codes_); }
    // The element list «قائمة الحركات والحروف والكلمات والجذور والعبارات (العناصر)», which the
    // letter box and the sorting window add to.
    ElementListWindow& elementList() { return elementList_; }
    const ElementListWindow& elementList() const { return elementList_; }

    // The parts of the session the statements read.
    StatementContext statementContext() {
        return {*corpus_, *table_, searchOptions_, codes_, settings_.modernPageNumbering};
    }

private:
    // The letter box over `text`, padded to `padWidth` digits (0: as the table's mode asks).
    void fillLetterBox(std::u16string_view text, int padWidth);

    Settings settings_;
    Prompts& prompts_;
    std::unique_ptr<CorpusStore> corpus_;
    std::unique_ptr<VerseTable> table_;
    SearchOptions searchOptions_;
    CodeState codes_;
    SearchState search_;
    RootSearchState roots_;
    StatementState statements_;
    LetterBoxState letterBox_;
    SortingWindowState sorting_;
    TypedTextWindow typedText_;
    bool typedTextShown_ = false;
    ElementListWindow elementList_;
};

} // namespace mizwar
