#pragma once

#include "base/prompts.h"

#include <QString>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace mizwar::desktop {

// Messages of work done on a worker thread, kept to be shown on the program's thread once the
// work is over (a window may only be shown from there). Questions are answered with cancel: work
// that asks runs on the program's thread instead.
class DeferredNotices final : public Prompts {
public:
    void showNotice(const std::u16string& sentence) override { notices_.push_back(sentence); }
    std::optional<std::u16string> askNumber(const std::u16string&) override { return {}; }
    std::optional<std::u16string> askText(const std::u16string&) override { return {}; }
    bool confirm(const std::u16string&) override { return false; }

    // Shows the kept messages through `prompts`, in order.
    void replay(Prompts& prompts) const;

private:
    std::vector<std::u16string> notices_;
};

// Runs `work` on a worker thread and returns when it is over. Meanwhile the program takes no
// input and `frozen` (the main window, whose table the work may write) is not repainted; after
// a tenth of a second a gauge with «إيقاف» stands over `frozen`. Returns false when the user gave
// the work up: it still runs to its end (it has no point to stop at), and its result is to be
// dropped.
bool RunInBackground(QWidget& frozen, const QString& label, const std::function<void()>& work);

// The same for engine work that looks, between its steps, at whether it was given up: its
// Progress says so as soon as «إيقاف» is pressed, and the work stops there. Returns false when it
// was given up.
bool RunInBackground(QWidget& frozen, const QString& label, const LongWork& work);

// A runner of the engine's long work on a worker thread, frozen and gauged over `frozen`. Called
// off the program's thread (work that already runs on a worker) it runs the work where it is.
LongWorkRunner BackgroundRunner(QWidget& frozen);

// The gauge window while one is up (for tests), else null.
QWidget* BackgroundGauge();

} // namespace mizwar::desktop
