// What the game's window is measured against: SDL's window and renderer, at the game's size, cleared to one
// colour. With any argument it also draws a texture, which shows what that alone costs in the driver.

#include <cstdlib>

#include <SDL.h>

int main(int argc, char** /*argv*/) {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_CreateWindowAndRenderer(540, 960, 0, &window, &renderer) != 0) {
        SDL_Log("cannot open a window: %s", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_SetRenderDrawColor(renderer, 40, 40, 120, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    if (argc > 1) {
        SDL_Texture* texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 2, 2);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer);

    for (SDL_Event event{}; event.type != SDL_QUIT;) SDL_WaitEvent(&event);
    SDL_Quit();
}
