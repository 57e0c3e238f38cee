/*
 * Builds the about dialog as a single rich-text label and a centred button that accepts it. The
 * label holds the program heading with its version, followed by the data attribution paragraphs.
 * The version and build date come from the build info helpers and are turned into QString through
 * qs.
 */
#include "app/about_window.h"

#include "app/qt_text.h"
#include "base/build_info.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// The figures are the build's: its version, and in the title the day it was built.
const char16_t* const kAboutHeading =
    u"<h2 align='center'>Mizwar</h2>"
    u"<p align='center'>برنامج للبحث والإحصاء في نص القرآن الكريم - الإصدار %1</p>";

// Each paragraph is marked dir='ltr' so its Latin text keeps its order inside the right-to-left
// window. It is appended after arg() has run on the heading, so any % sign in it stays literal.
const char16_t* const kAbout =
    u"<p dir='ltr'>Quran text: Tanzil Quran Text (Uthmani and Simple, version 1.0.2),"
    u" Copyright (C) 2008-2010 Tanzil.net, Creative Commons Attribution 3.0"
    u" &lt;https://tanzil.net&gt;.</p>"
    u"<p dir='ltr'>Word tags and roots: Quranic Arabic Corpus (morphology 0.4),"
    u" Copyright (C) Kais Dukes, 2011, GNU General Public License"
    u" &lt;https://corpus.quran.com&gt;.</p>"
    u"<p dir='ltr'>Mizwar is free software under the GNU General Public License,"
    u" version 3 or later.</p>";

} // namespace

// %1 in the title takes the version and %2 the build date.
AboutWindow::AboutWindow(QWidget* parent)
    : SecondaryWindow(
          "aboutWindow",
          u"حول البرنامج - الإصدار %1  بتاريـخ  %2"_s.arg(qs(programVersion()), qs(buildDate())),
          parent) {
    auto* text = new QLabel(QString::fromUtf16(kAboutHeading).arg(qs(programVersion())) +
                                QString::fromUtf16(kAbout),
                            this);
    text->setObjectName(u"aboutText"_s);
    text->setWordWrap(true);
    text->setTextFormat(Qt::RichText);
    // The text can be selected and copied, but nothing in it responds to clicks.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* ok = new QPushButton(u"موافق"_s, this);
    ok->setObjectName(u"okButton"_s);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    // A stretch of 1 gives the label all the extra height, so the button keeps its natural size.
    layout->addWidget(text, 1);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    setSizeGripEnabled(false);
    resize(560, 360);
}

} // namespace mizwar::desktop
