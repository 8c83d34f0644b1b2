/*
 * Resolves a store member, kept as text, to its number or name through the enumeration that
 * belongs to the store.
 */
#include "ui/bindings/store_member.h"

#include <charconv>

#include "data/game_settings.h"
#include "data/player_data.h"
#include "data/session_data.h"
#include "engine/base/error.h"
#include "engine/reflect/enum.h"

namespace quoits {
namespace {

const std::vector<Enumerator>& MembersOf(BindingFrom store) {
    // Static because the function returns a reference; these stores list no members, so only
    // numbers resolve in them.
    static const std::vector<Enumerator> none;
    switch (store) {
        case BindingFrom::PlayerData: return Enumerators<PlayerDataEnum>();
        case BindingFrom::SessionData: return Enumerators<SessionDataEnum>();
        case BindingFrom::WaveSessionData: return Enumerators<WaveSessionDataEnum>();
        case BindingFrom::Settings: return Enumerators<SettingsDataEnum>();
        case BindingFrom::ComputedData: return Enumerators<ComputedDataEnum>();
        case BindingFrom::View:
        case BindingFrom::GameKernel: return none;
    }
    throw ArgumentOutOfRangeError("bindingFrom");
}

}  // namespace

StoreMember StoreMember::FromText(std::string_view text) {
    StoreMember member;
    member._text = text;
    return member;
}

int StoreMember::NumberIn(BindingFrom store) const {
    int number = 0;
    const char* end = _text.data() + _text.size();
    if (const auto read = std::from_chars(_text.data(), end, number);
        read.ec == std::errc() && read.ptr == end)
        return number;
    if (const Enumerator* named = FindEnumerator(MembersOf(store), _text)) return named->value;
    throw FormatError("{} has no member \"{}\"", EnumName(store), _text);
}

std::string StoreMember::NameIn(BindingFrom store) const {
    const Enumerator* named = FindEnumerator(MembersOf(store), NumberIn(store));
    // The fallback text is a number, as an unknown name has already raised an error in NumberIn.
    return named != nullptr ? std::string(named->name) : _text;
}

}  // namespace quoits
