#pragma once

#include <QString>

class QWidget;

namespace mizwar {
class Prompts;
struct SheetModel;
} // namespace mizwar

namespace mizwar::desktop {

// The spreadsheet commands' last part: asks where to save («Excel (*.xlsx)», the suffix added
// when missing), writes the workbook off the UI thread under the gauge with «إيقاف» (`frozen`
// takes no input meanwhile), then opens it; a file that cannot be written is said in one sentence
// and the old one is kept, and when nothing opens the file its path is said.
void SaveWorkbook(QWidget& frozen, const QString& title, const SheetModel& model, Prompts& prompts);

} // namespace mizwar::desktop
