#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/locators.h"
#include "foundation/rect_layouts.h"
#include "ui/bindings/binding_action.h"
#include "ui/bindings/index_condition.h"

namespace quoits {

class HorizontalLayout;
class Image;
class Label;
class SpriteRenderer;
class StyledLabel;

enum class IndexBindingType { Index, AdsState };
BOOST_DESCRIBE_ENUM(IndexBindingType, Index, AdsState)

struct IndexBindingKey {
    /// Tells an author what the index stands for; it changes nothing.
    IndexBindingType type = IndexBindingType::Index;
    int index = 0;
};

/// Is on while the index is that of its key.
class AdsStateBindingAction : public BaseIndexBindingAction {
public:
    IndexBindingKey key;
    bool reverse = false;
    Ref<RxAnimator> rxAnimatorWhenActive;
    ToggleActions toggles;
    /// Whether it also switches its own object.
    bool activeThis = true;

protected:
    void Show(int index) override;
};

/// Switches its object by a condition, which works like an `IndexCondition`.
class IndexBindingSetActive : public BaseIndexBindingAction {
public:
    int value = 0;
    bool reverse = false;
    MyEnumCondition myEnumCondition = MyEnumCondition::Equal;
    int parameter = 0;
    std::vector<int> otherValues;
    std::vector<int> exceptInputs;
    Ref<RxAnimator> rxAnimatorWhenActive;
    ToggleActions toggles;

protected:
    void Show(int index) override;
};

struct ActiveListItem {
    Ref<SceneObject> target;
    int activeValue = 0;
    bool reverse = false;
};

class IndexBindingSetActiveList : public BaseIndexBindingAction {
public:
    std::vector<ActiveListItem> items;

protected:
    void Show(int index) override;
};

/// An index without a colour changes nothing.
class IndexBindingColorChange : public BaseIndexBindingAction {
public:
    std::vector<Color> Colors;
    std::vector<Ref<Image>> TargetImages;
    std::vector<Ref<SpriteRenderer>> TargetRenderers;
    std::vector<Ref<Label>> TargetTexts;
    std::vector<Ref<StyledLabel>> TargetStyledTexts;

protected:
    void Show(int index) override;
};

/// Shows the sprite of the last condition that holds.
class IndexBindingConditionSprite : public BaseIndexBindingAction {
public:
    std::vector<IndexConditionSprireItem> Conditions;
    Sprite DefaultSprite;

protected:
    void Show(int index) override;
};

/// An index without a sprite disables the object's image and renderer.
class IndexBindingSpriteChange : public BaseIndexBindingAction {
public:
    std::vector<Sprite> Sprites;

protected:
    void Show(int index) override;
};

/// An index without a layout switches the object off.
class IndexBindingPosition : public BaseIndexBindingAction {
public:
    std::vector<RectCopy> RectCopies;

protected:
    void Show(int index) override;
};

/// Writes the index as a number.
class IndexBindingTextChange : public BaseIndexBindingAction {
public:
    std::string displayFormat = "{0}";
    std::string toStringFormat;
    int numberAdd = 0;
    std::string whenOutOfRange;
    /// The range, inclusive and before `numberAdd`. When the two are equal there is none.
    int from = 0;
    int to = 0;
    bool removeHtmlTag = false;

    /// Editing aid: takes the styled label's text as the format, with "{0}" for each number of two or more
    /// digits.
    void GetFormat();

protected:
    void Show(int index) override;
};

/// An index without a text raises an error.
class IndexBindingTextList : public BaseIndexBindingAction {
public:
    std::vector<std::string> Texts;

protected:
    void Show(int index) override;
};

/// Spells a number, which must not be negative, with one image for each digit; a number with more digits
/// than there are images shows its leading ones. It drives no `others`.
class ImageNumberText : public BaseIndexBindingAction {
public:
    std::vector<Ref<Image>> Imgs;
    /// The digits from 0 to 9.
    std::vector<Sprite> Numbers;
    Ref<HorizontalLayout> HorizontalLayoutGroup;
    int numberAdd = 0;
    int TestShowNumber = 0;

    void OnChanged(int index) override;

    /// The most significant first; none for 0.
    static std::vector<int> GetDigits(int input);

    /// Editing aid.
    void Test() { OnChanged(TestShowNumber); }
};

/// Gives its object the id by which a `LazyLocatorIndexBindingAction` knows it.
class IndexScript : public Component, public IIndexScript {
public:
    int Index = 0;

    int Id() const override { return Index; }
    bool IgnoreType() const override { return false; }
    /// Raises `NotImplementedError`: ask for `Id`.
    int GetIndex() const;
};

/// Shows the one child of a container whose id is the index, making it from its template if need be.
class LazyLocatorIndexBindingAction : public BaseIndexBindingAction {
public:
    Ref<Transform> _container;
    std::vector<Ref<IndexScript>> _templates;

protected:
    void Show(int index) override;

private:
    std::optional<LazyIndexServiceLocator<IndexScript>> _locator;
};

/// A row of stars that fills from the left, index 0 lighting the first, and starts over in the next tier's
/// look each time it is full. Element 0 of a table is the unlit look, and the tiers follow.
class StarStatusView : public BaseIndexBindingAction {
public:
    std::vector<Ref<Image>> StarImages;
    std::vector<Sprite> StarSprites;
    std::vector<Color> Colors;
    /// If not, the stars still to be won keep the look of the tier before.
    bool UseFirstAsBg = true;
    /// If not, `Colors` is the table.
    bool UseSprite = true;

protected:
    void Show(int index) override;
};

}  // namespace quoits
