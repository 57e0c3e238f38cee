#pragma once

#include "app/secondary_window.h"
#include "output/saved_lists.h"

#include <functional>
#include <memory>

class QListWidget;

namespace mizwar {
class Prompts;
class Session;
} // namespace mizwar

namespace mizwar::desktop {

// `savedListsWindow` «قائمة الآيات/السُور المحفوظة في الجهاز»: the lists saved for the table's
// mode; a double click or Enter shows one in the verse table, Delete removes it. A thin view over
// a SavedListsWindow.
class SavedListsWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit SavedListsWindowView(QWidget* parent = nullptr);
    ~SavedListsWindowView() override;

    // Binds the window to the lists of `model`; `tableFilled` runs after a list filled the table.
    void attach(Session& session, std::unique_ptr<SavedListsWindow> model,
                std::function<void()> tableFilled);

    SavedListsWindow* model() const { return model_.get(); }
    QListWidget* list() const { return list_; }
    // The names read again from the folder of the table's mode.
    void refresh();
    // «حفظ آيات/سور الجدول في الجهاز».
    void saveTable();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showModel();
    void openSelectedList();

    Session* session_ = nullptr;
    std::unique_ptr<SavedListsWindow> model_;
    std::function<void()> tableFilled_;
    QListWidget* list_ = nullptr;
};

} // namespace mizwar::desktop
