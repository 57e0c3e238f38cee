#pragma once

#include "app/secondary_window.h"
#include "element_lists/element_find.h"
#include "element_lists/element_list_window.h"
#include "tools/comparison_window.h"

#include <QString>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;

namespace mizwar {
class Session;
}

namespace mizwar::desktop {

// `elementListWindow`: the element list, a thin view over the session's ElementListWindow. The
// edit box and «إضافة إلى القائمة» add an element (a repeated one is selected and said so for a
// second); the list keeps the elements in their order with their count under it; the nine mode
// buttons, the scope «آيات»/«كلمات», «تداخل» and «البحث كـ : جذور/عادي» say how «بحث» searches;
// the names list shows the saved lists of one kind. The list's menu holds the saved lists, import,
// copy, save, remove and keep, find, clear and «حذف التشكيل». Keys: Enter in the edit box adds, "+"
// goes to the edit box, "-" in the list clears it, Del and Ctrl+Del remove or keep the selected
// elements, F3 finds the next element.
class ElementListWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit ElementListWindowView(QWidget* parent = nullptr);
    ~ElementListWindowView() override;

    // What «بحث» runs: the verse scope (the verse table filled) and the word scope (the sorting
    // window filled), the elements taken as roots with `asRoots`.
    using Search = std::function<void(const std::vector<std::u16string>& elements, ElementMode mode,
                                      bool overlap, bool asRoots)>;
    struct Searches {
        Search verses;
        Search words;
    };
    // The comparison window's side of «إرسال للمقارنة  ( مجموعة رقم 1 / 2 )» (the list to group
    // 1 or 2) and «عرض المجموعـتين» (the window shown).
    struct ComparisonLink {
        std::function<void(CompareGridId group)> sendToGroup;
        std::function<void()> show;
    };
    // Binds the window to the session and to the folder of the saved lists. `otherBar` is where
    // a repeated element is said while this window is not the active one (the sorting window's
    // bar).
    void attach(Session& session, const std::filesystem::path& listsFolder, Searches searches,
                QLabel* otherBar);
    // Without a link the comparison items say that the comparison is not available yet.
    void setComparison(ComparisonLink link) { comparison_ = std::move(link); }

    // Ctrl+N: shows the window as at every showing.
    void open() override;
    // Adds an element (the edit box, another window); true when it was added.
    bool addElement(const QString& element);
    // Adds several at once (the letter boxes, the sorting window), emptying the list first or
    // not.
    void addAll(const std::vector<std::u16string>& elements, bool clearFirst);
    void clearList();
    // Shows the model's state: the list, the count, the names, the boxes and buttons.
    void refresh();
    // «بحث».
    void search();
    // A command of the list's menu.
    void run(ElementListCommand command);
    // The list's menu as it stands now (built afresh at each opening; the caller owns it).
    std::unique_ptr<QMenu> buildListMenu();
    // The names list: load the chosen list, delete it, make it the special list.
    void loadChosenList();
    void deleteChosenList();
    void makeChosenListSpecial();

    ElementListWindow& model() const;
    QLineEdit* editBox() const { return edit_; }
    QPushButton* addButton() const { return addButton_; }
    QListWidget* list() const { return list_; }
    QLabel* countLabel() const { return countLabel_; }
    QListWidget* namesList() const { return names_; }
    QGroupBox* modeBox() const { return modeBox_; }
    QRadioButton* modeButton(ElementMode mode) const;
    QRadioButton* verseScopeButton() const { return verseScope_; }
    QRadioButton* wordScopeButton() const { return wordScope_; }
    QCheckBox* overlapBox() const { return overlap_; }
    QCheckBox* rootModeBox() const { return rootMode_; }
    QPushButton* searchButton() const { return searchButton_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    std::vector<std::size_t> selectedIndexes() const;
    void selectOnly(std::size_t index);
    void showSavedNames(SavedListKind kind);
    void saveList(SavedListKind kind);
    void importTextFile();
    void find(bool next);
    void sayAlreadyListed();
    void notice(std::u16string_view sentence);
    int independenceMode() const;

    Session* session_ = nullptr;
    std::unique_ptr<SavedElementLists> lists_;
    Searches searches_;
    ComparisonLink comparison_;
    QLabel* otherBar_ = nullptr;
    ElementFinder finder_;
    QLineEdit* edit_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QListWidget* names_ = nullptr;
    QGroupBox* modeBox_ = nullptr;
    QButtonGroup* modes_ = nullptr;
    QRadioButton* verseScope_ = nullptr;
    QRadioButton* wordScope_ = nullptr;
    QCheckBox* overlap_ = nullptr;
    QCheckBox* rootMode_ = nullptr;
    QPushButton* searchButton_ = nullptr;
    // Writing the widgets from the model: their own signals are not the user's.
    bool syncing_ = false;
};

} // namespace mizwar::desktop
