#pragma once

namespace mizwar {
struct TableRecipe;
}

namespace mizwar::desktop {

class MainFrame;

// The recipe of the main window's verse table (the steps that gave its rows), kept with the
// window for the commands that follow it and the copy commands that write it.
TableRecipe& tableRecipeOf(MainFrame& frame);

} // namespace mizwar::desktop
