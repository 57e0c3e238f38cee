/*
 * Holds the state and commands of the code-table window: a grid of kCodeRows value cells, the list
 * of saved table names and three switches, kept in step with the shared CodeState, with the Host
 * callbacks fired when something changes. create fills the grid from the library's current file,
 * or from the table in use, and then calls show, which refills the list and decides which switches
 * are enabled. save checks the grid, asks for a name, writes the saved and current files and turns
 * the feature on. loadSelected and deleteSelected act on the selected list entry. The feature and
 * numeric-order switches are coupled: turning the feature off also clears numeric order and tells
 * the host.
 */
#include "letter_codes/code_table_window.h"

#include "base/confirm_questions.h"
#include "counting/letter_classes.h"

#include <algorithm>

namespace mizwar {

namespace {

constexpr std::u16string_view kNotANumber = u"هناك على الأقل حرف لا يحمل عددا";
constexpr std::u16string_view kTooLarge = u"هناك على الأقل حرف يحمل عددا أكبر من 2147483647";
constexpr std::u16string_view kAskName = u"اختر اسم لهذه الشيفرة";
constexpr std::u16string_view kNameTaken = u"هذا الاسم موجود سابقا";
constexpr std::u16string_view kAlreadySaved = u"هذه الشيفرة سبق وأن حُفظت";
constexpr std::u16string_view kCannotWrite = u"تعذر حفظ الشيفرة في مجلد البيانات";
constexpr std::u16string_view kCannotDelete = u"تعذر حذف ملف هذه الشيفرة";
constexpr std::u16string_view kFileGone = u"لم يعد ملف هذه الشيفرة موجودا";

constexpr std::u16string_view kCaptionWithScheme = u"جدول الشيفرات      ( ";
constexpr std::u16string_view kListHintFirst = u"نقر مزدوج لعرض هذه الشيفرة وجعلها الافتراضية";
constexpr std::u16string_view kListHintSecond = u"والضغط على زر ديليت من لوحة المفاتيح لحذفها";
constexpr std::u16string_view kGridHint =
    u"+ لحفظ الشيفرة و - لإفراغ محتوى الشيفرة  وبدأ تحرير شيفرة جديدة";

// True only for a non-empty run of ASCII digits, so "", " 7" and "-3" all count as not a number,
// and so does a run of any other digit forms.
bool isDigitRun(std::u16string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// Strips characters at or below U+0020, control characters included, from both ends only; "  a b "
// becomes "a b".
std::u16string trimmedName(std::u16string_view s) {
    while (!s.empty() && s.front() <= u' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() <= u' ')
        s.remove_suffix(1);
    return std::u16string(s);
}

// Invokes a Host callback only when it is set, so a default Host with all callbacks empty turns
// every notification into a no-op instead of throwing std::bad_function_call.
template <typename F, typename... A> void call(const F& f, A&&... a) {
    if (f)
        f(std::forward<A>(a)...);
}

} // namespace

CodeTableWindow::CodeTableWindow(CodeLibrary library, CodeState& state, Prompts& prompts, Host host)
    : library_(std::move(library)), state_(state), prompts_(prompts), host_(std::move(host)) {
    // Row k (0-based) gets number k+1; the first kCodeLetterRows rows are labelled with the
    // character itself and the rest with its DiacriticName.
    for (std::size_t k = 0; k < kCodeRows; ++k) {
        const char16_t c = kCodeRowCharacters[k];
        rows_[k].number = static_cast<int>(k + 1);
        rows_[k].label =
            k < kCodeLetterRows ? std::u16string(1, c) : std::u16string(DiacriticName(c));
    }
    // Every cell starts as "0", so an untouched grid passes firstBadValue.
    for (std::size_t k = 0; k < kCodeRows; ++k)
        rows_[k].value = std::u16string(1, u'0');
}

std::u16string_view CodeTableWindow::gridHint() {
    return kGridHint;
}

void CodeTableWindow::create() {
    const CodeFileContents current = library_.readCurrent();
    if (current.state == CodeFileState::Read) {
        fillValues(current);
    } else {
        // A missing or damaged "shifro" is not in use: the window shows the values that are
        // (zeros), so nobody edits numbers that count for nothing.
        for (std::size_t k = 0; k < kCodeRows; ++k) {
            // std::to_string yields ASCII digits only, so copying them char by char into a
            // u16string widens them exactly.
            const std::string v = std::to_string(state_.table.values[k]);
            rows_[k].value.assign(v.begin(), v.end());
        }
        if (current.state == CodeFileState::Damaged)
            prompts_.showNotice(std::u16string(kDamagedCodeFileNotice));
    }
    updateCaption();
    show();
}

void CodeTableWindow::show() {
    refillList();
    updateListHint();
    // The feature box is enabled only while at least one saved name exists.
    featureEnabled_ = !names_.empty();
    // The code feature can be on only while a saved table exists; a disabled box is unchecked.
    if (!featureEnabled_ && state_.featureOn)
        setFeatureOn(false);
    // Numeric order can be enabled only while the feature is on; a checked numeric order is
    // cleared and the host told, as setFeatureOn(false) does, but without recomputing the
    // statement.
    numericOrderEnabled_ = state_.featureOn;
    if (!numericOrderEnabled_ && state_.numericOrder) {
        state_.numericOrder = false;
        call(host_.numericOrderChanged, false);
    }
}

void CodeTableWindow::setValue(int row, std::u16string value) {
    // Rows are 1-based (row 1 is rows_[0]); a row outside 1..kCodeRows is ignored.
    if (row < 1 || row > static_cast<int>(kCodeRows))
        return;
    rows_[static_cast<std::size_t>(row - 1)].value = std::move(value);
}

void CodeTableWindow::setCurrentRow(int row) {
    if (row >= 1 && row <= static_cast<int>(kCodeRows))
        currentRow_ = row;
}

void CodeTableWindow::selectName(std::size_t index) {
    if (index < names_.size())
        selected_ = index;
}

std::optional<std::pair<int, std::u16string>> CodeTableWindow::firstBadValue() const {
    // Rows are checked in order and the first failure wins. The digit check comes first, so "12a"
    // gets the not-a-number notice; a digit run that parseCodeValue rejects gets the other notice.
    for (const auto& r : rows_) {
        if (!isDigitRun(r.value))
            return std::pair{r.number, std::u16string(kNotANumber)};
        if (!parseCodeValue(r.value))
            return std::pair{r.number, std::u16string(kTooLarge)};
    }
    return std::nullopt;
}

CodeTable CodeTableWindow::tableFromGrid() const {
    CodeTable t;
    for (std::size_t k = 0; k < kCodeRows; ++k)
        t.values[k] = parseCodeValue(rows_[k].value).value_or(0);
    return t;
}

void CodeTableWindow::save() {
    if (const auto bad = firstBadValue()) {
        prompts_.showNotice(bad->second);
        currentRow_ = bad->first;
        return;
    }
    const auto answer = prompts_.askText(std::u16string(kAskName));
    // A cancelled prompt (nullopt) and a blank answer both trim to empty and end save without a
    // notice.
    const std::u16string name = trimmedName(answer.value_or(std::u16string()));
    if (name.empty())
        return;
    if (const auto it = std::find(names_.begin(), names_.end(), name); it != names_.end()) {
        // A name already in the list selects that entry, so the notice points at it.
        selected_ = static_cast<std::size_t>(it - names_.begin());
        prompts_.showNotice(std::u16string(kNameTaken));
        return;
    }
    if (const auto problem = CodeLibrary::nameProblem(name)) {
        prompts_.showNotice(*problem);
        return;
    }
    // The same numbers under another name would only be a second copy: the values are compared,
    // so "07" and "7" count as the same.
    const CodeTable table = tableFromGrid();
    if (const auto same = library_.findSaved(table)) {
        prompts_.showNotice(std::u16string(kAlreadySaved) + u" باسم ( " + *same + u" )");
        return;
    }
    // The saved file is written before the current one. A failed saved write stops everything,
    // while a failed current write is reported only at the end, after the state in memory has
    // already switched to the new table.
    if (!library_.writeSaved(name, table)) {
        prompts_.showNotice(std::u16string(kCannotWrite));
        return;
    }
    const bool currentWritten = library_.writeCurrent(table);
    state_.scheme = CodeScheme(name);
    state_.table = table;
    updateCaption();
    refillList();
    // refillList may keep the earlier selection; the new name is selected explicitly afterwards.
    if (const auto it = std::find(names_.begin(), names_.end(), name); it != names_.end())
        selected_ = static_cast<std::size_t>(it - names_.begin());
    // featureEnabled_ must be set first, because setFeatureOn refuses to turn on while disabled.
    featureEnabled_ = true;
    setFeatureOn(true);
    updateListHint();
    // The table in use changed, so the code values shown change with it.
    call(host_.recomputeLettersColumn);
    if (!currentWritten)
        prompts_.showNotice(std::u16string(kCannotWrite));
}

void CodeTableWindow::startNew() {
    for (std::size_t k = 0; k < kCodeRows; ++k) {
        // Letter cells become empty while mark cells keep "0". An empty letter cell fails
        // isDigitRun, so saving before filling it reports not-a-number at the first empty row.
        if (k < kCodeLetterRows)
            rows_[k].value.clear();
        else
            rows_[k].value.assign(1, u'0');
    }
    // The caption is reset only when no table is saved; otherwise it keeps naming the scheme in
    // use.
    if (names_.empty())
        caption_ = u"جدول الشيفرات";
    currentRow_ = 1;
}

std::optional<std::u16string> CodeTableWindow::copyText() {
    for (const auto& r : rows_) {
        // Only the digit check is made here, so an oversized digit run is copied as typed.
        if (!isDigitRun(r.value)) {
            prompts_.showNotice(std::u16string(kNotANumber));
            currentRow_ = r.number;
            return std::nullopt;
        }
    }
    // The layout is a rule of 25 dashes, a tab-separated header, another rule, one line per row
    // (number, label, value) and a closing rule.
    const std::u16string rule(25, u'-');
    std::u16string text =
        rule + u"\n" + u"الترتيب" + u"\t" + u"الحرف" + u"\t" + u"الشيفرة" + u"\n" + rule;
    for (const auto& r : rows_) {
        const std::string n = std::to_string(r.number);
        text += u"\n" + std::u16string(n.begin(), n.end()) + u"\t" + r.label + u"\t" + r.value;
    }
    text += u"\n" + rule;
    return text;
}

void CodeTableWindow::loadSelected() {
    if (!selected_ || *selected_ >= names_.size())
        return;
    const std::u16string name = names_[*selected_];
    const CodeFileContents contents = library_.readSaved(name);
    // A missing file leads to show(), which refills the list from the library and resets the
    // switches.
    if (contents.state == CodeFileState::Missing) {
        prompts_.showNotice(std::u16string(kFileGone));
        show();
        return;
    }
    if (contents.state == CodeFileState::Damaged) {
        // The table in use stays as it was rather than becoming a table of zeros.
        prompts_.showNotice(std::u16string(kDamagedCodeFileNotice));
        return;
    }
    // Scheme and table change before the current file is written. The statement is recomputed only
    // while the feature is on, and the letters column always.
    state_.scheme = CodeScheme(name);
    fillValues(contents);
    state_.table = contents.table;
    updateCaption();
    const bool currentWritten = library_.writeCurrent(contents.table);
    if (state_.featureOn)
        call(host_.recomputeStatement);
    call(host_.recomputeLettersColumn);
    if (!currentWritten)
        prompts_.showNotice(std::u16string(kCannotWrite));
}

void CodeTableWindow::deleteSelected() {
    if (!selected_ || *selected_ >= names_.size())
        return;
    if (!prompts_.confirm(std::u16string(kConfirmDeleteCodeTable)))
        return;
    // The name is looked up before any list change, so the entry removed is the one the user
    // confirmed.
    if (!library_.removeSaved(names_[*selected_])) {
        prompts_.showNotice(std::u16string(kCannotDelete));
        return;
    }
    refillList();
    // This overrides the selection refillList restored and always moves it to the first entry.
    selected_ = names_.empty() ? std::nullopt : std::optional<std::size_t>(0);
    if (!names_.empty())
        return;
    // The last saved table is gone: the code feature goes off and nothing is in use any more.
    listHint_.clear();
    setFeatureOn(false);
    featureEnabled_ = false;
    numericOrderEnabled_ = false;
    state_.scheme = CodeScheme();
    state_.table = CodeTable{};
    for (auto& r : rows_)
        r.value.assign(1, u'0');
    updateCaption();
    library_.removeCurrent();
    call(host_.recomputeLettersColumn);
}

// Turning on is refused while the box is disabled; turning off is always allowed.
void CodeTableWindow::setFeatureOn(bool on) {
    if (on && !featureEnabled_)
        return;
    state_.featureOn = on;
    numericOrderEnabled_ = on;
    if (!on) {
        if (state_.numericOrder) {
            state_.numericOrder = false;
            call(host_.numericOrderChanged, false);
        }
        call(host_.codeFeatureOff);
    }
    // The host is told whether to offer the measure before the statement is recomputed with the
    // new flags.
    offerMeasure();
    call(host_.recomputeStatement);
}

void CodeTableWindow::setNumericOrder(bool on) {
    // Ignored while the numeric-order box is disabled, which keeps numericOrder false whenever the
    // feature is off.
    if (!numericOrderEnabled_)
        return;
    state_.numericOrder = on;
    call(host_.numericOrderChanged, on);
    call(host_.recomputeStatement);
}

void CodeTableWindow::setDistinctOnly(bool on) {
    // Not gated by the feature, so the flag can change even while no table is saved.
    state_.distinctOnly = on;
    call(host_.recomputeLettersColumn);
    call(host_.recomputeStatement);
}

void CodeTableWindow::close() {
    offerMeasure();
}

void CodeTableWindow::fillValues(const CodeFileContents& contents) {
    for (std::size_t k = 0; k < kCodeRows; ++k)
        rows_[k].value = contents.cells[k];
}

void CodeTableWindow::refillList() {
    // The selection is kept by name, not by index, because the refreshed list may be ordered
    // differently or lack entries.
    const std::optional<std::u16string> keep =
        selected_ && *selected_ < names_.size() ? std::optional(names_[*selected_]) : std::nullopt;
    names_ = library_.savedNames();
    selected_.reset();
    if (keep) {
        if (const auto it = std::find(names_.begin(), names_.end(), *keep); it != names_.end())
            selected_ = static_cast<std::size_t>(it - names_.begin());
    }
    // Otherwise the table in use is the one selected, so Enter and Delete act on what is shown.
    if (!selected_) {
        if (const auto it = std::find(names_.begin(), names_.end(), state_.scheme.name());
            it != names_.end())
            selected_ = static_cast<std::size_t>(it - names_.begin());
    }
    if (!selected_ && !names_.empty())
        selected_ = 0;
}

void CodeTableWindow::updateCaption() {
    // An empty scheme name means no table is in use and gives the plain caption.
    caption_ = state_.scheme.name().empty()
                   ? std::u16string(kCaption)
                   : std::u16string(kCaptionWithScheme) + state_.scheme.name() + u" )";
}

void CodeTableWindow::updateListHint() {
    // The two hint sentences are joined with "\r"; with no saved names the hint is empty.
    listHint_ = names_.empty()
                    ? std::u16string()
                    : std::u16string(kListHintFirst) + u"\r" + std::u16string(kListHintSecond);
}

void CodeTableWindow::offerMeasure() {
    // The measure is offered exactly while the feature is on.
    call(host_.offerCodeMeasure, state_.featureOn);
}

} // namespace mizwar
