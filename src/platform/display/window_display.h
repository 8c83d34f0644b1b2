#pragma once

#include <string>

#include "engine/ports/display.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace quoits {

/// A resizable window in the shape of a phone. When polled it hands mouse, touch and keys to the `Input`
/// port, so it is provided before that one.
class WindowDisplay final : public Display {
public:
    /// Raises when there is no desktop to show it on.
    explicit WindowDisplay(const std::string& title);
    ~WindowDisplay() override;

    void SetIcon(const Bitmap& icon);

    bool HasFocus() const { return _hasFocus; }
    /// By the close button, SIGTERM or SIGINT.
    bool IsCloseRequested() const { return _closeRequested; }
    /// Sleeps until something happens to the window, but no longer than `seconds`.
    void WaitForEvent(double seconds) const;

    Vec2Int Size() const override { return _size; }
    float DotsPerInch() const override;
    bool IsVisible() const override { return !_minimised; }
    bool NeedsRepaint() const override { return _needsRepaint; }

    std::unique_ptr<DisplayTexture> CreateTexture(Vec2Int size, TextureFilter filter) override;
    void Present(const Mesh& mesh) override;
    Bitmap Capture(const Mesh& mesh) override;

    void Poll() override;

private:
    struct Window;

    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    /// From the window's coordinates to pixels from the bottom left.
    Vec2 ToScreen(int x, int y) const;

    std::unique_ptr<Window> _window;
    Vec2Int _size;
    bool _hasFocus = true;
    bool _minimised = false;
    bool _needsRepaint = true;
    bool _closeRequested = false;
};

}  // namespace quoits
