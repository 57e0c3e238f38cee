#pragma once

// The one crossing from the engine's UTF-16 text to Qt's: a view of UTF-16 code units becomes a
// QString of the same units, unchanged. And the form in which a window shows a sentence that
// holds numbers.

#include <QString>
#include <string_view>

namespace mizwar::desktop {

inline QString qs(std::u16string_view s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

// A sentence as a window shows it (the message window, the information labels, the status
// lines): each number in it becomes one left-to-right run that a line break never splits.
//
// A number is a run of digits (ASCII or Arabic-Indic), with the separators inside it ("2:255",
// "2.2.3", "12.5", "1-114") and a percent sign that touches it, and the further groups of digits
// that follow it after one space each ("807 775 854 036 372 223 9"). In a window that reads from
// right to left such groups stand one after the other from right to left, and a line could
// break between them, so that a number is read wrong. Here the whole number goes into an isolate
// (U+2066 … U+2069) with its groups in the order they are seen, joined by no-break spaces: on
// one line the sentence reads exactly as before, and the number is never split. Digits that
// touch a letter ("F12") are left as they are, since they belong to the word.
//
// The command line and the clipboard keep the plain sentence; this is for the screen only.
QString shownSentence(std::u16string_view sentence);
inline QString shownSentence(const QString& sentence) {
    return shownSentence(std::u16string_view(reinterpret_cast<const char16_t*>(sentence.utf16()),
                                             static_cast<std::size_t>(sentence.size())));
}

} // namespace mizwar::desktop
