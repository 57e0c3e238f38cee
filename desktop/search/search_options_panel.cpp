/*
 * Builds the search options group: the sixteen check boxes in the order of kBoxOrder with
 * separator rules between their groups, then an exclusive group of radio buttons. Every control
 * shows the session's SearchOptions. A click goes first to the options (click or
 * clickIndependence), then refresh re-reads checks, enabled states and hints, and then tell passes
 * the control and its effects to each registered handler. installSearchOptionsPanel places the
 * group in its category panel and adds a handler that keeps the verse table and two menus in step
 * with the table options.
 */
#include "search/search_options_panel.h"

#include "app/category_panel.h"
#include "app/main_frame.h"
#include "app/qt_text.h"
#include "session/session.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mizwar::desktop {

namespace {

// Each box and radio button keeps its hint on screen for 20000 ms, that is 20 seconds.
constexpr int kHintMilliseconds = 20000;

// The boxes in the order they stand in the group, top to bottom: what is searched, how letters
// and marks compare, then the options of particular commands.
constexpr OptionControl kBoxOrder[] = {
    OptionControl::SearchInTable,
    OptionControl::BetweenVerses,
    OptionControl::Exact,
    OptionControl::AllowShadda,
    OptionControl::AllowDaggerAlef,
    OptionControl::UnifyAlefs,
    OptionControl::UnifyWaws,
    OptionControl::UnifyHamzas,
    OptionControl::UnifyYaas,
    OptionControl::UnifyHaas,
    OptionControl::NumberSearch,
    OptionControl::IgnoreSpaces,
    OptionControl::StarIsWordGroup,
    OptionControl::AllElementsTogether,
    OptionControl::SumLetterPositions,
    OptionControl::ReverseCount,
};
// boxes_ has sixteen slots and refresh reads every one of them, so each control must appear here
// exactly once; the assertion checks only the count.
static_assert(std::size(kBoxOrder) == 16);

// A sunken horizontal line that separates one group of boxes from the next.
QFrame* rule(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

SearchOptionsPanel::SearchOptionsPanel(SearchOptions& options, QWidget* parent)
    : QGroupBox(parent), options_(options) {
    setObjectName(QStringLiteral("searchOptionsGroup"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    layout->setContentsMargins(6, 4, 6, 4);

    // The texts are indexed by the control's numeric value, not by its place in kBoxOrder.
    const auto texts = OptionCheckBoxes();
    for (const OptionControl control : kBoxOrder) {
        const OptionControlText& text = texts[static_cast<std::size_t>(control)];
        auto* box = new QCheckBox(qs(text.caption), this);
        box->setObjectName(qs(text.name));
        box->setToolTipDuration(kHintMilliseconds);
        // Stored by control value too, so box() and refresh find a box whatever its place in the
        // layout.
        boxes_[static_cast<std::size_t>(control)] = box;
        // clicked fires on the user's click but not on the setChecked calls in refresh, so refresh
        // never loops back into boxClicked.
        connect(box, &QCheckBox::clicked, this,
                [this, control](bool checked) { boxClicked(control, checked); });
        layout->addWidget(box);
        // Rules follow BetweenVerses, UnifyHaas and IgnoreSpaces; the rule after the loop
        // separates the boxes from the radio buttons.
        if (control == OptionControl::BetweenVerses || control == OptionControl::UnifyHaas ||
            control == OptionControl::IgnoreSpaces)
            layout->addWidget(rule(this));
    }
    layout->addWidget(rule(this));

    radioGroup_ = new QButtonGroup(this);
    radioGroup_->setExclusive(true);
    const auto buttons = IndependenceButtons();
    // The index is both the button's id in the group and its slot in radios_, which has seven
    // slots.
    for (std::size_t tag = 0; tag < buttons.size(); ++tag) {
        auto* radio = new QRadioButton(qs(buttons[tag].caption), this);
        radio->setObjectName(qs(buttons[tag].name));
        radio->setToolTip(qs(buttons[tag].hint));
        radio->setToolTipDuration(kHintMilliseconds);
        radioGroup_->addButton(radio, static_cast<int>(tag));
        radios_[tag] = radio;
        layout->addWidget(radio);
    }
    // idClicked passes the id given at addButton, which is the tag of the mode.
    connect(radioGroup_, &QButtonGroup::idClicked, this, &SearchOptionsPanel::radioClicked);
    refresh();
}

void SearchOptionsPanel::refresh() {
    for (std::size_t k = 0; k < boxes_.size(); ++k) {
        const auto control = static_cast<OptionControl>(k);
        QCheckBox* box = boxes_[k];
        box->setChecked(options_.checked(control));
        box->setEnabled(options_.enabled(control));
        box->setToolTip(qs(options_.hint(control)));
    }
    // A mode outside 0..6, such as -1, leaves the buttons as they stand; in range, the exclusive
    // group unchecks the previous button.
    const int mode = options_.IndependenceMode.chosen;
    if (mode >= 0 && mode < static_cast<int>(radios_.size()))
        radios_[static_cast<std::size_t>(mode)]->setChecked(true);
}

void SearchOptionsPanel::setRootSearchState(bool on) {
    options_.setRootSearchState(on);
    refresh();
}

// The options change first and the boxes are refreshed before the handlers run, so handlers see
// the new state.
void SearchOptionsPanel::boxClicked(OptionControl control, bool checked) {
    const ClickEffects effects = options_.click(control, checked);
    refresh();
    tell(control, effects);
}

void SearchOptionsPanel::radioClicked(int tag) {
    const ClickEffects effects = options_.clickIndependence(tag);
    refresh();
    tell(std::nullopt, effects);
}

// Handlers run in the order they were added.
void SearchOptionsPanel::tell(std::optional<OptionControl> control, const ClickEffects& effects) {
    for (const ClickHandler& handler : handlers_)
        handler(control, effects);
}

SearchOptionsPanel& installSearchOptionsPanel(MainFrame& frame, Session& session) {
    CategoryPanel* panel = frame.categoryPanel(OptionsPanel::SearchOptions);
    auto* group = new SearchOptionsPanel(session.searchOptions(), panel->body());
    panel->bodyLayout()->addWidget(group);
    group->addClickHandler(
        [&frame, &session](std::optional<OptionControl> control, const ClickEffects&) {
            // A radio button passes nullopt, which compares unequal to both controls, so only
            // these two boxes go on.
            if (control != OptionControl::SearchInTable && control != OptionControl::BetweenVerses)
                return;
            VerseTable& table = session.table();
            // The table follows the user's chosen value of the option.
            table.setSearchInTable(session.searchOptions().SearchInTable.chosen);
            frame.menu(MainMenu::VerseStatistics)
                ->menuAction()
                ->setEnabled(table.controls().verseStatisticsEnabled);
            frame.menu(MainMenu::WordStatistics)
                ->menuAction()
                ->setEnabled(table.controls().wordStatisticsEnabled);
        });
    return *group;
}

} // namespace mizwar::desktop
