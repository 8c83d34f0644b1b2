#pragma once

#include "core/view.h"

namespace quoits {

/// Ties a controller of play to the game actions and the boosters that the rest of the program publishes.
class BaseGameRoot : public BaseView {
public:
    /// The one that registered last.
    static inline Ref<BaseGameRoot> baseGameRoot;
    /// Whether a level has been started in this run.
    static inline Static<bool> Ready;

    /// Whether an ad item with that condition may be offered now.
    virtual bool AdsConditionValid(CustomAdsCondition condition) const = 0;
    virtual void OnGameActionEventHandler(GameActionEvent action) = 0;
    virtual void OnProductActionHandler(ProductAction action, int index, int amount) = 0;

protected:
    void Register() override;
};

}  // namespace quoits
