#pragma once

#include <QString>

namespace mizwar {
class Session;
}

namespace mizwar::desktop {

class LetterBoxView;
class MainFrame;

// `CopyText`: puts the text on the system clipboard as Unicode text.
void CopyText(const QString& text);

// The menu «نسخ البيانات» (copy the verses, the table's reports and a column, export the table
// as a workbook and the whole text as a file), its keys and enabling rules, and the information
// label's own menu «نسخ».
void installCopyCommands(MainFrame& frame, Session& session, LetterBoxView& letterBox);

} // namespace mizwar::desktop
