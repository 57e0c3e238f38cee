#pragma once

#include "search/search_options.h"

#include <QGroupBox>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QRadioButton;

namespace mizwar {
class Session;
}

namespace mizwar::desktop {

class MainFrame;

// The group of the search options panel «خيارات البحث»: the sixteen check boxes and the
// seven independence radio buttons, each with its caption and hint, over the session's
// SearchOptions. A click runs the option's handler in the engine and the boxes show the result
// (the chosen copies, so a command's forced options never show on the boxes).
class SearchOptionsPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit SearchOptionsPanel(SearchOptions& options, QWidget* parent = nullptr);

    // Shows the options as they stand now: checks, enabled boxes, hints.
    void refresh();

    // The root-search state goes on or off: the hint of «بين الآيات/السور» follows it. (The root
    // modes themselves are shown by the root search, which takes «البحث في الجدول», «بين
    // الآيات/السور» and «العد العكسي» into its own group while the state lasts.)
    void setRootSearchState(bool on);

    QCheckBox* box(OptionControl control) const {
        return boxes_[static_cast<std::size_t>(control)];
    }
    // The radio button of an independence mode (its Tag, 0..6).
    QRadioButton* independenceButton(int tag) const {
        return radios_[static_cast<std::size_t>(tag)];
    }

    // What the rest of the program does after a click: the control (none for a radio button)
    // and what the handler asks of the other windows.
    using ClickHandler = std::function<void(std::optional<OptionControl>, const ClickEffects&)>;
    void addClickHandler(ClickHandler handler) { handlers_.push_back(std::move(handler)); }

private:
    void boxClicked(OptionControl control, bool checked);
    void radioClicked(int tag);
    void tell(std::optional<OptionControl> control, const ClickEffects& effects);

    SearchOptions& options_;
    std::array<QCheckBox*, 16> boxes_{};
    std::array<QRadioButton*, 7> radios_{};
    QButtonGroup* radioGroup_ = nullptr;
    std::vector<ClickHandler> handlers_;
};

// Puts the panel into «خيارات البحث» of the main window over the session's options. Clicking
// «البحث في الجدول» or «بين الآيات/السور» tells the verse table whether the search stays inside
// it and enables the menus «إحصاء الآيات» and «إحصاء الكلمات والحروف» as the option allows.
SearchOptionsPanel& installSearchOptionsPanel(MainFrame& frame, Session& session);

} // namespace mizwar::desktop
