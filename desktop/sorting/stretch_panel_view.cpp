/*
 * Builds the options-column panel for sorting between two words: two number boxes, a listing
 * button, a statistics button, two switches and a list, all laid into the panel's body. Each
 * control writes into the StretchPanel model and then calls refresh or showLines, which read the
 * model back into the widgets. The listing is handed to the sorting window through
 * fillInBackground, while the statistics run under RunInBackground and land in the panel's own
 * list. An event filter on the two boxes lets a selection in the main display box fill them when
 * focus enters.
 */
#include "sorting/stretch_panel_view.h"

#include "app/category_panel.h"
#include "app/main_frame.h"
#include "app/menu_items.h"
#include "app/qt_text.h"
#include "output/copy_commands.h"
#include "session/session.h"
#include "sorting/sorting_window_commands.h"
#include "statements/selection_statement.h"
#include "tools/background_work.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// The list's context menu has a single entry, which copies the model's copied text.
const MenuItemSpec kListItems[] = {
    {"copyStretchLinesItem", kCopyStretchLines.data()},
};

// The list's rows are as high as the panel's design has them.
constexpr int kListRowHeight = 28;

QString text(const QLineEdit* box) {
    return box->text();
}

std::u16string u16(const QString& s) {
    return s.toStdU16String();
}

} // namespace

// The frame is the QObject parent, so the panel object is deleted along with the frame.
StretchPanelView::StretchPanelView(MainFrame& frame, Session& session,
                                   SortingWindowCommands& sorting)
    : QObject(&frame), frame_(frame), session_(session), sorting_(sorting) {
    panel_ = frame.categoryPanel(OptionsPanel::SortBetweenWords);
    QWidget* body = panel_->body();
    QVBoxLayout* layout = panel_->bodyLayout();

    first_ = makeBox("stretchFirstBox", StretchBox::First);
    second_ = makeBox("stretchSecondBox", StretchBox::Second);
    listButton_ = new QPushButton(body);
    listButton_->setObjectName(u"stretchListButton"_s);
    statisticsButton_ = new QPushButton(qs(kStretchStatisticsCaption), body);
    statisticsButton_->setObjectName(u"stretchStatisticsButton"_s);
    wordsSwitch_ = new QCheckBox(qs(kStretchWordsSwitch), body);
    wordsSwitch_->setObjectName(u"stretchWordsSwitch"_s);
    // setChecked does not emit clicked, so only the user's clicks reach the model's wordsMode and
    // wholeText.
    wordsSwitch_->setChecked(true);
    sourceSwitch_ = new QCheckBox(qs(kStretchSourceSwitch), body);
    sourceSwitch_->setObjectName(u"stretchSourceSwitch"_s);
    sourceSwitch_->setChecked(true);
    list_ = new QListWidget(body);
    list_->setObjectName(u"stretchList"_s);
    list_->setLayoutDirection(Qt::RightToLeft);
    list_->setUniformItemSizes(true);
    // Ignored horizontally so long lines never widen the options column; fixed vertically because
    // showLines sets the height itself.
    list_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    list_->setMinimumWidth(0);

    for (QWidget* w : std::initializer_list<QWidget*>{
             first_, second_, listButton_, statisticsButton_, wordsSwitch_, sourceSwitch_, list_})
        layout->addWidget(w);

    auto* menu = new QMenu(list_);
    menu->setObjectName(u"stretchListMenu"_s);
    // items[0] is taken as the action of the one entry of kListItems.
    const auto items = addMenuItems(*menu, kListItems);
    connect(items[0], &QAction::triggered, this, [this] { CopyText(qs(model_.copiedText())); });
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is the connection's context object, so the connection ends when the menu, a child
    // of the list, is deleted.
    connect(list_, &QListWidget::customContextMenuRequested, menu,
            [this, menu](QPoint pos) { menu->exec(list_->viewport()->mapToGlobal(pos)); });

    connect(wordsSwitch_, &QCheckBox::clicked, this, [this](bool on) {
        model_.wordsMode = on;
        refresh();
    });
    connect(sourceSwitch_, &QCheckBox::clicked, this, [this](bool on) {
        model_.wholeText = on;
        refresh();
    });
    connect(listButton_, &QPushButton::clicked, this, &StretchPanelView::list);
    connect(statisticsButton_, &QPushButton::clicked, this, &StretchPanelView::countStatistics);
    // Expanding the panel refreshes it, so the listing caption follows the root state as it is at
    // that moment.
    connect(panel_, &CategoryPanel::expanded, this, &StretchPanelView::refresh);

    panel_->setEnabled(true);
    panel_->captionBar()->setEnabled(true);
    refresh();
}

QLineEdit* StretchPanelView::makeBox(const char* objectName, StretchBox which) {
    auto* box = new QLineEdit(panel_->body());
    box->setObjectName(QString::fromLatin1(objectName));
    box->setMaxLength(static_cast<int>(kStretchNumberDigits));
    // Accepts only Western, Arabic-Indic and Eastern Arabic-Indic digits, or nothing at all.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9٠-٩۰-۹]*"_s), box));
    box->setToolTip(qs(kStretchNumberHint));
    box->setLayoutDirection(Qt::RightToLeft);
    // No edit menu of the platform's.
    box->setContextMenuPolicy(Qt::PreventContextMenu);
    box->installEventFilter(this);
    // textEdited fires only for typing, not for setText, so refresh writing the boxes does not
    // feed back into the model.
    connect(box, &QLineEdit::textEdited, this, [this, which](const QString& typed) {
        model_.setBox(which, u16(typed));
        showLines();
    });
    return box;
}

void StretchPanelView::refresh() {
    const bool rootState = session_.searchOptions().rootSearchState();
    panel_->setCaption(qs(model_.caption()));
    listButton_->setText(qs(model_.listCaption(rootState)));
    first_->setPlaceholderText(qs(model_.placeholder(StretchBox::First)));
    second_->setPlaceholderText(qs(model_.placeholder(StretchBox::Second)));
    // The text is set only when it differs, so the cursor and the undo history of a box the user
    // is typing in stay as they are.
    if (text(first_) != qs(model_.firstBox))
        first_->setText(qs(model_.firstBox));
    if (text(second_) != qs(model_.secondBox))
        second_->setText(qs(model_.secondBox));
    showLines();
}

void StretchPanelView::showLines() {
    list_->clear();
    for (const std::u16string& line : model_.lines) {
        auto* item = new QListWidgetItem(qs(line), list_);
        item->setSizeHint(QSize(0, kListRowHeight));
        item->setToolTip(item->text());
    }
    // Two spare rows are always kept; for example, three lines give (3 + 2) * 28 = 140 pixels plus
    // both frame edges, and an empty list gives 56 plus the frame.
    list_->setFixedHeight((list_->count() + 2) * kListRowHeight + 2 * list_->frameWidth());
    frame_.fitOptionsColumn();
}

void StretchPanelView::takeBoxes() {
    model_.firstBox = u16(first_->text());
    model_.secondBox = u16(second_->text());
}

void StretchPanelView::list() {
    takeBoxes();
    // refresh runs before the early return, so whatever the model changed while judging the
    // request is shown even when nothing is listed.
    const std::optional<StretchRequest> request = model_.listingRequest(session_.prompts());
    refresh();
    if (!request)
        return;
    // Copied by value into the job, which runs on a worker after list() has returned.
    const StretchRequest asked = *request;
    sorting_.fillInBackground([asked](SortingContext ctx) {
        NoProgress progress;
        std::optional<StretchListing> listing = ListStretch(ctx, asked, progress);
        // No listing ends the job with false, and nothing is shown in the window.
        if (!listing)
            return false;
        ShowStretchListing(ctx.window, std::move(*listing));
        return true;
    });
}

void StretchPanelView::countStatistics() {
    takeBoxes();
    const std::optional<StretchRequest> request = model_.statisticsRequest();
    if (!request) {
        refresh();
        return;
    }
    std::vector<StretchLine> lines;
    const StretchRequest asked = *request;
    SortingContext ctx = session_.sortingContext();
    // The work writes into lines by reference, and the statistics reach the model only when
    // RunInBackground reports the work done.
    const bool done = RunInBackground(frame_, u"... انتظر قليلا من فضلك"_s,
                                      [&] { lines = StretchStatisticsOf(ctx, asked); });
    if (done)
        model_.showStatistics(lines);
    refresh();
}

bool StretchPanelView::eventFilter(QObject* watched, QEvent* event) {
    // Only focus entering either number box is acted on; every event still passes on unchanged at
    // the end.
    if ((watched == first_ || watched == second_) && event->type() == QEvent::FocusIn) {
        // Entering by the mouse, Tab or a shortcut; not the window coming back to the front.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus that comes back with the window, from a closing popup or for another reason is
        // ignored, and so is any focus while the session's table is empty.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            reason != Qt::OtherFocusReason && !session_.table().isEmpty()) {
            const QTextCursor cursor = frame_.displayBox()->textCursor();
            if (cursor.hasSelection()) {
                // The ends of the display box's selection are turned into positions through the
                // statement context; enterBox decides whether they fill the box, and refresh runs
                // only when it did.
                const auto at = DisplaySelectionEndPositions(
                    session_.statementContext(), static_cast<std::size_t>(cursor.selectionStart()),
                    static_cast<std::size_t>(cursor.selectionEnd()));
                if (model_.enterBox(watched == first_ ? StretchBox::First : StretchBox::Second, at))
                    refresh();
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

StretchPanelView& installStretchPanel(MainFrame& frame, Session& session,
                                      SortingWindowCommands& sorting) {
    return *new StretchPanelView(frame, session, sorting);
}

} // namespace mizwar::desktop
