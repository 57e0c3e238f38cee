#pragma once

#include "base/prompts.h"
#include "letter_codes/code_library.h"
#include "letter_codes/code_state.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

// The code window ("جـدول الشيفرات"), opened from the main menu item «شيفـرة الـحـروف» (Ctrl+B):
// the grid of the 46 letter and mark values, the list of saved tables and the three switches. This
// is the window's state and commands; the desktop view shows the state and calls the commands.
class CodeTableWindow {
public:
    // What the window asks of the main window when its switches or the table change.
    struct Host {
        // "الشيفرة", the code measure item of the letters column, is offered (visible) or not.
        std::function<void(bool offered)> offerCodeMeasure;
        // The code feature went off: if the code is the letters-column measure, the measure
        // returns to letters («الحروف»).
        std::function<void()> codeFeatureOff;
        // The display box menu's "تفعيل الترتيب الرقمي" follows the «الترتيب الرقـمـي» box.
        std::function<void(bool on)> numericOrderChanged;
        // The statement shown in the statement panel is computed again.
        std::function<void()> recomputeStatement;
        // The verse table's letters column is computed again.
        std::function<void()> recomputeLettersColumn;
    };

    struct GridRow {
        int number;           // "الترتيب": 1..46
        std::u16string label; // "الحرف": the letter, or the mark's name
        std::u16string value; // "الشيفرة": the value as typed
    };

    static constexpr std::u16string_view kCaption = u"جـدول الشيفرات";
    static constexpr std::u16string_view kValueHeader = u"الشيفرة";

    CodeTableWindow(CodeLibrary library, CodeState& state, Prompts& prompts, Host host = {});

    // ---- What the view shows --------------------------------------------------------------------
    const std::u16string& caption() const { return caption_; }
    const std::array<GridRow, kCodeRows>& rows() const { return rows_; }
    int currentRow() const { return currentRow_; } // 1..46, the row with the focus
    const std::vector<std::u16string>& savedNames() const { return names_; }
    std::optional<std::size_t> selectedName() const { return selected_; }
    const std::u16string& listHint() const { return listHint_; }
    static std::u16string_view gridHint();
    bool featureEnabled() const { return featureEnabled_; } // «تفعيل الشيفـرة»
    bool featureChecked() const { return state_.featureOn; }
    bool numericOrderEnabled() const { return numericOrderEnabled_; } // «الترتيب الرقـمـي»
    bool numericOrderChecked() const { return state_.numericOrder; }
    bool distinctChecked() const { return state_.distinctOnly; } // «دون تكرار»

    // ---- Commands -------------------------------------------------------------------------------
    // On creation: the value column from "shifro", the list, the caption.
    void create();
    // On showing: the list refilled, its hint, which switches are enabled.
    void show();
    // An edit of a value cell (row 1..46).
    void setValue(int row, std::u16string value);
    void setCurrentRow(int row);
    void selectName(std::size_t index);

    // "حفظ الشيفـرة (+)" or the plus key.
    void save();
    // "إضافة شيفرة جديدة (-)" or the minus key.
    void startNew();
    // "نسخ الجدول": the text for the clipboard, or nothing when a value is not a number
    // (the notice is shown).
    std::optional<std::u16string> copyText();
    // Double click on the list, or Enter: the selected table becomes the one in use.
    void loadSelected();
    // The Delete key on the list.
    void deleteSelected();
    // The three switches «تفعيل الشيفـرة», «الترتيب الرقـمـي» and «دون تكرار».
    void setFeatureOn(bool on);
    void setNumericOrder(bool on);
    void setDistinctOnly(bool on);
    // On closing.
    void close();

private:
    // The first row (1-based) whose value is not a number a table can hold, with its sentence.
    std::optional<std::pair<int, std::u16string>> firstBadValue() const;
    CodeTable tableFromGrid() const;
    void fillValues(const CodeFileContents& contents);
    void refillList();
    void updateCaption();
    void updateListHint();
    void offerMeasure();

    CodeLibrary library_;
    CodeState& state_;
    Prompts& prompts_;
    Host host_;

    std::u16string caption_{kCaption};
    std::array<GridRow, kCodeRows> rows_;
    int currentRow_ = 1;
    std::vector<std::u16string> names_;
    std::optional<std::size_t> selected_;
    std::u16string listHint_;
    bool featureEnabled_ = false;
    bool numericOrderEnabled_ = false;
};

} // namespace mizwar
