#pragma once

#include <memory>
#include <string>

#include "engine/scene/scene_object.h"

namespace quoits {

/// Surgery on the tree of objects that runs no life-cycle step. For engine/scene only.
class SceneTree {
public:
    static std::unique_ptr<SceneObject> Make(std::string name, SceneObject::Kind kind);
    /// The hidden object above the top objects of a scene. It starts switched off.
    static std::unique_ptr<SceneObject> MakeRoot(std::string name);

    /// Makes `child` the last child of `parent`.
    static SceneObject& Adopt(SceneObject& parent, std::unique_ptr<SceneObject> child);
    static std::unique_ptr<SceneObject> Detach(SceneObject& object);
    /// Raises an error when `parent` stands at or below `object`.
    static void Move(SceneObject& object, SceneObject& parent);

    static int IndexOf(const SceneObject& object);
    static void SetIndex(SceneObject& object, int index);
    static SceneObject& RootOf(SceneObject& object);
    /// Unlike `SceneObject::Parent`, this gives a scene's hidden root too.
    static SceneObject* Above(const SceneObject& object) { return object._parent; }
};

}  // namespace quoits
