#include "corpus/carried_data.h"

#include "base/utf.h"
#include "corpus/data_report.h"

// The files datagen made, embedded by the build (see datagen/CMakeLists.txt).
extern "C" {
extern const char mizwar_carried_fas_begin[];
extern const char mizwar_carried_fas_end[];
extern const char mizwar_carried_imlai_fsl_begin[];
extern const char mizwar_carried_imlai_fsl_end[];
extern const char mizwar_carried_lw_dmj_begin[];
extern const char mizwar_carried_lw_dmj_end[];
extern const char mizwar_carried_blw_dmj_begin[];
extern const char mizwar_carried_blw_dmj_end[];
extern const char mizwar_carried_ma_istifhamia_begin[];
extern const char mizwar_carried_ma_istifhamia_end[];
extern const char mizwar_carried_data_report_txt_begin[];
extern const char mizwar_carried_data_report_txt_end[];
extern const char mizwar_carried_data_report_json_begin[];
extern const char mizwar_carried_data_report_json_end[];
}

namespace mizwar {

namespace {

std::string_view embedded(const char* begin, const char* end) {
    return std::string_view(begin, static_cast<size_t>(end - begin));
}

// UTF-8 text to lines: an optional byte-order mark is skipped, LF or CR LF end a line, and a
// final line end does not start another (empty) line.
std::vector<std::u16string> linesOf(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::vector<std::u16string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(utf8ToUtf16(line));
        pos = end + 1;
    }
    return lines;
}

} // namespace

CarriedData decodeEmbeddedCarriedData() {
    CarriedData data;
    data.uthmaniSeparated = linesOf(embedded(mizwar_carried_fas_begin, mizwar_carried_fas_end));
    data.standardSeparated =
        linesOf(embedded(mizwar_carried_imlai_fsl_begin, mizwar_carried_imlai_fsl_end));
    // The tag and root lists are embedded as UTF-16 units in this machine's byte order.
    data.tags = StringList::fromUtf16Lines(
        embedded(mizwar_carried_lw_dmj_begin, mizwar_carried_lw_dmj_end));
    data.roots = StringList::fromUtf16Lines(
        embedded(mizwar_carried_blw_dmj_begin, mizwar_carried_blw_dmj_end));
    data.interrogativeMaLines =
        linesOf(embedded(mizwar_carried_ma_istifhamia_begin, mizwar_carried_ma_istifhamia_end));
    return data;
}

namespace {

// Replaces `list` by the lines of `file` when it is a file that can be read, of UTF-8 text with
// one line for each entry of `list`; a problem otherwise.
void replaceFromFile(StringList& list, const std::filesystem::path& file,
                     std::vector<OverrideFileProblem>& problems) {
    const FileBytes read = readBoundedFile(file, kMaxOverrideFileBytes);
    if (read.state == FileReadState::Missing)
        return;
    OverrideFileProblem problem{file.filename().string(), read.state};
    if (read.state != FileReadState::Read) {
        problems.push_back(problem);
        return;
    }
    if (!isValidUtf8(read.bytes)) {
        problem.fault = OverrideListFault::NotUtf8;
        problems.push_back(problem);
        return;
    }
    const std::size_t lines = StringList::utf8LineCount(read.bytes);
    if (lines != list.size()) {
        problem.fault = OverrideListFault::WrongLineCount;
        problem.lineCount = lines;
        problem.wordCount = list.size();
        problems.push_back(problem);
        return;
    }
    list = StringList::fromUtf8Lines(read.bytes);
}

} // namespace

const CarriedData& embeddedCarriedData() {
    static const CarriedData data = decodeEmbeddedCarriedData();
    return data;
}

std::vector<OverrideFileProblem> applyOverrideFiles(CarriedData& data,
                                                    const std::filesystem::path& folder) {
    std::vector<OverrideFileProblem> problems;
    replaceFromFile(data.tags, folder / "j.txt", problems);
    replaceFromFile(data.roots, folder / "b.txt", problems);
    return problems;
}

std::string_view dataReportText() {
    return embedded(mizwar_carried_data_report_txt_begin, mizwar_carried_data_report_txt_end);
}

std::string_view dataReportJson() {
    return embedded(mizwar_carried_data_report_json_begin, mizwar_carried_data_report_json_end);
}

} // namespace mizwar
