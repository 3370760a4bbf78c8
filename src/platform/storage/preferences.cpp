#include "platform/storage/preferences.h"

#include <chrono>
#include <limits>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/log.h"
#include "platform/systems.h"

namespace lanternfall {

using Json = nlohmann::json;
using Copy = PreferenceStorage::Copy;

struct PreferenceStore::Values {
    Json Object = Json::object();

    std::string Text() const { return Object.dump(1, ' ', false, Json::error_handler_t::replace) + "\n"; }
};

namespace {

constexpr float kRetrySeconds = 2;
/// Between two reads of a copy that does not parse.
constexpr auto kReadPause = std::chrono::milliseconds(50);
/// A copy is damaged once this many reads in a row find it the same: a quarter of a second, far longer than a
/// program takes to write a saved game of a few kilobytes, even on a busy machine.
constexpr int kReadsThatAgree = 6;
/// A copy that has not stood still by then is left as it is.
constexpr int kReadsOfAChangingCopy = 40;
/// Writing is recursive, so a text nested without end would overflow the stack.
constexpr int kDeepestNesting = 8;

std::optional<Json> ParseObject(const std::string& text) {
    bool tooDeep = false;
    const auto checkDepth = [&](int depth, Json::parse_event_t, const Json&) {
        tooDeep |= depth > kDeepestNesting;
        return !tooDeep;
    };
    Json parsed = Json::parse(text, checkDepth, false);
    if (tooDeep || !parsed.is_object()) return {};
    return parsed;
}

const Json* Find(std::string_view key) {
    const Json& object = Systems::Current().Preferences.Read().Object;
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

void Store(std::string_view key, Json value) {
    const Json* old = Find(key);
    if (old && *old == value && old->is_number_float() == value.is_number_float()) return;
    Systems::Current().Preferences.Change().Object[std::string(key)] = std::move(value);
}

}  // namespace

PreferenceStore::PreferenceStore(std::unique_ptr<PreferenceStorage> storage)
    : storage_(std::move(storage)), values_(std::make_unique<Values>()) {
    if (!storage_ || Load(Copy::Main)) return;
    const bool fromBackup = Load(Copy::Backup);
    if (!unreadable_.empty()) {
        LeaveUnread(fromBackup);
    } else if (fromBackup) {
        Log::Warning("continuing from the backup " + storage_->Describe(Copy::Backup));
        changed_ = true;
    }
}

PreferenceStore::~PreferenceStore() = default;

// A copy that another program writes in place, as a copy over it does, reads empty or short for a moment.
// Moving it aside then would lose a whole game, so it is damaged only when later reads find the same bytes in
// a copy that nobody wrote meanwhile.
bool PreferenceStore::Load(Copy copy) {
    std::optional<PreferenceStorage::Contents> last;
    for (int read = 0, alike = 0; read < kReadsOfAChangingCopy; ++read) {
        if (last) std::this_thread::sleep_for(kReadPause);
        PreferenceStorage::Contents contents = storage_->Read(copy);
        if (contents.Unreadable) unreadable_.push_back(*contents.Unreadable);
        if (!contents.Text) return false;
        if (std::optional<Json> object = ParseObject(*contents.Text)) {
            values_->Object = std::move(*object);
            return true;
        }
        const bool same = last && last->Text == contents.Text && last->Stamp == contents.Stamp;
        alike = same ? alike + 1 : 1;
        // A storage that cannot tell one write from another, as a page's, is not written behind the game's
        // back.
        if (alike == kReadsThatAgree || contents.Stamp.empty()) {
            SetAsideDamaged(copy);
            return false;
        }
        last = std::move(contents);
    }
    // Whatever keeps writing it may yet leave a whole game there, which a save would replace.
    unreadable_.push_back(storage_->Describe(copy) + ": it changed at each of " +
                          std::to_string(kReadsOfAChangingCopy) + " reads");
    return false;
}

void PreferenceStore::SetAsideDamaged(Copy copy) {
    const bool moved = storage_->SetAside(copy);
    if (!moved) inTheWay_.push_back(copy);
    Log::Warning("the saved game " + storage_->Describe(copy) + " is damaged; it " +
                 (moved ? "was moved aside" : "is left as it is"));
}

// Any save would replace the game that could not be read, or drop it as the backup; the player would then
// have lost it to a fresh game by the time the permission is mended.
void PreferenceStore::LeaveUnread(bool fromBackup) {
    std::string reasons;
    for (const std::string& reason : unreadable_) reasons += (reasons.empty() ? "" : "; ") + reason;
    const std::string from = fromBackup ? "the backup " + storage_->Describe(Copy::Backup) : "the start";
    Log::Warning("cannot read the saved game (" + reasons +
                 "), so it is left as it is, and this run plays on from " + from + " without saving");
    storage_.reset();
    unreadable_.clear();
}

PreferenceStore::Values& PreferenceStore::Change() {
    changed_ = true;
    return *values_;
}

void PreferenceStore::EndFrame(float unscaledDelta) {
    untilRetry_ = std::max(0.0f, untilRetry_ - unscaledDelta);
    if (untilRetry_ <= 0) Flush();
}

void PreferenceStore::Flush() {
    if (!changed_ || !storage_) return;
    const std::optional<std::string> failure = Save();
    if (failure && !failing_) Log::Warning("cannot save the game, and will keep trying: " + *failure);
    changed_ = failing_ = failure.has_value();
    untilRetry_ = failing_ ? kRetrySeconds : 0;
}

std::optional<std::string> PreferenceStore::Save() {
    std::erase_if(inTheWay_, [this](Copy copy) { return storage_->SetAside(copy); });
    if (!inTheWay_.empty()) return "the damaged " + storage_->Describe(inTheWay_.front()) + " is in the way";
    return storage_->Write(values_->Text());
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json* value = Find(key);
    if (!value || !value->is_number_integer()) return fallback;
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(value->get<double>(), Limits::min(), Limits::max()));
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Json* value = Find(key);
    const bool fits =
        value && value->is_number() && std::abs(value->get<double>()) <= std::numeric_limits<float>::max();
    return fits ? value->get<float>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Store(key, value); }

void Preferences::SetFloat(std::string_view key, float value) {
    Store(key, std::isfinite(value) ? value : 0.0f);
}

void Preferences::SetString(std::string_view key, std::string_view value) { Store(key, std::string(value)); }

bool Preferences::Has(std::string_view key) { return Find(key) != nullptr; }

std::string Preferences::Text() { return Systems::Current().Preferences.Read().Text(); }

}  // namespace lanternfall
