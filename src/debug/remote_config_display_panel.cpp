/*
 * Fills a dropdown with remote config keys and prints the value of the selected one. The dropdown
 * knows only positions, and `values` maps each position to a key, so the options and `values` must
 * stay in the same order. Fetch only starts a fetch, whose progress OnFrame reads back; the other
 * controls end in ShowValue.
 */
#include "debug/remote_config_display_panel.h"

#include "engine/reflect/describe.h"
#include "engine/widgets/label.h"
#include "services/analytics_controller.h"

namespace quoits {

QUOITS_TYPE(RemoteConfigDisplayPanel, Component, ShowRemoteConfigValue, Fetch, Next, Pre, Status,
            SelectRemoteConfigKey, RemoteConfigValue, values)
    .Operation<&RemoteConfigDisplayPanel::Load>("Load");

void RemoteConfigDisplayPanel::Load() {
    values.clear();
    for (const Enumerator& key : Enumerators<RemoteConfigKey>()) values.push_back(key.value);
    PopulateDropDownWithEnum(*SelectRemoteConfigKey, RemoteConfigKey());
}

void RemoteConfigDisplayPanel::OnFirstFrame() {
    // A list set by the scene is kept: Load is then not run, and the dropdown keeps its own
    // options too.
    if (values.empty()) Load();
    Own(ShowRemoteConfigValue->OnClick().Subscribe([this] { ShowValue(); }));
    Own(SelectRemoteConfigKey->OnValueChanged().Subscribe([this] { ShowValue(); }));
    Own(Fetch->OnClick().Subscribe(
        [] { AnalyticsController::Instance->remoteConfigController->FetchData(); }));
    Own(Next->OnClick().Subscribe([this] { Step(1); }));
    Own(Pre->OnClick().Subscribe([this] { Step(-1); }));
}

void RemoteConfigDisplayPanel::OnFrame() {
    Status->text = fmt::format("{}/{}", EnumName(*AnalyticsController::DependencyStatus),
                               EnumName(*RemoteConfigController::FetchStatus));
}

void RemoteConfigDisplayPanel::Step(int options) const {
    SelectRemoteConfigKey->SetValue(SelectRemoteConfigKey->Value() + options);
    // Called directly, so the text is right whether or not SetValue raises OnValueChanged.
    ShowValue();
}

void RemoteConfigDisplayPanel::ShowValue() const {
    const auto key = static_cast<RemoteConfigKey>(At(values, SelectRemoteConfigKey->Value()));
    RemoteConfigValue->text = AnalyticsController::GetStringValue(key);
}

}  // namespace quoits
