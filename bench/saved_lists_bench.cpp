// Saved lists and the notebook against folders of many files: the window's list read again, a
// list of every verse shown in the table, and a page saved against a thousand pages.

#include "output/notebook.h"
#include "output/saved_lists.h"
#include "session/session.h"
#include "silent_prompts.h"
#include "table/verse_table.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

fs::path benchFolder(const char* name) {
    const fs::path folder = fs::temp_directory_path() /
                            ("mizwar_bench_" + std::string(name) + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// A prompt that answers every text box with the same name.
class NamingPrompts final : public mizwar::Prompts {
public:
    explicit NamingPrompts(std::u16string name) : name_(std::move(name)) {}
    void showNotice(const std::u16string&) override {}
    std::optional<std::u16string> askNumber(const std::u16string&) override { return {}; }
    std::optional<std::u16string> askText(const std::u16string&) override { return name_; }
    bool confirm(const std::u16string&) override { return false; }

private:
    std::u16string name_;
};

void BM_SavedListsOfAThousandFilesListed(benchmark::State& state) {
    const fs::path folder = benchFolder("lists");
    for (int k = 0; k < 1000; ++k)
        std::ofstream(folder / ("قائمة " + std::to_string(k) + ".ayate")) << "0001\r\n";
    mizwar::SavedListsWindow window(folder, folder);
    for (auto _ : state) {
        window.refresh(mizwar::TableMode::Verses);
        benchmark::DoNotOptimize(window.names().size());
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_SavedListsOfAThousandFilesListed)->Unit(benchmark::kMillisecond);

void BM_AListOfEveryVerseShownInTheTable(benchmark::State& state) {
    const fs::path folder = benchFolder("verses");
    {
        std::ofstream out(folder / "كلها.ayate", std::ios::binary);
        for (int v = 1; v <= 6236; ++v)
            out << std::string(4 - std::to_string(v).size(), '0') << v << "\r\n";
    }
    mizwar::bench::SilentPrompts prompts;
    mizwar::Session session(mizwar::Settings{}, prompts);
    mizwar::SavedListsWindow window(folder, folder);
    window.refresh(mizwar::TableMode::Verses);
    for (auto _ : state) {
        window.openSelected(session.table(), session.corpus(), prompts);
        benchmark::DoNotOptimize(session.table().rowCount());
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_AListOfEveryVerseShownInTheTable)->Unit(benchmark::kMillisecond);

// The scratch page saved under a new name: it is compared with each of the thousand saved pages
// of 10 KB before it is written (and the scratch emptied).
void BM_APageSavedAgainstAThousandPages(benchmark::State& state) {
    const fs::path folder = benchFolder("pages");
    const std::string page(10 * 1024, 'x');
    for (int k = 0; k < 1000; ++k)
        std::ofstream(folder / ("صفحة " + std::to_string(k) + ".saf7a")) << page << k;
    mizwar::Notebook book(folder);
    book.setText(u"ملاحظة جديدة");
    NamingPrompts prompts(u"جديدة");
    for (auto _ : state) {
        fs::remove(folder / "جديدة.saf7a");
        book.setText(u"ملاحظة جديدة");
        benchmark::DoNotOptimize(book.savePageAs(prompts));
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_APageSavedAgainstAThousandPages)->Unit(benchmark::kMillisecond);

} // namespace
