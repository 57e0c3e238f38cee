/*
 * Saves a SheetModel as an .xlsx workbook through libxlsxwriter and checks the result with minizip
 * before it replaces the target. WriteXlsx rejects over-long cells and non-regular targets, then
 * reserves a temporary name beside the target. writeWorkbook fills that file, workbookComplete
 * reads it back, and only then is it renamed over the target. Formats shares cell formats across
 * one workbook, and saveFailure and failure turn each failure into a sentence that names the path.
 */
#include "output/xlsx_writer.h"

#include "base/utf.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <unzip.h>
#include <xlsxwriter.h>

namespace mizwar {

namespace {

std::u16string pathText(const std::filesystem::path& path) {
    return utf8ToUtf16(path.string());
}

std::u16string failure(const std::filesystem::path& path, std::u16string_view reason) {
    return u"تعذر حفظ الملف " + pathText(path) + u" : " + std::u16string(reason);
}

// Column letters from a 0-based index, counted in base 26 with no zero digit: 0 gives "A", 25
// gives "Z" and 26 gives "AA".
std::u16string columnName(std::size_t column) {
    std::u16string name;
    ++column;
    while (column > 0) {
        name.insert(name.begin(), static_cast<char16_t>(u'A' + (column - 1) % 26));
        column = (column - 1) / 26;
    }
    return name;
}

// The formats of the cells, one per distinct (font size, alignment, zero padding).
class Formats {
public:
    explicit Formats(lxw_workbook* workbook) : workbook_(workbook) {}
    lxw_format* get(double fontSize, bool rightAligned, int zeroPadding) {
        const auto key = std::make_tuple(fontSize, rightAligned, zeroPadding);
        // Each distinct key gets one format from workbook_add_format, and every later cell with
        // the same key reuses it.
        if (const auto it = formats_.find(key); it != formats_.end())
            return it->second;
        lxw_format* format = workbook_add_format(workbook_);
        format_set_font_size(format, fontSize);
        if (rightAligned)
            format_set_align(format, LXW_ALIGN_RIGHT);
        // Zero padding becomes a number format of that many zeros, so padding 3 shows 7 as "007".
        if (zeroPadding > 0)
            format_set_num_format(format,
                                  std::string(static_cast<std::size_t>(zeroPadding), '0').c_str());
        formats_.emplace(key, format);
        return format;
    }

private:
    lxw_workbook* workbook_;
    std::map<std::tuple<double, bool, int>, lxw_format*> formats_;
};

const SheetColumns* columnStyle(const Sheet& sheet, std::size_t column) {
    // Column ranges are 0-based and inclusive at both ends, as passed to worksheet_set_column; the
    // first range that holds the index wins.
    for (const SheetColumns& c : sheet.columns)
        if (static_cast<int>(column) >= c.first && static_cast<int>(column) <= c.last)
            return &c;
    return nullptr;
}

// Writes the workbook to `file`; false when the library failed.
bool writeWorkbook(const SheetModel& model, const std::string& file) {
    lxw_workbook_options options{};
    lxw_workbook* workbook = workbook_new_opt(file.c_str(), &options);
    if (!workbook)
        return false;
    Formats formats(workbook);
    bool ok = true;
    for (const Sheet& sheet : model.sheets) {
        lxw_worksheet* worksheet =
            workbook_add_worksheet(workbook, utf16ToUtf8(sheet.name).c_str());
        if (!worksheet) {
            ok = false;
            // Leaving the loop still reaches workbook_close below, which frees the workbook.
            break;
        }
        if (sheet.rightToLeft)
            worksheet_right_to_left(worksheet);
        // The column format carries no zero padding; padding only comes from each cell's own
        // format.
        for (const SheetColumns& c : sheet.columns)
            worksheet_set_column(worksheet, static_cast<lxw_col_t>(c.first),
                                 static_cast<lxw_col_t>(c.last), c.width,
                                 formats.get(c.fontSize, c.rightAligned, 0));
        for (std::size_t r = 0; r < sheet.rows.size() && ok; ++r) {
            const auto& row = sheet.rows[r];
            for (std::size_t c = 0; c < row.size() && ok; ++c) {
                const SheetCell& cell = row[c];
                const SheetColumns* style = columnStyle(sheet, c);
                // A cell outside every column range gets font size 11 and no right alignment.
                lxw_format* format = formats.get(style ? style->fontSize : 11,
                                                 style && style->rightAligned, cell.zeroPadding);
                const auto rr = static_cast<lxw_row_t>(r);
                const auto cc = static_cast<lxw_col_t>(c);
                // Example: with mergedColumns 3, cell A1 is written as one merged range A1:C1, and
                // the cells at columns 1 and 2 of row 0 are skipped.
                if (r == 0 && c == 0 && sheet.mergedColumns > 1) {
                    ok = worksheet_merge_range(
                             worksheet, 0, 0, 0, static_cast<lxw_col_t>(sheet.mergedColumns - 1),
                             utf16ToUtf8(cell.text).c_str(), format) == LXW_NO_ERROR;
                } else if (r == 0 && static_cast<int>(c) < sheet.mergedColumns) {
                    continue; // inside the merged range
                } else if (cell.kind == SheetCell::Kind::Number) {
                    ok = worksheet_write_number(worksheet, rr, cc, cell.number, format) ==
                         LXW_NO_ERROR;
                } else if (cell.kind == SheetCell::Kind::Text) {
                    ok = worksheet_write_string(worksheet, rr, cc, utf16ToUtf8(cell.text).c_str(),
                                                format) == LXW_NO_ERROR;
                }
            }
        }
    }
    // The workbook is freed by closing it, whatever went wrong before.
    const lxw_error closed = workbook_close(workbook);
    return ok && closed == LXW_NO_ERROR;
}

// The name of the root element of an XML text, and whether the text ends by closing it.
bool xmlPartComplete(const std::string& xml) {
    // Apart from trailing white space, a part must end in ">"; an empty or blank part fails.
    std::size_t end = xml.find_last_not_of(" \t\r\n");
    if (end == std::string::npos || xml[end] != '>')
        return false;
    std::size_t p = 0;
    while ((p = xml.find('<', p)) != std::string::npos) {
        // The XML declaration and any "<!" markup are stepped over to reach the start tag of the
        // root.
        if (p + 1 < xml.size() && (xml[p + 1] == '?' || xml[p + 1] == '!')) {
            ++p;
            continue;
        }
        break;
    }
    if (p == std::string::npos)
        return false;
    const std::size_t nameEnd = xml.find_first_of(" \t\r\n/>", p + 1);
    if (nameEnd == std::string::npos)
        return false;
    const std::string name = xml.substr(p + 1, nameEnd - p - 1);
    const std::size_t rootEnd = xml.find('>', p);
    // When the root's own start tag is the last tag and ends in "/>", the root is empty and the
    // part is whole.
    if (rootEnd == end && xml[end - 1] == '/')
        return true; // a root element without content
    const std::string closing = "</" + name + ">";
    // Otherwise the text must end exactly in "</name>", so a part cut off inside its content
    // fails.
    return end + 1 >= closing.size() &&
           xml.compare(end + 1 - closing.size(), closing.size(), closing) == 0;
}

// Reads every part of the archive (checking each part's CRC) and checks that the XML parts are
// whole and that the workbook's own parts are there.
bool workbookComplete(const std::string& file, std::size_t sheets) {
    unzFile zip = unzOpen64(file.c_str());
    if (!zip)
        return false;
    // The sheet parts are looked for under the names sheet1.xml upwards, one for each sheet of the
    // model.
    std::vector<std::string> required{"[Content_Types].xml", "xl/workbook.xml"};
    for (std::size_t s = 1; s <= sheets; ++s)
        required.push_back("xl/worksheets/sheet" + std::to_string(s) + ".xml");
    bool ok = unzGoToFirstFile(zip) == UNZ_OK;
    std::size_t found = 0;
    while (ok) {
        char name[512];
        unz_file_info64 info{};
        ok = unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) ==
                 UNZ_OK &&
             unzOpenCurrentFile(zip) == UNZ_OK;
        if (!ok)
            break;
        std::string content;
        char buffer[65536];
        int n = 0;
        while ((n = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
            content.append(buffer, static_cast<std::size_t>(n));
        // A negative read is an error, unzCloseCurrentFile reports a CRC mismatch of a part read
        // to its end, and a short part fails the size comparison.
        ok = n == 0 && unzCloseCurrentFile(zip) == UNZ_OK &&
             content.size() == info.uncompressed_size;
        const std::string partName(name);
        if (ok && (partName.ends_with(".xml") || partName.ends_with(".rels")))
            ok = xmlPartComplete(content);
        // The workbook is accepted only when found equals the number of required names.
        for (const std::string& r : required)
            found += partName == r;
        if (!ok)
            break;
        const int next = unzGoToNextFile(zip);
        if (next == UNZ_END_OF_LIST_OF_FILE)
            break;
        ok = next == UNZ_OK;
    }
    unzClose(zip);
    return ok && found == required.size();
}

} // namespace

// ENOSPC and EDQUOT share one sentence, as do EACCES, EPERM and EROFS, and likewise ENOENT and
// ENOTDIR. Any other nonzero error uses the text of strerror, and 0 gets a general sentence.
std::u16string saveFailure(const std::filesystem::path& path, int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return failure(path, u"لا توجد مساحة كافية على القرص");
    case EFBIG:
        return failure(path, u"تجاوز الملف الحجم المسموح به");
    case EACCES:
    case EPERM:
    case EROFS:
        return failure(path, u"لا يسمح بالكتابة في هذا المكان");
    case ENOENT:
    case ENOTDIR:
        return failure(path, u"المجلد غير موجود");
    case EISDIR:
        return failure(path, u"يوجد مجلد بهذا الاسم");
    default:
        return failure(path, error != 0 ? utf8ToUtf16(std::strerror(error))
                                        : std::u16string(u"تعذرت كتابة الملف"));
    }
}

std::optional<std::u16string> WriteXlsx(const SheetModel& model,
                                        const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    // A write beyond the file-size limit must fail as an error, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // Every cell is checked before any file is touched. An over-long cell fails with its address,
    // for example "B3" for row 2, column 1 (both 0-based).
    for (const Sheet& sheet : model.sheets)
        for (std::size_t r = 0; r < sheet.rows.size(); ++r)
            for (std::size_t c = 0; c < sheet.rows[r].size(); ++c)
                if (sheet.rows[r][c].text.size() > kMaxCellCharacters)
                    return failure(path, u"في الخلية " + columnName(c) +
                                             utf8ToUtf16(std::to_string(r + 1)) +
                                             u" أكثر من 32767 حرفا، وهو أكثر ما تسعه خلية");
    struct stat old {};
    const bool hadOld = ::stat(path.c_str(), &old) == 0;
    // A target that exists but is not a regular file, such as a directory, is refused with the
    // EISDIR sentence.
    if (hadOld && !S_ISREG(old.st_mode))
        return saveFailure(path, EISDIR);

    // The counter keeps its value across calls, and the process id keeps the names of different
    // processes apart. O_EXCL makes creation fail on any name that already exists, and up to 100
    // names are tried.
    static int counter = 0;
    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = path;
        temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Any error other than an existing name ends the save, for example a missing folder or no
        // write permission.
        if (fd < 0 && errno != EEXIST)
            return saveFailure(path, errno);
    }
    if (fd < 0)
        return saveFailure(path, EEXIST);
    ::close(fd);
    if (hadOld)
        ::chmod(temporary.c_str(), old.st_mode & 07777);

    // Cleared so that a library failure which sets no errno gives the general sentence.
    errno = 0;
    if (!writeWorkbook(model, temporary.string())) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return saveFailure(path, error);
    }
    // The file is read back before the rename, so a workbook that was cut short never replaces the
    // target.
    if (!workbookComplete(temporary.string(), model.sheets.size())) {
        ::unlink(temporary.c_str());
        return failure(path, u"الملف المكتوب ناقص");
    }
    // The temporary file sits beside the target, so rename replaces the target in one step on the
    // same file system.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return saveFailure(path, error);
    }
    return std::nullopt;
}

} // namespace mizwar
