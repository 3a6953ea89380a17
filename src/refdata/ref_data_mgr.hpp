#pragma once

#include "engine/routines/routine.hpp"
#include "refdata/base_ref_data_mgr.hpp"

namespace pawtel {

// Loads the sixteen reference tables at start-up, before any manager reads them.
class RefDataMgr : public BaseRefDataMgr<RefDataMgr> {
  public:
    void InitBasic() {}
    // Logs "RefDataMgr Init Start!!!", loads the tables one per resumable step through
    // CoDelegator, then logs "RefDataMgr Init End!!!".
    Routine Init();
    // The same loads at once, without frames: for tests, tools and benchmarks.
    void LoadAllNow();
    // Empties every table.
    static void ClearAll();
};

}  // namespace pawtel
