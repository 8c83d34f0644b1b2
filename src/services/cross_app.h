#pragma once

#include <string>
#include <vector>

#include "engine/base/static.h"
#include "engine/render/texture.h"
#include "services/cross_app_tile.h"

// The panel that promotes other applications. Its remote tiles are listed in the remote value
// `cross_app_data`.

namespace quoits {

struct RemoteCrossAppDataItem {
    std::string app_name;
    std::string store_link;
    std::string type_app;
    /// Of a PNG sheet; see `LocalCrossAppItemView`.
    std::string img_link;
    int total_frame = 0;
};

struct CrossAppData {
    std::vector<RemoteCrossAppDataItem> list_view_ads;
};

/// A place for a remote tile, hidden until it is filled.
class RemoteCrossAppItemView final : public Component {
public:
    Ref<LocalCrossAppItemView> localApp;

    void SetData(const RemoteCrossAppDataItem& item, Texture texture);
    /// Shows it if it has been filled, else hides it.
    void SetActive() const { Object().SetActive(_active); }

private:
    bool _active = false;
};

/// Deals the tiles out anew each time the panel is shown.
class CrossAppManager final : public Component {
public:
    /// Shown when there is a tile and the player has come far enough.
    Ref<SceneObject> active;
    Ref<RectTransform> container;
    std::vector<Ref<LocalCrossAppItemView>> localAdsViews;
    std::vector<Ref<RemoteCrossAppItemView>> remoteAdsViews;

    void Shuffle() const;
    void OnShow() const;
    /// Hides the local tiles that `app_sku_ignore_list` names, and shows the others.
    void SetLocalDisplay() const;
    /// Fills the next remote view, while there is one.
    void EnableRemoteAds(const RemoteCrossAppDataItem& item, Texture texture);

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    int _remoteCount = 0;
};

class LeftOutTiles;

/// Downloads the remote tiles, one after the other, once in a run.
class CrossAppAdvertising final : public Component {
public:
    static inline Ref<CrossAppAdvertising> Instance;
    static inline Static<bool> StartedLoading;

    /// Hidden until a tile has loaded.
    Ref<SceneObject> panelCrossApp;
    /// Seconds between two downloads.
    float timeWait = 3;
    Ref<CrossAppManager> crossAppManager;

    /// Does nothing before the remote values have come. A list that is empty or no JSON raises an error; it
    /// is read only as far as it takes to fill the manager's places.
    void StartLoading();
    /// A tile that makes no sense is logged and left out. Only as many tiles as the manager has places for
    /// are downloaded.
    void LoadAdsData(const std::vector<RemoteCrossAppDataItem>& items);
    /// Each subscription downloads anew. A failure, or an answer that is no picture of a sensible size, is
    /// the stream's error.
    static Observable<Texture> GetWWWTexture2D(std::string url);

private:
    void OnFirstFrame() override;

    void LoadAdsData(const std::vector<RemoteCrossAppDataItem>& items, LeftOutTiles& leftOut);
    void LoadTile(const RemoteCrossAppDataItem& item);
    void ShowTile(const RemoteCrossAppDataItem& item, Texture texture);

    /// How many tiles have loaded.
    int _i1 = 0;
};

}  // namespace quoits
