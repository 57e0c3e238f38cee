/*
 * A window for counting a typed or pasted text: a plain-text box, a statement label, four buttons
 * and two context menus. Edits flow through textChanged into the session's typed-text model, then
 * through selectionChanged into a selection recount with the corpus's counting options and codes.
 * update then reads the statement and the enabled states back from the model. Until attach sets
 * session_, every handler returns early. Box-menu commands ask for their answers through the
 * prompts and pass the text and answers to fill_.
 */
#include "counting/typed_text_window_view.h"

#include "app/label_line.h"
#include "app/qt_text.h"
#include "output/copy_commands.h"
#include "session/session.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// Ties a box-menu item's object name and caption to the command it runs.
struct CommandItem {
    const char* objectName;
    const char16_t* caption;
    TypedTextCommand command;
};

// The box's menu, in its order.
const CommandItem kCommandItems[] = {
    {"typedBeginsItem", u"إحصاء الكلمات التي تبدأ بـ", TypedTextCommand::Begins},
    {"typedEndsItem", u"إحصاء الكلمات التي تنتهي بـ", TypedTextCommand::Ends},
    {"typedBeginsAndEndsItem", u"إحصاء الكلمات التي تبدأ بـ وتنتهي بـ", TypedTextCommand::Both},
    {"typedContainingItem", u"إحصاء الكلمات التي يوجد بها ...", TypedTextCommand::Containing},
    {"typedSummaryItem", u"فرز كلمات وحروف النص المعروض -ملخص-", TypedTextCommand::Summary},
    {"typedEachWordItem", u"فرز كلمات وحروف النص المعروض -كلمة كلمة-", TypedTextCommand::EachWord},
};

// autoDefault off so Enter in the text box never presses a button.
QPushButton* button(const char* name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

TypedTextWindowView::TypedTextWindowView(QWidget* parent)
    : SecondaryWindow("typedTextWindow", u"إحصاء نص مكتوب أو منسوخ"_s, parent) {
    setLayoutDirection(Qt::RightToLeft);
    box_ = new QTextEdit(this);
    box_->setObjectName(u"typedTextBox"_s);
    // A paste brings plain text only.
    box_->setAcceptRichText(false);
    box_->setLayoutDirection(Qt::RightToLeft);
    QFont font = box_->font();
    font.setPointSize(font.pointSize() + 4);
    box_->setFont(font);
    // Shown only until attach, which replaces it with the session's text when they differ.
    box_->setPlainText(qs(TypedTextWindow::kInitialText));
    // AlignAbsolute makes "right" mean the physical right, whatever the layout direction.
    QTextOption option = box_->document()->defaultTextOption();
    option.setTextDirection(Qt::RightToLeft);
    option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    box_->document()->setDefaultTextOption(option);
    // A custom menu replaces the standard edit menu with the counting commands.
    box_->setContextMenuPolicy(Qt::CustomContextMenu);

    statement_ = new QLabel(this);
    statement_->setObjectName(u"typedTextStatement"_s);
    statement_->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    statement_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The label keeps one line's height, plus padding, even when the statement is empty.
    statement_->setMinimumHeight(statement_->fontMetrics().height() + 8);
    statement_->setFrameShape(QFrame::StyledPanel);

    clearButton_ = button("clearTextButton", u"مسح النص"_s, this);
    copyButton_ = button("copyTextButton", u"نسخ"_s, this);
    selectAllButton_ = button("selectAllTextButton", u"تحديد الكل"_s, this);
    pasteButton_ = button("pasteTextButton", u"لصق"_s, this);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {clearButton_, copyButton_, selectAllButton_, pasteButton_})
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box_, 1);
    layout->addWidget(statement_);
    layout->addLayout(buttons);
    resize(900, 520);

    menu_ = new QMenu(this);
    menu_->setObjectName(u"typedTextMenu"_s);
    menu_->setLayoutDirection(Qt::RightToLeft);
    for (const CommandItem& item : kCommandItems) {
        // The separators split the menu into three groups: the begins/ends items, the containing
        // item, and the two sorting items.
        if (item.command == TypedTextCommand::Containing ||
            item.command == TypedTextCommand::Summary)
            menu_->addSeparator();
        QAction* action = menu_->addAction(QString::fromUtf16(item.caption));
        action->setObjectName(QString::fromLatin1(item.objectName));
        // Copied out so that each connection captures its own command by value.
        const TypedTextCommand command = item.command;
        connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
    }
    statementMenu_ = new QMenu(this);
    statementMenu_->setObjectName(u"typedStatementMenu"_s);
    copyStatement_ = statementMenu_->addAction(u"نسخ"_s);
    copyStatement_->setObjectName(u"copyStatementItem"_s);

    // update runs first so that the menu's enabled states match the model at popup time.
    connect(box_, &QTextEdit::customContextMenuRequested, this, [this](const QPoint& at) {
        update();
        menu_->popup(box_->viewport()->mapToGlobal(at));
    });
    connect(statement_, &QLabel::customContextMenuRequested, this, [this](const QPoint& at) {
        update();
        statementMenu_->popup(statement_->mapToGlobal(at));
    });
    connect(copyStatement_, &QAction::triggered, this, [this] {
        // Nothing is copied when the statement is empty.
        if (session_ && !session_->typedText().statement().empty())
            CopyText(qs(session_->typedText().statement()));
    });
    connect(clearButton_, &QPushButton::clicked, this, [this] {
        box_->clear();
        box_->setFocus();
    });
    connect(copyButton_, &QPushButton::clicked, this, [this] {
        if (session_ && !session_->typedText().selected().empty())
            CopyText(qs(session_->typedText().selected()));
    });
    connect(selectAllButton_, &QPushButton::clicked, this, [this] {
        box_->selectAll();
        box_->setFocus();
    });
    connect(pasteButton_, &QPushButton::clicked, this, [this] {
        box_->paste();
        box_->setFocus();
    });
    // Cursor moves also go to selectionChanged, so a bare cursor reports an empty selection (start
    // equals end).
    connect(box_, &QTextEdit::textChanged, this, &TypedTextWindowView::textChanged);
    connect(box_, &QTextEdit::selectionChanged, this, &TypedTextWindowView::selectionChanged);
    connect(box_, &QTextEdit::cursorPositionChanged, this, &TypedTextWindowView::selectionChanged);
}

// When the box differs from the session's text, setPlainText emits textChanged. When it already
// matches, textChanged is called directly. Either way the model is synced once on attach.
void TypedTextWindowView::attach(Session& session, Fill fill) {
    session_ = &session;
    fill_ = std::move(fill);
    const QString text = qs(session.typedText().text());
    if (box_->toPlainText() != text)
        box_->setPlainText(text);
    else
        textChanged();
}

void TypedTextWindowView::textChanged() {
    if (!session_)
        return;
    // The whole text is pushed on every change, then the selection is counted again.
    session_->typedText().setText(box_->toPlainText().toStdU16String());
    selectionChanged();
}

void TypedTextWindowView::selectionChanged() {
    if (!session_)
        return;
    const QTextCursor cursor = box_->textCursor();
    // With no selection, start and end both equal the cursor position.
    session_->typedText().select(static_cast<std::size_t>(cursor.selectionStart()),
                                 static_cast<std::size_t>(cursor.selectionEnd()),
                                 session_->corpus().countingOptions(), session_->codes());
    update();
}

// Asks the session to recount the typed text, then shows the result.
void TypedTextWindowView::recompute() {
    if (!session_)
        return;
    session_->recomputeTypedText();
    update();
}

void TypedTextWindowView::update() {
    if (!session_)
        return;
    const TypedTextWindow& model = session_->typedText();
    showLabelLine(*statement_, model.statement());
    // The hint and the enabled states come from the model and depend on the hints setting.
    const TypedTextWindow::Controls c = model.controls(session_->settings().main.hints);
    clearButton_->setEnabled(c.clear);
    copyButton_->setEnabled(c.copy);
    selectAllButton_->setEnabled(c.selectAll);
    box_->setToolTip(qs(c.hint));
    // All non-separator box-menu items share one enabled state.
    for (QAction* action : menu_->actions())
        if (!action->isSeparator())
            action->setEnabled(c.menu);
    copyStatement_->setEnabled(c.copyStatement);
}

void TypedTextWindowView::runCommand(TypedTextCommand command) {
    // Not attached, no fill callback, or an empty text means no command. A cancelled prompt (no
    // answers) also stops it.
    if (!session_ || !fill_ || session_->typedText().text().empty())
        return;
    const auto answers = AskTypedTextAnswers(command, session_->prompts());
    if (!answers)
        return;
    fill_(command, session_->typedText().text(), *answers);
}

// The session learns the window's visibility before the base class handles the event.
void TypedTextWindowView::showEvent(QShowEvent* event) {
    if (session_)
        session_->setTypedTextShown(true);
    SecondaryWindow::showEvent(event);
}

void TypedTextWindowView::hideEvent(QHideEvent* event) {
    if (session_)
        session_->setTypedTextShown(false);
    SecondaryWindow::hideEvent(event);
}

} // namespace mizwar::desktop
