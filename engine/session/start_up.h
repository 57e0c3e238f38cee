#pragma once

#include "base/settings.h"
#include "corpus/carried_data.h"
#include "corpus/corpus_store.h"
#include "counting/counting_options.h"

#include <filesystem>
#include <string>
#include <vector>

namespace mizwar {

class IniFile;
class Session;

// The start and the end of a run, in the order the main window keeps: the stored options build the
// text, the code values and the table settings come next, the table is filled with every verse;
// at exit the state the user left goes back into the settings file.

// The counting options that the stored settings ask for: the alphabet mode ([F1] Nhor2, any other
// value gives `Alphabetical`). The other counting options are not stored and start at their
// defaults.
CountingOptions countingOptionsFrom(const Settings::Main& main);

// The text in memory at start: the carried data, with "j.txt" and "b.txt" from `overrideFolder`
// (the current directory) replacing the tag and root lists when they are there, under the stored
// rendering, waw mode, interrogative-ma mode, basmala option and counting options. An override
// file that is there but cannot be used (a folder, too large, unreadable) leaves the carried
// list, and one sentence for it is added to `notices` when given.
CorpusStore startCorpus(const Settings& settings, const std::filesystem::path& overrideFolder,
                        std::vector<std::u16string>* notices = nullptr);

// The sentence that says an override file was not used, and why.
std::u16string overrideFileNotice(const OverrideFileProblem& problem);

// The rest of the main window's creation, once the session stands: the code values from
// `codeValuesFile` ("shifra/shifro"; all 0 when it is missing or damaged) with the code scheme
// and switches of [F9] (see loadCodeState), the verse-text column
// width (Cw4, 300 when not positive), and the table filled with all 6,236 verses, row 1 current.
// The rows of the previous run (AA, AS) stay in the settings for the command that shows them.
void startSession(Session& session, const std::filesystem::path& codeValuesFile);

// Writes the corpus options (NR, NI, waw, BS) and the alphabet mode (Nhor2) into the settings.
void storeCorpusOptions(Settings::Main& main, const CorpusStore& corpus);

// Takes the state the user left into the settings: the corpus options (NR, NI, waw, BS), the
// alphabet mode (Nhor2), the letter box order (Nhor) and place (lis box), the code scheme and
// switches (F9 IS, n99, Cb1, dtik), and from the verse
// table the verse-text column width (Cw4, only while it lists verses) and the number of its
// current row (AA in verse mode, AS in surah mode, when the table is not empty); the other of
// AA and AS is the row that was current when the table last left that mode (or what the previous
// run left).
void takeSessionState(Session& session);

// Exit: takeSessionState, then the keys the main window writes when it closes (with lis box), and
// the other of AA and AS when this run changed it. Saving the file is left to the caller.
void writeSessionAtExit(Session& session, IniFile& ini);

} // namespace mizwar
