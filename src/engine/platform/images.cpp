/*
 * Carries pictures between SDL's surfaces and Image: SVG text is drawn into an Image, and an Image
 * is written out as a PNG. TakeImage copies a surface and uses it up, while SurfaceOver copies
 * nothing, so the image must outlive the surface made over it.
 */
#include <SDL_image.h>

#include "engine/platform/rasteriser.hpp"
#include "engine/platform/surfaces.hpp"

namespace parapet {
namespace {

// A drawing that fills its frame may end partway through its last row or column, which would show as a seam
// between tiles.
void MendFarEdges(Image& image) {
    // Only an edge pixel at least nearly half covered, beside a solid one, is filled: 128 next to
    // 255 becomes 255, while 60 stays as it is.
    const auto mend = [](Pixel& edge, Pixel inner) {
        if (inner.A == 255 && edge.A >= 120)
            edge.A = 255;
    };
    for (int x = 0; x < image.Width && image.Height > 1; ++x)
        mend(image.At(x, image.Height - 1), image.At(x, image.Height - 2));
    // Comes after the bottom row, so the corner is compared with a neighbour that has already been
    // mended.
    for (int y = 0; y < image.Height && image.Width > 1; ++y)
        mend(image.At(image.Width - 1, y), image.At(image.Width - 2, y));
}

}  // namespace

Image TakeImage(SDL_Surface* surface) {
    Image image(surface->w, surface->h);
    // Rows of a surface may carry padding, so both pitches are passed. RGBA32 means the bytes R,
    // G, B, A in that order on every machine.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.Pixels.data(), image.Width * sizeof(Pixel));
    SDL_FreeSurface(surface);
    return image;
}

SDL_Surface* SurfaceOver(const Image& image) {
    // SDL asks for writable pixels even where they are only read, so nothing may draw on this
    // surface.
    auto* pixels = const_cast<Pixel*>(image.Pixels.data());
    return Required(SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.Width, image.Height, 32,
                                                       image.Width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                    "make a picture");
}

Image Rasteriser::Svg(const std::string& svg, int width, int height) {
    const auto draw = [&svg](int wantedWidth, int wantedHeight) {
        SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, wantedWidth, wantedHeight);
        SDL_RWclose(source);
        return TakeImage(Required(surface, "draw a sprite"));
    };
    // The drawing keeps its proportions, so the longer side sets the scale.
    Image image = width >= height ? draw(width, 0) : draw(0, height);
    // A drawing of other proportions comes out too long or too short on the second side: 64 by 32
    // asked of a square one gives 64 by 64, of which the top 32 rows are taken.
    if (image.Width != width || image.Height != height)
        image = image.Part(0, 0, width, height);
    MendFarEdges(image);
    return image;
}

void Rasteriser::SavePng(const Image& image, const std::string& path) {
    SDL_Surface* surface = SurfaceOver(image);
    const int result = IMG_SavePNG(surface, path.c_str());
    // Freed before the result is looked at, so the throw below does not leak it.
    SDL_FreeSurface(surface);
    if (result != 0)
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
}

}  // namespace parapet
