#include "letterbox/letter_box_command.h"

#include "base/utf.h"
#include "corpus/corpus_store.h"
#include "counting/counting_options.h"
#include "letterbox/letter_box_state.h"
#include "output/command_arguments.h"
#include "table/table_cells.h"

namespace mizwar {

namespace {

// One argument of a command holds at most 128 KiB on Linux; a longer text has no command.
constexpr std::size_t kLongestArgumentBytes = 128 * 1024 - 1;

CommandOrReason refused(std::u16string_view why) {
    return {{}, u"لا يعطي أمرٌ في mizwar-cli ما في مربع الحروف: " + std::u16string(why)};
}

// The --order value of the box's order, reversed or not; nothing for a reversal the command line
// has no order for (the descending order is the ascending one reversed, ties too).
const char16_t* orderWord(LetterOrder order, bool reversed) {
    switch (order) {
    case LetterOrder::Descending:
        return reversed ? u"reverse" : u"count";
    case LetterOrder::Ascending:
        return reversed ? u"count" : u"reverse";
    case LetterOrder::FirstAppearance:
        return reversed ? nullptr : u"text";
    case LetterOrder::Alphabetical:
        return reversed ? nullptr : u"alpha";
    }
    return nullptr;
}

} // namespace

CommandOrReason LetterBoxCommand(const LetterBoxState& box, const CorpusOptions& corpus,
                                 const CountingOptions& counting) {
    if (box.countedText().empty())
        return refused(u"المربع فارغ");
    const char16_t* order = orderWord(box.order(), box.reversed());
    if (!order)
        return refused(u"عُكس ترتيبه");
    std::u16string text = box.countedText();
    if (utf16ToUtf8(text).size() > kLongestArgumentBytes)
        return refused(u"النص الذي عده أطول مما يحمله سطر الأوامر");
    // The options the box's lines depend on: the alphabet, the Nabra, the hamza and dagger alef
    // and the marks; the chosen letters and the column's measure do not change them.
    CountingOptions boxOptions = counting;
    boxOptions.chosenLetters.clear();
    boxOptions.chosenLettersOnce = false;
    boxOptions.columnMeasure = CountingOptions{}.columnMeasure;
    const auto countingArgs = countingArguments(boxOptions);
    if (!countingArgs)
        return refused(u"لخيارات العد حالة ليس لها خيار في mizwar-cli");
    Arguments args{u"mizwar-cli", u"letters", u"--text", std::move(text)};
    const Arguments corpusArgs = corpusArguments(corpus);
    args.insert(args.end(), corpusArgs.begin(), corpusArgs.end());
    args.insert(args.end(), countingArgs->begin(), countingArgs->end());
    args.insert(args.end(), {u"--order", order, u"--width", cells::dec(box.width())});
    return {std::move(args), {}};
}

} // namespace mizwar
