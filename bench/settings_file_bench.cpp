// The settings file at the size bound: 4 MiB of one-key sections, of keys in one section, and of
// long lines, each read as the start reads it (the file, then the stored options) and written
// back as the program writes it at exit.

#include "base/ini_file.h"
#include "base/settings.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace mizwar;

enum class Shape { Sections, Keys, LongLines };

// Close to IniFile::kMaxFileBytes of the given shape.
std::string fileOfShape(Shape shape) {
    const size_t limit = IniFile::kMaxFileBytes - 128;
    std::string bytes;
    if (shape != Shape::Sections)
        bytes += "[Section]\n";
    for (size_t n = 0;; ++n) {
        std::string entry;
        switch (shape) {
        case Shape::Sections:
            entry = "[S" + std::to_string(n) + "]\nk=1\n";
            break;
        case Shape::Keys:
            entry = "k" + std::to_string(n) + "=1\n";
            break;
        case Shape::LongLines:
            entry = "k" + std::to_string(n) + "=" + std::string(60 * 1024, 'x') + "\n";
            break;
        }
        if (bytes.size() + entry.size() > limit)
            break;
        bytes += entry;
    }
    return bytes;
}

void BM_SettingsFileAtBound(benchmark::State& state) {
    const std::string bytes = fileOfShape(static_cast<Shape>(state.range(0)));
    for (auto _ : state) {
        IniFile ini;
        ini.parse(bytes);
        const Settings settings = Settings::readFrom(ini);
        settings.writeAll(ini);
        benchmark::DoNotOptimize(ini.toBytes().size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
// 0: sections, 1: keys, 2: long lines.
BENCHMARK(BM_SettingsFileAtBound)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
