#pragma once

#include "core/singleton.hpp"

namespace pawtel {

// The player's grade: stored with the save and read once at start. Nothing in play changes it,
// so a save that never held one plays at grade 1.
class GradeMgr : public Singleton<GradeMgr> {
  public:
    static constexpr int DEFAULT_GRADE = 1;

    void Init();
    int Grade() const { return grade_; }

  private:
    int grade_ = DEFAULT_GRADE;
};

}  // namespace pawtel
