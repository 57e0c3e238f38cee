/*
 * Builds the copy menu «نسخ البيانات». CopyCommands adds the kItems actions to the CopyData menu,
 * each tagged with a CopyItem; a trigger re-runs updateItems and then dispatches in run.
 * updateItems also runs whenever the copy menu, the table menu or the information label menu is
 * about to show, so enabling and captions follow the table's current rows and mode. Several copies
 * are headed by a command line from ReproducingCommand, built from the table's recipe and the
 * current corpus and counting options. The object is parented to the frame, which owns it.
 */
#include "output/copy_commands.h"

#include "app/label_line.h"
#include "app/main_frame.h"
#include "app/menu_items.h"
#include "app/qt_text.h"
#include "base/prompts.h"
#include "letterbox/letter_box_command.h"
#include "letterbox/letter_box_view.h"
#include "output/column_copy.h"
#include "output/command_arguments.h"
#include "output/reproducing_command.h"
#include "output/table_export.h"
#include "output/table_recipe_of.h"
#include "output/table_report_text.h"
#include "output/verse_quotations.h"
#include "output/whole_text_export.h"
#include "output/workbook_file.h"
#include "session/session.h"
#include "table/verse_table.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <ctime>
#include <filesystem>
#include <optional>
#include <vector>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// The items of the menu, in its order; the tag says which command each runs.
enum CopyItem {
    // item() indexes items_ by tag minus one, so these values must start at 1 and follow the order
    // of kItems exactly.
    OneByOne = 1,
    LetterBox,
    SelectedGrouped,
    AllGrouped,
    ReportAll,
    ReportAllTexts,
    ReportSelected,
    ReportSelectedTexts,
    Column,
    ExportTable,
    ExportText,
    CopyAsCommand,
};

// Each entry gives the object name, caption, key and the CopyItem tag that run() switches on;
// copyAsCommandItem has no key.
const MenuItemSpec kItems[] = {
    {"copyOneByOneItem", u"نسخ الآيات المحددة آية آية", QKeySequence(Qt::ALT | Qt::Key_F1),
     OneByOne},
    {"copyLetterBoxItem", u"نسخ ما في مربع الحروف", QKeySequence(Qt::ALT | Qt::Key_F2), LetterBox},
    {"copySelectedGroupedItem", u"نسخ الآيات المحددة مجمعة", QKeySequence(Qt::CTRL | Qt::Key_J),
     SelectedGrouped},
    {"copyAllGroupedItem", u"نسخ كل آيات الجدول مجمعة", QKeySequence(Qt::CTRL | Qt::Key_I),
     AllGrouped},
    {"copyTableItem", u"نسخ ما في جدول الآيات دون نص الآية الكريمة",
     QKeySequence(Qt::ALT | Qt::Key_F3), ReportAll},
    {"copyTableWithTextsItem", u"نسخ ما في جدول الآيات مع نص الآية الكريمة",
     QKeySequence(Qt::ALT | Qt::Key_F4), ReportAllTexts},
    {"copySelectedRowsItem", u"نسخ الأسطر المحددة من جدول الآيات دون نص الآية الكريمة",
     QKeySequence(Qt::ALT | Qt::Key_F5), ReportSelected},
    {"copySelectedRowsWithTextsItem", u"نسخ الأسطر المحددة من جدول الآيات مع نص الآية الكريمة",
     QKeySequence(Qt::ALT | Qt::Key_F6), ReportSelectedTexts},
    {"copyColumnItem", u"نسخ العمود رقم ...", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F8),
     Column},
    {"exportTableItem", u"تصدير ما في جدول ( الآيات/السُور ) إلى ملف إكسل",
     QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F9), ExportTable},
    {"exportWholeTextItem", u"تصدير القرآن كاملاً إلى ملف وورد أو ملف نصي",
     QKeySequence(Qt::ALT | Qt::Key_F7), ExportText},
    {"copyAsCommandItem", u"نسخ كأمر", {}, CopyAsCommand},
};

// Captions that follow the mode of the table: (verse mode, surah mode).
struct ModeCaption {
    CopyItem item;
    const char16_t* verses;
    const char16_t* surahs;
};
// updateItems rewrites these captions on each call; items not listed keep their kItems caption in
// both modes.
const ModeCaption kModeCaptions[] = {
    {OneByOne, u"نسخ الآيات المحددة آية آية", u"نسخ السور المحددة سورة سورة"},
    {ReportAll, u"نسخ ما في جدول الآيات دون نص الآية الكريمة", u"نسخ جدول السور"},
    {ReportSelected, u"نسخ الأسطر المحددة من جدول الآيات دون نص الآية الكريمة",
     u"نسخ الأسطر المحددة من جدول السور"},
};

// Holds the copy menu's actions and runs them against the session's table, letter box and corpus;
// the frame is its QObject parent.
class CopyCommands final : public QObject {
public:
    CopyCommands(MainFrame& frame, Session& session, LetterBoxView& letterBox)
        : QObject(&frame), frame_(frame), session_(session), letterBox_(letterBox) {
        QMenu* menu = frame.menu(MainMenu::CopyData);
        items_ = addMenuItems(*menu, kItems);
        for (QAction* item : items_) {
            // The keys work while the menu is closed: the rules are checked again then.
            item->setShortcutContext(Qt::WindowShortcut);
            connect(item, &QAction::triggered, this, [this, item] {
                updateItems();
                // A disabled item ends here silently; the tag stored on the action selects the
                // command.
                if (item->isEnabled())
                    run(static_cast<CopyItem>(menuItemTag(*item)));
            });
        }
        connect(menu, &QMenu::aboutToShow, this, [this] { updateItems(); });
        QMenu* tableMenu = frame.tableMenu();
        // The same CopyAsCommand action is shared with the table menu and the information label
        // menu, so its enabled state and reason hint are the same in all three.
        tableMenu->addAction(item(CopyAsCommand));
        // Tooltips must be visible for the reason hint of «نسخ كأمر» to appear inside the menus.
        tableMenu->setToolTipsVisible(true);
        menu->setToolTipsVisible(true);
        connect(tableMenu, &QMenu::aboutToShow, this, [this] { updateItems(); });
        // The start of the table is the first step of its recipe.
        recordStart(tableRecipeOf(frame), session.table());
        // Sets the initial enabled states before any menu opens or any key is pressed.
        updateItems();
        installInfoLabelMenu();
    }

private:
    VerseTable& table() { return session_.table(); }

    // Precondition: which lies between OneByOne and CopyAsCommand; a value of 0 would index before
    // the vector.
    QAction* item(CopyItem which) const { return items_[static_cast<std::size_t>(which - 1)]; }

    // Example: an empty table disables every item except ExportText; a surah-mode table with rows
    // disables the four verse-only items and shows the surah captions.
    void updateItems() {
        const bool rows = !table().isEmpty();
        const bool verses = table().mode() == TableMode::Verses;
        for (QAction* a : items_)
            a->setEnabled(rows);
        for (CopyItem versesOnly :
             {ReportAllTexts, ReportSelectedTexts, AllGrouped, SelectedGrouped})
            item(versesOnly)->setEnabled(rows && verses);
        QListWidget* box = letterBox_.box();
        // The letter box copy needs rows and also a box that is visible; a null box disables the
        // item.
        item(LetterBox)->setEnabled(rows && box && box->isVisible());
        item(ExportText)->setEnabled(true); // the whole text does not depend on the table
        for (const ModeCaption& c : kModeCaptions)
            item(c.item)->setText(qs(verses ? c.verses : c.surahs));
        // «نسخ كأمر»: only when a command gives the rows; otherwise the reason is its hint.
        const CommandOrReason c = command();
        item(CopyAsCommand)->setEnabled(rows && c.has());
        item(CopyAsCommand)->setToolTip(qs(c.reason));
    }

    // The command that gives the table's rows (with --format and --rows when given).
    CommandOrReason command(std::u16string_view format = {},
                            std::optional<RowSpan> rows = std::nullopt) {
        // The command is rebuilt on every call from the frame's recipe and the current corpus and
        // counting options, so it reflects the settings at that moment.
        return ReproducingCommand(tableRecipeOf(frame_), table(), session_.corpus().options(),
                                  session_.corpus().countingOptions(), format, rows);
    }

    // Most cases put text on the clipboard. ExportTable and ExportText write files instead, and
    // Column shows a notice when its number is rejected.
    void run(CopyItem which) {
        switch (which) {
        case OneByOne:
            copy(CopyVersesOneByOne(table(), session_.corpus(), selectedRowsOf(table())));
            break;
        case LetterBox:
            // Headed by the `letters` command that counts the same text into the same lines.
            copy(withCommandLine(LetterBoxCommand(session_.letterBox(), session_.corpus().options(),
                                                  session_.corpus().countingOptions()),
                                 session_.letterBox().copyText()));
            break;
        case SelectedGrouped:
            copy(CopyVersesGrouped(table(), selectedRowsOf(table())));
            break;
        case AllGrouped:
            copy(CopyVersesGrouped(table(), allRowsOf(table())));
            break;
        case ReportAll:
        case ReportAllTexts:
        case ReportSelected:
        case ReportSelectedTexts: {
            // The four report items reduce to two flags. Example: ReportSelectedTexts gives
            // all=false and texts=true, so it copies the selected rows with their texts, headed by
            // a report-texts command limited to those rows.
            const bool all = which == ReportAll || which == ReportAllTexts;
            const bool texts = which == ReportAllTexts || which == ReportSelectedTexts;
            const RowSpan rows = all ? allRowsOf(table()) : selectedRowsOf(table());
            const std::u16string report =
                CopyTableReport(table(), rows, texts, session_.searchState().lastSearchText,
                                session_.corpus().countingOptions());
            // The command of the report: the same format, and the selected rows.
            copy(withCommandLine(command(texts ? u"report-texts" : u"report",
                                         all ? std::nullopt : std::optional<RowSpan>(rows)),
                                 report));
            break;
        }
        case Column:
            copyColumn();
            break;
        case ExportTable:
            exportTable();
            break;
        case ExportText:
            exportWholeText();
            break;
        case CopyAsCommand:
            copy(command().text());
            break;
        }
    }

    // Every copy goes through CopyText as plain text.
    static void copy(const std::u16string& text) { CopyText(qs(text)); }

    // A cancelled prompt and a number rejected by CopyColumn both show the same notice and return
    // focus to the search box. Example: the answer 3 gives the format column:3.
    void copyColumn() {
        const auto answer = session_.prompts().askText(std::u16string(kColumnNumberPrompt));
        const auto text = answer ? CopyColumn(table(), *answer) : std::nullopt;
        if (!text) {
            session_.prompts().showNotice(std::u16string(kWrongColumnNumber));
            frame_.searchBox()->setFocus();
            return;
        }
        copy(withCommandLine(command(u"column:" + *answer), *text));
    }

    void exportTable() {
        SourceDetails source =
            sourceDetailsNow(session_.corpus().options(), session_.corpus().countingOptions());
        source.searchText = session_.searchState().lastSearchText;
        // The sort label is recorded only when the table is sorted; with kNoSort it stays unset.
        if (table().sortState().column != kNoSort)
            source.sortLabel = std::u16string(table().sortLabel());
        // The workbook records the command that rebuilds the table in the default format.
        source.command = command().text();
        // The item's caption doubles as the dialog title.
        SaveWorkbook(frame_, item(ExportTable)->text(), ExportTableToExcel(table(), source),
                     session_.prompts());
    }

    // The filter the user picked, not the typed extension, decides the kind: the Word filter gives
    // Word and any other filter gives Text. The path and that kind then go to wholeTextPath.
    void exportWholeText() {
        const QString word = u"Word (*.doc)"_s;
        QString filter;
        const QString path = QFileDialog::getSaveFileName(
            &frame_, item(ExportText)->text(), QString(), word + u";;TXT (*.txt)"_s, &filter);
        // An empty path means the dialog was cancelled.
        if (path.isEmpty())
            return;
        const auto file = wholeTextPath(std::filesystem::path(path.toStdString()),
                                        filter == word ? WholeTextKind::Word : WholeTextKind::Text);
        // The export carries its equivalent command line: mizwar-cli export --whole-text, then the
        // corpus arguments, then --out with the file name only, without its folder.
        Arguments arguments{u"mizwar-cli", u"export", u"--whole-text"};
        const Arguments corpus = corpusArguments(session_.corpus().options());
        arguments.insert(arguments.end(), corpus.begin(), corpus.end());
        arguments.insert(arguments.end(), {u"--out", file.filename().u16string()});
        // A returned error is shown as a notice; an empty result means the export succeeded.
        if (const auto error =
                ExportQuranText(session_.corpus(), file, shellCommandText(arguments)))
            session_.prompts().showNotice(*error);
    }

    // The information label's menu: «نسخ» copies its text.
    void installInfoLabelMenu() {
        QLabel* label = frame_.infoLabel();
        // With a custom policy, a right click emits customContextMenuRequested instead of opening
        // Qt's default menu.
        label->setContextMenuPolicy(Qt::CustomContextMenu);
        auto* menu = new QMenu(label);
        menu->setObjectName(u"infoLabelMenu"_s);
        QAction* copyItem = menu->addAction(u"نسخ"_s);
        copyItem->setObjectName(u"copyInfoLabelItem"_s);
        connect(copyItem, &QAction::triggered, this,
                [label] { CopyText(labelTextForCopy(*label)); });
        menu->addAction(item(CopyAsCommand));
        menu->setToolTipsVisible(true);
        connect(menu, &QMenu::aboutToShow, this, [this] { updateItems(); });
        // The click position is mapped to global coordinates because popup expects screen
        // positions.
        connect(label, &QWidget::customContextMenuRequested, menu,
                [label, menu](const QPoint& at) { menu->popup(label->mapToGlobal(at)); });
    }

    MainFrame& frame_;
    Session& session_;
    LetterBoxView& letterBox_;
    std::vector<QAction*> items_;
};

} // namespace

// Uses the clipboard's default mode.
void CopyText(const QString& text) {
    QApplication::clipboard()->setText(text);
}

void installCopyCommands(MainFrame& frame, Session& session, LetterBoxView& letterBox) {
    // The pointer is not kept: the constructor makes the frame its QObject parent, which deletes
    // it.
    new CopyCommands(frame, session, letterBox);
}

} // namespace mizwar::desktop
