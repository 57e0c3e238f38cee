// The grid's context menu of the sorting window, built afresh at each opening for the table shown
// then, its items shown and enabled by the engine's rules for that table: the number filters on
// the sequence, the measure and the repetition, the exclusion and selection of rows, the
// complements, the memory, the search box's options, going to a sequence or a row, copying a
// column, the element list, the merge, the letter detail, the removal of marks, hiding the letter
// box of all elements and «شرح رموز الجدول» for a table of codes. Sending to the comparison window
// stands disabled until that window takes the table.

#include "app/qt_text.h"
#include "session/session.h"
#include "sorting/element_fill.h"
#include "sorting/grid_menu_state.h"
#include "sorting/sorting_window_state.h"
#include "sorting/sorting_window_view.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QStringView>
#include <QTableView>
#include <iterator>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// One number-filter submenu: its object name, its caption, and the kind that each of its three
// column items passes to filterRows.
struct FilterMenu {
    const char* name;
    const char16_t* caption;
    NumberFilterKind kind;
};
// The order of the entries here is the order of the submenus at the top of the menu.
constexpr FilterMenu kFilterMenus[] = {
    {"betweenTwoNumbersItem", u"الحصر بين عددين", NumberFilterKind::Range},
    {"outsideTwoNumbersItem", u"استثناء حصر العددين", NumberFilterKind::Outside},
    {"divisibleByItem", u"قابلية القسمة على", NumberFilterKind::Divisible},
    {"notDivisibleByItem", u"لا يقبل القسمة على", NumberFilterKind::NotDivisible},
    {"primeNumbersItem", u"الأعداد الأولية", NumberFilterKind::Prime},
};

} // namespace

// The menu is built afresh from the current state and owned by the returned pointer, so it is
// destroyed when the caller drops it. Without a session, w and table are null, the rules are a
// default GridMenuState, and idle is false. In that case every action made through item is
// disabled.
std::unique_ptr<QMenu> SortingWindowView::buildGridMenu() {
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName(u"elementGridMenu"_s);
    menu->setLayoutDirection(Qt::RightToLeft);
    const SortingWindowState* w = session_ ? &state() : nullptr;
    const ElementTable* table = w ? &w->table : nullptr;
    // The rules also depend on whether the element list is linked and already holds elements.
    const GridMenuState rules =
        w ? GridMenuStateOf(*w, elementList_ && elementList_.holdsElements()) : GridMenuState{};
    // While work runs, idle is false, so every action made by item is disabled whatever the rules
    // say. Actions added directly, such as instantSearch_ and hideAllLettersBox_, are not
    // affected.
    const bool idle = w && !working();
    const QString plural = table ? qs(table->elementPlural()) : u"الكلمات"_s;
    // bare is the plural without its first character; it is used only in the two complement
    // captions. With the fallback plural «الكلمات», bare is «لكلمات».
    const QString bare = plural.mid(1);
    // The measure's item carries the long caption of the active count kind.
    const QString measureCaption =
        session_
            ? qs(measureCaptions(session_->corpus().countingOptions().columnMeasure).longCaption)
            : u"عدد حروف الكلمة"_s;

    // Adds an action with a Latin-1 object name and enables it only when the view is idle and
    // enabled is true. Because this is the connection's context, the connection ends with the
    // view. The slot may take the checked flag or nothing.
    const auto item = [&](QMenu& into, const char* name, const QString& caption, bool enabled,
                          auto slot) {
        QAction* action = into.addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setEnabled(idle && enabled);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };

    // Each filter submenu holds one item per column. Its items pass true, so only the submenu's
    // own enabled state, from idle and rules.numberFilters, gates them.
    for (const FilterMenu& f : kFilterMenus) {
        QMenu* sub = menu->addMenu(QString::fromUtf16(f.caption));
        sub->setObjectName(QString::fromLatin1(f.name));
        sub->setLayoutDirection(Qt::RightToLeft);
        sub->setEnabled(idle && rules.numberFilters);
        // The kind is captured by value, so each lambda keeps its own filter after the loop moves
        // on.
        const NumberFilterKind kind = f.kind;
        item(*sub, "sequenceColumnItem", u"التسلسل"_s, true,
             [this, kind] { filterRows(kind, FilterColumn::Sequence); });
        item(*sub, "measureColumnItem", measureCaption, true,
             [this, kind] { filterRows(kind, FilterColumn::Measure); });
        // The repetition item is hidden, not disabled, when the rules leave that column out.
        item(*sub, "repetitionColumnItem", u"التكرار"_s, true, [this, kind] {
            filterRows(kind, FilterColumn::Repetition);
        })->setVisible(rules.repetitionFiltersShown);
    }
    menu->addSeparator();
    // Exclude and keep both call removeSelectedRows. False drops the selected rows and true keeps
    // only them.
    QAction* exclude = item(*menu, "excludeSelectedItem", u"استثناء العناصر المحددة"_s,
                            rules.excludeSelected, [this] { removeSelectedRows(false); });
    exclude->setShortcut(QKeySequence(Qt::Key_Delete));
    // Keep passes true, so it is gated only by idle; the rules decide only whether it is visible.
    QAction* keep = item(*menu, "keepSelectedItem", u"اختيار العناصر المحددة"_s, true,
                         [this] { removeSelectedRows(true); });
    keep->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    keep->setVisible(rules.keepSelectedShown);
    menu->addSeparator();
    item(*menu, "complementInTextItem",
         u"عرض كل "_s + plural + u" المكمِّلة بالنسبة "_s + bare + u" القرآن كاملا"_s,
         rules.complementInText, [this] { complementInText(); });
    item(*menu, "complementInAdoptedItem",
         u"عرض كل "_s + plural + u" المكمِّلة بالنسبة "_s + bare + u" الجدول المعتمد"_s,
         rules.complementInAdopted, [this] { complementInAdopted(); });
    menu->addSeparator();
    // This is a toggle whose slot gets the checked flag. It writes the state only while a session
    // exists, and it is shown checked when there is no state.
    QAction* addRepetitions =
        item(*menu, "addRepetitionsOnStoreItem",
             u"تفعيل خاصية (جمع التكرار/أخذ أكبر تكرار) عند إضافة الجدول الحالي إلى الذاكرة"_s,
             true, [this](bool on) {
                 if (session_)
                     state().addRepetitionsOnStore = on;
             });
    addRepetitions->setCheckable(true);
    addRepetitions->setChecked(!w || w->addRepetitionsOnStore);
    // Each entry's position is cast to MemoryCommand, so the order here must follow that enum's
    // values from zero.
    const std::pair<const char*, const char16_t*> memoryItems[] = {
        {"storeTableItem", u"إضافة الجدول الحالي إلى الذاكرة"},
        {"addStoredToTableItem", u"إضافة المحفوظ إلى الجدول"},
        {"showStoredAsAdoptedItem", u"عرض المحفوظ كجدول معتمد"},
        {"clearStoreItem", u"مسح الذاكرة"},
    };
    std::vector<QAction*> memory = {addRepetitions};
    // Only the first entry, storing the table, follows rules.storeTable; the other three follow
    // rules.storedItems.
    for (std::size_t i = 0; i < std::size(memoryItems); ++i) {
        const auto command = static_cast<MemoryCommand>(i);
        memory.push_back(item(*menu, memoryItems[i].first,
                              QString::fromUtf16(memoryItems[i].second),
                              i == 0 ? rules.storeTable : rules.storedItems,
                              [this, command] { memoryCommand(command); }));
    }
    // The toggle and the four memory commands are shown or hidden together.
    for (QAction* a : memory)
        a->setVisible(rules.memoryShown);
    menu->addSeparator();
    menu->addAction(instantSearch_);
    QAction* searchOrder = item(*menu, "showSearchOrderItem", u"إظهار ترتيب البحث بدل التسلسل"_s,
                                true, [this](bool on) { showSearchOrderToggled(on); });
    searchOrder->setCheckable(true);
    searchOrder->setChecked(w && w->showSearchOrder);
    item(*menu, "goToSequenceItem", u"الذهاب إلى الترتيب رقم ..."_s, true, [this] {
        goToSequence();
    })->setVisible(rules.goToSequenceShown);
    item(*menu, "goToRowItem", u"الذهاب إلى السطر رقم ..."_s, rules.goToRow, [this] { goToRow(); });
    item(*menu, "copyColumnItem", u"نسخ العمود رقم ... "_s, rules.copyColumn,
         [this] { copyColumn(); });
    menu->addSeparator();
    // The elements are copied now. The list items capture this copy, so they act on the rows as
    // they were when the menu opened.
    std::vector<std::u16string> elements;
    if (table)
        for (const ElementRow& row : table->rows)
            elements.push_back(row.element);
    addElementListItems(
        *menu, elements,
        {"addAllToListItem", "clearAndAddAllToListItem", "clearListItem", "showListItem"},
        {u"إضافة كل الكلمات إلى القائمة"_s, u"مسح القائمة وإضافة كل الكلمات إليها"_s,
         u"مسح القائمة"_s, u"عرض القائمة"_s});
    menu->addSeparator();
    item(*menu, "summariseTableItem", u"فرز ملخص لعناصر الجدول"_s, rules.merge,
         [this] { mergeEqualElements(); });
    item(*menu, "letterDetailItem", u"فرز مفصل لحروف الجدول"_s, rules.letterDetail,
         [this] { letterDetail(); });
    item(*menu, "removeMarksItem", u"نزع التشكيل"_s, rules.removeMarks, [this] { removeMarks(); });
    menu->addSeparator();
    menu->addAction(hideAllLettersBox_);
    menu->addSeparator();
    // The comparison window does not take the table yet: these stand disabled.
    const std::pair<const char*, const char16_t*> comparison[] = {
        {"sendToComparisonOneItem", u"إرسال للمقارنة  ( مجموعة رقم 1 )"},
        {"sendToComparisonTwoItem", u"إرسال للمقارنة  ( مجموعة رقم 2 )"},
        {"showBothGroupsItem", u"عرض المجموعـتين"},
    };
    // These actions get no slot, so triggering them does nothing.
    for (const auto& [name, caption] : comparison) {
        QAction* action = menu->addAction(QString::fromUtf16(caption));
        action->setObjectName(QString::fromLatin1(name));
        action->setEnabled(false);
    }
    // «شرح رموز الجدول» is offered for a table of codes only.
    if (rules.explainCodesShown) {
        // This item is checkable but disabled and unconnected.
        QAction* explainCodes = menu->addAction(u"شرح رموز الجدول"_s);
        explainCodes->setObjectName(u"explainCodesItem"_s);
        explainCodes->setCheckable(true);
        explainCodes->setEnabled(false);
    }
    return menu;
}

// Shared by the grid menu and the letter box menus. names and captions come in this order: add
// all, clear and add all, clear, show. These items are not gated by idle. Without a linked list
// the four items still appear, but disabled and unconnected.
void SortingWindowView::addElementListItems(QMenu& menu,
                                            const std::vector<std::u16string>& elements,
                                            const std::array<const char*, 4>& names,
                                            const std::array<QString, 4>& captions) {
    std::array<QAction*, 4> items{};
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i] = menu.addAction(captions[i]);
        items[i]->setObjectName(QString::fromLatin1(names[i]));
    }
    const bool linked = static_cast<bool>(elementList_);
    // Emptying the list needs elements in it.
    const bool listHolds = linked && elementList_.holdsElements();
    // Adding needs a link and at least one element, and clearing first also needs a list that is
    // not empty. Clearing alone needs only elements in the list, and showing needs only the link.
    items[0]->setEnabled(linked && !elements.empty());
    items[1]->setEnabled(listHolds && !elements.empty());
    items[2]->setEnabled(listHolds);
    items[3]->setEnabled(linked);
    if (!linked)
        return;
    // Both adding items share this lambda. The second argument of addAll is true only for the
    // second item, and the list is shown after either one.
    for (std::size_t i = 0; i < 2; ++i)
        connect(items[i], &QAction::triggered, this, [this, elements, i] {
            elementList_.addAll(elements, i == 1);
            elementList_.show();
        });
    connect(items[2], &QAction::triggered, this, [this] { elementList_.clear(); });
    connect(items[3], &QAction::triggered, this, [this] { elementList_.show(); });
}

// exec blocks until the menu closes, and the menu and its connections are destroyed on return. pos
// is in the viewport's coordinates and is mapped to global ones for exec.
void SortingWindowView::showGridMenu(const QPoint& pos) {
    const std::unique_ptr<QMenu> menu = buildGridMenu();
    menu->exec(grid_->viewport()->mapToGlobal(pos));
}

} // namespace mizwar::desktop
