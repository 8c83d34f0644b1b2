#pragma once

#include "core/events.h"
#include "engine/scene/transform.h"
#include "foundation/disposables.h"

namespace quoits {

class ReactivePlayerData;
class ReactivePlayerDailyData;
class ReactiveSessionData;
struct ReactiveWaveSessionData;
struct MyGameSettings;

/// The base of nearly everything on screen. A view may wake before the kernel exists, so it sets itself up
/// in two steps: `Register` for what it can do alone, `OnKernelLoaded` for what needs the kernel, the
/// player's records or a service. Each runs once, and an override calls its base first.
class CoreView : public Component, public IDisposableContainer {
public:
    CompositeDisposable& Disposer() override { return OwnedSubscriptions(); }
    void SetDisposer(CompositeDisposable disposer) override { Disposer() = std::move(disposer); }

    /// Registers the view unless it has. Call it before using a view that may not have woken yet.
    virtual void CheckRegister();

    static IEventAggregator& EventAggregator();

    template <class M>
    static void Publish(const M& eventMessage) {
        EventAggregator().Publish(eventMessage);
    }

    template <class M>
    static Observable<M> OnEvent() {
        return EventAggregator().GetEvent<M>();
    }

protected:
    void OnWake() override;

    virtual void Register() {}
    virtual void OnKernelLoaded() {}

private:
    bool _register = false;
};

class IResettable {
public:
    virtual ~IResettable() = default;
    /// Back to the state it started in.
    virtual void ResetState() = 0;
};

class ResettableView : public CoreView, public IResettable {};

/// A view that stands for one member of an enumeration.
class ResettableViewEnum : public ResettableView {
public:
    virtual int EnumAsInt() const = 0;
};

class BaseView : public ResettableView {
public:
    void ResetState() override {}

    // Each is loaded on its first use.
    static ReactivePlayerData& PlayerData();
    static ReactivePlayerDailyData& PlayerDailyData();
    static ReactiveSessionData& SessionData();
    static ReactiveWaveSessionData& WaveSessionData();
    static const quoits::MyGameSettings& MyGameSettings();

protected:
    void OnKernelLoaded() override;
    /// Runs at the start of `OnKernelLoaded`.
    virtual void KernelLoadedRegister() {}
};

}  // namespace quoits
