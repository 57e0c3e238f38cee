#pragma once

#include "app/secondary_window.h"
#include "sorting/typed_text_window.h"

#include <functional>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTextEdit;

namespace mizwar {
class Session;
}

namespace mizwar::desktop {

// `typedTextWindow` «إحصاء نص مكتوب أو منسوخ»: a box for a typed or pasted text (plain text,
// right to left), the statement line of its selection with its own «نسخ», the buttons «مسح النص»,
// «نسخ», «تحديد الكل» and «لصق», and the box's menu that sends the text's words to the sorting
// window. A thin view over the session's TypedTextWindow.
class TypedTextWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TypedTextWindowView(QWidget* parent = nullptr);

    // Runs a command of the box's menu over the text once its questions are answered.
    using Fill = std::function<void(TypedTextCommand command, std::u16string text,
                                    std::vector<std::u16string> answers)>;
    // Binds the window to the session's model and shows its text.
    void attach(Session& session, Fill fill);

    // A counting option or the code state changed: the statement line follows.
    void recompute();
    // Asks the command's questions and, unless one is cancelled, runs it.
    void runCommand(TypedTextCommand command);

    QTextEdit* textBox() const { return box_; }
    QLabel* statementLabel() const { return statement_; }
    QMenu* textMenu() const { return menu_; }
    QMenu* statementMenu() const { return statementMenu_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void textChanged();
    void selectionChanged();
    void update();

    Session* session_ = nullptr;
    Fill fill_;
    QTextEdit* box_ = nullptr;
    QLabel* statement_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* selectAllButton_ = nullptr;
    QPushButton* pasteButton_ = nullptr;
    QMenu* menu_ = nullptr;
    QMenu* statementMenu_ = nullptr;
    QAction* copyStatement_ = nullptr;
};

} // namespace mizwar::desktop
