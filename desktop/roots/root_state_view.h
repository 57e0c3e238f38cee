#pragma once

#include <QObject>
#include <array>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace mizwar {
class Session;
}

namespace mizwar::desktop {

class MainFrame;
class SearchOptionsPanel;
class VerseTableView;

// The root state of the main window: `BitBtn7` and F1 switch it; while it is on, the search
// options panel shows the eleven root modes of `GroupBox3` (with the boxes `nataij`, `bayna` and
// `_3aksi` moved into it) instead of its own group, `CategoryPanel1` shows the statistics kinds,
// the search box takes the root colours and hint, `BitBtn7` and the menu `N7` their root
// captions. A change of the text that leaves no word data (a standard rendering, an
// interrogative-ma mode) has already left the state in the engine; the look follows when
// `BitBtn7` is disabled.
class RootStateView final : public QObject {
    Q_OBJECT
public:
    RootStateView(MainFrame& frame, Session& session, VerseTableView& table,
                  SearchOptionsPanel& options);

    // `ToggleRootState`.
    void toggle();
    // Shows the state the engine is in.
    void syncLook();

    QGroupBox* modesGroup() const { return modes_; } // GroupBox3
    QGroupBox* kindsGroup() const { return kinds_; } // GroupBox2
    QRadioButton* modeButton(int tag) const;         // by the mode's Tag

signals:
    // The state was switched on or off (and its look applied).
    void stateChanged(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildModes();
    void buildKinds();
    void moveBoxes(bool intoModes);

    MainFrame& frame_;
    Session& session_;
    VerseTableView& table_;
    SearchOptionsPanel& options_;
    QPushButton* button_ = nullptr; // BitBtn7, whose events this object watches
    QGroupBox* modes_ = nullptr;
    QGroupBox* kinds_ = nullptr;
    QButtonGroup* modeGroup_ = nullptr;
    QButtonGroup* kindGroup_ = nullptr;
    // The boxes that move into GroupBox3, and where they stood in GroupBox1.
    std::vector<std::pair<QCheckBox*, int>> movedBoxes_;
    bool shownAsRootState_ = false;
};

RootStateView& installRootState(MainFrame& frame, Session& session, VerseTableView& table,
                                SearchOptionsPanel& options);

} // namespace mizwar::desktop
