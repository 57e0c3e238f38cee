/*
 * A Qt view of the session's ElementListWindow. It has an entry line with an add button, the
 * element list with its count, a hideable list of saved list names, and the mode, scope, overlap
 * and root controls with the search button. The model lives in the session and the view keeps no
 * copy. Every change goes to model(), and then refresh() rebuilds the widgets from it, with
 * syncing_ set so that the widgets' own signals do not write back. Until attach() supplies the
 * session, the store of saved lists and the search callbacks, most commands return early and the
 * controls stay disabled. Menu and key commands go through run(), which checks the model's enabled
 * rule first.
 */
#include "tools/element_list_window_view.h"

#include "app/qt_text.h"
#include "base/bounded_file.h"
#include "base/missing_feature.h"
#include "session/element_list_session.h"
#include "session/session.h"
#include "table/flash_label.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// An imported text file larger than this is not read.
constexpr std::size_t kMaxImportBytes = 16u << 20;

} // namespace

ElementListWindowView::ElementListWindowView(QWidget* parent)
    : SecondaryWindow("elementListWindow", qs(kElementListCaption), parent) {
    buildLayout();
    setSavedAs(SavedWindow::ElementListWindow);
}

ElementListWindowView::~ElementListWindowView() = default;

void ElementListWindowView::buildLayout() {
    setLayoutDirection(Qt::RightToLeft);
    const QFont arabic(u"Amiri"_s, 13);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);

    auto* top = new QHBoxLayout;
    edit_ = new QLineEdit(this);
    edit_->setObjectName(u"elementEdit"_s);
    edit_->setFont(arabic);
    // One event filter serves the edit, the list and the names list; eventFilter tells them apart
    // by the watched object.
    edit_->installEventFilter(this);
    addButton_ = new QPushButton(qs(kAddElementCaption), this);
    addButton_->setObjectName(u"addElementButton"_s);
    connect(addButton_, &QPushButton::clicked, this, [this] {
        // Focus returns to the box only when the element was really added.
        if (addElement(edit_->text()))
            edit_->setFocus();
    });
    top->addWidget(edit_, 1);
    top->addWidget(addButton_);
    layout->addLayout(top);

    auto* middle = new QHBoxLayout;
    // The list and its count.
    auto* listColumn = new QVBoxLayout;
    list_ = new QListWidget(this);
    list_->setObjectName(u"elementList"_s);
    list_->setFont(arabic);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    list_->installEventFilter(this);
    connect(list_, &QListWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (auto menu = buildListMenu())
            menu->exec(list_->viewport()->mapToGlobal(pos));
    });
    countLabel_ = new QLabel(this);
    countLabel_->setObjectName(u"elementCountLabel"_s);
    countLabel_->setFont(QFont(u"Amiri"_s, 12));
    countLabel_->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    listColumn->addWidget(list_, 1);
    listColumn->addWidget(countLabel_);
    middle->addLayout(listColumn, 1);

    // The names of the saved lists, shown on demand.
    names_ = new QListWidget(this);
    names_->setObjectName(u"savedListNames"_s);
    names_->setFont(arabic);
    names_->installEventFilter(this);
    names_->hide();
    // A single click loads the chosen saved list; a double click makes it the special list.
    connect(names_, &QListWidget::itemClicked, this, [this] { loadChosenList(); });
    connect(names_, &QListWidget::itemDoubleClicked, this, [this] { makeChosenListSpecial(); });
    names_->setMaximumWidth(260);
    middle->addWidget(names_);

    // The modes, the scope and the boxes.
    auto* options = new QVBoxLayout;
    modeBox_ = new QGroupBox(this);
    modeBox_->setObjectName(u"elementModeBox"_s);
    auto* modeLayout = new QVBoxLayout(modeBox_);
    modes_ = new QButtonGroup(this);
    for (const ElementModeButton& b : kElementModeButtons) {
        auto* radio = new QRadioButton(qs(b.caption), modeBox_);
        radio->setObjectName(QString::fromLatin1(b.objectName));
        if (!b.hint.empty())
            radio->setToolTip(qs(b.hint));
        // The button id is the mode's numeric value, so modeButton() and elementModeFromNumber()
        // convert between buttons and modes.
        modes_->addButton(radio, static_cast<int>(b.mode));
        modeLayout->addWidget(radio);
    }
    connect(modes_, &QButtonGroup::idClicked, this, [this](int id) {
        // syncing_ is true while refresh() sets the buttons, so those programmatic changes do not
        // loop back into the model.
        if (!syncing_ && session_) {
            model().mode = elementModeFromNumber(id);
            refresh();
        }
    });
    options->addWidget(modeBox_);

    auto* scopeBox = new QGroupBox(this);
    scopeBox->setObjectName(u"elementScopeBox"_s);
    auto* scopeLayout = new QHBoxLayout(scopeBox);
    verseScope_ = new QRadioButton(qs(kVerseScopeCaption), scopeBox);
    verseScope_->setObjectName(u"verseScopeButton"_s);
    verseScope_->setChecked(true);
    wordScope_ = new QRadioButton(qs(kWordScopeCaption), scopeBox);
    wordScope_->setObjectName(u"wordScopeButton"_s);
    wordScope_->setToolTip(qs(kWordScopeHint));
    scopeLayout->addWidget(verseScope_);
    scopeLayout->addWidget(wordScope_);
    // Only the word button is connected. The two radio buttons share one group box and are
    // auto-exclusive, so checking the verse button toggles this one off.
    connect(wordScope_, &QRadioButton::toggled, this, [this](bool on) {
        if (!syncing_ && session_) {
            model().wordScope = on;
            refresh();
        }
    });
    options->addWidget(scopeBox);

    overlap_ = new QCheckBox(qs(kOverlapCaption), this);
    overlap_->setObjectName(u"overlapBox"_s);
    overlap_->setToolTip(qs(kOverlapHint));
    connect(overlap_, &QCheckBox::toggled, this, [this](bool on) {
        // Unlike the other controls, overlap changes only the model and does not refresh.
        if (!syncing_ && session_)
            model().overlapChecked = on;
    });
    options->addWidget(overlap_);
    rootMode_ = new QCheckBox(qs(kSearchAsRootsCaption), this);
    rootMode_->setObjectName(u"searchAsRootsBox"_s);
    connect(rootMode_, &QCheckBox::toggled, this, [this](bool on) {
        if (!syncing_ && session_) {
            model().rootMode = on;
            refresh();
        }
    });
    options->addWidget(rootMode_);
    searchButton_ = new QPushButton(qs(kElementSearchCaption), this);
    searchButton_->setObjectName(u"elementSearchButton"_s);
    connect(searchButton_, &QPushButton::clicked, this, &ElementListWindowView::search);
    options->addWidget(searchButton_);
    options->addStretch(1);
    // The boxes keep the width their captions need; the list takes the rest.
    middle->addLayout(options, 0);
    layout->addLayout(middle, 1);

    // Add is enabled in attach(); search and the mode box are later enabled by refresh() according
    // to the model.
    addButton_->setEnabled(false);
    searchButton_->setEnabled(false);
    modeBox_->setEnabled(false);
}

void ElementListWindowView::attach(Session& session, const std::filesystem::path& listsFolder,
                                   Searches searches, QLabel* otherBar) {
    session_ = &session;
    // Each attach creates a store of saved lists over the given folder.
    lists_ = std::make_unique<SavedElementLists>(listsFolder);
    searches_ = std::move(searches);
    otherBar_ = otherBar;
    addButton_->setEnabled(true);
    refresh();
}

// Precondition: session_ is set; every caller either checks it first or runs only after attach().
ElementListWindow& ElementListWindowView::model() const {
    return session_->elementList();
}

QRadioButton* ElementListWindowView::modeButton(ElementMode mode) const {
    return static_cast<QRadioButton*>(modes_->button(static_cast<int>(mode)));
}

int ElementListWindowView::independenceMode() const {
    return session_->searchOptions().IndependenceMode.effective;
}

void ElementListWindowView::notice(std::u16string_view sentence) {
    session_->prompts().showNotice(std::u16string(sentence));
}

void ElementListWindowView::refresh() {
    if (!session_)
        return;
    ElementListWindow& m = model();
    syncing_ = true;
    // The selection is read before the list is cleared. Indexes past the new size are dropped:
    // with 0 and 5 selected and 3 elements left, only 0 stays selected.
    const std::vector<std::size_t> selected = selectedIndexes();
    list_->clear();
    for (const std::u16string& e : m.elements())
        list_->addItem(qs(e));
    for (std::size_t i : selected)
        if (i < m.size())
            list_->item(static_cast<int>(i))->setSelected(true);
    // While the count label is flashing a message, its text is not overwritten.
    if (!isFlashing(*countLabel_))
        countLabel_->setText(qs(m.countText()));
    names_->setVisible(m.savedNamesShown().has_value());
    names_->setToolTip(m.savedNamesShown() == SavedListKind::RootStatistics ? qs(kSpecialListHint)
                                                                            : QString());
    modeBox_->setEnabled(m.modesEnabled());
    // With no mode, the checked button is cleared. An exclusive group will not uncheck its checked
    // button, so exclusivity is turned off around that step.
    if (m.mode)
        modeButton(*m.mode)->setChecked(true);
    else if (QAbstractButton* checked = modes_->checkedButton()) {
        modes_->setExclusive(false);
        checked->setChecked(false);
        modes_->setExclusive(true);
    }
    (m.wordScope ? wordScope_ : verseScope_)->setChecked(true);
    // When overlap is not allowed under the current independence mode, the model's flag is also
    // forced off, not just the checkbox.
    const bool overlapOn = m.overlapEnabled(independenceMode());
    if (!overlapOn)
        m.overlapChecked = false;
    overlap_->setEnabled(overlapOn);
    overlap_->setChecked(m.overlapChecked);
    rootMode_->setChecked(m.rootMode);
    searchButton_->setEnabled(m.searchEnabled());
    syncing_ = false;
}

void ElementListWindowView::showEvent(QShowEvent* event) {
    SecondaryWindow::showEvent(event);
    if (!session_)
        return;
    // «البحث كـ : جذور/عادي» follows the root state at every showing.
    const bool roots = session_->searchOptions().rootSearchState();
    // The root setting follows the root search state. The checkbox is enabled only when root
    // search is on, so the user can turn it off but not on.
    model().rootMode = roots;
    rootMode_->setEnabled(roots);
    refresh();
    list_->setFocus();
}

void ElementListWindowView::open() {
    // A minimised window is restored before being shown and brought forward.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

std::vector<std::size_t> ElementListWindowView::selectedIndexes() const {
    std::vector<std::size_t> out;
    for (int i = 0; i < list_->count(); ++i)
        if (list_->item(i)->isSelected())
            out.push_back(static_cast<std::size_t>(i));
    return out;
}

void ElementListWindowView::selectOnly(std::size_t index) {
    list_->clearSelection();
    // An index out of range leaves only the cleared selection.
    if (QListWidgetItem* item = list_->item(static_cast<int>(index))) {
        list_->setCurrentItem(item);
        item->setSelected(true);
        list_->scrollToItem(item);
    }
}

void ElementListWindowView::sayAlreadyListed() {
    // On this window's count while it is the active one, else on the sorting window's bar.
    QLabel* where = isActiveWindow() || !otherBar_ ? countLabel_ : otherBar_;
    FlashLabel(qs(kElementAlreadyListed), *where, true, kElementAlreadyListedMs);
}

bool ElementListWindowView::addElement(const QString& element) {
    if (!session_)
        return false;
    const auto out = model().add(element.toStdU16String());
    using State = ElementListWindow::AddOutcome::State;
    if (out.state == State::Ignored)
        return false;
    // For a duplicate, the list is refreshed, the existing entry is selected and scrolled to, and
    // a message flashes.
    if (out.state == State::AlreadyListed) {
        refresh();
        selectOnly(out.index);
        sayAlreadyListed();
        return false;
    }
    // The box is cleared only when it still holds the text that was added.
    if (element == edit_->text())
        edit_->clear();
    refresh();
    return true;
}

void ElementListWindowView::addAll(const std::vector<std::u16string>& elements, bool clearFirst) {
    if (!session_)
        return;
    model().addAll(elements, clearFirst);
    refresh();
}

void ElementListWindowView::clearList() {
    if (!session_)
        return;
    model().clear();
    refresh();
}

void ElementListWindowView::search() {
    if (!session_ || !model().searchEnabled())
        return;
    const ElementListWindow& m = model();
    const bool overlap = m.overlap(independenceMode());
    // Word scope runs the sorting window's callback and verse scope the verse table's; an unset
    // callback does nothing.
    const auto& run = m.wordScope ? searches_.words : searches_.verses;
    if (run)
        run(m.elements(), *m.mode, overlap, m.rootMode);
}

void ElementListWindowView::showSavedNames(SavedListKind kind) {
    // The model records which kind of saved list is shown, and the names are reloaded from the
    // store.
    model().showSavedNames(kind);
    names_->clear();
    for (const std::u16string& name : lists_->names(kind))
        names_->addItem(qs(name));
    // The first list is loaded at once.
    if (names_->count() > 0) {
        names_->setCurrentRow(0);
        loadChosenList();
    } else {
        // When no lists of this kind are saved, the working elements are emptied.
        model().setElements({});
    }
    refresh();
}

void ElementListWindowView::loadChosenList() {
    const auto kind = model().savedNamesShown();
    QListWidgetItem* item = names_->currentItem();
    // No saved-names kind in the model means the names list is not in use.
    if (!kind)
        return;
    if (!item) {
        notice(kNoListChosen);
        return;
    }
    // A name whose file cannot be loaded is reported as a missing file.
    const auto loaded = lists_->load(item->text().toStdU16String(), *kind);
    if (!loaded) {
        notice(kFileDoesNotExist);
        return;
    }
    model().setElements(*loaded);
    refresh();
}

void ElementListWindowView::deleteChosenList() {
    const auto kind = model().savedNamesShown();
    QListWidgetItem* item = names_->currentItem();
    if (!kind || !item)
        return;
    if (lists_->remove(item->text().toStdU16String(), *kind))
        delete names_->takeItem(names_->row(item));
}

void ElementListWindowView::makeChosenListSpecial() {
    if (QListWidgetItem* item = names_->currentItem())
        MakeSpecialList(*session_, item->text().toStdU16String());
}

void ElementListWindowView::saveList(SavedListKind kind) {
    const auto answer = session_->prompts().askText(std::u16string(kChooseListName));
    if (!answer)
        return;
    // The save is refused without a name, or when the name is taken. Other outcomes carry a
    // message to show.
    const auto out = lists_->save(*answer, kind, model().elements());
    using State = SavedElementLists::SaveOutcome::State;
    switch (out.state) {
    case State::NoName:
        return;
    case State::Saved: {
        // The names of that kind, the saved one chosen; the list itself stays as it is.
        const std::vector<std::u16string> kept = model().elements();
        model().showSavedNames(kind);
        names_->clear();
        for (const std::u16string& name : lists_->names(kind))
            names_->addItem(qs(name));
        // The saved entry is selected by the exact name the store reports.
        const auto found = names_->findItems(qs(out.name), Qt::MatchExactly);
        if (!found.isEmpty())
            names_->setCurrentItem(found.front());
        model().setElements(kept);
        refresh();
        return;
    }
    // Nothing is written; the existing list of that name is selected so the user can see it.
    case State::NameTaken: {
        notice(out.message);
        const auto found = names_->findItems(qs(out.name), Qt::MatchExactly);
        if (!found.isEmpty())
            names_->setCurrentItem(found.front());
        return;
    }
    default:
        notice(out.message);
        return;
    }
}

void ElementListWindowView::importTextFile() {
    const QString file = QFileDialog::getOpenFileName(this, QString(), QString(), u"TXT (*.txt)"_s);
    // A cancelled dialog reads nothing. Any read state other than Read, such as an oversized file,
    // is reported as a missing file.
    const FileBytes bytes =
        file.isEmpty()
            ? FileBytes{}
            : readBoundedFile(std::filesystem::path(file.toStdU16String()), kMaxImportBytes);
    if (file.isEmpty() || bytes.state != FileReadState::Read) {
        notice(kFileDoesNotExist);
        return;
    }
    // The file's lines replace the list.
    model().setElements(listLines(bytes.bytes));
    refresh();
}

void ElementListWindowView::find(bool next) {
    const std::vector<std::u16string>& elements = model().elements();
    std::optional<std::size_t> current;
    if (QListWidgetItem* item = list_->currentItem())
        current = static_cast<std::size_t>(list_->row(item));
    // F3 (next) continues from the current row; the menu's find starts a new search through
    // finder_, which uses the prompts.
    const auto found =
        next ? finder_.findNext(elements, current, session_->searchOptions(), session_->prompts())
             : finder_.find(elements, session_->searchOptions(), session_->prompts());
    if (found)
        selectOnly(*found);
}

void ElementListWindowView::run(ElementListCommand command) {
    // The same enabled rule as in the menu, so keys cannot run a command the menu would show
    // disabled.
    if (!session_ || !model().commandEnabled(command, !selectedIndexes().empty()))
        return;
    ElementListWindow& m = model();
    switch (command) {
    case ElementListCommand::ShowRootListNames:
        showSavedNames(SavedListKind::RootStatistics);
        break;
    case ElementListCommand::ShowListNames:
        showSavedNames(SavedListKind::Ordinary);
        break;
    case ElementListCommand::ShowWorkingList:
        m.showWorkingList();
        refresh();
        break;
    case ElementListCommand::ImportTextFile:
        importTextFile();
        break;
    case ElementListCommand::CopyList: {
        QStringList lines;
        for (const std::u16string& e : m.elements())
            lines << qs(e);
        QApplication::clipboard()->setText(lines.join(u'\n'));
        break;
    }
    case ElementListCommand::SaveList:
        saveList(SavedListKind::Ordinary);
        break;
    case ElementListCommand::SaveRootList:
        saveList(SavedListKind::RootStatistics);
        break;
    case ElementListCommand::RemoveSelected:
        // The selection is cleared because the indexes no longer point at the same elements after
        // removal.
        m.remove(selectedIndexes());
        list_->clearSelection();
        refresh();
        break;
    case ElementListCommand::KeepSelected:
        m.keepOnly(selectedIndexes());
        list_->clearSelection();
        refresh();
        break;
    case ElementListCommand::FindElement:
        find(false);
        break;
    case ElementListCommand::ClearList:
        clearList();
        break;
    case ElementListCommand::RemoveMarks:
        m.removeMarks();
        refresh();
        break;
    case ElementListCommand::SendToComparisonOne:
    case ElementListCommand::SendToComparisonTwo:
        // Without a comparison link, the user is told the feature is missing.
        if (!comparison_.sendToGroup)
            notice(kFeatureMissing);
        else
            comparison_.sendToGroup(command == ElementListCommand::SendToComparisonOne
                                        ? CompareGridId::Group1
                                        : CompareGridId::Group2);
        break;
    case ElementListCommand::ShowComparison:
        if (!comparison_.show)
            notice(kFeatureMissing);
        else
            comparison_.show();
        break;
    }
}

std::unique_ptr<QMenu> ElementListWindowView::buildListMenu() {
    if (!session_)
        return nullptr;
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName(u"elementListMenu"_s);
    menu->setLayoutDirection(Qt::RightToLeft);
    // The selection is read once, so enabled states reflect the moment the menu opened; run()
    // checks again when an item is triggered.
    const bool selection = !selectedIndexes().empty();
    for (const ElementListMenuItem& item : kElementListMenuItems) {
        if (item.separatorBefore)
            menu->addSeparator();
        QAction* a = menu->addAction(qs(item.caption));
        a->setObjectName(QString::fromLatin1(item.objectName));
        a->setEnabled(model().commandEnabled(item.command, selection));
        const ElementListCommand command = item.command;
        connect(a, &QAction::triggered, this, [this, command] { run(command); });
    }
    return menu;
}

bool ElementListWindowView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !session_)
        return SecondaryWindow::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only Shift, Control and Alt count, so a keypad Delete with Control still counts as
    // Ctrl+Delete.
    const Qt::KeyboardModifiers mods =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // F3 finds the next match from any of the three watched widgets.
    if (key->key() == Qt::Key_F3 && mods == Qt::NoModifier) {
        find(true);
        return true;
    }
    if (watched == edit_) {
        if (enter) {
            addElement(edit_->text());
            return true;
        }
        // Other keys in the box return false so that typing, including "+", reaches the box.
        return false;
    }
    // "+" anywhere but in the edit box goes to it with its text selected.
    if (key->text() == u"+"_s) {
        edit_->setFocus();
        edit_->selectAll();
        return true;
    }
    if (watched == list_) {
        // "-" in the list clears the whole list.
        if (key->text() == u"-"_s) {
            run(ElementListCommand::ClearList);
            return true;
        }
        if (key->key() == Qt::Key_Delete) {
            // Delete removes the selected elements; Ctrl+Delete keeps only the selected ones.
            run(mods == Qt::ControlModifier ? ElementListCommand::KeepSelected
                                            : ElementListCommand::RemoveSelected);
            return true;
        }
    }
    if (watched == names_) {
        if (enter) {
            loadChosenList();
            return true;
        }
        // Delete in the names list removes the saved file, and the entry is dropped only if the
        // store's removal succeeded.
        if (key->key() == Qt::Key_Delete && mods == Qt::NoModifier) {
            deleteChosenList();
            return true;
        }
    }
    return SecondaryWindow::eventFilter(watched, event);
}

} // namespace mizwar::desktop
