/*
 * Searches a list of strings for the first element that a typed pattern matches, with the text
 * remembered in ElementFinder between calls. find asks for the text and starts at element 0, while
 * findNext resumes after the current index. Both go through firstFrom, which compiles the
 * remembered text with the current search options and tests the elements in order.
 */
#include "element_lists/element_find.h"

#include "search/compiled_query.h"
#include "search/pattern_matcher.h"

namespace mizwar {

std::u16string ElementFindQuestion(const std::vector<std::u16string>& elements) {
    const bool phrase = !elements.empty() && elements.front().find(u' ') != std::u16string::npos;
    return std::u16string(u"اكتب ") + (phrase ? u"العبارة" : u"الكلمة") + u" المراد البحث عنها";
}

std::optional<std::size_t> ElementFinder::firstFrom(const std::vector<std::u16string>& elements,
                                                    std::size_t from, const SearchOptions& options,
                                                    Prompts& prompts, bool& refused) const {
    CompiledQuery query;
    // The query is compiled anew on every call, so options changed between F3 presses apply to the
    // next step.
    const std::u16string pattern = CompileQuery(remembered_, options, query);
    refused = query.Refused;
    if (query.Refused) {
        prompts.showNotice(query.Notice);
        return std::nullopt;
    }
    for (std::size_t i = from; i < elements.size(); ++i) {
        MatchState state;
        // A fresh MatchState for each element keeps one element's state out of the next; a single
        // hit is enough to stop.
        if (CountPatternHits(pattern, elements[i], false, 1, 0, options, query, state) > 0)
            return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> ElementFinder::find(const std::vector<std::u16string>& elements,
                                               const SearchOptions& options, Prompts& prompts) {
    const auto answer = prompts.askText(ElementFindQuestion(elements));
    if (!answer || answer->empty())
        return std::nullopt;
    remembered_ = *answer;
    bool refused = false;
    const auto found = firstFrom(elements, 0, options, prompts, refused);
    if (!found) {
        if (!refused)
            prompts.showNotice(std::u16string(kNoSuchElement));
        // Forgetting the text after a miss makes the next F3 ask again, rather than repeat a
        // search that found nothing.
        remembered_.clear();
    }
    return found;
}

std::optional<std::size_t> ElementFinder::findNext(const std::vector<std::u16string>& elements,
                                                   std::optional<std::size_t> current,
                                                   const SearchOptions& options, Prompts& prompts) {
    if (remembered_.empty())
        return find(elements, options, prompts);
    bool refused = false;
    // With no current element the search restarts from element 0.
    const auto found = firstFrom(elements, current ? *current + 1 : 0, options, prompts, refused);
    if (!found && !refused)
        prompts.showNotice(std::u16string(kFindDone));
    return found;
}

} // namespace mizwar
