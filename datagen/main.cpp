// datagen: makes the program's carried text data from the public sources.
//
//   datagen SOURCES_FOLDER OUTPUT_FOLDER
//
// Checks every source against the sha256 list of SOURCES_FOLDER/README.md, then writes the
// Uthmani text (fas.txt form), the standard text, the tag and root lists, the interrogative-ma
// lines and the data report into OUTPUT_FOLDER. Same input, same output.
#include "output_files.h"
#include "pipeline.h"
#include "sources.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    using namespace mizwar::datagen;
    if (argc != 3) {
        std::cerr << "usage: datagen SOURCES_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path sources = argv[1];
    const std::filesystem::path output = argv[2];
    try {
        verifySources(sources, {kUthmaniFile, kSimpleFile, kMorphologyFile});
        SourceTexts texts;
        texts.uthmani = readTanzilVerses(readWholeFile(sources / kUthmaniFile));
        texts.simple = readTanzilVerses(readWholeFile(sources / kSimpleFile));
        texts.corpus = readMorphology(readWholeFile(sources / kMorphologyFile));
        // The treebank adds the syntactic codes of the words it covers; without it those codes
        // are left out and the data report says so.
        if (std::filesystem::exists(sources / kSyntaxFile)) {
            verifySources(sources, {kSyntaxFile});
            texts.treebank = Treebank::parse(readWholeFile(sources / kSyntaxFile));
        }
        if (texts.uthmani.size() != 6236 || texts.simple.size() != 6236)
            throw std::runtime_error("a Tanzil text does not have 6,236 verses");
        const GeneratedData data = generateCarriedData(texts);
        writeCarriedData(data, output);
    } catch (const std::exception& e) {
        std::cerr << "datagen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
