#include "app/document_pdf.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCharFormat>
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

bool arabic(QChar c) {
    return c.unicode() >= 0x0600 && c.unicode() <= 0x06FF;
}

// The Arabic words of a code block ("mizwar-cli search "قل هو الله أحد"") in the Amiri font, so
// that they are joined: the fixed-pitch font of the block draws its letters apart.
void joinArabicInCode(QTextCursor& cursor, const QTextBlock& block) {
    const QString text = block.text();
    QTextCharFormat amiri;
    amiri.setFontFamilies({QStringLiteral("Amiri")});
    qsizetype i = 0;
    while (i < text.size()) {
        if (!arabic(text[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        // A run of Arabic words, with the spaces between them.
        for (qsizetype j = i; j < text.size() && (arabic(text[j]) || text[j] == u' '); ++j)
            if (arabic(text[j]))
                end = j + 1;
        cursor.setPosition(block.position() + int(i));
        cursor.setPosition(block.position() + int(end), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(amiri);
        i = end;
    }
}

// The inline code of a right-to-left paragraph ("mizwar-cli --help", "~/.local/share/mizwar")
// read as one left-to-right run: each is put between the isolate marks U+2066 and U+2069, so
// that its signs and slashes are not reordered with the Arabic around it.
void isolateInlineCode(QTextCursor& cursor, const QTextBlock& block) {
    QList<std::pair<int, int>> spans; // position and length, in document order
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.isValid() && fragment.charFormat().fontFixedPitch())
            spans.append({fragment.position(), fragment.length()});
    }
    // From the end, so that the positions before stay valid.
    for (auto span = spans.crbegin(); span != spans.crend(); ++span) {
        cursor.setPosition(span->first + span->second);
        cursor.insertText(QString(QChar(0x2069)));
        cursor.setPosition(span->first);
        cursor.insertText(QString(QChar(0x2066)));
    }
}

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
        if (code)
            joinArabicInCode(cursor, block);
        else
            isolateInlineCode(cursor, block);
        cursor.setPosition(block.position());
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
