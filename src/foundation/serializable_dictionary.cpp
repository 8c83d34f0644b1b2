/*
 * Keeps a map as two parallel lists, with `_positions` as an index from key to place in both. The
 * lists are what gets stored; the index is filled by writes, successful lookups and loading, and
 * can be cleared at any time because PositionOf falls back to searching `Keys`. SetItem is the
 * path for writes: it keeps lists and index in step and then announces the key. The template
 * members are defined here, so the kinds in use are instantiated at the end.
 */
#include "foundation/serializable_dictionary.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/reflect/describe.h"
#include "foundation/collections.h"

namespace quoits {

bool ISerializableDictionary::Exist(int key) const {
    // Searches the stored keys one by one, without an index.
    return CollectionUtils::ContainsValue(Keys, key);
}

template <class V, class Default>
V SerializableDictionary<V, Default>::Item(int key) const {
    const int position = PositionOf(key);
    return position >= 0 ? At(Items, position) : static_cast<V>(DefaultValue);
}

template <class V, class Default>
void SerializableDictionary<V, Default>::SetItem(int key, V value) {
    if (const int position = PositionOf(key); position >= 0) {
        // Returns before the announcement. The other kinds announce a write even when the value is
        // equal.
        if (std::is_same_v<V, int> && At(Items, position) == value) return;
        At(Items, position) = std::move(value);
    } else {
        // Must come before the key is appended, while the size of `Keys` is still the new
        // position.
        _positions.emplace(key, SizeOf(Keys));
        Keys.push_back(key);
        Items.push_back(std::move(value));
    }
    // Sent last, so a watcher that reads the dictionary inside the call finds the new value.
    OnChanged.OnNext(key);
}

template <class V, class Default>
bool SerializableDictionary<V, Default>::Exist(int key) const {
    return PositionOf(key) >= 0;
}

template <class V, class Default>
SerializableDictionary<V, Default> SerializableDictionary<V, Default>::Clone() const {
    // The index starts empty and fills as the clone is read. Watchers are not carried over.
    SerializableDictionary clone;
    clone.Keys = Keys;
    clone.Items = Items;
    return clone;
}

template <class V, class Default>
void SerializableDictionary<V, Default>::OnLoaded() {
    // The lists are emptied and rebuilt pair by pair, since dropping a pair shifts the ones after
    // it.
    const auto storedKeys = std::exchange(Keys, {});
    const auto storedItems = std::exchange(Items, {});
    ClearDict();
    for (int i = 0; i < std::min(SizeOf(storedKeys), SizeOf(storedItems)); ++i) {
        // A repeated key fails to enter the index, and its item is skipped too. Keys 3, 3, 10 with
        // items 7, 8, 9 become 3, 10 with 7, 9, and key 10 gets position 1, not 2.
        if (!_positions.emplace(storedKeys[i], SizeOf(Keys)).second) continue;
        Keys.push_back(storedKeys[i]);
        Items.push_back(storedItems[i]);
    }
    if (Keys.size() != storedKeys.size() || Items.size() != storedItems.size()) {
        Log::Error("A stored dictionary is damaged: of {} keys and {} items, {} pairs are kept",
                   storedKeys.size(), storedItems.size(), Keys.size());
    }
}

template <class V, class Default>
int SerializableDictionary<V, Default>::PositionOf(int key) const {
    // Fewer items than indexed keys means that items were lost. This is only reported, and the
    // lookup goes on.
    if (Items.size() < _positions.size()) LogContents();
    if (const auto known = _positions.find(key); known != _positions.end()) return known->second;
    const int position = CollectionUtils::IndexOf(Keys, key);
    // Only hits are remembered, so an absent key is searched for each time. A read can thus change
    // the index of a const dictionary.
    if (position >= 0) _positions.emplace(key, position);
    return position;
}

template <class V, class Default>
void SerializableDictionary<V, Default>::LogContents() const {
    if constexpr (std::is_same_v<V, int>) {
        Log::Error("A dictionary has lost items: {} are left for {} known keys", Items.size(),
                   _positions.size());
        for (const int item : Items) Log::Info("Item{}", item);
        for (const int key : Keys) Log::Info("Key{}", key);
        for (const auto& [key, position] : _positions) Log::Info("{}/{}", key, position);
    }
}

template class SerializableDictionary<int>;
template class SerializableDictionary<bool>;
template class SerializableDictionary<std::int64_t>;
template class SerializableDictionary<float>;
template class SerializableDictionary<double, std::int64_t>;
template class SerializableDictionary<std::shared_ptr<AirshipData>, std::nullptr_t>;

QUOITS_TYPE(AirshipData, void, Level, StarUpgraded);
QUOITS_TYPE(ISerializableDictionary, void, Keys);
QUOITS_TYPE(IntegerSerializableDictionary, ISerializableDictionary, DefaultValue, Items);
QUOITS_TYPE(BooleanSerializableDictionary, ISerializableDictionary, DefaultValue, Items);
QUOITS_TYPE(LongSerializableDictionary, ISerializableDictionary, DefaultValue, Items);
QUOITS_TYPE(FloatSerializableDictionary, ISerializableDictionary, DefaultValue, Items);
QUOITS_TYPE(DoubleSerializableDictionary, ISerializableDictionary, DefaultValue, Items);
QUOITS_TYPE(AirshipSerializableDictionary, ISerializableDictionary, Items);

}  // namespace quoits
