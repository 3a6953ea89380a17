#pragma once

namespace pawtel {

// What a component type reads once from a scene template's fields and shares, unchanged, with
// every copy built from that template.
class SharedConfig {
  public:
    virtual ~SharedConfig() = default;
};

}  // namespace pawtel
