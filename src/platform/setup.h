#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/ports/ports.h"

namespace quoits {

/// The folder "assets" beside the running program or one level above it, or else share/quoits beside the
/// folder the program is installed in. Raises an error without one.
std::filesystem::path ShippedAssetsFolder();

/// What every run has, be it the game, playtest or a test: assets (earlier folders shadow later ones),
/// pictures and fonts, and chance.
void ProvideContentPorts(Ports& ports, std::vector<std::filesystem::path> assetFolders, std::uint64_t seed);

/// What stands in for a phone's services: ads, remote values, analytics and notifications, as the asset
/// services.json sets them up. They use the storage and the network.
void ProvideServicePorts(Ports& ports);

/// What the game and playtest have beyond the content: the data folder, the network and the services. Raises
/// a `HeldElsewhereError` when another copy of the game has that folder.
void ProvideOutsidePorts(Ports& ports, const std::filesystem::path& dataFolder);

}  // namespace quoits
