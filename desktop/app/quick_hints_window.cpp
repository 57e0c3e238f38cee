/*
 * Builds the quick-hints window: the fixed hint lines as a read-only plain text, laid out right to
 * left in a font four points larger, filling the window, which is maximised.
 */
#include "app/quick_hints_window.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// One hint a line, the Arabic first so that every line reads from the right. Only what this
// version does is named.
const char16_t* const kHints =
    u"- البحث : اكتب الحرف أو الكلمة أو العبارة أو الحركة في مربع البحث ثم اضغط Enter\n"
    u"- البحث في الآيات أو السور المعروضة في الجدول فقط : Ctrl + Enter\n"
    u"- البحث في مربع العرض عن نص مربع البحث : Shift + F\n"
    u"- البحث عن عبارة ذات رقم معين في جدول الآيات : Ctrl + U\n"
    u"- دمج واو العطف أو فصلها : F2\n"
    u"- عرض الآيات : F3\n"
    u"- عرض السور : F4\n"
    u"- الانتقال لآية : F5\n"
    u"- الانتقال إلى مربع البحث وتحديد ما فيه : +\n"
    u"- شيفرة الحروف : Ctrl + B\n"
    u"- تحديد كل نص مربع العرض : Ctrl + Q\n"
    u"- الانتقال إلى سطر أو آية معينة : نقر مزدوج على الجدول\n"
    u"- الخيارات الممكنة : زر الفأرة الأيمن على مربع البحث أو جدول الآيات أو مربع العرض\n"
    u"- كتيب تشغيل البرنامج : Ctrl + K\n"
    u"- قواعد الإحصاء بالجذور والمتعلقات : Ctrl + S\n"
    u"- الحاسبة : Ctrl + Alt + E\n";

} // namespace

QuickHintsWindow::QuickHintsWindow(QWidget* parent)
    : SecondaryWindow("quickHintsWindow", u"معلومات سريعة لتشغيل البرنامج"_s, parent) {
    auto* text = new QPlainTextEdit(this);
    text->setObjectName(u"hintsText"_s);
    text->setReadOnly(true);
    // Every line from the right edge, whatever its first character.
    QTextOption option = text->document()->defaultTextOption();
    // The direction is set on the document's default option, so it holds for each paragraph and
    // not only for the widget around it.
    option.setTextDirection(Qt::RightToLeft);
    // AlignAbsolute keeps Right meaning the right edge; without it, under the right-to-left layout
    // set below, Qt would take AlignRight as the left edge.
    option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    text->document()->setDefaultTextOption(option);
    text->setLayoutDirection(Qt::RightToLeft);
    // The text is set after the option, so every hint line is laid out with it.
    text->setPlainText(QString::fromUtf16(kHints));
    QFont font = text->font();
    font.setPointSize(font.pointSize() + 4);
    text->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    // Set before the window is first shown, so it opens maximised.
    setWindowState(Qt::WindowMaximized);
}

} // namespace mizwar::desktop
