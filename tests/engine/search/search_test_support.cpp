/*
 * Defines the search tests' UTF-8 printer by passing the string to utf16ToUtf8.
 */
#include "search_test_support.h"

#include "base/utf.h"

namespace mizwar::test {

std::string show(std::u16string_view s) {
    return utf16ToUtf8(s);
}

} // namespace mizwar::test
