#pragma once

#include <vector>

namespace pawtel {

class Animator;
class FacilityView;
class GameObject;
class ParticleEmitter;

// One seat of a facility; a dog view holds it while it exists.
class DogPoint {
  public:
    DogPoint(GameObject* point, FacilityView* facility);
    void SetUse(bool use) { IsUsing = use; }
    bool CheckCanSetDog() const { return !IsUsing; }
    void PlayParticle();
    FacilityView* GetFacility() const { return facilityView; }

    bool IsUsing = false;
    GameObject* ItemGO;
    ParticleEmitter* particle;
    FacilityView* facilityView;
};

// One facility slot of a room with its seats. Its animation runs once every seat is taken.
class FacilityView {
  public:
    explicit FacilityView(GameObject* slot);
    DogPoint* CheckCanSetDog();
    bool CheckCanPlay() const;
    void PlayAnim(bool isPlay);
    const std::vector<DogPoint>& DogPoints() const { return dogPointList; }

    GameObject* ItemGO;
    Animator* anim;
    std::vector<DogPoint> dogPointList;

  private:
    void InitDogPoint();
};

}  // namespace pawtel
