#include "sorting/sorting_window_view.h"

#include "base/missing_feature.h"
#include "letter_codes/code_value.h"
#include "search/hit_colouring.h"
#include "session/session.h"
#include "sorting/element_fill.h"
#include "sorting/sort_mark_header.h"
#include "sorting/sorting_table_model.h"
#include "sorting/sorting_window_model.h"
#include "table/flash_label.h"
#include "tools/background_work.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QTextEdit>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

QString qs(std::u16string_view s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

// From this many rows on, a header sort runs in the background with the gauge and a way to stop
// waiting for it; below it the sort takes a few milliseconds.
constexpr int kBackgroundSortRows = 20000;

// The width of the repetition column after every filling.
constexpr int kRepetitionWidth = 77;
// Beside a numeric column's caption: the sort mark on either side and the cell's margins.
constexpr int kCaptionRoom = 40;

// The column whose header carries the mark of a sort.
int markColumnOf(ElementSort sort) {
    switch (sort) {
    case ElementSort::TextOrder:
        return element_col::Sequence;
    case ElementSort::Beginning:
    case ElementSort::Ending:
        return element_col::Element;
    case ElementSort::Measure:
        return element_col::Measure;
    case ElementSort::Repetition:
        return element_col::Repetition;
    case ElementSort::None:
        break;
    }
    return -1;
}

// An item of the grid's menu that comes with the operations on a filled table; it stands
// disabled until they exist.
struct GridMenuItem {
    const char* name;
    const char16_t* caption; // nullptr: a separator
};

} // namespace

struct SortingWindowView::SortJob {
    SortingWindowState state;
    int column = 0;
    bool ctrl = false;
    bool numericDescending = true;
    HeaderClick result = HeaderClick::Refused;
    std::uint64_t ticket = 0;
};

SortingWindowView::SortingWindowView(QWidget* parent)
    : SecondaryWindow("TForm3", u"فرز الكلمات والحروف"_s, parent) {
    buildLayout();
    setStoredGeometry({"F3", 800, 800, 30, 100});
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

    displayBox_ = new QTextEdit(this);
    displayBox_->setObjectName(u"RichEdit1"_s);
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
    splitter_->setObjectName(u"Splitter1"_s);
    splitter_->setChildrenCollapsible(false);
    layout->addWidget(splitter_, 1);

    grid_ = new QTableView(splitter_);
    grid_->setObjectName(u"StringGrid1"_s);
    header_ = new SortMarkHeader(grid_);
    grid_->setHorizontalHeader(header_);
    model_ = nullptr;
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setWordWrap(false);
    grid_->setAlternatingRowColors(true);
    grid_->verticalHeader()->setVisible(false);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->setFont(QFont(u"Amiri"_s, 14));
    // Rows as high as the font's marks above and below the letters need.
    grid_->verticalHeader()->setDefaultSectionSize(QFontMetrics(grid_->font()).height() + 4);
    QFont headerFont = grid_->font();
    headerFont.setPointSize(11);
    headerFont.setBold(true);
    header_->setFont(headerFont);
    header_->setSectionResizeMode(QHeaderView::Interactive);
    // The least width would otherwise be that of the font's widest glyph, a long ligature of the
    // Arabic font, far wider than a column of figures needs.
    header_->setMinimumSectionSize(24);
    header_->setStretchLastSection(false);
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
    listBox1_ = makeLetterBox("ListBox1");
    listBox1_->setToolTip(u"هذا مربع الحروف/الحركات للعناصر المحددة من الجدول"_s);
    listBox2_ = makeLetterBox("ListBox2");
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 0);
    splitter_->setStretchFactor(2, 0);
    splitter_->setSizes({560, 130, 130});

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(6);
    infoBar_ = new QLabel(this);
    infoBar_->setObjectName(u"InfoBar"_s);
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
    gauge_->setObjectName(u"Gauge1"_s);
    gauge_->setRange(0, 0);
    gauge_->setFixedWidth(160);
    gauge_->setVisible(false);
    bottom->addWidget(gauge_);
    cancel_ = new QPushButton(u"إيقاف"_s, this);
    cancel_->setObjectName(u"CancelSort"_s);
    cancel_->setVisible(false);
    connect(cancel_, &QPushButton::clicked, this, &SortingWindowView::cancelWork);
    bottom->addWidget(cancel_);
    layout->addLayout(bottom);

    // The two options of the menu that outlive its openings (stored as ik and fa).
    ikhfaa_ = new QAction(u"إخفاء مربع الحروف الذي في جهة الشمال"_s, this);
    ikhfaa_->setObjectName(u"Ikhfaa"_s);
    ikhfaa_->setCheckable(true);
    connect(ikhfaa_, &QAction::toggled, this, [this](bool hide) { listBox2_->setVisible(!hide); });
    fawri_ = new QAction(u"تفعيل البحث الفوري"_s, this);
    fawri_->setObjectName(u"fawri"_s);
    fawri_->setCheckable(true);
    fawri_->setChecked(true);
    // The instant search comes with the operations on the table; its switch keeps its state.
    fawri_->setEnabled(false);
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

void SortingWindowView::refresh() {
    if (!session_)
        return;
    SortingWindowState& w = state();
    setWindowTitle(w.caption.empty() ? u"فرز الكلمات والحروف"_s : qs(w.caption));
    model_->setMeasure(session_->corpus().countingOptions().columnMeasure);
    syncing_ = true;
    model_->reload();
    applyColumns();
    if (!w.table.empty()) {
        const int last = w.table.rowCount() - 1;
        const int current = std::clamp(w.currentRow, 0, last);
        const int top = std::clamp(std::min(w.selectionTop, w.selectionBottom), 0, last);
        const int bottom = std::clamp(std::max(w.selectionTop, w.selectionBottom), 0, last);
        QItemSelectionModel* selection = grid_->selectionModel();
        selection->setCurrentIndex(model_->index(current, element_col::Element),
                                   QItemSelectionModel::NoUpdate);
        selection->select(
            QItemSelection(model_->index(top, 0), model_->index(bottom, element_col::Count - 1)),
            QItemSelectionModel::ClearAndSelect);
        if (shownGeneration_ != w.generation)
            grid_->scrollToTop();
        grid_->scrollTo(model_->index(current, element_col::Element));
    }
    syncing_ = false;
    shownGeneration_ = w.generation;
    showCurrentRow();
    showBar();
    showMark();
    showLetterBoxes(true);
}

SortingLetterBoxes::Box SortingWindowView::boxOf(const QListWidget* list) const {
    return list == listBox2_ ? SortingLetterBoxes::Box::All : SortingLetterBoxes::Box::Selected;
}

void SortingWindowView::showLetterBoxes(bool all) {
    SortingWindowState& w = state();
    SortingLetterBoxes& boxes = w.letterBoxes;
    const CountingOptions& counting = session_->corpus().countingOptions();
    const LetterOrder order = session_->letterBox().order();
    if (w.table.empty()) {
        boxes.clear();
    } else {
        if (all)
            boxes.fillAll(w.table, counting, order);
        boxes.fillSelected(w.table, std::min(w.selectionTop, w.selectionBottom),
                           std::max(w.selectionTop, w.selectionBottom), counting, order);
    }
    for (QListWidget* list : {listBox1_, listBox2_}) {
        if (list == listBox2_ && !all)
            continue;
        const LetterBoxLines& lines = boxes.lines(boxOf(list));
        list->clear();
        for (const std::u16string& line : lines)
            list->addItem(qs(line));
    }
}

void SortingWindowView::letterClicked(QListWidget* list, int index) {
    if (!session_ || index < 0)
        return;
    SortingWindowState& w = state();
    const SortingLetterBoxes::Box box = boxOf(list);
    if (const auto bar = w.letterBoxes.click(box, static_cast<std::size_t>(index)))
        infoBar_->setText(qs(*bar));
    // Every place of that letter in the display box in the hit colour.
    const std::vector<HitRange> hits = w.letterBoxes.letterHits(
        box, static_cast<std::size_t>(index), w.displayText, session_->corpus().countingOptions());
    const Settings::Appearance& look = session_->settings().appearance;
    talween(*displayBox_, hits, QColor::fromRgb(look.hitColour.toRgb()),
            displayBox_->palette().color(QPalette::Text));
}

void SortingWindowView::resetLetterSum() {
    if (!session_)
        return;
    SortingWindowState& w = state();
    infoBar_->setText(qs(w.letterBoxes.resetSum(w.table.infoBar)));
}

void SortingWindowView::showFilled() {
    refresh();
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
    grid_->setFocus();
}

void SortingWindowView::applyColumns() {
    const ElementTable& t = state().table;
    for (int c = 0; c < element_col::Count; ++c) {
        const bool shown =
            c == element_col::Sequence || c == element_col::Element || c == element_col::Measure ||
            (c == element_col::Repetition && t.columnsShown > element_col::Repetition);
        grid_->setColumnHidden(c, !shown);
    }
    fitElementColumn();
}

void SortingWindowView::fitElementColumn() {
    if (!model_)
        return;
    fitting_ = true;
    // The numeric columns as wide as their captions (with the mark's room) or their widest
    // figure; the element takes what is left, never less than its stored width.
    const QFontMetrics figures(grid_->font());
    const QFontMetrics captions(header_->font());
    int others = 0;
    for (const int c : {element_col::Sequence, element_col::Measure, element_col::Repetition}) {
        if (grid_->isColumnHidden(c))
            continue;
        const QString caption = model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        int width = std::max(captions.horizontalAdvance(caption) + kCaptionRoom,
                             figures.horizontalAdvance(u"0000000"_s) + 12);
        if (c == element_col::Repetition)
            width = std::max(width, kRepetitionWidth);
        header_->resizeSection(c, width);
        others += width;
    }
    const int room = grid_->viewport()->width() - others;
    header_->resizeSection(element_col::Element, std::max(elementWidth_, room));
    fitting_ = false;
}

void SortingWindowView::showCurrentRow() {
    const QString text = qs(state().displayText);
    if (displayBox_->toPlainText() != text) {
        displayBox_->setPlainText(text);
        QTextCursor cursor = displayBox_->textCursor();
        QTextBlockFormat format;
        format.setAlignment(Qt::AlignHCenter);
        format.setLayoutDirection(Qt::RightToLeft);
        cursor.select(QTextCursor::Document);
        cursor.mergeBlockFormat(format);
    }
}

void SortingWindowView::showBar() {
    // What is written now replaces a message of the arrow keys still showing.
    infoBar_->setText(qs(state().table.infoBar));
}

void SortingWindowView::showMark() {
    const SortingWindowState& w = state();
    header_->setMark(markColumnOf(w.table.sort), w.controls.headerMarkImage, w.table.descending);
}

void SortingWindowView::currentRowChanged(int row) {
    if (syncing_ || !session_ || row < 0)
        return;
    SelectElementRow(state(), row);
    showCurrentRow();
}

void SortingWindowView::selectionChanged() {
    if (syncing_ || !session_ || state().table.empty())
        return;
    const QItemSelection selection = grid_->selectionModel()->selection();
    if (selection.isEmpty())
        return;
    int top = selection.first().top();
    int bottom = selection.first().bottom();
    for (const QItemSelectionRange& range : selection) {
        top = std::min(top, range.top());
        bottom = std::max(bottom, range.bottom());
    }
    SummariseSelection(state(), top, bottom, session_->corpus().countingOptions().columnMeasure);
    showBar();
    showLetterBoxes(false);
}

void SortingWindowView::countingChanged() {
    if (!session_)
        return;
    // A sort under way would bring back the rows with their old measures.
    cancelWork();
    const CountingOptions& counting = session_->corpus().countingOptions();
    RemeasureSortingWindow(state(),
                           ElementMeasure{counting, codeMeasure(session_->codes(), counting)});
    refresh();
}

void SortingWindowView::headerClicked(int column, bool ctrl) {
    if (!session_ || working())
        return;
    if (state().table.rowCount() >= kBackgroundSortRows) {
        startSortInBackground(column, ctrl);
        return;
    }
    const HeaderClick done =
        ClickSortingHeader(state(), column, ctrl, session_->table().options().numericDescending);
    if (done == HeaderClick::RepetitionWindow)
        session_->prompts().showNotice(std::u16string(kFeatureMissing));
    else if (done != HeaderClick::Refused)
        refresh();
}

void SortingWindowView::startSortInBackground(int column, bool ctrl) {
    auto job = std::make_shared<SortJob>();
    job->state = state();
    job->column = column;
    job->ctrl = ctrl;
    job->numericDescending = session_->table().options().numericDescending;
    job->ticket = ++sortTicket_;
    job_ = job;
    QThread* thread = QThread::create([job] {
        job->result =
            ClickSortingHeader(job->state, job->column, job->ctrl, job->numericDescending);
    });
    thread->setObjectName(u"sorting"_s);
    const std::uint64_t ticket = job->ticket;
    connect(thread, &QThread::finished, this, [this, ticket] { sortFinished(ticket); });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    std::erase_if(workers_, [](const QPointer<QThread>& w) { return w.isNull(); });
    workers_.push_back(thread);
    setBusy(true);
    thread->start();
}

void SortingWindowView::sortFinished(std::uint64_t ticket) {
    const std::shared_ptr<SortJob> job = job_;
    if (!job || job->ticket != ticket)
        return; // given up
    job_.reset();
    setBusy(false);
    // A filling that came meanwhile is newer than this sort.
    if (job->state.generation != state().generation)
        return;
    switch (job->result) {
    case HeaderClick::Sorted:
    case HeaderClick::Reversed:
        state() = std::move(job->state);
        refresh();
        break;
    case HeaderClick::RepetitionWindow:
        session_->prompts().showNotice(std::u16string(kFeatureMissing));
        break;
    case HeaderClick::Refused:
        break;
    }
}

void SortingWindowView::cancelWork() {
    if (!job_)
        return;
    // The copy sorted in the background is dropped when it is done; the table stays.
    job_.reset();
    setBusy(false);
}

bool SortingWindowView::working() const {
    return job_ != nullptr;
}

void SortingWindowView::setBusy(bool busy) {
    gauge_->setVisible(busy);
    cancel_->setVisible(busy);
    grid_->setEnabled(!busy);
    if (busy)
        cancel_->setFocus();
    else
        grid_->setFocus();
}

void SortingWindowView::letterDetail() {
    if (!session_ || working())
        return;
    const CountingOptions& counting = session_->corpus().countingOptions();
    const ElementMeasure measure{counting, codeMeasure(session_->codes(), counting)};
    // The letters of a large table run to hundreds of thousands of rows: they are listed on a
    // worker thread, into a copy of the window's state.
    SortingWindowState scratch = state();
    DeferredNotices notices;
    bool filled = false;
    const bool done = RunInBackground(*this, u"... انتظر قليلا من فضلك"_s, [&] {
        filled = FillLetterDetail(scratch.table, measure, notices);
        if (filled)
            ShowFilledTable(scratch, scratch.caption);
    });
    if (done && filled) {
        state() = std::move(scratch);
        refresh();
    }
    notices.replay(session_->prompts());
}

std::unique_ptr<QMenu> SortingWindowView::buildGridMenu() {
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName(u"PopupMenu1"_s);
    menu->setLayoutDirection(Qt::RightToLeft);
    const ElementTable* table = session_ ? &state().table : nullptr;
    const QString plural = table ? qs(table->elementPlural()) : u"الكلمات"_s;
    const QString bare = plural.mid(1);
    const QString n23 = u"عرض كل "_s + plural + u" المكمِّلة بالنسبة "_s + bare + u" القرآن كاملا"_s;
    const QString n17 =
        u"عرض كل "_s + plural + u" المكمِّلة بالنسبة "_s + bare + u" الجدول المعتمد"_s;
    // The operations on a filled table that are still to come: each stands disabled.
    const GridMenuItem before[] = {
        {"N3", u"الحصر بين عددين"},
        {"N4", u"استثناء حصر العددين"},
        {"N5", u"قابلية القسمة على"},
        {"N55", u"لا يقبل القسمة على"},
        {"N43", u"الأعداد الأولية"},
        {nullptr, nullptr},
        {"N21", u"استثناء العناصر المحددة"},
        {"N37", u"اختيار العناصر المحددة"},
        {nullptr, nullptr},
        {"N23", nullptr},
        {"N17", nullptr},
        {nullptr, nullptr},
        {"jam33", u"تفعيل خاصية (جمع التكرار/أخذ أكبر تكرار) عند إضافة الجدول الحالي إلى الذاكرة"},
        {"N20", u"إضافة الجدول الحالي إلى الذاكرة"},
        {"N41", u"إضافة المحفوظ إلى الجدول"},
        {"N33", u"عرض المحفوظ كجدول معتمد"},
        {"N39", u"مسح الذاكرة"},
        {nullptr, nullptr},
        {"fawri", nullptr},
        {"N42", u"إظهار ترتيب البحث بدل التسلسل"},
        {"N63", u"الذهاب إلى السطر رقم ..."},
        {"N53", u"نسخ العمود رقم ... "},
        {nullptr, nullptr},
        {"N18", u"إضافة كل الكلمات إلى القائمة"},
        {"N22", u"مسح القائمة وإضافة كل الكلمات إليها"},
        {"N25", u"مسح القائمة"},
        {"N19", u"عرض القائمة"},
        {nullptr, nullptr},
        {"N51", u"فرز ملخص لعناصر الجدول"},
        {"N1", u"فرز مفصل لحروف الجدول"},
        {"N71", u"نزع التشكيل"},
        {nullptr, nullptr},
        {"Ikhfaa", nullptr},
        {nullptr, nullptr},
        {"N66", u"إرسال للمقارنة  ( مجموعة رقم 1 )"},
        {"N210", u"إرسال للمقارنة  ( مجموعة رقم 2 )"},
        {"N67", u"عرض المجموعـتين"},
    };
    for (const GridMenuItem& item : before) {
        if (!item.name) {
            menu->addSeparator();
            continue;
        }
        const QString name = QString::fromLatin1(item.name);
        if (name == u"fawri"_s) {
            menu->addAction(fawri_);
            continue;
        }
        if (name == u"Ikhfaa"_s) {
            menu->addAction(ikhfaa_);
            continue;
        }
        const QString caption = name == u"N23"_s   ? n23
                                : name == u"N17"_s ? n17
                                                   : QString::fromUtf16(item.caption);
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        if (name == u"N1"_s) {
            action->setEnabled(table && !table->empty() && LetterDetailAvailable(*table));
            connect(action, &QAction::triggered, this, &SortingWindowView::letterDetail);
            continue;
        }
        if (name == u"jam33"_s) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        if (name == u"N42"_s)
            action->setCheckable(true);
        action->setEnabled(false);
    }
    // «شرح رموز الجدول» is offered for a table of codes only.
    if (table && table->rootMode && table->tagKind && table->rowCount() >= 2) {
        QAction* n15 = menu->addAction(u"شرح رموز الجدول"_s);
        n15->setObjectName(u"N15"_s);
        n15->setCheckable(true);
        n15->setEnabled(false);
    }
    return menu;
}

void SortingWindowView::showGridMenu(const QPoint& pos) {
    const std::unique_ptr<QMenu> menu = buildGridMenu();
    menu->exec(grid_->viewport()->mapToGlobal(pos));
}

std::unique_ptr<QMenu> SortingWindowView::buildLetterBoxMenu(QListWidget* list) {
    auto menu = std::make_unique<QMenu>(list);
    menu->setObjectName(u"PopupMenu2"_s);
    menu->setLayoutDirection(Qt::RightToLeft);
    if (!session_)
        return menu;
    SortingWindowState& w = state();
    const SortingLetterBoxMenu items =
        w.letterBoxes.menuState(w.table, session_->corpus().countingOptions());
    const auto add = [&menu](const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    // The tools that work on the table's elements and the element list come with them; until
    // then they stand disabled.
    add("ReverseLetters", u"عكس الترتيب الحالي"_s)->setEnabled(false);
    QAction* n36 = add("N36", qs(items.repetitionsCaption));
    n36->setCheckable(true);
    n36->setChecked(items.repetitionsChecked);
    n36->setEnabled(items.repetitionsEnabled);
    connect(n36, &QAction::toggled, this, [this](bool on) {
        state().letterBoxes.setCountRepetitions(on);
        showLetterBoxes(true);
    });
    QAction* copy = add("CopyLetters", u"نسخ"_s);
    copy->setEnabled(list->count() > 0);
    connect(copy, &QAction::triggered, this, [list] {
        QStringList lines;
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        QApplication::clipboard()->setText(lines.join(u'\n'));
    });
    add("FirstBeginningWith", u"تحديد أول عنصر يبدأ بهذا الحرف في الجدول"_s)->setEnabled(false);
    add("FirstEndingWith", u"تحديد أول عنصر ينتهي بهذا الحرف في الجدول"_s)->setEnabled(false);
    add("AddAllLetters", u"إضافة كل الحروف إلى القائمة"_s)->setEnabled(false);
    add("ClearAndAddLetters", u"مسح القائمة وإضافة كل الحروف إليها"_s)->setEnabled(false);
    add("ClearList", u"مسح القائمة"_s)->setEnabled(false);
    add("ShowList", u"عرض القائمة"_s)->setEnabled(false);
    menu->addSeparator();
    QAction* n47 = add("N47", u"تشغيل جمع الحروف"_s);
    n47->setCheckable(true);
    n47->setChecked(items.sumChecked);
    connect(n47, &QAction::toggled, this, [this](bool on) { state().letterBoxes.setSumming(on); });
    QAction* n49 = add("N49", u"إلغاء الجمع السابق    ( نقر مزدوج على شريط المعلومات )"_s);
    connect(n49, &QAction::triggered, this, &SortingWindowView::resetLetterSum);
    return menu;
}

void SortingWindowView::showLetterBoxMenu(QListWidget* list, const QPoint& pos) {
    const std::unique_ptr<QMenu> menu = buildLetterBoxMenu(list);
    menu->exec(list->mapToGlobal(pos));
}

void SortingWindowView::applySettings(const Settings::SortingWindow& stored) {
    elementWidth_ = std::max(1, stored.column2Width);
    elementWidthSet_ = false;
    ikhfaa_->setChecked(stored.hideOption);
    listBox2_->setVisible(!stored.hideOption);
    fawri_->setChecked(stored.immediateOption);
    fitElementColumn();
}

void SortingWindowView::takeSettings(Settings::SortingWindow& stored) const {
    stored.column2Width = elementWidth_;
    stored.hideOption = ikhfaa_->isChecked();
    stored.immediateOption = fawri_->isChecked();
}

bool SortingWindowView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_->viewport() && event->type() == QEvent::Resize)
        fitElementColumn();
    if (watched == infoBar_ && event->type() == QEvent::MouseButtonDblClick) {
        resetLetterSum();
        return true;
    }
    if ((watched == listBox1_ || watched == listBox2_) && event->type() == QEvent::KeyPress &&
        session_) {
        // A character typed in a letter box selects the first entry of that letter.
        auto* list = static_cast<QListWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->text().size() == 1 && key->text().at(0).isLetter()) {
            if (const auto line = state().letterBoxes.lineOfTypedCharacter(
                    boxOf(list), static_cast<char16_t>(key->text().at(0).unicode())))
                list->setCurrentRow(static_cast<int>(*line));
            return true;
        }
        return false;
    }
    if (watched != grid_ || event->type() != QEvent::KeyPress || !session_)
        return SecondaryWindow::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods != Qt::NoModifier)
        return false;
    ArrowKey arrow;
    switch (key->key()) {
    case Qt::Key_Up:
        arrow = ArrowKey::Up;
        break;
    case Qt::Key_Down:
        arrow = ArrowKey::Down;
        break;
    case Qt::Key_Left:
        arrow = ArrowKey::Left;
        break;
    case Qt::Key_Right:
        arrow = ArrowKey::Right;
        break;
    default:
        return false;
    }
    if (const auto message = ArrowEdgeMessage(state(), arrow)) {
        FlashLabel(qs(*message), *infoBar_, true, kEdgeMessageMs);
        return true;
    }
    // In the right-to-left grid Left moves on to the next row and Right back to the one before.
    if (arrow == ArrowKey::Left || arrow == ArrowKey::Right) {
        QKeyEvent moved(QEvent::KeyPress, arrow == ArrowKey::Left ? Qt::Key_Down : Qt::Key_Up,
                        Qt::NoModifier);
        QApplication::sendEvent(grid_, &moved);
        return true;
    }
    return false;
}

void SortingWindowView::closeEvent(QCloseEvent* event) {
    cancelWork();
    SecondaryWindow::closeEvent(event);
}

} // namespace mizwar::desktop
