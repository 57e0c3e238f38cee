#pragma once

// Reads back what a test wrote as .xlsx: the archive's parts (through minizip), and of each
// sheet its cells (typed), its merged ranges and whether it runs right to left. Enough of the
// format to check a written workbook by its own reading, not the writer's.

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <unzip.h>
#include <vector>

namespace mizwar::test {

struct XlsxCell {
    bool number = false;
    std::string text; // the text, or the number as written in the file
};

struct XlsxSheet {
    std::string name;
    bool rightToLeft = false;
    std::vector<std::string> merged;       // "A1:H1"
    std::map<std::string, XlsxCell> cells; // by reference "B4"
    int lastRow = 0;                       // the highest row number holding a cell

    const XlsxCell* cell(const std::string& ref) const {
        const auto it = cells.find(ref);
        return it == cells.end() ? nullptr : &it->second;
    }
};

inline std::string xmlUnescape(std::string s) {
    static const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [from, to] : entities) {
        std::string out;
        std::size_t p = 0, q = 0;
        const std::string f(from);
        while ((q = s.find(f, p)) != std::string::npos) {
            out.append(s, p, q - p);
            out += to;
            p = q + f.size();
        }
        out.append(s, p);
        s = std::move(out);
    }
    return s;
}

// Every part of the archive by name; nothing when it is not a readable zip archive.
inline std::optional<std::map<std::string, std::string>> readZipParts(const std::string& file) {
    unzFile zip = unzOpen64(file.c_str());
    if (!zip)
        return std::nullopt;
    std::map<std::string, std::string> parts;
    bool ok = unzGoToFirstFile(zip) == UNZ_OK;
    while (ok) {
        char name[512];
        ok = unzGetCurrentFileInfo64(zip, nullptr, name, sizeof name, nullptr, 0, nullptr, 0) ==
                 UNZ_OK &&
             unzOpenCurrentFile(zip) == UNZ_OK;
        if (!ok)
            break;
        std::string content;
        char buffer[65536];
        int n = 0;
        while ((n = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
            content.append(buffer, static_cast<std::size_t>(n));
        ok = n == 0 && unzCloseCurrentFile(zip) == UNZ_OK;
        parts[name] = std::move(content);
        if (unzGoToNextFile(zip) != UNZ_OK)
            break;
    }
    unzClose(zip);
    if (!ok)
        return std::nullopt;
    return parts;
}

// The text between `open` (a tag name, its attributes skipped) and its closing tag, for each
// element of that name in `xml` from `from`; an element written "<name …/>" gives an empty text.
struct XmlElement {
    std::string attributes;
    std::string inner;
};
inline std::vector<XmlElement> xmlElements(const std::string& xml, const std::string& name) {
    std::vector<XmlElement> out;
    const std::string open = "<" + name;
    const std::string close = "</" + name + ">";
    std::size_t p = 0;
    while ((p = xml.find(open, p)) != std::string::npos) {
        const std::size_t after = p + open.size();
        if (after >= xml.size() || (xml[after] != ' ' && xml[after] != '>' && xml[after] != '/')) {
            p = after;
            continue;
        }
        const std::size_t tagEnd = xml.find('>', after);
        if (tagEnd == std::string::npos)
            break;
        XmlElement e;
        if (xml[tagEnd - 1] == '/') {
            e.attributes = xml.substr(after, tagEnd - 1 - after);
            p = tagEnd + 1;
        } else {
            e.attributes = xml.substr(after, tagEnd - after);
            const std::size_t end = xml.find(close, tagEnd);
            if (end == std::string::npos)
                break;
            e.inner = xml.substr(tagEnd + 1, end - tagEnd - 1);
            p = end + close.size();
        }
        out.push_back(std::move(e));
    }
    return out;
}

inline std::string xmlAttribute(const std::string& attributes, const std::string& name) {
    const std::string key = name + "=\"";
    std::size_t p = 0;
    while ((p = attributes.find(key, p)) != std::string::npos) {
        if (p == 0 || attributes[p - 1] == ' ') {
            const std::size_t end = attributes.find('"', p + key.size());
            return attributes.substr(p + key.size(), end - p - key.size());
        }
        p += key.size();
    }
    return {};
}

// The text of the <t> elements inside `xml`, joined.
inline std::string xmlTexts(const std::string& xml) {
    std::string text;
    for (const XmlElement& t : xmlElements(xml, "t"))
        text += xmlUnescape(t.inner);
    return text;
}

// The sheets of the workbook in their order; empty when the file cannot be read.
inline std::vector<XlsxSheet> readXlsx(const std::string& file) {
    const auto parts = readZipParts(file);
    if (!parts || !parts->count("xl/workbook.xml"))
        return {};
    std::vector<std::string> shared;
    if (const auto it = parts->find("xl/sharedStrings.xml"); it != parts->end())
        for (const XmlElement& si : xmlElements(it->second, "si"))
            shared.push_back(xmlTexts(si.inner));
    std::vector<XlsxSheet> sheets;
    for (const XmlElement& s : xmlElements(parts->at("xl/workbook.xml"), "sheet")) {
        XlsxSheet sheet;
        sheet.name = xmlUnescape(xmlAttribute(s.attributes, "name"));
        const std::string partName =
            "xl/worksheets/sheet" + std::to_string(sheets.size() + 1) + ".xml";
        const auto part = parts->find(partName);
        if (part == parts->end())
            return {};
        const std::string& xml = part->second;
        for (const XmlElement& view : xmlElements(xml, "sheetView"))
            sheet.rightToLeft =
                sheet.rightToLeft || xmlAttribute(view.attributes, "rightToLeft") == "1";
        for (const XmlElement& m : xmlElements(xml, "mergeCell"))
            sheet.merged.push_back(xmlAttribute(m.attributes, "ref"));
        for (const XmlElement& c : xmlElements(xml, "c")) {
            const std::string ref = xmlAttribute(c.attributes, "r");
            const std::string type = xmlAttribute(c.attributes, "t");
            const auto values = xmlElements(c.inner, "v");
            XlsxCell cell;
            if (type == "s") {
                if (values.empty())
                    continue;
                cell.text = shared.at(std::stoul(values[0].inner));
            } else if (type == "inlineStr") {
                cell.text = xmlTexts(c.inner);
            } else if (type == "str") {
                cell.text = values.empty() ? std::string() : xmlUnescape(values[0].inner);
            } else if (!values.empty()) {
                cell.number = true;
                cell.text = values[0].inner;
            } else {
                continue; // a cell with a format only
            }
            const std::size_t digit = ref.find_first_of("0123456789");
            sheet.lastRow = std::max(sheet.lastRow, std::stoi(ref.substr(digit)));
            sheet.cells[ref] = cell;
        }
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}

} // namespace mizwar::test
