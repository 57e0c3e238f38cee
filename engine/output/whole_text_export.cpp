/*
 * Builds the whole-text export. wholeTextPath settles the file name's suffix, and wholeTextBytes
 * turns the corpus's active lines into UTF-8 bytes. ExportQuranText passes those bytes to
 * writeFileAtomically and turns a failure into a sentence through saveFailure.
 */
#include "output/whole_text_export.h"

#include "base/atomic_write.h"
#include "base/utf.h"
#include "corpus/corpus_store.h"
#include "output/xlsx_writer.h"

#include <cerrno>
#include <csignal>

namespace mizwar {

std::filesystem::path wholeTextPath(std::filesystem::path path, WholeTextKind kind) {
    const std::string suffix = kind == WholeTextKind::Word ? ".doc" : ".txt";
    // The check is case-sensitive and looks at the file name only, so "a.DOC" becomes "a.DOC.doc".
    if (!path.filename().string().ends_with(suffix))
        path += suffix;
    return path;
}

std::string wholeTextBytes(const CorpusStore& corpus, const std::u16string& command) {
    std::string bytes = "\xEF\xBB\xBF";
    for (const std::u16string& line : corpus.ActiveLines()) {
        bytes += utf16ToUtf8(line);
        bytes += "\r\n";
    }
    if (!command.empty())
        bytes += "# " + utf16ToUtf8(command) + "\r\n";
    return bytes;
}

std::optional<std::u16string> ExportQuranText(const CorpusStore& corpus,
                                              const std::filesystem::path& path,
                                              const std::u16string& command) {
    // A write beyond the file-size limit must fail as an error, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // Cleared so that a failure which sets no errno reaches saveFailure as 0 and gets its general
    // sentence, not a stale error.
    errno = 0;
    if (!writeFileAtomically(path, wholeTextBytes(corpus, command)))
        return saveFailure(path, errno);
    return std::nullopt;
}

} // namespace mizwar
