/*
 * Builds and drives the root-state look of the main window. A group of root-mode radio buttons
 * goes at the top of the search options panel's body, and a group of statistics-kind buttons goes
 * into the statistics panel. toggle flips the engine through ToggleRootState. syncLook then reads
 * the session and applies captions, search-box colours and checked buttons. Only when the shown
 * state differs from the engine's does it move the option boxes, swap panels and emit
 * stateChanged.
 */
#include "roots/root_state_view.h"

#include "app/category_panel.h"
#include "app/main_frame.h"
#include "app/main_keys.h"
#include "app/qt_text.h"
#include "roots/root_search_state.h"
#include "search/search_options_panel.h"
#include "session/root_commands.h"
#include "session/session.h"
#include "table/verse_table_view.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mizwar::desktop {

namespace {

QColor toQColor(VclColour colour) {
    return QColor::fromRgb(colour.toRgb());
}

constexpr int kHintMilliseconds = 20000;

} // namespace

RootStateView::RootStateView(MainFrame& frame, Session& session, VerseTableView& table,
                             SearchOptionsPanel& options)
    : QObject(&frame), frame_(frame), session_(session), table_(table), options_(options) {
    buildModes();
    buildKinds();
    QPushButton* button = frame.button(MainButton::RootState);
    button_ = button;
    connect(button, &QPushButton::clicked, this, &RootStateView::toggle);
    button->installEventFilter(this);
    // The key command does nothing while the root-state button is disabled, so the shortcut cannot
    // switch a state the button could not.
    MainKeys::of(frame).setHandler(MainKeyCommand::RootsStatistics, [this] {
        if (frame_.button(MainButton::RootState)->isEnabled())
            toggle();
    });
    // shownAsRootState_ starts false, so if the engine is already in root state, this first call
    // moves the boxes and swaps the panels.
    syncLook();
}

void RootStateView::buildModes() {
    CategoryPanel* panel = frame_.categoryPanel(OptionsPanel::SearchOptions);
    modes_ = new QGroupBox(panel->body());
    modes_->setObjectName(QStringLiteral("rootModesGroup"));
    auto* layout = new QVBoxLayout(modes_);
    layout->setSpacing(2);
    layout->setContentsMargins(6, 4, 6, 4);
    modeGroup_ = new QButtonGroup(modes_);
    modeGroup_->setExclusive(true);
    // Each entry becomes one radio button with its tag as the group id, so idClicked and
    // button(tag) map straight to the engine's mode tag.
    for (const RootButtonText& m : RootModeButtons()) {
        auto* radio = new QRadioButton(qs(m.caption), modes_);
        radio->setObjectName(qs(m.name));
        if (!m.hint.empty()) {
            radio->setToolTip(qs(m.hint));
            radio->setToolTipDuration(kHintMilliseconds);
        }
        modeGroup_->addButton(radio, m.tag);
        layout->addWidget(radio);
    }
    // The clicked mode is the current one.
    connect(modeGroup_, &QButtonGroup::idClicked, this,
            [this](int tag) { session_.roots().chooseMode(tag); });
    panel->bodyLayout()->insertWidget(0, modes_);
    // Hidden until syncLook finds the root state on.
    modes_->hide();
}

void RootStateView::buildKinds() {
    CategoryPanel* panel = frame_.categoryPanel(OptionsPanel::Statistics);
    kinds_ = new QGroupBox(panel->body());
    kinds_->setObjectName(QStringLiteral("statisticsKindsGroup"));
    auto* layout = new QVBoxLayout(kinds_);
    layout->setSpacing(2);
    layout->setContentsMargins(6, 4, 6, 4);
    kindGroup_ = new QButtonGroup(kinds_);
    kindGroup_->setExclusive(true);
    for (const RootButtonText& k : RootStatisticsKinds()) {
        auto* radio = new QRadioButton(qs(k.caption), kinds_);
        radio->setObjectName(qs(k.name));
        if (!k.hint.empty()) {
            radio->setToolTip(qs(k.hint));
            radio->setToolTipDuration(kHintMilliseconds);
        }
        kindGroup_->addButton(radio, k.tag);
        layout->addWidget(radio);
    }
    // The clicked statistics kind is the current one.
    connect(kindGroup_, &QButtonGroup::idClicked, this,
            [this](int tag) { session_.roots().chooseStatisticsKind(tag); });
    // The group itself stays visible; syncLook shows or hides the whole statistics panel.
    panel->bodyLayout()->addWidget(kinds_);
}

QRadioButton* RootStateView::modeButton(int tag) const {
    // Null when no button has that tag.
    return qobject_cast<QRadioButton*>(modeGroup_->button(tag));
}

void RootStateView::moveBoxes(bool intoModes) {
    if (intoModes) {
        auto* from = qobject_cast<QVBoxLayout*>(options_.layout());
        auto* to = qobject_cast<QVBoxLayout*>(modes_->layout());
        movedBoxes_.clear();
        for (OptionControl c : {OptionControl::SearchInTable, OptionControl::BetweenVerses,
                                OptionControl::ReverseCount}) {
            QCheckBox* box = options_.box(c);
            const int at = from->indexOf(box);
            from->removeWidget(box);
            movedBoxes_.emplace_back(box, at);
        }
        // The boxes go to the top of the modes group in their original order, k running 0, 1, 2,
        // ahead of the radio buttons.
        int k = 0;
        for (const auto& [box, at] : movedBoxes_) {
            // setParent hides a widget, so each box is shown again after reparenting.
            box->setParent(modes_);
            to->insertWidget(k++, box);
            box->show();
        }
        return;
    }
    auto* to = qobject_cast<QVBoxLayout*>(options_.layout());
    // Each place was read after the boxes before it had been taken out, so the boxes go back in
    // the reverse order: the last one taken first, into the layout as it was when it left.
    for (auto it = movedBoxes_.rbegin(); it != movedBoxes_.rend(); ++it) {
        modes_->layout()->removeWidget(it->first);
        it->first->setParent(&options_);
        to->insertWidget(it->second, it->first);
        it->first->show();
    }
    movedBoxes_.clear();
}

void RootStateView::toggle() {
    ToggleRootState(session_);
    table_.refresh();
    syncLook();
    QLineEdit* box = frame_.searchBox();
    box->setFocus();
}

void RootStateView::syncLook() {
    const bool on = session_.searchOptions().rootSearchState();
    QPushButton* button = frame_.button(MainButton::RootState);
    button->setText(qs(RootButtonCaption(on)));
    button->setToolTip(qs(kRootButtonHint));
    const auto& look = session_.settings().appearance;
    QLineEdit* box = frame_.searchBox();
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text,
                     toQColor(on ? look.rootSearchTextColour : look.searchTextColour));
    palette.setColor(QPalette::Base,
                     toQColor(on ? look.rootSearchBackColour : look.searchBackColour));
    box->setPalette(palette);
    box->setToolTip(on ? qs(kRootSearchBoxHint) : QString());
    frame_.menu(MainMenu::WordStatistics)->setTitle(qs(RootStatisticsMenuCaption(on)));
    // A tag with no button leaves the checked button as it was.
    if (QAbstractButton* mode = modeGroup_->button(session_.roots().modeTag))
        mode->setChecked(true);
    if (QAbstractButton* kind = kindGroup_->button(session_.roots().statisticsKind))
        kind->setChecked(true);
    options_.refresh();
    // The move runs only on a real change, because moveBoxes(true) relies on the boxes standing in
    // the options layout and moveBoxes(false) on movedBoxes_ holding their places. Repeated calls
    // from the filter or the key therefore move nothing.
    if (on != shownAsRootState_) {
        shownAsRootState_ = on;
        moveBoxes(on);
        // The options panel and the modes group swap visibility, the statistics panel follows the
        // state, and the frame then refits its options column to the changed contents.
        options_.setVisible(!on);
        modes_->setVisible(on);
        frame_.categoryPanel(OptionsPanel::Statistics)->setVisible(on);
        frame_.fitOptionsColumn();
        emit stateChanged(on);
    }
}

bool RootStateView::eventFilter(QObject* watched, QEvent* event) {
    // The root-state button disabled: the text lost its word data and the engine left the state.
    // (Events still come while the window is destroyed: the pointer kept at the start is compared,
    // and only the change of the enabled state is read.)
    if (watched == button_ && event->type() == QEvent::EnabledChange && !button_->isEnabled())
        syncLook();
    // Returning false lets every event still reach the button.
    return false;
}

RootStateView& installRootState(MainFrame& frame, Session& session, VerseTableView& table,
                                SearchOptionsPanel& options) {
    // The constructor parents the object to frame, which deletes it, so the returned reference is
    // valid while the frame lives.
    return *new RootStateView(frame, session, table, options);
}

} // namespace mizwar::desktop
