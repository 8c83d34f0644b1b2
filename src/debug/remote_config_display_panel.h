#pragma once

#include <vector>

#include "engine/reflect/enum.h"
#include "engine/scene/component.h"
#include "engine/widgets/dropdown.h"

namespace quoits {

/// Shows the remote value of any key, and how the fetch stands.
class RemoteConfigDisplayPanel final : public Component {
public:
    Ref<Button> ShowRemoteConfigValue;
    Ref<Button> Fetch;
    Ref<Button> Next;
    Ref<Button> Pre;
    Ref<BaseLabel> Status;
    Ref<Dropdown> SelectRemoteConfigKey;
    Ref<BaseLabel> RemoteConfigValue;
    /// The `RemoteConfigKey` of each option. When the scene leaves it empty, every key is offered.
    std::vector<int> values;

    void Load();

    /// The value only tells which enumeration is meant.
    template <class E>
    static void PopulateDropDownWithEnum(Dropdown& dropdown, E /*targetEnum*/) {
        dropdown.options.clear();
        for (int i = 0; i < SizeOf(Enumerators<E>()); ++i)
            dropdown.options.push_back(EnumName(static_cast<E>(i)));
    }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void Step(int options) const;
    void ShowValue() const;
};

}  // namespace quoits
