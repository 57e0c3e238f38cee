#pragma once

#include "grammar/code_vocabulary.h"
#include "search/search_options.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

// The columns of the codes window's grid.
enum class CodesColumn { Number = 0, Description = 1, Code = 2 };

// How a code goes to the search box: the Tag of the four transfer radio buttons.
enum class CodeTransfer {
    Replace = 1,  // "الاستبدال"
    FullStop = 2, // "إضافة بعلامة النقطة": both codes in one word
    Space = 3,    // "إضافة بمسافة": a second search item
    Minus = 4, // "إضافة بعلامة الناقص": the first code without the second in one word
};

// The codes window «قـائـمـة كل الـرمـوز اللغوية في البرنامج»: the 599 grammatical codes with their
// descriptions, a filter over one of the two columns, and the transfer of a code to the main search
// box. This is the window's state and commands; the desktop view shows the state and calls the
// commands.
class CodesListWindow {
public:
    // One grid row. The row left when the filter matches nothing has number 0 and empty cells.
    struct Row {
        int number = 0; // 1..599, the row of the code table
        std::u16string_view description;
        std::u16string_view code;
        bool isEmpty() const { return number == 0; }
    };

    static constexpr std::u16string_view kCaptionStart =
        u"قـائـمـة كل الـرمـوز اللغوية في البرنامج   عدد الرموز ";
    static constexpr std::array<std::u16string_view, 3> kHeaders = {u"الترتيب", u"البحث عن",
                                                                    u"رمز البحث"};
    static constexpr std::u16string_view kGridHint =
        u"ضغط مزدوج على السطر المحدد لنقل رمزه لمربع البحث أو الضغط على مفتاح الإنتر";
    static constexpr std::u16string_view kFilterHint = u"اضغط (+) لبحث جديد";
    static constexpr std::u16string_view kTransferLabel = u"النقل إلى مربع البحث عن طريق";
    static constexpr std::u16string_view kColumnLabel =
        u"اختر العمود الذي تريد البحث فيه وهذا بتحديد أي سطر منه";
    // The captions of the four transfer buttons.
    static constexpr std::array<std::u16string_view, 4> kTransferCaptions = {
        u"الاستبدال", u"إضافة بعلامة النقطة", u"إضافة بمسافة", u"إضافة بعلامة الناقص"};

    // The filter reads the search options in force (their unification switches) and forces the
    // loose matching for its own duration; `options` must outlive the window.
    explicit CodesListWindow(SearchOptions& options,
                             const CodeVocabulary& vocabulary = CodeVocabulary::instance());

    // ---- What the view shows --------------------------------------------------------------------
    const std::u16string& caption() const { return caption_; }
    const std::vector<Row>& rows() const { return rows_; }
    const std::u16string& filter() const { return filter_; }
    // The selected cell: a 0-based index into rows() and a column.
    std::size_t selectedRow() const { return selectedRow_; }
    CodesColumn selectedColumn() const { return selectedColumn_; }
    CodeTransfer transferMode() const { return transfer_; }

    // ---- Commands -------------------------------------------------------------------------------
    // A key released in the filter box: the rows whose description (when the selected
    // cell is in the description column) or code (any other column) holds the text at least once
    // under loose matching, in table order; all rows when the text is empty. The first row is
    // selected; the column stays.
    void setFilter(std::u16string_view text);
    // A click on a cell (out-of-range rows are ignored).
    void select(std::size_t row, CodesColumn column);
    void setTransferMode(CodeTransfer mode) { transfer_ = mode; }

    // Double click or Enter: the search box's text once the selected row's code is put into it
    // (`box` is the text it holds now). Replaces it with "الاستبدال" or when it holds nothing but
    // spaces; otherwise the code follows the trimmed text after ".", " " or "-". Nothing when the
    // selected row holds no code (the filter left no row).
    std::optional<std::u16string> transferred(std::u16string_view box) const;

private:
    void showAll();
    void updateCaption();

    SearchOptions& options_;
    const CodeVocabulary& vocabulary_;
    std::vector<Row> rows_;
    std::u16string filter_;
    std::u16string caption_;
    std::size_t selectedRow_ = 0;
    CodesColumn selectedColumn_ = CodesColumn::Description;
    CodeTransfer transfer_ = CodeTransfer::Replace;
};

} // namespace mizwar
