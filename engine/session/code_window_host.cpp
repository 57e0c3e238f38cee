/*
 * Builds the code window's host from the view's hooks: three are passed straight through, and
 * tableChanged is wrapped in two callbacks that act on the session's counting options. Both
 * callbacks capture the session by reference, so the host must not outlive it.
 */
#include "session/code_window_host.h"

#include "session/corpus_switches.h"
#include "session/session.h"

namespace mizwar {

namespace {

bool measureIsCode(const Session& session) {
    return session.corpus().countingOptions().columnMeasure == ColumnMeasureChoice::Code;
}

} // namespace

CodeTableWindow::Host codeWindowHost(Session& session, CodeWindowViewHooks view) {
    CodeTableWindow::Host host;
    host.offerCodeMeasure = view.offerCodeMeasure;
    host.numericOrderChanged = view.numericOrderChanged;
    host.recomputeStatement = view.recomputeStatement;
    auto tableChanged = view.tableChanged;
    // tableChanged runs only when code was the measure, chooseColumnMeasure reports a real change,
    // and the view supplied the hook.
    host.codeFeatureOff = [&session, tableChanged] {
        if (measureIsCode(session) &&
            CorpusSwitches(session).chooseColumnMeasure(ColumnMeasureChoice::Letters) &&
            tableChanged)
            tableChanged();
    };
    host.recomputeLettersColumn = [&session, tableChanged] {
        if (!measureIsCode(session))
            return;
        session.table().MeasureChange();
        if (tableChanged)
            tableChanged();
    };
    return host;
}

} // namespace mizwar
