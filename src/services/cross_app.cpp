#include "services/cross_app.h"

#include "data/player_data_controller.h"
#include "engine/ports/address.h"
#include "engine/ports/network.h"
#include "engine/reflect/describe.h"
#include "engine/reflect/json.h"
#include "engine/text/format.h"
#include "foundation/random_picks.h"
#include "foundation/timing.h"
#include "services/analytics_controller.h"

namespace quoits {
namespace {

constexpr float kFirstTileDelay = 1;

bool IsDisplayAllowed() {
    const bool allowed = AnalyticsController::GetBooleanValue(RemoteConfigKey::display_list_view_ads);
    if (!allowed) Log::Info("display_list_view_ads: {}", allowed);
    return allowed;
}

/// Empty for a sound tile.
std::string_view FaultOf(const RemoteCrossAppDataItem& item) {
    if (item.total_frame < LocalCrossAppItemView::kFewestFrames) return "it has too few frames";
    if (!IsWebAddress(item.img_link)) return "its img_link is not an http or https address";
    if (!IsLinkAddress(item.store_link)) return "its store_link is not an http, https or market address";
    return {};
}

void LogLeftOut(const RemoteCrossAppDataItem& item, std::string_view reason) {
    Log::Error("the tile '{}' is left out: {}", item.app_name, reason);
}

}  // namespace

QUOITS_TYPE(RemoteCrossAppDataItem, void, app_name, store_link, type_app, img_link, total_frame);
QUOITS_TYPE(CrossAppData, void, list_view_ads);
QUOITS_TYPE(RemoteCrossAppItemView, Component, localApp);
QUOITS_TYPE(CrossAppManager, Component, active, container, localAdsViews, remoteAdsViews);
QUOITS_TYPE(CrossAppAdvertising, Component, panelCrossApp, timeWait, crossAppManager);

void RemoteCrossAppItemView::SetData(const RemoteCrossAppDataItem& item, Texture texture) {
    _active = true;
    localApp->SetActive(false);
    localApp->appData = {.sku = OtherAppKey::PromotedApp, .url = item.store_link, .appName = item.app_name};
    localApp->SetTexture(std::move(texture), item.total_frame);
    localApp->SetActive(true);
}

void CrossAppManager::OnEnable() {
    if (IsDisplayAllowed()) OnShow();
}

void CrossAppManager::OnFirstFrame() {
    for (const Ref<RemoteCrossAppItemView>& view : remoteAdsViews) view->SetActive();
}

void CrossAppManager::OnShow() const {
    Shuffle();
    SetLocalDisplay();
    const bool hasTile = _remoteCount > 0 || std::ranges::any_of(localAdsViews, [](const auto& tile) {
                             return tile->Object().IsActive();
                         });
    container->SetAnchoredPosition({});
    const std::int64_t currentLevel = PlayerDataController::PlayerData().CurrentLevel.Value();
    active->SetActive(hasTile && currentLevel + 1 >= AnalyticsController::GetLongValue(
                                                         RemoteConfigKey::level_show_cross_app));
}

void CrossAppManager::Shuffle() const {
    const std::vector<Ref<Transform>> tiles = container->Children();
    for (const int index : VarnExtensions::ShuffledIndexList(tiles)) At(tiles, index)->SetSiblingIndex(0);
}

void CrossAppManager::SetLocalDisplay() const {
    const std::string ignoreList = AnalyticsController::GetStringValue(RemoteConfigKey::app_sku_ignore_list);
    const std::vector<std::string_view> ignored = Split(ignoreList, ',');
    for (const Ref<LocalCrossAppItemView>& tile : localAdsViews) {
        tile->SetActive(std::ranges::find(ignored, EnumName(tile->appData.sku)) == ignored.end());
    }
}

void CrossAppManager::EnableRemoteAds(const RemoteCrossAppDataItem& item, Texture texture) {
    if (!HasIndex(remoteAdsViews, _remoteCount)) return;
    const Ref<RemoteCrossAppItemView> view = At(remoteAdsViews, _remoteCount++);
    view->SetData(item, std::move(texture));
    view->SetActive();
}

void CrossAppAdvertising::OnFirstFrame() {
    Instance = this;
    panelCrossApp->SetActive(false);
    StartLoading();
}

void CrossAppAdvertising::StartLoading() {
    if (!*AnalyticsController::RemoteReady) return;
    Log::Info("start to load cross app data");
    *StartedLoading = true;
    const std::string json = AnalyticsController::GetStringValue(RemoteConfigKey::cross_app_data);
    if (json.empty()) return;
    Log::Info("download texture...");
    try {
        const auto data = FromJson<CrossAppData>(json);
        if (data.list_view_ads.empty()) throw FormatError("list_view_ads has no tile");
        Log::Info("{}", data.list_view_ads.front().img_link);
        LoadAdsData(data.list_view_ads);
    } catch (const FormatError& error) {
        throw FormatError("cross_app_data: {}", error.what());
    }
}

void CrossAppAdvertising::LoadAdsData(const std::vector<RemoteCrossAppDataItem>& items) {
    if (!IsDisplayAllowed()) return;
    _i1 = 0;
    for (float delay = kFirstTileDelay; const RemoteCrossAppDataItem& item : items) {
        Own(VarnExtensions::Timer(delay, [this, item] { LoadTile(item); }));
        delay += timeWait;
    }
}

void CrossAppAdvertising::LoadTile(const RemoteCrossAppDataItem& item) {
    if (const std::string_view fault = FaultOf(item); !fault.empty()) {
        LogLeftOut(item, fault);
        return;
    }
    Log::Info("start load cross ads {} :{}", item.app_name, item.img_link);
    Own(GetWWWTexture2D(item.img_link)
            .Subscribe([this, item](const Texture& texture) { ShowTile(item, texture); },
                       [item](const std::exception_ptr& failure) {
                           try {
                               std::rethrow_exception(failure);
                           } catch (const std::exception& error) {
                               LogLeftOut(item, error.what());
                           }
                       }));
}

void CrossAppAdvertising::ShowTile(const RemoteCrossAppDataItem& item, Texture texture) {
    ++_i1;
    Log::Info("loaded cross ads {}", item.app_name);
    // The tile comes first: the manager counts its tiles as the panel is shown.
    crossAppManager->EnableRemoteAds(item, std::move(texture));
    panelCrossApp->SetActive(true);
}

Observable<Texture> CrossAppAdvertising::GetWWWTexture2D(std::string url) {
    return Observable<Texture>([url = std::move(url)](const Observer<Texture>& observer) {
        Use<Network>().Get(url, [observer](const HttpResponse& response) {
            if (observer.IsClosed()) return;
            Texture texture;
            try {
                if (!response.Succeeded()) throw Error(response.error);
                texture = Texture::FromPng(response.body);
            } catch (const Error&) {
                observer.OnError(std::current_exception());
                return;
            }
            observer.Finish(texture);
        });
    });
}

}  // namespace quoits
