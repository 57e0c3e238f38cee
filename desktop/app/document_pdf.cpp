#include "app/document_pdf.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

// The documents' resource lives in the static desktop library; naming it here keeps the linker
// from leaving it out. Q_INIT_RESOURCE must stand outside any namespace.
static void initDocumentResources() {
    Q_INIT_RESOURCE(documents);
}

namespace mizwar::desktop {

namespace {

// Every block reads from the right, except the code blocks (commands and their output), which
// read from the left; tables put their first column on the right.
void setDirections(QTextDocument& document) {
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        cursor.setPosition(block.position());
        QTextBlockFormat format = block.blockFormat();
        const bool code = format.hasProperty(QTextFormat::BlockCodeFence);
        format.setLayoutDirection(code ? Qt::LeftToRight : Qt::RightToLeft);
        if (!code && format.alignment() == Qt::AlignLeft)
            format.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
        cursor.setBlockFormat(format);
        if (QTextTable* table = cursor.currentTable()) {
            QTextTableFormat tableFormat = table->format();
            if (tableFormat.layoutDirection() != Qt::RightToLeft) {
                tableFormat.setLayoutDirection(Qt::RightToLeft);
                tableFormat.setCellPadding(4);
                tableFormat.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                table->setFormat(tableFormat);
            }
        }
    }
}

QString firstHeading(const QString& markdown) {
    for (QStringView line : QStringView(markdown).split(u'\n'))
        if (line.startsWith(u"# "))
            return line.mid(2).trimmed().toString();
    return {};
}

} // namespace

QByteArray markdownToPdf(const QString& markdown) {
    QTextDocument document;
    QFont font(QStringLiteral("Amiri"));
    font.setPointSizeF(13);
    document.setDefaultFont(font);
    document.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    setDirections(document);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(firstHeading(markdown));
    writer.setCreator(QStringLiteral("Mizwar"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
    document.print(&writer);
    return bytes;
}

QString carriedMarkdown(const QString& name) {
    initDocumentResources();
    QFile file(QStringLiteral(":/documents/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace mizwar::desktop
