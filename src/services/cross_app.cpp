/*
 * Fills a panel with tiles that advertise other apps, some built in and some described by the
 * remote value `cross_app_data`. `CrossAppAdvertising` reads that JSON through `TileReader`,
 * checks the tiles and downloads their images one after another. Each image that arrives goes to
 * `CrossAppManager`, which puts it into the next free remote view, and the panel is then shown.
 * When the manager is enabled it shuffles the tiles, hides the ignored local ones and decides
 * whether the player's level allows the display.
 */
#include "services/cross_app.h"

#include <utility>
#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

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

// Also used on its own for a failed download, which happens after the counting of `LeftOutTiles`
// has ended.
void LogLeftOut(const RemoteCrossAppDataItem& item, std::string_view reason) {
    Log::Error("the tile '{}' is left out: {}", item.app_name, reason);
}

}  // namespace

/// Logs the first few tiles that one reading of a list leaves out, and at its end how many more it left out,
/// so that a list of thousands of bad tiles writes a few lines.
class LeftOutTiles {
public:
    void Add(const RemoteCrossAppDataItem& item, std::string_view reason) {
        // Counts each tile but logs only the first ten: 13 bad tiles give ten lines here and "3
        // more" from `End`.
        if (++_count <= kLogged) LogLeftOut(item, reason);
    }
    void AddNotAnObject(int index) {
        if (++_count <= kLogged)
            Log::Error("tile {} of cross_app_data is left out: it is not an object", index);
    }
    void End() const {
        if (_count > kLogged) Log::Error("{} more tiles of cross_app_data are left out", _count - kLogged);
    }

private:
    static constexpr int kLogged = 10;
    // Shared by the reader and the loader, which `StartLoading` gives the same object, so the
    // limit holds for both together.
    int _count = 0;
};

namespace {

/// Reads the tiles of `cross_app_data` one by one, and stops once it has as many sound ones as are wanted,
/// so that a long list costs no more than a short one. A tile that is no object, or lacks a field that a
/// tile needs, is logged and left out; the others are taken as they come, to be checked by their loader.
class TileReader {
public:
    using Integer = Json::number_integer_t;
    using Unsigned = Json::number_unsigned_t;
    using Float = Json::number_float_t;

    // `leftOut` is kept by reference and must outlive the reader. `wanted` is a number of sound
    // tiles, not of tiles read.
    TileReader(std::size_t wanted, LeftOutTiles& leftOut) : _wanted(wanted), _leftOut(leftOut) {}

    /// Raises `FormatError` for a text that is not JSON, or not an object, or has no tile at all.
    std::vector<RemoteCrossAppDataItem> Read(std::string_view text) && {
        // `sax_parse` returns false both for broken JSON and when a handler stops it on purpose.
        // Only the first leaves a text in `_error`, so an early stop is no failure.
        if (!Json::sax_parse(text, this) && !_error.empty()) throw FormatError("{}", _error);
        if (!_sawObject) throw FormatError("the JSON is no object");
        // Bad tiles count too: a list that has nothing but those gives an empty result and no
        // error.
        if (_tileCount == 0) throw FormatError("list_view_ads has no tile");
        return std::move(_tiles);
    }

    bool null() { return Scalar(); }
    bool boolean(bool /*value*/) { return Scalar(); }
    bool number_integer(Integer value) { return Scalar(value); }
    bool number_unsigned(Unsigned value) {
        // The parser reports a number without a minus sign here, so a usual `total_frame` takes
        // this path. One too large for `Integer` is passed on without a value, as something of the
        // wrong kind.
        return std::in_range<Integer>(value) ? Scalar(static_cast<Integer>(value)) : Scalar();
    }
    // The value is dropped, so a `total_frame` written as 12.0 counts as lacking.
    bool number_float(Float /*value*/, const std::string& /*text*/) { return Scalar(); }
    bool string(std::string& value) { return Scalar(std::move(value)); }
    bool binary(Json::binary_t& /*value*/) { return Scalar(); }
    bool key(std::string& name) {
        // The depth is 1 among the members of the outer object, 2 among the elements of the list
        // and 3 among the fields of a tile. A `list_view_ads` deeper down is therefore not taken
        // for the list.
        if (_depth == 1) _inList = name == "list_view_ads";
        if (_depth == kTileDepth && _inList) _field = std::move(name);
        return true;
    }
    bool start_object(std::size_t /*size*/) { return Open(true); }
    bool start_array(std::size_t /*size*/) { return Open(false); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const std::exception& error) {
        _error = error.what();
        return false;
    }

private:
    static constexpr int kListDepth = 2;
    static constexpr int kTileDepth = 3;

    // Marks the needed fields that came with the right kind of value. `type_app` has no mark
    // because a tile may do without it.
    struct Fields {
        bool app_name = false;
        bool store_link = false;
        bool img_link = false;
        bool total_frame = false;
    };

    /// A value that is no object nor list.
    bool Scalar(const std::variant<std::monostate, Integer, std::string>& value = {}) {
        if (_depth == 0) return true;
        if (IsElement()) NotAnObject();
        // Depth 3 is also reached inside a list that stands where a tile should be; `_inTile`
        // keeps its values out.
        if (_depth == kTileDepth && _inTile) Take(value);
        return true;
    }

    bool Open(bool isObject) {
        if (_depth == 0) _sawObject = isObject;
        // Ends the parse without an error text; `Read` then reports that the JSON is no object.
        if (_depth == 0 && !isObject) return false;
        if (_depth == 1 && _inList && isObject) _inList = false;  // list_view_ads is no list
        if (IsElement()) {
            if (isObject) {
                _inTile = true;
                // Both are cleared, so that a tile which lacks a field does not inherit it from
                // the one before.
                _tile = {};
                _fields = {};
            } else {
                NotAnObject();
            }
        }
        ++_depth;
        return true;
    }

    bool Close() {
        --_depth;
        // Back at the depth of the list with a tile open means that this tile has just ended.
        // Objects nested in a tile close at a greater depth.
        if (_depth == kListDepth && _inTile) {
            _inTile = false;
            return Finish();
        }
        if (_depth == 1) _inList = false;
        return true;
    }

    bool IsElement() const { return _depth == kListDepth && _inList && !_inTile; }

    // `Finish` raises the same count, so the index logged is the position in the list from 0: in a
    // list of one object and then a number, the number is tile 1.
    void NotAnObject() { _leftOut.AddNotAnObject(_tileCount++); }

    void Take(const std::variant<std::monostate, Integer, std::string>& value) {
        const auto* text = std::get_if<std::string>(&value);
        const auto* number = std::get_if<Integer>(&value);
        // The comma expression stores the value and then yields true for the mark. If a field is
        // given twice, the later value of the right kind wins.
        if (text && _field == "app_name") _fields.app_name = (_tile.app_name = *text, true);
        if (text && _field == "store_link") _fields.store_link = (_tile.store_link = *text, true);
        if (text && _field == "type_app") _tile.type_app = *text;
        if (text && _field == "img_link") _fields.img_link = (_tile.img_link = *text, true);
        // A number that does not fit an `int` is not taken, and the tile is then left out for
        // lacking `total_frame`.
        if (number && _field == "total_frame" && std::in_range<int>(*number)) {
            _fields.total_frame = (_tile.total_frame = static_cast<int>(*number), true);
        }
    }

    /// Whether to read on.
    bool Finish() {
        ++_tileCount;
        const std::string_view lacking = !_fields.app_name      ? "app_name"
                                         : !_fields.store_link  ? "store_link"
                                         : !_fields.img_link    ? "img_link"
                                         : !_fields.total_frame ? "total_frame"
                                                                : "";
        if (!lacking.empty()) {
            _leftOut.Add(_tile, fmt::format("it has no {} of its kind", lacking));
            // A tile left out does not end the reading; the next may be sound.
            return true;
        }
        // Checked before the tile is moved away. A complete tile with a fault is passed on but not
        // counted: if 2 are wanted and the list runs sound, faulty, sound, the reading stops after
        // the third and returns all three.
        if (FaultOf(_tile).empty()) ++_sound;
        _tiles.push_back(std::move(_tile));
        return _sound < _wanted;
    }

    std::size_t _wanted;
    LeftOutTiles& _leftOut;
    std::vector<RemoteCrossAppDataItem> _tiles;
    std::size_t _sound = 0;
    int _tileCount = 0;
    int _depth = 0;
    bool _sawObject = false;
    /// Within the member list_view_ads, when it is a list.
    bool _inList = false;
    bool _inTile = false;
    std::string _field;
    RemoteCrossAppDataItem _tile;
    Fields _fields;
    std::string _error;
};

}  // namespace

QUOITS_TYPE(RemoteCrossAppDataItem, void, app_name, store_link, type_app, img_link, total_frame);
QUOITS_TYPE(CrossAppData, void, list_view_ads);
QUOITS_TYPE(RemoteCrossAppItemView, Component, localApp);
QUOITS_TYPE(CrossAppManager, Component, active, container, localAdsViews, remoteAdsViews);
QUOITS_TYPE(CrossAppAdvertising, Component, panelCrossApp, timeWait, crossAppManager);

void RemoteCrossAppItemView::SetData(const RemoteCrossAppDataItem& item, Texture texture) {
    _active = true;
    // The view is off while its data and texture are exchanged, and comes on again only with both
    // in place.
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
    // Must come before the search for a tile, which asks whether the local ones are active.
    SetLocalDisplay();
    const bool hasTile = _remoteCount > 0 || std::ranges::any_of(localAdsViews, [](const auto& tile) {
                             return tile->Object().IsActive();
                         });
    container->SetAnchoredPosition({});
    const std::int64_t currentLevel = PlayerDataController::PlayerData().CurrentLevel.Value();
    // The panel needs a tile to show and a high enough level. The level counts one above
    // `CurrentLevel`: if `level_show_cross_app` is 5, a value of 4 is enough.
    active->SetActive(hasTile && currentLevel + 1 >= AnalyticsController::GetLongValue(
                                                         RemoteConfigKey::level_show_cross_app));
}

void CrossAppManager::Shuffle() const {
    const std::vector<Ref<Transform>> tiles = container->Children();
    // Each tile in turn goes to the front, so the last one moved ends up first: the indices 2, 0,
    // 1 give the order 1, 0, 2. They refer to the list taken before the moves, which does not
    // change with them.
    for (const int index : VarnExtensions::ShuffledIndexList(tiles)) At(tiles, index)->SetSiblingIndex(0);
}

void CrossAppManager::SetLocalDisplay() const {
    const std::string ignoreList = AnalyticsController::GetStringValue(RemoteConfigKey::app_sku_ignore_list);
    // The parts are views into `ignoreList`, which therefore has to be a named string that lives
    // through the loop.
    const std::vector<std::string_view> ignored = Split(ignoreList, ',');
    for (const Ref<LocalCrossAppItemView>& tile : localAdsViews) {
        // A tile is hidden if the name of its `sku` equals one of the parts exactly.
        tile->SetActive(std::ranges::find(ignored, EnumName(tile->appData.sku)) == ignored.end());
    }
}

void CrossAppManager::EnableRemoteAds(const RemoteCrossAppDataItem& item, Texture texture) {
    // `_remoteCount` is both the number of filled views and the index of the next free one. Once
    // all are filled, a further tile is dropped.
    if (!HasIndex(remoteAdsViews, _remoteCount)) return;
    const Ref<RemoteCrossAppItemView> view = At(remoteAdsViews, _remoteCount++);
    view->SetData(item, std::move(texture));
    view->SetActive();
}

void CrossAppAdvertising::OnFirstFrame() {
    Instance = this;
    // Hidden until `ShowTile` has a first tile to put on it.
    panelCrossApp->SetActive(false);
    StartLoading();
}

void CrossAppAdvertising::StartLoading() {
    // Without fetched values nothing starts and `StartedLoading` stays unset, which tells this
    // apart from a run that found an empty list.
    if (!*AnalyticsController::RemoteReady) return;
    Log::Info("start to load cross app data");
    *StartedLoading = true;
    const std::string json = AnalyticsController::GetStringValue(RemoteConfigKey::cross_app_data);
    if (json.empty()) return;
    Log::Info("download texture...");
    LeftOutTiles leftOut;
    std::vector<RemoteCrossAppDataItem> tiles;
    try {
        tiles = TileReader(crossAppManager->remoteAdsViews.size(), leftOut).Read(json);
    } catch (const FormatError& error) {
        // The count is closed before the error leaves, so the tiles left out until then are still
        // accounted for in the log.
        leftOut.End();
        throw FormatError("cross_app_data: {}", error.what());
    }
    if (const auto sound =
            std::ranges::find_if(tiles, [](const auto& tile) { return FaultOf(tile).empty(); });
        sound != tiles.end()) {
        Log::Info("{}", sound->img_link);
    }
    LoadAdsData(tiles, leftOut);
    leftOut.End();
}

// For a list that is already at hand. It keeps a count of its own, while the overload below leaves
// the call of `End` to its caller.
void CrossAppAdvertising::LoadAdsData(const std::vector<RemoteCrossAppDataItem>& items) {
    LeftOutTiles leftOut;
    LoadAdsData(items, leftOut);
    leftOut.End();
}

void CrossAppAdvertising::LoadAdsData(const std::vector<RemoteCrossAppDataItem>& items,
                                      LeftOutTiles& leftOut) {
    if (!IsDisplayAllowed()) return;
    _i1 = 0;
    // A tile that would find no place is not even downloaded.
    std::size_t places = crossAppManager->remoteAdsViews.size();
    float delay = kFirstTileDelay;
    for (auto item = items.begin(); item != items.end() && places > 0; ++item) {
        if (const std::string_view fault = FaultOf(*item); !fault.empty()) {
            // A faulty tile uses up neither a place nor a delay, so the next sound one moves up.
            leftOut.Add(*item, fault);
            continue;
        }
        // The timer fires after the caller's list may be gone, so it holds a copy of the tile.
        Own(VarnExtensions::Timer(delay, [this, item = *item] { LoadTile(item); }));
        // Spreads the downloads: with a `timeWait` of 0.5 they start at 1, 1.5 and 2.
        delay += timeWait;
        --places;
    }
}

void CrossAppAdvertising::LoadTile(const RemoteCrossAppDataItem& item) {
    Log::Info("start load cross ads {} :{}", item.app_name, item.img_link);
    Own(GetWWWTexture2D(item.img_link)
            .Subscribe([this, item](const Texture& texture) { ShowTile(item, texture); },
                       [item](const std::exception_ptr& failure) {
                           // An `exception_ptr` gives up its message only when it is thrown again.
                           // The failure is logged for this tile alone, and the others go on.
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
    // The request is part of the subscription function, which holds its own copy of the address.
    return Observable<Texture>([url = std::move(url)](const Observer<Texture>& observer) {
        Use<Network>().Get(url, [observer](const HttpResponse& response) {
            // Whoever asked may be gone by the time the answer comes; the image is then not even
            // decoded.
            if (observer.IsClosed()) return;
            Texture texture;
            try {
                // Thrown so that a failed request and a body that is no readable PNG reach
                // `OnError` by the same path.
                if (!response.Succeeded()) throw Error(response.error);
                texture = Texture::FromPng(response.body);
            } catch (const Error&) {
                observer.OnError(std::current_exception());
                return;
            }
            // Outside the `try`, so that an error raised by the receiver is not reported as a
            // failed download.
            observer.Finish(texture);
        });
    });
}

}  // namespace quoits
