#pragma once

#include <string_view>

#include "core/singleton.hpp"

namespace pawtel {

// Keeps the windows that show other systems' state in step with it, once per frame: the
// advertisement card while the ad service shows an advertisement, the rating dialog while the
// rating prompt asks, and each tip window while the tip manager holds an opening for it (the HUD's
// tip buttons and the script commands open tips in the manager; an advertisement reward may
// close one after its window went). Made at start-up once the tips and the rating prompt are
// ready, it advances as a row of the frame order.
class ServiceWindowCtrl : public Singleton<ServiceWindowCtrl> {
  public:
    void Update();

  private:
    friend class Singleton<ServiceWindowCtrl>;
    ServiceWindowCtrl() = default;

    template <class T>
    static void Follow(bool shown);
};

}  // namespace pawtel
