// The stored settings shape the windows at start and take back their changes at exit.

#include "app/category_panel.h"
#include "app/category_panel_group.h"
#include "app/frame_settings.h"
#include "app/main_frame.h"
#include "app/secondary_window.h"
#include "app/window_set.h"
#include "base/settings.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace mizwar;
using namespace mizwar::desktop;

class FrameSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void storedValuesShapeTheWindowsAndComeBack() {
        Settings stored;
        stored.main.optionsOnLeft = false;
        stored.main.optionsColumnWidth = 260;
        stored.main.upperPanelHeight = 350;
        stored.main.panelsCollapsed = {true, true, false, true, true, true};
        stored.geometry(SavedWindow::SortingWindow) = {700, 650, 40, 120};

        MainFrame frame;
        WindowSet windows(frame);
        applyFrameSettings(stored, frame, windows);
        frame.resize(1280, 800);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));

        QVERIFY(!frame.optionsColumnOnLeft());
        QVERIFY(frame.optionsColumn()->mapTo(&frame, QPoint(0, 0)).x() > 600);
        QCOMPARE(frame.optionsColumnWidth(), 260);
        // The stored height counts the chart, which is not shown: the display box stands alone.
        QCOMPARE(frame.upperPanelHeight(), 350 - stored.main.chartHeight);
        QVERIFY(!frame.categoryPanel(OptionsPanel::SearchOptions)->isCollapsed());
        QVERIFY(frame.categoryPanel(OptionsPanel::SearchArchive)->isCollapsed());
        SecondaryWindow* sorting = windows.find(u"sortingWindow"_s);
        QCOMPARE(sorting->pos(), QPoint(120, 40));
        QCOMPARE(sorting->size(), QSize(650, 700));

        Settings taken;
        takeFrameSettings(taken, frame, windows);
        QCOMPARE(taken.main.optionsColumnWidth, 260);
        QCOMPARE(taken.main.upperPanelHeight, 350);
        QVERIFY(taken.main.panelsCollapsed == stored.main.panelsCollapsed);
        QVERIFY(taken.windows == stored.windows);
    }

    void storedPlacesAreFittedToTheScreen() {
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(room.width() >= 1000 && room.height() >= 800); // the tests' screen
        Settings stored;
        // Larger than the screen, and out beyond its edges.
        stored.geometry(SavedWindow::SortingWindow) = {16000, 16000, -9000, 9000};
        stored.geometry(SavedWindow::CodeTableWindow) = {room.height() + 1, 300, room.bottom() - 50,
                                                         40};
        // This one fits: it stays as it is.
        stored.geometry(SavedWindow::ElementListWindow) = {500, 400, 20, 30};
        MainFrame frame;
        WindowSet windows(frame);
        applyFrameSettings(stored, frame, windows);
        for (const char* name : {"sortingWindow", "codeTableWindow", "elementListWindow"}) {
            const SecondaryWindow* window = windows.find(QString::fromLatin1(name));
            const QRect place(window->pos(), window->size());
            QVERIFY2(room.contains(place), qPrintable(QString::fromLatin1(name)));
        }
        QCOMPARE(windows.find(u"sortingWindow"_s)->size(), room.size());
        QCOMPARE(windows.find(u"codeTableWindow"_s)->size(), QSize(300, room.height()));
        QCOMPARE(windows.find(u"elementListWindow"_s)->pos(), QPoint(30, 20));
        QCOMPARE(windows.find(u"elementListWindow"_s)->size(), QSize(400, 500));
        // The rule itself, on rectangles.
        QCOMPARE(fitToScreen(QRect(room.left() + 10, room.top() + 10, 200, 100)),
                 QRect(room.left() + 10, room.top() + 10, 200, 100));
        QCOMPARE(fitToScreen(QRect(room.right() - 50, room.top(), 200, 100)).right(), room.right());
        QCOMPARE(fitToScreen(QRect(0, 0, 0, -5)).size(), QSize(1, 1));
    }

    void hintsFollowTheSettings() {
        // Whether a hint request reaches a button of the main window (the application's filters
        // see it first and may keep it away).
        struct Probe : QObject {
            bool seen = false;
            bool eventFilter(QObject*, QEvent* event) override {
                seen = seen || event->type() == QEvent::ToolTip;
                return false;
            }
        };
        const auto hintReachesTheButton = [](bool hints) {
            Settings stored;
            stored.main.hints = hints;
            MainFrame frame;
            WindowSet windows(frame);
            applyFrameSettings(stored, frame, windows);
            Probe probe;
            frame.button(MainButton::AllVerses)->installEventFilter(&probe);
            QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), QPoint(5, 5));
            QApplication::sendEvent(frame.button(MainButton::AllVerses), &tip);
            return probe.seen;
        };
        QVERIFY(hintReachesTheButton(true));
        QVERIFY(!hintReachesTheButton(false));
    }
};

QTEST_MAIN(FrameSettingsTest)
#include "frame_settings_test.moc"
