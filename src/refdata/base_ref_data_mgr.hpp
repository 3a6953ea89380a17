#pragma once

#include <cstdint>

#include "core/singleton.hpp"
#include "engine/routines/routine.hpp"
#include "refdata/d2_table_mgr.hpp"
#include "refdata/local_asset_mgr.hpp"

namespace pawtel {

// Loads typed tables from their resources "refdata/<short name>".
template <class T>
class BaseRefDataMgr : public Singleton<T> {
  public:
    // Table loads started and not yet finished.
    static inline int32_t pendings = 0;

    // Refills the table from its resource at once. A missing resource leaves it empty.
    template <class K, class V>
    static void LoadGeneric(RefCacheMap<K, V>& table) {
        ++pendings;
        table.clear();
        LocalAssetMgr::Instance().Load_RefData(
            D2TableMgr::ShortName(V::TYPE_NAME), [&table](const TextAsset* text) {
                if (D2TableMgr::LoadByTable(table, D2TableMgr::LoadTable(text, 2, 3))) {
                    --pendings;
                }
            });
    }

    // LoadGeneric as a routine: the resource answers at once, so the table is complete before the
    // routine first waits; it ends once no load of this manager is pending.
    template <class K, class V>
    static Routine Co_LoadGeneric(RefCacheMap<K, V>& table) {
        LoadGeneric(table);
        while (pendings > 0) {
            co_await WaitFrames{1};
        }
    }
};

}  // namespace pawtel
