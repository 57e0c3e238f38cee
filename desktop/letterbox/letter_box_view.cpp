/*
 * Connects the session's letter box state to its widgets: a sum box of chosen letters and two line
 * lists, a vertical one in the options panel and a wide one in the upper panel, of which only the
 * one that belowDisplay picks is visible. The state's changed callback calls showLines, which
 * fills the visible list and clears the other, then layOut sizes it. The corpus's letter box menu
 * gets orders, table items, element list items and placement items, and prepareMenu sets their
 * visibility, captions and checks each time the menu opens. Clicked or typed lines go to
 * clickLine, which updates the info label and colours the letter's hits in the display box. Edits
 * of the sum box set the chosen letters, and key or mouse releases in it compute their sum.
 */
#include "letterbox/letter_box_view.h"

#include "app/category_panel.h"
#include "app/label_line.h"
#include "app/main_frame.h"
#include "app/menu_items.h"
#include "app/qt_text.h"
#include "corpus/corpus_commands.h"
#include "corpus/dotless_letters.h"
#include "letterbox/letter_box_state.h"
#include "search/hit_colouring.h"
#include "session/root_commands.h"
#include "session/session.h"
#include "statements/statement_state.h"
#include "table/verse_table.h"
#include "table/verse_table_view.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

const QString kBoxHint =
    u"هذا مربع الحروف/الحركات : لتفحص الخيارات الممكنة اضغط زر الفأرة الأيمن"_s;
const QString kSumBoxHint =
    u"هذا مربع جمع الحروف : اكتب الحروف التي تريد حساب مجموع تكرارها أو اكتب العدد الذي تريد "_s
    u"تحليله إلى جداء عوامل أولية (لتحديد المربع ++Ctrl)"_s;

// Lines of the wide box per column.
constexpr int kWideBoxRows = 6;

// buildMenu reads these four items by index in this order. They join tableItems_, shown only while
// the table has rows.
const MenuItemSpec kTableItems[] = {
    {"countTableLettersItem", u"إحصاء حروف كل ( الآيات/السُور ) الموجودة في الجدول"},
    {"lettersToSearchBoxItem", u"وضع الحروف في مربع البحث"},
    {"lettersToSumBoxItem", u"وضع الحروف في مربع جمع الحروف"},
    {"copyLetterBoxItem", u"نسخ ما في مربع الحروف"},
};

// An item with a check, whose state prepareMenu takes from the box's result-only setting.
const MenuItemSpec kResultOnlyItem[] = {
    {"sumResultOnlyItem", u"إظهار النتيجة فقط  :  لحساب مجموع تكرار الحروف", {}, 0, true},
};

// The element list items: add the box's letters (marks) to the list, empty it first, empty it,
// show it.
const MenuItemSpec kElementListItems[] = {
    {"elementListAddAllItem", u"إضافة كل الحروف إلى القائمة"},
    {"elementListReplaceAllItem", u"مسح القائمة وإضافة كل الحروف إليها"},
    {"elementListClearItem", u"مسح القائمة"},
    {"elementListShowItem", u"عرض القائمة"},
};

const MenuItemSpec kPlacementItems[] = {
    {"letterBoxPlacementItem", u"جعل مربع الحروف أفقيا فوق جدول ( الآيات/السُور )"},
    {"letterBoxOneColumnItem", u"عرض قائمة الحروف على شكل عمود واحد", {}, 0, true},
};

// The text the display box stands for: the row's own text while the box shows the row (drawn
// with dotless letters or not), else what the box holds.
std::u16string shownText(const QTextEdit& box, const DisplayBoxState& d) {
    // For example, when the row is drawn with dotless letters, the plain text equals
    // dotlessText(d.text), so the row's own text is returned and positions in it match the drawn
    // characters.
    std::u16string drawn = box.toPlainText().toStdU16String();
    if (drawn == d.text || drawn == dotlessText(d.text))
        return d.text;
    return drawn;
}

// Converts through the colour's RGB value.
QColor toQColor(VclColour colour) {
    return QColor::fromRgb(colour.toRgb());
}

} // namespace

LetterBoxView::LetterBoxView(MainFrame& frame, Session& session, VerseTableView& table,
                             CorpusCommands& corpus)
    : QObject(&frame), frame_(frame), session_(session), table_(table) {
    setObjectName(u"LetterBoxView"_s);
    CategoryPanel* panel = frame.categoryPanel(OptionsPanel::LetterBox);

    sumBox_ = new QLineEdit(panel->body());
    sumBox_->setObjectName(u"lettersSumBox"_s);
    sumBox_->setPlaceholderText(qs(kChosenLettersHint));
    sumBox_->setLayoutDirection(Qt::RightToLeft);
    sumBox_->setFont(QFont(u"Amiri"_s, 13));
    sumBox_->setClearButtonEnabled(true);
    sumBox_->installEventFilter(this);
    panel->bodyLayout()->addWidget(sumBox_);
    connect(sumBox_, &QLineEdit::textChanged, this, &LetterBoxView::sumBoxEdited);

    vertical_ = makeBox("verticalLetterBox", panel->body());
    // An ignored horizontal size lets the options column set the width; the height is fixed
    // because layOut sets it from the lines.
    vertical_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    vertical_->setMinimumWidth(0);
    vertical_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panel->bodyLayout()->addWidget(vertical_);
    panel->setEnabled(true);

    wide_ = makeBox("wideLetterBox", frame.upperPanelLayout()->parentWidget());
    wide_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    wide_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Index 1 of the upper panel's layout.
    frame.upperPanelLayout()->insertWidget(1, wide_);
    wide_->hide();

    buildMenu(*corpus.letterBoxMenu());
    connect(&corpus, &CorpusCommands::countingChanged, this, &LetterBoxView::countingChanged);
    // Another text: the table has already shown its current row again, and the letter box counted
    // it; only a table left without rows leaves the box with nothing to show.
    connect(&corpus, &CorpusCommands::textChanged, this, [this](bool clearLetterBox, bool) {
        // Only a clear request with an empty table empties the box. When rows remain, the box has
        // already counted the shown row.
        if (clearLetterBox && session_.table().isEmpty())
            session_.letterBox().clear();
    });
    // «عدم تكرار الحروف» (the letters of the sum box counted once) sums again at once.
    if (auto* once = corpus.letterBoxMenu()->findChild<QAction*>(u"chosenLettersOnceItem"_s))
        connect(once, &QAction::triggered, this, [this] {
            if (!sumBox_->text().isEmpty())
                lettersSum();
        });

    // The destructor clears this callback again, so the session never calls into a destroyed view.
    session.letterBox().changed = [this] { showLines(); };
    // applyPlacement shows the right list and fills it; countingChanged then refills the state
    // from the current counting options.
    applyPlacement();
    countingChanged();
}

LetterBoxView::~LetterBoxView() {
    // The session outlives the windows.
    session_.letterBox().changed = nullptr;
}

QListWidget* LetterBoxView::makeBox(const char* name, QWidget* parent) {
    auto* box = new QListWidget(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setLayoutDirection(Qt::RightToLeft);
    // Top-to-bottom flow with wrapping lays the lines out in columns, and the grid size set in
    // layOut fixes their width.
    box->setFlow(QListView::TopToBottom);
    box->setWrapping(true);
    box->setResizeMode(QListView::Adjust);
    box->setUniformItemSizes(true);
    box->setSelectionMode(QAbstractItemView::SingleSelection);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A compact face: two columns of lines fit the options column.
    QFont font = box->font();
    font.setPointSizeF(font.pointSizeF() * (std::string_view(name) == "wideLetterBox" ? 1.1 : 0.9));
    box->setFont(font);
    if (session_.settings().main.hints)
        box->setToolTip(kBoxHint);
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QListWidget::itemClicked, this,
            [this, box](QListWidgetItem* item) { clickLine(box->row(item)); });
    // A line reached with the keys is clicked too.
    connect(box, &QListWidget::currentRowChanged, this, [this, box](int row) {
        // Only with focus, so rows set from code while the list is unfocused do not count as
        // clicks.
        if (box->hasFocus() && row >= 0)
            clickLine(row);
    });
    // A double-clicked line counts the letters of all the table's rows, as the menu item does.
    connect(box, &QListWidget::itemDoubleClicked, this, &LetterBoxView::countTableRows);
    box->installEventFilter(this);
    return box;
}

void LetterBoxView::buildMenu(QMenu& menu) {
    connect(&menu, &QMenu::aboutToShow, this, &LetterBoxView::prepareMenu);
    for (QListWidget* box : {vertical_, wide_})
        connect(box, &QWidget::customContextMenuRequested, &menu,
                [box, &menu](const QPoint& at) { menu.popup(box->viewport()->mapToGlobal(at)); });

    // At the top: «عكس الترتيب الحالي» and the orders.
    QAction* first = menu.actions().value(0);
    reverseItem_ = new QAction(u"عكس الترتيب الحالي"_s, &menu);
    reverseItem_->setObjectName(u"reverseOrderItem"_s);
    menu.insertAction(first, reverseItem_);
    connect(reverseItem_, &QAction::triggered, this, [this] { session_.letterBox().reverse(); });
    // Hidden with the table items whenever the table has no rows.
    tableItems_.push_back(reverseItem_);
    auto* orders = new QActionGroup(this);
    for (const LetterOrderItem& spec : letterOrderItems()) {
        auto* item = new QAction(qs(spec.lettersCaption), &menu);
        item->setObjectName(QString::fromLatin1(spec.name.data(), qsizetype(spec.name.size())));
        item->setCheckable(true);
        item->setData(static_cast<int>(spec.order)); // the Tag, kept under "Nhor"
        orders->addAction(item);
        menu.insertAction(first, item);
        // The order is copied, so each lambda keeps its own value.
        const LetterOrder order = spec.order;
        connect(item, &QAction::triggered, this, [this, order] {
            session_.letterBox().chooseOrder(order, session_.corpus().countingOptions());
        });
        orderItems_.push_back(item);
        tableItems_.push_back(item);
    }
    // Separates the added top items from the menu's own items.
    menu.insertSeparator(first);

    menu.addSeparator();
    const auto table = addMenuItems(menu, kTableItems);
    countAllItem_ = table[0];
    connect(table[0], &QAction::triggered, this, &LetterBoxView::countTableRows);
    connect(table[1], &QAction::triggered, this, [this] {
        const bool marks = session_.corpus().countingOptions().marksInLetterBox;
        frame_.searchBox()->setText(qs(session_.letterBox().lettersForSearchBox(marks)));
    });
    connect(table[2], &QAction::triggered, this, [this] {
        const bool marks = session_.corpus().countingOptions().marksInLetterBox;
        sumBox_->setText(qs(session_.letterBox().lettersForSumBox(marks)));
        // setText only sets the chosen letters through sumBoxEdited; the sum runs at key and mouse
        // releases, so here it is called directly.
        lettersSum();
    });
    connect(table[3], &QAction::triggered, this,
            [this] { QApplication::clipboard()->setText(qs(session_.letterBox().copyText())); });
    tableItems_.insert(tableItems_.end(), table.begin(), table.end());
    resultOnlyItem_ = addMenuItems(menu, kResultOnlyItem)[0];
    connect(resultOnlyItem_, &QAction::triggered, this, [this](bool on) {
        // Changing the setting sums again at once when the sum box has letters.
        session_.letterBox().setResultOnly(on);
        if (!sumBox_->text().isEmpty())
            lettersSum();
    });

    menu.addSeparator();
    elementListItems_ = addMenuItems(menu, kElementListItems);
    for (std::size_t i = 0; i < 2; ++i)
        connect(elementListItems_[i], &QAction::triggered, this, [this, i] {
            if (!elementList_)
                return;
            const bool marks = session_.corpus().countingOptions().marksInLetterBox;
            elementList_.addAll(session_.letterBox().lettersForElementList(marks), i == 1);
            elementList_.show();
        });
    connect(elementListItems_[2], &QAction::triggered, this, [this] {
        if (elementList_)
            elementList_.clear();
    });
    connect(elementListItems_[3], &QAction::triggered, this, [this] {
        if (elementList_)
            elementList_.show();
    });

    menu.addSeparator();
    const auto placement = addMenuItems(menu, kPlacementItems);
    placementItem_ = placement[0];
    oneColumnItem_ = placement[1];
    connect(placementItem_, &QAction::triggered, this, &LetterBoxView::switchPlacement);
    connect(oneColumnItem_, &QAction::triggered, this, [this](bool on) {
        session_.letterBox().setOneColumn(on);
        layOut(box());
    });
}

// Runs on aboutToShow, so every opening shows the current state.
void LetterBoxView::prepareMenu() {
    const LetterBoxState& box = session_.letterBox();
    const LetterBoxMenuState state = box.menuState(context());
    for (QAction* item : tableItems_)
        item->setVisible(state.tableHasRows);
    const auto specs = letterOrderItems();
    for (std::size_t i = 0; i < orderItems_.size(); ++i) {
        orderItems_[i]->setText(
            qs(state.marksMode ? specs[i].marksCaption : specs[i].lettersCaption));
        // The check follows the box's current order, whichever item chose it.
        orderItems_[i]->setChecked(specs[i].order == box.order());
        if (specs[i].order == LetterOrder::Alphabetical)
            orderItems_[i]->setEnabled(!state.marksMode);
    }
    countAllItem_->setText(qs(state.countAllCaption));
    placementItem_->setText(qs(state.placementCaption));
    oneColumnItem_->setVisible(state.oneColumnShown);
    oneColumnItem_->setChecked(box.oneColumn());
    resultOnlyItem_->setChecked(box.resultOnly());
    // Adding needs rows in the table; emptying the list needs elements in it.
    const bool listHolds = elementList_ && elementList_.holdsElements();
    elementListItems_[0]->setVisible(state.tableHasRows);
    elementListItems_[1]->setVisible(state.tableHasRows && listHolds);
    elementListItems_[2]->setVisible(listHolds);
    // Without an element list every item of it is disabled, though it may stay visible.
    for (QAction* item : elementListItems_)
        item->setEnabled(static_cast<bool>(elementList_));
}

StatementContext LetterBoxView::context() {
    return session_.statementContext();
}

QListWidget* LetterBoxView::box() const {
    return session_.letterBox().belowDisplay() ? wide_ : vertical_;
}

void LetterBoxView::showLines() {
    QListWidget* shown = box();
    QListWidget* other = shown == wide_ ? vertical_ : wide_;
    // Only the shown list holds lines; the hidden one is cleared so it holds nothing stale.
    other->clear();
    // Updates are off while the items are added, so the list is redrawn once.
    shown->setUpdatesEnabled(false);
    shown->clear();
    // Each line also as its tool tip: a narrow column may cut it.
    for (const std::u16string& line : session_.letterBox().lines()) {
        auto* item = new QListWidgetItem(qs(line), shown);
        item->setToolTip(item->text());
    }
    shown->setUpdatesEnabled(true);
    layOut(shown);
}

void LetterBoxView::layOut(QListWidget* box) {
    const int n = box->count();
    // The row height comes from the first row, or from the font height plus 2 when the list is
    // empty.
    const int rowHeight = n > 0 ? box->sizeHintForRow(0) : box->fontMetrics().height() + 2;
    const int frame = 2 * box->frameWidth();
    if (box == wide_) {
        // Columns of six lines side by side, as wide as the widest line.
        const int width = (n > 0 ? box->sizeHintForColumn(0) : 60) + 24;
        box->setGridSize(QSize(width, rowHeight));
        box->setFixedHeight(kWideBoxRows * rowHeight + frame +
                            box->horizontalScrollBar()->sizeHint().height() + 2);
        return;
    }
    // The vertical box: its lines in one or two columns, as high as they need, so that the
    // options column scrolls it.
    const int columns = std::max(1, session_.letterBox().columns());
    // For example, 23 lines in 2 columns give 12 rows, and a viewport 202 wide gives columns 100
    // wide (at least 40); the height is 12 rows plus frame plus 4.
    const int rows = std::max(1, (n + columns - 1) / columns);
    const int width = std::max(40, (box->viewport()->width() - 2) / columns);
    box->setGridSize(QSize(width, rowHeight));
    box->setFixedHeight(rows * rowHeight + frame + 4);
}

void LetterBoxView::applyPlacement() {
    const bool wide = session_.letterBox().belowDisplay();
    wide_->setVisible(wide);
    vertical_->setVisible(!wide);
    showLines();
}

void LetterBoxView::switchPlacement() {
    session_.letterBox().switchPlacement();
    applyPlacement();
    // Moving back into the options column expands its panel so the list is visible.
    if (!session_.letterBox().belowDisplay())
        frame_.categoryPanel(OptionsPanel::LetterBox)->setCollapsed(false);
}

void LetterBoxView::countingChanged() {
    LetterBoxState& box = session_.letterBox();
    const CountingOptions& o = session_.corpus().countingOptions();
    // The measure is set before the refill, which uses it; layOut then sizes the current list for
    // the new lines.
    box.measureChanged(o.columnMeasure);
    box.refill(o);
    layOut(this->box());
}

void LetterBoxView::countTableRows() {
    session_.letterBox().countTableRows(context());
}

void LetterBoxView::showLabel() {
    showLabelLine(*frame_.infoLabel(), session_.table().infoLabel());
}

void LetterBoxView::clickLine(int index) {
    if (index < 0)
        return;
    LetterBoxState& box = session_.letterBox();
    // The state handles the click first, so the info label shows its result.
    box.clickLine(context(), static_cast<std::size_t>(index));
    showLabel();
    // In verse mode the clicked letter is coloured where it stands in the display box.
    const VerseTable& t = session_.table();
    // Hits are coloured only in verse mode and with rows in the table.
    if (t.mode() != TableMode::Verses || t.isEmpty())
        return;
    QTextEdit* display = frame_.displayBox();
    // shownText gives the row's own text when the display shows it, so the hit positions refer to
    // the drawn characters.
    const std::u16string text = shownText(*display, t.display());
    const auto hits =
        box.letterHits(static_cast<std::size_t>(index), text, session_.corpus().countingOptions());
    if (hits.empty())
        return;
    const auto& colours = session_.settings().appearance;
    colourHits(*display, hits, toQColor(colours.hitColour), toQColor(colours.displayTextColour));
}

void LetterBoxView::lettersSum() {
    session_.letterBox().lettersSum(context());
    showLabel();
}

void LetterBoxView::sumBoxEdited(const QString& text) {
    // setChosenLetters reports whether the table changed, and only then is the table view
    // refreshed.
    const bool tableChanged = session_.letterBox().setChosenLetters(
        session_.corpus(), session_.table(), text.toStdU16String());
    // The open statement panel lists the sum of the chosen letters too.
    if (session_.statements().expanded())
        session_.statements().recompute(context());
    if (tableChanged)
        table_.refresh();
}

void LetterBoxView::takeDisplaySelection() {
    QTextEdit* display = frame_.displayBox();
    const QTextCursor cursor = display->textCursor();
    if (!cursor.hasSelection())
        return;
    // In the root state the box takes the roots of the selected words instead of their letters.
    if (session_.searchOptions().rootSearchState()) {
        const std::u16string roots =
            RootsOfDisplaySelection(session_, static_cast<std::size_t>(cursor.selectionStart()),
                                    static_cast<std::size_t>(cursor.selectionEnd()));
        if (!roots.empty())
            sumBox_->setText(qs(roots));
        return;
    }
    const std::u16string text = shownText(*display, session_.table().display());
    // The selection is clamped to the text: for example, a 10-character text with a selection from
    // 8 to 15 gives the two characters from 8.
    const auto from =
        std::min<std::size_t>(static_cast<std::size_t>(cursor.selectionStart()), text.size());
    const auto to =
        std::min<std::size_t>(static_cast<std::size_t>(cursor.selectionEnd()), text.size());
    // setText passes the letters on through sumBoxEdited.
    sumBox_->setText(qs(std::u16string_view(text).substr(from, to - from)));
}

bool LetterBoxView::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == sumBox_) {
        // Each key or mouse release sums again, so the sum follows the typing; focus taken by the
        // box brings in the display's selection.
        if (type == QEvent::KeyRelease || type == QEvent::MouseButtonRelease)
            lettersSum();
        else if (type == QEvent::FocusIn)
            takeDisplaySelection();
        return QObject::eventFilter(watched, event);
    }
    // A resize changes the viewport width, so the column width and height are laid out again.
    if (watched == vertical_ && type == QEvent::Resize) {
        layOut(vertical_);
        return QObject::eventFilter(watched, event);
    }
    if ((watched == vertical_ || watched == wide_) && type == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        // Only one printable character typed without Ctrl or Alt is handled; arrows and shortcuts
        // go on to the list.
        if (typed.size() != 1 || !typed.at(0).isPrint() ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return QObject::eventFilter(watched, event);
        // A typed letter selects its line; the keystroke itself goes no further.
        auto* list = static_cast<QListWidget*>(watched);
        if (const auto line = session_.letterBox().lineOfTypedCharacter(typed.at(0).unicode())) {
            list->setCurrentRow(static_cast<int>(*line));
            clickLine(static_cast<int>(*line));
        }
        // The key is eaten even when no line matches, so the list's own keyboard search never
        // moves the selection.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

LetterBoxView& installLetterBox(MainFrame& frame, Session& session, VerseTableView& table,
                                CorpusCommands& corpus) {
    // The frame, as parent, owns the returned view.
    return *new LetterBoxView(frame, session, table, corpus);
}

} // namespace mizwar::desktop
