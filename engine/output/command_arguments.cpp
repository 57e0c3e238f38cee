/*
 * Turns the program's option structures into mizwar-cli arguments. For the counting and search
 * options, the arguments are replayed on default options through the same setters or clicks the
 * command line uses. If the result differs from the original options, nothing is returned. Corpus
 * options are written without that check, and shellCommandText quotes any list for a shell.
 */
#include "output/command_arguments.h"

#include "corpus/corpus_store.h"
#include "counting/counting_options.h"
#include "search/option_clicks.h"
#include "search/search_options.h"

#include <utility>

namespace mizwar {

namespace {

std::u16string digit(int n) {
    // This is meant for 0..9, since n is added to u'0' as it is.
    return std::u16string(1, static_cast<char16_t>(u'0' + n));
}

// What a search reads of its options.
bool sameSearch(const SearchOptions& a, const SearchOptions& b) {
    // Only the effective values of the panel's options are compared, plus the three plain flags,
    // so a difference a search does not read does not fail the replay.
    return a.Exact.effective == b.Exact.effective &&
           a.AllowShadda.effective == b.AllowShadda.effective &&
           a.AllowDaggerAlef.effective == b.AllowDaggerAlef.effective &&
           a.UnifyAlefs.effective == b.UnifyAlefs.effective &&
           a.UnifyWaws.effective == b.UnifyWaws.effective &&
           a.UnifyHamzas.effective == b.UnifyHamzas.effective &&
           a.UnifyYaas.effective == b.UnifyYaas.effective &&
           a.UnifyHaas.effective == b.UnifyHaas.effective &&
           a.NumberSearch.effective == b.NumberSearch.effective &&
           a.IgnoreSpaces.effective == b.IgnoreSpaces.effective &&
           a.IndependenceMode.effective == b.IndependenceMode.effective &&
           a.BetweenVerses == b.BetweenVerses && a.StarIsWordGroup == b.StarIsWordGroup &&
           a.AllElementsTogether == b.AllElementsTogether;
}

} // namespace

Arguments corpusArguments(const CorpusOptions& options) {
    Arguments out;
    // Each option is written only when it differs from its default, so default options give an
    // empty list.
    if (options.rendering != TextRendering::Uthmani)
        out.insert(out.end(),
                   {u"--rendering", std::u16string(1, renderingCode(options.rendering))});
    if (options.waw == WawMode::Separated)
        out.insert(out.end(), {u"--waw", u"separated"});
    if (options.basmala)
        out.push_back(u"--basmala");
    if (options.interrogativeMa != InterrogativeMaMode::AsStored)
        out.insert(out.end(),
                   {u"--ma", std::u16string(1, interrogativeMaCode(options.interrogativeMa))});
    return out;
}

std::optional<Arguments> countingArguments(const CountingOptions& options) {
    static constexpr std::pair<AlphabetMode, const char16_t*> alphabets[] = {
        {AlphabetMode::Alphabetical, u"hija"},
        {AlphabetMode::Abjad, u"abjad"},
        {AlphabetMode::AllSeparated, u"separated"},
        {AlphabetMode::OneOfTheGreatest, u"kubar"},
    };
    static constexpr std::pair<NabraMode, const char16_t*> nabras[] = {
        {NabraMode::AsYaa, u"yaa"},
        {NabraMode::AsAlefMaqsura, u"alef"},
        {NabraMode::NotALetter, u"none"},
    };
    static constexpr std::pair<ColumnMeasureChoice, const char16_t*> measures[] = {
        {ColumnMeasureChoice::Letters, u"letters"},
        {ColumnMeasureChoice::DistinctLetters, u"distinct"},
        {ColumnMeasureChoice::Diacritics, u"marks"},
        {ColumnMeasureChoice::Dots, u"dots"},
        {ColumnMeasureChoice::ChosenLettersSum, u"sum"},
        {ColumnMeasureChoice::Luminous, u"luminous"},
    };
    Arguments out;
    // check is rebuilt the way the command line builds options: the plain fields are copied, then
    // the Nabra and the alphabet are set through their choose functions in that order. The
    // comparison at the end therefore catches any state those functions would not reproduce.
    const CountingOptions defaults;
    // As the command line reads them: the flags, then the Nabra, then the alphabet.
    CountingOptions check;
    check.rendering = options.rendering;
    check.hamzaAsHamza = options.hamzaAsHamza;
    check.daggerAlefIsMark = options.daggerAlefIsMark;
    check.marksInLetterBox = options.marksInLetterBox;
    check.chosenLettersOnce = options.chosenLettersOnce;
    check.chosenLetters = options.chosenLetters;
    check.columnMeasure = options.columnMeasure;
    // A mode equal to the default writes no argument and leaves check at that default, which then
    // matches options.
    for (const auto& [mode, word] : nabras)
        if (mode == options.nabraMode && mode != defaults.nabraMode) {
            out.insert(out.end(), {u"--nabra", word});
            chooseNabraMode(check, mode);
        }
    for (const auto& [mode, word] : alphabets)
        if (mode == options.alphabetMode && mode != defaults.alphabetMode) {
            out.insert(out.end(), {u"--alphabet", word});
            chooseAlphabetMode(check, mode);
        }
    if (options.hamzaAsHamza)
        out.push_back(u"--hamza-as-hamza");
    if (options.daggerAlefIsMark)
        out.push_back(u"--dagger-alef-mark");
    if (options.marksInLetterBox)
        out.push_back(u"--marks");
    if (options.chosenLettersOnce)
        out.push_back(u"--once");
    if (!options.chosenLetters.empty())
        out.insert(out.end(), {u"--chosen", options.chosenLetters});
    bool measureFound = false;
    // A measure missing from this table, such as the code measure the header names, writes no flag
    // and makes the whole result nothing.
    for (const auto& [choice, word] : measures)
        if (choice == options.columnMeasure) {
            measureFound = true;
            if (choice != defaults.columnMeasure)
                out.insert(out.end(), {u"--measure", word});
        }
    // Arguments are given only when they rebuild options exactly, as CountingOptions' == judges
    // it.
    if (!measureFound || !(check == options))
        return std::nullopt;
    return out;
}

std::optional<Arguments> searchArguments(const SearchOptions& options) {
    static constexpr std::pair<OptionControl, const char16_t*> unifications[] = {
        {OptionControl::UnifyAlefs, u"alefs"}, {OptionControl::UnifyHamzas, u"hamzas"},
        {OptionControl::UnifyYaas, u"yaas"},   {OptionControl::UnifyHaas, u"haas"},
        {OptionControl::UnifyWaws, u"waws"},
    };
    Arguments out;
    std::vector<OptionClick> clicks;
    // Each flag is paired with the panel click it stands for, so clicks replays the arguments in
    // the same order they are written.
    const auto click = [&](std::u16string flag, OptionControl control, bool checked) {
        out.push_back(std::move(flag));
        clicks.push_back({control, checked});
    };
    if (const int mode = options.IndependenceMode.effective; mode != 0) {
        out.insert(out.end(), {u"--mode", digit(mode)});
        OptionClick radio;
        radio.independence = true;
        radio.mode = mode;
        clicks.push_back(radio);
    }
    if (options.Exact.effective)
        click(u"--exact", OptionControl::Exact, true);
    // Skipped under exact; sameSearch still compares these values after the --exact click is
    // replayed.
    if (!options.AllowShadda.effective && !options.Exact.effective)
        click(u"--no-shadda", OptionControl::AllowShadda, false);
    if (!options.AllowDaggerAlef.effective && !options.Exact.effective)
        click(u"--no-dagger-alef", OptionControl::AllowDaggerAlef, false);
    for (const auto& [control, name] : unifications)
        if (options.checked(control)) {
            out.insert(out.end(), {u"--unify", name});
            clicks.push_back({control, true});
        }
    if (options.IgnoreSpaces.effective)
        click(u"--ignore-spaces", OptionControl::IgnoreSpaces, true);
    if (options.NumberSearch.effective)
        click(u"--numbers", OptionControl::NumberSearch, true);
    if (options.StarIsWordGroup)
        click(u"--word-group", OptionControl::StarIsWordGroup, true);
    // --any stands for the click that clears AllElementsTogether, and it is written only when that
    // option is off.
    if (!options.AllElementsTogether)
        click(u"--any", OptionControl::AllElementsTogether, false);
    if (options.BetweenVerses)
        click(u"--between", OptionControl::BetweenVerses, true);
    SearchOptions check;
    // The result is nothing when ApplyOptionClicks returns true, or when sameSearch finds any
    // difference.
    if (ApplyOptionClicks(check, clicks) || !sameSearch(check, options))
        return std::nullopt;
    return out;
}

std::u16string shellCommandText(const Arguments& arguments) {
    std::u16string text;
    for (const std::u16string& a : arguments) {
        if (!text.empty())
            text += u' ';
        // Inside single quotes a POSIX shell takes everything literally, so a quote is written as
        // close quote, escaped quote, open quote: it's becomes 'it'\''s'.
        text += u'\'';
        for (char16_t c : a) {
            if (c == u'\'')
                text += u"'\\''";
            else
                text += c;
        }
        text += u'\'';
    }
    return text;
}

} // namespace mizwar
