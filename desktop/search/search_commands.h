#pragma once

#include <QObject>
#include <functional>

class QPoint;

namespace mizwar {
class Session;
}

namespace mizwar::desktop {

class BetweenVersesWindowView;
class MainFrame;
class VerseTableView;

// The search box of the main window and its keys: Enter and the search button search,
// Ctrl+Enter searches only the rows of the table, "+" goes to the search box with its text
// selected, "=" typed elsewhere starts an attribute filter in the box, Shift+F searches the
// display box. Results go to the verse table; the current row is shown with its hits coloured.
class SearchCommands final : public QObject {
    Q_OBJECT
public:
    SearchCommands(MainFrame& frame, Session& session, VerseTableView& table,
                   BetweenVersesWindowView* betweenVerses);

    // The search button (Enter); `onlyTableRows` for Ctrl+Enter.
    void search(bool onlyTableRows);
    // Shift+F.
    void searchDisplayBox();
    // «تحويل النص المحدد إلى صيغة عامة»: the display box's selection as a general pattern in the
    // search box.
    void generalForm();
    // Ctrl+U: the phrase of the search box with a given number in the table.
    void findNthOccurrence();
    // The two sorting items of the search box's menu in the root state: the word listings of the
    // box's query, run by the window that shows them with the item's Tag (1 the words, 2 the
    // roots). The items stand disabled while nobody runs them.
    void setRootListing(std::function<void(int tag)> listing) { rootListing_ = std::move(listing); }
    // The search box takes the focus with its text selected.
    void focusSearchBox();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The search box's context menu, built as it opens at `pos` of the box.
    void showSearchBoxMenu(const QPoint& pos);
    void removeMarks();
    void colourCurrentRow();
    // The current row of a root search: its words in their root colours, the small display box
    // filled.
    void colourRootWords();
    // The root state: the roots of the words selected in the display box go into the box.
    void offerRootsOfSelection();

    MainFrame& frame_;
    Session& session_;
    VerseTableView& table_;
    BetweenVersesWindowView* betweenVerses_;
    QObject* searchBox_ = nullptr; // whose events this object watches
    QObject* grid_ = nullptr;      // the verse table, for the release of Shift+F
    // Each focus-in selects the box's text a moment later, unless a newer focus-in or "=" came
    // first (the "=" stays unselected, so that typing does not replace it).
    int focusSelection_ = 0;
    std::function<void(int tag)> rootListing_;
};

// Connects the search box, the search button and the search keys of the main window.
SearchCommands& installSearchCommands(MainFrame& frame, Session& session, VerseTableView& table,
                                      BetweenVersesWindowView* betweenVerses);

} // namespace mizwar::desktop
