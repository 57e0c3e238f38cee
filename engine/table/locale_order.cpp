#include "table/locale_order.h"

#include <memory>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace mizwar {

namespace {

// One collator for the life of the program, made on first use. The Arabic marks weigh only at
// the third level of the collation, where letter case weighs too; so the collator compares at
// that level and the texts are case-folded before it sees them: marks count, case does not.
const icu::Collator* collator() {
    static const std::unique_ptr<icu::Collator> instance = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale("ar"), status));
        if (U_FAILURE(status) || !c) {
            status = U_ZERO_ERROR;
            c.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
        }
        if (c)
            c->setStrength(icu::Collator::TERTIARY);
        return c;
    }();
    return instance.get();
}

bool hasCasedLetter(std::u16string_view text) {
    // Arabic has no letter case: only Latin, Greek, Cyrillic … texts need folding.
    for (char16_t c : text)
        if ((c >= u'A' && c <= u'Z') || (c >= 0x00C0 && c < 0x0590) || (c >= 0x1E00 && c < 0x2000))
            return true;
    return false;
}

icu::UnicodeString foldedOf(std::u16string_view text) {
    icu::UnicodeString s(false, text.data(), static_cast<int32_t>(text.size())); // read-only alias
    if (hasCasedLetter(text))
        s.foldCase(); // copies the text first
    return s;
}

} // namespace

std::string localeSortKey(std::u16string_view text) {
    const icu::Collator* c = collator();
    if (c == nullptr) { // no collation data at all: fall back to the code-unit order
        std::string key;
        key.reserve(text.size() * 2);
        for (char16_t u : text) {
            key.push_back(static_cast<char>(u >> 8));
            key.push_back(static_cast<char>(u & 0xFF));
        }
        return key;
    }
    const icu::UnicodeString s = foldedOf(text);
    std::string key(text.size() * 3 + 16, '\0');
    int32_t length =
        c->getSortKey(s, reinterpret_cast<uint8_t*>(key.data()), static_cast<int32_t>(key.size()));
    if (length > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<std::size_t>(length));
        length = c->getSortKey(s, reinterpret_cast<uint8_t*>(key.data()),
                               static_cast<int32_t>(key.size()));
    }
    // The key ends with a zero byte, which the string does not need.
    key.resize(length > 0 ? static_cast<std::size_t>(length - 1) : 0);
    return key;
}

int localeCompare(std::u16string_view a, std::u16string_view b) {
    const icu::Collator* c = collator();
    if (c == nullptr)
        return a.compare(b);
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r = c->compare(foldedOf(a), foldedOf(b), status);
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

} // namespace mizwar
