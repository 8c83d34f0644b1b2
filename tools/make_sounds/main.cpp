/*
 * Renders each effect and then the music, and writes them as WAV files into the folder named by
 * the one argument, which is created if need be; the exit code is 2 for wrong usage and 1 when
 * anything throws.
 */
#include <exception>
#include <filesystem>
#include <iostream>

#include "effects.h"
#include "music.h"
#include "wave_file.h"

int main(int argc, char** argv) {
    using namespace quoits::sounds;

    if (argc != 2) {
        std::cerr << "Usage: make_sounds FOLDER\nSynthesises the game's sounds. They ship in assets/audio.\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        for (const Effect& effect : Effects()) WriteWave(folder / effect.fileName, effect.Render());
        WriteWave(folder / kMusicFileName, RenderMusic());
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
