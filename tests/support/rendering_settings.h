#pragma once

// The settings of a session that shows the text in rendering 6, which most figures of the tests
// are taken in.

#include "base/settings.h"

namespace mizwar::test {

inline Settings renderingSix() {
    Settings s;
    s.main.renderingCode = u"6";
    return s;
}

} // namespace mizwar::test
