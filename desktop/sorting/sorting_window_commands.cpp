#include "sorting/sorting_window_commands.h"

#include "app/main_frame.h"
#include "app/main_keys.h"
#include "app/menu_items.h"
#include "base/missing_feature.h"
#include "search/search_commands.h"
#include "session/session.h"
#include "sorting/sorting_commands.h"
#include "sorting/sorting_listings.h"
#include "sorting/sorting_window_view.h"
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

    // The words or letters that satisfy the conditions of a «==» or «===» query, and those at a
    // place of every row.
    const auto conditions = addMenuItems(menu, kConditionItems);
    connect(conditions[0], &QAction::triggered, this, [this] {
        const std::u16string query = frame_.searchBox()->text().toStdU16String();
        if (!query.starts_with(u"==")) {
            // The listing of the words that hold any other query comes with the word listings.
            session_.prompts().showNotice(std::u16string(kFeatureMissing));
            return;
        }
        run([&query](SortingContext ctx) { return SortConditionStatistics(ctx, query); });
    });
    const auto places = [this](ConditionScope scope, ConditionListForm form) {
        return [this, scope, form] {
            run([scope, form](SortingContext ctx) { return SortPlaceList(ctx, scope, form); },
                true);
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
    for (QAction* action : {menuOf(rows[0]), menuOf(selected[0]), distinguishing[0], conditions[0],
                            menuOf(wordPlace[0])})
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
        const bool done = RunInBackground(frame_, u"... انتظر قليلا من فضلك"_s, [&] {
            SearchContext search{base.search.corpus, base.search.table, notices,
                                 base.search.options, base.search.state};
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

SortingWindowCommands& installSortingWindow(MainFrame& frame, Session& session,
                                            SortingWindowView& window, VerseTableView& table,
                                            SearchCommands* search) {
    return *new SortingWindowCommands(frame, session, window, table, search);
}

} // namespace mizwar::desktop
