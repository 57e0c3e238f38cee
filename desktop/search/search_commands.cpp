#include "search/search_commands.h"

#include "app/main_frame.h"
#include "app/main_keys.h"
#include "app/menu_items.h"
#include "app/qt_text.h"
#include "counting/number_text.h"
#include "output/table_recipe_of.h"
#include "roots/root_colours.h"
#include "roots/root_hit_display.h"
#include "roots/root_listing.h"
#include "roots/root_search.h"
#include "search/hit_colouring.h"
#include "search/hit_list.h"
#include "search/nth_occurrence.h"
#include "search/search_box_menu.h"
#include "session/recorded_commands.h"
#include "session/root_commands.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "table/display_box_menu.h"
#include "table/display_box_text.h"
#include "table/flash_label.h"
#include "table/verse_table.h"
#include "table/verse_table_view.h"
#include "tools/background_work.h"
#include "tools/between_verses_window_view.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

QColor toQColor(VclColour colour) {
    return QColor::fromRgb(colour.toRgb());
}

const MenuItemSpec kWordStatisticsItems[] = {
    {"nthOccurrenceItem", u"البحث عن حرف أو كلمة أو عبارة معينة ذات رقم معين في جدول الآيات ...",
     QKeySequence(Qt::CTRL | Qt::Key_U)},
};

} // namespace

SearchCommands::SearchCommands(MainFrame& frame, Session& session, VerseTableView& table,
                               BetweenVersesWindowView* betweenVerses)
    : QObject(&frame), frame_(frame), session_(session), table_(table),
      betweenVerses_(betweenVerses) {
    QLineEdit* box = frame.searchBox();
    box->setPlaceholderText(u"اضغط (+) لبحث جديد"_s);
    box->setText(qs(session.searchState().searchBoxText));
    connect(box, &QLineEdit::textChanged, this, [this](const QString& text) {
        session_.searchState().searchBoxText = text.toStdU16String();
    });
    frame.button(MainButton::Search)->setToolTip(u"للبحث في الآيات/السور المعروضة فقطCtrl+Enter"_s);
    connect(frame.button(MainButton::Search), &QPushButton::clicked, this,
            [this] { search(QApplication::keyboardModifiers().testFlag(Qt::ControlModifier)); });
    connect(&table_, &VerseTableView::displayShown, this, &SearchCommands::colourCurrentRow);
    const auto items = addMenuItems(*frame.menu(MainMenu::WordStatistics), kWordStatisticsItems);
    connect(items[0], &QAction::triggered, this, &SearchCommands::findNthOccurrence);
    // The display box's context menu, with its item «تحويل النص المحدد إلى صيغة عامة» run from
    // here.
    installDisplayBoxMenu(frame, session, table, [this] { generalForm(); });
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QLineEdit::customContextMenuRequested, this, &SearchCommands::showSearchBoxMenu);
    // A double click on the box removes its marks.
    searchBox_ = box;
    box->installEventFilter(this);
    // Shift+F pressed in the grid: the grid would write its row line over the hit number when
    // the keys come up.
    grid_ = frame.verseTable();
    grid_->installEventFilter(this);

    // The keys of the main window that belong to searching.
    MainKeys& keys = MainKeys::of(frame);
    keys.setHandler(MainKeyCommand::Search, [this] { search(false); });
    keys.setHandler(MainKeyCommand::SearchInTable, [this] { search(true); });
    keys.setHandler(MainKeyCommand::SearchDisplayBox, [this] { searchDisplayBox(); });
    keys.setHandler(MainKeyCommand::FocusSearchBox, [this] { focusSearchBox(); });
    keys.setHandler(MainKeyCommand::StartEqualsQuery, [this] {
        // The box holds "=" with the caret before it, nothing selected: what is typed next
        // comes before the "=".
        QLineEdit* box = frame_.searchBox();
        box->setFocus();
        ++focusSelection_; // no selecting of the box's text is still to come
        box->setText(u"="_s);
        box->setCursorPosition(0);
    });
}

void SearchCommands::search(bool onlyTableRows) {
    DisplayBoxSearch& displayBox = session_.searchState().displayBox;
    if (displayBox.active())
        displayBox.end();
    // The rows of a condition query («=», «==», «===») are gone over on a worker, behind the gauge
    // and «إيقاف»; given up, the table stays as it was.
    const SearchOutcome outcome = RecordedSearchButton(session_, tableRecipeOf(frame_),
                                                       onlyTableRows, 0, BackgroundRunner(frame_));
    if (outcome.text.searched || outcome.kind != SearchKind::None)
        table_.refresh();
    if (outcome.focusSearchBox)
        focusSearchBox();
    if (outcome.text.betweenVerses > 0 && betweenVerses_)
        betweenVerses_->showRows(session_.searchState().betweenVerses);
}

void SearchCommands::searchDisplayBox() {
    QTextEdit* display = frame_.displayBox();
    DisplayBoxSearch& model = session_.searchState().displayBox;
    const std::u16string text = shownText(*display, session_.table().display());
    bool found = false;
    if (session_.searchOptions().rootSearchState()) {
        // The blocks of the root query among the words of the row shown.
        const VerseTable& table = session_.table();
        std::vector<std::u16string_view> entries;
        if (!table.isEmpty()) {
            const ResultRow& row = table.row(table.currentRow());
            entries = RootEntriesOf(session_.corpus(), table.mode(),
                                    static_cast<int>(DigitsToInt(row[numberColumn(table.mode())])),
                                    false);
        }
        RootDisplayBlocks blocks = RootDisplayBoxSearch(
            entries, text, session_.searchState().searchBoxText, session_.roots().modeTag);
        if (!blocks.refusal.empty()) {
            session_.prompts().showNotice(blocks.refusal);
            return;
        }
        found = model.startWithHits(std::move(blocks.blocks), text, HistoryButtonStates{});
    } else {
        found = model.start(session_.searchState().searchBoxText, text, session_.searchOptions(),
                            HistoryButtonStates{});
    }
    const auto& colours = session_.settings().appearance;
    if (!found) {
        colourCurrentRow(); // the display as the row shows it
        FlashLabel(u"لا يوجد نتائج"_s, *frame_.infoLabel(), false, 300);
        return;
    }
    colourHits(*display, model.colouredHits(), toQColor(colours.hitColour),
               toQColor(colours.displayTextColour));
    frame_.infoLabel()->setText(shownSentence(model.statusLine()));
}

void SearchCommands::generalForm() {
    QTextEdit* display = frame_.displayBox();
    const std::u16string selected = selectedShownText(*display, session_.table().display());
    // The caret goes back to the start first, so the search box does not take the selection.
    QTextCursor start(display->document());
    display->setTextCursor(start);
    frame_.searchBox()->setText(qs(GeneralForm(selected)));
    frame_.searchBox()->setFocus();
}

void SearchCommands::findNthOccurrence() {
    const NthOccurrence found = FindNthOccurrence(session_.searchContext());
    if (found.focusSearchBox)
        focusSearchBox();
    if (!found.found)
        return;
    table_.refresh();
    QTextEdit* display = frame_.displayBox();
    const auto& colours = session_.settings().appearance;
    colourHits(*display, {found.hit}, toQColor(colours.hitColour),
               toQColor(colours.displayTextColour));
    QTextCursor cursor(display->document());
    cursor.setPosition(found.hit.offset);
    cursor.setPosition(found.hit.offset + found.hit.length, QTextCursor::KeepAnchor);
    display->setTextCursor(cursor);
    display->setFocus();
}

void SearchCommands::colourCurrentRow() {
    DisplayBoxSearch& model = session_.searchState().displayBox;
    QTextEdit* display = frame_.displayBox();
    // The per-hit mode ends when the box comes to show another text.
    if (model.active() && shownText(*display, session_.table().display()) != model.displayText())
        model.end();
    const DisplayBoxState& d = session_.table().display();
    const auto& colours = session_.settings().appearance;
    if (d.rootColours) {
        colourRootWords();
        return;
    }
    frame_.smallDisplayBox()->clear();
    const std::vector<HitRange> hits = ParseHitList(d.hits, static_cast<int>(d.text.size()));
    colourHits(*display, hits, toQColor(colours.hitColour), toQColor(colours.displayTextColour));
}

void SearchCommands::colourRootWords() {
    // Each word of column 11 in the colour of its letter, and the small display box listing them.
    const DisplayBoxState& d = session_.table().display();
    const auto& look = session_.settings().appearance;
    const std::vector<VclColour> usable = UsableRootColours(look);
    const auto colourOf = [&](char16_t letter) {
        return toQColor(ColourOfLetter(usable, letter, look.displayTextColour));
    };
    std::vector<ColouredHit> hits;
    for (const RootColouredRange& r : RootColouredWords(d.text, d.hits))
        hits.push_back({r.range, colourOf(r.letter)});
    colourStretches(*frame_.displayBox(), hits, toQColor(look.displayTextColour));

    QTextEdit* small = frame_.smallDisplayBox();
    small->clear();
    const RootSearchState& roots = session_.roots();
    if (!roots.resultShown)
        return;
    QTextCursor cursor(small->document());
    bool first = true;
    for (const ColouredLine& line :
         RootSmallDisplay(d.text, d.hits, roots.mode, roots.query, roots.letters)) {
        if (!first)
            cursor.insertBlock();
        first = false;
        for (const ColouredPiece& piece : line) {
            QTextCharFormat format;
            format.setForeground(piece.letter ? colourOf(piece.letter)
                                              : toQColor(look.displayTextColour));
            cursor.insertText(qs(piece.text), format);
        }
    }
    small->moveCursor(QTextCursor::Start);
}

void SearchCommands::offerRootsOfSelection() {
    // Only over an empty box or the query of the last root search, so that a query being
    // written is never lost.
    const std::u16string box = frame_.searchBox()->text().toStdU16String();
    if (!box.empty() && !(session_.table().options().rootSearchResult &&
                          box == session_.searchState().lastSearchText))
        return;
    const QTextCursor cursor = frame_.displayBox()->textCursor();
    if (!cursor.hasSelection())
        return;
    const std::u16string roots =
        RootsOfDisplaySelection(session_, static_cast<std::size_t>(cursor.selectionStart()),
                                static_cast<std::size_t>(cursor.selectionEnd()));
    if (!roots.empty())
        frame_.searchBox()->setText(qs(roots));
}

void SearchCommands::focusSearchBox() {
    QLineEdit* box = frame_.searchBox();
    box->setFocus();
    box->selectAll();
}

void SearchCommands::removeMarks() {
    QLineEdit* box = frame_.searchBox();
    box->setText(qs(RemoveMarks(box->text().toStdU16String())));
}

void SearchCommands::showSearchBoxMenu(const QPoint& pos) {
    QLineEdit* box = frame_.searchBox();
    QMenu menu(box);
    menu.setObjectName(u"searchBoxMenu"_s);
    menu.setLayoutDirection(Qt::RightToLeft);
    const std::u16string text = box->text().toStdU16String();
    const bool rootState = session_.searchOptions().rootSearchState();
    const TextRendering rendering = session_.corpus().options().rendering;
    for (const SearchBoxMenuItem& item : SearchBoxMenuItems()) {
        const SearchBoxMenuItemState state =
            searchBoxMenuItemState(item, text, rootState, rendering);
        if (!state.shown)
            continue;
        QAction* action = menu.addAction(
            QString::fromUtf16(state.caption.data(), static_cast<qsizetype>(state.caption.size())));
        action->setObjectName(
            QString::fromUtf16(item.name.data(), static_cast<qsizetype>(item.name.size())));
        action->setEnabled(state.enabled &&
                           (item.action != SearchBoxAction::RootListing || rootListing_));
        if (!item.shortcut.empty())
            action->setShortcut(QKeySequence(QString::fromUtf16(
                item.shortcut.data(), static_cast<qsizetype>(item.shortcut.size()))));
        connect(action, &QAction::triggered, this, [this, box, item] {
            switch (item.action) {
            case SearchBoxAction::RemoveSpaces:
                box->setText(qs(RemoveSpaces(box->text().toStdU16String())));
                break;
            case SearchBoxAction::RemoveMarks:
                removeMarks();
                break;
            case SearchBoxAction::InsertSymbol: {
                const std::u16string_view symbol = SymbolOfTag(item.tag);
                box->insert(
                    QString::fromUtf16(symbol.data(), static_cast<qsizetype>(symbol.size())));
                box->setFocus();
                break;
            }
            case SearchBoxAction::Keyboard:
                // The on-screen keyboard of Ctrl+D.
                MainKeys::of(frame_).runCommand(MainKeyCommand::ShowKeyboard);
                break;
            case SearchBoxAction::Copy:
                box->copy();
                break;
            case SearchBoxAction::SelectAll:
                box->selectAll();
                break;
            case SearchBoxAction::RootListing:
                if (rootListing_)
                    rootListing_(item.tag);
                break;
            }
        });
    }
    menu.exec(box->mapToGlobal(pos));
}

bool SearchCommands::eventFilter(QObject* watched, QEvent* event) {
    // The box's events still come while the main window is being destroyed: compare with the
    // pointer kept at the start rather than asking the window.
    if (watched == grid_ && event->type() == QEvent::KeyRelease) {
        // While the hits of the display box are shown, the release of Shift+F (the F, then the
        // Shift) keeps the hit number on the label.
        const auto* key = static_cast<QKeyEvent*>(event);
        return session_.searchState().displayBox.active() &&
               (key->key() == Qt::Key_F || key->key() == Qt::Key_Shift);
    }
    if (watched != searchBox_)
        return false;
    if (event->type() == QEvent::MouseButtonDblClick) {
        removeMarks();
        return true;
    }
    // Ctrl+U and Ctrl+D are the window's (the N-th phrase, the on-screen keyboard), not the
    // line edit's, which would erase the query.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods =
            key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        if (mods == Qt::ControlModifier && (key->key() == Qt::Key_U || key->key() == Qt::Key_D)) {
            // Not accepted as an override: the window's shortcut runs. A key press that comes
            // anyway (its menu item disabled) does nothing here.
            event->ignore();
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn) {
        // The box takes the focus: a selection of the display box becomes the query, and the box's
        // text is selected so that typing starts a new query.
        const std::u16string selected =
            selectedShownText(*frame_.displayBox(), session_.table().display());
        if (session_.searchOptions().rootSearchState())
            offerRootsOfSelection();
        else if (!selected.empty())
            frame_.searchBox()->setText(qs(selected));
        const int ticket = ++focusSelection_;
        QTimer::singleShot(0, frame_.searchBox(), [this, ticket] {
            if (ticket == focusSelection_)
                frame_.searchBox()->selectAll();
        });
    }
    return false;
}

SearchCommands& installSearchCommands(MainFrame& frame, Session& session, VerseTableView& table,
                                      BetweenVersesWindowView* betweenVerses) {
    return *new SearchCommands(frame, session, table, betweenVerses);
}

} // namespace mizwar::desktop
