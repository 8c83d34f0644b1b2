/*
 * Finds the folder of shipped assets and decides which class stands behind each port. The ports
 * come in groups, so that a caller can take the content without the outside world, or the services
 * with a storage and network of its own. `ProvideOutsidePorts` includes the services.
 */
#include "platform/setup.h"

#include "engine/base/error.h"
#include "engine/ports/assets.h"
#include "engine/ports/random.h"
#include "platform/curl_network.h"
#include "platform/disk_storage.h"
#include "platform/display/sdl_rasteriser.h"
#include "platform/services/event_journal.h"
#include "platform/services/house_ads.h"
#include "platform/services/http_remote_values.h"
#include "platform/services/notification_file.h"

namespace quoits {
std::filesystem::path ShippedAssetsFolder() {
    // The link leads to the running program itself, so the search does not depend on the working
    // directory.
    const std::filesystem::path beside = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // An installed program's prefix holds bin/ and share/quoits/ side by side.
    const std::filesystem::path installed = beside.parent_path() / "share" / "quoits";
    // The first folder that exists wins. For a program in /opt/quoits/bin these are
    // /opt/quoits/bin/assets, /opt/quoits/assets and /opt/quoits/share/quoits.
    for (const std::filesystem::path& folder :
         {beside / "assets", beside.parent_path() / "assets", installed}) {
        if (std::filesystem::is_directory(folder)) return folder;
    }
    throw Error("the folder 'assets' is missing: it belongs in {} or one level above, or installed as {}",
                beside.string(), installed.string());
}

void ProvideContentPorts(Ports& ports, std::vector<std::filesystem::path> assetFolders, std::uint64_t seed) {
    ports.Provide<Assets, FolderAssets>(std::move(assetFolders));
    ports.Provide<Rasteriser, SdlRasteriser>();
    ports.Provide<RandomSource>(seed);
}

// These services look up `Storage` and `Network` when they are called, so both must be provided
// before the first call that needs them.
void ProvideServicePorts(Ports& ports) {
    ports.Provide<Analytics, JournalAnalytics>();
    ports.Provide<Attribution, JournalAttribution>();
    ports.Provide<SocialNetwork, JournalSocialNetwork>();
    ports.Provide<EngineAnalytics, JournalEngineAnalytics>();
    ports.Provide<RemoteValues, HttpRemoteValues>();
    ports.Provide<AdNetwork, HouseAds>();
    ports.Provide<NotificationScheduler, NotificationFile>();
}

void ProvideOutsidePorts(Ports& ports, const std::filesystem::path& dataFolder) {
    ports.Provide<Storage, DiskStorage>(dataFolder, DiskStorage::Claimed());
    ports.Provide<Network, CurlNetwork>();
    ProvideServicePorts(ports);
}

}  // namespace quoits
