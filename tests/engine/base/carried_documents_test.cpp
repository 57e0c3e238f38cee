#include "base/carried_documents.h"
#include "base/data_folder.h"
#include "support/scripted_prompts.h"
#include "support/temp_home.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace mizwar {
namespace {

TEST(CarriedDocuments, WrittenIntoTheDataFolderUnderTheirNames) {
    testing::TempHome home;
    const DataFolder folder = DataFolder::prepareAt(home.home());
    ScriptedPrompts prompts;
    for (const auto& [document, name] : {std::pair{CarriedDocument::Manual, "Wazlan.pdf"},
                                         std::pair{CarriedDocument::RootsRules, "Jodour.pdf"}}) {
        // Written each time it is opened: a second write replaces the first whole.
        ASSERT_TRUE(writeCarriedDocument(folder, document, "old and longer", prompts));
        const auto path = writeCarriedDocument(folder, document, "%PDF-new", prompts);
        ASSERT_TRUE(path.has_value());
        EXPECT_EQ(*path, home.home() / name);
        EXPECT_EQ(testing::readBytes(*path), "%PDF-new");
    }
    EXPECT_TRUE(prompts.notices().empty());
}

// A document that cannot be written is said in one sentence, and nothing is opened.
TEST(CarriedDocuments, AFailedWriteIsSaid) {
    testing::TempHome home;
    const DataFolder folder = DataFolder::prepareAt(home.home());
    // A folder standing at the file's name (a read-only folder would not stop a test run as
    // root).
    std::filesystem::create_directories(home.home() / "Wazlan.pdf" / "inside");
    ScriptedPrompts prompts;
    EXPECT_FALSE(writeCarriedDocument(folder, CarriedDocument::Manual, "%PDF", prompts));
    ASSERT_EQ(prompts.notices().size(), 1u);
    EXPECT_EQ(prompts.notices()[0], carriedDocumentNotWritten(CarriedDocument::Manual));
    EXPECT_TRUE(std::filesystem::is_directory(home.home() / "Wazlan.pdf" / "inside"));

    // No data folder at all: the current directory is not used instead.
    const DataFolder nowhere = DataFolder::prepareAt({});
    EXPECT_FALSE(writeCarriedDocument(nowhere, CarriedDocument::RootsRules, "%PDF", prompts));
    ASSERT_EQ(prompts.notices().size(), 2u);
    EXPECT_EQ(prompts.notices()[1], carriedDocumentNotWritten(CarriedDocument::RootsRules));
    EXPECT_FALSE(std::filesystem::exists("Jodour.pdf"));
}

} // namespace
} // namespace mizwar
