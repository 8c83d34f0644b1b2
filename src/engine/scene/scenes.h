#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/transform.h"

namespace quoits {

/// A scene on its way in.
struct SceneLoad {
    /// While this is false, the scene is built but not woken.
    bool allowActivation = true;
    /// 0 at first, `kBuilt` while it waits for its activation, then 1.
    float progress = 0;
    /// Never set for a scene that is faulty; the error is logged.
    bool isDone = false;

    static constexpr float kBuilt = 0.9F;
};

/// The scenes that are loaded. Loading adds a scene to the others. The scene "Intro" is the asset
/// scenes/Intro.json; docs/SCENES.md describes the format.
namespace Scenes {

/// Builds and wakes a scene now. Raises an error for a faulty one, and then leaves nothing of it behind.
void Load(const std::string& name);
/// Builds the scene in the next frame, and wakes it as soon as its activation is allowed.
std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);
/// Destroys the scene's objects at the end of the frame. A scene that is not loaded is left at that.
void Unload(std::string_view name);
bool IsLoaded(std::string_view name);

/// Takes `object`, with all below it, out of its scene: it lives until the engine shuts down.
void KeepAcrossScenes(SceneObject& object);

/// The hidden object above the top objects of the active scene: the last one woken that is still loaded.
SceneObject& ActiveRoot();
/// The hidden roots of the loaded scenes, of the kept objects and of the templates in memory.
std::vector<Ref<SceneObject>> Roots();

/// Every `T` there is; with `IncludeInactive`, also those on templates.
template <class T>
std::vector<Ref<T>> FindAll(Search search) {
    std::vector<Ref<T>> all;
    for (const Ref<SceneObject>& root : Roots()) {
        const std::vector<Ref<T>> found = root->GetComponentsInChildren<T>(search);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

/// The object of a template file, such as "templates/tower". It is built once and never wakes.
SceneObject& Template(const std::string& path);

/// For the engine: destroys every object.
void DestroyAll();

}  // namespace Scenes

/// How a copy starts out.
enum class Start { LikeSource, Inactive };

/// Copies `source` and all below it, by their described fields; a reference to something inside `source`
/// then points into the copy. It keeps its local placement, stands last under `parent` (or in the active
/// scene), and has woken on return if it is switched on.
SceneObject& Instantiate(const SceneObject& source, Ref<Transform> parent = {},
                         Start start = Start::LikeSource);

namespace detail {
Component& InstantiateComponent(const Component& source, Ref<Transform> parent, Start start);
}

/// Copies the object of `source`, and gives the copy of that component.
template <class T>
Ref<T> Instantiate(const Ref<T>& source, Ref<Transform> parent = {}, Start start = Start::LikeSource) {
    return &static_cast<T&>(detail::InstantiateComponent(*source, parent, start));
}

}  // namespace quoits
