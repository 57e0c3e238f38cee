#pragma once

#include "sorting/stretch_panel.h"

#include <QObject>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace mizwar {
class Session;
}

namespace mizwar::desktop {

class CategoryPanel;
class MainFrame;
class SortingWindowCommands;

// The panel «الفرز بين كلمتين في المصحف» of the options column, a thin view over StretchPanel:
// the two number boxes (`stretchFirstBox`, `stretchSecondBox`), the listing button
// (`stretchListButton`) that fills the sorting window, «إحصاء» (`stretchStatisticsButton`) that
// fills the list (`stretchList`, with «نسخ البيانات» in its menu), and the words / letters and
// text / table switches (`stretchWordsSwitch`, `stretchSourceSwitch`). Both commands run on a
// worker behind the main window's gauge.
class StretchPanelView final : public QObject {
    Q_OBJECT
public:
    StretchPanelView(MainFrame& frame, Session& session, SortingWindowCommands& sorting);

    const StretchPanel& model() const { return model_; }
    // The captions, the placeholders and the list as the model has them (the listing button's
    // caption follows the root state).
    void refresh();
    void list();
    void countStatistics();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* makeBox(const char* objectName, StretchBox which);
    void showLines();
    // The boxes as they read now, whoever wrote them.
    void takeBoxes();

    MainFrame& frame_;
    Session& session_;
    SortingWindowCommands& sorting_;
    StretchPanel model_;
    CategoryPanel* panel_ = nullptr;
    QLineEdit* first_ = nullptr;
    QLineEdit* second_ = nullptr;
    QPushButton* listButton_ = nullptr;
    QPushButton* statisticsButton_ = nullptr;
    QCheckBox* wordsSwitch_ = nullptr;
    QCheckBox* sourceSwitch_ = nullptr;
    QListWidget* list_ = nullptr;
};

StretchPanelView& installStretchPanel(MainFrame& frame, Session& session,
                                      SortingWindowCommands& sorting);

} // namespace mizwar::desktop
