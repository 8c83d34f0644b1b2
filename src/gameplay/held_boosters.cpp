/*
 * Keeps the waiting boosters as one JSON list under a single key of the stored settings. `Add`
 * reads the list through `All`, so entries that are no boosters drop out of storage at the next
 * write.
 */
#include "gameplay/held_boosters.h"

#include "engine/base/log.h"
#include "engine/ports/stored_settings.h"
#include "engine/reflect/json.h"
#include "engine/reflect/type_of.h"

namespace quoits::HeldBoosters {
namespace {

constexpr std::string_view kKey = "HeldBoosters";

}  // namespace

bool IsBooster(ProductAction action) {
    using enum ProductAction;
    return action == AddUndo || action == AddHint || action == AddMoreTube;
}

void Add(const Product& booster) {
    std::vector<Product> boosters = All();
    boosters.push_back(booster);
    StoredSettings::SetString(kKey, ToJson(boosters));
}

std::vector<Product> All() {
    try {
        auto boosters = FromJson<std::vector<Product>>(StoredSettings::GetString(kKey, "[]"));
        std::erase_if(boosters, [](const Product& product) { return !IsBooster(product.Action()); });
        return boosters;
    } catch (const FormatError& error) {
        // A text that cannot be parsed counts as an empty list, so the next `Add` writes a new one
        // over it.
        Log::Error("{} is ignored: {}", kKey, error.what());
        return {};
    }
}

void Clear() {
    StoredSettings::DeleteKey(kKey);
}

}  // namespace quoits::HeldBoosters
