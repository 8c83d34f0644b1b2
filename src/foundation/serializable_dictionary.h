#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/rx/subject.h"

namespace quoits {

/// What a watcher needs of a stored map from integer keys, whatever its values are.
class ISerializableDictionary {
public:
    /// In the order of their first write. Not to be changed from outside.
    std::vector<int> Keys;
    /// The key of each write, delivered inside that write.
    Subject<int> OnChanged;

    virtual ~ISerializableDictionary() = default;

    /// Forgets where the keys were found. The contents stay.
    virtual void ClearDict() = 0;
    virtual bool Exist(int key) const;
};

/// A map that is stored as two parallel lists: {"Keys":[3,10],"DefaultValue":0,"Items":[7,0]}. It is built
/// for the six kinds named below.
template <class V, class Default = V>
class SerializableDictionary final : public ISerializableDictionary {
public:
    /// What an absent key reads as.
    Default DefaultValue{};
    /// One for each of `Keys`. Not to be changed from outside.
    std::conditional_t<std::is_same_v<V, bool>, std::deque<V>, std::vector<V>> Items;

    V Item(int key) const;
    /// Only the integer dictionary keeps quiet about a write that changes nothing.
    void SetItem(int key, V value);

    bool Exist(int key) const override;
    void ClearDict() override { _positions.clear(); }

    /// The same keys and items, but not the same `DefaultValue`: a clone's is zero.
    SerializableDictionary Clone() const;

    /// Keeps the whole pairs of a damaged dictionary, and of a repeated key the first.
    void OnLoaded();

private:
    /// -1 for an absent key.
    int PositionOf(int key) const;
    void LogContents() const;

    mutable std::unordered_map<int, int> _positions;
};

struct AirshipData {
    int Level = 0;
    int StarUpgraded = 0;
};

using IntegerSerializableDictionary = SerializableDictionary<int>;
using BooleanSerializableDictionary = SerializableDictionary<bool>;
using LongSerializableDictionary = SerializableDictionary<std::int64_t>;
using FloatSerializableDictionary = SerializableDictionary<float>;
using DoubleSerializableDictionary = SerializableDictionary<double, std::int64_t>;
/// An absent key reads as null, and no default is stored. A clone shares the records.
using AirshipSerializableDictionary = SerializableDictionary<std::shared_ptr<AirshipData>, std::nullptr_t>;

}  // namespace quoits
