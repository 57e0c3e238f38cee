/*
 * Builds the text the sorting window copies, either the whole table or one column, from the
 * columns the grid shows. ElementTableColumns decides whether the repetition counts, and the
 * headers, the row cells and the accepted column range all follow from it. As a result, the header
 * line and every row line have the same number of fields. AskColumnCopyLines wraps ColumnCopyLines
 * in the prompt and the notice.
 */
#include "sorting/element_table_copy.h"

#include "table/number_filter.h"

namespace mizwar {

namespace {

std::u16string joinedByTabs(const std::vector<std::u16string>& cells) {
    std::u16string out;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Tabs go only between cells, so no line ends with a tab and an empty list gives an empty
        // line.
        if (i > 0)
            out.push_back(u'\t');
        out += cells[i];
    }
    return out;
}

std::vector<std::u16string> cellsOf(const ElementRow& r, int columns) {
    std::vector<std::u16string> out;
    // Starts at the sequence column and skips the hidden order key; with 4 columns the cells are
    // sequence, element, measure and repetition.
    for (int c = element_col::Sequence; c <= columns; ++c)
        out.push_back(r.cell(c));
    return out;
}

} // namespace

int ElementTableColumns(const ElementTable& table) {
    // A columnsShown above the repetition index, such as 5, counts the repetition column; 4 or
    // less leaves three columns.
    return table.columnsShown > element_col::Repetition ? 4 : 3;
}

std::vector<std::u16string> ElementTableHeaders(const ElementTable& table,
                                                ColumnMeasureChoice measure) {
    std::vector<std::u16string> out = {u"التسلسل", table.elementHeader(),
                                       std::u16string(measureCaptions(measure).shortCaption)};
    if (ElementTableColumns(table) == 4)
        out.emplace_back(u"التكرار");
    return out;
}

std::vector<std::u16string> TableCopyLines(const SortingWindowState& w,
                                           ColumnMeasureChoice measure) {
    const ElementTable& t = w.table;
    const int columns = ElementTableColumns(t);
    std::vector<std::u16string> lines = {w.caption, t.infoBar};
    if (t.sort != ElementSort::None && t.sort != ElementSort::TextOrder)
        lines.push_back(u"فرز حسب " + t.sortName(t.sort, measureCaptions(measure).shortCaption));
    const std::u16string rule = std::u16string(columns == 4 ? 43 : 34, u'-') + u" ";
    lines.push_back(rule);
    lines.push_back(joinedByTabs(ElementTableHeaders(t, measure)));
    lines.push_back(rule);
    for (const ElementRow& r : t.rows)
        lines.push_back(joinedByTabs(cellsOf(r, columns)));
    lines.push_back(rule);
    return lines;
}

std::optional<std::vector<std::u16string>> ColumnCopyLines(const SortingWindowState& w, int column,
                                                           ColumnMeasureChoice measure) {
    const ElementTable& t = w.table;
    if (column < 1 || column > ElementTableColumns(t))
        return std::nullopt;
    std::vector<std::u16string> lines = {
        ElementTableHeaders(t, measure)[static_cast<std::size_t>(column - 1)]};
    for (const ElementRow& r : t.rows)
        lines.push_back(r.cell(column));
    return lines;
}

std::optional<std::vector<std::u16string>>
AskColumnCopyLines(const SortingWindowState& w, ColumnMeasureChoice measure, Prompts& prompts) {
    const std::optional<std::u16string> answer =
        prompts.askNumber(std::u16string(kColumnNumberPrompt));
    if (!answer || answer->empty())
        return std::nullopt;
    const std::optional<std::int64_t> n = ParseWholeNumber(*answer);
    std::optional<std::vector<std::u16string>> lines;
    // Numbers 1 to 4 pass this check, and ColumnCopyLines then turns 4 away when only three
    // columns show; both refusals lead to the same notice.
    if (n && *n >= 1 && *n <= 4)
        lines = ColumnCopyLines(w, static_cast<int>(*n), measure);
    if (!lines)
        prompts.showNotice(std::u16string(kWrongColumnNumber));
    return lines;
}

} // namespace mizwar
