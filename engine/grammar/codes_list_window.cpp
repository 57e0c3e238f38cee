/*
 * Keeps the codes window's grid rows, caption, filter and selection in step with the code
 * vocabulary. The constructor and an empty filter list every row. A non-empty filter keeps only
 * the rows whose chosen column the pattern matcher counts at least once. The caption counts every
 * row except the empty placeholder. The transfer joins the selected row's code to the search box
 * text.
 */
#include "grammar/codes_list_window.h"

#include "base/ascii_text.h"
#include "search/compiled_query.h"
#include "search/pattern_matcher.h"

#include <string>

namespace mizwar {

namespace {

std::u16string decimal(std::size_t n) {
    const std::string a = std::to_string(n);
    return {a.begin(), a.end()};
}

} // namespace

CodesListWindow::CodesListWindow(SearchOptions& options, const CodeVocabulary& vocabulary)
    : options_(options), vocabulary_(vocabulary) {
    // The grid starts out filled, so selectedRow_ 0 points at a real row before any filter is
    // typed.
    showAll();
}

void CodesListWindow::showAll() {
    rows_.clear();
    rows_.reserve(vocabulary_.size());
    for (std::size_t k = 0; k < vocabulary_.size(); ++k) {
        const CodeEntry& e = vocabulary_.at(k);
        rows_.push_back({static_cast<int>(k + 1), e.description, e.code});
    }
    updateCaption();
}

void CodesListWindow::updateCaption() {
    std::size_t listed = 0;
    for (const Row& r : rows_)
        listed += r.isEmpty() ? 0 : 1;
    caption_ = std::u16string(kCaptionStart) + decimal(listed);
}

void CodesListWindow::setFilter(std::u16string_view text) {
    filter_ = std::u16string(text);
    // The selection is reset before rows_ is rebuilt, so it never points past the new rows.
    selectedRow_ = 0;
    if (filter_.empty()) {
        showAll();
        return;
    }
    const bool inDescription = selectedColumn_ == CodesColumn::Description;
    rows_.clear();
    {
        // The filter text is counted as the matcher counts a typed text, with marks in the rows
        // skipped where the text has none, whatever the user chose for exact matching.
        ForcedLooseScope loose(options_);
        const CompiledQuery query;
        const std::u16string pattern = CompilePattern(filter_, options_);
        PatternMatcher matcher(pattern, options_, query);
        MatchState state;
        for (std::size_t k = 0; k < vocabulary_.size(); ++k) {
            const CodeEntry& e = vocabulary_.at(k);
            // A count above zero keeps the row, numbered k + 1 as in the table.
            if (matcher.count(inDescription ? e.description : e.code, false, 1, 0, state) > 0)
                rows_.push_back({static_cast<int>(k + 1), e.description, e.code});
        }
    }
    // The caption is counted before the placeholder row is added, so it shows 0 when nothing
    // matched.
    updateCaption();
    // The grid never has no data row.
    if (rows_.empty())
        rows_.push_back(Row{});
}

void CodesListWindow::select(std::size_t row, CodesColumn column) {
    if (row >= rows_.size())
        return;
    selectedRow_ = row;
    selectedColumn_ = column;
}

std::optional<std::u16string> CodesListWindow::transferred(std::u16string_view box) const {
    // After showAll or setFilter rows_ always holds at least one row, so at(selectedRow_) finds a
    // row.
    const Row& row = rows_.at(selectedRow_);
    if (row.isEmpty())
        return std::nullopt;
    const std::u16string_view kept = trimSpacesAndTabs(box);
    if (transfer_ == CodeTransfer::Replace || kept.empty())
        return std::u16string(row.code);
    // The joint starts as the full stop, so FullStop and any other value that is not Space or
    // Minus join with '.'.
    char16_t joint = u'.';
    if (transfer_ == CodeTransfer::Space)
        joint = u' ';
    else if (transfer_ == CodeTransfer::Minus)
        joint = u'-';
    std::u16string text(kept);
    text += joint;
    text += row.code;
    return text;
}

} // namespace mizwar
