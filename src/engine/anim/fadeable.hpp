#pragma once

namespace pawtel {

// Anything whose opacity a fade tween can drive (images, texts, canvas groups). Alpha is 0..1.
class Fadeable {
  public:
    virtual ~Fadeable() = default;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace pawtel
