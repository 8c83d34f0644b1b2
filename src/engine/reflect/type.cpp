/*
 * Holds the run-time descriptions of types and the operations that work through them. `Types::Add`
 * enters a description in a single registry; `Types::Find` and `Types::Get` look it up, and
 * `Value` and `CopyValue` use the functions stored in it to reach fields, elements and base parts.
 * Pointers to descriptions are handed out freely, so an entry must neither move nor be removed.
 */
#include "engine/reflect/type.h"

#include <algorithm>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/base/error.h"

namespace quoits {
namespace {

struct Registry {
    // Elements keep their addresses when the table grows, which the pointers in `byName` rely on.
    std::unordered_map<std::type_index, Type> byId;
    std::map<std::string, const Type*, std::less<>> byName;
};

Registry& TheRegistry() {
    // Made at the first call, because descriptions in different source files register in no fixed
    // order.
    static Registry registry;
    return registry;
}

const Type* BaseOf(const Type& type) {
    return type.base != nullptr ? &type.base() : nullptr;
}

template <class Key, class Projection>
const Enumerator* FindBy(const std::vector<Enumerator>& all, const Key& key, Projection projection) {
    // The first match wins if two enumerators share a value. The pointer is good while `all` is
    // unchanged.
    const auto found = std::ranges::find(all, key, projection);
    return found != all.end() ? &*found : nullptr;
}

}  // namespace

const Enumerator* FindEnumerator(const std::vector<Enumerator>& all, int value) {
    return FindBy(all, value, &Enumerator::value);
}

const Enumerator* FindEnumerator(const std::vector<Enumerator>& all, std::string_view name) {
    return FindBy(all, name, &Enumerator::name);
}

Value Member::Get(const Value& self) const {
    return Invoke(self, {});
}

Value Member::Invoke(const Value& self, const Value& argument) const {
    if (address == nullptr && call == nullptr) throw NotSupportedError("{} has no value", name);
    // Steps from the object's own class to the part that declares the member, as `address` and
    // `call` take that part. A field's value only borrows, so the object must outlive it.
    void* object = self.Require(*declaredBy().id);
    return address != nullptr ? Value(type(), address(object)) : call(object, argument);
}

bool Type::Is(const Type& other) const {
    return *this == other || (base != nullptr && base().Is(other));
}

const Member* Type::FindMember(std::string_view memberName, MemberKind memberKind) const {
    for (const Member& member : members) {
        // Own members are tried first, so one hides a base's member of the same name and kind.
        if (member.kind == memberKind && member.name == memberName) return &member;
    }
    return base != nullptr ? base().FindMember(memberName, memberKind) : nullptr;
}

std::vector<const Member*> Type::Fields() const {
    std::vector<const Member*> fields;
    if (base != nullptr) fields = base().Fields();
    for (const Member& member : members) {
        if (member.kind == MemberKind::Field) fields.push_back(&member);
    }
    return fields;
}

const Type* Types::Find(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found != TheRegistry().byName.end() ? found->second : nullptr;
}

const Type& Types::Get(const std::type_info& id) {
    const auto found = TheRegistry().byId.find(id);
    if (found == TheRegistry().byId.end()) throw Error("{} has no QUOITS_TYPE description", TypeName(id));
    return found->second;
}

std::vector<const Type*> Types::All() {
    std::vector<const Type*> all;
    for (const auto& [name, type] : TheRegistry().byName) all.push_back(type);
    return all;
}

Type& Types::Add(std::string name, const std::type_info& id) {
    Type& type = TheRegistry().byId[id];
    // A fresh entry has no id, so one that is set means that this class was described before.
    // `emplace` then refuses a name that another class has taken.
    if (type.id != nullptr || !TheRegistry().byName.emplace(name, &type).second) {
        throw DuplicateKeyError("two classes are described as {}", name);
    }
    type.name = std::move(name);
    type.id = &id;
    return type;
}

Value Value::New(const Type& type) {
    if (type.create != nullptr) return {type, type.create()};
    if (type.createReferent == nullptr) throw NotSupportedError("a {} cannot be made by name", type.name);
    const std::shared_ptr<Referent> referent = type.createReferent();
    // `dynamic_cast<void*>` finds the start of the whole object, while sharing the count of
    // `referent` still deletes it as a `Referent`.
    return {type, std::shared_ptr<void>(referent, dynamic_cast<void*>(referent.get()))};
}

const Type& Value::GetType() const {
    if (_type == nullptr) throw UnsetReferenceError("a missing value was used");
    return *_type;
}

void* Value::AddressAs(const std::type_info& id) const {
    void* address = _address;
    for (const Type* type = _type; type != nullptr; type = BaseOf(*type)) {
        if (*type->id == id) return address;
        // A base may lie at another offset, so the address is adjusted with each step up.
        if (type->base != nullptr) address = type->toBase(address);
    }
    return nullptr;
}

void* Value::Require(const std::type_info& id) const {
    void* address = AddressAs(id);
    if (address == nullptr) throw ArgumentError("a {} is not a {}", GetType().name, TypeName(id));
    return address;
}

Value Value::Item(std::int64_t index) const {
    const Type& type = GetType();
    // A type without `count` has no elements, so every index is refused.
    const std::size_t count = type.count != nullptr ? type.count(_address) : 0;
    if (index < 0 || std::cmp_greater_equal(index, count)) throw IndexError(index, count);
    Value item(type.element(), type.item(_address, static_cast<std::size_t>(index)));
    // Keeps the owner alive as long as the element; resizing the list can still move the element
    // away.
    item._owned = _owned;
    return item;
}

void CopyValue(const Value& target, const Value& source, const std::function<Referent*(Referent*)>& remap) {
    const Type& type = target.GetType();
    void* to = target.Address();
    // `source` may be of a derived class; only what the target's type describes is copied.
    void* from = source.Require(*type.id);
    if (type.assign != nullptr) {
        type.assign(to, from);
    } else if (type.kind == TypeKind::Reference) {
        Referent* referent = type.getTarget(from);
        type.setTarget(to, remap ? remap(referent) : referent);
    } else if (type.kind == TypeKind::Record) {
        for (const Member* field : type.Fields()) CopyValue(field->Get(target), field->Get(source), remap);
    } else {
        const auto count = static_cast<std::int64_t>(type.count(from));
        // Must precede the loop, as `Item` checks the index against the target's size. An empty
        // source empties the target.
        type.resize(to, type.count(from));
        for (std::int64_t i = 0; i < count; ++i) CopyValue(target.Item(i), source.Item(i), remap);
    }
}

}  // namespace quoits
