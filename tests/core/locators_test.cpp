/*
 * Checks three ways to find a component under a parent: by exact class among those already there,
 * by class with a template as fallback, and by id with a template as fallback. Each test builds
 * its locator on the same House and hands the lazy ones the inactive templates, from which a
 * lodger is copied on first request and then kept.
 */
#include "core/locators.h"

#include "engine/reflect/describe.h"
#include "support/engine_test.h"

namespace quoits {
namespace {

// Component with an id that the scene sets. A negative id makes IgnoreType true, which keeps it
// out of the lookup by class; woke tells a lodger that was activated from one that was merely
// made.
class Lodger : public Component, public IIndexScript {
public:
    int id = 0;
    bool woke = false;

    int Id() const override { return id; }
    bool IgnoreType() const override { return id < 0; }

private:
    void OnWake() override { woke = true; }
};

class EarlyLodger : public Lodger {};
class LateLodger : public Lodger {};
// Has neither an instance in House nor a template, so a request for it must fail.
class AbsentLodger : public Lodger {};

QUOITS_TYPE(Lodger, Component, id);
QUOITS_TYPE(EarlyLodger, Lodger);
QUOITS_TYPE(LateLodger, Lodger);

class LocatorTest : public EngineTest {
protected:
    LocatorTest() {
        LoadScene(R"([
            {"name": "House", "children": [{"name": "Early", "components": {"EarlyLodger": {"id": 1}}}]},
            {"name": "Templates", "active": false, "children": [
                {"name": "Late", "components": {"LateLodger": {"id": 2}}},
                {"name": "Plain", "components": {"Lodger": {"id": 3}}}]}])");
        house = &Get<Transform>("House");
        // Templates is switched off, so a search without IncludeInactive would come back empty.
        templates = Object("Templates").GetComponentsInChildren<Lodger>(Search::IncludeInactive);
    }

    Ref<Transform> house;
    std::vector<Ref<Lodger>> templates;
};

TEST_F(LocatorTest, FindsByExactClassOnly) {
    const ServiceLocator<Lodger> locator(house);
    EXPECT_EQ(locator.GetService<EarlyLodger>()->ObjectName(), "Early");
    // EarlyLodger is a Lodger too, but it is filed under its own class alone.
    EXPECT_THROW(locator.GetService<Lodger>(), MissingKeyError);

    Instantiate(Object("Early"), house);
    // The copy gives House two lodgers of one class, and the constructor refuses the second key.
    EXPECT_THROW(ServiceLocator<Lodger>{house}, DuplicateKeyError);
}

TEST_F(LocatorTest, MakesAMissingClassOnceAndHidesIt) {
    LazyServiceLocator<Lodger> locator(house, templates);
    EXPECT_FALSE(locator.HasItem<LateLodger>());

    const Ref<LateLodger> late = locator.GetService<LateLodger>();
    EXPECT_TRUE(late->woke);
    EXPECT_FALSE(late->Object().IsActive());
    EXPECT_EQ(locator.GetService<LateLodger>(), late);
    // Fetched through its base type, the plain lodger is created without being woken, unlike
    // LateLodger above.
    EXPECT_FALSE(locator.GetBaseService(typeid(Lodger))->woke);
    // Early was there, Late and Plain were made; the repeated request added no fourth.
    EXPECT_EQ(house->ChildCount(), 3);

    EXPECT_THROW(locator.GetService<AbsentLodger>(), MissingKeyError);
    EXPECT_THAT(LogLines(), testing::Contains("not found AbsentLodger"));
}

TEST_F(LocatorTest, MakesAMissingIdAndKeepsItApartFromTheClasses) {
    // A second EarlyLodger would be a duplicate key, but the id of -1 takes it out of the index by
    // class.
    Instantiate(Ref(&Get<EarlyLodger>("Early")), house)->id = -1;
    std::vector<int> made;
    DynamicLazyServiceLocator<Lodger> locator(house, templates,
                                              [&](Ref<Lodger> lodger) { made.push_back(lodger->id); });
    // A template with that id is enough; nothing has been made yet.
    EXPECT_TRUE(locator.Contains(2));
    EXPECT_FALSE(locator.Contains(9));
    // An unknown id gives an empty reference, where an unknown class throws.
    EXPECT_FALSE(locator.GetService(9));

    EXPECT_EQ(locator.GetService(2), locator.GetService(2));
    EXPECT_THAT(made, testing::ElementsAre(2));
    // Lodger 2 now exists, but made by id it is not filed under its class.
    EXPECT_FALSE(locator.HasItem<LateLodger>());
    EXPECT_EQ(locator.GetService<EarlyLodger>()->id, 1);

    locator.DeactiveAll();
    EXPECT_FALSE(Object("Early").IsActive());
}

}  // namespace
}  // namespace quoits
