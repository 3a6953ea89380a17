#pragma once

#include <string>
#include <string_view>

#include "engine/services/log.hpp"
#include "refdata/ref_base.hpp"
#include "refdata/ref_cache_map.hpp"

namespace pawtel {

// What every record class shares: its table (cacheMap, filled by the loader in file order) and
// the lookup by key. Derived names itself and its key column:
//   static constexpr std::string_view TYPE_NAME = "RefFloor";
//   static constexpr std::string_view FIRST_KEY = "FloorID";
template <class Derived>
class RefRecord : public RefBase {
  public:
    static inline RefCacheMap<int, Derived> cacheMap;

    // The record stored under key; nullptr, after logging "error <class> key:<key>", when none is.
    static const Derived* GetRef(int key) {
        const Derived* record = cacheMap.Find(key);
        if (record == nullptr) {
            Log::ErrorF("error {} key:{}", Derived::TYPE_NAME, key);
        }
        return record;
    }

    std::string GetFirstKeyName() const override { return std::string(Derived::FIRST_KEY); }
    std::string_view TypeName() const override { return Derived::TYPE_NAME; }
};

}  // namespace pawtel
