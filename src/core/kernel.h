#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/locators.h"
#include "core/view.h"
#include "engine/rx/reactive_property.h"

// The objects that the kernel scene brings up once, and that live until the program ends.

namespace quoits {

class AdsManager;
struct HttpResponse;
struct WaveMatrix;

/// The state of play that views bind to, by these field names.
class GameKernel : public Component {
public:
    BoolReactiveProperty pause{true};
    BoolReactiveProperty hintEnable;
    IntReactiveProperty nHint;
    IntReactiveProperty nUndo;
    /// Lives in the stored settings from the first frame on.
    IntReactiveProperty currentTutorialStep;

private:
    void OnFirstFrame() override;
};

/// The top of the kernel: it keeps itself, and all below it, across scenes.
class RxKernel : public Component {
public:
    static inline Ref<RxKernel> Instance;

    /// Made on first use, so also before there is a kernel.
    static IEventAggregator& EventAggregator();
    static void SetEventAggregator(std::unique_ptr<IEventAggregator> aggregator);

    Ref<GameKernel> gameKernel;

private:
    void OnWake() override;
};

/// The clock of the player's records: it saves them, and rolls them over at midnight.
class BaseKernel : public BaseView {
public:
    static inline Ref<BaseKernel> Instance;

    /// Answers a GET with today's date. When it is empty nothing is asked.
    std::string TimeScriptURL;

    /// Keeps the day that the answer to that request gives; an error, or a text without a day, keeps nothing.
    static void StoreServerDate(const HttpResponse& response);

protected:
    void Register() override;
    void OnKernelLoaded() override;
    void OnFocus(bool hasFocus) override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    virtual void OnNewDay();
    virtual void OnTick();

private:
    void LoadCurrentServerEpochData() const;
    void CountToNextDay();
};

/// A service that stands in the kernel scene. It registers at its first frame, which one that is switched
/// off never has.
class SingletonBehaviour : public Component {
protected:
    void OnFirstFrame() override;
    /// An override calls this first.
    virtual void Register() { _init = true; }

private:
    bool _init = false;
};

class ServiceManager : public Component {
public:
    static inline Ref<ServiceManager> Instance;

    /// The service of exactly that class; see `LazyServiceLocator::GetService`.
    template <class T>
    static Ref<T> GetService() {
        return Instance->ServiceLocator().GetService<T>();
    }

    // These three are defined beside the services that they reach.
    static Ref<quoits::AdsManager> AdsManager();
    static void AttributionLogEventLevel(int level);
    static void AttributionLogEvent(std::string_view eventName);

    Ref<Transform> Container;
    std::vector<Ref<SingletonBehaviour>> Templates;

private:
    void OnWake() override;
    LazyServiceLocator<SingletonBehaviour>& ServiceLocator();

    std::optional<LazyServiceLocator<SingletonBehaviour>> _serviceLocator;
};

BOOST_DEFINE_ENUM_CLASS(LocationEnum, GOLD, GEM)

class LocationItem : public Component {
public:
    quoits::LocationEnum LocationEnum = quoits::LocationEnum::GOLD;
};

/// Knows the places, such as a currency's icon, that rewards fly to and from. A key that it lacks raises
/// `MissingKeyError`.
class LocationManager : public SingletonBehaviour {
public:
    /// In the space of the shell's canvas.
    Vec3 GetCanvasPosition(LocationEnum key) const;
    static Vec3 GetCanvasPosition(Vec3 worldPosition);
    Vec3 GetRelativeLocalPosition(LocationEnum key, const Transform& parent) const;
    void Test() const;

    std::vector<Ref<LocationItem>> Locations;
    Ref<RectTransform> TestRectTransform;

private:
    void Register() override;
    Vec3 WorldPosition(LocationEnum key) const;

    std::map<LocationEnum, Ref<RectTransform>> Dictionary;
};

namespace GameManager {

inline Static<int> CurrentWaveMatrixIndex;

const quoits::WaveMatrix& WaveMatrix();

}  // namespace GameManager

class KeepAcrossScenes : public Component {
    void OnWake() override { Scenes::KeepAcrossScenes(Object()); }
};

}  // namespace quoits
