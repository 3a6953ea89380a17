#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>

#include "engine/scene/shared_config.hpp"

namespace pawtel {

class GameObject;

// A behaviour attached to a scene object. Awake runs when it is added, Start before its first
// Update; Update runs once per frame while the component is enabled and its object is active.
// OnEnable runs before the first Update after each time it comes to life: created active,
// its object (or one above) activated, or itself enabled again (only for a component that takes
// frames, one with an Update or a Start still to run).
class Component {
  public:
    virtual ~Component() = default;
    virtual void Awake() {}
    virtual void Start() {}
    virtual void OnEnable() {}
    virtual void Update() {}
    // Takes the fields a scene template gives the component (its JSON object, "type" included);
    // runs after Awake, before the template's children are built.
    virtual void Configure(const nlohmann::json&) {}
    // Configure for a copy of a template, given the template's slot for this component: empty for
    // the first copy, which may fill it for the copies after it. Components that share nothing
    // take their fields as Configure does.
    virtual void ConfigureShared(const nlohmann::json& fields, std::shared_ptr<const SharedConfig>&) {
        Configure(fields);
    }

    GameObject* gameObject() const { return owner_; }
    bool IsEnabled() const { return enabled_; }
    // Joins or leaves the scene's update list at once; a component enabled during the frame's
    // updates waits for the next frame.
    void SetEnabled(bool enabled);

  private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
    // On the scene's update list: enabled, on a live active object, and with a Start still to run
    // or an Update of its own.
    bool listed_ = false;
    // Whether the component's type has its own Update and its own Start. One with neither never
    // joins the update list (most interface and drawing components only hold data), and one with
    // a Start alone leaves it once started, so a frame calls nothing that does nothing.
    bool ownUpdate_ = true;
    bool ownStart_ = true;
    // Listed again since its last update: OnEnable is due.
    bool enableDue_ = false;
};

}  // namespace pawtel
