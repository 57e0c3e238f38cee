/*
 * A view over a Notebook model that attach creates: the editor, page label, buttons, page list and
 * menu items pass user actions to the model, and showModel copies the model back into the widgets.
 * Until attach runs, notebook_ is null and every handler returns without acting. The showing_ flag
 * stops text set by showModel from being sent back to the model. Showing the window refreshes the
 * model's pages, and hiding it closes the current page through storePage.
 */
#include "output/notebook_window_view.h"

#include "app/qt_text.h"
#include "base/confirm_questions.h"
#include "base/prompts.h"

#include <QAction>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QToolButton>
#include <QVBoxLayout>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

NotebookWindowView::NotebookWindowView(QWidget* parent)
    : SecondaryWindow("notebookWindow", u"دفـتـر الملاحـظـات"_s, parent) {
    // The widgets are built once here; the model arrives later through attach.
    build();
}

NotebookWindowView::~NotebookWindowView() = default;

void NotebookWindowView::build() {
    label_ = new QLabel(this);
    label_->setObjectName(u"pageLabel"_s);
    label_->setFrameShape(QFrame::Panel);
    label_->setFrameShadow(QFrame::Raised);
    scratchButton_ = new QToolButton(this);
    scratchButton_->setObjectName(u"scratchPageButton"_s);
    scratchButton_->setText(u"الصفحة غير المحفوظة"_s);
    scratchButton_->setToolTip(u"عرض الصفحة غير المحفوظة"_s);
    newPageButton_ = new QToolButton(this);
    newPageButton_->setObjectName(u"newPageButton"_s);
    newPageButton_->setText(u"صفحة جديدة"_s);
    auto* bar = new QHBoxLayout;
    bar->addWidget(scratchButton_);
    bar->addWidget(newPageButton_);
    // The label takes the bar's spare width.
    bar->addWidget(label_, 1);

    editor_ = new QPlainTextEdit(this);
    editor_->setObjectName(u"notebookEditor"_s);
    editor_->setLayoutDirection(Qt::RightToLeft);
    // Lines right to left and to the right, whatever their first character.
    QTextOption option = editor_->document()->defaultTextOption();
    option.setTextDirection(Qt::RightToLeft);
    option.setAlignment(Qt::AlignRight);
    editor_->document()->setDefaultTextOption(option);
    QFont font = editor_->font();
    font.setPointSize(14);
    editor_->setFont(font);
    // A custom policy lets the notebook items be placed before the editor's standard menu items.
    editor_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter catches Enter in the editor, and Delete, Enter and focus in the list.
    editor_->installEventFilter(this);
    list_ = new QListWidget(this);
    list_->setObjectName(u"pageList"_s);
    list_->setToolTip(u"اضغط على زر ديليت لحذف الصفحة المُحددة"_s);
    list_->setMaximumWidth(220);
    // Stays hidden until the model reports that the page list is shown.
    list_->hide();
    list_->installEventFilter(this);
    auto* body = new QHBoxLayout;
    body->addWidget(editor_, 1);
    body->addWidget(list_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addLayout(body, 1);

    menu_ = new QMenu(this);
    menu_->setObjectName(u"notebookMenu"_s);
    const auto item = [this](const char* name, const QString& caption) {
        QAction* a = menu_->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    saveAs_ = item("savePageAsItem", u"حفظ صفحة الملاحظات الحالية ..."_s);
    erase_ = item("erasePageItem", u"مسح الصفحة الحالية"_s);
    paste_ = item("pasteInfoLineItem", u"لصق شريط النتائج في آخر الصفحة"_s);
    export_ = item("exportPageItem", u"تصدير هذه الصفحة إلى ملف وورد ..."_s);
    listItem_ = item("pageListItem", u"عرض قائمة الصفحات المحفوظة"_s);
    // Checkable, so it both mirrors and toggles pageListShown.
    listItem_->setCheckable(true);

    connect(editor_, &QPlainTextEdit::textChanged, this, [this] { editorChanged(); });
    connect(editor_, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        // Enabled states are refreshed before each opening, since the text may have changed since
        // the last refresh.
        prepareMenu();
        // createStandardContextMenu returns a menu owned by the caller, and unique_ptr deletes it
        // after exec. The inserted notebook actions stay owned by menu_.
        std::unique_ptr<QMenu> menu(editor_->createStandardContextMenu());
        // value(0) gives null on an empty menu; insertActions then appends the actions.
        QAction* first = menu->actions().value(0);
        menu->insertActions(first, menu_->actions());
        menu->insertSeparator(first);
        menu->exec(editor_->mapToGlobal(at));
    });
    connect(scratchButton_, &QToolButton::clicked, this, [this] {
        // The view refreshes only when the model reports the switch; focus returns to the editor
        // either way.
        if (notebook_ && notebook_->showScratch(*prompts_))
            showModel();
        editor_->setFocus();
    });
    connect(newPageButton_, &QToolButton::clicked, this, [this] {
        if (!notebook_)
            return;
        notebook_->newPage(*prompts_);
        showModel();
        editor_->setFocus();
    });
    connect(saveAs_, &QAction::triggered, this, [this] {
        if (notebook_ && notebook_->savePageAs(*prompts_))
            showModel();
    });
    connect(erase_, &QAction::triggered, this, [this] {
        // Nothing is erased without a confirmation. The model learns of the cleared text through
        // textChanged and editorChanged.
        if (!notebook_ || !prompts_->confirm(std::u16string(kConfirmErasePage)))
            return;
        // Through the editor, so that Ctrl+Z brings the text back.
        QTextCursor cursor(editor_->document());
        cursor.select(QTextCursor::Document);
        cursor.removeSelectedText();
        editor_->setFocus();
    });
    connect(paste_, &QAction::triggered, this, [this] {
        if (!notebook_ || !infoLine_)
            return;
        // infoLine_ picks which window's information line is appended to the page.
        notebook_->pasteInfoLine(infoLine_().toStdU16String());
        showModel();
    });
    connect(export_, &QAction::triggered, this, [this] { exportPage(); });
    // shown is the item's new checked state.
    connect(listItem_, &QAction::triggered, this, [this](bool shown) {
        if (!notebook_)
            return;
        notebook_->setPageListShown(shown);
        showModel();
    });
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // The row index matches the order of book.pages(), because showModel fills the list in
        // that order.
        if (notebook_ && notebook_->choosePage(list_->row(item), *prompts_))
            showModel();
    });
}

void NotebookWindowView::attach(std::filesystem::path folder, Prompts& prompts,
                                std::function<QString()> infoLine) {
    prompts_ = &prompts;
    infoLine_ = std::move(infoLine);
    // Each call creates a new model, replacing any earlier one.
    notebook_ = std::make_unique<Notebook>(std::move(folder));
    // As wide as the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().width(), height());
    showModel();
}

void NotebookWindowView::storePage() {
    // Does nothing before attach.
    if (notebook_)
        notebook_->close(*prompts_);
}

void NotebookWindowView::showModel() {
    if (!notebook_)
        return;
    const Notebook& book = *notebook_;
    const QString text = qs(book.text());
    // Setting the text only when it differs leaves the cursor and undo history alone on plain
    // refreshes. showing_ stops the resulting textChanged from writing back to the model.
    if (editor_->toPlainText() != text) {
        showing_ = true;
        editor_->setPlainText(text);
        showing_ = false;
    }
    label_->setText(qs(book.pageLabel()));
    QStringList names;
    for (const std::u16string& page : book.pages())
        names << qs(page);
    QStringList shown;
    for (int i = 0; i < list_->count(); ++i)
        shown << list_->item(i)->text();
    // The list is rebuilt only when the names differ, so a refresh with no change keeps its items
    // and scroll position.
    if (shown != names) {
        list_->clear();
        list_->addItems(names);
    }
    // A negative selected page leaves the list's current row unchanged.
    if (book.selectedPage() >= 0)
        list_->setCurrentRow(book.selectedPage());
    list_->setVisible(book.pageListShown());
    listItem_->setChecked(book.pageListShown());
    // Button and item states follow the model after every refresh.
    prepareMenu();
}

void NotebookWindowView::prepareMenu() {
    if (!notebook_)
        return;
    // The model decides all enabling; the save, erase and export items share one flag.
    const NotebookControls c = notebook_->controls();
    scratchButton_->setEnabled(c.scratchButton);
    newPageButton_->setEnabled(c.newPageButton);
    saveAs_->setEnabled(c.textCommands);
    erase_->setEnabled(c.textCommands);
    export_->setEnabled(c.textCommands);
    listItem_->setEnabled(c.pageListItem);
}

void NotebookWindowView::editorChanged() {
    // Changes made by showModel are skipped. Any other edit goes to the model, and the page label
    // is then read again from the model.
    if (showing_ || !notebook_)
        return;
    notebook_->setText(editor_->toPlainText().toStdU16String());
    label_->setText(qs(notebook_->pageLabel()));
    prepareMenu();
}

void NotebookWindowView::exportPage() {
    if (!notebook_)
        return;
    // Only a Word filter is offered; the model writes the file and returns a message on failure.
    const QString path =
        QFileDialog::getSaveFileName(this, export_->text(), QString(), u"Word (*.doc)"_s);
    if (path.isEmpty())
        return;
    if (const auto problem = notebook_->exportPage(std::filesystem::path(path.toStdU16String())))
        prompts_->showNotice(*problem);
}

// Each show refreshes the model's page list and focuses the editor with the cursor at the start of
// the text.
void NotebookWindowView::showEvent(QShowEvent* event) {
    SecondaryWindow::showEvent(event);
    if (!notebook_)
        return;
    notebook_->refreshPages();
    showModel();
    editor_->setFocus();
    editor_->moveCursor(QTextCursor::Start);
}

void NotebookWindowView::hideEvent(QHideEvent* event) {
    // The page is stored before the base class handles the hide.
    storePage();
    SecondaryWindow::hideEvent(event);
}

bool NotebookWindowView::eventFilter(QObject* watched, QEvent* event) {
    // Before attach, no keys are intercepted.
    if (!notebook_)
        return SecondaryWindow::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Returning true for both plain Enter and Ctrl+Enter means the editor never sees the key
        // itself; only the explicit insert adds a newline.
        if (watched == editor_ && enter) {
            // Enter adds no line; Ctrl+Enter does.
            if (key->modifiers() & Qt::ControlModifier)
                editor_->insertPlainText(u"\n"_s);
            return true;
        }
        // List keys act only when there is a current row.
        if (watched == list_ && list_->currentRow() >= 0) {
            if (key->key() == Qt::Key_Delete) {
                // The highlighted row becomes the model's selected page before the delete, so
                // Delete removes the page the user sees highlighted.
                notebook_->selectPage(list_->currentRow());
                notebook_->deleteSelectedPage(*prompts_);
                showModel();
                return true;
            }
            if (enter) {
                // Enter opens the page the way a click does; the view refreshes only if the model
                // accepts the choice.
                if (notebook_->choosePage(list_->currentRow(), *prompts_))
                    showModel();
                return true;
            }
        }
    }
    // Entering the list selects its first name.
    if (watched == list_ && event->type() == QEvent::FocusIn && list_->currentRow() < 0 &&
        list_->count() > 0)
        list_->setCurrentRow(0);
    // Every other event, including unhandled keys, goes to the base class.
    return SecondaryWindow::eventFilter(watched, event);
}

} // namespace mizwar::desktop
