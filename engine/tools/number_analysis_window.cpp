/*
 * Holds the state of the natural-number window. The typed digits, the caption, the answer texts
 * and at most one running factorisation job are kept together. editNumber stores the digits and
 * the caption. run checks them against the mode's limit and then answers. Divisors are answered at
 * once. A factorisation takes one slice in runFactors; if unfinished, it stays in job_ until
 * jobEnded collects it. clear, run, applyMode and the destructor all call stopJob, which cancels
 * the held job.
 */
#include "tools/number_analysis_window.h"

#include "base/prompts.h"

namespace mizwar {

bool FactorisationJob::step(std::int64_t rounds) {
    if (over())
        return true;
    // A cancel ends the job like a completed factorisation, and jobEnded tells the two apart
    // through complete().
    const bool done = cancelled() || factorisation_.advance(rounds);
    percent_.store(factorisation_.percent(), std::memory_order_relaxed);
    // The release store publishes the final state before over_ reads true.
    if (done)
        over_.store(true, std::memory_order_release);
    return done;
}

void FactorisationJob::run() {
    while (!step()) {
    }
}

NumberAnalysisWindow::NumberAnalysisWindow(Prompts& prompts) : prompts_(prompts) {
    applyMode(NumberAnalysisMode::Factors);
}

NumberAnalysisWindow::~NumberAnalysisWindow() {
    stopJob();
}

void NumberAnalysisWindow::stopJob() {
    // The job is cancelled before release because it is shared, so any other holder stops at its
    // next step.
    if (job_)
        job_->cancel();
    job_.reset();
}

void NumberAnalysisWindow::applyMode(NumberAnalysisMode mode) {
    mode_ = mode;
    clear();
}

void NumberAnalysisWindow::switchTab(NumberAnalysisMode mode) {
    // applyMode clears the number, so the number is kept and the caption is rebuilt with the new
    // mode's base title.
    std::u16string kept = number_;
    applyMode(mode);
    number_ = std::move(kept);
    if (!number_.empty())
        title_ = DigitCountTitle(texts().baseTitle, number_.size());
}

bool NumberAnalysisWindow::editNumber(std::u16string_view text) {
    std::optional<std::u16string> digits = TypedDigits(text);
    // A refused text leaves the previous number and caption unchanged.
    if (!digits) {
        prompts_.showNotice(std::u16string(kNotDigits));
        return false;
    }
    number_ = std::move(*digits);
    title_ = DigitCountTitle(texts().baseTitle, number_.size());
    return true;
}

void NumberAnalysisWindow::clear() {
    stopJob();
    number_.clear();
    factorText_.clear();
    memoText_.clear();
    title_ = std::u16string(texts().baseTitle);
}

void NumberAnalysisWindow::run() {
    stopJob();
    if (number_.empty()) {
        factorText_.clear();
        memoText_.clear();
        return;
    }
    // The length is checked before the text is read as a number.
    if (number_.size() > texts().maxCharacters) {
        prompts_.showNotice(std::u16string(texts().limitMessage));
        return;
    }
    const std::optional<std::int64_t> n = NumberUnderLimit(number_, mode_);
    if (!n) {
        // Nineteen digits above the largest 64-bit value.
        factorText_.clear();
        memoText_.clear();
        prompts_.showNotice(std::u16string(texts().limitMessage));
        return;
    }
    if (mode_ == NumberAnalysisMode::Factors) {
        runFactors(*n);
        return;
    }
    // At most eleven digits: about 316 thousand trial divisions, quick enough to wait for.
    memoText_ = *n == 0 ? std::u16string(kDivisorsOfZero) : DivisorsSentence(number_, *n);
}

void NumberAnalysisWindow::runFactors(std::int64_t n) {
    if (n < 2) {
        factorText_ = kBelowTwo;
        return;
    }
    // Only numbers past eleven digits show the wait sentence while the job runs.
    factorText_ = number_.size() > 11 ? std::u16string(kNumberWait) : std::u16string();
    auto job = std::make_shared<FactorisationJob>(n);
    // Most numbers are done within the first slice; only the others are left to the view.
    if (job->step()) {
        factorText_ = job->text();
        return;
    }
    job_ = std::move(job);
}

void NumberAnalysisWindow::jobEnded(const FactorisationJob& job) {
    // A stale job, replaced or stopped since, and an unfinished one are both ignored.
    if (job_.get() != &job || !job.over())
        return;
    factorText_ = job.complete() ? job.text() : std::u16string();
    job_.reset();
}

} // namespace mizwar
