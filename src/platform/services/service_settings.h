#pragma once

#include <string>

namespace quoits {

/// A format that is switched off fails to load.
struct AdFormatSettings {
    bool banner = true;
    bool interstitial = true;
    bool rewarded = true;
};

/// The asset services.json.
struct ServiceSettings {
    /// Answers a GET with a flat JSON object. When it is empty nothing is asked.
    std::string remoteConfigUrl;
    AdFormatSettings ads;

    static ServiceSettings Load();
};

}  // namespace quoits
