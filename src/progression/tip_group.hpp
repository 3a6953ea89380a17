#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "refdata/enum_traits.hpp"

namespace pawtel {

enum class TipType : int32_t {
    Guide = 0,
    News = 1,
    Gift = 2,
};

template <>
struct EnumTraits<TipType> {
    static constexpr std::string_view NAME = "TipType";
    static constexpr std::array<EnumEntry<TipType>, 3> VALUES{{
        {"Guide", TipType::Guide},
        {"News", TipType::News},
        {"Gift", TipType::Gift},
    }};
};

// One tip: waiting in its group, then on show as a HUD button, then in its window, then handed
// back to its group when the window closes.
class TipInfo {
  public:
    explicit TipInfo(TipType type) : tipType(type) {}
    virtual ~TipInfo() = default;
    TipInfo(const TipInfo&) = delete;
    TipInfo& operator=(const TipInfo&) = delete;

    virtual void Init() {}
    virtual void Use() { canUse = false; }
    virtual void Recycle() { canUse = true; }
    virtual void m_Update(float) {}
    virtual std::string_view GetIconStr(bool, int) const { return "tip!03"; }

    TipType tipType;
    bool canUse = true;
};

// A family of tips run by one timer: how many of them are on show, and when the next one comes.
class TipGroup {
  public:
    virtual ~TipGroup() = default;

    virtual void Init() {
        InitDic();
        InitMsg();
    }
    virtual void Clear() {}
    virtual void InitMsg() {}
    virtual void ClearMsg() {}
    virtual void InitDic() = 0;
    virtual void m_Update(float dt) = 0;
    // Among the tips that can be used, one uniformly at random: used and shown.
    virtual void RandomTip();
    // Never below 0: a tip handed back twice must not open a place that was never taken.
    virtual void ChangeShowCount(int count);

    const std::vector<std::unique_ptr<TipInfo>>& infoList() const { return infoList_; }

    // Puts the tip on show (ShowTip).
    static void Show(TipInfo* tip);

    int curShowCount = 0;
    int maxShowCount = 2;

  protected:
    std::vector<std::unique_ptr<TipInfo>> infoList_;
};

}  // namespace pawtel
