#include "app/missing_features.h"

#include "app/category_panel.h"
#include "app/main_frame.h"
#include "app/main_keys.h"
#include "app/qt_text.h"
#include "base/missing_feature.h"
#include "base/prompts.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>
#include <string>

namespace mizwar::desktop {

namespace {

constexpr std::u16string_view kPanelMenuHint = u"لخيارات هذه اللوحة اضغط زر الفأرة الأيمن";

// A menu with no item the user could choose.
bool hasNoItems(const QMenu& menu) {
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            return false;
    return true;
}

// Disables the menus of the bar that hold nothing, now and whenever their state is set again.
void disableEmptyMenus(MainFrame& frame) {
    for (const MainMenu which :
         {MainMenu::VerseStatistics, MainMenu::WordStatistics, MainMenu::Rendering,
          MainMenu::LinguisticStatistics, MainMenu::CopyData, MainMenu::Tools, MainMenu::Help}) {
        QMenu* menu = frame.menu(which);
        QAction* title = menu->menuAction();
        if (!hasNoItems(*menu))
            continue;
        title->setEnabled(false);
        // The menus' own rules (the table empty, search in the table) would enable them again.
        QObject::connect(title, &QAction::changed, menu, [menu, title] {
            if (title->isEnabled() && hasNoItems(*menu))
                title->setEnabled(false);
        });
    }
}

void disableEmptyPanels(MainFrame& frame) {
    for (std::size_t i = 0; i < kOptionsPanelCount; ++i) {
        CategoryPanel* panel = frame.categoryPanel(OptionsPanel(i));
        const QLayout* body = panel->body()->layout();
        if (body && body->count() > 0)
            continue;
        // A panel with options of its own in its context menu (the letter box's counting options)
        // stays open to them, and says what it lacks when unfolded.
        if (panel->contextMenuPolicy() == Qt::CustomContextMenu) {
            auto* note =
                new QLabel(qs(kFeatureMissing) + u'\n' + qs(kPanelMenuHint), panel->body());
            note->setObjectName(QStringLiteral("MissingFeatureNote"));
            note->setWordWrap(true);
            note->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
            panel->bodyLayout()->addWidget(note);
            panel->captionBar()->setEnabled(true);
            continue;
        }
        panel->setCollapsed(true);
        panel->captionBar()->setEnabled(false);
    }
}

} // namespace

void installMissingFeatures(MainFrame& frame, Prompts& prompts) {
    MainKeys& keys = MainKeys::of(frame);
    const auto notice = [&prompts](std::u16string_view sentence) {
        return [&prompts, sentence] { prompts.showNotice(std::u16string(sentence)); };
    };
    const struct {
        MainKeyCommand command;
        std::optional<MainButton> button; // none: a key without a button
        std::u16string_view sentence;
    } missing[] = {
        {MainKeyCommand::ShowAllWords, MainButton::AllWords, kFeatureMissing},
        {MainKeyCommand::ShowKeyboard, std::nullopt, kFeatureMissing},
    };
    for (const auto& m : missing) {
        if (keys.hasHandler(m.command))
            continue;
        keys.setHandler(m.command, notice(m.sentence));
        if (m.button)
            QObject::connect(frame.button(*m.button), &QPushButton::clicked, &frame,
                             notice(m.sentence));
    }
    disableEmptyMenus(frame);
    disableEmptyPanels(frame);
}

} // namespace mizwar::desktop
