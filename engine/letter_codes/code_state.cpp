/*
 * Builds the letter-code state at start from the stored settings and the code folder, and writes
 * the settings part back at exit.
 */
#include "letter_codes/code_state.h"

#include "letter_codes/code_file.h"
#include "letter_codes/code_library.h"

namespace mizwar {

CodeState loadCodeState(const Settings::CodeWindow& stored, const CodeLibrary& library) {
    CodeState state;
    state.table = loadCodeFile(library.currentFile());
    // The scheme comes from the stored name alone, and a saved table by that name need not still
    // exist.
    state.scheme = CodeScheme(stored.tableName);
    state.featureOn = stored.featureOn && !library.savedNames().empty();
    state.numericOrder = state.featureOn && stored.numericOrder;
    state.distinctOnly = stored.repetitionOption;
    return state;
}

void storeCodeState(const CodeState& state, Settings::CodeWindow& stored) {
    stored.tableName = state.scheme.name();
    stored.featureOn = state.featureOn;
    stored.numericOrder = state.numericOrder;
    stored.repetitionOption = state.distinctOnly;
}

} // namespace mizwar
