/*
 * Opens an SDL window with its renderer and draws vertices into a view that keeps the screen's
 * aspect. FitView works out the size and corner of that view, on which clearing, capturing and
 * ToScreen depend, so it must run again whenever the window changes its size. A frame goes through
 * Clear, which sets the viewport, then the draw calls, then Present, which lifts it again. Texture
 * ids are places in textures_, so none stays valid after FreeTextures.
 */
#include "engine/platform/display.hpp"

#include <algorithm>

#include "engine/graphics/camera.hpp"
#include "engine/platform/surfaces.hpp"

namespace parapet {
namespace {

// The draw calls pass Vertex arrays to SDL by a cast, so the fields must also keep SDL_Vertex's
// order: position, colour, texture point.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));

void StartVideo(Display::Kind kind) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Without these two, SDL would report a finger as a mouse as well, and a mouse as a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (kind == Display::Kind::Offscreen) {
        // The override priority wins even over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("there is no display: ") + SDL_GetError());

    // With nothing better SDL settles for a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (kind == Display::Kind::Window && (driver == "offscreen" || driver == "dummy"))
        throw std::runtime_error("there is no display to open a window on");
}

SDL_Rect ViewRect(Vec2 corner) {
    return {RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(Screen::Size().x),
            RoundToInt(Screen::Size().y)};
}

}  // namespace

Display::Display(Kind kind, const std::string& title, int width, int height) {
    StartVideo(kind);
    window_ =
        Required(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
                 "open a window");
    renderer_ = Required(SDL_CreateRenderer(window_, -1, 0), "draw in the window");
    SDL_SetWindowMinimumSize(window_, 320, 180);
    SDL_ShowWindow(window_);
    FitView();
}

Display::~Display() {
    // Destroying the renderer also frees its textures, so textures_ needs no loop here.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::SetIcon(const Image& icon) {
    SDL_Surface* surface = SurfaceOver(icon);
    SDL_SetWindowIcon(window_, surface);
    // SDL keeps its own copy of the icon.
    SDL_FreeSurface(surface);
}

void Display::FitView() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // At least one pixel each way, so that ToScreen and the aspect never work with an empty
    // output.
    outputSize_ = Vec2(std::max(width, 1), std::max(height, 1));
    // The view is as high as the output unless its width would not fit. At an aspect of 2, an
    // output of 1000 by 800 gives a height of 500, which leaves bars of 150 above and below.
    Screen::SetHeight(std::max(1.f, std::min(outputSize_.y, Round(outputSize_.x / Screen::Aspect()))));
    const Vec2 bars = (outputSize_ - Screen::Size()) / 2.f;
    viewCorner_ = {std::floor(bars.x), std::floor(bars.y)};
}

Vec2 Display::ToScreen(Vec2 share) const {
    // In that example a share of (0.5, 0.25) is pixel (500, 200), or (500, 50) within the view,
    // and becomes (500, 450) with y up. Points on the bars come out beyond the screen's edges.
    const Vec2 pixel = share * outputSize_ - viewCorner_;
    return {pixel.x, Screen::Size().y - pixel.y};
}

Vec2 Display::WindowSize() const {
    int width = 0, height = 0;
    // In the window's own units, which on a high-density display differ from the pixels of
    // outputSize_.
    SDL_GetWindowSize(window_, &width, &height);
    return Vec2(std::max(width, 1), std::max(height, 1));
}

TextureId Display::NewTexture(int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    textures_.push_back(Required(texture, "make a texture"));
    return TextureId(textures_.size() - 1);
}

void Display::Upload(TextureId texture, const Image& image, int x, int y) {
    const SDL_Rect area{x, y, image.Width, image.Height};
    SDL_UpdateTexture(textures_[static_cast<int>(texture)], &area, image.Pixels.data(),
                      image.Width * sizeof(Pixel));
}

void Display::FreeTextures() {
    std::ranges::for_each(textures_, SDL_DestroyTexture);
    textures_.clear();
}

void Display::Clear(Pixel background) {
    const bool barred = Screen::Size() != outputSize_;
    const Pixel surround = barred ? Pixel{} : background;
    SDL_SetRenderDrawColor(renderer_, surround.R, surround.G, surround.B, 255);
    // Clearing ignores the viewport, so this colours the bars too. With bars, the background is
    // then filled into the view alone.
    SDL_RenderClear(renderer_);

    const SDL_Rect view = ViewRect(viewCorner_);
    SDL_RenderSetViewport(renderer_, &view);
    if (barred) {
        SDL_SetRenderDrawColor(renderer_, background.R, background.G, background.B, 255);
        SDL_RenderFillRect(renderer_, nullptr);
    }
}

void Display::DrawQuads(TextureId id, std::span<const Vertex> corners, bool blended) {
    const std::size_t indexCount = corners.size() / 4 * 6;
    // The list only grows and serves later calls as well, since the pattern is the same for each
    // quad. Six indices in it mean one quad, so the next begins at corner 4: 4, 5, 6 and 4, 6, 7.
    while (indices_.size() < indexCount) {
        const int first = static_cast<int>(indices_.size() / 6 * 4);
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    SDL_Texture* texture = textures_[static_cast<int>(id)];
    SDL_SetTextureBlendMode(texture, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, texture, reinterpret_cast<const SDL_Vertex*>(corners.data()),
                       static_cast<int>(corners.size()), indices_.data(), static_cast<int>(indexCount));
}

void Display::DrawTriangles(std::span<const Vertex> corners, bool blended) {
    SDL_SetRenderDrawBlendMode(renderer_, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    // Without indices, SDL takes each three corners in turn as a triangle.
    SDL_RenderGeometry(renderer_, nullptr, reinterpret_cast<const SDL_Vertex*>(corners.data()),
                       static_cast<int>(corners.size()), nullptr, 0);
}

void Display::Present() {
    SDL_RenderPresent(renderer_);
    // SDL measures fingers against the viewport but the mouse against the window. Now both are the window's.
    SDL_RenderSetViewport(renderer_, nullptr);
}

void Display::Finish() {
    Pixel pixel;
    const SDL_Rect one{RoundToInt(viewCorner_.x), RoundToInt(viewCorner_.y), 1, 1};
    // Reading a pixel back makes SDL carry out what it has batched and wait for the result. The
    // pixel itself is not used.
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

Image Display::Capture() {
    const SDL_Rect view = ViewRect(viewCorner_);
    Image image(view.w, view.h);
    SDL_RenderReadPixels(renderer_, &view, SDL_PIXELFORMAT_RGBA32, image.Pixels.data(), view.w * sizeof(Pixel));
    // The alpha left by blending means nothing in a picture of the screen, so the image is made
    // opaque.
    for (Pixel& pixel : image.Pixels)
        pixel.A = 255;
    return image;
}

}  // namespace parapet
