#pragma once

#include "app/secondary_window.h"
#include "base/settings.h"

#include <QPointer>
#include <memory>

class QCheckBox;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace mizwar {
class CodeTableWindow;
}

namespace mizwar::desktop {

class CodeValueDelegate;

// The code window "جـدول الشيفرات": the grid of the 46 letter and mark values, the saved tables,
// and the switches of the code feature. A thin view over the engine's CodeTableWindow: it shows the
// model's state and turns clicks and keys into the model's commands. The window exists from the
// start of the program; its model is attached once the session stands.
class CodeTableWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit CodeTableWindowView(QWidget* parent = nullptr);
    ~CodeTableWindowView() override;

    // Takes the model and runs its creation (the value column from "shifro", the list).
    void attach(std::unique_ptr<CodeTableWindow> model);
    CodeTableWindow* model() const { return model_.get(); }

    // Shows what the model holds now.
    void refresh();

    // The commands, as the buttons, keys and list run them.
    void save();
    void startNew();
    void copyTable();
    void loadSelected();
    void deleteSelected();

    // The list height of the settings key [F9] LBh.
    void setListHeight(int height);

    // The main window's colours, which the grid and the list take each time the window is shown
    // when "تعميم الألوان" is on (and fixed light colours otherwise).
    void setAppearance(const Settings::Appearance* look) { look_ = look; }

    QTableWidget* grid() const { return grid_; }
    QListWidget* list() const { return list_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class CodeValueDelegate;
    void watchEditor(QWidget* editor);
    // Ends an edit in progress so that the model has the typed value.
    void commitEdit();
    bool handleWindowKey(int key, QObject* watched);
    void applyColours();

    std::unique_ptr<CodeTableWindow> model_;
    QTableWidget* grid_ = nullptr;
    QListWidget* list_ = nullptr;       // the saved tables
    QPushButton* saveButton_ = nullptr; // «حفظ الشيفـرة (+)»
    QPushButton* newButton_ = nullptr;  // «إضافة شيفرة جديدة (-)»
    QPushButton* copyButton_ = nullptr; // «نسخ الجدول»
    QCheckBox* featureBox_ = nullptr;   // «تفعيل الشيفـرة»
    QCheckBox* numericBox_ = nullptr;   // «الترتيب الرقـمـي»
    QCheckBox* distinctBox_ = nullptr;  // «دون تكرار»
    CodeValueDelegate* delegate_ = nullptr;
    QPointer<QWidget> editor_; // the open cell editor, if any
    const Settings::Appearance* look_ = nullptr;
    bool syncing_ = false; // the view is being set from the model: no commands back
};

} // namespace mizwar::desktop
