#include "sorting/sorting_window_commands.h"

#include "app/main_frame.h"
#include "app/main_keys.h"
#include "app/menu_items.h"
#include "search/search_commands.h"
#include "session/session.h"
#include "sorting/sorting_commands.h"
#include "sorting/sorting_listings.h"
#include "sorting/sorting_window_view.h"
#include "sorting/word_listings.h"
#include "table/display_box_text.h"
#include "table/verse_table.h"
#include "table/verse_table_view.h"
#include "tools/background_work.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

const MenuItemSpec kTableRowsItems[] = {
    {"sortTableRowsItem", u"ملخصة", QKeySequence(Qt::Key_F11)},
    {"sortTableRowsOneByOneItem", u"كلمة كلمة", QKeySequence(Qt::SHIFT | Qt::Key_F11)},
};
const MenuItemSpec kSelectedRowsItems[] = {
    {"sortSelectedRowsItem", u"ملخصة", QKeySequence(Qt::Key_F12)},
    {"sortSelectedRowsOneByOneItem", u"كلمة كلمة", QKeySequence(Qt::SHIFT | Qt::Key_F12)},
};
const MenuItemSpec kSegmentsItems[] = {
    {"sortSelectedSegmentsItem", u"ملخصة", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T)},
    {"sortSelectedSegmentsOneByOneItem", u"تجزئة تجزئة",
     QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_U)},
};
const MenuItemSpec kDistinguishingItems[] = {
    {"sortDistinguishingWordsItem",
     u"إحصاء الكلمات التي تتميز بها الآيات المُحددة عن باقي آيات الجدول",
     QKeySequence(Qt::CTRL | Qt::Key_O)},
};
const MenuItemSpec kConditionItems[] = {
    {"conditionStatisticsItem", u"إحصاء الكلمات التي يوجد بها",
     QKeySequence(Qt::CTRL | Qt::Key_F5)},
};
// The Tag of each begins/ends item and of each letter item is its listing's mode.
const MenuItemSpec kWordEdgeItems[] = {
    {"wordsBeginningItem", u"إحصاء الكلمات التي تبدأ بـ", QKeySequence(Qt::CTRL | Qt::Key_F6), 1},
    {"wordsEndingItem", u"إحصاء الكلمات التي تنتهي بـ", QKeySequence(Qt::CTRL | Qt::Key_F7), 2},
    {"wordsBeginningAndEndingItem", u"إحصاء الكلمات التي تبدأ بـ  وتنتهي بـ",
     QKeySequence(Qt::CTRL | Qt::Key_F8), 3},
    {"wordsOfLengthItem", u"إحصاء الكلمات التي عدد حروفها ...",
     QKeySequence(Qt::CTRL | Qt::Key_F9)},
};
const MenuItemSpec kPhraseItems[] = {
    {"phrasesWithSpaceItem", u"إحصاء العبارات التي تبدأ أو تنتهي أو تبدأ وتنتهي بمسافة",
     QKeySequence(Qt::CTRL | Qt::Key_T)},
};
const MenuItemSpec kWordLetterItems[] = {
    {"wordsHoldingInOrderItem", u"إحصاء الكلمات التي تحوي كل الحروف والحركات مع مراعاة الترتيب",
     QKeySequence(Qt::SHIFT | Qt::Key_F7), 1},
    {"wordsHoldingAnyOrderItem", u"إحصاء الكلمات التي تحوي كل الحروف والحركات دون مراعاة الترتيب",
     QKeySequence(Qt::SHIFT | Qt::Key_F8), 2},
    {"wordsHoldingOneItem", u"إحصاء الكلمات التي تحوي أحد الحروف أو أحد الحركات على الأقل",
     QKeySequence(Qt::SHIFT | Qt::Key_F9), 3},
    {"wordsWithNabraItem", u"إحصاء الكلمات التي يوجد بها رمز النبرة",
     QKeySequence(Qt::SHIFT | Qt::Key_F10)},
};
const MenuItemSpec kWordPlaceItems[] = {
    {"sortWordAtPlaceItem", u"ملخصة", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_L)},
    {"sortWordAtPlaceOneByOneItem", u"كلمة كلمة", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_B)},
};
const MenuItemSpec kLetterPlaceItems[] = {
    {"sortLetterAtPlaceItem", u"ملخصة", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R)},
    {"sortLetterAtPlaceOneByOneItem", u"حرف حرف", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S)},
};

// The display box's text, selection and caret as the commands read them.
struct DisplayBoxRead {
    std::u16string text;
    DisplayBoxSelection selection;
};

DisplayBoxRead readDisplayBox(const QTextEdit& box, const DisplayBoxState& d) {
    DisplayBoxRead read;
    read.text = shownText(box, d);
    const QTextCursor cursor = box.textCursor();
    const auto clampTo = [&read](int position) {
        return std::min<std::size_t>(static_cast<std::size_t>(std::max(0, position)),
                                     read.text.size());
    };
    const std::size_t start = clampTo(cursor.selectionStart());
    const std::size_t end = clampTo(cursor.selectionEnd());
    read.selection = {read.text, start, end - start, clampTo(cursor.position())};
    return read;
}

// The item of the menu that holds `item` in its own menu.
QAction* menuOf(QAction* item) {
    return static_cast<QMenu*>(item->parent())->menuAction();
}

} // namespace

SortingWindowCommands::SortingWindowCommands(MainFrame& frame, Session& session,
                                             SortingWindowView& window, VerseTableView& table,
                                             SearchCommands* search)
    : QObject(&frame), frame_(frame), session_(session), window_(window), table_(table),
      search_(search) {
    window.attach(session);
    window.applySettings(session.settings().sortingWindow);

    // All the words of the text.
    const auto wholeText = [this] { run([](SortingContext ctx) { return SortWholeText(ctx); }); };
    QPushButton* button = frame.button(MainButton::AllWords);
    button->setToolTip(u"عرض كل كلمات القرآن الكريم"_s);
    connect(button, &QPushButton::clicked, this, wholeText);
    MainKeys::of(frame).setHandler(MainKeyCommand::ShowAllWords, wholeText);

    // The menu «إحصاء الكلمات والحروف».
    QMenu& menu = *frame.menu(MainMenu::WordStatistics);
    menu.addSeparator();
    const auto submenu = [&menu](const QString& caption, std::span<const MenuItemSpec> items) {
        QMenu* sub = menu.addMenu(caption);
        sub->setLayoutDirection(Qt::RightToLeft);
        return addMenuItems(*sub, items);
    };
    const auto rows =
        submenu(u"فرز كلمات وحروف كل ( الآيات/السُور ) المعروضة في الجدول"_s, kTableRowsItems);
    const auto selected =
        submenu(u"فرز كلمات وحروف كل ( الآيات/السُور ) المحددة"_s, kSelectedRowsItems);
    const auto segments =
        submenu(u"فرز تجزئات وحروف كل ( الآيات/السُور ) المحددة"_s, kSegmentsItems);
    const auto distinguishing = addMenuItems(menu, kDistinguishingItems);
    const auto fillWith = [this](auto command, FillMode fill) {
        return [this, command, fill] {
            run([command, fill](SortingContext ctx) { return command(ctx, fill); });
        };
    };
    connect(rows[0], &QAction::triggered, this, fillWith(SortTableRows, FillMode::Summary));
    connect(rows[1], &QAction::triggered, this, fillWith(SortTableRows, FillMode::EachOccurrence));
    connect(selected[0], &QAction::triggered, this, fillWith(SortSelectedRows, FillMode::Summary));
    connect(selected[1], &QAction::triggered, this,
            fillWith(SortSelectedRows, FillMode::EachOccurrence));
    connect(segments[0], &QAction::triggered, this,
            fillWith(SortSelectedSegments, FillMode::Summary));
    connect(segments[1], &QAction::triggered, this,
            fillWith(SortSelectedSegments, FillMode::EachOccurrence));
    connect(distinguishing[0], &QAction::triggered, this,
            [this] { run([](SortingContext ctx) { return SortDistinguishingWords(ctx); }); });

    // The words (phrases) that hold the search box's query, or with a «==» or «===» query the
    // words or letters that satisfy its conditions; the words that begin or end with it, of a
    // number of letters, that hold its letters and marks, that hold the nabra sign; and those
    // at a place of every row.
    const auto conditions = addMenuItems(menu, kConditionItems);
    const auto edges = addMenuItems(menu, kWordEdgeItems);
    const auto phrases = addMenuItems(menu, kPhraseItems);
    const auto letters = addMenuItems(menu, kWordLetterItems);
    installWordListings(menu, conditions[0], edges, phrases[0], letters);
    // The place is asked here; the rows are gone over on the worker.
    const auto places = [this](ConditionScope scope, ConditionListForm form) {
        return [this, scope, form] {
            const auto entry = session_.prompts().askText(PlaceQuestion(scope));
            if (!entry || entry->empty())
                return;
            run([&entry, scope, form](SortingContext ctx) {
                return SortPlaceList(ctx, *entry, scope, form);
            });
        };
    };
    const auto wordPlace =
        submenu(u"فرز الكلمة رقم ... من كل ( آية/سورة ) معروضة في الجدول"_s, kWordPlaceItems);
    const auto letterPlace =
        submenu(u"فرز الحرف رقم ... من كل ( آية/سورة ) معروضة في الجدول"_s, kLetterPlaceItems);
    connect(wordPlace[0], &QAction::triggered, this,
            places(ConditionScope::Words, ConditionListForm::Summarised));
    connect(wordPlace[1], &QAction::triggered, this,
            places(ConditionScope::Words, ConditionListForm::OneByOne));
    connect(letterPlace[0], &QAction::triggered, this,
            places(ConditionScope::Letters, ConditionListForm::Summarised));
    connect(letterPlace[1], &QAction::triggered, this,
            places(ConditionScope::Letters, ConditionListForm::OneByOne));

    // In the root state the captions speak of roots where they speak of words.
    std::vector<std::pair<QAction*, QString>> worded;
    for (QAction* action :
         {menuOf(rows[0]), menuOf(selected[0]), distinguishing[0], menuOf(wordPlace[0])})
        worded.emplace_back(action, action->text());
    connect(&menu, &QMenu::aboutToShow, this, [this, worded] {
        const bool roots = session_.searchOptions().rootSearchState();
        for (const auto& [action, words] : worded) {
            QString caption = words;
            if (roots)
                caption.replace(u"الكلمات"_s, u"الجذور"_s)
                    .replace(u"كلمات"_s, u"جذور"_s)
                    .replace(u"الكلمة"_s, u"الجذر"_s);
            action->setText(caption);
        }
    });

    // The display box's menu finds these on the box by name and offers them over a selection:
    // the words (roots) of the selection, its letters one by one, and in the root state the words
    // of the same roots.
    QTextEdit* box = frame.displayBox();
    auto* sortWords = new QAction(box);
    sortWords->setObjectName(u"sortSelectionWordsItem"_s);
    auto* sortLetters = new QAction(box);
    sortLetters->setObjectName(u"sortSelectionLettersItem"_s);
    connect(sortWords, &QAction::triggered, this, [this, box] {
        const DisplayBoxRead read = readDisplayBox(*box, session_.table().display());
        run([&read](SortingContext ctx) { return SortDisplayWord(ctx, read.selection); });
    });
    connect(sortLetters, &QAction::triggered, this, [this, box] {
        const DisplayBoxRead read = readDisplayBox(*box, session_.table().display());
        run([&read](SortingContext ctx) { return SortDisplayLetters(ctx, read.selection); });
    });
    auto* sameRootWords = new QAction(box);
    sameRootWords->setObjectName(u"sortSameRootWordsItem"_s);
    connect(sameRootWords, &QAction::triggered, this, [this, box] {
        const DisplayBoxRead read = readDisplayBox(*box, session_.table().display());
        runListing([&read](SortingContext ctx) { return SortSameRootWords(ctx, read.selection); });
    });

    // The root listings of the search box's menu, by the item's Tag.
    if (search_)
        search_->setRootListing([this](int tag) {
            const std::u16string query = frame_.searchBox()->text().toStdU16String();
            const auto kind = tag == 2 ? RootListingKind::Roots : RootListingKind::Words;
            runListing(
                [&query, kind](SortingContext ctx) { return SortRootListing(ctx, query, kind); });
        });
}

void SortingWindowCommands::installWordListings(QMenu& menu, QAction* containing,
                                                const std::vector<QAction*>& edges,
                                                QAction* phrases,
                                                const std::vector<QAction*>& letters) {
    // Captions and enabled items by the search box's text and the root state: set when the menu
    // opens and as the box changes, so that a shortcut pressed without the menu obeys the same
    // rules.
    const auto state = [this] {
        const TextRendering r = session_.corpus().options().rendering;
        return WordStatisticsMenuState(
            frame_.searchBox()->text().toStdU16String(), session_.searchOptions().rootSearchState(),
            r == TextRendering::Uthmani || r == TextRendering::UthmaniWithoutMarks,
            session_.table().isEmpty(), session_.searchOptions());
    };
    const auto update = [state, containing, edges, phrases, letters] {
        const WordStatisticsMenu m = state();
        containing->setText(QString::fromStdU16String(m.containing));
        containing->setEnabled(m.containingEnabled);
        edges[0]->setText(QString::fromStdU16String(m.begins));
        edges[1]->setText(QString::fromStdU16String(m.ends));
        edges[2]->setText(QString::fromStdU16String(m.both));
        edges[3]->setText(QString::fromStdU16String(m.length));
        edges[0]->setEnabled(m.beginsEnabled);
        edges[1]->setEnabled(m.endsEnabled);
        phrases->setEnabled(m.phrasesEnabled);
        letters[0]->setText(QString::fromStdU16String(m.inOrder));
        letters[1]->setText(QString::fromStdU16String(m.anyOrder));
        letters[2]->setText(QString::fromStdU16String(m.atLeastOne));
        for (int i = 0; i < 3; ++i)
            letters[static_cast<std::size_t>(i)]->setEnabled(m.lettersEnabled);
        letters[3]->setEnabled(m.nabraEnabled);
    };
    connect(&menu, &QMenu::aboutToShow, this, update);
    connect(frame_.searchBox(), &QLineEdit::textChanged, this, update);
    update();

    const auto box = [this] { return frame_.searchBox()->text().toStdU16String(); };
    connect(containing, &QAction::triggered, this, [this, state, box] {
        if (!state().containingEnabled)
            return;
        runListing([q = box()](SortingContext ctx) { return SortContainingWords(ctx, q); });
    });
    connect(phrases, &QAction::triggered, this, [this, state, box] {
        if (!state().phrasesEnabled)
            return;
        runListing([q = box()](SortingContext ctx) { return SortContainingWords(ctx, q, true); });
    });
    for (std::size_t i = 0; i < 2; ++i)
        connect(edges[i], &QAction::triggered, this, [this, state, box, i] {
            const WordStatisticsMenu m = state();
            if (!(i == 0 ? m.beginsEnabled : m.endsEnabled))
                return;
            const EdgeMode mode = i == 0 ? EdgeMode::Begins : EdgeMode::Ends;
            runListing(
                [q = box(), mode](SortingContext ctx) { return SortEdgeWords(ctx, mode, q); });
        });
    // The two texts and the number are asked here, before the listing goes to its worker.
    connect(edges[2], &QAction::triggered, this, [this] {
        const bool roots = session_.searchOptions().rootSearchState();
        const auto first = session_.prompts().askText(WordEdgeQuestion(roots, EdgeMode::Begins));
        if (!first)
            return;
        const auto second = session_.prompts().askText(WordEdgeQuestion(roots, EdgeMode::Ends));
        if (!second)
            return;
        runListing([a = *first, b = *second](SortingContext ctx) {
            return SortEdgeWords(ctx, EdgeMode::Both, a, b);
        });
    });
    connect(edges[3], &QAction::triggered, this, [this] {
        const auto entry = session_.prompts().askNumber(WordLengthQuestion());
        if (!entry)
            return;
        runListing([n = *entry](SortingContext ctx) { return SortWordsOfLength(ctx, n); });
    });
    for (std::size_t i = 0; i < 3; ++i)
        connect(letters[i], &QAction::triggered, this, [this, state, box, i] {
            if (!state().lettersEnabled)
                return;
            const auto mode = static_cast<ContainmentMode>(i + 1);
            runListing([q = box(), mode](SortingContext ctx) {
                return SortLetterContainingWords(ctx, mode, q);
            });
        });
    connect(letters[3], &QAction::triggered, this, [this, state] {
        if (state().nabraEnabled)
            runListing([](SortingContext ctx) { return SortNabraWords(ctx); });
    });
}

template <class Command> void SortingWindowCommands::run(Command command, bool asks) {
    if (window_.working())
        window_.cancelWork();
    const bool rootState = session_.searchOptions().rootSearchState();
    bool filled = false;
    if (asks) {
        // A command that asks a question runs here, where its question can be shown.
        filled = command(session_.sortingContext());
    } else {
        // On a worker thread, into a copy of the window's state: the window keeps showing its
        // table until the new one is there, and a filling given up leaves it as it was. Its
        // messages are shown when it is over.
        SortingWindowState scratch = session_.sorting();
        DeferredNotices notices;
        const SortingContext base = session_.sortingContext();
        // The options too: a listing that forces some for its duration changes its own copy,
        // not those the window reads meanwhile.
        SearchOptions options = base.search.options;
        const bool done = RunInBackground(frame_, u"... انتظر قليلا من فضلك"_s, [&] {
            SearchContext search{base.search.corpus, base.search.table, notices, options,
                                 base.search.state};
            filled =
                command(SortingContext{search, base.roots, base.codes, base.codeValue, scratch});
        });
        if (!done)
            filled = false;
        else if (filled)
            session_.sorting() = std::move(scratch);
        notices.replay(session_.prompts());
    }
    // In the root state the commands first write the rows' word data into the verse table.
    if (rootState) {
        // The display box keeps the text the user selected, for the next command of its menu.
        QTextEdit* box = frame_.displayBox();
        const QString shown = box->toPlainText();
        const int anchor = box->textCursor().anchor();
        const int position = box->textCursor().position();
        table_.refresh();
        if (box->toPlainText() == shown) {
            QTextCursor cursor(box->document());
            cursor.setPosition(anchor);
            cursor.setPosition(position, QTextCursor::KeepAnchor);
            box->setTextCursor(cursor);
        }
    }
    if (filled)
        window_.showFilled();
}

template <class Listing> void SortingWindowCommands::runListing(Listing listing) {
    ListingOutcome outcome;
    run([&outcome, &listing](SortingContext ctx) {
        outcome = listing(ctx);
        return outcome.filled;
    });
    // A refused query is corrected in the search box.
    if (outcome.focusSearchBox && search_)
        search_->focusSearchBox();
}

void SortingWindowCommands::fillHere(const std::function<bool(SortingContext)>& command) {
    run(command, true);
}

void SortingWindowCommands::fillInBackground(const std::function<bool(SortingContext)>& command) {
    run(command, false);
}

void SortingWindowCommands::listElementWords(const std::vector<std::u16string>& elements,
                                             ElementMode mode, bool overlap, bool rootMode) {
    runListing([&](SortingContext ctx) {
        return SortElementWords(ctx, elements, mode, overlap, rootMode);
    });
}

SortingWindowCommands& installSortingWindow(MainFrame& frame, Session& session,
                                            SortingWindowView& window, VerseTableView& table,
                                            SearchCommands* search) {
    return *new SortingWindowCommands(frame, session, window, table, search);
}

} // namespace mizwar::desktop
