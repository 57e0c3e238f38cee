#pragma once

// «البحث عن عنصر في هذه القائمة» and F3: the element list is searched for an element that the
// text the user types matches, under the search language, one element after the other.

#include "base/prompts.h"
#include "search/search_options.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

inline constexpr std::u16string_view kNoSuchElement = u"لا يوجد ما تبحث عنه في هذه القائمة";
inline constexpr std::u16string_view kFindDone = u"تمت عملية البحث";

// The question: «اكتب الكلمة المراد البحث عنها», «العبارة» in place of «الكلمة» when the first
// element holds a space.
std::u16string ElementFindQuestion(const std::vector<std::u16string>& elements);

// The text looked for, kept from one find to the next.
class ElementFinder {
public:
    // Asks for the text and remembers it; the index of the first element it matches. None: the
    // sentence is shown and the remembered text forgotten. A cancelled question finds nothing
    // and says nothing; a refused text shows the compiler's sentence.
    std::optional<std::size_t> find(const std::vector<std::u16string>& elements,
                                    const SearchOptions& options, Prompts& prompts);
    // F3: the next element after `current` that the remembered text matches (a first find when
    // nothing is remembered). Past the last one: «تمت عملية البحث».
    std::optional<std::size_t> findNext(const std::vector<std::u16string>& elements,
                                        std::optional<std::size_t> current,
                                        const SearchOptions& options, Prompts& prompts);

    const std::u16string& remembered() const { return remembered_; }

private:
    // The first element from `from` on that the remembered text matches; `refused` says whether
    // the text was refused (its sentence shown).
    std::optional<std::size_t> firstFrom(const std::vector<std::u16string>& elements,
                                         std::size_t from, const SearchOptions& options,
                                         Prompts& prompts, bool& refused) const;

    std::u16string remembered_;
};

} // namespace mizwar
