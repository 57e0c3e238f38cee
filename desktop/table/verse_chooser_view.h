#pragma once

#include "app/secondary_window.h"

#include <array>
#include <functional>
#include <memory>
#include <utility>

class QCheckBox;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;

namespace mizwar {
class Session;
class VerseChooser;
} // namespace mizwar

namespace mizwar::desktop {

class ChooserActionButtons;
class ColumnList;

// `verseChooserWindow`: the verse chooser «اختيار الآيات», a thin view over the engine's
// VerseChooser: the surah list, the verse list of the surah, the button that chooses the selected
// verses (Enter in the verse list too), the chosen list with its menu (Delete removes), the
// buttons that select every verse of the surah and choose the last verse of every surah, the four
// actions, «إتاحة مفتاح الشيفت», «عدم غلق الشاشة بعد الاختيار» and OK. The chosen list is emptied
// when the window closes.
class VerseChooserView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit VerseChooserView(QWidget* parent = nullptr);
    ~VerseChooserView() override;

    void attach(Session& session, std::function<void()> tableFilled);
    // OK's command on the model: its Apply unless one is set (the main window's also keeps the
    // steps that gave the verse table's rows).
    void setApply(std::function<bool(VerseChooser&)> apply) { apply_ = std::move(apply); }
    // The verse table menu's item «اختيار آيات ...».
    void open() override;

    VerseChooser* model() const { return model_.get(); }
    ColumnList* surahList() const { return surahs_; }
    ColumnList* verseList() const { return verses_; }
    QListWidget* chosenList() const { return chosen_; }
    QPushButton* chooseButton() const { return choose_; }
    QPushButton* lastVersesButton() const { return lastVerses_; }
    QRadioButton* actionButton(int i) const;
    QPushButton* okButton() const { return ok_; }
    void ok();
    std::unique_ptr<QMenu> buildChosenMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildLayout();
    void refresh();
    void chooseSelected();
    void removeSelectedChosen();

    std::unique_ptr<VerseChooser> model_;
    std::function<void()> tableFilled_;
    std::function<bool(VerseChooser&)> apply_;
    ColumnList* surahs_ = nullptr;
    ColumnList* verses_ = nullptr;
    QListWidget* chosen_ = nullptr;
    QPushButton* choose_ = nullptr;
    QPushButton* allVerses_ = nullptr;
    QPushButton* lastVerses_ = nullptr;
    ChooserActionButtons* actions_ = nullptr;
    QCheckBox* shift_ = nullptr;
    QCheckBox* keepOpen_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace mizwar::desktop
