/*
 * Builds a form from its stored description: settings are applied, events are bound to the form
 * class's published methods, and each control is created and put into the published field of the
 * same name. Builder works in passes over one map of controls by name, because references and the
 * tab order may name controls that are created later. The platform's part is reached through
 * form_builder_platform, and its refusals become an EReadError whose text names the form and what
 * did not fit. LoadForm reads the description from a resource and hands it to BuildForm.
 */
#include "framework/common/form_builder.h"

#include <map>
#include <utility>
#include <vector>

#include "framework/common/form_builder_platform.h"

namespace {

// Events are the settings whose names begin with "On" and a capital, as OnClick does.
bool IsEvent(const StoredSetting& setting) {
  const String& name = setting.name;
  // The length test comes first so that name[2] exists. OnClick with a text value passes; Only
  // fails on its third letter, and an On name with another kind of value is applied as a plain
  // setting.
  return name.size() > 2 && name.starts_with("On") && name[2] >= 'A' && name[2] <= 'Z' &&
         std::holds_alternative<String>(setting.value);
}

const PublishedMember* FindPublished(std::span<const PublishedMember> published,
                                     PublishedMember::Kind kind, std::string_view name) {
  for (const PublishedMember& member : published) {
    if (member.kind == kind && member.name == name) return &member;
  }
  return nullptr;
}

class Builder {
 public:
  Builder(TForm& form, TObject& form_object, const FormDescription& description,
          std::span<const PublishedMember> published)
      : form_(form), form_object_(form_object), description_(description), published_(published) {}

  // Create queues the references that Refer works off, so the control loop has to finish before
  // it; unfilled fields are told by the names missing from the same map.
  void Build() {
    form_builder_platform::SetName(form_object_, description_.name);
    for (const StoredSetting& setting : description_.settings) {
      Apply(form_object_, description_.name, description_.class_name, setting);
    }
    for (const ControlDescription& control : description_.controls) Create(control);
    for (const auto& [control, setting] : references_) Refer(*control, *setting);
    SetTabOrder();
    form_builder_platform::FinishLoading(form_);
    RefuseFieldsWithoutControls();
  }

 private:
  struct Made {
    TObject* control;
    const ControlDescription* description;
  };

  void Create(const ControlDescription& description) {
    // Refused before anything is created, since a second emplace would keep the first entry and
    // later lookups would find the wrong control.
    if (controls_.contains(description.name)) Fail("has two controls named " + description.name);
    TObject* control = form_builder_platform::CreateControl(form_, description.class_name);
    if (!control) {
      Fail("has the control " + description.name + " of the class " + description.class_name +
           ", which the framework does not have");
    }
    form_builder_platform::SetName(*control, description.name);
    controls_.emplace(description.name, Made{control, &description});
    for (const StoredSetting& setting : description.settings) {
      if (std::holds_alternative<ControlName>(setting.value)) {
        references_.emplace_back(&description, &setting);  // the control named may come later
      } else {
        Apply(*control, description.name, description.class_name, setting);
      }
    }
    Store(*control, description);
  }

  void Apply(TObject& component, const String& name, const String& class_name,
             const StoredSetting& setting) {
    if (IsEvent(setting)) {
      Bind(component, name, class_name, setting);
      return;
    }
    Check(form_builder_platform::ApplySetting(component, setting), name, class_name, setting.name);
  }

  void Check(SettingResult result, const String& name, const String& class_name,
             const String& setting) {
    if (result == SettingResult::kUnknownSetting) {
      Fail("sets " + setting + " of " + name + ", but a " + class_name + " has no setting " +
           setting);
    }
    if (result == SettingResult::kUnfitValue) {
      Fail("gives " + setting + " of " + name + " a value that a " + class_name + " cannot take");
    }
  }

  // An event calls a published method of the event type TNotifyEvent, found by name.
  void Bind(TObject& component, const String& name, const String& class_name,
            const StoredSetting& setting) {
    const String& method_name = std::get<String>(setting.value);
    const PublishedMember* method =
        FindPublished(published_, PublishedMember::Kind::kMethod, method_name);
    if (!method) {
      Fail("binds " + setting.name + " of " + name + " to " + method_name + ", but " +
           description_.class_name + " publishes no method " + method_name);
    }
    if (!method->notify) {
      Fail("binds " + setting.name + " of " + name + " to " + method_name + ", but " +
           description_.class_name + "." + method_name + " is not a TNotifyEvent, " + method_name +
           "(TObject* Sender)");
    }
    // The handler captures the form and the function pointer, not the Builder, which is gone when
    // BuildForm returns while the handler may be called much later. The form has to be alive
    // whenever the event is raised.
    TForm& form = form_;
    auto* notify = method->notify;
    if (!form_builder_platform::SetEvent(
            component, setting.name, [&form, notify](TObject* sender) { notify(form, sender); })) {
      Fail("binds " + setting.name + " of " + name + ", but a " + class_name + " has no event " +
           setting.name);
    }
  }

  void Store(TObject& control, const ControlDescription& description) {
    const PublishedMember* field =
        FindPublished(published_, PublishedMember::Kind::kField, description.name);
    if (!field) {
      Fail("has the control " + description.name + ", but " + description_.class_name +
           " publishes no field " + description.name + " to hold it");
    }
    // The type check happens in store: false means that the control does not fit the field's
    // class, and the build stops with both classes named.
    if (!field->store(form_, control)) {
      Fail("makes " + description.name + " a " + description.class_name + ", but the field " +
           description_.class_name + "." + description.name + " holds a " +
           String(field->field_class));
    }
  }

  // A published field that no control fills would stay null for the form's code to use.
  void RefuseFieldsWithoutControls() const {
    for (const PublishedMember& member : published_) {
      // Methods are passed over, as are fields whose name is in the map: Create has stored a
      // control in each of those or thrown.
      if (member.kind != PublishedMember::Kind::kField || controls_.contains(member.name)) continue;
      Fail("has no control " + String(member.name) + ", but " + description_.class_name +
           " publishes the field " + String(member.name) + " for one");
    }
  }

  void Refer(const ControlDescription& description, const StoredSetting& setting) {
    // This lookup cannot miss, since Create enters a control in the map before queuing its
    // references.
    const Made& self = controls_.at(description.name);
    const String& referenced = std::get<ControlName>(setting.value).name;
    const Made& target = Find(referenced, "as the " + setting.name + " of " + description.name);
    Check(form_builder_platform::ApplyReference(*self.control, setting.name, *target.control),
          description.name, description.class_name, setting.name);
  }

  void SetTabOrder() {
    std::vector<TObject*> order;
    for (const String& name : description_.tab_order) {
      // The list is complete before the platform sees it, so an unknown name throws with no tab
      // order set.
      order.push_back(Find(name, "in the tab order").control);
    }
    form_builder_platform::SetTabOrder(order);
  }

  // `where` finishes the message: a missing Label1 gives "names Label1 in the tab order, but has
  // no control of that name".
  const Made& Find(const String& name, const String& where) {
    const auto found = controls_.find(name);
    if (found == controls_.end())
      Fail("names " + name + " " + where + ", but has no control of that name");
    return found->second;
  }

  [[noreturn]] void Fail(const String& what) const {
    throw EReadError("The description of " + description_.name + " (" + description_.class_name +
                     ") " + what + ".");
  }

  TForm& form_;
  TObject& form_object_;  // the same form, as the object that its settings go to
  // Held by reference, and controls_ and references_ point into it, so it has to outlive Build.
  const FormDescription& description_;
  std::span<const PublishedMember> published_;
  // The transparent comparison lets a name of another string type be looked up without building a
  // String first.
  std::map<String, Made, std::less<>> controls_;
  std::vector<std::pair<const ControlDescription*, const StoredSetting*>> references_;
};

}  // namespace

namespace form_builder_detail {

void BuildForm(TForm& form, TObject& form_object, const FormDescription& description,
               std::span<const PublishedMember> published) {
  Builder(form, form_object, description, published).Build();
}

void LoadForm(TForm& form, TObject& form_object, std::string_view resource,
              std::span<const PublishedMember> published) {
  // A description returned as a temporary lasts until BuildForm returns, which covers the
  // Builder's pointers into it.
  BuildForm(form, form_object, form_builder_platform::ReadFormResource(resource), published);
}

}  // namespace form_builder_detail
