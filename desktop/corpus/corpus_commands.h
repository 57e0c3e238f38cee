#pragma once

#include "session/corpus_switches.h"

#include <QObject>
#include <vector>

class QAction;
class QMenu;

namespace mizwar {
class Session;
}

namespace mizwar::desktop {

class MainFrame;
class VerseTableView;

// The main window's switches of the text and of the counting options, as a thin view over the
// engine's CorpusSwitches:
// - the menu «اختيار الرسم القرآني» (`renderingMenu`): the six rendering items (Shift+F1 ..
// Shift+F6), the
//   three interrogative-ma items (Ctrl+Alt+H, I, J) and the basmala item (Ctrl+Alt+K);
// - the waw button (its key F2 is a key of the main window);
// - the letter box menu `letterBoxMenu` with the alphabet and Nabra items and the counting check
//   items (hamza forms as one hamza, the dagger alef as a mark, marks instead of letters in the
//   letter box, the letters of the sum box counted once), opened over the letter box panel;
// - the window caption, the roots statistics button (F1) and the dotless drawing of the
//   first script without dots, kept in step with the options.
class CorpusCommands final : public QObject {
    Q_OBJECT
public:
    CorpusCommands(MainFrame& frame, Session& session, VerseTableView& table);

    CorpusSwitches& switches() { return switches_; }

    // The commands, as the items, the button and the keys run them.
    void chooseRendering(TextRendering rendering);
    void switchWaw();
    void setBasmala(bool on);
    void chooseInterrogativeMa(InterrogativeMaMode mode);

    // The letter box menu `letterBoxMenu`.
    QMenu* letterBoxMenu() const { return letterBoxMenu_; }

    // Shows the options as they are: checked items, captions, enabled states.
    void showOptions();

signals:
    // The text changed (the verse table is already refreshed): the letter box is to be emptied
    // when `clearLetterBox`, the between-verses view refreshed (if its check box is on) when
    // `refreshBetweenVerses`.
    void textChanged(bool clearLetterBox, bool refreshBetweenVerses);
    // The counting options changed: the letter box is to be refilled from the current row.
    void countingChanged();

private:
    void buildRenderingMenu();
    void buildLetterBoxMenu();
    void prepareLetterBoxMenu();
    void afterTextChange(const CorpusChange& change);
    void afterCountingChange(bool changed);

    MainFrame& frame_;
    VerseTableView& table_;
    CorpusSwitches switches_;
    std::vector<QAction*> renderingItems_;
    std::vector<QAction*> maItems_;
    QAction* basmalaItem_ = nullptr;
    QMenu* letterBoxMenu_ = nullptr;
    std::vector<QAction*> alphabetItems_;
    std::vector<QAction*> nabraItems_;
    std::vector<QAction*> countingCheckItems_;
};

// Adds the switches to the main window and shows the options the session started with.
CorpusCommands& installCorpusCommands(MainFrame& frame, Session& session, VerseTableView& table);

} // namespace mizwar::desktop
