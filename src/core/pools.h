#pragma once

#include <algorithm>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "core/locators.h"

namespace quoits {

class BasePoolItem;

class IPool : public Referent {
public:
    virtual void Return(BasePoolItem& item) = 0;
};

class IPoolItem {
public:
    virtual ~IPoolItem() = default;

    virtual void CheckRegister() = 0;
    virtual void SetPoolOwner(Ref<IPool> pool) = 0;
    virtual void Return() = 0;
    virtual void ResetItem() = 0;
    virtual void Spawn() = 0;
    virtual void Despawn() = 0;
    virtual bool IsUnused() const = 0;
    virtual void DestroyView() = 0;

protected:
    virtual void Register() = 0;
};

/// A view that is reused rather than destroyed. It is free while its object is switched off.
class BasePoolItem : public Component, public IPoolItem {
public:
    /// Registers the item unless it has.
    void CheckRegister() override;
    bool IsRegisted() const { return _register; }

    void SetPoolOwner(Ref<IPool> pool) override { Pool = pool; }
    /// Hides the item, and hands it back to its pool if it has one.
    void Return() override;
    void DestroyView() override { Return(); }

    void ResetItem() override {}
    /// The last step of renting: the item is shown and stands under its parent.
    virtual void OnRent() {}
    virtual void AfterRent() {}

    void Spawn() override { SetActive(true); }
    void Despawn() override { SetActive(false); }
    /// After `time` seconds of game time, unless it is hidden before.
    void DespawnAfter(float time);
    bool IsUnused() const override { return !Object().IsActive(); }

    Ref<IPool> Pool;

protected:
    /// Whether to register at the first frame rather than on waking.
    virtual bool RegisterOnStart() const { return false; }
    void OnWake() override;
    void OnFirstFrame() override { CheckRegister(); }
    void Register() override {}

private:
    bool _register = false;
};

/// Copies of one template, made as they are needed and kept. Its items point back at it, so it stays where
/// it was made.
template <class T>
class ViewPool final : public IPool {
public:
    /// Returned items go under `storeContainer`, or stay under `instantiateParent` without one. With
    /// `viewFirst`, the items that already stand under `instantiateParent` become the pool's first.
    ViewPool(Ref<T> itemTemplate, Ref<Transform> instantiateParent, Ref<Transform> storeContainer = {},
             bool viewFirst = false, std::string name = {})
        : InstantiateParent(instantiateParent),
          StoreContainer(storeContainer ? storeContainer : instantiateParent),
          _template(itemTemplate),
          _name(std::move(name)) {
        if (!_template) Log::Error("a pool's descriptor has no template");
        if (viewFirst) List = GenericComponentContainer<T>(instantiateParent).Items();
        for (const Ref<T>& item : List) item->ResetItem();
    }
    ViewPool(const ViewPool&) = delete;
    ViewPool& operator=(const ViewPool&) = delete;

    Ref<T> Rent() { return Rent(InstantiateParent); }
    Ref<T> Rent(Vec3 position) { return Rent(InstantiateParent, position); }
    Ref<T> Rent(Ref<Transform> parent) { return HandOut(FreeItem(), parent); }

    /// The item stands at the world `position` by the time it is switched on.
    Ref<T> Rent(Ref<Transform> parent, Vec3 position) {
        const Ref<T> item = FreeItem();
        item->GetTransform().SetParent(parent, Transform::Keep::Local);
        item->GetTransform().SetPosition(position);
        return HandOut(item, parent);
    }

    /// Makes items until the pool owns `number`.
    void PrePool(int number) {
        while (SizeOf(List) < number) MakeReady(*Create(), InstantiateParent);
    }

    void Return(BasePoolItem& item) override {
        item.SetActive(false);
        item.GetTransform().SetParent(StoreContainer);
        std::erase_if(ActiveItems, [&item](const Ref<T>& active) { return active.Get() == &item; });
    }

    /// Visits the rented items, the latest first. `action` may return them.
    template <class Visit>
    void MyForeach(const Visit& action) const {
        const std::vector<Ref<T>> items = ActiveItems;
        for (const Ref<T>& item : items | std::views::reverse) {
            if (item) action(*item);
        }
    }

    void ReturnAll() const {
        MyForeach([](T& item) { item.Return(); });
    }
    void DestroyAll() const {
        MyForeach([](T& item) { item.DestroyView(); });
    }

    /// Destroys every item, rented or not.
    void Clear() {
        ActiveItems.clear();
        const std::vector<Ref<T>> items = std::exchange(List, {});
        for (const Ref<T>& item : items | std::views::reverse) {
            if (!item) continue;
            item->SetActive(false);
            item->Object().Destroy();
        }
    }

    /// Of the rented items.
    Ref<T> Item(int index) const { return At(ActiveItems, index); }
    Ref<T> Template() const { return _template; }

    /// Every item, in the order of their making.
    std::vector<Ref<T>> List;
    /// The rented items, in the order of their renting.
    std::vector<Ref<T>> ActiveItems;
    Ref<Transform> InstantiateParent;
    Ref<Transform> StoreContainer;

private:
    Ref<T> FreeItem() {
        const auto free =
            std::ranges::find_if(List, [](const Ref<T>& item) { return item && item->IsUnused(); });
        return free != List.end() ? *free : Create();
    }

    Ref<T> Create() {
        const Ref<T> item = Instantiate(_template, InstantiateParent, Start::Inactive);
        if (!_name.empty()) item->Object().SetName(fmt::format("{} {}", _name, List.size()));
        return List.emplace_back(item);
    }

    void MakeReady(T& item, Ref<Transform> parent) {
        item.ResetItem();
        item.CheckRegister();
        item.SetPoolOwner(this);
        item.GetTransform().SetParent(parent, Transform::Keep::Local);
    }

    Ref<T> HandOut(Ref<T> item, Ref<Transform> parent) {
        item->SetActive(true);
        MakeReady(*item, parent);
        std::erase(ActiveItems, item);  // It may have been switched off without being returned.
        ActiveItems.push_back(item);
        item->OnRent();
        return item;
    }

    Ref<T> _template;
    std::string _name;
};

namespace VarnExtensions {

/// For a map whose values are pools.
template <class Pools>
void ReturnAll(const Pools& pools) {
    for (const auto& [key, pool] : pools) pool.ReturnAll();
}

}  // namespace VarnExtensions

/// A fixed list of views that stand under one parent.
template <class T>
class ViewFirstParent {
public:
    explicit ViewFirstParent(Ref<Transform> parent) : _views(GenericComponentContainer<T>(parent).Items()) {}

    int Count() const { return SizeOf(_views); }
    Ref<T>& Item(int index) { return At(_views, index); }

    /// Calls `func` with each view and its index.
    template <class Visit>
    void Foreach(const Visit& func) const {
        for (int i = 0; i < Count(); ++i) func(*At(_views, i), i);
    }

    /// Unset when no view passes.
    template <class Predicate>
    Ref<T> Find(const Predicate& func) const {
        const auto found = std::ranges::find_if(_views, [&func](const Ref<T>& view) { return func(*view); });
        return found != _views.end() ? *found : Ref<T>();
    }

    /// Hides every view.
    void ReturnAll() const {
        for (const Ref<T>& view : _views) view->SetActive(false);
    }

protected:
    ViewFirstParent() = default;

    std::vector<Ref<T>> _views;
};

/// As many copies of a template as there is data to show. It never destroys one: the surplus is hidden.
/// `Count`, `Item`, `Foreach` and `Find` concern the views in use.
template <class T>
class TemplateParent : public ViewFirstParent<T> {
public:
    /// With `viewFirst` the views that stand under `parent` are taken into use; otherwise
    /// `deleteAllChildren` clears the parent.
    TemplateParent(Ref<Transform> parent, Ref<T> viewTemplate, bool viewFirst = true,
                   bool deleteAllChildren = true)
        : _parent(parent), _template(viewTemplate) {
        if (viewFirst) {
            _views = _list = GenericComponentContainer<T>(parent).Items();
        } else if (deleteAllChildren) {
            for (const Ref<Transform>& child : parent->Children()) child->Object().Destroy();
        }
    }

    /// Shows one view for each element, and fills it by `func(view, index, element)`.
    template <class List, class Fill>
    void Populate(const List& list, const Fill& func) {
        ReturnAll();
        for (const Ref<T>& view : _list) view->ResetState();
        for (int i = 0; i < SizeOf(list); ++i) {
            const Ref<T> view = TakeIntoUse();
            view->SetActive(true);
            func(*view, i, At(list, i));
        }
    }

    /// Fills the views that are in use already, in the same way.
    template <class List, class Fill>
    void For(const List& list, const Fill& func) const {
        for (int i = 0; i < SizeOf(list); ++i) func(*At(_views, i), i, At(list, i));
    }

    /// Takes one more view into use, at a world position.
    Ref<T> Create(Vec3 position, Ref<Transform> parent) {
        const Ref<T> view = TakeIntoUse();
        view->GetTransform().SetParent(parent);
        view->GetTransform().SetPosition(position);
        view->SetActive(true);
        return view;
    }

    template <class Predicate>
    void Return(const Predicate& func) {
        for (int i = 0; i < this->Count();) {
            if (func(*At(_views, i))) {
                RemoveAt(i);
            } else {
                ++i;
            }
        }
    }

    void RemoveAt(int i) {
        const Ref<T> view = At(_views, i);
        _views.erase(_views.begin() + i);
        view->SetActive(false);
    }

    void ReturnAll() {
        _views.clear();
        for (const Ref<T>& view : _list) view->SetActive(false);
    }

    bool Contains(const Ref<T>& item) const { return std::ranges::find(_views, item) != _views.end(); }

private:
    using ViewFirstParent<T>::_views;

    Ref<T> TakeIntoUse() {
        const auto unused =
            std::ranges::find_if(_list, [this](const Ref<T>& view) { return !Contains(view); });
        if (unused != _list.end()) return _views.emplace_back(*unused);
        return _views.emplace_back(_list.emplace_back(Instantiate(_template, _parent, Start::Inactive)));
    }

    Ref<Transform> _parent;
    Ref<T> _template;
    std::vector<Ref<T>> _list;
};

}  // namespace quoits
