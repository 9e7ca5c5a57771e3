// Builds a form from its stored description: the form's own settings, then each control in the
// stored order with its settings, each control stored in the published field of its name, each
// event bound to the published method of the name it gives, and the tab order.
#pragma once

#include <concepts>
#include <span>
#include <string_view>

#include "framework/common/basic_types.h"
#include "framework/common/form_description.h"
#include "framework/common/published_members.h"

// Throws EReadError, naming what it refuses, for a control class, setting or event that the
// framework does not know, a value a setting cannot take, a control without a published field or
// a published field without a control, a field of another class than its control, a method that
// is missing or is not a TNotifyEvent, or a name that no control has.
template <std::derived_from<TObject> Form>
void BuildForm(Form& form, const FormDescription& description,
               std::span<const PublishedMember> published);

// Reads the description stored in the program as the raw-data resource `resource` (a form
// class's name in capitals, such as "TFORM1") and builds `form` from it.
template <std::derived_from<TObject> Form>
void LoadForm(Form& form, std::string_view resource, std::span<const PublishedMember> published);

// Below the platforms a form is known only by name; the caller, who knows the form's class, hands
// it over both as the form and as the object that it is.
namespace form_builder_detail {
void BuildForm(TForm& form, TObject& form_object, const FormDescription& description,
               std::span<const PublishedMember> published);
void LoadForm(TForm& form, TObject& form_object, std::string_view resource,
              std::span<const PublishedMember> published);
}  // namespace form_builder_detail

template <std::derived_from<TObject> Form>
void BuildForm(Form& form, const FormDescription& description,
               std::span<const PublishedMember> published) {
  form_builder_detail::BuildForm(form, form, description, published);
}

template <std::derived_from<TObject> Form>
void LoadForm(Form& form, std::string_view resource, std::span<const PublishedMember> published) {
  form_builder_detail::LoadForm(form, form, resource, published);
}
