/*
 * Brings up the kernel's long-lived objects and runs the clock of the player's records. RxKernel
 * holds the single instance and the shared message aggregator. Once the kernel is loaded,
 * BaseKernel asks a server for the date, checks for saves at an interval and counts down to
 * midnight; focus, pause and quit cover the moments between. The service and location managers
 * fill their lookups late, on the first request and at the first frame.
 */
#include "core/kernel.h"

#include <ctime>

#include "core/shell_handle.h"
#include "data/database_loader.h"
#include "data/player_data_controller.h"
#include "engine/ports/network.h"
#include "engine/reflect/describe.h"
#include "engine/rx/streams.h"
#include "foundation/dates.h"
#include "foundation/picking.h"

namespace quoits {
namespace {

constexpr double kSaveInterval = 3;
/// Carries the clock safely past midnight before the next one is worked out.
constexpr double kRestAfterMidnight = 5;

Static<std::unique_ptr<IEventAggregator>> eventAggregator;

/// The day that a text begins with, in one of the forms that web servers commonly give.
std::optional<std::chrono::local_days> ParseDay(const std::string& text) {
    // The leading space in each form matches any run of white space, even none. Text after the day
    // is ignored, so "2024-03-05T10:00" gives 5 March 2024 by the first form.
    for (const char* form : {" %Y-%m-%d", " %m/%d/%Y", " %a, %d %b %Y", " %a %b %d %Y"}) {
        std::tm fields{};
        if (strptime(text.c_str(), form, &fields) == nullptr) continue;
        // strptime counts years from 1900 and months from 0, so 124 and 2 become 2024 and March.
        const auto day = std::chrono::year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday;
        // strptime can accept a day that its month lacks, such as 31 February. Such a date is
        // refused here and the remaining forms are tried.
        if (day.ok()) return std::chrono::local_days(day);
    }
    return std::nullopt;
}

}  // namespace

QUOITS_TYPE(GameKernel, Component, pause, hintEnable, nHint, nUndo, currentTutorialStep);
QUOITS_TYPE(RxKernel, Component, gameKernel);
QUOITS_TYPE(BaseKernel, BaseView, TimeScriptURL);
QUOITS_TYPE(SingletonBehaviour, Component);
QUOITS_TYPE(ServiceManager, Component, Container, Templates);
QUOITS_TYPE(LocationItem, Component, LocationEnum);
QUOITS_TYPE(LocationManager, SingletonBehaviour, Locations, TestRectTransform)
    .Operation<&LocationManager::Test>("Test");
QUOITS_TYPE(KeepAcrossScenes, Component);

void GameKernel::OnFirstFrame() {
    currentTutorialStep.StoreUnder("currentTutorialStep");
}

IEventAggregator& RxKernel::EventAggregator() {
    // A caller that sets its own aggregator before the first use keeps this default from being
    // made. Setting one later destroys the earlier one, and references to that one go with it.
    if (!*eventAggregator) SetEventAggregator(std::make_unique<quoits::EventAggregator>());
    return **eventAggregator;
}

void RxKernel::SetEventAggregator(std::unique_ptr<IEventAggregator> aggregator) {
    *eventAggregator = std::move(aggregator);
}

void RxKernel::OnWake() {
    // Thrown before Instance changes, so the first kernel stays the current one.
    if (Instance) throw Error("Loading Kernel twice is not a good practice!");
    Instance = this;
    Scenes::KeepAcrossScenes(Object());
}

void BaseKernel::Register() {
    BaseView::Register();
    Instance = this;
}

void BaseKernel::OnKernelLoaded() {
    BaseView::OnKernelLoaded();
    LoadCurrentServerEpochData();
    Own(Streams::Interval(kSaveInterval).Subscribe([this] { OnTick(); }));
    CountToNextDay();
}

void BaseKernel::OnFocus(bool hasFocus) {
    // Catches a day that changed while the program was out of focus. Any difference counts, so a
    // clock that was set back also starts a new day.
    if (hasFocus && VarnExtensions::GetEpochDate() != PlayerDataController::LastEpochDate()) OnNewDay();
}

void BaseKernel::OnPause(bool paused) {
    // Checks for a save at once, since the next interval may not come while the program is paused;
    // OnQuit does the same.
    if (paused) OnTick();
}

void BaseKernel::OnQuit() {
    OnTick();
}

void BaseKernel::OnNewDay() {
    PlayerDataController::OnNewDay();
}

void BaseKernel::OnTick() {
    PlayerDataController::CheckSave();
}

void BaseKernel::StoreServerDate(const HttpResponse& response) {
    if (!response.Succeeded()) {
        Log::Exception(Error(response.error));
        // A failed request ends here, so its body is never read as a date.
        Log::Error("{}", response.error);
    } else if (const auto day = ParseDay(response.body)) {
        const int stamp = MyArrayExtensions::ToEpoch(*day);
        PlayerDataController::SetLastLoggedEpochDate(stamp);
        Log::Info("Server Time{}", stamp);
    }
}

void BaseKernel::LoadCurrentServerEpochData() const {
    if (!TimeScriptURL.empty()) Use<Network>().Get(TimeScriptURL, StoreServerDate);
}

void BaseKernel::CountToNextDay() {
    // Worked out afresh for each day, not as a fixed 24 hours. With an hour left the timer runs
    // 3600 seconds; five seconds past midnight the next count starts with about 86395.
    const std::chrono::duration<double> left = TimeLeftToday();
    Own(Streams::Timer(left.count()).Subscribe([this] {
        Guard([this] { OnNewDay(); });
        Own(Streams::Timer(kRestAfterMidnight).Subscribe([this] { CountToNextDay(); }));
    }));
}

void SingletonBehaviour::OnFirstFrame() {
    // Skips Register if it has already run, since a second run of an override such as
    // LocationManager's would meet its own keys as duplicates.
    if (!_init) Register();
    _init = true;
}

void ServiceManager::OnWake() {
    // Set before the badges are told to look again, so that one which asks for a service in answer
    // finds the manager.
    Instance = this;
    SubjectController::OnNotifyCheckerSubject->OnNext(NotifyEnum::All);
}

LazyServiceLocator<SingletonBehaviour>& ServiceManager::ServiceLocator() {
    // The locator takes in the children of Container and a copy of Templates at the first request.
    // Changes to either field after that do not reach it.
    if (!_serviceLocator) _serviceLocator.emplace(Container, Templates);
    return *_serviceLocator;
}

Vec3 LocationManager::GetCanvasPosition(LocationEnum key) const {
    return GetCanvasPosition(WorldPosition(key));
}

Vec3 LocationManager::GetCanvasPosition(Vec3 worldPosition) {
    return VarnExtensions::WorldToUISpace(*ShellHandle::Get().canvas, worldPosition);
}

Vec3 LocationManager::GetRelativeLocalPosition(LocationEnum key, const Transform& parent) const {
    // The location's world position is expressed in the parent's own space, without going through
    // the canvas.
    return parent.WorldToLocal(WorldPosition(key));
}

void LocationManager::Test() const {
    const Vec3 position = TestRectTransform->Position();
    Log::Info("{}{}", quoits::ToText(position), quoits::ToText(GetCanvasPosition(position)));
}

void LocationManager::Register() {
    SingletonBehaviour::Register();
    for (const Ref<LocationItem>& item : Locations) {
        // emplace leaves an existing entry alone and reports false, so two items with one key stop
        // the registration here, with the entries made so far kept.
        if (!Dictionary.emplace(item->LocationEnum, item->GetComponent<RectTransform>()).second) {
            throw DuplicateKeyError("two locations are {}", EnumName(item->LocationEnum));
        }
    }
}

Vec3 LocationManager::WorldPosition(LocationEnum key) const {
    const auto found = Dictionary.find(key);
    // The lookup is filled by Register at the first frame, so a key asked for earlier raises this
    // error too.
    if (found == Dictionary.end()) throw MissingKeyError("there is no location {}", EnumName(key));
    return found->second->Position();
}

const WaveMatrix& GameManager::WaveMatrix() {
    // The index is shared by the whole program and picks from the list in the game play settings,
    // so it has to fit that list.
    return At(DatabaseLoader::GamePlaySettings().WaveMatrices, *CurrentWaveMatrixIndex);
}

}  // namespace quoits
