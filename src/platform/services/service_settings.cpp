/*
 * Describes the settings of the services to the reflection code and loads them, falling back on
 * the defaults of the structs when there are none.
 */
#include "platform/services/service_settings.h"

#include "engine/reflect/describe.h"
#include "engine/scene/scene_file.h"

namespace quoits {

QUOITS_TYPE(AdFormatSettings, void, banner, interstitial, rewarded);
QUOITS_TYPE(ServiceSettings, void, remoteConfigUrl, ads);

ServiceSettings ServiceSettings::Load() {
    const auto settings = LoadSettings<ServiceSettings>("services");
    return settings ? *settings : ServiceSettings();
}

}  // namespace quoits
