#pragma once

#include "app/secondary_window.h"

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace mizwar {
class NumericOrderWindow;
class Prompts;
} // namespace mizwar

namespace mizwar::desktop {

// The window "الترتيب الرقمي للآيات باستخدام الشيفرة": the numeric order of the verse table's
// verses (or of the selected one) in a read-only box, read from left to right, with buttons to take
// the full stops out and back, select, copy, save and clear. A thin view over the engine's
// NumericOrderWindow; its model is attached once the session stands.
//
// The order of a whole table runs to millions of characters. The box shows it in lines of bounded
// length without wrapping, and a long result goes into the box in batches between which the
// window stays live, with the window's gauge and a button that stops the showing. Copy and save
// of the whole take the model's text, never the lines of the box.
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
    void attach(std::unique_ptr<NumericOrderWindow> model, Source source, Prompts& prompts);

    void refresh();
    QPlainTextEdit* box() const { return box_; }
    // The box is still being filled with a long result.
    bool busy() const;
    // The text copy puts on the clipboard for the box's selection: the model's whole text when
    // the whole box is selected, otherwise the selected part without the box's line ends.
    QString selectionForCopy() const;
    // Writes the whole result to `path` (the save button asks for it).
    bool saveTo(const QString& path);

signals:
    // The box shows the whole of the model's text (after a batched fill too).
    void shown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startShowing();
    void showNextBatch();
    void stopShowing();
    void cancelShowing();
    void copySelection();
    void save();
    void updateButtons();

    std::unique_ptr<NumericOrderWindow> model_;
    Source source_;
    Prompts* prompts_ = nullptr;
    QPlainTextEdit* box_ = nullptr;
    QPushButton* allButton_ = nullptr;
    QPushButton* oneButton_ = nullptr;
    QPushButton* dotsButton_ = nullptr;
    QPushButton* selectButton_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    QProgressBar* gauge_ = nullptr; // this window's own gauge, shown while a long result goes in
    QTimer* batches_ = nullptr;
    std::u16string shownText_; // the model text the box shows or is being filled with
    QString pending_;          // the lines of a long result, joined by line ends
    qsizetype pendingAt_ = 0;  // how much of pending_ is in the box already
};

} // namespace mizwar::desktop
