/*
 * Builds scenes from asset files under hidden roots, wakes them, and copies objects within them.
 * One shared World owns the woken scenes, the kept objects and the templates. Building and waking
 * are separate steps: Build returns a root that is switched off and not yet listed, and Activate
 * lists it and switches it on. Load does both at once, while LoadAsync and Unload start routines
 * that spread the work over time. Copies are put together by Cloner under a hidden root that is
 * switched off, and are moved to their real parent last.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/base/static.h"
#include "engine/reflect/type.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"

namespace quoits {
namespace {

using Root = std::unique_ptr<SceneObject>;

struct World {
    World() { kept->SetActive(true); }

    Root kept = SceneTree::MakeRoot("kept");
    /// In the order they were woken.
    std::vector<Root> scenes;
    // By path. These roots are never switched on, which is what keeps the templates asleep.
    std::map<std::string, Root> templates;
};

Static<World> world;

// When the file is faulty, the error destroys the local root with all that was built so far, and
// the list of scenes has not been touched.
Root Build(const std::string& name) {
    Root root = SceneTree::MakeRoot(name);
    SceneFile::BuildScene(fmt::format("scenes/{}.json", name), *root);
    return root;
}

// The scene is listed before it is switched on, so code that runs as it wakes already gets it from
// ActiveRoot.
void Activate(Root root) {
    world->scenes.emplace_back(std::move(root))->SetActive(true);
}

// Both parameters are taken by value because the routine goes on after LoadAsync has returned. If
// Build raises, progress stays at 0 and isDone at false.
Routine LoadOverFrames(std::string name, std::shared_ptr<SceneLoad> load) {
    co_await NextFrame{};
    Root root = Build(name);
    load->progress = SceneLoad::kBuilt;
    while (!load->allowActivation) {
        co_await NextFrame{};
    }
    Activate(std::move(root));
    load->progress = 1;
    load->isDone = true;
}

Routine UnloadAtEndOfFrame(SceneObject& root) {
    co_await EndOfFrame{};
    root.DestroyImmediately();
    // Compares addresses, not names, so another scene loaded under the same name stays.
    std::erase_if(world->scenes, [&root](const Root& scene) { return scene.get() == &root; });
}

// Of two scenes with one name, the one woken first is found. A scene that LoadAsync has built but
// not activated is not listed yet, so it is not found either.
SceneObject* FindScene(std::string_view name) {
    const auto found = std::ranges::find(world->scenes, name, &SceneObject::Name);
    return found != world->scenes.end() ? found->get() : nullptr;
}

/// Makes a copy in two passes, so that every reference has its counterpart by the time fields are copied.
class Cloner {
public:
    Cloner(const SceneObject& source, Ref<Transform> parent, Start start) {
        // Under a root of its own the copy cannot wake before it is whole.
        const Root nursery = SceneTree::MakeRoot("nursery");
        SceneObject& copy = CopyShape(source, *nursery);
        CopyFields();
        if (start == Start::Inactive) copy.SetActive(false);
        // The move also takes the copy out of the nursery, which is destroyed when this
        // constructor ends. It runs no life-cycle step, so Settle has to follow.
        SceneTree::Move(copy, parent ? parent->Object() : Scenes::ActiveRoot());
        LifeCycle::Settle(copy);
    }

    template <class T>
    T& CopyOf(const T& original) const {
        return static_cast<T&>(*_copies.at(&original));
    }

private:
    SceneObject& CopyShape(const SceneObject& source, SceneObject& parent) {
        using Kind = SceneObject::Kind;
        // The kind decides which transform Make gives the copy, and it must match the source's,
        // since fields are later copied from one to the other.
        const Kind kind = source.Find<RectTransform>() != nullptr ? Kind::Interface : Kind::Plain;
        SceneObject& copy = SceneTree::Adopt(parent, SceneTree::Make(source.Name(), kind));
        copy.SetActive(source.IsActive());
        _copies[&source] = &copy;
        for (const auto& component : source.Components()) {
            const bool isTransform = component == source.Components().front();
            // The first component is the transform, which the copy has from Make already; adding
            // it again would give it two.
            _copies[component.get()] = isTransform
                                           ? &copy.GetTransform()
                                           : &SceneFile::AddComponent(copy, Value::Of(*component).GetType());
            _components.push_back(component.get());
        }
        for (const auto& child : source.Children()) CopyShape(*child, copy);
        return copy;
    }

    void CopyFields() const {
        const auto remap = [this](Referent* original) {
            const auto found = _copies.find(original);
            // A reference to something outside the source is not in the map and goes on pointing
            // at the original.
            return found != _copies.end() ? found->second : original;
        };
        for (const Component* original : _components) {
            CopyValue(Value::Of(CopyOf(*original)), Value::Of(*original), remap);
        }
    }

    std::unordered_map<const Referent*, Referent*> _copies;
    std::vector<const Component*> _components;
};

}  // namespace

void Scenes::Load(const std::string& name) {
    Activate(Build(name));
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    StartRoutine(LoadOverFrames(name, load));
    return load;
}

void Scenes::Unload(std::string_view name) {
    if (SceneObject* root = FindScene(name)) StartRoutine(UnloadAtEndOfFrame(*root));
}

bool Scenes::IsLoaded(std::string_view name) {
    return FindScene(name) != nullptr;
}

void Scenes::KeepAcrossScenes(SceneObject& object) {
    // Going to the top of its scene first turns the world placement into local fields. The move to
    // the kept root then shifts nothing, as hidden roots do not count as parents.
    object.GetTransform().SetParent({});
    SceneTree::Move(object, *world->kept);
    LifeCycle::Settle(object);
}

SceneObject& Scenes::ActiveRoot() {
    return world->scenes.empty() ? *world->kept : *world->scenes.back();
}

std::vector<Ref<SceneObject>> Scenes::Roots() {
    std::vector<Ref<SceneObject>> roots;
    for (const Root& scene : world->scenes) roots.emplace_back(scene.get());
    roots.emplace_back(world->kept.get());
    for (const auto& [path, root] : world->templates) roots.emplace_back(root.get());
    return roots;
}

SceneObject& Scenes::Template(const std::string& path) {
    const auto [entry, isNew] = world->templates.try_emplace(path);
    if (isNew) {
        // Entered before it is read, so that a template may refer to itself.
        entry->second = SceneTree::MakeRoot(path);
        try {
            SceneFile::BuildTemplate(path, *entry->second);
        } catch (...) {
            // Without this the empty root would stay in the map, and the next call would take it
            // for a finished template.
            world->templates.erase(entry);
            throw;
        }
    }
    return entry->second->GetTransform().Child(0).Object();
}

void Scenes::DestroyAll() {
    for (const Ref<SceneObject>& root : Roots()) {
        if (root) root->DestroyImmediately();
    }
    LifeCycle::EndFrame();
}

SceneObject& Instantiate(const SceneObject& source, Ref<Transform> parent, Start start) {
    // The Cloner is gone after this statement, but the copy belongs to the tree by then.
    return Cloner(source, parent, start).CopyOf(source);
}

Component& detail::InstantiateComponent(const Component& source, Ref<Transform> parent, Start start) {
    return Cloner(source.Object(), parent, start).CopyOf(source);
}

}  // namespace quoits
