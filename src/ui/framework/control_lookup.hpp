#pragma once

#include <string_view>

namespace pawtel {

class GameObject;

// While a window builds its controls (its InitCtrl and the panels that InitCtrl makes), a control
// it looks up and its template lacks is a fault of the template or of the code, which would leave
// a blank text or a dead button: FindControl and FindObject report it here and it is logged as
// "WINDOW: missing control PATH", the path from the window down. Outside that time a lookup that
// finds nothing is the caller's own business.
class ControlLookup {
  public:
    explicit ControlLookup(std::string_view windowName);
    ~ControlLookup();
    ControlLookup(const ControlLookup&) = delete;
    ControlLookup& operator=(const ControlLookup&) = delete;

    // Logs the missing control when a window is building its controls; what = "" for an object
    // that is not there, else the component the object lacks.
    static void Missing(const GameObject& root, std::string_view path, std::string_view what);

  private:
    std::string_view outer_;
};

}  // namespace pawtel
