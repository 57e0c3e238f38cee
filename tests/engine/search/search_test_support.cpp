#include "search_test_support.h"

#include "app/utf.h"

namespace mizwar::test {

std::string show(std::u16string_view s) {
    return utf16ToUtf8(s);
}

} // namespace mizwar::test
