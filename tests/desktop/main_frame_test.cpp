// The main window frame and the secondary windows, built offscreen.

#include "app/category_panel.h"
#include "app/category_panel_group.h"
#include "app/main_frame.h"
#include "app/secondary_window.h"
#include "app/window_set.h"
#include "table/distinctive_words_chooser_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

using namespace Qt::StringLiterals;
using mizwar::desktop::CategoryPanel;
using mizwar::desktop::MainFrame;
using mizwar::desktop::MainMenu;
using mizwar::desktop::SecondaryWindow;
using mizwar::desktop::WindowSet;

class MainFrameTest : public QObject {
    Q_OBJECT

private slots:
    void namedWidgetsExist() {
        MainFrame frame;
        QCOMPARE(frame.objectName(), u"TForm1"_s);
        QCOMPARE(frame.windowTitle(), u"Mizwar"_s);
        QCOMPARE(frame.layoutDirection(), Qt::RightToLeft);
        QCOMPARE(frame.findChild<QLineEdit*>(u"Edit1"_s), frame.searchBox());
        QCOMPARE(frame.findChild<QTextEdit*>(u"RichEdit1"_s), frame.displayBox());
        QCOMPARE(frame.findChild<QTextEdit*>(u"RichEdit3"_s), frame.smallDisplayBox());
        QCOMPARE(frame.findChild<QTableView*>(u"StringGrid1"_s), frame.verseTable());
        QCOMPARE(frame.findChild<QLabel*>(u"Label2"_s), frame.infoLabel());
        QCOMPARE(frame.findChild<QProgressBar*>(u"Gauge1"_s), frame.gauge());
        QVERIFY(frame.findChild<QWidget*>(u"CategoryPanelGroup1"_s) != nullptr);
        QVERIFY(frame.verseTable()->model() != nullptr);
        QCOMPARE(frame.verseTable()->model()->rowCount(), 0);
        QCOMPARE(frame.displayBox()->font().family(), u"Amiri Quran"_s);
    }

    void buttonsCarryTheirCaptions() {
        MainFrame frame;
        const QString captions[] = {
            u"بحث\nEnter"_s,        u"عرض السور\nF4"_s,        u"عرض الآيات\nF3"_s,
            u"الانتقال لآية\nF5"_s, u"فصل الواو\nF2"_s,        u">"_s,
            u"إحصاء الجذور\nF1"_s,  u"عرض الكلمات\nAlt + S"_s,
        };
        for (int n = 1; n <= 8; ++n) {
            auto* button = frame.findChild<QPushButton*>(u"BitBtn"_s + QString::number(n));
            QVERIFY2(button, qPrintable(QString::number(n)));
            QCOMPARE(button, frame.button(n));
            QCOMPARE(button->text(), captions[n - 1]);
        }
    }

    void toggleButtonHidesTheOthersAndBringsThemBack() {
        MainFrame frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QTest::mouseClick(frame.button(6), Qt::LeftButton);
        QVERIFY(frame.buttonsHidden());
        QCOMPARE(frame.button(6)->text(), u"<"_s);
        for (int n : {1, 2, 3, 4, 5, 7, 8})
            QVERIFY2(!frame.button(n)->isVisible(), qPrintable(QString::number(n)));
        QVERIFY(frame.button(6)->isVisible());
        QTest::mouseClick(frame.button(6), Qt::LeftButton);
        QCOMPARE(frame.button(6)->text(), u">"_s);
        for (int n = 1; n <= 8; ++n)
            QVERIFY(frame.button(n)->isVisible());
    }

    void categoryPanelsStartCollapsedWithTheirCaptions() {
        MainFrame frame;
        const QString captions[] = {u"خيارات الإحصاء"_s, u"مربع الحروف"_s,
                                    u"خيارات البحث"_s,   u"أرشيف مربع البحث"_s,
                                    u"بيانات"_s,         u"الفرز بين كلمتين في المصحف"_s};
        for (int n = 1; n <= 6; ++n) {
            auto* panel = frame.findChild<CategoryPanel*>(u"CategoryPanel"_s + QString::number(n));
            QVERIFY(panel);
            QCOMPARE(panel, frame.categoryPanel(n));
            QCOMPARE(panel->caption(), captions[n - 1]);
            QVERIFY(panel->isCollapsed());
        }
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // The statistics options belong to the root state, off at start.
        QVERIFY(!frame.categoryPanel(1)->isVisible());
        QVERIFY(frame.categoryPanel(3)->isVisible());
        QVERIFY(!frame.categoryPanel(3)->body()->isVisible());

        int expandedSignals = 0;
        connect(frame.categoryPanel(5), &CategoryPanel::expanded, this, [&] { ++expandedSignals; });
        QTest::mouseClick(frame.categoryPanel(5)->captionBar(), Qt::LeftButton);
        QVERIFY(!frame.categoryPanel(5)->isCollapsed());
        QVERIFY(frame.categoryPanel(5)->body()->isVisible());
        QCOMPARE(expandedSignals, 1);
        QTest::mouseClick(frame.categoryPanel(5)->captionBar(), Qt::LeftButton);
        QVERIFY(frame.categoryPanel(5)->isCollapsed());
    }

    void optionsColumnStandsOnEitherSide() {
        MainFrame frame;
        frame.resize(1280, 800);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        const auto columnX = [&] { return frame.optionsColumn()->mapTo(&frame, QPoint(0, 0)).x(); };
        const auto tableX = [&] { return frame.verseTable()->mapTo(&frame, QPoint(0, 0)).x(); };
        QVERIFY(frame.optionsColumnOnLeft());
        QVERIFY(columnX() < tableX());
        frame.setOptionsColumnOnLeft(false);
        QApplication::processEvents();
        QVERIFY(columnX() > tableX());
        // The search box stands at the reading edge, right of the buttons.
        QVERIFY(frame.searchBox()->mapTo(&frame, QPoint(0, 0)).x() >
                frame.button(4)->mapTo(&frame, QPoint(0, 0)).x());
    }

    void menuBarHoldsTheMainMenus() {
        MainFrame frame;
        const QList<QAction*> bar = frame.menuBar()->actions();
        QStringList names;
        for (QAction* action : bar)
            names << action->menu()->objectName();
        QCOMPARE(names, (QStringList{u"N8"_s, u"N7"_s, u"N44"_s, u"N395"_s, u"N37"_s,
                                     u"ToolsMenu"_s, u"HelpMenu"_s}));
        QCOMPARE(frame.menu(MainMenu::CopyData)->title(), u"نسخ البيانات"_s);
        QCOMPARE(frame.menu(MainMenu::Rendering)->title(), u"اختيار الرسم القرآني"_s);
        QVERIFY(!frame.menu(MainMenu::LinguisticStatistics)->menuAction()->isVisible());
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QCOMPARE(frame.menu(MainMenu::WordStatistics)->title(), u"إحصاء الكلمات والحروف    "_s);
    }

    void secondaryWindowsAreCreatedOnceInOrder() {
        MainFrame frame;
        WindowSet windows(frame);
        struct Expected {
            const char* className;
            QString caption;
        };
        const Expected expected[] = {
            {"sortingWindow", u"فرز الكلمات والحروف"_s},
            {"TBase", u"أنظمة التعداد التسعة - إيجاد الدور للقسمة العشرية"_s},
            {"TForm4", u"قائمة الحركات والحروف والكلمات والجذور والعبارات (العناصر)"_s},
            {"TForm2", u"اختيار"_s},
            {"TForm5", u"دفـتـر الملاحـظـات"_s},
            {"TForm6", u"تحليل عدد طبيعي"_s},
            {"TForm8", u"اختيار الآيات"_s},
            {"TForm9", u"جـدول الشيفرات"_s},
            {"Tclavie", u"   لـوحـة الـمـفـاتـيـح"_s},
            {"TFormunit", u"تجميع جدول الآيات على شكل سُور"_s},
            {"Tkaimat_jodour", u"قـائـمـة كل الـرمـوز اللغوية في البرنامج   عدد الرموز 599"_s},
            {"TForm10", u"Mizwar"_s},
            {"TForm12", u"  تأكيد"_s},
            {"TForm13", u"قائمة الآيات المحفوظة في الجهاز"_s},
            {"TForm14", u"الترتيب الرقمي للآيات باستخدام الشيفرة"_s},
            {"TForm15", u"إحصاء نص مكتوب أو منسوخ"_s},
            {"Tidkhal", u"  مربع الإدخال"_s},
            {"Tidkhal2", u"  مربع الإدخال"_s},
            {"TIkhtiayr_soar_2", u"اختر سُورة"_s},
            {"TIkhtiyar_Souar", u"اختيار السور"_s},
            {"TIhsaa", u"إحصائيات الـجـدول"_s},
            {"Ttikrar_atikrar", u"تكرار التكرار"_s},
            {"Tbayna_alayate", u"بين الآيات"_s},
            {"Tnasaih_sarii3a", u"معلومات سريعة لتشغيل البرنامج"_s},
            {"TIkhtiayr_soar_2", u"اختر سُورة"_s},
            {"TForm11", u"تـنسيقات وألوان"_s},
            {"TAlwan_jodour", u"ألوان الجذور"_s},
            {"Tmo9raana", u"الـمـقـارنـة"_s},
            {"Tpropose", u"حول البرنامج - الإصدار 4.4.3  بتاريـخ  2021/07/18"_s},
        };
        QCOMPARE(windows.windows().size(), std::size(expected));
        for (std::size_t i = 0; i < std::size(expected); ++i) {
            SecondaryWindow* window = windows.windows()[i];
            QCOMPARE(window->objectName(), QString::fromLatin1(expected[i].className));
            QCOMPARE(window->windowTitle(), expected[i].caption);
            QVERIFY(window->isWindow());
            QVERIFY(!window->isVisible());
            QCOMPARE(window->layoutDirection(), Qt::RightToLeft);
        }
        // Of the two distinctive-words choosers the later one is in use.
        QCOMPARE(windows.find(u"TIkhtiayr_soar_2"_s), windows.windows()[24]);
        QCOMPARE(static_cast<SecondaryWindow*>(
                     &windows.window<mizwar::desktop::DistinctiveWordsChooserView>()),
                 windows.windows()[24]);
        QCOMPARE(windows.find(u"NoSuchWindow"_s), nullptr);
    }

    void storedGeometryDefaults() {
        MainFrame frame;
        WindowSet windows(frame);
        struct Expected {
            const char* className;
            const char* section;
            int h, w, t, l;
        };
        const Expected expected[] = {
            {"TForm2", "F2", 800, 400, 30, 100},
            {"sortingWindow", "F3", 800, 800, 30, 100},
            {"TForm4", "F4", 800, 500, 30, 100},
            {"TForm8", "F8", 800, 690, 30, 100},
            {"TForm9", "F9", 800, 350, 30, 100},
            {"TForm13", "F13", 800, 300, 30, 100},
            {"Tkaimat_jodour", "KJ", 760, 850, 30, 100},
            {"TFormunit", "FU", 800, 850, 30, 100},
            {"Ttikrar_atikrar", "TT", 800, 700, 30, 100},
            {"TIkhtiayr_soar_2", "IS2", 800, 300, 30, 100},
            {"TIhsaa", "IH", 800, 800, 30, 100},
        };
        int withGeometry = 0;
        for (SecondaryWindow* window : windows.windows())
            withGeometry += window->storedGeometry().has_value();
        // Eleven sections, and both distinctive-words choosers read IS2.
        QCOMPARE(withGeometry, 12);
        for (const Expected& e : expected) {
            SecondaryWindow* window = windows.find(QString::fromLatin1(e.className));
            QVERIFY2(window, e.className);
            QVERIFY(window->storedGeometry().has_value());
            QCOMPARE(QString::fromLatin1(window->storedGeometry()->section),
                     QString::fromLatin1(e.section));
            QCOMPARE(window->geometry(), QRect(e.l, e.t, e.w, e.h));
        }
    }
};

QTEST_MAIN(MainFrameTest)
#include "main_frame_test.moc"
