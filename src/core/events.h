#pragma once

#include "data/keys.h"
#include "data/product.h"
#include "engine/base/static.h"
#include "engine/reflect/type.h"
#include "engine/rx/subject.h"

namespace quoits {

/// Carries messages between views that do not know each other. A message is any described record; it
/// reaches the subscribers of its own class and of its bases before `Publish` returns.
class IEventAggregator {
public:
    virtual ~IEventAggregator() = default;

    /// For a class known only at run time. A message is good only during its delivery.
    virtual Observable<Value> GetEvent(const Type& type) const = 0;
    virtual void Publish(const Value& evt) const = 0;

    template <class M>
    Observable<M> GetEvent() const {
        return GetEvent(TypeOf<M>()).Select([](const Value& evt) { return *evt.As<M>(); });
    }

    template <class M>
    void Publish(const M& evt) const {
        Publish(Value::Of(evt));
    }
};

/// Is itself the stream of all its messages.
class EventAggregator final : public IEventAggregator, public Subject<Value> {
public:
    using IEventAggregator::GetEvent;
    using IEventAggregator::Publish;

    Observable<Value> GetEvent(const Type& type) const override;
    void Publish(const Value& evt) const override { OnNext(evt); }
};

namespace PublishMessageMessageSystem {

/// Publishes on the kernel's aggregator.
void Publish(const Value& message);

template <class T>
void Publish(const T& message) {
    Publish(Value::Of(message));
}

}  // namespace PublishMessageMessageSystem

BOOST_DEFINE_ENUM_CLASS(GameActionEvent, Pause, Resume, Quit, Retry, NextGame, PreviousGame, Surrender,
                        Revive, Undo, Hint, ForceWin, SaveGame)

BOOST_DEFINE_ENUM_CLASS(WaveEvent, PlayerDestroyed, FinishWave, Firework)

/// The frequent signals, each with a subject of its own.
namespace SubjectController {

inline Static<Subject<SubcriptionStatus>> OnSubscription;
/// The menu is up: the board empties.
inline Static<Subject<bool>> OnClearScreen;
/// Boosters on their way to the controller of play.
inline Static<Subject<Product>> OnProductEvent;
inline Static<Subject<GameActionEvent>> OnGameActionEvent;
/// Asks the badges of one kind, or all, to look again.
inline Static<Subject<NotifyEnum>> OnNotifyCheckerSubject;
inline Static<Subject<StoreProductKey>> OnShopItemBought;
inline Static<Subject<WaveEvent>> OnWaveEvent;
inline Static<Subject<AdsItemKey>> OnAdsItemKeyDataUpdated;
inline Static<Subject<CustomAdsCondition>> OnCustomAdsConditionUpdated;
/// A fetch of the remote values has ended, whether or not it brought new ones.
inline Static<Subject<Unit>> OnRemoteConfigFetched;

}  // namespace SubjectController

}  // namespace quoits
