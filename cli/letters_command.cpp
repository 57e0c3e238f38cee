// mizwar-cli letters: the lines of the letter box «مربع الحروف» for a text, or with --sum the line
// of the letters-sum box for the letters (or a number) given.

#include "base/utf.h"
#include "command.h"
#include "command_line.h"
#include "letterbox/letter_box_lines.h"
#include "letterbox/letter_box_state.h"
#include "letterbox/letters_sum.h"
#include "output_options.h"
#include "text_target.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace mizwar::cli {
namespace {

// count: most frequent first; reverse: least frequent first; text: in order of first appearance;
// alpha and locale: in the Arabic locale's order of the letters.
constexpr std::pair<const char*, LetterOrder> kOrders[] = {
    {"count", LetterOrder::Descending},     {"reverse", LetterOrder::Ascending},
    {"text", LetterOrder::FirstAppearance}, {"alpha", LetterOrder::Alphabetical},
    {"locale", LetterOrder::Alphabetical},
};

// The digits the counts are padded to, as the box pads them.
constexpr std::pair<const char*, int> kWidths[] = {{"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}};

const char* kindName(LettersSumResult::Kind kind) {
    switch (kind) {
    case LettersSumResult::Kind::Factorisation:
        return "factorisation";
    case LettersSumResult::Kind::Sum:
        return "sum";
    case LettersSumResult::Kind::Nothing:
    case LettersSumResult::Kind::Refused:
        break;
    }
    return "nothing";
}

struct LettersRequest {
    CountedText counted;
    std::optional<std::string> sum;
    bool resultOnly = false;
    LetterOrder order = LetterOrder::Descending;
    std::optional<int> width;
    OutputOptions output;
};

int runLetters(CommandContext& ctx, const LettersRequest& request) {
    const CountingOptions o = request.counted.options();

    // The text and the width of its counts, as the box has them for a verse (or a typed text),
    // a surah, or several verses.
    const TextTarget& target = request.counted.target;
    const std::u16string text = request.counted.text(o);
    const bool severalVerses = target.verses && target.verses->to > target.verses->from;
    const int width = request.width.value_or(letterBoxWidth(
        target.surah ? TableMode::Surahs : TableMode::Verses, o.marksInLetterBox, severalVerses));
    // An empty typed text is a text without letters (the box of the window keeps what it showed;
    // here there is nothing to keep).
    const LetterBoxLines lines = FilledLetterBoxLines(text, o, request.order, width);

    if (request.sum) {
        const LettersSumResult r =
            LettersSum(utf8ToUtf16(*request.sum), lines, o, request.resultOnly);
        if (r.kind == LettersSumResult::Kind::Refused)
            throw Refusal("letters", r.label);
        if (r.kind == LettersSumResult::Kind::Nothing)
            throw Refusal({"mizwar-cli letters: --sum holds no letter to sum"});
        if (request.output.json)
            writeJson(
                ctx.out,
                {{"kind", kindName(r.kind)}, {"total", r.total}, {"line", utf16ToUtf8(r.label)}});
        else
            ctx.out << utf16ToUtf8(r.label) << "\n";
        return kOk;
    }
    if (!request.output.json) {
        for (const std::u16string& l : lines)
            ctx.out << utf16ToUtf8(l) << "\n";
        return kOk;
    }
    Json texts = Json::array();
    for (const std::u16string& l : lines)
        texts.push_back(utf16ToUtf8(l));
    writeJson(ctx.out, {{"lines", texts}});
    return kOk;
}

CommandRun defineLetters(CLI::App& app) {
    auto request = std::make_shared<LettersRequest>();
    addChoice(app, "--order", request->order, kOrders,
              "the order of the letters: most frequent first, least frequent first, as they first "
              "appear, or alphabetical (alpha and locale alike)",
              "count");
    addChoice(app, "--width", request->width, kWidths,
              "the digits the counts are padded to: by default 3 for a verse or a text, 4 for a "
              "surah, 5 (6 with --marks) for several verses");
    addText(app, "--sum", request->sum,
            "the line of the letters-sum box for these letters (or a number) instead of the box",
            "LETTERS")
        ->check(notEmptyCheck());
    addFlag(app, "--result-only", request->resultOnly, "the sum line gives the result only");
    addCountedText(app, request->counted, {.marks = true, .once = true});
    addOutputOptions(app, request->output);
    return runWith(request, runLetters);
}

const CommandRegistration registration{
    {"letters", "the letter box of a text, or the sum of letters in it",
     "mizwar-cli letters --surah 108 --order text --marks", defineLetters}};

} // namespace
} // namespace mizwar::cli
