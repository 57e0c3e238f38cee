#pragma once

#include <QObject>

class QAction;
class QListWidget;

namespace mizwar {
class Session;
struct StatementContext;
} // namespace mizwar

namespace mizwar::desktop {

class MainFrame;
class VerseTableView;

// The statement panel «بيانات» of the options column (its list `statementList` and that list's
// menu) and the statements on the information label, as a thin view over the session's
// StatementState: the list shows its lines, the display box's selection and the panel's folding
// call its commands, and «تفعيل الترتيب الرقمي» (`numericOrderItem`) in the display box's menu
// switches the numeric order.
class StatementPanel final : public QObject {
    Q_OBJECT
public:
    StatementPanel(MainFrame& frame, Session& session, VerseTableView& table);

    QListWidget* list() const { return list_; }

    // A counting option, the measure or the code state changed: the statement shown is computed
    // again, and the label with it.
    void recompute();
    // A double click on the list and «عرض بيانات كل الجدول».
    void showWholeTable();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    StatementContext context();
    void showLines();
    void showLabel();
    void displaySelectionChanged();
    void displayTextChanged();
    void prepareNumericOrderItem();

    MainFrame& frame_;
    Session& session_;
    VerseTableView& table_;
    QListWidget* list_ = nullptr;
    QAction* numericOrderItem_ = nullptr; // «تفعيل الترتيب الرقمي»
    int rememberedScroll_ = 0;
};

// Fills the statement panel and wires the statements to the table, the display box and the label.
StatementPanel& installStatementPanel(MainFrame& frame, Session& session, VerseTableView& table);

} // namespace mizwar::desktop
