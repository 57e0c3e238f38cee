#pragma once

#include "app/secondary_window.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;

namespace mizwar {
class NumericOrderWindow;
}

namespace mizwar::desktop {

// TForm14 "الترتيب الرقمي للآيات باستخدام الشيفرة": the numeric order of the verse table's verses
// (or of the selected one) in a plain text box, read from left to right, with buttons to take the
// full stops out and back, select, copy and clear. A thin view over the engine's
// NumericOrderWindow; its model is attached once the session stands.
class NumericOrderWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit NumericOrderWindowView(QWidget* parent = nullptr);
    ~NumericOrderWindowView() override;

    // What the two ordering buttons read: the texts of all the table's verses, and the text of
    // the verse of the top selected row.
    struct Source {
        std::function<std::vector<std::u16string>()> allVerses;
        std::function<std::u16string()> selectedVerse;
    };
    void attach(std::unique_ptr<NumericOrderWindow> model, Source source);

    void refresh();
    QPlainTextEdit* box() const { return box_; }

private:
    void updateButtons();

    std::unique_ptr<NumericOrderWindow> model_;
    Source source_;
    QPlainTextEdit* box_ = nullptr;       // RichEdit1
    QPushButton* allButton_ = nullptr;    // BitBtn4
    QPushButton* oneButton_ = nullptr;    // BitBtn5
    QPushButton* dotsButton_ = nullptr;   // BitBtn3
    QPushButton* selectButton_ = nullptr; // BitBtn1
    QPushButton* copyButton_ = nullptr;   // BitBtn2
    QPushButton* clearButton_ = nullptr;  // BitBtn6
    bool syncing_ = false;
};

} // namespace mizwar::desktop
