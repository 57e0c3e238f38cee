// The stored settings shape the windows at start and take back their changes at exit.

#include "app/category_panel.h"
#include "app/category_panel_group.h"
#include "app/frame_settings.h"
#include "app/main_frame.h"
#include "app/secondary_window.h"
#include "app/window_set.h"
#include "base/ini_file.h"
#include "base/settings.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstdlib>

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
        // (Above the chart's height and the room the display box keeps for two lines.)
        stored.main.upperPanelHeight = 450;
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
        QCOMPARE(frame.upperPanelHeight(), 450 - stored.main.chartHeight);
        QVERIFY(!frame.categoryPanel(OptionsPanel::SearchOptions)->isCollapsed());
        QVERIFY(frame.categoryPanel(OptionsPanel::SearchArchive)->isCollapsed());
        SecondaryWindow* sorting = windows.find(u"sortingWindow"_s);
        QCOMPARE(sorting->pos(), QPoint(120, 40));
        QCOMPARE(sorting->size(), QSize(650, 700));

        Settings taken;
        takeFrameSettings(taken, frame, windows);
        QCOMPARE(taken.main.optionsColumnWidth, 260);
        QCOMPARE(taken.main.upperPanelHeight, 450);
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
        // The frame the windows will have takes its share of the screen.
        const SecondaryWindow* sorting = windows.find(u"sortingWindow"_s);
        const QMargins frameOf = frameMarginsOf(*sorting);
        QVERIFY(frameOf.top() > 0);
        QCOMPARE(sorting->size(), room.size().shrunkBy(frameOf));
        QCOMPARE(windows.find(u"codeTableWindow"_s)->size(),
                 QSize(300, room.height() - frameOf.top() - frameOf.bottom()));
        QCOMPARE(windows.find(u"elementListWindow"_s)->pos(), QPoint(30, 20));
        QCOMPARE(windows.find(u"elementListWindow"_s)->size(), QSize(400, 500));
        // The rule itself, on rectangles.
        QCOMPARE(fitToScreen(QRect(room.left() + 10, room.top() + 10, 200, 100)),
                 QRect(room.left() + 10, room.top() + 10, 200, 100));
        QCOMPARE(fitToScreen(QRect(room.right() - 50, room.top(), 200, 100)).right(), room.right());
        QCOMPARE(fitToScreen(QRect(0, 0, 0, -5)).size(), QSize(1, 1));
        // With a frame: the whole window, frame included, inside the room; the answer is the
        // inside, placed by its outer corner.
        const QMargins border(3, 30, 3, 3);
        const struct {
            QRect wanted;
            QRect fitted;
        } framed[] = {
            // Fits with its frame: unchanged.
            {QRect(room.left() + 10, room.top() + 10, 200, 100),
             QRect(room.left() + 10, room.top() + 10, 200, 100)},
            // As tall as the room: the frame's height is taken off the inside.
            {QRect(room.left(), room.top(), 200, room.height()),
             QRect(room.left(), room.top(), 200, room.height() - 33)},
            // Low on the room: moved up until the bottom border is on it.
            {QRect(room.left(), room.bottom() - 50, 200, 100),
             QRect(room.left(), room.bottom() + 1 - 133, 200, 100)},
            // Beyond the right edge and wider than the room.
            {QRect(room.right() - 10, room.top(), room.width() * 2, 100),
             QRect(room.left(), room.top(), room.width() - 6, 100)},
        };
        for (const auto& c : framed) {
            const QRect fitted = fitToScreen(c.wanted, border);
            QCOMPARE(fitted, c.fitted);
            QVERIFY(room.contains(QRect(fitted.topLeft(), fitted.size().grownBy(border))));
        }
    }

    void shownWindowsStandWholeOnTheScreen() {
        // Stored places that fit the screen only without the frame: the windows open with their
        // bottom edge (the information bar) and every other edge on the screen.
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        Settings stored;
        stored.geometry(SavedWindow::SortingWindow) = {room.height(), 800, room.top(), 100};
        stored.geometry(SavedWindow::CodeTableWindow) = {room.height(), 350, room.top() + 30, 100};
        stored.geometry(SavedWindow::GroupingWindow) = {room.height() - 10, room.width(),
                                                        room.bottom() - 100, room.right() - 50};
        MainFrame frame;
        WindowSet windows(frame);
        applyFrameSettings(stored, frame, windows);
        centreOnScreen(frame, QSize(16000, 16000));
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // The screen gives windows a frame, so that the test measures something.
        QVERIFY(frame.frameGeometry().height() > frame.geometry().height());
        QVERIFY(room.contains(frame.frameGeometry()));
        QVERIFY(std::abs(frame.frameGeometry().center().x() - room.center().x()) <= 1);
        for (const char* name : {"sortingWindow", "codeTableWindow", "groupingWindow"}) {
            SecondaryWindow* window = windows.find(QString::fromLatin1(name));
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QVERIFY2(room.contains(window->frameGeometry()), name);
            window->hide();
        }
        // A main window smaller than the screen keeps its size, centred with its frame.
        centreOnScreen(frame, QSize(1200, 700));
        QCOMPARE(frame.size(), QSize(1200, 700));
        QVERIFY(std::abs(frame.frameGeometry().center().y() - room.center().y()) <= 1);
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

    void aMainWindowClosedMaximisedOpensMaximised() {
        for (const bool maximised : {true, false}) {
            // The first run: the user maximises the window (or not) and closes the program; the
            // exit writes the state, and the next start reads it from the file.
            Settings first;
            {
                MainFrame frame;
                WindowSet windows(frame);
                showMainFrame(first, frame, QSize(1000, 700));
                QVERIFY(QTest::qWaitForWindowExposed(&frame));
                QVERIFY(!frame.isMaximized());
                if (maximised)
                    frame.showMaximized();
                QTRY_COMPARE(frame.isMaximized(), maximised);
                takeFrameSettings(first, frame, windows);
            }
            QCOMPARE(first.main.maximised, maximised);
            IniFile ini;
            first.writeAtExit(ini, true, false);
            IniFile file;
            file.parse(ini.toBytes());
            const Settings second = Settings::readFrom(file);

            MainFrame frame;
            WindowSet windows(frame);
            showMainFrame(second, frame, QSize(1000, 700));
            QVERIFY(QTest::qWaitForWindowExposed(&frame));
            QCOMPARE(frame.isMaximized(), maximised);
            if (!maximised)
                QCOMPARE(frame.size(), QSize(1000, 700));
        }
    }
};

QTEST_MAIN(FrameSettingsTest)
#include "frame_settings_test.moc"
