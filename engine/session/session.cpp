#include "session/session.h"

#include "corpus/corpus_types.h"
#include "letter_codes/code_value.h"
#include "session/root_commands.h"

namespace mizwar {

namespace {

// The letter box's padding while the typed-text window is shown.
constexpr int kTypedTextLetterBoxWidth = 5;

// The first character of a stored code, or 0 for an empty value.
char16_t firstOf(const std::u16string& code) {
    return code.size() == 1 ? code.front() : u'\0';
}

} // namespace

CorpusOptions corpusOptionsFrom(const Settings::Main& main) {
    CorpusOptions options;
    if (auto rendering = renderingFromCode(firstOf(main.renderingCode)))
        options.rendering = *rendering;
    if (auto ma = interrogativeMaFromCode(firstOf(main.interrogativeMaCode)))
        options.interrogativeMa = *ma;
    options.waw = main.wawMerged ? WawMode::Merged : WawMode::Separated;
    options.basmala = main.basmala;
    return options;
}

Session::Session(Settings settings, Prompts& prompts)
    : Session(settings, prompts, CorpusStore::fromEmbeddedData(corpusOptionsFrom(settings.main))) {}

Session::Session(Settings settings, Prompts& prompts, CorpusStore corpus)
    : settings_(std::move(settings)), prompts_(prompts),
      corpus_(std::make_unique<CorpusStore>(std::move(corpus))),
      table_(std::make_unique<VerseTable>(*corpus_)) {
    // The code measure of the letters column reads the code state and the counting options at
    // each call, so it follows every later change of either.
    table_->hooks().codeValue = codeMeasure(codes_, corpus_->countingOptions());
    // The statements follow the table: the current row's statement, the summary of several
    // selected rows, and an empty list for an empty table.
    TableHooks& hooks = table_->hooks();
    hooks.rowShown = [this] { statements_.rowShown(statementContext()); };
    hooks.rowsSummary = [this](int top, int bottom) {
        return statements_.rowsSummary(statementContext(), top, bottom);
    };
    hooks.clearStatement = [this] { statements_.clear(); };
    search_.handlers.rootSearch = RootSearchCommand;

    // The letter box counts the row shown, or what a statement gives it (a selection of the
    // display box, several rows), and is emptied with the table.
    letterBox_.restore(letterOrderFromSetting(settings_.main.letterBoxOrder),
                       settings_.main.letterBoxBelowDisplay);
    hooks.fillLetterBox = [this](std::u16string_view text) { fillLetterBox(text, 0); };
    hooks.clearLetterBox = [this] { letterBox_.clear(); };
    statements_.fillLetterBox = [this](std::u16string_view text, int padWidth) {
        fillLetterBox(text, padWidth);
    };
}

SortingContext Session::sortingContext() {
    return {searchContext(), roots_, codes_, codeMeasure(codes_, corpus_->countingOptions()),
            sorting_};
}

void Session::fillLetterBox(std::u16string_view text, int padWidth) {
    const CountingOptions& o = corpus_->countingOptions();
    const int width = padWidth > 0      ? padWidth
                      : typedTextShown_ ? kTypedTextLetterBoxWidth
                                        : letterBoxWidth(table_->mode(), o.marksInLetterBox, false);
    letterBox_.fill(text, o, width);
}

} // namespace mizwar
