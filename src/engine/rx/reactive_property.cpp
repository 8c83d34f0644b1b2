/*
 * Ties an integer property to a stored setting, loading before subscribing because the
 * subscription writes at once.
 */
#include "engine/rx/reactive_property.h"

#include "engine/ports/stored_settings.h"

namespace quoits {

template <>
void ReactiveProperty<int>::StoreUnder(const std::string& key) {
    Set(StoredSettings::GetInt(key, Value()));
    Subscribe([key](int value) { StoredSettings::SetInt(key, value); });
}

}  // namespace quoits
