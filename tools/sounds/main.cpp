// Makes every sound of the sample game into a folder: vellmoor-sounds FOLDER.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/sounds/effects.h"
#include "tools/sounds/music.h"

int main(int argumentCount, char** arguments) {
    // The count is tested first, so arguments[1] is read only if it exists. Asking for help prints
    // to stdout and gives 0; a wrong count prints to stderr and gives 2.
    if (argumentCount != 2 || std::string(arguments[1]) == "--help") {
        std::fputs(
            "Usage: vellmoor-sounds FOLDER\n\nWrites the game's sound effects and music into FOLDER as WAV files.\n",
            argumentCount == 2 ? stdout : stderr);
        return argumentCount == 2 ? 0 : 2;
    }

    try {
        const std::filesystem::path folder = arguments[1];
        std::filesystem::create_directories(folder);
        std::vector<Sounds::Recipe> recipes = Sounds::Effects();
        // The list that Music returns lives until the loop ends, so its recipes can be moved out.
        for (Sounds::Recipe& piece : Sounds::Music()) recipes.push_back(std::move(piece));
        std::string list;
        for (const Sounds::Recipe& recipe : recipes) {
            // Each sound is made, written and dropped before the next, which keeps memory low.
            Sounds::WriteWav((folder / (recipe.Name + ".wav")).string(), recipe.Make());
            list += recipe.Name + "\n";
        }
        // Written last: its presence says that the folder is whole.
        std::ofstream(folder / "Index.txt", std::ios::trunc) << list;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vellmoor-sounds: %s\n", error.what());
        return 1;
    }
    return 0;
}
