#pragma once

#include "codes/code_scheme.h"
#include "codes/code_table.h"

namespace mizwar {

// The letter-code state the main window owns and the code window changes: the table in use, the
// scheme named by the last saved or loaded table, and the code window's three switches. All but
// the table are kept in the settings (section "F9"); the table is kept in "shifra/shifro".
struct CodeState {
    CodeTable table;
    CodeScheme scheme;      // [F9] IS
    bool featureOn = false; // `N99` "تفعيل الشيفـرة" ([F9] n99)
    bool numericOrder = false; // `CB1F9` "الترتيب الرقـمـي", mirrored by `N160` ([F9] cb1)
    bool distinctOnly = false; // `Dtikrar` "دون تكرار" ([F9] dtik)
};

} // namespace mizwar
