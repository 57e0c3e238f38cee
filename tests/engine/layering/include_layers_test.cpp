/*
 * Checks the layering rule on the real engine folder and on a small fixture written under the temp
 * directory. The fixture test covers one include of each kind and sorts the reports by file, since
 * directory iteration order is unspecified. The duplicate test checks that readLayers rejects a
 * folder listed twice.
 */
#include "engine/layering/include_layers.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace mizwar::layering {
namespace {

namespace fs = std::filesystem;

// Parent folders are created first, so fixture files can land in new subfolders. The stream is a
// temporary, so the file is closed at the end of the statement.
void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// The engine itself: no include points up or sideways.
TEST(IncludeLayers, EngineHasNoUpwardInclude) {
    const fs::path engine = fs::path(MIZWAR_SOURCE_DIR) / "engine";
    const LayerRanks ranks = readLayers(engine / "layers.txt");
    ASSERT_TRUE(ranks.count("base"));
    ASSERT_TRUE(ranks.count("session"));
    // Every folder of the engine has its place in the list.
    for (const auto& entry : fs::directory_iterator(engine)) {
        if (entry.is_directory()) {
            EXPECT_TRUE(ranks.count(entry.path().filename().string()))
                << entry.path().filename() << " is not in engine/layers.txt";
        }
    }
    for (const WrongInclude& w : wrongIncludes(engine, ranks))
        ADD_FAILURE() << w.file << ":" << w.line << " includes \"" << w.included
                      << "\", which is not below it";
}

// A small engine with one include of each kind: only the upward, sideways and unlisted ones are
// reported.
TEST(IncludeLayers, ReportsUpwardSidewaysAndUnlistedIncludes) {
    const fs::path root = fs::temp_directory_path() / "mizwar_layering_fixture";
    // Removes any leftover fixture from an earlier run before writing.
    fs::remove_all(root);
    write(root / "layers.txt", "# ground first\nbase\nsearch codes\nsession\n");
    write(root / "base/utf.h", "#pragma once\n#include <string>\n");
    write(root / "base/settings.h", "#include \"base/utf.h\"\n#include \"session/session.h\"\n");
    write(
        root / "search/matcher.cpp",
        "#include \"search/matcher.h\"\n#include \"base/utf.h\"\n  #  include \"codes/table.h\"\n");
    // Both includes point from rank 2 down to rank 1, so neither is reported.
    write(root / "session/session.h",
          "#include \"search/matcher.h\"\n#include \"codes/table.h\"\n");
    write(root / "odd/thing.h", "#include \"base/utf.h\"\n");
    write(root / "codes/table.h", "#include \"odd/thing.h\"\n");

    const LayerRanks ranks = readLayers(root / "layers.txt");
    EXPECT_EQ(ranks.at("base"), 0);
    EXPECT_EQ(ranks.at("codes"), 1);
    EXPECT_EQ(ranks.at("search"), 1);
    EXPECT_EQ(ranks.at("session"), 2);

    auto wrong = wrongIncludes(root, ranks);
    // Sorting by file alone gives a fixed order, because each reporting file has exactly one
    // report here.
    std::sort(wrong.begin(), wrong.end(),
              [](const WrongInclude& a, const WrongInclude& b) { return a.file < b.file; });
    // base/utf.h's angle-bracket include is ignored, and matcher.cpp's includes of its own folder
    // and of base are allowed, which leaves exactly four reports.
    ASSERT_EQ(wrong.size(), 4u);
    EXPECT_EQ(wrong[0].file, "base/settings.h"); // upward
    EXPECT_EQ(wrong[0].line, 2);
    EXPECT_EQ(wrong[0].included, "session/session.h");
    EXPECT_EQ(wrong[1].file, "codes/table.h");      // to an unlisted folder
    EXPECT_EQ(wrong[2].file, "odd/thing.h");        // from an unlisted folder
    EXPECT_EQ(wrong[3].file, "search/matcher.cpp"); // sideways, to a peer
    EXPECT_EQ(wrong[3].line, 3);
    fs::remove_all(root);
}

TEST(IncludeLayers, AFolderListedTwiceIsAnError) {
    const fs::path root = fs::temp_directory_path() / "mizwar_layering_twice";
    // "base" appears on both the first and third lines.
    write(root / "layers.txt", "base\nsearch\nbase\n");
    EXPECT_THROW(readLayers(root / "layers.txt"), std::runtime_error);
    fs::remove_all(root);
}

} // namespace
} // namespace mizwar::layering
