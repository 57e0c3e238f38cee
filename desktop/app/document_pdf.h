#pragma once

#include <QByteArray>
#include <QString>

namespace mizwar::desktop {

// A Markdown text rendered as a PDF document of A4 pages, right to left, in the Amiri font (which
// the PDF embeds), with page numbers; code blocks stay left to right. The PDF's title is the text
// of the first "# " heading, which viewers show in their title bar.
QByteArray markdownToPdf(const QString& markdown);

// The Markdown source of a carried document, as built into the program ("manual.md",
// "roots-rules.md"); empty when there is none of that name.
QString carriedMarkdown(const QString& name);

} // namespace mizwar::desktop
