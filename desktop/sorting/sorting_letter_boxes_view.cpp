// The two letter boxes of the sorting window and their menu: the box of the selected elements and
// the box of all elements (at the left edge) list each letter with its count; a click writes the
// count on the information bar and colours the letter in the display box, and the menu switches
// the counting of repetitions and the running sum of the clicks.

#include "app/qt_text.h"
#include "search/hit_colouring.h"
#include "session/session.h"
#include "sorting/sorting_window_state.h"
#include "sorting/sorting_window_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTextEdit>
#include <algorithm>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

// Any list other than allLettersBox_ counts as the box of the selected elements.
SortingLetterBoxes::Box SortingWindowView::boxOf(const QListWidget* list) const {
    return list == allLettersBox_ ? SortingLetterBoxes::Box::All
                                  : SortingLetterBoxes::Box::Selected;
}

// all true refills both boxes, as refresh does. all false refills only the selected box, as
// selectionChanged does, and the box of all elements keeps its lines. session_ is used without a
// check, so callers reach this only with a session.
void SortingWindowView::showLetterBoxes(bool all) {
    SortingWindowState& w = state();
    SortingLetterBoxes& boxes = w.letterBoxes;
    const CountingOptions& counting = session_->corpus().countingOptions();
    const LetterOrder order = session_->letterBox().order();
    if (w.table.empty()) {
        boxes.clear();
    } else {
        if (all)
            boxes.fillAll(w.table, counting, order);
        // The selection's ends are put in order first, because selectionTop may lie below
        // selectionBottom.
        boxes.fillSelected(w.table, std::min(w.selectionTop, w.selectionBottom),
                           std::max(w.selectionTop, w.selectionBottom), counting, order);
    }
    // Each list is cleared and refilled from the lines held in the state, so the widgets always
    // mirror SortingLetterBoxes.
    for (QListWidget* list : {selectedLettersBox_, allLettersBox_}) {
        if (list == allLettersBox_ && !all)
            continue;
        const LetterBoxLines& lines = boxes.lines(boxOf(list));
        list->clear();
        for (const std::u16string& line : lines)
            list->addItem(qs(line));
    }
}

// A negative index means no item was clicked and is ignored. click returns a sentence only when it
// has one for the bar. The letter's places are then coloured in the display text, with the normal
// text colour given as the second colour.
void SortingWindowView::letterClicked(QListWidget* list, int index) {
    if (!session_ || index < 0)
        return;
    SortingWindowState& w = state();
    const SortingLetterBoxes::Box box = boxOf(list);
    if (const auto bar = w.letterBoxes.click(box, static_cast<std::size_t>(index)))
        infoBar_->setText(shownSentence(*bar));
    // Every place of that letter in the display box in the hit colour.
    const std::vector<HitRange> hits = w.letterBoxes.letterHits(
        box, static_cast<std::size_t>(index), w.displayText, session_->corpus().countingOptions());
    const Settings::Appearance& look = session_->settings().appearance;
    colourHits(*displayBox_, hits, QColor::fromRgb(look.hitColour.toRgb()),
               displayBox_->palette().color(QPalette::Text));
}

// resetSum is given the table's own bar sentence and returns what the bar should show after the
// running sum is dropped.
void SortingWindowView::resetLetterSum() {
    if (!session_)
        return;
    SortingWindowState& w = state();
    infoBar_->setText(shownSentence(w.letterBoxes.resetSum(w.table.infoBar)));
}

// The menu is parented to the list it serves. Without a session it comes back empty.
std::unique_ptr<QMenu> SortingWindowView::buildLetterBoxMenu(QListWidget* list) {
    auto menu = std::make_unique<QMenu>(list);
    menu->setObjectName(u"sortingLetterBoxMenu"_s);
    menu->setLayoutDirection(Qt::RightToLeft);
    if (!session_)
        return menu;
    SortingWindowState& w = state();
    const SortingLetterBoxMenu items =
        w.letterBoxes.menuState(w.table, session_->corpus().countingOptions());
    const auto add = [&menu](const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    // The tools that work on the table's elements come with them; until then they stand
    // disabled.
    add("reverseOrderItem", u"عكس الترتيب الحالي"_s)->setEnabled(false);
    QAction* countRepetitions = add("countRepetitionsItem", qs(items.repetitionsCaption));
    countRepetitions->setCheckable(true);
    countRepetitions->setChecked(items.repetitionsChecked);
    countRepetitions->setEnabled(items.repetitionsEnabled);
    // Switching the counting of repetitions changes both boxes, so both are refilled.
    connect(countRepetitions, &QAction::toggled, this, [this](bool on) {
        state().letterBoxes.setCountRepetitions(on);
        showLetterBoxes(true);
    });
    QAction* copy = add("copyLettersItem", u"نسخ"_s);
    copy->setEnabled(list->count() > 0);
    // The lines are read when the item is triggered, not when the menu is built, and joined with
    // newlines.
    connect(copy, &QAction::triggered, this, [list] {
        QStringList lines;
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        QApplication::clipboard()->setText(lines.join(u'\n'));
    });
    add("firstBeginningWithItem", u"تحديد أول عنصر يبدأ بهذا الحرف في الجدول"_s)->setEnabled(false);
    add("firstEndingWithItem", u"تحديد أول عنصر ينتهي بهذا الحرف في الجدول"_s)->setEnabled(false);
    // The list items act on elements taken from this box's lines, read according to
    // marksInLetterBox.
    addElementListItems(
        *menu,
        SortingBoxElements(w.letterBoxes.lines(boxOf(list)),
                           session_->corpus().countingOptions().marksInLetterBox),
        {"addAllLettersItem", "clearAndAddLettersItem", "clearListItem", "showListItem"},
        {u"إضافة كل الحروف إلى القائمة"_s, u"مسح القائمة وإضافة كل الحروف إليها"_s,
         u"مسح القائمة"_s, u"عرض القائمة"_s});
    menu->addSeparator();
    QAction* letterSum = add("letterSumItem", u"تشغيل جمع الحروف"_s);
    letterSum->setCheckable(true);
    letterSum->setChecked(items.sumChecked);
    // Only the summing flag is changed; nothing is redrawn until the next click.
    connect(letterSum, &QAction::toggled, this,
            [this](bool on) { state().letterBoxes.setSumming(on); });
    QAction* resetSum =
        add("resetLetterSumItem", u"إلغاء الجمع السابق    ( نقر مزدوج على شريط المعلومات )"_s);
    connect(resetSum, &QAction::triggered, this, &SortingWindowView::resetLetterSum);
    return menu;
}

void SortingWindowView::showLetterBoxMenu(QListWidget* list, const QPoint& pos) {
    const std::unique_ptr<QMenu> menu = buildLetterBoxMenu(list);
    menu->exec(list->mapToGlobal(pos));
}

} // namespace mizwar::desktop
