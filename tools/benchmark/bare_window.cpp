// What the game's window is measured against: SDL's window and renderer, at the game's size, cleared to one
// colour. With "textured" it also draws a texture, which shows what that alone costs in the driver.
//
// With "resting MUSIC FOLDER" it does at rest no more than the game must, as cheaply as SDL lets it, which is
// the floor under the game's figure at rest: it waits for events a second at a time, as the game's 1 s timer
// wakes it; it plays MUSIC, 16-bit mono sound at 22,050 Hz, through SDL's sound device in buffers of the
// game's size, copied from memory; and every 5 s, as the game adds energy, it replaces a file of the player
// record's size in FOLDER and flushes it and the folder to the disk.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kMixRate = 22050;
constexpr Uint16 kBufferFrames = 2048;
constexpr std::size_t kRecordBytes = 1700;

struct Music {
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    Uint32 at = 0;
};

void Play(void* music, Uint8* out, int size) {
    auto& playing = *static_cast<Music*>(music);
    for (auto left = static_cast<Uint32>(size); left > 0;) {
        const Uint32 count = std::min(left, playing.size - playing.at);
        std::memcpy(out, playing.bytes + playing.at, count);
        out += count;
        left -= count;
        playing.at = (playing.at + count) % playing.size;
    }
}

bool PlayMusic(const char* file, Music& music) {
    SDL_AudioSpec wanted{};
    if (SDL_LoadWAV(file, &wanted, &music.bytes, &music.size) == nullptr) return false;
    if (wanted.freq != kMixRate || wanted.format != AUDIO_S16SYS || wanted.channels != 1 || music.size < 2) {
        SDL_SetError("%s is not 16-bit mono sound at %d Hz", file, kMixRate);
        return false;
    }
    wanted.samples = kBufferFrames;
    wanted.callback = Play;
    wanted.userdata = &music;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) return false;
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void Flush(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return;
    fsync(file);
    close(file);
}

[[noreturn]] void SaveEvery5s(const std::string& folder) {
    const std::string path = folder + "/record.json";
    const std::string temporary = path + ".tmp";
    for (int saved = 0;; ++saved) {
        std::this_thread::sleep_for(std::chrono::seconds(5));
        std::string record = std::to_string(saved);
        record.resize(kRecordBytes, ' ');
        const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (file < 0) continue;
        const bool written = write(file, record.data(), record.size()) == static_cast<ssize_t>(record.size());
        fsync(file);
        close(file);
        if (written && rename(temporary.c_str(), path.c_str()) == 0) Flush(folder);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const bool resting = argc == 4 && std::string_view(argv[1]) == "resting";
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO | (resting ? SDL_INIT_AUDIO : 0)) != 0 ||
        SDL_CreateWindowAndRenderer(540, 960, 0, &window, &renderer) != 0) {
        SDL_Log("cannot open a window: %s", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_SetRenderDrawColor(renderer, 40, 40, 120, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    if (argc > 1 && !resting) {
        SDL_Texture* texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 2, 2);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer);

    Music music;
    if (resting) {
        if (!PlayMusic(argv[2], music)) {
            SDL_Log("cannot play %s: %s", argv[2], SDL_GetError());
            return EXIT_FAILURE;
        }
        std::thread(SaveEvery5s, std::string(argv[3])).detach();
    }
    const int timeout = resting ? 1000 : -1;
    for (SDL_Event event{}; event.type != SDL_QUIT;) {
        if (SDL_WaitEventTimeout(&event, timeout) == 0) event.type = SDL_FIRSTEVENT;
    }
    SDL_Quit();
}
