#pragma once

#include <string>

#include "engine/reflect/enum.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"

namespace quoits {

class Button;
class RawImage;

/// The applications that a local tile can stand for; every remote tile has the first. The remote value
/// `app_sku_ignore_list` goes by these names.
BOOST_DEFINE_ENUM_CLASS(OtherAppKey, PromotedApp, Quoits)

struct LocalCrossAppData {
    OtherAppKey sku = OtherAppKey::PromotedApp;
    std::string url;
    std::string appName;
};

/// A tile that plays a little film, pops up the application's icon, and opens its store page when tapped. The
/// frames stand in a sheet, row by row from the top left; the last is the icon.
class LocalCrossAppItemView final : public Component {
public:
    /// Two for the film, and the icon.
    static constexpr int kFewestFrames = 3;

    LocalCrossAppData appData;
    Texture texture2D;
    Ref<Button> btnOpenLink;
    Ref<RawImage> imgDisplay;
    Ref<RawImage> imgIcon;
    Ref<RectTransform> downloadIcon;
    int column = 10;
    int totalFrame = 50;
    bool startOnEnable = true;
    /// Editing aid: holds the film at `frame`, unless that is negative.
    bool test = true;
    /// How long the film takes, in seconds.
    float time = 2;
    int frame = -1;

    int Row() const;
    /// In texture coordinates.
    Rect GetFrame(int i) const;
    void OnFrame(int i) const;
    void SetIcon(int nFrame);
    void SetTexture(Texture texture, int nFrame);
    /// Never ends.
    Routine StartSpriteSheet();

    /// Editing aids: play; and take the number of frames from the texture's name.
    void Test() { OwnUntilDisabled(StartRoutine(StartSpriteSheet())); }
    void Test2();

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    bool WantsFrames() const override { return test && frame >= 0; }
    void OnDisable() override { HideOffer(); }

    Routine PlayFilm(int firstFrame);
    Routine ShowOffer();
    void HideOffer() const;
    void OpenLink() const;
};

}  // namespace quoits
