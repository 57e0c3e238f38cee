#pragma once

#include <functional>
#include <string>
#include <vector>

namespace mizwar::desktop {

// What the letter boxes and the sorting window do to the element list: add elements (emptying
// the list first or not), empty it, show it. Given by the element list's installer; a window
// without one keeps these items disabled.
struct ElementListLink {
    std::function<void(const std::vector<std::u16string>& elements, bool clearFirst)> addAll;
    std::function<void()> clear;
    std::function<void()> show;
    // Whether the list holds an element now.
    std::function<bool()> holdsElements;

    explicit operator bool() const { return static_cast<bool>(addAll); }
};

} // namespace mizwar::desktop
