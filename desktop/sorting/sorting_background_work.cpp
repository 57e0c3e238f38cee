// The sorting window's long work, run off the program's thread: a header sort of a large table on
// a copy of the state, with the gauge and «إيقاف» to stop waiting for it, and the letter detail of
// the table under the program's wait gauge.

#include "base/missing_feature.h"
#include "letter_codes/code_value.h"
#include "session/session.h"
#include "sorting/element_fill.h"
#include "sorting/sorting_window_model.h"
#include "sorting/sorting_window_view.h"
#include "tools/background_work.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QThread>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// From this many rows on, a header sort runs in the background with the gauge and a way to stop
// waiting for it; below it the sort takes a few milliseconds.
constexpr int kBackgroundSortRows = 20000;

} // namespace

struct SortingWindowView::SortJob {
    SortingWindowState state;
    int column = 0;
    bool ctrl = false;
    bool numericDescending = true;
    HeaderClick result = HeaderClick::Refused;
    std::uint64_t ticket = 0;
};

void SortingWindowView::headerClicked(int column, bool ctrl) {
    if (!session_ || working())
        return;
    if (state().table.rowCount() >= kBackgroundSortRows) {
        startSortInBackground(column, ctrl);
        return;
    }
    const HeaderClick done =
        ClickSortingHeader(state(), column, ctrl, session_->table().options().numericDescending);
    if (done == HeaderClick::RepetitionWindow)
        session_->prompts().showNotice(std::u16string(kFeatureMissing));
    else if (done != HeaderClick::Refused)
        refresh();
}

void SortingWindowView::startSortInBackground(int column, bool ctrl) {
    auto job = std::make_shared<SortJob>();
    job->state = state();
    job->column = column;
    job->ctrl = ctrl;
    job->numericDescending = session_->table().options().numericDescending;
    job->ticket = ++sortTicket_;
    job_ = job;
    QThread* thread = QThread::create([job] {
        job->result =
            ClickSortingHeader(job->state, job->column, job->ctrl, job->numericDescending);
    });
    thread->setObjectName(u"sorting"_s);
    const std::uint64_t ticket = job->ticket;
    connect(thread, &QThread::finished, this, [this, ticket] { sortFinished(ticket); });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    std::erase_if(workers_, [](const QPointer<QThread>& w) { return w.isNull(); });
    workers_.push_back(thread);
    setBusy(true);
    thread->start();
}

void SortingWindowView::sortFinished(std::uint64_t ticket) {
    const std::shared_ptr<SortJob> job = job_;
    if (!job || job->ticket != ticket)
        return; // given up
    job_.reset();
    setBusy(false);
    // A filling that came meanwhile is newer than this sort.
    if (job->state.generation != state().generation)
        return;
    switch (job->result) {
    case HeaderClick::Sorted:
    case HeaderClick::Reversed:
        state() = std::move(job->state);
        refresh();
        break;
    case HeaderClick::RepetitionWindow:
        session_->prompts().showNotice(std::u16string(kFeatureMissing));
        break;
    case HeaderClick::Refused:
        break;
    }
}

void SortingWindowView::cancelWork() {
    cancelSearch();
    if (!job_)
        return;
    // The copy sorted in the background is dropped when it is done; the table stays.
    job_.reset();
    setBusy(false);
}

bool SortingWindowView::working() const {
    return job_ != nullptr;
}

void SortingWindowView::setBusy(bool busy) {
    gauge_->setVisible(busy);
    cancel_->setVisible(busy);
    grid_->setEnabled(!busy);
    if (busy)
        cancel_->setFocus();
    else
        grid_->setFocus();
}

void SortingWindowView::letterDetail() {
    if (!session_ || working())
        return;
    const CountingOptions& counting = session_->corpus().countingOptions();
    const ElementMeasure measure{counting, codeMeasure(session_->codes(), counting)};
    // The letters of a large table run to hundreds of thousands of rows: they are listed on a
    // worker thread, into a copy of the window's state.
    SortingWindowState scratch = state();
    DeferredNotices notices;
    bool filled = false;
    const bool done = RunInBackground(*this, u"... انتظر قليلا من فضلك"_s, [&] {
        filled = FillLetterDetail(scratch.table, measure, notices);
        if (filled)
            ShowFilledTable(scratch, scratch.caption);
    });
    if (done && filled) {
        state() = std::move(scratch);
        refresh();
    }
    notices.replay(session_->prompts());
}

} // namespace mizwar::desktop
