#pragma once

#include <optional>
#include <vector>

#include "core/locators.h"
#include "engine/widgets/button.h"
#include "ui/in_screen_popup.h"

namespace quoits {

/// A popup that shows one of its panels at a time. A `Panel` is an `IIndexScript` with a `BtnClose`, which
/// closes the whole popup, and a `Show`.
template <class Panel>
class PanelPopup : public InScreenPopup {
public:
    /// Panels that are made on first request.
    std::vector<Ref<Panel>> Templates;
    Ref<Transform> PackParent;

protected:
    void Register() override {
        InScreenPopup::Register();
        _list.emplace(PackParent, Templates, [this](Ref<Panel> panel) { OnAdded(*panel); });
        for (const Ref<Panel>& panel : _list->Items()) OnAdded(*panel);
    }

    void Prepare() override {}

    Ref<Panel> ShowPanel(int id) {
        CheckRegister();
        _list->DeactiveAll();
        const Ref<Panel> panel = _list->GetService(id);
        panel->Show();
        return panel;
    }

private:
    void OnAdded(const Panel& panel) {
        Own(panel.BtnClose->OnClick().Subscribe([this] {
            _list->DeactiveAll();
            ClosePopup();
        }));
    }

    std::optional<LazyIndexServiceLocator<Panel>> _list;
};

}  // namespace quoits
