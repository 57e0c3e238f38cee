#pragma once

#include <string>
#include <string_view>

namespace mizwar {

// `InputAnswer`: the one answer shared by the number box and the text box. An empty answer means
// the user cancelled. OK is refused for a blank text, so a finished box never answers blanks.
class InputAnswer {
public:
    // OK (the button or Enter) with the edit's text. A text that is empty once spaces and control
    // characters are trimmed from both ends is refused: the answer is unchanged, the box stays
    // open and false is returned. Otherwise the untrimmed text becomes the answer.
    bool offer(std::u16string_view text);

    // Cancel: the answer becomes empty.
    void cancel() { text_.clear(); }

    const std::u16string& text() const { return text_; }
    bool cancelled() const { return text_.empty(); }

private:
    std::u16string text_;
};

// True when `text` holds nothing but spaces and control characters (U+0000 to U+0020).
bool isBlankAnswer(std::u16string_view text);

} // namespace mizwar
