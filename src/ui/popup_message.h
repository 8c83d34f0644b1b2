#pragma once

#include <string>

#include "core/view.h"

namespace quoits {

class RxAnimator;
class StyledLabel;

/// The toast: a line of text that comes and goes by itself.
class PopupMessage final : public BaseView {
public:
    Ref<quoits::RxAnimator> RxAnimator;
    Ref<StyledLabel> Text;

    /// Dropped while the last message is still showing.
    void ShowMessage(const std::string& message);
};

}  // namespace quoits
