/*
 * Loads the raw source files, checks them and parses them into verse texts and morphology words.
 * verifySources reads the README in the sources folder and takes its checksum list from
 * readChecksumList. Where expectedChecksums has a digest for a file, the listed digest must equal
 * it; each file is then hashed and must match the listed digest, so verification belongs before
 * any parsing. readTanzilVerses turns a Tanzil XML file into UTF-16 verse texts. readMorphology
 * groups the morphology TSV into CorpusWord records whose segments carry feature maps, and
 * buckwalterToArabic converts Buckwalter-coded values into Arabic text.
 */
#include "sources.h"

#include "base/utf.h"
#include "sha256.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace mizwar::datagen {

// The file is opened in binary mode so the bytes come back unchanged; the digest computed over
// them in verifySources depends on no newline translation taking place. Streaming rdbuf into an
// ostringstream copies the whole file in one step, and an empty file yields an empty string rather
// than an error.
std::string readWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Scans the README line by line and keeps only lines that start with 64 lowercase hex digits
// followed by a space; prose, fence markers and uppercase digests are skipped, so the list can sit
// anywhere in the text. Keys are the paths and values the digests, and a path listed twice keeps
// its last digest.
std::map<std::string, std::string> readChecksumList(std::string_view readme) {
    std::map<std::string, std::string> list;
    size_t pos = 0;
    while (pos < readme.size()) {
        size_t end = readme.find('\n', pos);
        if (end == std::string_view::npos)
            end = readme.size();
        std::string_view line = readme.substr(pos, end - pos);
        // On a last line without a newline, pos lands one past the end, which ends the loop.
        pos = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // 67 is 64 digits, the two spaces of the usual sha256sum layout and a path of at least one
        // character; the check also keeps the indexes up to 64 below in range.
        if (line.size() < 67)
            continue;
        bool hex = true;
        for (size_t i = 0; i < 64 && hex; ++i)
            hex = (line[i] >= '0' && line[i] <= '9') || (line[i] >= 'a' && line[i] <= 'f');
        if (!hex || line[64] != ' ')
            continue;
        // The path starts at the separating space, and the loop strips it and any further spaces,
        // so one or two spaces both parse.
        std::string_view path = line.substr(64);
        while (!path.empty() && path.front() == ' ')
            path.remove_prefix(1);
        list[std::string(path)] = std::string(line.substr(0, 64));
    }
    return list;
}

// Built once on first use as a function-local static and keyed by the same relative paths the
// README uses. verifySources consults it only for files it contains; any other file is checked
// against the README alone.
const std::map<std::string, std::string>& expectedChecksums() {
    static const std::map<std::string, std::string> sums = {
        {kUthmaniFile, "bb2fe2b9e86b532228d7f74005080c1679c14aa2da6024fe30d29772f4f5b189"},
        {kSimpleFile, "d76c29bb8b0728e15cf0017751ff612bae4ab2f7a1231e2d8aa14a3c0b555084"},
        {kMorphologyFile, "437f05d591e7eef71846141498e55c1c3ebe52c7bb540a3053f1f9cd8e974a11"},
        {"qac-2.0/syntax.txt", "9a9037b23c2d8309838171af1b1d4d99528a4f07f8298e97a9d7fa04ce952491"},
    };
    return sums;
}

// Each file goes through up to four checks in this order: it exists, the README lists it, the
// listed digest equals the built-in one where there is one, and only then its own hash equals the
// listed digest. A README for another release is therefore reported as such before anything is
// hashed. The first failure throws, and later files are not checked.
void verifySources(const std::filesystem::path& folder, const std::vector<std::string>& files) {
    // Appended to every error, so each message ends with where the files come from and where to
    // put them.
    const std::string advice =
        "\n  The carried text data is made from the public sources listed in "
        "../shared/data/README.md (Tanzil Uthmani and Simple 1.0.2, Quranic Arabic Corpus "
        "morphology 0.4). Put the exact files listed there in " +
        folder.string() + " (or point MIZWAR_SOURCES at the folder that holds them).";
    const auto readmePath = folder / kSourcesReadme;
    if (!std::filesystem::exists(readmePath))
        throw std::runtime_error("the sources' README is missing: " + readmePath.string() + advice);
    // A README without a checksum list is not an error at this point: it gives an empty map, and
    // the per-file lookup then throws with a message naming the file.
    const auto listed = readChecksumList(readWholeFile(readmePath));
    for (const auto& file : files) {
        const auto path = folder / file;
        if (!std::filesystem::exists(path))
            throw std::runtime_error("source file missing: " + path.string() + advice);
        const auto listedSum = listed.find(file);
        if (listedSum == listed.end())
            throw std::runtime_error("the sources' README lists no sha256 for " + file + advice);
        const auto expected = expectedChecksums().find(file);
        if (expected != expectedChecksums().end() && expected->second != listedSum->second)
            throw std::runtime_error("the sources' README lists another version of " + file +
                                     " than datagen was written for (expected sha256 " +
                                     expected->second + ")" + advice);
        // Each file is read whole into memory in order to hash it.
        const std::string actual = sha256Hex(readWholeFile(path));
        if (actual != listedSum->second)
            throw std::runtime_error(
                "source file differs from the listed version: " + path.string() + "\n  sha256 " +
                actual + "\n  expected " + listedSum->second + advice);
    }
}

namespace {

// Decodes only the five predefined XML entities. Numeric references and unknown names are copied
// as written, ampersand included. On a match, i jumps to the semicolon so the loop's ++i resumes
// after it. Decoding is a single pass and not recursive: "a&amp;lt;b" becomes "a&lt;b".
std::string decodeEntities(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        const size_t semi = text.find(';', i);
        if (semi == std::string_view::npos) {
            out += text[i];
            continue;
        }
        const std::string_view name = text.substr(i + 1, semi - i - 1);
        if (name == "amp")
            out += '&';
        else if (name == "lt")
            out += '<';
        else if (name == "gt")
            out += '>';
        else if (name == "quot")
            out += '"';
        else if (name == "apos")
            out += '\'';
        else {
            out += text[i];
            continue;
        }
        i = semi;
    }
    return out;
}

} // namespace

// Works by text search, not as a general XML parser. It finds each "<aya " opening tag, treats the
// text up to the next '>' as the element, and reads the text attribute's value up to the next
// double quote. Other attributes are ignored. A file with no such tag gives an empty vector. A
// malformed element throws rather than being skipped, so each returned index still matches the
// element's position in the file.
std::vector<std::u16string> readTanzilVerses(std::string_view xml) {
    std::vector<std::u16string> verses;
    size_t pos = 0;
    while ((pos = xml.find("<aya ", pos)) != std::string_view::npos) {
        const size_t close = xml.find('>', pos);
        if (close == std::string_view::npos)
            throw std::runtime_error("unterminated <aya> element");
        const std::string_view element = xml.substr(pos, close - pos);
        const size_t attr = element.find(" text=\"");
        if (attr == std::string_view::npos)
            throw std::runtime_error("<aya> element without a text attribute");
        // 7 is the length of ` text="`, so start is the first character of the value.
        const size_t start = attr + 7;
        const size_t end = element.find('"', start);
        if (end == std::string_view::npos)
            throw std::runtime_error("unterminated text attribute in <aya>");
        verses.push_back(utf8ToUtf16(decodeEntities(element.substr(start, end - start))));
        // Resuming at the '>' is enough, because the next search looks for "<aya " again.
        pos = close;
    }
    return verses;
}

// A missing key returns a reference to a function-local static empty string, so the reference
// stays valid after return. A missing feature and an empty value look the same here; has() tells
// them apart.
const std::string& Segment::feature(const std::string& key) const {
    static const std::string empty;
    const auto it = features.find(key);
    return it == features.end() ? empty : it->second;
}

namespace {

// Always returns at least one part, and n separators give n+1 parts, empty ones included: "a::b"
// split on ':' gives "a", "", "b". The views point into text and are only valid while it lives.
std::vector<std::string_view> splitView(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    size_t pos = 0;
    while (true) {
        const size_t next = text.find(sep, pos);
        if (next == std::string_view::npos) {
            parts.push_back(text.substr(pos));
            return parts;
        }
        parts.push_back(text.substr(pos, next - pos));
        pos = next + 1;
    }
}

} // namespace

// Each data line is one segment. Consecutive lines with the same surah:verse:word location are
// gathered into one CorpusWord, so the file must list a word's segments together and in writing
// order. The first non-blank, non-comment line is taken as the header and skipped without checking
// its content.
std::vector<CorpusWord> readMorphology(std::string_view tsv) {
    std::vector<CorpusWord> words;
    size_t pos = 0;
    bool headerSeen = false;
    int lineNo = 0;
    while (pos < tsv.size()) {
        size_t end = tsv.find('\n', pos);
        if (end == std::string_view::npos)
            end = tsv.size();
        std::string_view line = tsv.substr(pos, end - pos);
        pos = end + 1;
        // Line numbers count every physical line from 1, comment and blank lines included, so
        // error messages match the file.
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        if (!headerSeen) {
            headerSeen = true;
            continue;
        }
        const auto cols = splitView(line, '\t');
        // The location must have four colon-separated parts, but only the first three are read;
        // the order of the lines gives the segment order. A line without exactly four tab columns
        // and a four-part location throws.
        const auto loc = cols.empty() ? std::vector<std::string_view>{} : splitView(cols[0], ':');
        if (cols.size() != 4 || loc.size() != 4)
            throw std::runtime_error("malformed morphology line " + std::to_string(lineNo));
        const int surah = std::stoi(std::string(loc[0]));
        const int verse = std::stoi(std::string(loc[1]));
        const int word = std::stoi(std::string(loc[2]));
        // A new word starts whenever the location differs from the last word's, so a word
        // interrupted by another location and resumed later would become two entries.
        if (words.empty() || words.back().surah != surah || words.back().verse != verse ||
            words.back().word != word)
            words.push_back(CorpusWord{surah, verse, word, {}});
        Segment seg;
        seg.form = utf8ToUtf16(cols[1]);
        seg.tag = std::string(cols[2]);
        // Features are KEY:VALUE pairs joined by '|'. The value is everything after the first
        // colon, so a value may itself contain ':'. A repeated key keeps its last value. An empty
        // feature column splits into one empty pair, which has no colon and throws.
        for (auto kv : splitView(cols[3], '|')) {
            const size_t colon = kv.find(':');
            if (colon == std::string_view::npos)
                throw std::runtime_error("malformed feature on morphology line " +
                                         std::to_string(lineNo));
            seg.features[std::string(kv.substr(0, colon))] = std::string(kv.substr(colon + 1));
        }
        // The SEG feature sets the kind; any value other than PREFIX or SUFFIX, or no SEG at all,
        // gives Stem.
        const std::string& kind = seg.feature("SEG");
        seg.kind = kind == "PREFIX"   ? Segment::Kind::Prefix
                   : kind == "SUFFIX" ? Segment::Kind::Suffix
                                      : Segment::Kind::Stem;
        words.back().segments.push_back(std::move(seg));
    }
    return words;
}

// Maps each input byte to exactly one UTF-16 code unit through the switch, so the output has as
// many units as the input has bytes. Spaces and ASCII digits pass through unchanged. Any other
// byte missing from the table throws and names the byte, so an unexpected transliteration stops
// the run instead of being dropped.
std::u16string buckwalterToArabic(std::string_view bw) {
    std::u16string out;
    for (char c : bw) {
        char16_t a = 0;
        switch (c) {
        case '\'':
            a = 0x0621;
            break;
        case '>':
            a = 0x0623;
            break;
        case '&':
            a = 0x0624;
            break;
        case '<':
            a = 0x0625;
            break;
        case '}':
            a = 0x0626;
            break;
        case 'A':
            a = 0x0627;
            break;
        case 'b':
            a = 0x0628;
            break;
        case 'p':
            a = 0x0629;
            break;
        case 't':
            a = 0x062A;
            break;
        case 'v':
            a = 0x062B;
            break;
        case 'j':
            a = 0x062C;
            break;
        case 'H':
            a = 0x062D;
            break;
        case 'x':
            a = 0x062E;
            break;
        case 'd':
            a = 0x062F;
            break;
        case '*':
            a = 0x0630;
            break;
        case 'r':
            a = 0x0631;
            break;
        case 'z':
            a = 0x0632;
            break;
        case 's':
            a = 0x0633;
            break;
        case '$':
            a = 0x0634;
            break;
        case 'S':
            a = 0x0635;
            break;
        case 'D':
            a = 0x0636;
            break;
        case 'T':
            a = 0x0637;
            break;
        case 'Z':
            a = 0x0638;
            break;
        case 'E':
            a = 0x0639;
            break;
        case 'g':
            a = 0x063A;
            break;
        case '_':
            a = 0x0640;
            break;
        case 'f':
            a = 0x0641;
            break;
        case 'q':
            a = 0x0642;
            break;
        case 'k':
            a = 0x0643;
            break;
        case 'l':
            a = 0x0644;
            break;
        case 'm':
            a = 0x0645;
            break;
        case 'n':
            a = 0x0646;
            break;
        case 'h':
            a = 0x0647;
            break;
        case 'w':
            a = 0x0648;
            break;
        case 'Y':
            a = 0x0649;
            break;
        case 'y':
            a = 0x064A;
            break;
        case 'F':
            a = 0x064B;
            break;
        case 'N':
            a = 0x064C;
            break;
        case 'K':
            a = 0x064D;
            break;
        case 'a':
            a = 0x064E;
            break;
        case 'u':
            a = 0x064F;
            break;
        case 'i':
            a = 0x0650;
            break;
        case '~':
            a = 0x0651;
            break;
        case 'o':
            a = 0x0652;
            break;
        case '^':
            a = 0x0653;
            break;
        case '#':
            a = 0x0654;
            break;
        case '`':
            a = 0x0670;
            break;
        case '{':
            a = 0x0671;
            break;
        case ':':
            a = 0x06DC;
            break;
        case '@':
            a = 0x06DF;
            break;
        case '"':
            a = 0x06E0;
            break;
        case '[':
            a = 0x06E2;
            break;
        case ';':
            a = 0x06E3;
            break;
        case ',':
            a = 0x06E5;
            break;
        case '.':
            a = 0x06E6;
            break;
        case '!':
            a = 0x06E8;
            break;
        case '-':
            a = 0x06EA;
            break;
        case '+':
            a = 0x06EB;
            break;
        case '%':
            a = 0x06EC;
            break;
        case ']':
            a = 0x06ED;
            break;
        case ' ':
            a = u' ';
            break;
        default:
            if (c >= '0' && c <= '9') { // homograph numbers of lemmas ("maE2")
                a = static_cast<char16_t>(c);
                break;
            }
            throw std::runtime_error(std::string("unknown Buckwalter character '") + c + "'");
        }
        out += a;
    }
    return out;
}

} // namespace mizwar::datagen
