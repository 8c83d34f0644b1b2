#pragma once

#include "engine/base/static.h"
#include "engine/rx/subscription.h"

namespace quoits {

/// An owner of subscriptions.
class IDisposableContainer {
public:
    virtual ~IDisposableContainer() = default;

    virtual CompositeDisposable& Disposer() = 0;
    virtual void SetDisposer(CompositeDisposable disposer) = 0;
};

namespace DisposableContainerExtensions {

/// Gives the handle to its owner, and returns it. An owner whose set is disposed raises an error and leaves
/// the handle alone.
Subscription DisposeWith(Subscription disposable, IDisposableContainer& container);

}  // namespace DisposableContainerExtensions

/// The subscriptions of the current screen and of the current game. The adders return the handle, which may
/// belong to both sets and to a view as well.
namespace DisposableManager {

inline Static<CompositeDisposable> ScreenDisposables;
inline Static<CompositeDisposable> GameDisposables;

Subscription AddToScreenChangeDisposable(Subscription dispose);
/// Adds to `GameDisposables`.
Subscription AddToWaveDisposable(Subscription dispose);

void ClearScreenDisposables();
void ClearGameDisposables();

}  // namespace DisposableManager

}  // namespace quoits
