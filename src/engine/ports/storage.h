#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ports/ports.h"

namespace quoits {

struct StoredFile {
    enum class State { Missing, Unreadable, Present };

    State state = State::Missing;
    std::string content;

    bool IsPresent() const { return state == State::Present; }
};

/// The files of the data folder, by plain names such as "settings.json". Main thread only.
///
/// No call but `Flush` waits for a write. `Write` and `SetAside` reach the disk in the order asked, also
/// between different files, and each file is wholly old or wholly new at every instant. One that fails is
/// logged and tried again, and holds back those behind it. So a kill leaves the folder as it was meant to
/// be at some earlier moment.
class Storage : public Port {
public:
    virtual const std::filesystem::path& Folder() const = 0;

    /// Sees writes that are still on their way. A file that is there but cannot be read is logged once and
    /// stays `Unreadable` until the engine stops.
    virtual StoredFile Read(std::string_view name) = 0;
    /// The same without the content, for those who ask often.
    virtual StoredFile::State StateOf(std::string_view name) { return Read(name).state; }

    /// Replaces the whole file. Nothing is written when it holds these bytes already, or is `Unreadable`.
    virtual void Write(std::string_view name, std::string content) = 0;

    /// For a file whose content makes no sense: logs `reason` as an error and renames the file to
    /// "<name>.damaged", after which it is `Missing`.
    virtual void SetAside(std::string_view name, std::string_view reason) = 0;

    /// While a change is not being saved, as the disk refuses it or its file could not be read, the
    /// system's reason, such as "No space left on device". Journals do not count.
    virtual std::optional<std::string> WhyNotSaving() { return std::nullopt; }

    /// Adds `line` and a line break to a journal. One that would outgrow `maxBytes` first becomes
    /// "<name>.old". Journals stand outside the order of writes: a line that cannot be written is lost.
    virtual void AppendLine(std::string_view name, std::string line, std::size_t maxBytes) = 0;
};

}  // namespace quoits
