#include "output/table_recipe_of.h"

#include "app/main_frame.h"
#include "output/table_recipe.h"

#include <QObject>

namespace mizwar::desktop {

namespace {

class RecipeHolder final : public QObject {
public:
    explicit RecipeHolder(QObject* parent) : QObject(parent) {
        setObjectName(QStringLiteral("tableRecipe"));
    }
    TableRecipe recipe;
};

} // namespace

TableRecipe& tableRecipeOf(MainFrame& frame) {
    // The holder is the frame's only child of that name (it has no meta-object of its own).
    auto* holder = static_cast<RecipeHolder*>(
        frame.findChild<QObject*>(QStringLiteral("tableRecipe"), Qt::FindDirectChildrenOnly));
    if (!holder)
        holder = new RecipeHolder(&frame);
    return holder->recipe;
}

} // namespace mizwar::desktop
