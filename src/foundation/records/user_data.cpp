/*
 * Keeps one user record in Services, read from the key-value store at first use and written back
 * whole on saving. Stored text that cannot be read is copied to another key before a new record
 * takes over; until that copy reaches the disk, saving leaves the original entry alone.
 */
#include "foundation/records/user_data.h"

#include "foundation/json/json_field_serializer.h"
#include "platform/system/key_value_store.h"
#include "platform/system/log.h"
#include "platform/system/services.h"

namespace harvelle {
namespace {

constexpr std::string_view SET_ASIDE_PREFIX = "HarvelleUserData.unreadable-";

/// Among the `Services` while a copy that was set aside has not reached the disk.
struct UnwrittenCopy {};

void SetAside(KeyValueStore& store, const std::string& text) {
    // A free key ends the search as well, since value_or then yields the text itself: with other
    // texts under 1 and 2, the copy goes to 3.
    std::string key;
    // A run that never saved finds the same text again, and needs no second copy of it.
    for (int number = 1; key.empty() || store.Get(key).value_or(text) != text; ++number)
        key = fmt::format("{}{}", SET_ASIDE_PREFIX, number);
    store.Set(key, text);
    if (store.Flush()) {
        Log::Report("the saved avatars and videos cannot be read; they are kept in {}", store.FileOf(key).string());
    } else {
        Services::Emplace<UnwrittenCopy>();
    }
}

}  // namespace

UserData& UserData::GetInstance() {
    if (!Services::Find<UserData>()) Services::Set(LoadFromPrefs());
    return Services::Get<UserData>();
}

std::shared_ptr<UserData> UserData::LoadFromPrefs() {
    auto& store = Services::Get<KeyValueStore>();
    if (const auto text = store.Get(SAVE_KEY)) {
        if (auto record = LoadFromString(*text)) return record;
        SetAside(store, *text);
    }
    return std::make_shared<UserData>();
}

void UserData::EraseAll() {
    UserData& record = GetInstance() = UserData();
    auto& store = Services::Get<KeyValueStore>();
    for (const std::string& key : store.Keys()) {
        if (key.starts_with(SET_ASIDE_PREFIX)) store.Remove(key);
    }
    // Goes before Save, which would otherwise return without writing the new record if the flush
    // failed.
    Services::Set<UnwrittenCopy>(nullptr);
    record.Save();
}

std::shared_ptr<UserData> UserData::LoadFromString(std::string_view json) {
    return JsonFieldSerializer::LoadDocument<UserData>(json);
}

std::string UserData::ToJson() const {
    return JsonFieldSerializer::Serialize(*this);
}

void UserData::SaveToPrefs() const {
    auto& store = Services::Get<KeyValueStore>();
    if (Services::Find<UnwrittenCopy>()) {
        // Returning here keeps the unreadable text under SAVE_KEY, which may be its only lasting
        // copy.
        if (!store.Flush()) return;
        Services::Set<UnwrittenCopy>(nullptr);
    }
    store.Set(SAVE_KEY, ToJson());
    store.Flush();
}

}  // namespace harvelle
