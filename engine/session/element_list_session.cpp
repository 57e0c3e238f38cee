/*
 * Keeps the sorting window's special list, and the settings key that names its file, in step with
 * the element list.
 */
#include "session/element_list_session.h"

#include "base/ini_file.h"
#include "session/session.h"

namespace mizwar {

void LoadSpecialListAtStart(Session& session, const SavedElementLists& lists) {
    session.sorting().specialList = LoadSpecialList(lists, session.settings().elementListFile);
}

bool MakeSpecialList(Session& session, std::u16string_view name) {
    const ElementListWindow& list = session.elementList();
    if (list.savedNamesShown() != SavedListKind::RootStatistics || list.size() == 0 ||
        !fitsAsFileName(name))
        return false;
    session.sorting().specialList = list.elements();
    session.settings().elementListFile = std::u16string(name) + u".qaimj";
    return true;
}

void WriteSpecialListName(const Session& session, IniFile& ini) {
    const Settings& settings = session.settings();
    // The key is written only when the stored [is] qa differs from the settings' current file
    // name, so an unchanged name leaves the file untouched.
    if (ini.readText(u"is", u"qa", u"") != settings.elementListFile)
        settings.writeKey(ini, u"is", u"qa");
}

} // namespace mizwar
