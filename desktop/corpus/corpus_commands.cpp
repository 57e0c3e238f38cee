/*
 * Builds the main window's rendering menu, letter box menu and waw button over one CorpusSwitches.
 * Each command goes through the switches first. `afterTextChange` or `afterCountingChange` then
 * refreshes the verse table and emits a signal only when the switches report a change.
 * `showOptions` always runs afterwards to redraw the checks, captions and enabled states from the
 * switches. The item vectors are filled in the same order as the engine's item tables, and
 * `showOptions` depends on that order to pair item `i` with table entry `i`.
 */
#include "corpus/corpus_commands.h"

#include "app/category_panel.h"
#include "app/main_frame.h"
#include "app/main_keys.h"
#include "app/menu_items.h"
#include "app/qt_text.h"
#include "corpus/corpus_menu_items.h"
#include "corpus/rendering_info.h"
#include "session/session.h"
#include "table/verse_table_view.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPushButton>

namespace mizwar::desktop {

namespace {

// Converts one byte per character, which suits the ASCII item names and key strings in the engine
// tables.
QString latin(std::string_view s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// A radio or check item from the engine's tables.
QAction* addItem(QMenu& menu, std::string_view name, std::u16string_view caption,
                 std::string_view shortcut, QActionGroup* group) {
    // A null group leaves the item as an independent check item. A group makes it one of a set of
    // radio items.
    auto* action = menu.addAction(qs(caption));
    action->setObjectName(latin(name));
    action->setCheckable(true);
    if (!shortcut.empty())
        action->setShortcut(QKeySequence(latin(shortcut)));
    if (group)
        group->addAction(action);
    return action;
}

} // namespace

// The frame is this object's QObject parent, so the frame deletes it.
CorpusCommands::CorpusCommands(MainFrame& frame, Session& session, VerseTableView& table)
    : QObject(&frame), frame_(frame), table_(table), switches_(session) {
    setObjectName(QStringLiteral("CorpusCommands"));
    buildRenderingMenu();
    buildLetterBoxMenu();

    QPushButton* waw = frame.button(MainButton::Waw);
    waw->setToolTip(qs(kWawButtonHint));
    connect(waw, &QPushButton::clicked, this, &CorpusCommands::switchWaw);
    MainKeys::of(frame).setHandler(MainKeyCommand::SwitchWaw, [this] { switchWaw(); });
    frame.button(MainButton::RootState)->setToolTip(qs(kRootsButtonHint));
}

void CorpusCommands::buildRenderingMenu() {
    QMenu& menu = *frame_.menu(MainMenu::Rendering);
    auto* renderings = new QActionGroup(this);
    for (const RenderingInfo& info : renderingItems()) {
        QAction* item = addItem(menu, info.itemName, info.caption, info.shortcut, renderings);
        // The Tag of a rendering item is its code.
        item->setData(int(renderingCode(info.rendering) - u'0'));
        const TextRendering rendering = info.rendering;
        connect(item, &QAction::triggered, this, [this, rendering] { chooseRendering(rendering); });
        renderingItems_.push_back(item);
    }
    menu.addSeparator();
    auto* modes = new QActionGroup(this);
    for (const InterrogativeMaItem& spec : interrogativeMaItems()) {
        QAction* item = addItem(menu, spec.name, spec.caption, spec.shortcut, modes);
        item->setData(spec.tag);
        const InterrogativeMaMode mode = spec.mode;
        connect(item, &QAction::triggered, this, [this, mode] { chooseInterrogativeMa(mode); });
        maItems_.push_back(item);
    }
    menu.addSeparator();
    basmalaItem_ =
        addItem(menu, kBasmalaItemName, kBasmalaItemCaption, kBasmalaItemShortcut, nullptr);
    connect(basmalaItem_, &QAction::triggered, this, [this](bool on) { setBasmala(on); });
    // The interrogative-ma items are offered with the first-script and Uthmani renderings only.
    connect(&menu, &QMenu::aboutToShow, this, [this] {
        for (QAction* item : maItems_)
            item->setEnabled(switches_.interrogativeMaEnabled());
    });
}

void CorpusCommands::buildLetterBoxMenu() {
    // The letter box menu's parent is the frame. The menu is not inserted into any menu bar and
    // only pops up on request.
    letterBoxMenu_ = new QMenu(&frame_);
    letterBoxMenu_->setObjectName(QStringLiteral("letterBoxMenu"));
    auto* alphabets = new QActionGroup(this);
    for (const AlphabetModeItem& spec : alphabetModeItems()) {
        QAction* item = addItem(*letterBoxMenu_, spec.name, spec.caption, {}, alphabets);
        // Some alphabet and Nabra items stay hidden because their table entry says so. They keep
        // their place in the vectors so that indexes still match.
        item->setVisible(spec.visible);
        const AlphabetMode mode = spec.mode;
        connect(item, &QAction::triggered, this,
                [this, mode] { afterCountingChange(switches_.chooseAlphabetMode(mode)); });
        alphabetItems_.push_back(item);
    }
    letterBoxMenu_->addSeparator();
    auto* nabras = new QActionGroup(this);
    for (const NabraModeItem& spec : nabraModeItems()) {
        QAction* item = addItem(*letterBoxMenu_, spec.name, spec.caption, {}, nabras);
        item->setVisible(spec.visible);
        const NabraMode mode = spec.mode;
        connect(item, &QAction::triggered, this,
                [this, mode] { afterCountingChange(switches_.chooseNabraMode(mode)); });
        nabraItems_.push_back(item);
    }
    letterBoxMenu_->addSeparator();
    for (const CountingCheckItem& spec : countingCheckItems()) {
        QAction* item = addItem(*letterBoxMenu_, spec.name, spec.caption, {}, nullptr);
        const auto field = spec.field;
        connect(item, &QAction::triggered, this, [this, field](bool on) {
            afterCountingChange(switches_.setCountingOption(field, on));
        });
        countingCheckItems_.push_back(item);
    }
    connect(letterBoxMenu_, &QMenu::aboutToShow, this, &CorpusCommands::prepareLetterBoxMenu);

    // The menu opens over the letter box's panel (and the letter box itself, which takes it up).
    CategoryPanel* panel = frame_.categoryPanel(OptionsPanel::LetterBox);
    // The panel and its caption bar both use a custom context menu. The popup is placed at the
    // click point mapped from whichever widget asked.
    for (QWidget* w : {static_cast<QWidget*>(panel), static_cast<QWidget*>(panel->captionBar())}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint& at) { letterBoxMenu_->popup(w->mapToGlobal(at)); });
    }
}

void CorpusCommands::prepareLetterBoxMenu() {
    const CountingMenuState state = switches_.countingMenuState();
    for (QAction* item : alphabetItems_)
        item->setEnabled(state.alphabetItemsEnabled);
    for (QAction* item : nabraItems_)
        item->setEnabled(state.nabraItemsEnabled);
    // Among the check items, only the one named "hamzaAsHamzaItem" follows the menu state. The
    // other check items keep whatever enabled state they have.
    for (QAction* item : countingCheckItems_) {
        if (item->objectName() == QLatin1String("hamzaAsHamzaItem"))
            item->setEnabled(state.hamzaItemEnabled);
    }
}

// ---- Commands -----------------------------------------------------------------------------------

void CorpusCommands::chooseRendering(TextRendering rendering) {
    afterTextChange(switches_.chooseRendering(rendering));
}

void CorpusCommands::switchWaw() {
    afterTextChange(switches_.switchWaw());
}

void CorpusCommands::setBasmala(bool on) {
    afterTextChange(switches_.setBasmala(on));
}

void CorpusCommands::chooseInterrogativeMa(InterrogativeMaMode mode) {
    afterTextChange(switches_.chooseInterrogativeMa(mode));
}

void CorpusCommands::afterTextChange(const CorpusChange& change) {
    // The dotless display is set before the refresh so the table redraws with it. The signal is
    // emitted after the refresh, so listeners see the new rows.
    if (change.changed) {
        table_.setDotlessDisplay(switches_.dotlessDisplay());
        table_.refresh();
        emit textChanged(change.clearLetterBox, change.refreshBetweenVerses);
    }
    // Also when nothing changed: a radio item clicked again must stay as the options are.
    showOptions();
}

void CorpusCommands::afterCountingChange(bool changed) {
    if (changed) {
        table_.refresh();
        emit countingChanged();
    }
    showOptions();
}

// The item vectors are walked by index against freshly fetched engine tables. This stays correct
// only while both lists are built from the same tables in the same order.
void CorpusCommands::showOptions() {
    const CorpusOptions& options = switches_.options();
    const CountingOptions& counting = switches_.counting();
    frame_.setWindowTitle(qs(switches_.windowCaption()));
    frame_.button(MainButton::Waw)->setText(qs(switches_.wawButtonCaption()));
    frame_.button(MainButton::RootState)->setEnabled(switches_.rootsStatisticsEnabled());

    const auto renderings = renderingItems();
    for (std::size_t i = 0; i < renderingItems_.size(); ++i)
        renderingItems_[i]->setChecked(renderings[i].rendering == options.rendering);
    const auto modes = interrogativeMaItems();
    for (std::size_t i = 0; i < maItems_.size(); ++i) {
        maItems_[i]->setChecked(modes[i].mode == options.interrogativeMa);
        // Kept in step here too, so that their keys follow the rendering without the menu opening.
        maItems_[i]->setEnabled(switches_.interrogativeMaEnabled());
    }
    basmalaItem_->setChecked(options.basmala);

    const auto alphabets = alphabetModeItems();
    for (std::size_t i = 0; i < alphabetItems_.size(); ++i)
        alphabetItems_[i]->setChecked(alphabets[i].mode == counting.alphabetMode);
    const auto nabras = nabraModeItems();
    for (std::size_t i = 0; i < nabraItems_.size(); ++i)
        nabraItems_[i]->setChecked(nabras[i].mode == counting.nabraMode);
    const auto checks = countingCheckItems();
    for (std::size_t i = 0; i < countingCheckItems_.size(); ++i)
        countingCheckItems_[i]->setChecked(counting.*(checks[i].field));
}

// The dotless display is applied before the first `showOptions`, so the table starts in step with
// the session's options. The returned reference stays valid as long as the frame that owns the
// object.
CorpusCommands& installCorpusCommands(MainFrame& frame, Session& session, VerseTableView& table) {
    auto* commands = new CorpusCommands(frame, session, table);
    table.setDotlessDisplay(commands->switches().dotlessDisplay());
    commands->showOptions();
    return *commands;
}

} // namespace mizwar::desktop
