/*
 * Shows the engine's CodeTableWindow as a fixed grid of kCodeRows letters with editable values,
 * three switches, save/new/copy buttons and the list of saved tables. Each user action goes to the
 * model as it happens. refresh then pulls the model's whole state back into the widgets under
 * syncing_, so the signals this causes are not sent back. An open value editor is tracked in
 * editor_ through CodeValueDelegate. Save, new and copy call commitEdit first so a typed value
 * reaches the model. The model is told show and close as the window shows and hides.
 */
#include "letter_codes/code_table_window_view.h"

#include "app/qt_text.h"
#include "letter_codes/code_table_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// Column indices of the grid.
enum Column { NumberColumn, LetterColumn, ValueColumn };

std::u16string u16(const QString& s) {
    return s.toStdU16String();
}

// The engine writes the two lines of a hint with a carriage return, as the Windows program did.
QString hintText(std::u16string_view s) {
    QString text = qs(s);
    text.replace(u'\r', u'\n');
    return text;
}

QTableWidgetItem* fixedItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // Number and letter cells can be selected but not edited; only value cells keep the default
    // editable flags.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

// The editor of a value cell: the window watches it so that "+" and "-" save and start a new
// table even while a value is being typed, as they do everywhere else in the window.
class CodeValueDelegate : public QStyledItemDelegate {
public:
    // The delegate is parented to the view, which therefore deletes it.
    explicit CodeValueDelegate(CodeTableWindowView& view)
        : QStyledItemDelegate(&view), view_(view) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // Every new editor is reported, so editor_ names the latest one.
        if (editor)
            view_.watchEditor(editor);
        return editor;
    }

private:
    CodeTableWindowView& view_;
};

CodeTableWindowView::CodeTableWindowView(QWidget* parent)
    : SecondaryWindow("codeTableWindow", qs(CodeTableWindow::kCaption), parent) {
    // The row count is fixed here; refresh only writes labels and values into these items and
    // never adds rows.
    grid_ = new QTableWidget(static_cast<int>(kCodeRows), 3, this);
    grid_->setObjectName(u"codeGrid"_s);
    grid_->setHorizontalHeaderLabels({u"الترتيب"_s, u"الحرف"_s, qs(CodeTableWindow::kValueHeader)});
    grid_->verticalHeader()->hide();
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed opens an editor on typing, but the event filter on the grid sees '+' and '-'
    // first and turns them into save and new.
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    grid_->setToolTip(qs(CodeTableWindow::gridHint()));
    grid_->horizontalHeader()->setSectionResizeMode(ValueColumn, QHeaderView::Stretch);
    grid_->setColumnWidth(NumberColumn, 70);
    grid_->setColumnWidth(LetterColumn, 90);
    QFont gridFont = grid_->font();
    gridFont.setPointSize(gridFont.pointSize() + 2);
    grid_->setFont(gridFont);
    // The number column shows 1-based rows; the model is also addressed 1-based, as setValue and
    // setCurrentRow receive row + 1.
    for (int r = 0; r < static_cast<int>(kCodeRows); ++r) {
        grid_->setItem(r, NumberColumn, fixedItem(QString::number(r + 1)));
        grid_->setItem(r, LetterColumn, fixedItem(QString()));
        // Each value shows "0" until refresh writes the model's value.
        auto* value = new QTableWidgetItem(u"0"_s);
        value->setTextAlignment(Qt::AlignCenter);
        grid_->setItem(r, ValueColumn, value);
    }
    delegate_ = new CodeValueDelegate(*this);
    grid_->setItemDelegateForColumn(ValueColumn, delegate_);

    featureBox_ = new QCheckBox(u"تفعيل الشيفـرة"_s, this);
    featureBox_->setObjectName(u"codeFeatureBox"_s);
    numericBox_ = new QCheckBox(u"الترتيب الرقـمـي"_s, this);
    numericBox_->setObjectName(u"numericOrderBox"_s);
    distinctBox_ = new QCheckBox(u"دون تكرار"_s, this);
    distinctBox_->setObjectName(u"distinctLettersBox"_s);

    saveButton_ = new QPushButton(u"حفظ الشيفـرة (+)"_s, this);
    saveButton_->setObjectName(u"saveCodeButton"_s);
    newButton_ = new QPushButton(u"إضافة شيفرة جديدة (-)"_s, this);
    newButton_->setObjectName(u"newCodeButton"_s);
    copyButton_ = new QPushButton(u"نسخ الجدول"_s, this);
    copyButton_->setObjectName(u"copyTableButton"_s);
    // autoDefault off, so Enter in the window does not press one of these buttons.
    for (QPushButton* b : {saveButton_, newButton_, copyButton_}) {
        b->setAutoDefault(false);
        b->setMinimumHeight(32);
    }

    list_ = new QListWidget(this);
    list_->setObjectName(u"savedCodesList"_s);
    QFont listFont = list_->font();
    listFont.setPointSize(listFont.pointSize() + 2);
    list_->setFont(listFont);
    // 180 is the height until setListHeight applies the stored one.
    list_->setFixedHeight(180);

    // The grid above, then the switches and the buttons, then the saved tables, whose height
    // the settings keep.
    auto* switches = new QHBoxLayout;
    switches->addWidget(featureBox_);
    switches->addWidget(numericBox_);
    switches->addWidget(distinctBox_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveButton_);
    buttons->addWidget(newButton_);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    layout->addWidget(grid_, 1);
    layout->addLayout(switches);
    layout->addLayout(buttons);
    layout->addWidget(copyButton_);
    layout->addWidget(list_);

    connect(saveButton_, &QPushButton::clicked, this, &CodeTableWindowView::save);
    connect(newButton_, &QPushButton::clicked, this, &CodeTableWindowView::startNew);
    connect(copyButton_, &QPushButton::clicked, this, &CodeTableWindowView::copyTable);
    // A double click loads the saved table; changing the current row only selects its name in the
    // model.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { loadSelected(); });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!syncing_ && model_ && row >= 0)
            model_->selectName(static_cast<std::size_t>(row));
    });
    // Only value-column edits reach the model, as the typed text with the 1-based row.
    connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!syncing_ && model_ && item->column() == ValueColumn)
            model_->setValue(item->row() + 1, u16(item->text()));
    });
    // Only the first argument of currentCellChanged, the new row, is taken.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (!syncing_ && model_ && row >= 0)
            model_->setCurrentRow(row + 1);
    });
    // clicked fires only for user clicks. The refresh after it shows every switch as the model
    // left it, which need not be what was clicked.
    connect(featureBox_, &QCheckBox::clicked, this, [this](bool on) {
        if (model_)
            model_->setFeatureOn(on);
        refresh();
    });
    connect(numericBox_, &QCheckBox::clicked, this, [this](bool on) {
        if (model_)
            model_->setNumericOrder(on);
        refresh();
    });
    connect(distinctBox_, &QCheckBox::clicked, this, [this](bool on) {
        if (model_)
            model_->setDistinctOnly(on);
        refresh();
    });

    grid_->installEventFilter(this);
    list_->installEventFilter(this);
    setSavedAs(SavedWindow::CodeTableWindow);
}

CodeTableWindowView::~CodeTableWindowView() = default;

void CodeTableWindowView::attach(std::unique_ptr<CodeTableWindow> model) {
    model_ = std::move(model);
    // create is called once, before the first refresh.
    model_->create();
    refresh();
}

void CodeTableWindowView::setListHeight(int height) {
    // A stored height never makes the window taller than half the screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Caps the list at half the available screen height, at least 1; without a screen the cap is
    // the height itself. E.g. 900 available gives a cap of 450, so a stored 600 becomes 450.
    const int most = screen ? std::max(1, screen->availableGeometry().height() / 2) : height;
    // A zero or negative stored height leaves the current height.
    if (height > 0)
        list_->setFixedHeight(std::min(height, most));
}

void CodeTableWindowView::refresh() {
    if (!model_)
        return;
    const CodeTableWindow& m = *model_;
    syncing_ = true;
    setWindowTitle(qs(m.caption()));
    const auto& rows = m.rows();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int r = static_cast<int>(k);
        grid_->item(r, LetterColumn)->setText(qs(rows[k].label));
        // Only values that differ are written, so unchanged items are left untouched.
        if (grid_->item(r, ValueColumn)->text() != qs(rows[k].value))
            grid_->item(r, ValueColumn)->setText(qs(rows[k].value));
    }
    // The model's row is 1-based. The current cell is not moved while an editor is visible, so an
    // open editor is not disturbed.
    if (grid_->currentRow() != m.currentRow() - 1 && !(editor_ && editor_->isVisible()))
        grid_->setCurrentCell(m.currentRow() - 1, ValueColumn);

    QStringList names;
    for (const auto& name : m.savedNames())
        names << qs(name);
    QStringList shown;
    for (int i = 0; i < list_->count(); ++i)
        shown << list_->item(i)->text();
    // The list is rebuilt only when the names differ from those shown.
    if (names != shown) {
        list_->clear();
        list_->addItems(names);
    }
    // With no selected name, -1 clears the list's current row.
    list_->setCurrentRow(m.selectedName() ? static_cast<int>(*m.selectedName()) : -1);
    list_->setToolTip(hintText(m.listHint()));

    featureBox_->setEnabled(m.featureEnabled());
    featureBox_->setChecked(m.featureChecked());
    numericBox_->setEnabled(m.numericOrderEnabled());
    numericBox_->setChecked(m.numericOrderChecked());
    // The distinct box takes only its checked state from the model; unlike the other two, it is
    // never disabled.
    distinctBox_->setChecked(m.distinctChecked());
    syncing_ = false;
}

void CodeTableWindowView::commitEdit() {
    if (!editor_)
        return;
    // editor_ is cleared before emitting, so a call made while committing finds nothing to commit.
    QWidget* editor = editor_;
    editor_ = nullptr;
    // Commit, then close: the value reaches the grid and so, through itemChanged, the model before
    // the command that called this runs.
    emit delegate_->commitData(editor);
    emit delegate_->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void CodeTableWindowView::save() {
    if (!model_)
        return;
    commitEdit();
    model_->save();
    refresh();
}

void CodeTableWindowView::startNew() {
    if (!model_)
        return;
    commitEdit();
    model_->startNew();
    refresh();
    // After a new table, the cursor goes to the first value with the grid focused.
    grid_->setCurrentCell(0, ValueColumn);
    grid_->setFocus();
}

void CodeTableWindowView::copyTable() {
    if (!model_)
        return;
    commitEdit();
    // An empty result leaves the clipboard as it was.
    if (const auto text = model_->copyText())
        QApplication::clipboard()->setText(qs(*text));
    refresh();
}

void CodeTableWindowView::loadSelected() {
    if (!model_)
        return;
    // The list's current row is pushed to the model first, so the command acts on the name shown
    // as current.
    if (list_->currentRow() >= 0)
        model_->selectName(static_cast<std::size_t>(list_->currentRow()));
    model_->loadSelected();
    refresh();
}

void CodeTableWindowView::deleteSelected() {
    if (!model_)
        return;
    if (list_->currentRow() >= 0)
        model_->selectName(static_cast<std::size_t>(list_->currentRow()));
    model_->deleteSelected();
    refresh();
}

void CodeTableWindowView::applyColours() {
    if (!look_)
        return;
    const auto colour = [](VclColour c) { return QColor::fromRgb(c.toRgb()); };
    // With applyToAllWindows set, the shared appearance colours are used; otherwise the window's
    // own fixed colours apply.
    const bool shared = look_->applyToAllWindows;
    QPalette grid = grid_->palette();
    grid.setColor(QPalette::Base,
                  shared ? colour(look_->tableBackColour) : colour(VclColour(0x00FBF9F6)));
    grid.setColor(QPalette::Text, shared ? colour(look_->tableTextColour) : QColor(Qt::black));
    grid_->setPalette(grid);
    QPalette header = grid_->horizontalHeader()->palette();
    const QColor headerColour =
        shared ? colour(look_->tableHeaderColour) : colour(VclColour(0x00F2EBE3));
    header.setColor(QPalette::Button, headerColour);
    header.setColor(QPalette::Window, headerColour);
    grid_->horizontalHeader()->setPalette(header);
    QPalette list = list_->palette();
    // The unshared list background comes from the application palette for a list widget.
    const QPalette standard = QApplication::palette(list_);
    list.setColor(QPalette::Base,
                  shared ? colour(look_->displayBackColour) : standard.color(QPalette::Base));
    list.setColor(QPalette::Text, shared ? colour(look_->displayTextColour) : QColor(Qt::black));
    list_->setPalette(list);
}

void CodeTableWindowView::showEvent(QShowEvent* event) {
    SecondaryWindow::showEvent(event);
    applyColours();
    // The model is told it is shown before refresh, so refresh displays the state after show.
    if (model_)
        model_->show();
    refresh();
}

void CodeTableWindowView::hideEvent(QHideEvent* event) {
    // The editor is committed before the model closes, so a value still being typed is not lost.
    commitEdit();
    if (model_)
        model_->close();
    SecondaryWindow::hideEvent(event);
}

void CodeTableWindowView::watchEditor(QWidget* editor) {
    editor_ = editor;
    // The filter on the editor lets '+' and '-' save and start a new table while typing.
    editor->installEventFilter(this);
}

bool CodeTableWindowView::handleWindowKey(int key, QObject* watched) {
    if (key == Qt::Key_Plus) {
        save();
        return true;
    }
    if (key == Qt::Key_Minus) {
        startNew();
        return true;
    }
    // Enter and Delete act only in the list; elsewhere they pass on to the widget.
    if (watched == list_ && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        loadSelected();
        return true;
    }
    if (watched == list_ && key == Qt::Key_Delete) {
        deleteSelected();
        return true;
    }
    return false;
}

bool CodeTableWindowView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Unhandled keys and all other events go on to the base class.
        if (handleWindowKey(key->key(), watched))
            return true;
    }
    return SecondaryWindow::eventFilter(watched, event);
}

} // namespace mizwar::desktop
