/*
 * Decides which first-minutes pointer is due and remembers in the save which ones are finished.
 * The constructor loads or creates the two flags, Current derives the pointer from the factory
 * models each time it is asked, and Done sets a flag for good. The constructor already reads the
 * factories, so their state has to be loaded before a guide is made.
 */
#include "ui/hud/starter_guide.hpp"

#include <algorithm>

#include "core/local_save.hpp"
#include "core/save_keys.hpp"
#include "model/factory_info.hpp"
#include "model/factory_mgr.hpp"
#include "model/floor_info.hpp"

namespace pawtel {
namespace {

// One unlocked hotel, or a world other than the default, is enough to count as an existing game.
bool HasPlayed() {
    const FactoryMgr& factories = FactoryMgr::Instance();
    const auto& hotels = factories.FactoryDic();
    return factories.CurWorldID() != SaveKeys::CUR_WORLD_ID_DEFAULT ||
           std::any_of(hotels.begin(), hotels.end(),
                       [](const auto& entry) { return entry.second->IsUnlock(); });
}

bool LoadDone(std::string_view key, bool hasPlayed) {
    if (!LocalSave::HasKey(key)) {
        // The first answer is stored at once and later starts read it back. Without this, a new
        // game left before its pointers were finished would look like a played one at the next
        // start and lose them.
        LocalSave::SetBool(key, hasPlayed);
    }
    return LocalSave::GetBool(key, true);
}

}  // namespace

StarterGuide::StarterGuide() {
    const bool hasPlayed = HasPlayed();
    collectDone_ = LoadDone(SaveKeys::POINTER_COLLECT_DONE, hasPlayed);
    roomDone_ = LoadDone(SaveKeys::POINTER_ROOM_DONE, hasPlayed);
}

FloorInfo* StarterGuide::FirstRoom() {
    const FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
    if (factory == nullptr || factory->Floors().empty()) {
        return nullptr;
    }
    FloorInfo* first = factory->Floors().front().get();
    // Only the first floor in the list is considered; while it is still locked there is no room to
    // point at, even if another is open.
    return first->Level() >= 1 ? first : nullptr;
}

StarterGuide::Pointer StarterGuide::Current() const {
    const FactoryMgr& factories = FactoryMgr::Instance();
    const FactoryInfo* factory = factories.GetCurrentFactory();
    if (factories.InPortal() || factory == nullptr) {
        return Pointer::None;
    }
    // Collecting is tested first, so it wins when both pointers are due. With the office empty,
    // the room pointer can show although collecting has not been done yet.
    if (!collectDone_ && factory->Coin() > 0.0) {
        return Pointer::Collect;
    }
    const FloorInfo* room = FirstRoom();
    // Exactly level 1, since a first upgrade already shows that the player found the room.
    if (!roomDone_ && room != nullptr && room->Level() == 1 && room->CanUpgrade()) {
        return Pointer::Room;
    }
    return Pointer::None;
}

bool StarterGuide::IsDone(Pointer pointer) const {
    switch (pointer) {
        case Pointer::Collect:
            return collectDone_;
        case Pointer::Room:
            return roomDone_;
        case Pointer::None:
            break;
    }
    // None has no flag and counts as done.
    return true;
}

void StarterGuide::Done(Pointer pointer) {
    // The flag is tested as well, so repeated calls do not write to the save again.
    if (pointer == Pointer::Collect && !collectDone_) {
        collectDone_ = true;
        LocalSave::SetBool(SaveKeys::POINTER_COLLECT_DONE, true);
    } else if (pointer == Pointer::Room && !roomDone_) {
        roomDone_ = true;
        LocalSave::SetBool(SaveKeys::POINTER_ROOM_DONE, true);
    }
}

void StarterGuide::Update() {
    // Spares the room lookup on every later frame once the flag is set.
    if (roomDone_) {
        return;
    }
    if (const FloorInfo* room = FirstRoom(); room != nullptr && room->Level() > 1) {
        Done(Pointer::Room);
    }
}

}  // namespace pawtel
