/*
 * Plays a level as tubes of liquid. One game in play holds the layers, and pooled tubes draw it by
 * index, so it is laid out before they are rented. A first tap lifts a tube, and the next pours
 * from it or puts it down.
 */
#include "gameplay/water/water_sort_game_board.h"

#include <utility>

#include "engine/reflect/describe.h"
#include "foundation/picking.h"
#include "gameplay/camera_setup.h"

namespace quoits {

QUOITS_TYPE(WaterSortGameBoard, SortingGameBoard, container, tubeTemplate);

void WaterSortGameBoard::Register() {
    TowerBoard::Register();
    _pool.emplace(tubeTemplate, container, container);
    Own(cameraSetup->OnRearranged().Subscribe([this] {
        PlaceOnSlots(Towers());
        if (_current) _current->TweenUp();
    }));
}

bool WaterSortGameBoard::FollowsByOneMove(const Level& before, const Level& after, bool spareGranted) const {
    // Tried on a game of its own, so the one in play is untouched.
    puzzle::TubesInPlay game;
    game.LayOut(LaidOut(before, spareGranted), spareGranted);
    return game.PourTo(puzzle::Board(LaidOut(after, spareGranted))).has_value();
}

void WaterSortGameBoard::Clear() {
    TowerBoard::Clear();
    _play.LayOut({}, false);
}

void WaterSortGameBoard::InitData(const Level& state) {
    Clear();
    _play.LayOut(ArrangeSlots(state), Game().moreTubeAdded);
    for (int index = 0; index < _play.OnBoard().TowerCount(); ++index) {
        _pool->Rent()->SetupWater({&_play, index});
    }
    PlaceOnSlots(Towers());
}

/// The tubes' layers at rest: those of a pour are theirs only once it has ended.
Level WaterSortGameBoard::GetCurrentState() const {
    return StateOf(_play);
}

bool WaterSortGameBoard::CanShowColor(int color) const {
    // Layer values count from 1, so 0 is refused even where the list has an entry for it.
    return color > 0 && HasIndex(tubeTemplate->waterColors, color);
}

Subscription WaterSortGameBoard::InputHandle() {
    return EachFrameOfPlay([this] {
        if (!IsPressed()) return;
        if (const Ref<TubeView> tube = VarnExtensions::RayCast<TubeView>(PointerPosition())) OnTap(*tube);
    });
}

void WaterSortGameBoard::OnTap(TubeView& tube) {
    if (tube.isBusy.Value() || tube.IsFullAndSameColor()) return;
    // The selection is cleared first, so this tap ends it whether the pour is taken or refused. A
    // busy or finished tube has returned above and leaves it standing.
    if (const Ref<TubeView> selected = std::exchange(_current, nullptr)) {
        if (selected == &tube || !selected->TryToPour(tube)) selected->TweenBack();
    } else if (tube.ReadyToStartFill()) {
        _current = &tube;
        tube.TweenUp();
    }
}

}  // namespace quoits
