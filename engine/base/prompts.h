#pragma once

#include <functional>
#include <optional>
#include <string>

namespace mizwar {

// The one way the engine talks to the user: the message window, the two input boxes and the
// yes/no window. The desktop implements it with modal windows; tests use a scripted fake.
class Prompts {
public:
    virtual ~Prompts() = default;

    // The message window: one Arabic sentence and an OK button.
    virtual void showNotice(const std::u16string& sentence) = 0;

    // The number input box: the edit starts with "1". An empty answer means cancelled.
    virtual std::optional<std::u16string> askNumber(const std::u16string& prompt) = 0;

    // The text input box: the edit starts empty. An empty answer means cancelled.
    virtual std::optional<std::u16string> askText(const std::u16string& prompt) = 0;

    // The yes/no window; true for "نعم".
    virtual bool confirm(const std::u16string& question) = 0;
};

// Progress of a long loop, shown on a gauge; the caller may be asked to stop.
class Progress {
public:
    virtual ~Progress() = default;
    virtual void start(long long total) = 0;
    virtual void step(long long done) = 0;
    virtual bool cancelled() = 0;
    virtual void finish() = 0;
};

// A Progress that shows nothing and never cancels.
class NoProgress final : public Progress {
public:
    void start(long long) override {}
    void step(long long) override {}
    bool cancelled() override { return false; }
    void finish() override {}
};

// A piece of long work: it reports how far it is and stops early once `cancelled()` says so. It
// shows no message and asks nothing, so that it can run on a worker thread.
using LongWork = std::function<void(Progress&)>;

// Runs long work and says whether it ran to its end; false means the user gave it up and what it
// found is to be dropped. A window runs the work on a worker behind its gauge and «إيقاف».
using LongWorkRunner = std::function<bool(const LongWork&)>;

// Runs the work on the calling thread, never given up (the command line, the tests).
inline bool RunHere(const LongWork& work) {
    NoProgress progress;
    work(progress);
    return true;
}

} // namespace mizwar
