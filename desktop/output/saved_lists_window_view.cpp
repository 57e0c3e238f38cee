/*
 * Shows a SavedListsWindow model's names in a list widget and turns list events into model calls.
 * A row change selects, a double click or Enter opens the selected list into the session's table,
 * and Delete removes it. attach must come before these do anything: until then the handlers return
 * early on the null model. After each model change, showModel rebuilds the widget from the model.
 */
#include "output/saved_lists_window_view.h"

#include "app/qt_text.h"
#include "session/session.h"
#include "table/verse_table.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

SavedListsWindowView::SavedListsWindowView(QWidget* parent)
    : SecondaryWindow("savedListsWindow", u"قائمة الآيات المحفوظة في الجهاز"_s, parent) {
    setSavedAs(SavedWindow::SavedListsWindow);
    list_ = new QListWidget(this);
    list_->setObjectName(u"savedLists"_s);
    list_->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { openSelectedList(); });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // The check matters because the widget exists before attach gives it a model.
        if (model_)
            model_->select(row);
    });
}

SavedListsWindowView::~SavedListsWindowView() = default;

void SavedListsWindowView::attach(Session& session, std::unique_ptr<SavedListsWindow> model,
                                  std::function<void()> tableFilled) {
    session_ = &session;
    model_ = std::move(model);
    tableFilled_ = std::move(tableFilled);
    refresh();
}

void SavedListsWindowView::refresh() {
    if (!model_)
        return;
    model_->refresh(session_->table().mode());
    showModel();
}

void SavedListsWindowView::showModel() {
    setWindowTitle(qs(model_->caption()));
    // Signals are blocked while the list is rebuilt. Otherwise clear, addItem and setCurrentRow
    // would emit currentRowChanged back into model_->select and overwrite the model's own
    // selection.
    list_->blockSignals(true);
    list_->clear();
    for (const std::u16string& name : model_->names())
        list_->addItem(qs(name));
    list_->setCurrentRow(model_->selected());
    list_->blockSignals(false);
    list_->setToolTip(qs(model_->hint()));
}

void SavedListsWindowView::saveTable() {
    if (!model_)
        return;
    model_->saveTable(session_->table(), session_->prompts());
    showModel();
}

void SavedListsWindowView::openSelectedList() {
    // tableFilled_ runs only when openSelected reports that the table was filled; a false result
    // leaves the table view untouched.
    if (!model_ ||
        !model_->openSelected(session_->table(), session_->corpus(), session_->prompts()))
        return;
    if (tableFilled_)
        tableFilled_();
}

void SavedListsWindowView::showEvent(QShowEvent* event) {
    SecondaryWindow::showEvent(event);
    // Each show rereads the folder of the table's current mode. Then it copies the palette of the
    // parent's child named displayBox when one exists.
    refresh();
    // The list takes the display box's colours.
    if (parentWidget())
        if (const QWidget* display = parentWidget()->findChild<QWidget*>(u"displayBox"_s))
            list_->setPalette(display->palette());
}

bool SavedListsWindowView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress && model_) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            openSelectedList();
            return true;
        }
        // Delete on an empty list is passed on to the base class instead of asking the model to
        // remove nothing.
        if (key->key() == Qt::Key_Delete && !model_->names().empty()) {
            model_->removeSelected(session_->prompts());
            showModel();
            return true;
        }
    }
    return SecondaryWindow::eventFilter(watched, event);
}

} // namespace mizwar::desktop
