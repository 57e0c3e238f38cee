#include "output/table_export.h"
#include "output/table_report_text.h"
#include "output/whole_text_export.h"
#include "output/xlsx_writer.h"
#include "session/session.h"
#include "silent_prompts.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

// A session over the real text with all 6,236 verses in the verse table.
mizwar::Session& session() {
    static mizwar::bench::SilentPrompts prompts;
    static std::unique_ptr<mizwar::Session> s = [] {
        auto made = std::make_unique<mizwar::Session>(mizwar::Settings{}, prompts);
        made->table().ShowAllVerses();
        return made;
    }();
    return *s;
}

std::filesystem::path benchFile(const char* name) {
    return std::filesystem::temp_directory_path() /
           ("mizwar-bench-" + std::to_string(::getpid()) + "-" + name);
}

// «تصدير ما في جدول الآيات إلى ملف إكسل»: the 6,236 verses with their texts built as a workbook,
// written, read back and checked, and renamed into place.
void BM_ExportAllVersesToXlsx(benchmark::State& state) {
    mizwar::Session& s = session();
    const auto file = benchFile("table.xlsx");
    for (auto _ : state) {
        const auto model = mizwar::ExportTableToExcel(s.table(), {});
        const auto error = mizwar::WriteXlsx(model, file);
        benchmark::DoNotOptimize(error.has_value());
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_ExportAllVersesToXlsx)->Unit(benchmark::kMillisecond);

// «نسخ ما في جدول الآيات دون نص الآية الكريمة» over 6,236 rows.
void BM_ReportOfAllVerses(benchmark::State& state) {
    mizwar::Session& s = session();
    for (auto _ : state) {
        const auto text = mizwar::CopyTableReport(s.table(), mizwar::allRowsOf(s.table()), false,
                                                  u"", s.corpus().countingOptions());
        benchmark::DoNotOptimize(text.size());
    }
}
BENCHMARK(BM_ReportOfAllVerses)->Unit(benchmark::kMillisecond);

// «تصدير القرآن كاملاً إلى ملف وورد أو ملف نصي»: the whole text written as a file.
void BM_ExportWholeText(benchmark::State& state) {
    mizwar::Session& s = session();
    const auto file = benchFile("q.txt");
    for (auto _ : state) {
        const auto error = mizwar::ExportQuranText(s.corpus(), file);
        benchmark::DoNotOptimize(error.has_value());
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_ExportWholeText)->Unit(benchmark::kMillisecond);

} // namespace
