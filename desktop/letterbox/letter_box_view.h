#pragma once

#include "tools/element_list_link.h"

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
// `verticalLetterBox` in the options column's letter box panel or the wide `wideLetterBox` under
// the display box (the placement item), the letters-sum box `lettersSumBox` above the vertical box,
// and the box's own items in its menu `letterBoxMenu` (the orders, reverse, count the table, the
// letters to the search box or the sum box, copy, result only, placement, one column, and the four
// element list items, disabled while no element list is linked).
class LetterBoxView final : public QObject {
    Q_OBJECT
public:
    LetterBoxView(MainFrame& frame, Session& session, VerseTableView& table,
                  CorpusCommands& corpus);
    ~LetterBoxView() override;

    QListWidget* verticalBox() const { return vertical_; }
    QListWidget* wideBox() const { return wide_; }
    QLineEdit* sumBox() const { return sumBox_; }
    // The box in use.
    QListWidget* box() const;

    // The counting options, the measure or the text changed: the box counts its text again.
    void countingChanged();
    // «جعل مربع الحروف أفقيا فوق جدول ( الآيات/السُور )»: the other box.
    void switchPlacement();
    // «إحصاء حروف كل ( الآيات/السُور ) الموجودة في الجدول» and a double click on the box.
    void countTableRows();
    // LettersSum of the letters-sum box on the information label.
    void lettersSum();
    // A click on line `index` of the box in use.
    void clickLine(int index);
    // The element list that «إضافة كل الحروف إلى القائمة» and its neighbours work on.
    void setElementList(ElementListLink link) { elementList_ = std::move(link); }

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
    QAction* reverseItem_ = nullptr;    // «عكس الترتيب الحالي»
    QAction* countAllItem_ = nullptr;   // counts the letters of every row of the table
    QAction* placementItem_ = nullptr;  // the vertical or the wide box
    QAction* oneColumnItem_ = nullptr;  // the vertical box in one column
    QAction* resultOnlyItem_ = nullptr; // the letters sum shows only its result
    // Add all, clear and add all, clear, show.
    std::vector<QAction*> elementListItems_;
    ElementListLink elementList_;
};

// Fills the letter box panel of the options column, puts the wide box under the display box, adds
// the box's items to `letterBoxMenu` and wires the box to the table, the statements and the
// counting options.
LetterBoxView& installLetterBox(MainFrame& frame, Session& session, VerseTableView& table,
                                CorpusCommands& corpus);

} // namespace mizwar::desktop
