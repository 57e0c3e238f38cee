#pragma once

#include <QObject>
#include <vector>

class QAction;
class QLineEdit;
class QListWidget;
class QMenu;

namespace mizwar {
class Session;
struct StatementContext;
} // namespace mizwar

namespace mizwar::desktop {

class CorpusCommands;
class MainFrame;
class VerseTableView;

// The letter box «مربع الحروف» as a thin view over the session's LetterBoxState: the vertical box
// `ListBox15` in `CategoryPanel2` or the wide `ListBox16` under the display box (`N397`), the
// letters-sum box `Ed2F1` above the vertical box, and the box's own items in its menu
// `PopupMenu2` (the orders, `N80`, `N217`, `N345`, `N408`, `N81`, `N343`, `N397`, `N24`; the
// element list items `N92`, `N90`, `N109`, `N113` are disabled until the element list exists).
class LetterBoxView final : public QObject {
    Q_OBJECT
public:
    LetterBoxView(MainFrame& frame, Session& session, VerseTableView& table,
                  CorpusCommands& corpus);
    ~LetterBoxView() override;

    QListWidget* verticalBox() const { return vertical_; } // ListBox15
    QListWidget* wideBox() const { return wide_; }         // ListBox16
    QLineEdit* sumBox() const { return sumBox_; }          // Ed2F1
    // The box in use.
    QListWidget* box() const;

    // The counting options, the measure or the text changed: the box counts its text again.
    void countingChanged();
    // `N397`: the other box.
    void switchPlacement();
    // `N217` and a double click on the box.
    void countTableRows();
    // LettersSum of `Ed2F1` on the information label.
    void lettersSum();
    // A click on line `index` of the box in use.
    void clickLine(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    StatementContext context();
    QListWidget* makeBox(const char* name, QWidget* parent);
    void buildMenu(QMenu& menu);
    void prepareMenu();
    void showLines();
    void layOut(QListWidget* box);
    void applyPlacement();
    void showLabel();
    void sumBoxEdited(const QString& text);
    void takeDisplaySelection();

    MainFrame& frame_;
    Session& session_;
    VerseTableView& table_;
    QListWidget* vertical_ = nullptr;
    QListWidget* wide_ = nullptr;
    QLineEdit* sumBox_ = nullptr;
    std::vector<QAction*> orderItems_;
    std::vector<QAction*> tableItems_;  // shown only while the table has rows
    QAction* reverseItem_ = nullptr;    // N80
    QAction* countAllItem_ = nullptr;   // N217
    QAction* placementItem_ = nullptr;  // N397
    QAction* oneColumnItem_ = nullptr;  // N24
    QAction* resultOnlyItem_ = nullptr; // N343
};

// Fills `CategoryPanel2`, puts the wide box under the display box, adds the box's items to
// `PopupMenu2` and wires the box to the table, the statements and the counting options.
LetterBoxView& installLetterBox(MainFrame& frame, Session& session, VerseTableView& table,
                                CorpusCommands& corpus);

} // namespace mizwar::desktop
