// The sorting window's search box: with «تفعيل البحث الفوري» every change of its text searches the
// adopted table again, Enter searches and gives the grid the focus. A search over 20,000 rows or
// more runs on a worker over copies of the rows and the options, under the gauge with «إيقاف»;
// the next keystroke gives it up. While typing, a sentence of the search stands on the
// information bar for a moment (a message window would take the keys typed after it); after
// Enter it is shown in the message window.

#include "app/qt_text.h"
#include "session/session.h"
#include "sorting/element_table_search.h"
#include "sorting/sorting_window_view.h"
#include "table/flash_label.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QThread>
#include <atomic>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// From this many rows to search on, the search runs on a worker.
constexpr std::size_t kBackgroundSearchRows = 20000;
// How long a sentence of the search stands on the bar while typing, in milliseconds.
constexpr int kTypingNoticeMs = 1500;

// The gauge of a search on a worker: it is given up once `flag` is set.
class FlagProgress final : public Progress {
public:
    explicit FlagProgress(const std::atomic<bool>& flag) : flag_(flag) {}
    void start(long long) override {}
    void step(long long) override {}
    bool cancelled() override { return flag_.load(); }
    void finish() override {}

private:
    const std::atomic<bool>& flag_;
};

} // namespace

struct SortingWindowView::SearchJob {
    std::vector<ElementRow> source;
    SearchOptions options;
    std::u16string box;
    bool keepSequence = false;
    bool entered = false;
    std::uint64_t generation = 0;
    std::atomic<bool> givenUp{false};
    TableSearchResult result;
};

void SortingWindowView::searchBoxEdited() {
    if (instantSearch_->isChecked())
        searchTable(false);
}

void SortingWindowView::searchTable(bool entered) {
    if (!session_ || job_)
        return;
    // A keystroke gives up the search under way.
    cancelSearch();
    const std::u16string box = searchBox_->text().toStdU16String();
    SearchOptions& options = session_->searchOptions();
    const std::vector<ElementRow>& source = TableSearchSource(state(), options);
    if (source.size() < kBackgroundSearchRows) {
        const TableSearchResult r = SearchTable(state(), box, options, measure());
        searchShown(r.outcome, r.notice, entered);
        return;
    }
    auto job = std::make_shared<SearchJob>();
    job->source = source;
    job->options = options;
    job->box = box;
    job->keepSequence = state().showSearchOrder;
    job->entered = entered;
    job->generation = state().generation;
    searchJob_ = job;
    QThread* thread = QThread::create([job] {
        FlagProgress progress(job->givenUp);
        job->result =
            FindInTableRows(job->source, job->box, job->options, job->keepSequence, progress);
    });
    thread->setObjectName(u"tableSearch"_s);
    connect(thread, &QThread::finished, this, [this, job] { searchFinished(job); });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    std::erase_if(workers_, [](const QPointer<QThread>& w) { return w.isNull(); });
    workers_.push_back(thread);
    gauge_->setVisible(true);
    cancel_->setVisible(true);
    thread->start();
}

void SortingWindowView::searchFinished(const std::shared_ptr<SearchJob>& job) {
    if (searchJob_ != job || job->givenUp.load())
        return;
    searchJob_.reset();
    gauge_->setVisible(false);
    cancel_->setVisible(false);
    // A filling that came meanwhile is newer than this search.
    if (job->generation != state().generation)
        return;
    const TableSearchResult::Outcome outcome = job->result.outcome;
    const std::u16string notice = job->result.notice;
    ShowTableSearch(state(), job->box, std::move(job->result), measure());
    searchShown(outcome, notice, job->entered);
}

void SortingWindowView::searchShown(TableSearchResult::Outcome outcome,
                                    const std::u16string& notice, bool entered) {
    if (outcome != TableSearchResult::Outcome::Refused &&
        outcome != TableSearchResult::Outcome::GivenUp)
        refresh();
    if (!notice.empty()) {
        if (entered)
            session_->prompts().showNotice(notice);
        else
            FlashLabel(qs(notice), *infoBar_, true, kTypingNoticeMs);
    }
    if (entered && outcome != TableSearchResult::Outcome::Refused)
        grid_->setFocus();
}

void SortingWindowView::cancelSearch() {
    if (!searchJob_)
        return;
    searchJob_->givenUp = true;
    searchJob_.reset();
    gauge_->setVisible(false);
    cancel_->setVisible(false);
}

void SortingWindowView::showSearchOrderToggled(bool on) {
    if (!session_)
        return;
    state().showSearchOrder = on;
    if (on && !searchBox_->text().isEmpty())
        searchTable(false);
    else
        refresh();
}

} // namespace mizwar::desktop
