#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/graphics/image.hpp"

namespace parapet {

// Passes on what an SDL call has made, or throws SDL's reason for not making it.
template <class T>
T* Required(T* made, const char* what) {
    if (!made)
        throw std::runtime_error(std::string("cannot ") + what + ": " + SDL_GetError());
    return made;
}

// Copies a surface's pixels and frees it.
Image TakeImage(SDL_Surface* surface);

// A surface that borrows the image's pixels, for reading. The caller frees it.
SDL_Surface* SurfaceOver(const Image& image);

}  // namespace parapet
