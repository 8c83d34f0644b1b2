/*
 * Checks that the reflected type descriptions are complete and usable. The first test follows the
 * bases, members and parameters that the descriptions name, the second compares class lines of the
 * sources with the registered types, and the third places components by name on templates of their
 * own and copies them.
 */
#include <cstring>

#include "engine/reflect/type.h"
#include "engine/scene/component.h"
#include "support/engine_test.h"
#include "support/source_lines.h"

namespace quoits {
namespace {

/// Descriptions name each other lazily, so one that is missing shows only when somebody asks for it.
void Resolve(TypeGetter type) {
    while (type != nullptr) type = type().element;
}

std::string NameAt(const std::string& line, std::size_t start) {
    return line.substr(start, line.find_first_of(" ,", start) - start);
}

using DescriptionsTest = EngineTest;

TEST_F(DescriptionsTest, EveryTypeThatADescriptionNamesIsDescribed) {
    // With no types registered the loops would check nothing and pass; this catches that.
    ASSERT_NE(Types::Find("GameRoot"), nullptr);
    for (const Type* type : Types::All()) {
        EXPECT_NO_THROW(Resolve(type->base)) << "the base of " << type->name;
        for (const Member& member : type->members) {
            SCOPED_TRACE(fmt::format("{}::{}", type->name, member.name));
            EXPECT_NO_THROW(Resolve(member.type));
            EXPECT_NO_THROW(Resolve(member.parameter));
        }
    }
}

TEST_F(DescriptionsTest, EveryClassDerivedFromADescribedComponentIsDescribed) {
    for (const auto& [file, line, above] : SourceLinesStartingWith("class ")) {
        const std::size_t bases = line.find(": public ");
        // Only a base on the class line itself is seen, and the first public one decides.
        if (bases == std::string::npos || above.starts_with("template")) continue;
        const Type* base = Types::Find(NameAt(line, bases + std::strlen(": public ")));
        if (base == nullptr || !base->Is(TypeOf<Component>())) continue;

        EXPECT_NE(Types::Find(NameAt(line, std::strlen("class "))), nullptr) << file << ": " << line;
    }
}

TEST_F(DescriptionsTest, EveryComponentCanBePlacedByNameOnATemplateAndCopied) {
    for (const Type* type : Types::All()) {
        if (type->createReferent == nullptr || !type->Is(TypeOf<Component>()) ||
            type->Is(TypeOf<Transform>()))
            continue;
        SCOPED_TRACE(type->name);
        const std::string path = "templates/only_" + type->name;
        // For a type X the template reads {"name": "Only", "rect": {}, "components": {"X": {}}};
        // the doubled braces are fmt's escapes.
        AddAsset(
            path + ".json",
            fmt::format(R"({{"name": "Only", "rect": {{}}, "components": {{"{}": {{}}}}}})", type->name));

        EXPECT_NO_THROW({
            const SceneObject& copy = Instantiate(Scenes::Template(path), {}, Start::Inactive);
            EXPECT_EQ(Value::Of(*copy.Components().back()).GetType().name, type->name);
        });
        // Taken inside the loop, so that errors are reported under the type being tried.
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace quoits
