#pragma once

#include <functional>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/type_name.h"
#include "engine/scene/scenes.h"

// A locator finds components among the direct children of a parent, by their exact class or by an id. The
// lazy kinds make a missing one from a template on first request, and keep it.

namespace quoits {

/// A component that a locator can find by id.
class IIndexScript {
public:
    virtual ~IIndexScript() = default;
    virtual int Id() const = 0;
    /// Whether to leave it out of a map by class.
    virtual bool IgnoreType() const = 0;
};

/// The `T` of each direct child, as they stood when this was made.
template <class T>
class GenericComponentContainer {
public:
    explicit GenericComponentContainer(Ref<Transform> parent) : Parent(parent) {
        for (const Ref<Transform>& child : parent->Children()) {
            if (const Ref<T> component = child->GetComponent<T>()) _list.push_back(component);
        }
    }

    int Count() const { return SizeOf(_list); }
    Ref<T> Item(int index) const { return At(_list, index); }
    const std::vector<Ref<T>>& Items() const { return _list; }

    Ref<Transform> Parent;

private:
    std::vector<Ref<T>> _list;
};

namespace detail {

/// Components under keys that are unique, in the order they were entered.
template <class Key, class T>
class Entries {
public:
    Ref<T> Find(const Key& key) const {
        for (const auto& [entered, component] : _entries) {
            if (entered == key) return component;
        }
        return {};
    }

    void Add(const Key& key, Ref<T> component) {
        if (Find(key)) throw DuplicateKeyError("{} has the key of an earlier one", component->ToText());
        _entries.emplace_back(key, component);
    }

    void DeactiveAll() const {
        for (const auto& [key, component] : std::vector(_entries)) {
            if (component) component->SetActive(false);
        }
    }

private:
    std::vector<std::pair<Key, Ref<T>>> _entries;
};

template <class T>
class ByClass : public Entries<std::type_index, T> {
public:
    void Enter(Ref<T> component) {
        const T& object = *component;
        this->Add(typeid(object), component);
    }

    Ref<T> Require(const std::type_info& type) const {
        const Ref<T> found = this->Find(type);
        if (!found) throw MissingKeyError("there is no {}", TypeName(type));
        return found;
    }

    /// The new component, asleep; unset when there is one already, or no template of that class.
    Ref<T> MakeMissing(const std::type_info& type, const std::vector<Ref<T>>& templates,
                       Ref<Transform> parent) {
        if (this->Find(type)) return {};
        for (const Ref<T>& candidate : templates) {
            const T& object = *candidate;
            if (typeid(object) != type) continue;
            const Ref<T> made = Instantiate(candidate, parent, Start::Inactive);
            Enter(made);
            return made;
        }
        return {};
    }

    /// A component that is made here has woken, and is hidden.
    Ref<T> GetAwake(const std::type_info& type, const std::vector<Ref<T>>& templates, Ref<Transform> parent) {
        if (const Ref<T> made = MakeMissing(type, templates, parent)) {
            made->SetActive(true);
            made->SetActive(false);
        }
        if (!this->Find(type)) Log::Info("not found {0}", TypeName(type));
        return Require(type);
    }
};

}  // namespace detail

/// By exact class: a subclass is not found under its base. Raises `MissingKeyError` for what it lacks.
template <class T>
class ServiceLocator : public GenericComponentContainer<T> {
public:
    explicit ServiceLocator(Ref<Transform> parent) : GenericComponentContainer<T>(parent) {
        for (const Ref<T>& component : this->Items()) ScreenContainer.Enter(component);
    }

    template <class TS>
    Ref<TS> GetService() const {
        return GetBaseService(typeid(TS)).template As<TS>();
    }
    Ref<T> GetBaseService(const std::type_info& type) const { return ScreenContainer.Require(type); }

protected:
    detail::ByClass<T> ScreenContainer;
};

template <class T>
class LazyServiceLocator : public ServiceLocator<T> {
public:
    LazyServiceLocator(Ref<Transform> parent, std::vector<Ref<T>> templates)
        : ServiceLocator<T>(parent), Templates(std::move(templates)) {}

    /// One that is made now has woken and is switched off.
    template <class TS>
    Ref<TS> GetService() {
        return GetService(typeid(TS)).template As<TS>();
    }
    Ref<T> GetService(const std::type_info& type) {
        return this->ScreenContainer.GetAwake(type, Templates, this->Parent);
    }

    /// One that is made now has not woken.
    Ref<T> GetBaseService(const std::type_info& type) {
        this->ScreenContainer.MakeMissing(type, Templates, this->Parent);
        return this->ScreenContainer.Require(type);
    }

    /// Makes nothing.
    template <class TS>
    bool HasItem() const {
        return HasItem(typeid(TS));
    }
    bool HasItem(const std::type_info& type) const { return bool(this->ScreenContainer.Find(type)); }

    void DeactiveAll() const { this->ScreenContainer.DeactiveAll(); }

    std::vector<Ref<T>> Templates;
};

/// By the `Id` of an `IIndexScript`.
template <class T>
class LazyIndexServiceLocator : public GenericComponentContainer<T> {
public:
    LazyIndexServiceLocator(Ref<Transform> parent, std::vector<Ref<T>> templates,
                            std::function<void(Ref<T>)> onInstantiate = {})
        : GenericComponentContainer<T>(parent),
          Templates(std::move(templates)),
          OnInstantiate(std::move(onInstantiate)) {
        for (const Ref<T>& component : this->Items()) IndexDict.Add(component->Id(), component);
    }

    /// One that is made now is switched off. Unset for an id that neither a child nor a template has.
    Ref<T> GetService(int index) {
        const Ref<T> source = FindTemplate(index);
        if (source && !IndexDict.Find(index)) {
            const Ref<T> made = Instantiate(source, this->Parent);
            made->SetActive(false);
            if (OnInstantiate) OnInstantiate(made);
            IndexDict.Add(index, made);
        }
        return IndexDict.Find(index);
    }

    bool Contains(int index) const { return IndexDict.Find(index) || FindTemplate(index); }
    void DeactiveAll() const { IndexDict.DeactiveAll(); }

    std::vector<Ref<T>> Templates;
    std::function<void(Ref<T>)> OnInstantiate;
    /// For its owner's use.
    Ref<T> Current;

private:
    Ref<T> FindTemplate(int index) const {
        for (const Ref<T>& candidate : Templates) {
            if (candidate->Id() == index) return candidate;
        }
        return {};
    }

    detail::Entries<int, T> IndexDict;
};

/// Both lazy kinds in one. What it makes for an id it does not know by class, nor the other way round.
template <class T>
class DynamicLazyServiceLocator : public LazyIndexServiceLocator<T> {
public:
    DynamicLazyServiceLocator(Ref<Transform> parent, std::vector<Ref<T>> templates,
                              std::function<void(Ref<T>)> onInstantiate = {})
        : LazyIndexServiceLocator<T>(parent, std::move(templates), std::move(onInstantiate)) {
        for (const Ref<T>& component : this->Items()) {
            if (!component->IgnoreType()) TypeDict.Enter(component);
        }
    }

    using LazyIndexServiceLocator<T>::GetService;

    template <class TS>
    Ref<TS> GetService() {
        return TypeDict.GetAwake(typeid(TS), this->Templates, this->Parent).template As<TS>();
    }

    Ref<T> GetBaseService(const std::type_info& type) {
        TypeDict.MakeMissing(type, this->Templates, this->Parent);
        return TypeDict.Require(type);
    }

    template <class TS>
    bool HasItem() const {
        return bool(TypeDict.Find(typeid(TS)));
    }

private:
    detail::ByClass<T> TypeDict;
};

}  // namespace quoits
