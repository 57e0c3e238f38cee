#pragma once

// The one crossing from the engine's UTF-16 text to Qt's: a view of UTF-16 code units becomes a
// QString of the same units, unchanged.

#include <QString>
#include <string_view>

namespace mizwar::desktop {

inline QString qs(std::u16string_view s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace mizwar::desktop
