/*
 * Creates every secondary window once, in a fixed start-up order, each with the main frame as its
 * parent, and keeps them in a list for lookup by object name. The message window, the yes/no
 * window and the two input boxes are then handed to one QtPrompts, which shares the set's
 * InputAnswer with both boxes. setUnattended only forwards to those prompts.
 */
#include "app/window_set.h"

#include "app/about_window.h"
#include "app/confirm_window.h"
#include "app/input_box.h"
#include "app/main_frame.h"
#include "app/message_window.h"
#include "app/qt_prompts.h"
#include "app/quick_hints_window.h"
#include "counting/table_statistics_window_view.h"
#include "counting/typed_text_window_view.h"
#include "grammar/codes_list_window_view.h"
#include "letter_codes/code_table_window_view.h"
#include "letter_codes/numeric_order_window_view.h"
#include "output/appearance_window_view.h"
#include "output/keyboard_window_view.h"
#include "output/notebook_window_view.h"
#include "output/root_colours_window_view.h"
#include "output/saved_lists_window_view.h"
#include "sorting/sorting_window_view.h"
#include "table/distinctive_words_chooser_view.h"
#include "table/go_to_window_view.h"
#include "table/surah_chooser_view.h"
#include "table/verse_chooser_view.h"
#include "tools/between_verses_window_view.h"
#include "tools/comparison_window_view.h"
#include "tools/element_list_window_view.h"
#include "tools/grouping_window_view.h"
#include "tools/number_analysis_window_view.h"
#include "tools/number_bases_window_view.h"
#include "tools/repetition_window_view.h"

#include <stdexcept>

namespace mizwar::desktop {

template <class T, class... Args> T* WindowSet::create(Args&&... args) {
    // The main frame goes after the given arguments, as the last constructor argument of each
    // window.
    auto* window = new T(std::forward<Args>(args)..., &frame_);
    windows_.push_back(window);
    return window;
}

WindowSet::WindowSet(MainFrame& frame) : frame_(frame) {
    // The order is that of the program's start-up; later windows may read earlier ones.
    create<SortingWindowView>();
    create<NumberBasesWindowView>();
    create<ElementListWindowView>();
    create<GoToWindowView>();
    create<NotebookWindowView>();
    create<NumberAnalysisWindowView>();
    create<VerseChooserView>();
    create<CodeTableWindowView>();
    create<KeyboardWindowView>();
    create<GroupingWindowView>();
    create<CodesListWindowView>();
    auto* message = create<MessageWindow>();
    auto* confirmWindow = create<ConfirmWindow>();
    create<SavedListsWindowView>();
    create<NumericOrderWindowView>();
    create<TypedTextWindowView>();
    // Both boxes answer into the same inputAnswer_, which QtPrompts reads after either box closes.
    auto* numberBox = create<InputBox>(InputBox::Kind::Number, inputAnswer_);
    auto* textBox = create<InputBox>(InputBox::Kind::Text, inputAnswer_);
    create<DistinctiveWordsChooserView>();
    create<SurahChooserView>();
    create<TableStatisticsWindowView>();
    create<RepetitionWindowView>();
    create<BetweenVersesWindowView>();
    create<QuickHintsWindow>();
    // A second distinctive-words chooser: from here on it is the one the program uses.
    create<DistinctiveWordsChooserView>();
    create<AppearanceWindowView>();
    create<RootColoursWindowView>();
    create<ComparisonWindowView>();
    create<AboutWindow>();

    // Made last, once the four windows it uses exist.
    prompts_ =
        std::make_unique<QtPrompts>(*message, *numberBox, *textBox, *confirmWindow, inputAnswer_);
}

WindowSet::~WindowSet() = default;

Prompts& WindowSet::prompts() const {
    // prompts_ is set in the constructor, so it is not null here.
    return *prompts_;
}

void WindowSet::setUnattended(bool unattended) {
    prompts_->setUnattended(unattended);
}

SecondaryWindow* WindowSet::find(const QString& name) const {
    // Searched from the back, so when two windows share an object name the one created later is
    // returned.
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
        if ((*it)->objectName() == name)
            return *it;
    // nullptr when no window has that name.
    return nullptr;
}

} // namespace mizwar::desktop
