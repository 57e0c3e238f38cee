#pragma once

#include "app/secondary_window.h"

#include <functional>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace mizwar {
class GoToWindow;
class Session;
} // namespace mizwar

namespace mizwar::desktop {

class ColumnList;

// `goToWindow`: the go-to window «اختيار آية كريمة» / «اختيار سورة كريمة» (the go-to button, F5), a
// thin view over the engine's GoToWindow: the edit that finds a surah, the surah list, the verse
// list, «عدم غلق الشاشة بعد الاختيار» and OK. Enter is OK; "+" goes to the edit, "-" to the surah
// list and "." to the verse list.
class GoToWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit GoToWindowView(QWidget* parent = nullptr);
    ~GoToWindowView() override;

    // Binds the window to the session; `moved` runs after the table's current row changed.
    void attach(Session& session, std::function<void()> moved);
    // The go-to button and F5: the window shown over the table as it is now.
    void open() override;
    // After the table was shown in full: the lists start again.
    void refreshLists();

    GoToWindow* model() const { return model_.get(); }
    QLineEdit* edit() const { return edit_; }
    ColumnList* surahList() const { return surahs_; }
    ColumnList* verseList() const { return verses_; }
    QCheckBox* keepOpenBox() const { return keepOpen_; }
    QPushButton* okButton() const { return ok_; }
    // OK as the button does.
    void ok();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void showSurah();
    void doubleClicked(int row);
    void finish(bool close);

    std::unique_ptr<GoToWindow> model_;
    std::function<void()> moved_;
    QLineEdit* edit_ = nullptr;
    ColumnList* surahs_ = nullptr;
    ColumnList* verses_ = nullptr;
    QCheckBox* keepOpen_ = nullptr;
    QPushButton* ok_ = nullptr;
    bool syncing_ = false;
};

} // namespace mizwar::desktop
