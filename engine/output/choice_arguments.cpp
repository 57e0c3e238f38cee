/*
 * Writes a chooser's choice as command-line text: the option of its action, and unit or verse
 * numbers compressed into comma-separated runs by one shared helper that only the name function
 * varies.
 */
#include "output/choice_arguments.h"

#include "corpus/corpus_tables.h"
#include "table/table_cells.h"

namespace mizwar {

namespace {

// The numbers with each run of consecutive ones joined by `name` of its ends ("1-3,9").
template <class Name> std::u16string runsOf(const std::vector<int>& numbers, const Name& name) {
    std::u16string out;
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t j = i;
        // A run grows while the next number is exactly one more. The numbers are not sorted here,
        // so {3,1,2} gives "3,1-2".
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
            ++j;
        if (!out.empty())
            out += u',';
        out += name(numbers[i]);
        if (j > i)
            out += u'-' + name(numbers[j]);
        i = j + 1;
    }
    return out;
}

} // namespace

std::u16string_view chooserOption(ChooserAction action) {
    switch (action) {
    case ChooserAction::Isolate:
        return u"--isolate";
    case ChooserAction::Add:
        return u"--add";
    case ChooserAction::Exclude:
        return u"--exclude";
    case ChooserAction::Show:
        break;
    }
    // Show, and any value the switch does not match, both give "--show".
    return u"--show";
}

std::u16string unitsArgument(TextUnit kind, const std::vector<int>& numbers) {
    static constexpr std::u16string_view kinds[] = {u"surahs:", u"parts:", u"hizbs:", u"pages:"};
    // The array is indexed by TextUnit's value, so its order must match that enum's order.
    return std::u16string(kinds[static_cast<int>(kind)]) + runsOf(numbers, cells::dec);
}

std::u16string versesArgument(const std::vector<VerseNo>& verses) {
    return u"verses:" + runsOf(verses, [](VerseNo v) {
               return cells::dec(CorpusTables::SurahOf(v)) + u":" +
                      cells::dec(CorpusTables::VerseInSurah(v));
           });
}

} // namespace mizwar
