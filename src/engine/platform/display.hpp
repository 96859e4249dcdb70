#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/graphics/image.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace parapet {

enum class TextureId : int {};

// `Position` is in the view's pixels, with y down.
struct Vertex {
    Vec2 Position;
    Pixel Tint;
    Vec2 TexturePoint;
};

// The window and what draws into it. The view keeps the screen's aspect, between black bars if need be.
class Display {
public:
    enum class Kind { Window, Offscreen };

    // Throws when there is nothing to show a window on.
    Display(Kind kind, const std::string& title, int width, int height);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    void SetIcon(const Image& icon);

    // Follows the window's size, and tells Screen.
    void FitView();

    // From a share of the window's width and height, counted from its top left, to the screen's pixels.
    Vec2 ToScreen(Vec2 share) const;
    Vec2 WindowSize() const;

    TextureId NewTexture(int width, int height);
    void Upload(TextureId texture, const Image& image, int x, int y);
    void FreeTextures();

    void Clear(Pixel background);
    void DrawQuads(TextureId texture, std::span<const Vertex> corners, bool blended);
    void DrawTriangles(std::span<const Vertex> corners, bool blended);
    void Present();

    // Both wait until all that was asked for has been drawn.
    void Finish();
    Image Capture();

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Texture*> textures_;
    std::vector<int> indices_;
    Vec2 outputSize_;
    Vec2 viewCorner_;
};

}  // namespace parapet
