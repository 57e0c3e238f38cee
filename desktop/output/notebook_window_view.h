#pragma once

#include "app/secondary_window.h"
#include "output/notebook.h"

#include <filesystem>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace mizwar {
class Prompts;
}

namespace mizwar::desktop {

// `notebookWindow` «دفـتـر الملاحـظـات»: as wide as the screen, the label of the page shown, the
// buttons «الصفحة غير المحفوظة» and «صفحة جديدة», the editor with its menu (save as, erase,
// paste the information line, export, the page list and the editing items) and the page list,
// hidden until asked for. A thin view over a Notebook.
class NotebookWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit NotebookWindowView(QWidget* parent = nullptr);
    ~NotebookWindowView() override;

    // Binds the window to the notebook kept in `folder` (its scratch page loaded now), asks its
    // questions through `prompts`; `infoLine` gives the line «لصق شريط النتائج في آخر الصفحة» adds.
    void attach(std::filesystem::path folder, Prompts& prompts, std::function<QString()> infoLine);

    // The window closes or the program ends: the page shown is stored.
    void storePage();

    Notebook* notebook() const { return notebook_.get(); }
    QPlainTextEdit* editor() const { return editor_; }
    QLabel* pageLabel() const { return label_; }
    QListWidget* pageList() const { return list_; }
    QMenu* editorMenu() const { return menu_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    // The editor, label, list and buttons from the model.
    void showModel();
    void editorChanged();
    void prepareMenu();
    void exportPage();

    std::unique_ptr<Notebook> notebook_;
    Prompts* prompts_ = nullptr;
    std::function<QString()> infoLine_;
    bool showing_ = false; // the editor is being written from the model
    QLabel* label_ = nullptr;
    QToolButton* scratchButton_ = nullptr;
    QToolButton* newPageButton_ = nullptr;
    QPlainTextEdit* editor_ = nullptr;
    QListWidget* list_ = nullptr;
    QMenu* menu_ = nullptr;
    QAction* saveAs_ = nullptr;
    QAction* erase_ = nullptr;
    QAction* paste_ = nullptr;
    QAction* export_ = nullptr;
    QAction* listItem_ = nullptr;
};

} // namespace mizwar::desktop
