/*
 * Turns a settings code into a rendering or an interrogative-ma mode, accepting only the codes the
 * enums define and giving nothing for any other.
 */
#include "corpus/corpus_types.h"

namespace mizwar {

std::optional<TextRendering> renderingFromCode(char16_t code) {
    if (code >= u'1' && code <= u'6')
        return static_cast<TextRendering>(code);
    return std::nullopt;
}

std::optional<InterrogativeMaMode> interrogativeMaFromCode(char16_t code) {
    if (code >= u'1' && code <= u'3')
        return static_cast<InterrogativeMaMode>(code);
    return std::nullopt;
}

} // namespace mizwar
