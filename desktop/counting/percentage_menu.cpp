/*
 * Adds three controls to the verse table's context menu: the descending-sort check item, the
 * percentage-kind submenu and the percentage-column check item. Each reads and writes the
 * session's VerseTable options. The kind and column items call `tableChanged` after a change. The
 * sort item only stores its flag.
 */
#include "counting/percentage_menu.h"

#include "app/main_frame.h"
#include "app/menu_items.h"
#include "app/qt_text.h"
#include "counting/counting_options.h"
#include "session/session.h"
#include "table/verse_table.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// The order matters: the `aboutToShow` handler renames `items[0]` and `items[2]` by position, and
// the middle item keeps its fixed caption.
const MenuItemSpec kKindItems[] = {
    {"repetitionToLettersItem",
     u"نسبة التكرار إلى الحروف",
     {},
     static_cast<int>(PercentageKind::RepetitionToLetters),
     true},
    {"repetitionToWordsItem",
     u"نسبة التكرار إلى الكلمات",
     {},
     static_cast<int>(PercentageKind::RepetitionToWords),
     true},
    {"wordsToLettersItem",
     u"نسبة الكلمات إلى الحروف",
     {},
     static_cast<int>(PercentageKind::WordsToLetters),
     true},
};

} // namespace

void installPercentageMenu(MainFrame& frame, Session& session, std::function<void()> tableChanged) {
    QMenu* tableMenu = frame.tableMenu();
    VerseTable& table = session.table();

    QAction* descending = tableMenu->addAction(u"ترتيب تنـازلـي للأعمدة التي بها أرقام فقط"_s);
    descending->setObjectName(u"numericColumnsDescendingItem"_s);
    descending->setCheckable(true);
    // The check is set before `toggled` is connected, so loading the starting state does not write
    // it back.
    descending->setChecked(table.options().numericDescending);
    // `toggled` also fires when the check is set from code. This item only stores the flag and
    // does not call `tableChanged`.
    QObject::connect(descending, &QAction::toggled, tableMenu,
                     [&table](bool on) { table.options().numericDescending = on; });

    QMenu* kinds = tableMenu->addMenu(u"اختيار نوع النسبة المئوية"_s);
    kinds->setObjectName(u"percentageKindMenu"_s);
    auto* group = new QActionGroup(kinds);
    group->setExclusive(true);
    // Each item's tag is its PercentageKind value, taken from the spec and read back with
    // `menuItemTag`.
    const std::vector<QAction*> items = addMenuItems(*kinds, kKindItems);
    for (QAction* item : items) {
        item->setActionGroup(group);
        item->setChecked(menuItemTag(*item) == static_cast<int>(table.options().percentageKind));
        QObject::connect(item, &QAction::triggered, kinds, [item, &table, tableChanged] {
            const auto kind = static_cast<PercentageKind>(menuItemTag(*item));
            // Choosing the kind already in use returns at once, so the table is neither recomputed
            // nor redrawn.
            if (kind == table.options().percentageKind)
                return;
            table.PercentageKindChange(kind);
            if (tableChanged)
                tableChanged();
        });
    }
    // The captions name the measure of the letters column (the ratios divide by letters).
    QObject::connect(kinds, &QMenu::aboutToShow, kinds, [items, &session] {
        // The short caption of the current measure replaces the ratio's last word. The captions
        // are rebuilt on each opening, so they follow measure changes made while the menu was
        // closed.
        const QString measure =
            qs(measureCaptions(session.corpus().countingOptions().columnMeasure).shortCaption);
        items[0]->setText(u"نسبة التكرار إلى "_s + measure);
        items[2]->setText(u"نسبة الكلمات إلى "_s + measure);
    });

    QAction* percentageColumn = tableMenu->addAction(u"إظهار عمود النسبة المئوية"_s);
    percentageColumn->setObjectName(u"percentageColumnItem"_s);
    percentageColumn->setCheckable(true);
    percentageColumn->setChecked(table.options().percentageShown);
    // `triggered` fires only on user action, so the starting `setChecked` above does not reach the
    // table.
    QObject::connect(percentageColumn, &QAction::triggered, tableMenu,
                     [&table, tableChanged](bool on) {
                         table.setPercentageShown(on);
                         if (tableChanged)
                             tableChanged();
                     });
}

} // namespace mizwar::desktop
