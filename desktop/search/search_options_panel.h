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

// `GroupBox1` of the search options panel `CategoryPanel3`: the sixteen check boxes and the
// seven independence radio buttons, each with its caption and hint, over the session's
// SearchOptions. A click runs the option's handler in the engine and the boxes show the result
// (the chosen copies, so a command's forced options never show on the boxes).
class SearchOptionsPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit SearchOptionsPanel(SearchOptions& options, QWidget* parent = nullptr);

    // Shows the options as they stand now: checks, enabled boxes, hints.
    void refresh();

    // The root-search state goes on or off: the hint of `bayna` follows it. (The root modes
    // themselves are shown by the root search, which takes `nataij`, `bayna` and `_3aksi` into
    // its own group while the state lasts.)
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

// Puts the panel into `CategoryPanel3` of the main window over the session's options. Clicking
// `nataij` or `bayna` tells the verse table whether the search stays inside it and enables the
// menus `N8` and `N7` as the option allows.
SearchOptionsPanel& installSearchOptionsPanel(MainFrame& frame, Session& session);

} // namespace mizwar::desktop
