#pragma once

#include "app/secondary_window.h"
#include "table/text_units.h"

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace mizwar {
class Session;
class UnitChooser;
} // namespace mizwar

namespace mizwar::desktop {

class ChooserActionButtons;
class ColumnList;

// `surahChooserWindow`: the chooser of surahs, parts, hizbs and pages, a thin view over the
// engine's UnitChooser: the label with the count chosen, the list in its columns (its menu offers
// the selections by number), the edit that picks one item, the four actions, the revelation
// buttons of the surahs, «إتاحة مفتاحي الكنترول و الشيفت», the page numbering of the pages, OK
// and «إلغاء». Enter is OK, "+" goes to the edit and "-" to the list.
class SurahChooserView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit SurahChooserView(QWidget* parent = nullptr);
    ~SurahChooserView() override;

    // Binds the window to the session; `tableFilled` runs after OK changed the verse table.
    void attach(Session& session, std::function<void()> tableFilled);
    // OK's command on the model: its Apply unless one is set (the main window's also keeps the
    // steps that gave the verse table's rows).
    void setApply(std::function<bool(UnitChooser&)> apply) { apply_ = std::move(apply); }
    // The menu items of the verse table: the list of `kind`, the window shown.
    void openList(TextUnit kind);
    // The grouping window's units, selected in the list of `kind`; shown modally.
    void openWithUnits(TextUnit kind, const std::vector<int>& units);
    // The table left verse mode: parts, hizbs and pages are no choice there.
    void tableModeChanged();

    UnitChooser* model() const { return model_.get(); }
    ColumnList* list() const { return list_; }
    QLineEdit* edit() const { return edit_; }
    QLabel* countLabel() const { return count_; }
    QRadioButton* actionButton(int i) const;
    QPushButton* okButton() const { return ok_; }
    // OK as the button does.
    void ok();
    // The list's menu as it stands now (the caller owns it).
    std::unique_ptr<QMenu> buildListMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void prepare();
    // Shows what the model holds: captions, list, selection, count, buttons.
    void refresh();
    void showSelection();

    std::unique_ptr<UnitChooser> model_;
    std::function<void()> tableFilled_;
    std::function<bool(UnitChooser&)> apply_;
    QLabel* label_ = nullptr;
    QLabel* count_ = nullptr;
    ColumnList* list_ = nullptr;
    QLineEdit* edit_ = nullptr;
    ChooserActionButtons* actions_ = nullptr;
    std::array<QRadioButton*, 3> revelation_{};
    QCheckBox* extend_ = nullptr;
    QCheckBox* pages_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool syncing_ = false;
};

} // namespace mizwar::desktop
