// The grid's context menu of the sorting window, built afresh at each opening for the table shown
// then: the letter detail of the table, the two options that outlive the menu (hiding the letter
// box of all elements, the instant search), «شرح رموز الجدول» for a table of codes, and the
// operations on a filled table still to come, which stand disabled.

#include "app/qt_text.h"
#include "session/session.h"
#include "sorting/element_fill.h"
#include "sorting/sorting_window_state.h"
#include "sorting/sorting_window_view.h"

#include <QAction>
#include <QMenu>
#include <QStringView>
#include <QTableView>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// An item of the grid's menu that comes with the operations on a filled table; it stands
// disabled until they exist.
struct GridMenuItem {
    const char* name;
    const char16_t* caption; // nullptr: a separator, or a caption made at the opening
};

// The object names of the items that are not plain disabled ones.
constexpr QStringView kInstantSearchItem = u"instantSearchItem";
constexpr QStringView kHideAllLettersBoxItem = u"hideAllLettersBoxItem";
constexpr QStringView kComplementInTextItem = u"complementInTextItem";
constexpr QStringView kComplementInAdoptedItem = u"complementInAdoptedItem";
constexpr QStringView kLetterDetailItem = u"letterDetailItem";
constexpr QStringView kAddRepetitionsOnStoreItem = u"addRepetitionsOnStoreItem";
constexpr QStringView kShowSearchOrderItem = u"showSearchOrderItem";

} // namespace

std::unique_ptr<QMenu> SortingWindowView::buildGridMenu() {
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName(u"elementGridMenu"_s);
    menu->setLayoutDirection(Qt::RightToLeft);
    const ElementTable* table = session_ ? &state().table : nullptr;
    const QString plural = table ? qs(table->elementPlural()) : u"الكلمات"_s;
    const QString bare = plural.mid(1);
    // The complements of the table with respect to the whole text and to the adopted table.
    const QString complementInText =
        u"عرض كل "_s + plural + u" المكمِّلة بالنسبة "_s + bare + u" القرآن كاملا"_s;
    const QString complementInAdopted =
        u"عرض كل "_s + plural + u" المكمِّلة بالنسبة "_s + bare + u" الجدول المعتمد"_s;
    // The operations on a filled table that are still to come: each stands disabled.
    const GridMenuItem items[] = {
        {"betweenTwoNumbersItem", u"الحصر بين عددين"},
        {"outsideTwoNumbersItem", u"استثناء حصر العددين"},
        {"divisibleByItem", u"قابلية القسمة على"},
        {"notDivisibleByItem", u"لا يقبل القسمة على"},
        {"primeNumbersItem", u"الأعداد الأولية"},
        {nullptr, nullptr},
        {"excludeSelectedItem", u"استثناء العناصر المحددة"},
        {"keepSelectedItem", u"اختيار العناصر المحددة"},
        {nullptr, nullptr},
        {"complementInTextItem", nullptr},
        {"complementInAdoptedItem", nullptr},
        {nullptr, nullptr},
        {"addRepetitionsOnStoreItem",
         u"تفعيل خاصية (جمع التكرار/أخذ أكبر تكرار) عند إضافة الجدول الحالي إلى الذاكرة"},
        {"storeTableItem", u"إضافة الجدول الحالي إلى الذاكرة"},
        {"addStoredToTableItem", u"إضافة المحفوظ إلى الجدول"},
        {"showStoredAsAdoptedItem", u"عرض المحفوظ كجدول معتمد"},
        {"clearStoreItem", u"مسح الذاكرة"},
        {nullptr, nullptr},
        {"instantSearchItem", nullptr},
        {"showSearchOrderItem", u"إظهار ترتيب البحث بدل التسلسل"},
        {"goToRowItem", u"الذهاب إلى السطر رقم ..."},
        {"copyColumnItem", u"نسخ العمود رقم ... "},
        {nullptr, nullptr},
        {"elementListItems", nullptr},
        {nullptr, nullptr},
        {"summariseTableItem", u"فرز ملخص لعناصر الجدول"},
        {"letterDetailItem", u"فرز مفصل لحروف الجدول"},
        {"removeMarksItem", u"نزع التشكيل"},
        {nullptr, nullptr},
        {"hideAllLettersBoxItem", nullptr},
        {nullptr, nullptr},
        {"sendToComparisonOneItem", u"إرسال للمقارنة  ( مجموعة رقم 1 )"},
        {"sendToComparisonTwoItem", u"إرسال للمقارنة  ( مجموعة رقم 2 )"},
        {"showBothGroupsItem", u"عرض المجموعـتين"},
    };
    for (const GridMenuItem& item : items) {
        if (!item.name) {
            menu->addSeparator();
            continue;
        }
        const QString name = QString::fromLatin1(item.name);
        if (name == u"elementListItems"_s) {
            std::vector<std::u16string> elements;
            if (table)
                for (const ElementRow& row : table->rows)
                    elements.push_back(row.element);
            addElementListItems(
                *menu, elements,
                {"addAllToListItem", "clearAndAddAllToListItem", "clearListItem", "showListItem"},
                {u"إضافة كل الكلمات إلى القائمة"_s, u"مسح القائمة وإضافة كل الكلمات إليها"_s,
                 u"مسح القائمة"_s, u"عرض القائمة"_s});
            continue;
        }
        if (name == kInstantSearchItem) {
            menu->addAction(instantSearch_);
            continue;
        }
        if (name == kHideAllLettersBoxItem) {
            menu->addAction(hideAllLettersBox_);
            continue;
        }
        const QString caption = name == kComplementInTextItem ? complementInText
                                : name == kComplementInAdoptedItem
                                    ? complementInAdopted
                                    : QString::fromUtf16(item.caption);
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        if (name == kLetterDetailItem) {
            action->setEnabled(table && !table->empty() && LetterDetailAvailable(*table));
            connect(action, &QAction::triggered, this, &SortingWindowView::letterDetail);
            continue;
        }
        if (name == kAddRepetitionsOnStoreItem) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        if (name == kShowSearchOrderItem)
            action->setCheckable(true);
        action->setEnabled(false);
    }
    // «شرح رموز الجدول» is offered for a table of codes only.
    if (table && table->rootMode && table->tagKind && table->rowCount() >= 2) {
        QAction* explainCodes = menu->addAction(u"شرح رموز الجدول"_s);
        explainCodes->setObjectName(u"explainCodesItem"_s);
        explainCodes->setCheckable(true);
        explainCodes->setEnabled(false);
    }
    return menu;
}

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
    items[0]->setEnabled(linked && !elements.empty());
    items[1]->setEnabled(listHolds && !elements.empty());
    items[2]->setEnabled(listHolds);
    items[3]->setEnabled(linked);
    if (!linked)
        return;
    for (std::size_t i = 0; i < 2; ++i)
        connect(items[i], &QAction::triggered, this, [this, elements, i] {
            elementList_.addAll(elements, i == 1);
            elementList_.show();
        });
    connect(items[2], &QAction::triggered, this, [this] { elementList_.clear(); });
    connect(items[3], &QAction::triggered, this, [this] { elementList_.show(); });
}

void SortingWindowView::showGridMenu(const QPoint& pos) {
    const std::unique_ptr<QMenu> menu = buildGridMenu();
    menu->exec(grid_->viewport()->mapToGlobal(pos));
}

} // namespace mizwar::desktop
