#include "statements/statement_panel.h"

#include "app/category_panel.h"
#include "app/category_panel_group.h"
#include "app/label_line.h"
#include "app/main_frame.h"
#include "app/menu_items.h"
#include "app/qt_text.h"
#include "session/session.h"
#include "statements/statement_state.h"
#include "table/verse_table.h"
#include "table/verse_table_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

const MenuItemSpec kListItems[] = {
    {"copyStatementsItem", u"نسخ ما في قائمة البيانات"},
    {"wholeTableStatementsItem", u"عرض بيانات كل الجدول"},
};

const QString kListHint = u"نقر مزدوج على القائمة لعرض بيانات كل الجدول"_s;
const QString kDisplayHint =
    u"هذا مربع العرض : حدد نص لمعرفة عدد حروفه وعدد كلماته ورقم آخر كلمة محددة ورقم آخر حرف محدد"_s
    u"\rلتفحص الخيارات الممكنة اضغط زر الفأرة الأيمن"_s;
const QString kLabelHint = u"هذا شريط المعلومات : لنسخ النتيجة اضغط زر الفأرة الأيمن\r"_s
                           u"الضغط والسحب نحو مربع الأرشيف يحفظ جدول الآيات/السور فيه\r"_s;

} // namespace

StatementPanel::StatementPanel(MainFrame& frame, Session& session, VerseTableView& table)
    : QObject(&frame), frame_(frame), session_(session), table_(table) {
    CategoryPanel* panel = frame.categoryPanel(OptionsPanel::Statements);
    list_ = new QListWidget(panel->body());
    list_->setObjectName(u"statementList"_s);
    list_->setLayoutDirection(Qt::RightToLeft);
    list_->setToolTip(kListHint);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // A size smaller than the window's, so that more of each line fits the options column.
    QFont font = list_->font();
    font.setPointSizeF(font.pointSizeF() * 0.9);
    list_->setFont(font);
    // The list's own size never widens the options column; the frame widens the column to the
    // lines shown (as far as it may), and longer lines scroll (and show as tool tips).
    list_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    list_->setMinimumWidth(0);
    panel->bodyLayout()->addWidget(list_);
    panel->setEnabled(true);

    // The list's own context menu.
    auto* menu = new QMenu(list_);
    menu->setObjectName(u"statementMenu"_s);
    const auto items = addMenuItems(*menu, kListItems);
    connect(items[0], &QAction::triggered, this,
            [this] { QApplication::clipboard()->setText(qs(session_.statements().copyText())); });
    connect(items[1], &QAction::triggered, this, &StatementPanel::showWholeTable);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list_, &QListWidget::customContextMenuRequested, menu,
            [this, menu](QPoint pos) { menu->exec(list_->viewport()->mapToGlobal(pos)); });
    connect(list_, &QListWidget::itemDoubleClicked, this, &StatementPanel::showWholeTable);
    list_->viewport()->installEventFilter(this);
    list_->installEventFilter(this);

    StatementState& st = session.statements();
    st.changed = [this] { showLines(); };
    connect(panel, &CategoryPanel::collapsedChanged, this, [this](bool collapsed) {
        session_.statements().setExpanded(context(), !collapsed);
        showLines();
        showLabel();
    });
    // The table moves to another row for a statement (the bottom row of a selection, row 1 for
    // the whole table): the display box follows.
    st.tableMoved = [this] { table_.showDisplay(); };

    QTextEdit* display = frame.displayBox();
    connect(display, &QTextEdit::selectionChanged, this, &StatementPanel::displaySelectionChanged);
    connect(display, &QTextEdit::textChanged, this, &StatementPanel::displayTextChanged);

    // «تفعيل الترتيب الرقمي» in the display box's menu.
    numericOrderItem_ = new QAction(u"تفعيل الترتيب الرقمي"_s, display);
    numericOrderItem_->setObjectName(u"numericOrderItem"_s);
    numericOrderItem_->setCheckable(true);
    connect(numericOrderItem_, &QAction::triggered, this, [this](bool on) {
        session_.codes().numericOrder = on && session_.codes().featureOn;
        recompute();
    });
    display->viewport()->installEventFilter(this);
    display->installEventFilter(this);
    prepareNumericOrderItem();

    QLabel* label = frame.infoLabel();
    label->installEventFilter(this);
    session.statements().setExpanded(context(), !panel->isCollapsed());
}

StatementContext StatementPanel::context() {
    return session_.statementContext();
}

void StatementPanel::showLines() {
    const StatementState& st = session_.statements();
    const int before = list_->count();
    const auto kind = st.kind();
    list_->setUpdatesEnabled(false);
    list_->clear();
    // Each line also as its tool tip: a narrow options column cuts long lines.
    for (const std::u16string& line : st.lineTexts()) {
        auto* item = new QListWidgetItem(qs(line), list_);
        item->setToolTip(item->text());
    }
    list_->setUpdatesEnabled(true);
    // The list is as high as its lines (and two more), so that the options column scrolls it.
    const int rowHeight =
        list_->count() > 0 ? list_->sizeHintForRow(0) : list_->fontMetrics().height();
    list_->setFixedHeight((list_->count() + 2) * rowHeight + 2 * list_->frameWidth());
    frame_.fitOptionsColumn();
    QScrollBar* bar = frame_.optionsColumn()->verticalScrollBar();
    if (kind == StatementState::Kind::Rows || kind == StatementState::Kind::WholeTable) {
        rememberedScroll_ = 0;
        bar->setValue(0);
    } else if (list_->count() > before) {
        bar->setValue(rememberedScroll_);
    }
}

void StatementPanel::showLabel() {
    showLabelLine(*frame_.infoLabel(), session_.table().infoLabel());
}

void StatementPanel::recompute() {
    // The grid may have been shown again with one row selected: the table takes the grid's
    // selection first, so the label and the panel speak of the rows the user sees selected.
    QTableView* grid = frame_.verseTable();
    VerseTable& table = session_.table();
    if (!table.isEmpty()) {
        const QModelIndexList rows = grid->selectionModel()->selectedRows();
        int top = table.currentRow(), bottom = top;
        for (const QModelIndex& i : rows) {
            top = std::min(top, i.row() + 1);
            bottom = std::max(bottom, i.row() + 1);
        }
        if (rows.isEmpty())
            top = bottom = table.currentRow();
        table.setSelection(top, bottom);
    }
    session_.statements().recompute(context());
    table_.showDisplay();
    showLines();
    showLabel();
}

void StatementPanel::showWholeTable() {
    if (session_.table().isEmpty())
        return;
    session_.statements().showWholeTable(context());
    table_.showCurrentRow();
    table_.showDisplay();
    showLabel();
}

void StatementPanel::displaySelectionChanged() {
    QTextEdit* display = frame_.displayBox();
    // Only the user's own selection: not while the program writes the box.
    if (!display->hasFocus() || session_.table().isEmpty())
        return;
    const QTextCursor cursor = display->textCursor();
    session_.statements().selectionChanged(context(),
                                           static_cast<std::size_t>(cursor.selectionStart()),
                                           static_cast<std::size_t>(cursor.selectionEnd()));
    showLabel();
}

void StatementPanel::displayTextChanged() {
    QTextEdit* display = frame_.displayBox();
    const bool hints = session_.settings().main.hints && !display->document()->isEmpty();
    display->setToolTip(hints ? kDisplayHint : QString());
}

void StatementPanel::prepareNumericOrderItem() {
    // Enabled only while the code feature is on; unchecked while disabled.
    const CodeState& codes = session_.codes();
    numericOrderItem_->setEnabled(codes.featureOn);
    numericOrderItem_->setChecked(codes.featureOn && codes.numericOrder);
}

bool StatementPanel::eventFilter(QObject* watched, QEvent* event) {
    // Only the events acted on reach the frame: the others come also while the window is being
    // destroyed, when its parts are no longer there to ask.
    const QEvent::Type type = event->type();
    if (type != QEvent::ContextMenu && type != QEvent::MouseButtonDblClick &&
        type != QEvent::Enter && type != QEvent::MouseButtonPress)
        return QObject::eventFilter(watched, event);
    QTextEdit* display = frame_.displayBox();
    QLabel* label = frame_.infoLabel();
    if ((watched == display || watched == display->viewport()) && type == QEvent::ContextMenu)
        prepareNumericOrderItem();
    if (watched == label) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            session_.statements().showRowInfoLine(context());
            showLabel();
            return true;
        }
        if (event->type() == QEvent::Enter)
            label->setToolTip(session_.settings().main.hints ? kLabelHint + label->text()
                                                             : QString());
    }
    if ((watched == list_ || watched == list_->viewport()) && event->type() == QEvent::Enter)
        rememberedScroll_ = frame_.optionsColumn()->verticalScrollBar()->value();
    if (watched == display->viewport() && type == QEvent::MouseButtonPress &&
        !session_.table().isEmpty()) {
        // In the exact mode the hint is the clicked word with its marks.
        const auto* press = static_cast<QMouseEvent*>(event);
        const int caret = display->cursorForPosition(press->position().toPoint()).position();
        const std::u16string word = session_.statements().displayHintAt(
            context(), static_cast<std::size_t>(std::max(caret, 0)));
        if (!word.empty())
            display->setToolTip(QString::fromStdU16String(word));
    }
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonPress)
        frame_.optionsColumn()->verticalScrollBar()->setValue(rememberedScroll_);
    return QObject::eventFilter(watched, event);
}

StatementPanel& installStatementPanel(MainFrame& frame, Session& session, VerseTableView& table) {
    return *new StatementPanel(frame, session, table);
}

} // namespace mizwar::desktop
