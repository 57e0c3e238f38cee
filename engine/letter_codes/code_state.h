#pragma once

#include "base/settings.h"
#include "letter_codes/code_scheme.h"
#include "letter_codes/code_table.h"

namespace mizwar {

class CodeLibrary;

// The letter-code state the main window owns and the code window changes: the table in use, the
// scheme named by the last saved or loaded table, and the code window's three switches. All but
// the table are kept in the settings (section "F9"); the table is kept in "shifra/shifro".
struct CodeState {
    CodeTable table;
    CodeScheme scheme;      // [F9] IS
    bool featureOn = false; // "تفعيل الشيفـرة" ([F9] n99)
    // "الترتيب الرقـمـي", mirrored by the display box menu's "تفعيل الترتيب الرقمي" ([F9] cb1)
    bool numericOrder = false;
    bool distinctOnly = false; // "دون تكرار" ([F9] dtik)
};

// The code state at start: the table in use from "shifro" (46 zeros when it is missing or
// damaged), the scheme and the switches from the stored settings. The code feature can be on
// only while a saved table exists, and the numeric order only while the feature is on, so a
// stored switch that no longer holds starts off.
CodeState loadCodeState(const Settings::CodeWindow& stored, const CodeLibrary& library);

// At exit: the scheme and the switches back into the settings (the table is already in
// "shifro", written whenever it changed).
void storeCodeState(const CodeState& state, Settings::CodeWindow& stored);

} // namespace mizwar
