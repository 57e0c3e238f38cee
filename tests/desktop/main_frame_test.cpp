// The main window frame and the secondary windows, built offscreen.

#include "app/category_panel.h"
#include "app/category_panel_group.h"
#include "app/main_frame.h"
#include "app/secondary_window.h"
#include "app/window_set.h"
#include "support/build_info_text.h"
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
using mizwar::MainButton;
using mizwar::desktop::CategoryPanel;
using mizwar::desktop::MainFrame;
using mizwar::desktop::MainMenu;
using mizwar::desktop::OptionsPanel;
using mizwar::desktop::SecondaryWindow;
using mizwar::desktop::WindowSet;

// Each slot builds its own MainFrame on the stack, so no state carries over between tests.
class MainFrameTest : public QObject {
    Q_OBJECT

private slots:
    // Each object name is checked against its accessor, so a lookup by name and the accessor reach
    // the same widget. The table model already exists with no rows before any session is attached.
    void namedWidgetsExist() {
        MainFrame frame;
        QCOMPARE(frame.objectName(), u"mainWindow"_s);
        QCOMPARE(frame.windowTitle(), u"Mizwar"_s);
        QCOMPARE(frame.layoutDirection(), Qt::RightToLeft);
        QCOMPARE(frame.findChild<QLineEdit*>(u"searchBox"_s), frame.searchBox());
        QCOMPARE(frame.findChild<QTextEdit*>(u"displayBox"_s), frame.displayBox());
        QCOMPARE(frame.findChild<QTextEdit*>(u"smallDisplayBox"_s), frame.smallDisplayBox());
        QCOMPARE(frame.findChild<QTableView*>(u"verseTable"_s), frame.verseTable());
        QCOMPARE(frame.findChild<QLabel*>(u"infoLabel"_s), frame.infoLabel());
        QCOMPARE(frame.findChild<QProgressBar*>(u"progressGauge"_s), frame.gauge());
        QVERIFY(frame.findChild<QWidget*>(u"optionsColumn"_s) != nullptr);
        QVERIFY(frame.verseTable()->model() != nullptr);
        QCOMPARE(frame.verseTable()->model()->rowCount(), 0);
        QCOMPARE(frame.displayBox()->font().family(), u"Amiri Quran"_s);
    }

    void buttonsCarryTheirCaptions() {
        MainFrame frame;
        // Each entry pairs a button id with its object name and its caption. Most captions give
        // the shortcut after a line break; the toggle shows only an arrow.
        const struct {
            MainButton which;
            const char* name;
            QString caption;
        } buttons[] = {
            {MainButton::Search, "searchButton", u"بحث\nEnter"_s},
            {MainButton::AllSurahs, "allSurahsButton", u"عرض السور\nF4"_s},
            {MainButton::AllVerses, "allVersesButton", u"عرض الآيات\nF3"_s},
            {MainButton::GoTo, "goToButton", u"الانتقال لآية\nF5"_s},
            {MainButton::Waw, "wawButton", u"فصل الواو\nF2"_s},
            {MainButton::ButtonsToggle, "buttonsToggle", u">"_s},
            {MainButton::RootState, "rootStateButton", u"إحصاء الجذور\nF1"_s},
            {MainButton::AllWords, "allWordsButton", u"عرض الكلمات\nAlt + S"_s},
        };
        for (const auto& b : buttons) {
            auto* button = frame.findChild<QPushButton*>(QString::fromLatin1(b.name));
            // The button's name is passed to QVERIFY2 so that a failure says which button was
            // missing.
            QVERIFY2(button, b.name);
            QCOMPARE(button, frame.button(b.which));
            QCOMPARE(button->text(), b.caption);
        }
    }

    void toggleButtonHidesTheOthersAndBringsThemBack() {
        MainFrame frame;
        // The frame is shown first because a widget in an unshown window is never visible, and the
        // hidden checks below would then pass for the wrong reason.
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QTest::mouseClick(frame.button(MainButton::ButtonsToggle), Qt::LeftButton);
        QVERIFY(frame.buttonsHidden());
        QCOMPARE(frame.button(MainButton::ButtonsToggle)->text(), u"<"_s);
        // Casting the index to MainButton assumes the enum values run without gaps from 0 to
        // kMainButtonCount - 1.
        for (std::size_t i = 0; i < mizwar::kMainButtonCount; ++i) {
            if (MainButton(i) != MainButton::ButtonsToggle)
                QVERIFY2(!frame.button(MainButton(i))->isVisible(), qPrintable(QString::number(i)));
        }
        QVERIFY(frame.button(MainButton::ButtonsToggle)->isVisible());
        QTest::mouseClick(frame.button(MainButton::ButtonsToggle), Qt::LeftButton);
        QCOMPARE(frame.button(MainButton::ButtonsToggle)->text(), u">"_s);
        for (std::size_t i = 0; i < mizwar::kMainButtonCount; ++i)
            QVERIFY(frame.button(MainButton(i))->isVisible());
    }

    void categoryPanelsStartCollapsedWithTheirCaptions() {
        MainFrame frame;
        const struct {
            OptionsPanel which;
            const char* name;
            QString caption;
        } panels[] = {
            {OptionsPanel::Statistics, "statisticsOptionsPanel", u"خيارات الإحصاء"_s},
            {OptionsPanel::LetterBox, "letterBoxPanel", u"مربع الحروف"_s},
            {OptionsPanel::SearchOptions, "searchOptionsPanel", u"خيارات البحث"_s},
            {OptionsPanel::SearchArchive, "searchArchivePanel", u"أرشيف مربع البحث"_s},
            {OptionsPanel::Statements, "statementsPanel", u"بيانات"_s},
            {OptionsPanel::SortBetweenWords, "sortBetweenWordsPanel",
             u"الفرز بين كلمتين في المصحف"_s},
        };
        for (const auto& p : panels) {
            auto* panel = frame.findChild<CategoryPanel*>(QString::fromLatin1(p.name));
            QVERIFY2(panel, p.name);
            QCOMPARE(panel, frame.categoryPanel(p.which));
            QCOMPARE(panel->caption(), p.caption);
            // All panels are collapsed before the window is shown.
            QVERIFY(panel->isCollapsed());
        }
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // The statistics options belong to the root state, off at start.
        QVERIFY(!frame.categoryPanel(OptionsPanel::Statistics)->isVisible());
        QVERIFY(frame.categoryPanel(OptionsPanel::SearchOptions)->isVisible());
        // Collapsing hides only the body: the panel's own caption bar stays visible.
        QVERIFY(!frame.categoryPanel(OptionsPanel::SearchOptions)->body()->isVisible());

        // The counter shows that one click to expand emits expanded exactly once.
        int expandedSignals = 0;
        connect(frame.categoryPanel(OptionsPanel::Statements), &CategoryPanel::expanded, this,
                [&] { ++expandedSignals; });
        QTest::mouseClick(frame.categoryPanel(OptionsPanel::Statements)->captionBar(),
                          Qt::LeftButton);
        QVERIFY(!frame.categoryPanel(OptionsPanel::Statements)->isCollapsed());
        QVERIFY(frame.categoryPanel(OptionsPanel::Statements)->body()->isVisible());
        QCOMPARE(expandedSignals, 1);
        QTest::mouseClick(frame.categoryPanel(OptionsPanel::Statements)->captionBar(),
                          Qt::LeftButton);
        QVERIFY(frame.categoryPanel(OptionsPanel::Statements)->isCollapsed());
    }

    void optionsColumnStandsOnEitherSide() {
        MainFrame frame;
        frame.resize(1280, 800);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // Both positions are mapped into frame coordinates, so the two x values can be compared
        // directly.
        const auto columnX = [&] { return frame.optionsColumn()->mapTo(&frame, QPoint(0, 0)).x(); };
        const auto tableX = [&] { return frame.verseTable()->mapTo(&frame, QPoint(0, 0)).x(); };
        QVERIFY(frame.optionsColumnOnLeft());
        QVERIFY(columnX() < tableX());
        frame.setOptionsColumnOnLeft(false);
        // Pending events are processed so the layout moves the column before it is measured again.
        QApplication::processEvents();
        QVERIFY(columnX() > tableX());
        // The search box stands at the reading edge, right of the buttons.
        QVERIFY(frame.searchBox()->mapTo(&frame, QPoint(0, 0)).x() >
                frame.button(MainButton::GoTo)->mapTo(&frame, QPoint(0, 0)).x());
    }

    void menuBarHoldsTheMainMenus() {
        MainFrame frame;
        const QList<QAction*> bar = frame.menuBar()->actions();
        QStringList names;
        for (QAction* action : bar)
            names << action->menu()->objectName();
        // The order of the menu bar's actions is checked through the object names of their menus.
        QCOMPARE(names, (QStringList{u"verseStatisticsMenu"_s, u"wordStatisticsMenu"_s,
                                     u"renderingMenu"_s, u"linguisticStatisticsMenu"_s,
                                     u"copyDataMenu"_s, u"toolsMenu"_s, u"helpMenu"_s}));
        QCOMPARE(frame.menu(MainMenu::CopyData)->title(), u"نسخ البيانات"_s);
        QCOMPARE(frame.menu(MainMenu::Rendering)->title(), u"اختيار الرسم القرآني"_s);
        QVERIFY(!frame.menu(MainMenu::LinguisticStatistics)->menuAction()->isVisible());
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // The title is checked after the window is exposed, and its trailing spaces must match
        // exactly.
        QCOMPARE(frame.menu(MainMenu::WordStatistics)->title(), u"إحصاء الكلمات والحروف    "_s);
    }

    void secondaryWindowsAreCreatedOnceInOrder() {
        MainFrame frame;
        // WindowSet builds every secondary window when it is constructed. None is shown, so the
        // test can check them without opening any.
        WindowSet windows(frame);
        struct Expected {
            const char* objectName;
            QString caption;
        };
        // There are 29 entries in creation order. The distinctive-words chooser appears twice, at
        // indexes 18 and 24. The about caption is built from versionText and dateText rather than
        // written out.
        const Expected expected[] = {
            {"sortingWindow", u"فرز الكلمات والحروف"_s},
            {"numberBasesWindow", u"أنظمة التعداد التسعة - إيجاد الدور للقسمة العشرية"_s},
            {"elementListWindow", u"قائمة الحركات والحروف والكلمات والجذور والعبارات (العناصر)"_s},
            {"goToWindow", u"اختيار"_s},
            {"notebookWindow", u"دفـتـر الملاحـظـات"_s},
            {"numberAnalysisWindow", u"تحليل عدد طبيعي"_s},
            {"verseChooserWindow", u"اختيار الآيات"_s},
            {"codeTableWindow", u"جـدول الشيفرات"_s},
            {"keyboardWindow", u"   لـوحـة الـمـفـاتـيـح"_s},
            {"groupingWindow", u"تجميع جدول الآيات على شكل سُور"_s},
            {"codesListWindow", u"قـائـمـة كل الـرمـوز اللغوية في البرنامج   عدد الرموز 599"_s},
            {"messageWindow", u"Mizwar"_s},
            {"confirmWindow", u"  تأكيد"_s},
            {"savedListsWindow", u"قائمة الآيات المحفوظة في الجهاز"_s},
            {"numericOrderWindow", u"الترتيب الرقمي للآيات باستخدام الشيفرة"_s},
            {"typedTextWindow", u"إحصاء نص مكتوب أو منسوخ"_s},
            {"numberInputWindow", u"  مربع الإدخال"_s},
            {"textInputWindow", u"  مربع الإدخال"_s},
            {"distinctiveWordsChooserWindow", u"اختر سُورة"_s},
            {"surahChooserWindow", u"اختيار السور"_s},
            {"tableStatisticsWindow", u"إحصائيات الـجـدول"_s},
            {"repetitionWindow", u"تكرار التكرار"_s},
            {"betweenVersesWindow", u"بين الآيات"_s},
            {"quickHintsWindow", u"معلومات سريعة لتشغيل البرنامج"_s},
            {"distinctiveWordsChooserWindow", u"اختر سُورة"_s},
            {"appearanceWindow", u"تـنسيقات وألوان"_s},
            {"rootColoursWindow", u"ألوان الجذور"_s},
            {"comparisonWindow", u"الـمـقـارنـة"_s},
            {"aboutWindow",
             u"حول البرنامج - الإصدار %1  بتاريـخ  %2"_s.arg(versionText(), dateText())},
        };
        QCOMPARE(windows.windows().size(), std::size(expected));
        for (std::size_t i = 0; i < std::size(expected); ++i) {
            SecondaryWindow* window = windows.windows()[i];
            QCOMPARE(window->objectName(), QString::fromLatin1(expected[i].objectName));
            QCOMPARE(window->windowTitle(), expected[i].caption);
            QVERIFY(window->isWindow());
            QVERIFY(!window->isVisible());
            // Every secondary window is a top-level, hidden, right-to-left window.
            QCOMPARE(window->layoutDirection(), Qt::RightToLeft);
        }
        // Of the two distinctive-words choosers the later one is in use.
        QCOMPARE(windows.find(u"distinctiveWordsChooserWindow"_s), windows.windows()[24]);
        QCOMPARE(static_cast<SecondaryWindow*>(
                     &windows.window<mizwar::desktop::DistinctiveWordsChooserView>()),
                 windows.windows()[24]);
        // An unknown name gives nullptr rather than a default window.
        QCOMPARE(windows.find(u"NoSuchWindow"_s), nullptr);
    }

    void storedGeometryDefaults() {
        MainFrame frame;
        WindowSet windows(frame);
        struct Expected {
            const char* objectName;
            const char* section;
            // The fields are listed as height, width, top and left, but QRect below takes left,
            // top, width and height. For goToWindow that gives QRect(100, 30, 400, 800).
            int h, w, t, l;
        };
        const Expected expected[] = {
            {"goToWindow", "F2", 800, 400, 30, 100},
            {"sortingWindow", "F3", 800, 800, 30, 100},
            {"elementListWindow", "F4", 800, 500, 30, 100},
            {"verseChooserWindow", "F8", 800, 690, 30, 100},
            {"codeTableWindow", "F9", 800, 350, 30, 100},
            {"savedListsWindow", "F13", 800, 300, 30, 100},
            {"codesListWindow", "KJ", 760, 850, 30, 100},
            {"groupingWindow", "FU", 800, 850, 30, 100},
            {"repetitionWindow", "TT", 800, 700, 30, 100},
            {"distinctiveWordsChooserWindow", "IS2", 800, 300, 30, 100},
            {"tableStatisticsWindow", "IH", 800, 800, 30, 100},
        };
        int withGeometry = 0;
        for (SecondaryWindow* window : windows.windows())
            withGeometry += window->savedAs().has_value();
        // Eleven sections, and both distinctive-words choosers read IS2.
        QCOMPARE(withGeometry, 12);
        for (const Expected& e : expected) {
            // find gives back the later chooser, index 24, so the IS2 check applies to that one.
            SecondaryWindow* window = windows.find(QString::fromLatin1(e.objectName));
            QVERIFY2(window, e.objectName);
            QVERIFY(window->savedAs().has_value());
            const std::u16string_view section =
                mizwar::Settings::geometrySection(*window->savedAs());
            QCOMPARE(QString::fromUtf16(section.data(), qsizetype(section.size())),
                     QString::fromLatin1(e.section));
            // The window starts with its stored default geometry before any settings are read.
            QCOMPARE(window->geometry(), QRect(e.l, e.t, e.w, e.h));
        }
    }
};

// QTEST_MAIN creates the application object needed for the widgets and runs every private slot.
QTEST_MAIN(MainFrameTest)
#include "main_frame_test.moc"
