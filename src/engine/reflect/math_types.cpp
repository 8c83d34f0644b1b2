// The descriptions of the mathematical types. A scene writes a vector as [x, y] and a rotation in degrees.

#include "engine/math/math.h"
#include "engine/reflect/describe.h"

namespace quoits {
namespace {

template <class Vector, int Axis>
Member Coordinate() {
    // Axis 1 gives "y". The view points into the literal, so the name stays valid for the whole
    // run.
    return {.name = std::string_view("xyz").substr(Axis, 1),
            .type = &TypeOf<typename Vector::value_type>,
            .declaredBy = &TypeOf<Vector>,
            .address = [](void* self) -> void* { return &detail::Cast<Vector>(self)[Axis]; }};
}

template <class T>
Type& Add(std::string name) {
    // The kind stays `Record`, its default, unless the caller changes it.
    Type& type = Types::Add(std::move(name), typeid(T));
    type.create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    return type;
}

bool DescribeAll() {
    Add<Vec2>("Vec2").members = {Coordinate<Vec2, 0>(), Coordinate<Vec2, 1>()};
    Add<Vec3>("Vec3").members = {Coordinate<Vec3, 0>(), Coordinate<Vec3, 1>(), Coordinate<Vec3, 2>()};
    Add<Vec2Int>("Vec2Int").members = {Coordinate<Vec2Int, 0>(), Coordinate<Vec2Int, 1>()};

    Type& rotation = Add<Quat>("Quat");
    // Makes a rotation a single number in JSON, not a record of fields.
    rotation.kind = TypeKind::Real;
    // `CopyValue` prefers `assign`, so a copy keeps the whole quaternion, while `getReal` passes
    // on the z angle alone.
    rotation.assign = [](void* to, const void* from) { detail::Cast<Quat>(to) = detail::Cast<Quat>(from); };
    rotation.getReal = [](const void* self) -> double { return EulerZ(detail::Cast<Quat>(self)); };
    rotation.setReal = [](void* self, double z) {
        detail::Cast<Quat>(self) = RotationZ(static_cast<float>(z));
    };
    return true;
}

// Initialising this constant runs the registration before `main`, with no call from elsewhere.
[[maybe_unused]] const bool kDescribed = DescribeAll();

}  // namespace

QUOITS_TYPE(Rect, void, min, max);

}  // namespace quoits
