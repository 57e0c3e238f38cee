// The sorting window and its layout: the display box over the grid, the two letter boxes beside
// it, the information bar with the gauge of background work beneath, the two options of the grid's
// menu that outlive its openings, and the stored options.

#include "sorting/sorting_window_view.h"

#include "session/session.h"
#include "sorting/sort_mark_header.h"
#include "sorting/sorting_table_model.h"
#include "sorting/sorting_window_state.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTextEdit>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

SortingWindowView::SortingWindowView(QWidget* parent)
    : SecondaryWindow("sortingWindow", u"فرز الكلمات والحروف"_s, parent) {
    buildLayout();
    setSavedAs(SavedWindow::SortingWindow);
}

SortingWindowView::~SortingWindowView() {
    for (const QPointer<QThread>& worker : workers_)
        if (worker)
            worker->wait();
}

void SortingWindowView::buildLayout() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    // The search box with the row label beside it, and the two options of the verse searches.
    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    searchBox_ = new QLineEdit(this);
    searchBox_->setObjectName(u"tableSearchBox"_s);
    searchBox_->setLayoutDirection(Qt::RightToLeft);
    searchBox_->setFont(QFont(u"Amiri"_s, 14));
    searchBox_->installEventFilter(this);
    connect(searchBox_, &QLineEdit::textEdited, this, [this] { searchBoxEdited(); });
    connect(searchBox_, &QLineEdit::returnPressed, this, [this] { searchTable(true); });
    top->addWidget(searchBox_, 1);
    searchLabel_ = new QLabel(this);
    searchLabel_->setObjectName(u"searchRowLabel"_s);
    searchLabel_->setMinimumWidth(60);
    top->addWidget(searchLabel_);
    independentBox_ = new QCheckBox(u"مستقل ومطابق"_s, this);
    independentBox_->setObjectName(u"independentMatchBox"_s);
    top->addWidget(independentBox_);
    togetherBox_ = new QCheckBox(u"معا/أحد العناصر"_s, this);
    togetherBox_->setObjectName(u"togetherBox"_s);
    top->addWidget(togetherBox_);
    layout->addLayout(top);

    displayBox_ = new QTextEdit(this);
    displayBox_->setObjectName(u"elementDisplayBox"_s);
    displayBox_->setReadOnly(true);
    displayBox_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    displayBox_->setFont(QFont(u"Amiri Quran"_s, 22));
    displayBox_->setLayoutDirection(Qt::RightToLeft);
    // One line of the element with room for the marks above and below it.
    displayBox_->setFixedHeight(QFontMetrics(displayBox_->font()).lineSpacing() + 24);
    displayBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(displayBox_);

    // Right to left: the grid stands at the right, then the selection's letter box, then the
    // letter box of all elements at the left edge.
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName(u"gridSplitter"_s);
    splitter_->setChildrenCollapsible(false);
    layout->addWidget(splitter_, 1);

    grid_ = new QTableView(splitter_);
    grid_->setObjectName(u"elementGrid"_s);
    // The least width would otherwise be that of the font's widest glyph, a long ligature of the
    // Arabic font, far wider than a column of figures needs.
    header_ = setUpSortedGrid(grid_, 14, 24);
    model_ = nullptr;
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    grid_->installEventFilter(this);
    // The viewport has its new size only after the grid's own resize: the columns are fitted then.
    grid_->viewport()->installEventFilter(this);
    connect(grid_, &QTableView::customContextMenuRequested, this, &SortingWindowView::showGridMenu);
    connect(header_, &QHeaderView::sectionClicked, this, [this](int column) {
        headerClicked(column, QApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
    });
    connect(header_, &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        // A width the user gives the element column by hand is the one kept.
        if (column == element_col::Element && !fitting_) {
            elementWidth_ = size;
            elementWidthSet_ = true;
        }
    });

    const auto makeLetterBox = [this](const char* name) {
        auto* box = new QListWidget(splitter_);
        box->setObjectName(QString::fromLatin1(name));
        box->setLayoutDirection(Qt::RightToLeft);
        box->setFont(QFont(u"Amiri"_s, 12));
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QListWidget::customContextMenuRequested, this,
                [this, box](const QPoint& pos) { showLetterBoxMenu(box, pos); });
        connect(box, &QListWidget::itemClicked, this,
                [this, box](QListWidgetItem* item) { letterClicked(box, box->row(item)); });
        box->installEventFilter(this);
        return box;
    };
    selectedLettersBox_ = makeLetterBox("selectedLettersBox");
    selectedLettersBox_->setToolTip(u"هذا مربع الحروف/الحركات للعناصر المحددة من الجدول"_s);
    allLettersBox_ = makeLetterBox("allLettersBox");
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 0);
    splitter_->setStretchFactor(2, 0);
    splitter_->setSizes({560, 130, 130});

    // The buttons of the table.
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    const auto button = [this, buttons](const char* name, const QString& caption, auto slot) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        return b;
    };
    copyButton_ = button("copyTableButton", u"نسخ الجدول"_s, [this] { copyTable(); });
    copyButton_->setToolTip(u"نسخ الجدول إلى ملف وورد أو ملف نصي"_s);
    exportButton_ = button("exportTableButton", u"نسخ إلى إكسل"_s, [this] { exportTable(); });
    adoptButton_ = button("adoptTableButton", u"اعتماد الجدول"_s, [this] { adoptTable(); });
    adoptButton_->setToolTip(
        u"جعل هذا الجدول هو حيز البحث بدل الأصلي حيث لا يمكنك العودة للأصلي إلا إذا تمت إضافته إلى الذاكرة"_s);
    searchAllButton_ = button("searchAllButton", u"البحث عن الكل"_s, [this] { featureMissing(); });
    searchSelectedButton_ =
        button("searchSelectedButton", u"البحث عن المحدد"_s, [this] { featureMissing(); });
    tableDataButton_ = button("tableDataButton", u"بيانات الجدول"_s, [this] { featureMissing(); });
    elementSearchButton_ =
        button("elementSearchButton", u"البحث عن العنصر بالذات"_s, [this] { featureMissing(); });
    buttons->addStretch(1);
    layout->addLayout(buttons);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(6);
    infoBar_ = new QLabel(this);
    infoBar_->setObjectName(u"infoBar"_s);
    infoBar_->setFrameShape(QFrame::StyledPanel);
    infoBar_->setFrameShadow(QFrame::Sunken);
    infoBar_->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    infoBar_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    infoBar_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QFont barFont = infoBar_->font();
    barFont.setPointSize(barFont.pointSize() + 2);
    infoBar_->setFont(barFont);
    infoBar_->setMinimumHeight(30);
    // A double click on the bar starts the letters' running sum again.
    infoBar_->installEventFilter(this);
    bottom->addWidget(infoBar_, 1);
    gauge_ = new QProgressBar(this);
    gauge_->setObjectName(u"sortGauge"_s);
    gauge_->setRange(0, 0);
    gauge_->setFixedWidth(160);
    gauge_->setVisible(false);
    bottom->addWidget(gauge_);
    cancel_ = new QPushButton(u"إيقاف"_s, this);
    cancel_->setObjectName(u"cancelSortButton"_s);
    cancel_->setVisible(false);
    connect(cancel_, &QPushButton::clicked, this, &SortingWindowView::cancelWork);
    bottom->addWidget(cancel_);
    layout->addLayout(bottom);

    // The two options of the grid's menu that outlive its openings (stored as ik and fa).
    hideAllLettersBox_ = new QAction(u"إخفاء مربع الحروف الذي في جهة الشمال"_s, this);
    hideAllLettersBox_->setObjectName(u"hideAllLettersBoxItem"_s);
    hideAllLettersBox_->setCheckable(true);
    connect(hideAllLettersBox_, &QAction::toggled, this,
            [this](bool hide) { allLettersBox_->setVisible(!hide); });
    instantSearch_ = new QAction(u"تفعيل البحث الفوري"_s, this);
    instantSearch_->setObjectName(u"instantSearchItem"_s);
    instantSearch_->setCheckable(true);
    instantSearch_->setChecked(true);
}

void SortingWindowView::attach(Session& session) {
    session_ = &session;
    model_ = new SortingTableModel(session.sorting().table, this);
    grid_->setModel(model_);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { currentRowChanged(current.row()); });
    connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { selectionChanged(); });
    refresh();
}

SortingWindowState& SortingWindowView::state() const {
    return session_->sorting();
}

void SortingWindowView::applySettings(const Settings::SortingWindow& stored) {
    elementWidth_ = std::max(1, stored.column2Width);
    elementWidthSet_ = false;
    hideAllLettersBox_->setChecked(stored.hideOption);
    allLettersBox_->setVisible(!stored.hideOption);
    instantSearch_->setChecked(stored.immediateOption);
    fitElementColumn();
}

void SortingWindowView::takeSettings(Settings::SortingWindow& stored) const {
    stored.column2Width = elementWidth_;
    stored.hideOption = hideAllLettersBox_->isChecked();
    stored.immediateOption = instantSearch_->isChecked();
}

void SortingWindowView::closeEvent(QCloseEvent* event) {
    cancelWork();
    SecondaryWindow::closeEvent(event);
}

} // namespace mizwar::desktop
