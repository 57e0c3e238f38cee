#include "letter_codes/code_state.h"

#include "letter_codes/code_file.h"
#include "letter_codes/code_library.h"

namespace mizwar {

CodeState loadCodeState(const Settings::CodeWindow& stored, const CodeLibrary& library) {
    CodeState state;
    state.table = loadCodeFile(library.currentFile());
    state.scheme = CodeScheme(stored.tableName);
    state.featureOn = stored.n99 && !library.savedNames().empty();
    state.numericOrder = state.featureOn && stored.checkBox1;
    state.distinctOnly = stored.repetitionOption;
    return state;
}

void storeCodeState(const CodeState& state, Settings::CodeWindow& stored) {
    stored.tableName = state.scheme.name();
    stored.n99 = state.featureOn;
    stored.checkBox1 = state.numericOrder;
    stored.repetitionOption = state.distinctOnly;
}

} // namespace mizwar
