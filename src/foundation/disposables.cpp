/*
 * Hands subscriptions to the set that is to hold them: an owner's own, or one of the two shared
 * sets. The adders pass back what the set's `Add` returns, so a handle can go on to a further set.
 */
#include "foundation/disposables.h"

#include <utility>

#include "engine/base/error.h"
#include "engine/base/type_name.h"

namespace quoits {

Subscription DisposableContainerExtensions::DisposeWith(Subscription disposable,
                                                        IDisposableContainer& container) {
    CompositeDisposable& disposer = container.Disposer();
    if (disposer.IsDisposed()) {
        // `typeid` on the reference names the owner's actual class, not the interface.
        throw Error("DisposeWith on {} object is already disposed", TypeName(typeid(container)));
    }
    return disposer.Add(std::move(disposable));
}

namespace DisposableManager {

Subscription AddToScreenChangeDisposable(Subscription dispose) {
    return ScreenDisposables->Add(std::move(dispose));
}

Subscription AddToWaveDisposable(Subscription dispose) {
    return GameDisposables->Add(std::move(dispose));
}

void ClearScreenDisposables() {
    ScreenDisposables->Clear();
}

void ClearGameDisposables() {
    GameDisposables->Clear();
}

}  // namespace DisposableManager
}  // namespace quoits
