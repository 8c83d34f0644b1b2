/*
 * Exercises the helpers that work on values whose type is known just at run time. A Value made
 * with Of refers to the caller's object, so changes show up there, while Own carries a value of
 * its own. Types have to be registered with QUOITS_TYPE before their members and bases can be
 * looked up, which is why the probe types are registered here. Most tests therefore change
 * something through a Value and then look at the real object.
 */
#include "foundation/reflection.h"

#include "engine/reflect/describe.h"
#include "engine/reflect/json.h"
#include "foundation/inspector_attributes.h"
#include "foundation/point_records.h"
#include "foundation/serializable_dictionary.h"
#include "support/engine_test.h"

namespace quoits {
namespace {

using namespace ReflectionExtensions;
using testing::ElementsAre;
using Reflection = EngineTest;

template <class T>
struct ProbeOf {};
using ProbeOfInt = ProbeOf<int>;
QUOITS_TYPE(ProbeOfInt, void);

// Has a field for each kind of conversion that SetValue is tested with, and a Count that makes it
// resemble a list without being one.
struct ConversionProbe : ProbeOfInt {
    std::uint8_t small = 0;
    float real = 0;
    bool flag = false;
    std::string text;
    PointType layout = PointType::Square;

    int Count() const { return 7; }
};
// The order of the fields here is their order in the JSON text. Count is a property and is not
// written.
QUOITS_TYPE(ConversionProbe, ProbeOfInt, small, real, flag, text, layout)
    .Property<&ConversionProbe::Count>("Count");

TEST_F(Reflection, OnlyNumbersAreNumeric) {
    // The list holds the TypeOf functions themselves, and each is called in the loop.
    for (const auto type : {TypeOf<std::uint16_t>, TypeOf<std::int64_t>, TypeOf<float>}) {
        EXPECT_TRUE(TypeExtension::IsNumericType(type())) << type().name;
    }
    for (const auto type :
         {TypeOf<bool>, TypeOf<char>, TypeOf<std::string>, TypeOf<Quat>, TypeOf<PointType>}) {
        EXPECT_FALSE(TypeExtension::IsNumericType(type())) << type().name;
    }
}

TEST_F(Reflection, AnExtensionMethodIsFoundByItsExactFirstParameter) {
    // A PointWithValue passes for a Point elsewhere, but the lookup does not try the base type.
    EXPECT_FALSE(TypeExtension::GetExtensionMethod(TypeOf<PointWithValue>(), "Rotate90"));
    const auto rotate = TypeExtension::GetExtensionMethod(TypeOf<Point>(), "Rotate90");
    ASSERT_TRUE(rotate);

    Point point(1, 2);
    // Of lets the method turn the local point itself. The number of turns has to be given: leaving
    // it out throws.
    rotate->call(std::array{Value::Of(point), Value::Own(1)});
    EXPECT_EQ(point, Point(2, -1));
    EXPECT_THROW(rotate->call(std::array{Value::Of(point)}), ArgumentError);
}

TEST_F(Reflection, FieldsAndPropertiesHaveValuesAndOtherMembersRaise) {
    TestB record;
    record.SetStringA("a");
    record.stringB = "b";
    const Member& property = *TypeOf<TestB>().FindMember("stringA", MemberKind::Property);
    const Member& field = *TypeOf<TestB>().FindField("stringB");
    EXPECT_EQ(WriteJson(ReflectionsUtils::GetValue(property, Value::Of(record))), R"("a")");
    EXPECT_EQ(WriteJson(ReflectionsUtils::GetValue(field, Value::Of(record))), R"("b")");
    EXPECT_EQ(ReflectionsUtils::GetUnderlyingType(property), &TypeOf<std::string>());

    // A bare kind is enough here, since the other kinds are rejected because of what they are. The
    // two functions raise different errors.
    EXPECT_THROW(ReflectionsUtils::GetValue({.kind = MemberKind::Method}, {}), NotImplementedError);
    EXPECT_THROW(ReflectionsUtils::GetUnderlyingType({.kind = MemberKind::Constructor}), ArgumentError);
}

TEST_F(Reflection, InterfacesAreFoundAmongTheBases) {
    const Type& interface = TypeOf<ISerializableDictionary>();
    EXPECT_TRUE(IsImplementingInterface(TypeOf<LongSerializableDictionary>(), interface));
    // A type does not count as its own interface.
    EXPECT_FALSE(IsImplementingInterface(interface, interface));
    EXPECT_TRUE(IsImplementingInterface(TypeOf<ConversionProbe>(), "ProbeOf"));
    // The name has to match as a whole; a mere beginning of it does not count.
    EXPECT_FALSE(IsImplementingInterface(TypeOf<ConversionProbe>(), "Probe"));
}

TEST_F(Reflection, AListIsEditedWithoutKnowingItsType) {
    std::vector<Point> points{{1, 1}, {1, 2}};
    const Value list = Value::Of(points);
    // The steps give (1,1) (1,2) (1,2), then (4,4) at the end. Remove takes out just the first
    // (1,2), and Set replaces the element at 0.
    Add(list, ReflectionExtensions::Get(list, 1));
    Add(list, Value::Own(Point(4, 4)));
    Remove(list, Value::Own(Point(1, 2)));
    // A derived record is accepted, but the list keeps its Point part and the 9 is lost.
    Set(list, 0, Value::Own(PointWithValue(0, 0, 9)));
    EXPECT_THAT(points, ElementsAre(Point(0, 0), Point(1, 2), Point(4, 4)));

    EXPECT_THROW(RemoveAt(list, 3), IndexError);
    EXPECT_THROW(Add(list, Value::Own(5)), ArgumentError);
    EXPECT_THAT(TakeErrors(), ElementsAre("int must be Point"));
    // The rejected calls have left the list as it was.
    EXPECT_EQ(Count(list), 3);
}

TEST_F(Reflection, WhatIsNotAListIsLoggedAndAskedAnyway) {
    // The message does not end the call: the member called Count is still read and gives 7. Point
    // has no RemoveAt, so there the same attempt throws.
    EXPECT_EQ(Count(Value::Own(ConversionProbe())), 7);
    EXPECT_THROW(RemoveAt(Value::Own(Point()), 0), MissingKeyError);
    EXPECT_THAT(TakeErrors(), ElementsAre("ConversionProbeis not list", "Pointis not list"));
}

TEST_F(Reflection, SetValueConvertsToTheFieldsType) {
    ConversionProbe probe;
    const auto set = [&](const char* field, auto value) {
        // Of is needed so that the conversion ends up in the probe; a value of its own would take
        // the change with it.
        SetValue(*TypeOf<ConversionProbe>().FindField(field), Value::Of(probe), Value::Own(value));
    };
    set("small", 2.5F);
    // 2.5 becomes 2, so a half is not rounded up.
    EXPECT_EQ(probe.small, 2);
    set("small", std::string("5"));
    set("real", 3);
    set("flag", std::string("true"));
    set("text", 0.1F);
    set("layout", 2);

    // 255 is the most the field can hold. The number is refused instead of wrapping to 0.
    EXPECT_THROW(set("small", 256), ArgumentError);
    EXPECT_THROW(set("small", std::string("x")), FormatError);
    EXPECT_THROW(set("real", Point()), ArgumentError);
    // small is still 5 and real still 3, so a failed conversion does not touch the field. The
    // float 0.1 becomes its short text, without the digits of its binary form.
    EXPECT_EQ(ToJson(probe), R"({"small":5,"real":3.0,"flag":true,"text":"0.1","layout":2})");
}

TEST_F(Reflection, ATypePropertyIsStoredByName) {
    const std::string text = R"({"value":"Point"})";
    const auto property = FromJson<TypeReactiveProperty>(text);
    // Comparing addresses shows that the name leads back to the one registered Type.
    EXPECT_EQ(property.Value().type, &TypeOf<Point>());
    EXPECT_EQ(ToJson(property), text);
}

TEST_F(Reflection, AnEnumerationPopUpListsNamesAndNumbers) {
    const ConditionalEnumPopUpAttribute popUp(TypeOf<PointDirection>(), "mode", {});
    EXPECT_EQ(At(popUp.Names, 3), "BOTTOM");
    // Both lists share their index. The entry at 3 has the number 4, so a position must not be
    // used as the value.
    EXPECT_EQ(At(popUp.Values, 3), 4);
}

}  // namespace
}  // namespace quoits
