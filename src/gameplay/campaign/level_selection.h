#pragma once

#include <vector>

#include "core/pools.h"
#include "ui/bindings/binding_action.h"
#include "ui/recycling_list.h"

// The screen on which a level of the campaign is chosen.

namespace quoits {

class Button;
class Label;

/// The cell of one level. A tap on it, once it is unlocked, publishes a `LevelSelectEvent`.
class LevelView final : public BasePoolItem {
public:
    /// The values of `Status`.
    static constexpr int kLocked = 0;
    static constexpr int kUnlocked = 1;
    static constexpr int kCurrent = 2;

    Ref<quoits::Button> Button;
    /// They show the level's number.
    std::vector<Ref<Label>> LevelTexts;
    /// For whoever reads the scene.
    Ref<LevelView> Previous;

    /// The level's index.
    IntReactiveProperty Level;
    BoolReactiveProperty IsUnlocked;
    BoolReactiveProperty Passed;
    IntReactiveProperty nStars;
    IntReactiveProperty Status;

    /// Reads the player's progress at `Level`.
    void UpdateData();

private:
    void Register() override;
    void Select() const;
};

/// A row of the list: twenty cells under a title.
class LevelBlock final : public RxScrollItem {
public:
    std::vector<Ref<LevelView>> Views;
    Ref<Label> Title;

    void OnSpawn(int index) override;
};

class LevelRoot final : public BaseBindingAction {
public:
    /// Marks the first level that is not passed. As a child of the list's content it scrolls along.
    Ref<RectTransform> Indicate;
    /// Its items are `LevelBlock`s.
    Ref<quoits::RxScrollRect> RxScrollRect;

    void OnShow(bool /*overwritten*/) override { UpdateData(); }
    /// Refreshes the cells, and hides the marker for a second.
    void UpdateData();
    /// Scrolls to the first level that is not passed.
    void IndicateLevel() const;

private:
    void Register() override;
    void OnKernelLoaded() override;

    std::vector<Ref<LevelView>> Cells() const;
    /// Gives that cell; unset while the level is out of sight.
    Ref<LevelView> MarkCurrentCell() const;
    void ShowMarker() const;
};

}  // namespace quoits
