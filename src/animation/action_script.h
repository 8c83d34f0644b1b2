#pragma once

#include "core/view.h"

namespace quoits {

/// A view that can be made ready and then set going.
class BaseActionScript : public BaseView {
public:
    virtual void StartAction() = 0;
    virtual void Prepare() = 0;
};

/// For any sequence of references to action scripts.
namespace BaseActionScriptListExtensions {

template <class List>
void Prepare(const List& dict) {
    for (const Ref<BaseActionScript> script : dict) script->Prepare();
}

template <class List>
void StartAction(const List& dict) {
    for (const Ref<BaseActionScript> script : dict) script->StartAction();
}

}  // namespace BaseActionScriptListExtensions

}  // namespace quoits
