#pragma once

#include <vector>

#include "engine/scene/transform.h"
#include "foundation/curves.h"

namespace quoits {

class GuideLine;

/// One dot of a guide line.
class GuidLineItem final : public Component {
public:
    /// The share of the path that lies before it.
    float Interval = 0;

    Ref<GuideLine> Parent() const { return _parent; }
    void SetGuidLine(Ref<GuideLine> parent) { _parent = parent; }

    /// Puts it where `Interval` says.
    void SetPos() const;
    void SetPos(float interval);

private:
    Ref<GuideLine> _parent;
};

/// A dotted line along a path in the world. Its dots are made as they are needed, and kept.
class GuideLine final : public Component {
public:
    Ref<GuidLineItem> ItemPrefab;
    std::vector<Ref<GuidLineItem>> Items;
    Ref<Transform> ItemsParent;
    /// For whoever reads the scene.
    float ItemSize = 0;
    /// From dot to dot along the path, in world units.
    float ItemDistance = 0.1F;

    /// The first dot is one step from the start, and the last on the end. Raises an error unless
    /// `ItemDistance` is above 0.
    void DrawLine(std::vector<Vec2> path);
    void DrawLine(std::vector<Vec2> path, float /*ballSize*/) { DrawLine(std::move(path)); }
    void TurnOff() const;

    /// The point with the share `t` of the path before it; (0, 0) without a path.
    Vec2 GetPos(float t) const;
    /// Shows one more dot.
    Ref<GuidLineItem> GetAnItem();

private:
    ReparamaterizedPath _reparamaterizedPath;
};

}  // namespace quoits
