#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/math/math.h"
#include "engine/ports/ports.h"

namespace quoits {

BOOST_DEFINE_ENUM_CLASS(AdFormat, Banner, Interstitial, Rewarded)
BOOST_DEFINE_ENUM_CLASS(AdValuePrecision, Unknown, Estimated, Precise)

/// What one impression has earned.
struct AdValue {
    std::int64_t micros = 0;
    std::string currencyCode;
    AdValuePrecision precision = AdValuePrecision::Unknown;
};

/// Each is optional, and is never called inside the call that led to it. They may outlive the ad and its
/// owner, so they capture a `Ref`.
struct AdCallbacks {
    std::function<void()> onLoaded;
    std::function<void(const std::string& error)> onFailedToLoad;
    /// For a banner, this and `onClosed` concern its landing page.
    std::function<void()> onOpened;
    std::function<void(const std::string& error)> onFailedToShow;
    std::function<void(const AdValue&)> onPaid;
    std::function<void()> onEarned;
    std::function<void()> onClosed;
};

struct AdRequest {
    AdFormat format = AdFormat::Banner;
    std::string unitId;
    /// Of a banner, in pixels.
    Vec2Int size{};
    AdCallbacks callbacks;
};

/// A banner stands at the bottom of the screen from when it has loaded until it is destroyed. A full-screen
/// ad shows once; when it has been told to, it plays to its end whatever becomes of this handle.
class Ad {
public:
    virtual ~Ad() = default;

    virtual bool IsLoaded() const = 0;
    /// The application loses focus and pauses until the ad is closed.
    virtual void Show() = 0;
    /// Of a banner.
    virtual float HeightInPixels() const = 0;
};

class AdNetwork : public Port {
public:
    /// Devices whose impressions are not real ones.
    virtual void SetTestDevices(std::vector<std::string> identifiers) = 0;
    /// `onDone` is called from a later `Poll`.
    virtual void Initialize(std::function<void()> onDone) = 0;

    /// The banner that suits the screen as it is now, at its full width.
    virtual Vec2Int AdaptiveBannerSize() const = 0;
    /// Destroying the ad calls its loading off.
    virtual std::unique_ptr<Ad> Load(AdRequest request) = 0;

    /// The kind of the full-screen ad that is showing, if one is.
    virtual std::optional<AdFormat> Showing() const = 0;
};

}  // namespace quoits
