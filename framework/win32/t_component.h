// A component owns the components made for it, which go when it goes.
#pragma once

#include <memory>
#include <vector>

#include "framework/common/basic_types.h"

class TComponent : public TObject {
 public:
  // Made for its owner, which takes it with Adopt.
  explicit TComponent(TComponent* /*owner*/) {}
  // The owned components are destroyed in the reverse order of their making.
  ~TComponent() override;

  // Nothing looks a component up by its name: the build bound each field of a form to its control.
  void SetName(const String& /*name*/) {}

  // Takes ownership of a component made with this one as its owner.
  template <class Component>
  Component& Adopt(std::unique_ptr<Component> component) {
    Component& adopted = *component;
    components_.push_back(std::move(component));
    return adopted;
  }

 protected:
  // Destroys the owned components now, the last made first.
  void DestroyComponents();

 private:
  std::vector<std::unique_ptr<TComponent>> components_;
};
