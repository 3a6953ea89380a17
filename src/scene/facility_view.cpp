/*
 * Tracks which seats of a facility are taken and lets its animation run only when none is free.
 * Seats are collected once at construction, and dog views mark them through SetUse.
 */
#include "scene/facility_view.hpp"

#include "engine/anim/animator.hpp"
#include "engine/fx/particle_emitter.hpp"
#include "engine/scene/game_object.hpp"

namespace pawtel {

DogPoint::DogPoint(GameObject* point, FacilityView* facility)
    : ItemGO(point), particle(point->GetComponentInChildren<ParticleEmitter>()), facilityView(facility) {}

void DogPoint::PlayParticle() {
    if (particle != nullptr && !particle->IsPlaying()) {
        particle->Play();
    }
}

FacilityView::FacilityView(GameObject* slot) : ItemGO(slot), anim(slot->GetComponentInChildren<Animator>()) {
    // Passing false stops the animation without consulting the seats, so this may run before the
    // list is filled.
    PlayAnim(false);
    InitDogPoint();
}

void FacilityView::InitDogPoint() {
    GameObject* placed = ItemGO->ChildAt(0);
    if (placed == nullptr) {
        return;
    }
    // Dog views hold seats by address: the list is filled once, here, and never grows after.
    for (const auto& child : placed->Children()) {
        if (child->Name().find("DogPos") != std::string::npos) {
            dogPointList.emplace_back(child.get(), this);
        }
    }
}

// Returns the first free seat without reserving it; until SetUse(true) is called, another call
// returns the same one.
DogPoint* FacilityView::CheckCanSetDog() {
    for (DogPoint& point : dogPointList) {
        if (point.CheckCanSetDog()) {
            return &point;
        }
    }
    return nullptr;
}

bool FacilityView::CheckCanPlay() const {
    for (const DogPoint& point : dogPointList) {
        if (!point.IsUsing) {
            return false;
        }
    }
    return true;
}

void FacilityView::PlayAnim(bool isPlay) {
    if (anim == nullptr || anim->IsEnabled() == isPlay) {
        return;
    }
    // A request to play with a free seat left keeps the animator off, so each arriving dog can
    // simply ask again.
    anim->SetEnabled(isPlay && CheckCanPlay());
}

}  // namespace pawtel
