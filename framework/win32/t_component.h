// A component has a name and owns the components made for it, which go when it goes.
#pragma once

#include <memory>
#include <vector>

#include "framework/common/basic_types.h"

class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* owner) : owner_(owner) {}
  // The owned components are destroyed in the reverse order of their making.
  ~TComponent() override;

  TComponent* Owner() const { return owner_; }
  const String& Name() const { return name_; }
  void SetName(String name) { name_ = std::move(name); }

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
  TComponent* owner_;
  String name_;
  std::vector<std::unique_ptr<TComponent>> components_;
};
