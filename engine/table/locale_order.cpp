#include "table/locale_order.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unicode/coleitr.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/tblcoll.h>
#include <unicode/unistr.h>
#include <vector>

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

// The primary weights of each code unit, as the collator gives them, made on first use. A
// character's weights do not depend on its neighbours unless the language joins characters into
// one collation unit (contractions), which the Arabic order does not do.
//
// The collation element iterator gives each weight with its script's place in the default
// order; the Arabic locale moves Arabic before the other scripts. So the lead byte of every
// weight is translated to the lead byte the locale's sort keys use, learned from the sort key of
// the first character met with that lead byte.
class PrimaryWeights {
public:
    // Appends the weights of c to key; false when they could not be made (a character whose
    // script's place is not known), and then the caller must not rely on primary keys.
    bool append(char16_t c, std::u16string& key) {
        std::uint32_t entry = table_[c];
        if (entry == kUnknown)
            entry = table_[c] = learn(c);
        if (entry == kIgnorable)
            return true;
        if (entry == kUnusable)
            return false;
        if ((entry & kMany) == 0)
            key.push_back(static_cast<char16_t>(entry));
        else
            key += many_[entry & ~kMany];
        return true;
    }

private:
    // An entry is one weight (below 0x10000), "ignorable", "unusable", or an index into `many_`.
    static constexpr std::uint32_t kUnknown = 0xFFFFFFFF;
    static constexpr std::uint32_t kIgnorable = 0xFFFFFFFE;
    static constexpr std::uint32_t kUnusable = 0xFFFFFFFD;
    static constexpr std::uint32_t kMany = 0x80000000;

    std::uint32_t learn(char16_t c) {
        std::u16string weights;
        if (!compute(c, weights))
            return kUnusable;
        if (weights.empty())
            return kIgnorable;
        if (weights.size() == 1)
            return weights[0];
        many_.push_back(weights);
        return kMany | static_cast<std::uint32_t>(many_.size() - 1);
    }

    bool compute(char16_t c, std::u16string& out) {
        const icu::Collator* coll = collator();
        const auto* rules = dynamic_cast<const icu::RuleBasedCollator*>(coll);
        if (rules == nullptr)
            return false;
        const icu::UnicodeString one(c);
        std::unique_ptr<icu::CollationElementIterator> it(
            rules->createCollationElementIterator(one));
        if (!it)
            return false;
        UErrorCode status = U_ZERO_ERROR;
        bool first = true;
        for (int32_t ce = it->next(status);
             U_SUCCESS(status) && ce != icu::CollationElementIterator::NULLORDER;
             ce = it->next(status)) {
            const auto primary =
                static_cast<std::uint32_t>(icu::CollationElementIterator::primaryOrder(ce));
            const bool continuation = (ce & 0xC0) == 0xC0;
            if (primary == 0) {
                first = false;
                continue;
            }
            if (continuation) {
                out.push_back(static_cast<char16_t>(primary));
                continue;
            }
            const std::uint32_t lead = primary >> 8;
            if (leads_[lead] == 0) {
                if (!first)
                    return false; // a lead byte first seen inside an expansion
                std::uint8_t key[64];
                const int32_t length = coll->getSortKey(one, key, sizeof key);
                if (length < 1 || key[0] <= 1)
                    return false;
                leads_[lead] = key[0];
            }
            out.push_back(static_cast<char16_t>((leads_[lead] << 8) | (primary & 0xFF)));
            first = false;
        }
        return U_SUCCESS(status);
    }

    std::vector<std::uint32_t> table_ = std::vector<std::uint32_t>(0x10000, kUnknown);
    std::vector<std::u16string> many_;
    std::uint32_t leads_[256] = {};
};

} // namespace

bool appendLocalePrimaryKey(std::u16string_view text, std::u16string& out) {
    static PrimaryWeights weights;
    bool ok = true;
    for (char16_t c : text)
        ok = weights.append(c, out) && ok;
    return ok;
}

std::optional<std::u16string> localePrimaryKey(std::u16string_view text) {
    std::u16string key;
    key.reserve(text.size());
    if (!appendLocalePrimaryKey(text, key))
        return std::nullopt;
    return key;
}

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
