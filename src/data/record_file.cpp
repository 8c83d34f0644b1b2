#include "data/record_file.h"

#include "engine/base/error.h"
#include "engine/ports/storage.h"
#include "engine/ports/stored_settings.h"
#include "engine/reflect/json.h"

namespace quoits {

std::filesystem::path RecordFile::Path() const {
    return Use<Storage>().Folder() / name;
}

bool RecordFile::Read(const Value& record) const {
    const StoredFile file = Use<Storage>().Read(name);
    if (!file.IsPresent()) return false;
    try {
        ReadJsonText(file.content, record);
        return true;
    } catch (const FormatError& error) {
        Use<Storage>().SetAside(name, error.what());
        return false;
    }
}

void RecordFile::Write(const Value& record) const {
    Use<Storage>().Write(name, WriteJson(record));
}

bool PeriodFile::IsOver() {
    const StoredFile::State state = Use<Storage>().StateOf(name);
    if (state == StoredFile::State::Unreadable) return *_periodInMemory != _currentPeriod();
    return state == StoredFile::State::Missing || StoredSettings::GetInt(_stampKey) != _currentPeriod();
}

void PeriodFile::Begin(const Value& record) {
    // An unreadable file keeps its old record, so it must keep its old stamp too.
    if (Use<Storage>().StateOf(name) == StoredFile::State::Unreadable) {
        *_periodInMemory = _currentPeriod();
        return;
    }
    // Storage keeps this order. A kill between the two only makes the next start begin the period again;
    // the other way round, it would pass the old record off as the new one.
    Write(record);
    StoredSettings::SetInt(_stampKey, _currentPeriod());
}

}  // namespace quoits
