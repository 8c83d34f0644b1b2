#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/base/static.h"
#include "engine/reflect/type.h"
#include "engine/scene/component.h"

namespace quoits {

class BaseLabel;

/// The latest lines of a log on screen, newest first.
class RecentLines {
public:
    void Add(std::string_view line);
    void Clear() { _lines.clear(); }
    /// With an empty line between each two.
    std::string Joined() const;

private:
    std::deque<std::string> _lines;
};

/// Shows on a label what the services have to say. Lines are kept from when one has woken.
class UIDebugLog final : public Component {
public:
    static inline Ref<UIDebugLog> Instance;

    Ref<BaseLabel> Text;

    /// Also writes to the program's log, which the others do not.
    static void Log(std::string_view message);
    /// Without this one a literal would be taken for a flag.
    static void Log(const char* message) { Log(std::string_view(message)); }
    static void Log(std::string_view message, const Referent& /*context*/) { Show(message); }
    static void Log(bool value) { Show(value ? "True" : "False"); }
    static void Log(int value) { Show(std::to_string(value)); }
    static void Log(const Type& type) { Show(type.name); }
    static void LogError(std::string_view message, const SceneObject& /*context*/) { Show(message); }

private:
    void OnWake() override { Instance = this; }

    static void Show(std::string_view message);

    static inline Static<RecentLines> events;
};

}  // namespace quoits
