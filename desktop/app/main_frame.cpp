/*
 * Builds the main window once, in its constructor, from constant tables. The top row holds the
 * search box and the command buttons; the centre splits a column of foldable option panels from a
 * vertical split of display boxes over the verse table; the bottom row holds the information label
 * and a hidden progress bar; the menu bar comes last. Buttons and menus go into arrays indexed by
 * their enum values, and panels are looked up by their position in kPanels, which therefore
 * follows OptionsPanel order. Splitter sizes asked for are remembered, so the getters report them
 * before layout. The options column widens itself on first show unless the user has dragged it.
 */
#include "app/main_frame.h"

#include "app/category_panel.h"
#include "app/category_panel_group.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// One top-row button: the enum value that indexes buttons_, its object name, caption and hint.
struct ButtonSpec {
    MainButton which;
    const char* objectName;
    const char16_t* caption; // two lines: the command, then its key
    const char16_t* hint;
};

// The buttons of the top row, in the order they stand from the search box outwards (right to
// left): the search button first, then the toggle, then the others as the toggle lines them up.
constexpr ButtonSpec kButtons[] = {
    {MainButton::Search, "searchButton", u"بحث\nEnter",
     u"للبحث في الآيات/السور المعروضة فقطCtrl+Enter"},
    {MainButton::ButtonsToggle, "buttonsToggle", u">", u"لتوسعة مربع البحث"},
    {MainButton::RootState, "rootStateButton", u"إحصاء الجذور\nF1",
     u"يعمل مع الرسم الأول والرسم العثماني مع خيار القرآن الكريم الافتراضي"},
    {MainButton::Waw, "wawButton", u"فصل الواو\nF2",
     u"عرض كل آيات وسور القرآن الكريم بدمج واو العطف أو فصلها حسب ما هو مكتوب على هذا الزر"},
    {MainButton::AllWords, "allWordsButton", u"عرض الكلمات\nAlt + S",
     u"عرض كل كلمات القرآن الكريم"},
    {MainButton::AllVerses, "allVersesButton", u"عرض الآيات\nF3",
     u"عرض كل آيات القرآن الكريم - 6236 آية -"},
    {MainButton::AllSurahs, "allSurahsButton", u"عرض السور\nF4",
     u"عرض كل سور القرآن الكريم - 114 سورة -"},
    {MainButton::GoTo, "goToButton", u"الانتقال لآية\nF5", u"الذهاب إلى آية معينة في جدول الآيات"},
};

// The buttons that the toggle hides and shows again.
constexpr MainButton kToggledButtons[] = {
    MainButton::GoTo, MainButton::AllSurahs, MainButton::AllVerses, MainButton::AllWords,
    MainButton::Waw,  MainButton::RootState, MainButton::Search};

// One options panel; its OptionsPanel value is its index in kPanels.
struct PanelSpec {
    const char* objectName;
    const char16_t* caption;
};

// In OptionsPanel order.
constexpr PanelSpec kPanels[] = {
    {"statisticsOptionsPanel", u"خيارات الإحصاء"},
    {"letterBoxPanel", u"مربع الحروف"},
    {"searchOptionsPanel", u"خيارات البحث"},
    {"searchArchivePanel", u"أرشيف مربع البحث"},
    {"statementsPanel", u"بيانات"},
    {"sortBetweenWordsPanel", u"الفرز بين كلمتين في المصحف"},
};

// One menu of the bar; which gives its slot in menus_.
struct MenuSpec {
    MainMenu which;
    const char* objectName;
    const char16_t* caption;
};

// The menu bar from right to left.
constexpr MenuSpec kMenus[] = {
    {MainMenu::VerseStatistics, "verseStatisticsMenu", u"إحصاء الآيات  "},
    {MainMenu::WordStatistics, "wordStatisticsMenu", u"إحصاء الكلمات والحروف    "},
    {MainMenu::Rendering, "renderingMenu", u"اختيار الرسم القرآني"},
    {MainMenu::LinguisticStatistics, "linguisticStatisticsMenu", u"إحصائيات لغوية مهمة"},
    {MainMenu::CopyData, "copyDataMenu", u"نسخ البيانات"},
    {MainMenu::Tools, "toolsMenu", u"أدوات البرنامج    "},
    {MainMenu::Help, "helpMenu", u"مساعدة"},
};

// Hint of the search box, shown for kHintMilliseconds like the button hints.
const QString kSearchBoxHint =
    u"هذا مربع البحث : أدخل الحرف أو الكلمة أو العبارة أو الحركة التي تريد البحث عنها"_s + u'\n' +
    u"للتعرف على الرموز والخيارات التي يتيحها البرنامج اضغط زر الفأرة الأيمن"_s;

const QString kVerseTableHint = u"هذا جدول الآيات : لتفحص الخيارات الممكنة اضغط زر الفأرة الأيمن"_s;

// Defaults until the settings give their own values.
constexpr int kOptionsColumnWidth = 200;
constexpr int kUpperPanelHeight = 490;
constexpr int kDisplayFontSize = 28;
constexpr int kVerseTableFontSize = 15;
constexpr int kVerseTableRowHeight = 30;
constexpr int kHintMilliseconds = 20000;

// A right-to-left plain-text box; AlignAbsolute makes AlignRight mean the right edge whatever the
// text direction, so lines of digits or Latin text stay at the right.
QTextEdit* makeDisplayBox(const char* objectName, int pointSize, QWidget* parent) {
    auto* box = new QTextEdit(parent);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setAcceptRichText(false);
    box->setFont(QFont(u"Amiri Quran"_s, pointSize));
    QTextOption option = box->document()->defaultTextOption();
    option.setTextDirection(Qt::RightToLeft);
    option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    box->document()->setDefaultTextOption(option);
    return box;
}

} // namespace

// The direction is set before any child is built so the children take it, and
// setOptionsColumnOnLeft reads it at the end.
MainFrame::MainFrame(QWidget* parent) : QMainWindow(parent) {
    setObjectName(u"mainWindow"_s);
    setWindowTitle(u"Mizwar"_s);
    setLayoutDirection(Qt::RightToLeft);

    auto* central = new QWidget(this);
    central->setObjectName(u"mainPanel"_s);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 2);
    layout->setSpacing(4);
    setCentralWidget(central);

    // buildCentre has to come before the layout takes sideSplitter_, which it creates without a
    // parent; adding it to the layout puts it under central.
    buildTopRow(central, layout);
    buildCentre();
    layout->addWidget(sideSplitter_, 1);
    buildBottomRow(central, layout);
    buildMenuBar();
    // The width is set while the column is still the splitter's first widget;
    // setOptionsColumnOnLeft then reads it back, moves the column and sets it again.
    setOptionsColumnWidth(kOptionsColumnWidth);
    setOptionsColumnOnLeft(true);
}

void MainFrame::buildTopRow(QWidget* parent, QVBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    row->setSpacing(3);

    searchBox_ = new QLineEdit(parent);
    searchBox_->setObjectName(u"searchBox"_s);
    searchBox_->setFont(QFont(u"Amiri"_s, 18));
    searchBox_->setToolTip(kSearchBoxHint);
    searchBox_->setToolTipDuration(kHintMilliseconds);
    searchBox_->setClearButtonEnabled(false);
    searchBox_->setMinimumWidth(240);
    row->addWidget(searchBox_, 1);

    for (const ButtonSpec& spec : kButtons) {
        auto* button = new QPushButton(QString::fromUtf16(spec.caption), parent);
        button->setObjectName(QString::fromLatin1(spec.objectName));
        button->setToolTip(QString::fromUtf16(spec.hint));
        button->setToolTipDuration(kHintMilliseconds);
        // Clicks do not take the keyboard focus, so it stays where it was, for example in the
        // search box; Tab still reaches the buttons.
        button->setFocusPolicy(Qt::TabFocus);
        // Fixed widths and full row height, so the search box, with stretch 1, takes all the room
        // the buttons leave or free.
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        if (spec.which == MainButton::ButtonsToggle)
            button->setFixedWidth(28);
        else
            button->setMinimumWidth(92);
        buttons_[static_cast<std::size_t>(spec.which)] = button;
        row->addWidget(button);
    }
    // The toggle alone is connected here; the other buttons are reached through button().
    connect(button(MainButton::ButtonsToggle), &QPushButton::clicked, this,
            &MainFrame::toggleButtons);
    layout->addLayout(row);
}

void MainFrame::buildCentre() {
    sideSplitter_ = new QSplitter(Qt::Horizontal);
    sideSplitter_->setObjectName(u"sideSplitter"_s);
    // Neither side can be dragged down to nothing; the same holds for the centre splitter.
    sideSplitter_->setChildrenCollapsible(false);

    // Only a drag of the splitter by the user counts (setSizes does not emit this).
    connect(sideSplitter_, &QSplitter::splitterMoved, this,
            [this] { optionsColumnMovedByUser_ = true; });

    // The column is created first, so it starts at splitter index 0 until setOptionsColumnOnLeft
    // moves it.
    optionsColumn_ = new CategoryPanelGroup(sideSplitter_);
    optionsColumn_->setMinimumWidth(120);
    for (const PanelSpec& spec : kPanels) {
        CategoryPanel* panel = optionsColumn_->addPanel(QString::fromLatin1(spec.objectName),
                                                        QString::fromUtf16(spec.caption));
        // Every panel starts folded; applyFrameSettings later puts the stored states on them.
        panel->setCollapsed(true);
    }

    centreSplitter_ = new QSplitter(Qt::Vertical, sideSplitter_);
    centreSplitter_->setObjectName(u"centreSplitter"_s);
    centreSplitter_->setChildrenCollapsible(false);

    auto* upperPanel = new QWidget(centreSplitter_);
    upperPanel->setObjectName(u"upperPanel"_s);
    upperPanelLayout_ = new QVBoxLayout(upperPanel);
    upperPanelLayout_->setContentsMargins(0, 0, 0, 0);
    upperPanelLayout_->setSpacing(2);
    auto* boxes = new QHBoxLayout;
    boxes->setSpacing(2);
    displayBox_ = makeDisplayBox("displayBox", kDisplayFontSize, upperPanel);
    // The small box is 8 points smaller than the display box (applyFrameSettings keeps the same
    // difference), read only and hidden; once shown it shares the row with the display box at 1 to
    // 3.
    smallDisplayBox_ = makeDisplayBox("smallDisplayBox", kDisplayFontSize - 8, upperPanel);
    smallDisplayBox_->setReadOnly(true);
    smallDisplayBox_->hide();
    boxes->addWidget(displayBox_, 3);
    boxes->addWidget(smallDisplayBox_, 1);
    upperPanelLayout_->addLayout(boxes, 1);

    verseTable_ = new QTableView(centreSplitter_);
    verseTable_->setObjectName(u"verseTable"_s);
    // The verse table's model comes with the table subsystem; until then it shows nothing.
    emptyModel_ = new QStandardItemModel(0, 0, this);
    verseTable_->setModel(emptyModel_);
    verseTable_->setToolTip(kVerseTableHint);
    verseTable_->setFont(QFont(u"Times New Roman"_s, kVerseTableFontSize));
    verseTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Whole rows are selected, and only in one unbroken run.
    verseTable_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    verseTable_->verticalHeader()->hide();
    verseTable_->verticalHeader()->setDefaultSectionSize(kVerseTableRowHeight);
    verseTable_->setWordWrap(false);
    tableMenu_ = new QMenu(this);
    tableMenu_->setObjectName(u"verseTableMenu"_s);
    verseTable_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu pops up only once actions have been added to it; the position arrives in viewport
    // coordinates and is mapped to the screen from the viewport.
    connect(verseTable_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (!tableMenu_->isEmpty())
            tableMenu_->popup(verseTable_->viewport()->mapToGlobal(at));
    });

    // Watching the display box's font changes lets keepDisplayLines follow a new size, such as the
    // one applyFrameSettings sets.
    displayBox_->installEventFilter(this);
    keepDisplayLines();

    centreSplitter_->addWidget(upperPanel);
    centreSplitter_->addWidget(verseTable_);
    // The upper panel keeps its height; the verse table takes what the window gains or loses.
    centreSplitter_->setStretchFactor(0, 0);
    centreSplitter_->setStretchFactor(1, 1);
    // Set last, once both widgets are in the splitter, so the sizes list has two entries.
    setUpperPanelHeight(kUpperPanelHeight);
}

void MainFrame::buildBottomRow(QWidget* parent, QVBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    infoLabel_ = new QLabel(parent);
    infoLabel_->setObjectName(u"infoLabel"_s);
    infoLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Right-aligned whatever the text: a line of digits only ("1/5") would otherwise go left.
    infoLabel_->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    infoLabel_->setMinimumHeight(24);
    QFont labelFont = infoLabel_->font();
    labelFont.setPointSize(labelFont.pointSize() + 2);
    infoLabel_->setFont(labelFont);
    row->addWidget(infoLabel_, 1);

    gauge_ = new QProgressBar(parent);
    gauge_->setObjectName(u"progressGauge"_s);
    gauge_->setRange(0, 100);
    gauge_->setValue(0);
    gauge_->setFixedWidth(220);
    // Runs from 0 to 100 and keeps a fixed width, so showing it takes 220 pixels from the label.
    gauge_->hide(); // shown only while a long fill runs
    row->addWidget(gauge_);
    layout->addLayout(row);
}

void MainFrame::buildMenuBar() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(u"menuBar"_s);
    for (const MenuSpec& spec : kMenus) {
        QMenu* menu = bar->addMenu(QString::fromUtf16(spec.caption));
        menu->setObjectName(QString::fromLatin1(spec.objectName));
        menus_[static_cast<std::size_t>(spec.which)] = menu;
    }
    // The fixed linguistic queries belong to the root state, which is off at start.
    menu(MainMenu::LinguisticStatistics)->menuAction()->setVisible(false);
}

QPushButton* MainFrame::button(MainButton which) const {
    return buttons_[static_cast<std::size_t>(which)];
}

CategoryPanel* MainFrame::categoryPanel(OptionsPanel which) const {
    // Works only while kPanels follows OptionsPanel order, since panels are found by position.
    return optionsColumn_->panels()[static_cast<std::size_t>(which)];
}

QMenu* MainFrame::menu(MainMenu which) const {
    return menus_[static_cast<std::size_t>(which)];
}

void MainFrame::setOptionsColumnOnLeft(bool left) {
    // Read before the move, since moving the column changes its index and the splitter's sizes.
    const int width = optionsColumnWidth();
    optionsColumnOnLeft_ = left;
    // The window reads right to left, so the splitter's first widget stands at the right edge.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // insertWidget moves the existing column. In a right-to-left window, left true gives index 1
    // (left edge) and left false gives index 0 (right edge); in a left-to-right window the two
    // swap.
    sideSplitter_->insertWidget(left != rtl ? 0 : 1, optionsColumn_);
    sideSplitter_->setStretchFactor(sideSplitter_->indexOf(optionsColumn_), 0);
    sideSplitter_->setStretchFactor(sideSplitter_->indexOf(centreSplitter_), 1);
    setOptionsColumnWidth(width);
}

// Until the window is laid out the splitters report no sizes; the wanted ones are kept instead.
int MainFrame::upperPanelHeight() const {
    const int actual = centreSplitter_->sizes().value(0);
    return actual > 0 ? actual : upperPanelHeight_;
}

void MainFrame::setUpperPanelHeight(int height) {
    upperPanelHeight_ = height;
    const QList<int> sizes = centreSplitter_->sizes();
    // Before layout the splitter reports no sizes, so with the default 490 the total is 790 and
    // the table gets 300; later the total is the larger of the real sum and height + 300.
    const int total = std::max(sizes.value(0) + sizes.value(1), height + 300);
    centreSplitter_->setSizes({height, total - height});
}

int MainFrame::optionsColumnWidth() const {
    // While the splitter reports no size for the column, the width last asked for comes back.
    const int actual = sideSplitter_->sizes().value(sideSplitter_->indexOf(optionsColumn_));
    return actual > 0 ? actual : optionsColumnWidth_;
}

void MainFrame::setOptionsColumnWidth(int width) {
    optionsColumnWidth_ = width;
    const int column = sideSplitter_->indexOf(optionsColumn_);
    QList<int> sizes = sideSplitter_->sizes();
    // Before layout the sum is 0, so the default width 200 gives a total of 1200: 200 for the
    // column and 1000 for the centre.
    const int total = std::max(sizes.value(0) + sizes.value(1), width + 1000);
    // Rebuilt as two entries, since sizes() is empty before layout and indexing it would be out of
    // range.
    sizes = {0, 0};
    sizes[column] = width;
    sizes[1 - column] = total - width;
    sideSplitter_->setSizes(sizes);
}

namespace {

// The room that the widgets and layouts between `widget` and `top` (both excluded; `top`'s own
// layout included) put at its sides.
int sideMargins(const QWidget& widget, const QWidget& top) {
    int margins = 0;
    // Each parent's layout margins count, top's included; top's own contents margins do not, since
    // the loop stops before adding them.
    for (const QWidget* p = widget.parentWidget(); p; p = p->parentWidget()) {
        if (const QLayout* layout = p->layout()) {
            const QMargins m = layout->contentsMargins();
            margins += m.left() + m.right();
        }
        if (p == &top)
            break;
        const QMargins own = p->contentsMargins();
        margins += own.left() + own.right();
    }
    return margins;
}

} // namespace

// Widest of the column's content: every button counts, shown or not; lists count only when visible
// within the content, each item by its text width. The scroll bar and the frames are added on top.
int MainFrame::optionsColumnNeed() const {
    const QWidget* content = optionsColumn_->widget();
    int widest = 0;
    for (const QAbstractButton* button : content->findChildren<QAbstractButton*>())
        widest = std::max(widest, button->sizeHint().width() + sideMargins(*button, *content));
    for (const QListWidget* list : content->findChildren<QListWidget*>()) {
        if (!list->isVisibleTo(content))
            continue;
        // Each line with the room the list puts around a line (its frame, the item's margins).
        const int around = 2 * list->frameWidth() + 2 * list->spacing() + 12;
        for (int row = 0; row < list->count(); ++row)
            widest =
                std::max(widest, list->fontMetrics().horizontalAdvance(list->item(row)->text()) +
                                     around + sideMargins(*list, *content));
    }
    return widest + optionsColumn_->verticalScrollBar()->sizeHint().width() +
           2 * optionsColumn_->frameWidth();
}

void MainFrame::fitOptionsColumn() {
    if (optionsColumnMovedByUser_)
        return;
    int need = optionsColumnNeed();
    // The need is capped at a third of the splitter: a need of 260 in a 900-wide splitter stays
    // 260, but in a 600-wide one it drops to 200.
    if (const int whole = sideSplitter_->width(); whole > 0)
        need = std::min(need, whole / 3);
    // Only widens: a column already wider than the need keeps its width.
    if (optionsColumnWidth() < need)
        setOptionsColumnWidth(need);
}

void MainFrame::keepDisplayLines() {
    const QFontMetrics metrics(displayBox_->font());
    // The minimum height fits two lines: with a line spacing of 50, a document margin of 4 and a
    // frame of 1 it is 100 + 8 + 2 = 110.
    const int margins = static_cast<int>(2 * displayBox_->document()->documentMargin());
    displayBox_->setMinimumHeight(2 * metrics.lineSpacing() + margins +
                                  2 * displayBox_->frameWidth());
}

bool MainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == displayBox_ && event->type() == QEvent::FontChange)
        keepDisplayLines();
    return QMainWindow::eventFilter(watched, event);
}

void MainFrame::toggleButtons() {
    buttonsHidden_ = !buttonsHidden_;
    for (MainButton which : kToggledButtons)
        button(which)->setVisible(!buttonsHidden_);
    // With the others hidden, search included, only the toggle is left beside the search box; its
    // arrow flips to show which way the next click goes.
    button(MainButton::ButtonsToggle)->setText(buttonsHidden_ ? u"<"_s : u">"_s);
}

void MainFrame::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The setup below runs on the first show only; later shows, such as a restore from minimised,
    // skip it.
    if (shownOnce_)
        return;
    shownOnce_ = true;
    menu(MainMenu::WordStatistics)->setTitle(u"إحصاء الكلمات والحروف    "_s);
    // The statistics options belong to the root state, which is off at start.
    categoryPanel(OptionsPanel::Statistics)->hide();
    // Fitting comes after the signal, so with direct connections it measures the column as the
    // slots leave it.
    emit firstShown();
    fitOptionsColumn();
}

} // namespace mizwar::desktop
