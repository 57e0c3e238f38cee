#pragma once

#include "app/secondary_window.h"

#include <array>
#include <functional>
#include <memory>

class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace mizwar {
class DistinctiveWordsChooser;
class Session;
} // namespace mizwar

namespace mizwar::desktop {

class ColumnList;

// `distinctiveWordsChooserWindow`: «اختر سُورة», the surah whose distinctive words the sorting
// window lists (Ctrl+Y), a thin view over the engine's DistinctiveWordsChooser: the edit that finds
// the surah, the surah list, the six modes, the gauge and OK. Enter, a double click or OK runs
// it; "+" goes to the edit and "-" to the list.
class DistinctiveWordsChooserView : public SecondaryWindow {
    Q_OBJECT
public:
    explicit DistinctiveWordsChooserView(QWidget* parent = nullptr);
    ~DistinctiveWordsChooserView() override;

    // `run` fills the sorting window with the chooser's statistics and shows it.
    void attach(Session& session, std::function<void(DistinctiveWordsChooser&)> run);
    void open() override;

    DistinctiveWordsChooser* model() const { return model_.get(); }
    QLineEdit* edit() const { return edit_; }
    ColumnList* surahList() const { return surahs_; }
    QRadioButton* modeButton(int mode) const { return modes_[static_cast<std::size_t>(mode - 1)]; }
    QProgressBar* gauge() const { return gauge_; }
    void ok();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void showSurah();

    Session* session_ = nullptr;
    std::unique_ptr<DistinctiveWordsChooser> model_;
    std::function<void(DistinctiveWordsChooser&)> run_;
    QLineEdit* edit_ = nullptr;
    ColumnList* surahs_ = nullptr;
    std::array<QRadioButton*, 6> modes_{};
    QProgressBar* gauge_ = nullptr;
    QPushButton* ok_ = nullptr;
    bool syncing_ = false;
};

} // namespace mizwar::desktop
