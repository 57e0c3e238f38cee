/*
 * Runs the save-to-xlsx flow: a save dialog, the suffix appended when absent, WriteXlsx in the
 * background, then an attempt to open the file with the desktop's default handler. Problems are
 * reported through Prompts.
 */
#include "output/workbook_file.h"

#include "base/prompts.h"
#include "output/sheet_model.h"
#include "output/xlsx_writer.h"
#include "tools/background_work.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

using namespace Qt::StringLiterals;

namespace mizwar::desktop {

namespace {

constexpr std::u16string_view kSavedNotOpened = u"حُفظ الملف ولا يوجد برنامج يفتحه: ";

} // namespace

void SaveWorkbook(QWidget& frozen, const QString& title, const SheetModel& model,
                  Prompts& prompts) {
    QString path = QFileDialog::getSaveFileName(&frozen, title, QString(), u"Excel (*.xlsx)"_s);
    if (path.isEmpty())
        return;
    // The test ignores case, so a name ending in ".XLSX" keeps its own suffix.
    if (!path.endsWith(u".xlsx"_s, Qt::CaseInsensitive))
        path += u".xlsx"_s;
    const std::filesystem::path file(path.toStdString());
    std::optional<std::u16string> error;
    // error stays empty unless WriteXlsx returns one. When finished is false and no error was set,
    // the file is neither opened nor reported.
    const bool finished = RunInBackground(frozen, title, [&] { error = WriteXlsx(model, file); });
    if (error) {
        prompts.showNotice(*error);
        return;
    }
    if (finished && !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        prompts.showNotice(std::u16string(kSavedNotOpened) + path.toStdU16String());
}

} // namespace mizwar::desktop
