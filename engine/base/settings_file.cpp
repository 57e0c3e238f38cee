#include "base/settings_file.h"

#include "base/utf.h"

#include <system_error>

namespace mizwar {

namespace fs = std::filesystem;

namespace {

// A file name inside an Arabic sentence, kept in its own left-to-right island.
std::u16string isolated(const fs::path& name) {
    std::u16string out = u"\u2068";
    out += utf8ToUtf16(name.filename().string());
    out += u'\u2069';
    return out;
}

// The first free name of "ini.ini.unread", "ini.ini.unread-2", "ini.ini.unread-3" … beside it.
std::optional<fs::path> freeBackupName(const fs::path& file) {
    for (int n = 1; n <= 100; ++n) {
        fs::path candidate = file;
        candidate += n == 1 ? std::string(".unread") : ".unread-" + std::to_string(n);
        std::error_code ec; // set for a name that is not there, which is the free one
        if (fs::symlink_status(candidate, ec).type() == fs::file_type::not_found)
            return candidate;
    }
    return std::nullopt;
}

// Puts the unread file aside under a free name; the new name, or nothing when it stays.
std::optional<fs::path> putAside(const fs::path& file) {
    const auto backup = freeBackupName(file);
    if (!backup)
        return std::nullopt;
    std::error_code ec;
    fs::rename(file, *backup, ec);
    if (ec)
        return std::nullopt;
    return backup;
}

} // namespace

SettingsFile::SettingsFile(const DataFolder& folder) : ini_(folder.settingsFile()) {
    saving_ = folder.ok();
    const fs::path& file = ini_.path();
    switch (ini_.loadResult()) {
    case IniFile::LoadResult::Read:
    case IniFile::LoadResult::Missing:
        return;
    case IniFile::LoadResult::Damaged:
        notices_.push_back(u"في ملف الإعدادات " + isolated(file) +
                           u" أسطر تالفة لم تُقرأ، فأُخذت مكانها القيم الافتراضية.");
        return;
    case IniFile::LoadResult::Unreadable:
        break;
    }
    // Something stands at the name that could not be read: it must never be overwritten.
    const std::u16string start =
        u"تعذّرت قراءة ملف الإعدادات " + isolated(file) + u"، فبدأ البرنامج بالإعدادات الافتراضية";
    if (ini_.fileState() != FileReadState::NotAFile && saving_) {
        if (const auto backup = putAside(file)) {
            keptUnread_ = *backup;
            notices_.push_back(start + u"، وبقي الملف كما هو باسم " + isolated(*backup) + u".");
            return;
        }
    }
    saving_ = false;
    notices_.push_back(start + u"، ولن تُحفظ الإعدادات في هذه الجلسة حتى لا يُستبدل الملف.");
}

std::optional<std::u16string> SettingsFile::save() {
    if (!saving_ || ini_.save())
        return std::nullopt;
    return u"تعذّر حفظ الإعدادات في الملف " + isolated(ini_.path()) +
           u"، فلن تبقى تغييرات هذه الجلسة للمرة القادمة.";
}

} // namespace mizwar
