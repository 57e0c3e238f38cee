#pragma once

#include "app/secondary_window.h"

#include <functional>
#include <memory>

class QLineEdit;
class QRadioButton;
class QTableView;

namespace mizwar {
class CodesListWindow;
}

namespace mizwar::desktop {

class CodesGridModel;

// The codes list "قـائـمـة كل الـرمـوز اللغوية في البرنامج": the 599 grammatical codes with their
// descriptions. A thin view over the engine's CodesListWindow: the filter box narrows the grid,
// the selected cell says which column the filter reads, and Enter or a double click puts the
// selected row's code into the main search box the way the radio buttons say.
class CodesListWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit CodesListWindowView(QWidget* parent = nullptr);
    ~CodesListWindowView() override;

    // Takes the model; `searchBox` is the main window's search box the codes go to.
    void attach(std::unique_ptr<CodesListWindow> model, QLineEdit* searchBox);
    CodesListWindow* model() const { return model_.get(); }

    // The width of the description column (the settings key [KJ] Cw1), and who hears of a
    // change the user makes with the mouse.
    void setDescriptionWidth(int width);
    int descriptionWidth() const;
    void onDescriptionWidthChanged(std::function<void(int)> heard) {
        widthHeard_ = std::move(heard);
    }

    // Double click or Enter: the selected row's code to the search box.
    void transfer();

    QTableView* grid() const { return grid_; }
    QLineEdit* filterBox() const { return filter_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void showSelection();

    std::unique_ptr<CodesListWindow> model_;
    CodesGridModel* gridModel_ = nullptr;
    QTableView* grid_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QRadioButton* transferButtons_[4] = {}; // by CodeTransfer, 1..4 at 0..3
    QLineEdit* searchBox_ = nullptr;
    std::function<void(int)> widthHeard_;
    bool syncing_ = false; // the view is being set from the model: no commands back
};

} // namespace mizwar::desktop
