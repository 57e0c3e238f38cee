/*
 * Makes the display box read-only and gives it a context menu that is rebuilt at each opening.
 * Three actions are made once on the frame and kept from one opening to the next: two checkable
 * surah options, which push their states to the table view, and a select-all action on Ctrl+Q. The
 * menu itself lives on the stack of the `customContextMenuRequested` handler. It is built from the
 * session's table mode and root search state. It borrows actions that other installers put on the
 * box, found by object name, and adds general-form and copy items that last only as long as that
 * menu.
 */
#include "table/display_box_menu.h"

#include "app/main_frame.h"
#include "search/search_options.h"
#include "session/session.h"
#include "table/verse_table.h"
#include "table/verse_table_view.h"

#include <QAction>
#include <QMenu>
#include <QTextCursor>
#include <QTextEdit>
#include <memory>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// The object name lets `findChild` and other code find the action; the parent given here owns it.
QAction* namedAction(QObject* parent, const char* name, const QString& caption) {
    auto* action = new QAction(caption, parent);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// The selection holds more than nothing or a single space.
bool hasUsableSelection(const QTextEdit& box) {
    // A selection made of one space counts as no selection, so the sorting items and the
    // general-form item stay disabled over it.
    const QString selected = box.textCursor().selectedText();
    return !selected.isEmpty() && selected != u" "_s;
}

} // namespace

void installDisplayBoxMenu(MainFrame& frame, Session& session, VerseTableView& table,
                           std::function<void()> generalForm) {
    QTextEdit* box = frame.displayBox();
    // The box shows the current row; it is read, selected and copied, never typed into.
    box->setReadOnly(true);
    // Without the editable flag, mouse and keyboard selection still work, so text can be selected
    // and copied out of the box.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    // The items that stay from one opening to the next: the two surah options keep their check
    // marks, and Ctrl+Q selects all while the menu is closed.
    QAction* surahItem =
        namedAction(&frame, "surahInDisplayBoxItem", u"السماح بعرض السُورة المحددة في مربع العرض"_s);
    surahItem->setCheckable(true);
    // The check marks start from the session's table options; after that only a trigger passes a
    // change on to the table.
    surahItem->setChecked(session.table().options().surahInDisplayBox);
    QAction* numbers = namedAction(&frame, "verseNumbersInDisplayBoxItem",
                                   u"عرض أرقام الآيات في مربع العرض (خاص بالسور)"_s);
    numbers->setCheckable(true);
    numbers->setChecked(session.table().options().verseNumbersInDisplayBox);
    // Both options go to the table together whenever either is toggled, so the table always gets
    // the pair as the menu shows it.
    const auto surahOptionsChanged = [surahItem, numbers, &table] {
        table.setSurahDisplay(surahItem->isChecked(), numbers->isChecked());
    };
    QObject::connect(surahItem, &QAction::triggered, &frame, surahOptionsChanged);
    QObject::connect(numbers, &QAction::triggered, &frame, surahOptionsChanged);

    QAction* selectAll = namedAction(&frame, "selectAllItem", u"تحديد كل النص"_s);
    selectAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The shortcut fires only while focus is in the box or its children, which is why the action
    // is also added to the box.
    selectAll->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    box->addAction(selectAll);
    // On an empty document Ctrl+Q does nothing.
    QObject::connect(selectAll, &QAction::triggered, box, [box] {
        if (!box->document()->isEmpty())
            box->selectAll();
    });

    // The custom policy replaces `QTextEdit`'s standard menu with the one built in the handler
    // below.
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        box, &QTextEdit::customContextMenuRequested, &frame,
        [&session, box, surahItem, numbers, selectAll, generalForm](QPoint pos) {
            // The table mode, the root search state and the selection are read afresh at each
            // opening, so captions and enabled states follow the session as it is now.
            const bool surahs = session.table().mode() == TableMode::Surahs;
            const bool rootState = session.searchOptions().rootSearchState();
            const bool selection = hasUsableSelection(*box);
            // `exec` blocks until the menu closes. Actions created with the menu as parent are
            // destroyed with it; actions owned by the frame or the box are only detached.
            QMenu menu(box);
            menu.setObjectName(u"displayBoxMenu"_s);
            menu.setLayoutDirection(Qt::RightToLeft);

            // «تفعيل الترتيب الرقمي», the numeric order switch of the statements,
            // heads the menu when it exists.
            if (QAction* order = box->findChild<QAction*>(u"numericOrderItem"_s)) {
                menu.addAction(order);
                menu.addSeparator();
            }
            // The two surah options appear only in surah mode.
            if (surahs) {
                menu.addAction(surahItem);
                menu.addAction(numbers);
            }
            menu.addSeparator();
            // The sorting of the selected text: the items the sorting window put
            // on the box, with this opening's caption and state; disabled while
            // there are none.
            const auto sortItem = [&menu, box, selection](const QString& name,
                                                          const QString& caption) {
                // Before the sorting window's installer has put its action on the box, a disabled
                // item with the same caption, owned by this menu, takes its place.
                QAction* item = box->findChild<QAction*>(name);
                if (!item) {
                    item = menu.addAction(caption);
                    item->setObjectName(name);
                    item->setEnabled(false);
                    return;
                }
                item->setText(caption);
                // The borrowed action is retitled at each opening and enabled only over a usable
                // selection.
                item->setEnabled(selection);
                menu.addAction(item);
            };
            // In the root search state the caption reads «فرز جذور وحروف النص المحدد», otherwise
            // «فرز كلمات وحروف النص المحدد».
            sortItem(u"sortSelectionWordsItem"_s,
                     u"فرز "_s + (rootState ? u"جذور"_s : u"كلمات"_s) + u" وحروف النص المحدد"_s);
            sortItem(u"sortSelectionLettersItem"_s, u"فرز مفصل لحروف النص المحدد"_s);
            // The same-root sorting is offered only in the root search state.
            if (rootState)
                sortItem(u"sortSameRootWordsItem"_s,
                         u"فرز الكلمات التي من نفس جذر الكلمات المحددة"_s);
            // This item is shown for any selection, even a single space, but it is enabled only
            // over a usable one. It is not shown without a `generalForm` callback.
            if (!rootState && box->textCursor().hasSelection() && generalForm) {
                QAction* general = menu.addAction(u"تحويل النص المحدد إلى صيغة عامة"_s);
                general->setObjectName(u"generalFormItem"_s);
                general->setEnabled(selection);
                QObject::connect(general, &QAction::triggered, &menu, generalForm);
            }
            menu.addSeparator();
            QAction* copy = menu.addAction(u"نسخ"_s);
            copy->setObjectName(u"copyItem"_s);
            // Copy checks only `hasSelection`, so a selected lone space can still be copied.
            copy->setEnabled(box->textCursor().hasSelection());
            QObject::connect(copy, &QAction::triggered, box, &QTextEdit::copy);
            // Select-all is disabled while the menu is open over an empty box. It is enabled again
            // once `exec` returns, so the Ctrl+Q shortcut keeps working between openings.
            selectAll->setEnabled(!box->document()->isEmpty());
            menu.addAction(selectAll);
            menu.exec(box->mapToGlobal(pos));
            selectAll->setEnabled(true);
        });
}

} // namespace mizwar::desktop
