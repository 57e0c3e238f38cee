#pragma once

// The build's version and day as the windows show them.

#include "base/build_info.h"

#include <QString>

inline QString versionText() {
    const std::u16string_view v = mizwar::programVersion();
    return QString::fromUtf16(v.data(), static_cast<qsizetype>(v.size()));
}

inline QString dateText() {
    const std::u16string_view d = mizwar::buildDate();
    return QString::fromUtf16(d.data(), static_cast<qsizetype>(d.size()));
}
