#pragma once

#include <memory>
#include <string_view>

#include <SDL.h>

#include "engine/base/error.h"
#include "engine/math/bitmap.h"

namespace quoits {

template <auto Release>
struct SdlReleaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using SdlHandle = std::unique_ptr<T, SdlReleaser<Release>>;
using SdlSurface = SdlHandle<SDL_Surface, SDL_FreeSurface>;

/// Passes on what an SDL call gave, unless that is null: then it raises "`failure`: SDL's reason".
template <class ErrorType = Error, class T>
T* SdlChecked(T* result, std::string_view failure) {
    if (result == nullptr) throw ErrorType("{}: {}", failure, SDL_GetError());
    return result;
}

inline constexpr Uint32 kSdlPixelFormat = SDL_PIXELFORMAT_RGBA32;

inline int PitchOf(const Bitmap& bitmap) {
    return bitmap.Size().x * static_cast<int>(sizeof(Pixel));
}

/// A surface to read from that shares the bitmap's memory.
inline SdlSurface SurfaceOver(const Bitmap& bitmap) {
    void* pixels = const_cast<Pixel*>(bitmap.Pixels().data());
    return SdlSurface(SdlChecked(SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.Size().x, bitmap.Size().y,
                                                                    32, PitchOf(bitmap), kSdlPixelFormat),
                                 "cannot make a surface"));
}

}  // namespace quoits
