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

// The root state of the main window: the root-state button «إحصاء الجذور» and F1 switch it;
// while it is on, the search options panel shows the eleven root modes (with the boxes «البحث في
// الجدول», «بين الآيات/السور» and «العد العكسي» moved among them) instead of its own group, the
// panel «خيارات الإحصاء» shows the statistics kinds, the search box takes the root colours and
// hint, the button and the menu «إحصاء الكلمات والحروف» their root captions. A change of the text
// that leaves no word data (a standard rendering, an interrogative-ma mode) has already left the
// state in the engine; the look follows when the button is disabled.
class RootStateView final : public QObject {
    Q_OBJECT
public:
    RootStateView(MainFrame& frame, Session& session, VerseTableView& table,
                  SearchOptionsPanel& options);

    // A click on the root-state button.
    void toggle();
    // Shows the state the engine is in.
    void syncLook();

    QGroupBox* modesGroup() const { return modes_; } // the eleven root modes
    QGroupBox* kindsGroup() const { return kinds_; } // the statistics kinds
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
    QPushButton* button_ = nullptr; // the root-state button, whose events this object watches
    QGroupBox* modes_ = nullptr;
    QGroupBox* kinds_ = nullptr;
    QButtonGroup* modeGroup_ = nullptr;
    QButtonGroup* kindGroup_ = nullptr;
    // The boxes that move among the root modes, and where they stood among the search options.
    std::vector<std::pair<QCheckBox*, int>> movedBoxes_;
    bool shownAsRootState_ = false;
};

RootStateView& installRootState(MainFrame& frame, Session& session, VerseTableView& table,
                                SearchOptionsPanel& options);

} // namespace mizwar::desktop
