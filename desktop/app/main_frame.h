#pragma once

#include "session/main_window_keys.h"

#include <QMainWindow>
#include <array>

class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QSplitter;
class QStandardItemModel;
class QTableView;
class QTextEdit;
class QVBoxLayout;

namespace mizwar::desktop {

class CategoryPanel;
class CategoryPanelGroup;

// The menus of the main window's menu bar, in their order on the bar.
enum class MainMenu {
    VerseStatistics, // «إحصاء الآيات»: searches that compare verses with one another
    WordStatistics, // «إحصاء الكلمات والحروف»: word and letter statistics, positions
    Rendering, // «اختيار الرسم القرآني»: the text renderings and the corpus options
    LinguisticStatistics, // «إحصائيات لغوية مهمة»: fixed root queries, only in the root state
    CopyData, // «نسخ البيانات»: copy and export
    Tools,    // the program's tools: codes, numbers, notebook, settings
    Help,     // manual, hints, about
};

// The panels of the options column, from top to bottom.
enum class OptionsPanel {
    Statistics,       // «خيارات الإحصاء»: the root state's statistics options
    LetterBox,        // «مربع الحروف»
    SearchOptions,    // «خيارات البحث»
    SearchArchive,    // «أرشيف مربع البحث»
    Statements,       // «بيانات»
    SortBetweenWords, // «الفرز بين كلمتين في المصحف»
};
inline constexpr std::size_t kOptionsPanelCount = 6;

// The main window as a frame: search box and buttons on top, the display boxes above the
// verse table in the centre, the options column at the side, the information label and the
// progress gauge at the bottom, and the menu bar. It holds no behaviour of its own beyond the
// layout; each subsystem adds its menu items, panel contents and handlers through an installer
// function kept beside its views.
class MainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit MainFrame(QWidget* parent = nullptr);

    QLineEdit* searchBox() const { return searchBox_; }
    QTextEdit* displayBox() const { return displayBox_; }
    QTextEdit* smallDisplayBox() const { return smallDisplayBox_; } // hidden at start
    QTableView* verseTable() const { return verseTable_; }
    QLabel* infoLabel() const { return infoLabel_; }
    QProgressBar* gauge() const { return gauge_; } // hidden when idle

    // A button of the top row.
    QPushButton* button(MainButton which) const;

    CategoryPanelGroup* optionsColumn() const { return optionsColumn_; }
    CategoryPanel* categoryPanel(OptionsPanel which) const;

    QMenu* menu(MainMenu which) const;
    // The verse table's context menu, opened with the right mouse button over the
    // grid. Subsystems add their items; an empty menu does not open.
    QMenu* tableMenu() const { return tableMenu_; }

    // The upper part of the centre: the display boxes. The chart and the wide letter box are
    // added below them by their subsystems.
    QVBoxLayout* upperPanelLayout() const { return upperPanelLayout_; }

    // Height of the upper panel (display boxes and chart) and width of the options column, in
    // pixels, as the user left them with the splitters.
    int upperPanelHeight() const;
    void setUpperPanelHeight(int height);
    int optionsColumnWidth() const;
    void setOptionsColumnWidth(int width);

    // The width the options column needs to show its captions whole: the widest caption of its
    // buttons (the hidden ones too, such as the root state's modes) and the widest line of its
    // lists, measured in their fonts, with the margins around them and the column's scroll bar.
    int optionsColumnNeed() const;
    // Widens the options column to what it needs (at most a third of the window), unless the
    // user has moved the splitter since the start: from then on the width is the user's. Called
    // at the first showing and whenever the captions or lines of the column change.
    void fitOptionsColumn();

    // The options column stands at the left edge (true) or the right edge of the window.
    void setOptionsColumnOnLeft(bool left);
    bool optionsColumnOnLeft() const { return optionsColumnOnLeft_; }

    // The toggle button: hides the other buttons so that the search box gets their room, or shows
    // them.
    void toggleButtons();
    bool buttonsHidden() const { return buttonsHidden_; }

signals:
    // Emitted once, when the window is shown for the first time.
    void firstShown();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTopRow(QWidget* parent, QVBoxLayout* layout);
    void buildCentre();
    void buildBottomRow(QWidget* parent, QVBoxLayout* layout);
    void buildMenuBar();
    // The display box keeps room for two lines of its font, whatever stands below it (the wide
    // letter box, the chart).
    void keepDisplayLines();

    QLineEdit* searchBox_ = nullptr;
    QTextEdit* displayBox_ = nullptr;
    QTextEdit* smallDisplayBox_ = nullptr;
    QTableView* verseTable_ = nullptr;
    QStandardItemModel* emptyModel_ = nullptr;
    QLabel* infoLabel_ = nullptr;
    QProgressBar* gauge_ = nullptr;
    std::array<QPushButton*, kMainButtonCount> buttons_{};
    CategoryPanelGroup* optionsColumn_ = nullptr;
    QSplitter* sideSplitter_ = nullptr;   // options column | centre
    QSplitter* centreSplitter_ = nullptr; // upper panel above the verse table
    QVBoxLayout* upperPanelLayout_ = nullptr;
    std::array<QMenu*, 7> menus_{};
    QMenu* tableMenu_ = nullptr;
    int upperPanelHeight_ = 0;
    int optionsColumnWidth_ = 0;
    bool optionsColumnOnLeft_ = true;
    bool buttonsHidden_ = false;
    bool shownOnce_ = false;
    bool optionsColumnMovedByUser_ = false;
};

} // namespace mizwar::desktop
