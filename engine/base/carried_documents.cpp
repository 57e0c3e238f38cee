/*
 * Names the two carried documents, gives the notice shown when one cannot be saved, and writes a
 * document's bytes into the data folder atomically, showing that notice through the prompts when
 * the write fails.
 */
#include "base/carried_documents.h"

#include "base/atomic_write.h"
#include "base/data_folder.h"
#include "base/prompts.h"

#include <string>

namespace mizwar {

std::string_view carriedDocumentFileName(CarriedDocument document) {
    // Any value other than Manual maps to the roots rules file.
    return document == CarriedDocument::Manual ? "Wazlan.pdf" : "Jodour.pdf";
}

std::u16string_view carriedDocumentNotWritten(CarriedDocument document) {
    return document == CarriedDocument::Manual ? u"تعذر حفظ كتيب تشغيل البرنامج في مجلد البيانات"
                                               : u"تعذر حفظ قواعد الإحصاء بالجذور في مجلد البيانات";
}

std::optional<std::filesystem::path> writeCarriedDocument(const DataFolder& folder,
                                                          CarriedDocument document,
                                                          std::string_view bytes,
                                                          Prompts& prompts) {
    // Without a data folder there is nowhere to write; the current directory is never used
    // instead.
    if (!folder.root().empty()) {
        const std::filesystem::path path = folder.root() / carriedDocumentFileName(document);
        if (writeFileAtomically(path, bytes))
            return path;
    }
    // Reached both when there is no data folder and when the atomic write fails; the caller gets
    // the notice and no path.
    prompts.showNotice(std::u16string(carriedDocumentNotWritten(document)));
    return std::nullopt;
}

} // namespace mizwar
