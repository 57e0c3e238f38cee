#pragma once

#include "counting/prime_factorisation.h"
#include "tools/number_analysis.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace mizwar {

class Prompts;

// One factorisation of the window, in slices with a cancel flag. The slices may run on a worker
// thread: they touch only the job itself, and the window reaches it only through cancel(),
// over() and percent(), which are safe from any thread. text() is read once over() is true.
class FactorisationJob {
public:
    // Rounds of trial divisors per slice (two divisors each): about a millisecond, so that a
    // cancel is seen at once.
    static constexpr std::int64_t kRoundsPerSlice = 1 << 16;

    explicit FactorisationJob(std::int64_t n) : factorisation_(n) {}

    // Runs one slice unless the job is over; true once it is (complete or cancelled).
    bool step(std::int64_t rounds = kRoundsPerSlice);
    // Runs slices until the job is over.
    void run();

    void cancel() { cancel_.store(true); }
    bool cancelled() const { return cancel_.load(); }
    bool over() const { return over_.load(std::memory_order_acquire); }
    // Complete (not cancelled) and over: the factors are all there.
    bool complete() const { return over() && factorisation_.complete(); }
    int percent() const { return percent_.load(std::memory_order_relaxed); }
    // The dotted factors of a complete job.
    std::u16string text() const { return factorisation_.text(); }

private:
    PrimeFactorisation factorisation_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> over_{false};
    std::atomic<int> percent_{0};
};

// The natural-number analysis window "تحليل عدد طبيعي": the prime factors (mode 1) or all the
// divisors (mode 2) of one natural number typed into its number box. This is the window's state and
// commands; the desktop view shows them, and runs a long factorisation (job()) off the
// user-interface thread.
class NumberAnalysisWindow {
public:
    static constexpr std::u16string_view kNote = // the note under the number box
        u"يمكن أن يطول الوقت اللازم لتحليل العدد الذي يفوق 14 رقما";
    static constexpr std::u16string_view kClearCaption = u"إلغاء العملية (+)"; // the clear button
    static constexpr std::u16string_view kStandingCaption = u"--->"; // the move-aside button
    static constexpr std::u16string_view kAsideCaption = u"<---";

    explicit NumberAnalysisWindow(Prompts& prompts);
    ~NumberAnalysisWindow();
    NumberAnalysisWindow(const NumberAnalysisWindow&) = delete;
    NumberAnalysisWindow& operator=(const NumberAnalysisWindow&) = delete;

    // ---- What the view shows --------------------------------------------------------------------
    NumberAnalysisMode mode() const { return mode_; }
    const NumberAnalysisModeTexts& texts() const { return ModeTexts(mode_); } // tab, instruction
    const std::u16string& title() const { return title_; }
    const std::u16string& number() const { return number_; } // the number box
    const std::u16string& factorText() const {
        return factorText_;
    }                                                            // the factors label and its hint
    const std::u16string& memoText() const { return memoText_; } // the divisors list
    bool memoVisible() const { return mode_ == NumberAnalysisMode::Divisors; }
    // A factorisation is under way; its progress from 0 to 100.
    bool running() const { return job_ != nullptr; }
    int percent() const { return job_ ? job_->percent() : 0; }
    // The factorisation under way, for the view to run; null when none is.
    const std::shared_ptr<FactorisationJob>& job() const { return job_; }
    // The move-aside button's caption: the window stands where it was put, or is pushed aside.
    std::u16string_view moveCaption() const { return aside_ ? kAsideCaption : kStandingCaption; }
    bool pushedAside() const { return aside_; }

    // ---- Commands -------------------------------------------------------------------------------
    // The main menu items «التحليل إلى جداء عوامل أولية» (Ctrl+F12, factors) and «قواسم عدد
    // طبيعي» (Ctrl+F10, divisors): the mode's texts, a cleared window, the base title.
    void applyMode(NumberAnalysisMode mode);
    // A click on the other tab: as applyMode, but the typed number stays, and the title counts
    // its digits.
    void switchTab(NumberAnalysisMode mode);
    // The user changed the number box to `text` (typed, pasted or dropped). Digits only: any other
    // character refuses the whole change with a notice, keeps the number as it was and returns
    // false. Arabic-Indic digits are taken as the same digits. The title counts the digits.
    bool editNumber(std::u16string_view text);
    // The clear button and "+": empties the box and the results, the base title, stops a run.
    void clear();
    // Enter: analyses the number. A running factorisation is stopped first. A factorisation that
    // does not end within its first slice is left running: the view runs job() and calls
    // jobEnded() when it is over.
    void run();
    // The view's word that `job` is over. The factors of the current job, when complete, are
    // shown; a stopped or replaced job changes nothing.
    void jobEnded(const FactorisationJob& job);
    // The move-aside button: the view centres the window or pushes it aside, as pushedAside() then
    // says.
    void toggleAside() { aside_ = !aside_; }

private:
    void stopJob();
    void runFactors(std::int64_t n);

    Prompts& prompts_;
    NumberAnalysisMode mode_ = NumberAnalysisMode::Factors;
    std::u16string title_;
    std::u16string number_;
    std::u16string factorText_;
    std::u16string memoText_;
    std::shared_ptr<FactorisationJob> job_;
    bool aside_ = false;
};

} // namespace mizwar
