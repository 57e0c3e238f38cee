// The notebook: the first run, the scratch page kept between runs, pages saved, chosen and
// deleted, the label over the editor and the commands it enables, and the files as written.

#include "output/notebook.h"
#include "support/scripted_prompts.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace mizwar {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class NotebookTest : public ::testing::Test {
protected:
    void SetUp() override { fs::remove_all(folder_); }
    void TearDown() override { fs::remove_all(folder_); }

    const fs::path folder_ =
        fs::temp_directory_path() / ("mizwar_notebook_" + std::to_string(::getpid())) / "saf7a";
    ScriptedPrompts prompts;
};

TEST_F(NotebookTest, TheFirstRunAndTheScratchPageBetweenRuns) {
    {
        Notebook book(folder_);
        EXPECT_TRUE(fs::is_directory(folder_));
        EXPECT_EQ(book.text(), u"بسم الله الرحمن الرحيم");
        EXPECT_EQ(book.pageLabel(), u" صفحة غير محفوظة");
        book.setText(u"سطر أول\nسطر ثان");
        ASSERT_TRUE(book.close(prompts));
    }
    EXPECT_EQ(slurp(folder_ / "obs"), "\xEF\xBB\xBF"
                                      "سطر أول\r\nسطر ثان");
    // The next run finds the scratch page as it was left.
    Notebook again(folder_);
    EXPECT_EQ(again.text(), u"سطر أول\nسطر ثان");
    EXPECT_TRUE(again.scratchHasText());
    EXPECT_EQ(again.pageLabel(), u" صفحة غير محفوظة");
}

TEST_F(NotebookTest, TheScratchSavedAsAPageLeavesANewPage) {
    Notebook book(folder_);
    book.setText(u"ملاحظة");
    prompts.queueAnswer(u" a ");
    ASSERT_TRUE(book.savePageAs(prompts));
    EXPECT_EQ(prompts.questions().back().prompt, u"اختر اسم لهذه الصفحة");
    EXPECT_EQ(slurp(folder_ / "a.saf7a"), "\xEF\xBB\xBFملاحظة");
    EXPECT_EQ(book.text(), u"");
    EXPECT_EQ(book.pageLabel(), u" صفحة جديدة");
    EXPECT_EQ(slurp(folder_ / "obs"), "\xEF\xBB\xBF");
    EXPECT_EQ(book.pages(), std::vector<std::u16string>{u"a"});
    // The same text again, under another name: refused, nothing written.
    book.setText(u"ملاحظة");
    EXPECT_EQ(book.pageLabel(), u" صفحة غير محفوظة");
    prompts.queueAnswer(u"b");
    EXPECT_FALSE(book.savePageAs(prompts));
    EXPECT_EQ(prompts.notices().back(), u"هذه الصفحة سبق وأن حُفظت");
    EXPECT_FALSE(fs::exists(folder_ / "b.saf7a"));
    // A name taken, or one no file can carry.
    book.setText(u"أخرى");
    for (const std::u16string name : {u"a", u"x/y", u"..", u"a?"}) {
        prompts.queueAnswer(name);
        EXPECT_FALSE(book.savePageAs(prompts));
    }
    EXPECT_EQ(prompts.notices()[1], u"هذا الاسم موجود سابقا");
    EXPECT_EQ(prompts.notices().size(), 5u);
    EXPECT_EQ(slurp(folder_ / "a.saf7a"), "\xEF\xBB\xBFملاحظة");
}

TEST_F(NotebookTest, DeletingPages) {
    Notebook book(folder_);
    for (const auto& [name, text] : {std::pair{u"A", u"نص أ"}, std::pair{u"B", u"نص ب"}}) {
        book.setText(text);
        prompts.queueAnswer(name);
        ASSERT_TRUE(book.savePageAs(prompts));
    }
    ASSERT_EQ(book.pages(), (std::vector<std::u16string>{u"A", u"B"}));
    // B is chosen and edited; deleting A keeps B shown with its edits stored.
    ASSERT_TRUE(book.choosePage(1, prompts));
    EXPECT_EQ(book.pageLabel(), u"B");
    book.setText(u"نص ب معدل");
    book.selectPage(0);
    ASSERT_TRUE(book.deleteSelectedPage(prompts));
    EXPECT_FALSE(fs::exists(folder_ / "A.saf7a"));
    EXPECT_EQ(book.pageLabel(), u"B");
    EXPECT_EQ(book.text(), u"نص ب معدل");
    EXPECT_EQ(slurp(folder_ / "B.saf7a"), "\xEF\xBB\xBFنص ب معدل");
    // The last page, shown, deleted: the scratch page comes back and the list hides.
    book.setPageListShown(true);
    ASSERT_TRUE(book.deleteSelectedPage(prompts));
    EXPECT_TRUE(book.pages().empty());
    EXPECT_FALSE(book.pageListShown());
    EXPECT_TRUE(book.scratchShown());
    EXPECT_EQ(book.pageLabel(), u" صفحة جديدة");
    EXPECT_FALSE(fs::exists(folder_ / "B.saf7a"));
}

TEST_F(NotebookTest, NewPageAsksToSaveAnUnsavedScratch) {
    Notebook book(folder_);
    book.setText(u"مسودة");
    prompts.queueConfirm(false);
    book.newPage(prompts);
    EXPECT_EQ(prompts.questions().back().prompt, u"هذه الصفحة غير محفوظة هل تريد حفظها ؟");
    EXPECT_EQ(book.text(), u"");
    EXPECT_EQ(book.pageLabel(), u" صفحة جديدة");
    // A new page asks nothing.
    const std::size_t asked = prompts.questions().size();
    book.newPage(prompts);
    EXPECT_EQ(prompts.questions().size(), asked);
    // Yes saves the unsaved scratch under a name, and a new page follows.
    book.setText(u"صفحة س");
    prompts.queueConfirm(true);
    prompts.queueAnswer(u"س");
    book.newPage(prompts);
    EXPECT_EQ(book.pageLabel(), u" صفحة جديدة");
    EXPECT_EQ(prompts.unusedAnswers(), 0u);
}

TEST_F(NotebookTest, TheLabelAndTheControls) {
    Notebook book(folder_);
    book.setText(u"");
    EXPECT_EQ(book.pageLabel(), u" صفحة جديدة");
    EXPECT_FALSE(book.controls().newPageButton);
    EXPECT_FALSE(book.controls().textCommands);
    EXPECT_FALSE(book.controls().pageListItem);
    book.setText(u"س");
    EXPECT_EQ(book.pageLabel(), u" صفحة غير محفوظة");
    EXPECT_TRUE(book.controls().newPageButton);
    EXPECT_TRUE(book.controls().textCommands);
    EXPECT_FALSE(book.controls().scratchButton);
    ASSERT_TRUE(book.close(prompts)); // the scratch now has text
    book.setText(u"ص");
    prompts.queueConfirm(true);
    prompts.queueAnswer(u"ص");
    book.newPage(prompts); // saved as ص, the scratch emptied
    EXPECT_TRUE(book.controls().pageListItem);
    ASSERT_TRUE(book.choosePage(0, prompts));
    // A named page shown: the scratch button only while the scratch has text.
    EXPECT_FALSE(book.controls().scratchButton);
    EXPECT_EQ(book.pageLabel(), u"ص");
    book.pasteInfoLine(u"الآيات 3");
    EXPECT_EQ(book.text(), u"ص\nالآيات 3");
    book.eraseCurrentPage();
    book.pasteInfoLine(u"الآيات 3");
    EXPECT_EQ(book.text(), u"الآيات 3");
    EXPECT_EQ(book.pageLabel(), u"ص");
}

TEST_F(NotebookTest, FilesOfOtherEncodingsAndTheExport) {
    fs::create_directories(folder_);
    // «سلام» in the Windows Arabic code page, and a UTF-16 page with its mark.
    std::ofstream(folder_ / "قديم.saf7a", std::ios::binary) << "\xD3\xE1\xC7\xE3\r\n1";
    std::ofstream(folder_ / "ب16.saf7a", std::ios::binary)
        << std::string("\xFF\xFE\x28\x06\x0D\x00\x0A\x00\x2A\x06", 10);
    Notebook book(folder_);
    ASSERT_EQ(book.pages().size(), 2u);
    ASSERT_TRUE(book.choosePage(1, prompts));
    EXPECT_EQ(book.pageLabel(), u"قديم");
    EXPECT_EQ(book.text(), u"سلام\n1");
    ASSERT_TRUE(book.choosePage(0, prompts));
    EXPECT_EQ(book.text(), u"ب\nت");

    const fs::path out = folder_.parent_path();
    EXPECT_FALSE(book.exportPage(out / "x"));
    EXPECT_FALSE(book.exportPage(out / "y.doc"));
    EXPECT_EQ(slurp(out / "x.doc"), "\xEF\xBB\xBFب\r\nت");
    EXPECT_TRUE(fs::exists(out / "y.doc"));
    EXPECT_FALSE(fs::exists(out / "y.doc.doc"));
    // A folder that cannot be written: the sentence, nothing else.
    const auto failed = book.exportPage(out / "missing" / "z");
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->starts_with(u"تعذّر حفظ الملف "));
}

} // namespace
} // namespace mizwar
