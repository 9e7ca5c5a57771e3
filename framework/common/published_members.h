// What a form class publishes to its stored description: the fields that receive its controls
// and the methods that its events are bound to, each found by name while the form is built.
#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>

#include "framework/common/basic_types.h"

class TForm;

struct PublishedMember {
  enum class Kind { kField, kMethod };
  Kind kind;
  std::string_view name;
  // A field: the class of control it holds, and how a control is stored in it; false when the
  // control is not of that class.
  std::string_view field_class;
  bool (*store)(TForm& form, TObject& control);
  // A method of the event type TNotifyEvent, as an event calls it; null for a method of any
  // other type, which no event can call.
  void (*notify)(TForm& form, TObject* sender);
};

namespace published_detail {

template <class Member>
struct FieldOf;
template <class Form, class Control>
struct FieldOf<Control * Form::*> {
  using FormClass = Form;
  using ControlClass = Control;
};

template <class Method>
struct MethodOf;
template <class Form, class Result, class... Arguments>
struct MethodOf<Result (Form::*)(Arguments...)> {
  using FormClass = Form;
  static constexpr bool kNotifyEvent =
      std::is_void_v<Result> && std::is_same_v<std::tuple<Arguments...>, std::tuple<TObject*>>;
};

}  // namespace published_detail

// A published field, such as PublishedField<&TForm1::Label1>("Label1").
template <auto member>
constexpr PublishedMember PublishedField(std::string_view name) {
  using Field = published_detail::FieldOf<decltype(member)>;
  using Form = typename Field::FormClass;
  using Control = typename Field::ControlClass;
  static_assert(std::is_base_of_v<TForm, Form>, "a published field belongs to a form class");
  return {PublishedMember::Kind::kField, name, Control::kClassName,
          [](TForm& form, TObject& control) {
            auto* typed = dynamic_cast<Control*>(&control);
            if (!typed) return false;
            static_cast<Form&>(form).*member = typed;
            return true;
          },
          nullptr};
}

// A published method, such as PublishedMethod<&TForm1::Button1Click>("Button1Click").
template <auto method>
constexpr PublishedMember PublishedMethod(std::string_view name) {
  using Method = published_detail::MethodOf<decltype(method)>;
  using Form = typename Method::FormClass;
  static_assert(std::is_base_of_v<TForm, Form>, "a published method belongs to a form class");
  if constexpr (Method::kNotifyEvent) {
    return {PublishedMember::Kind::kMethod, name, {}, nullptr, [](TForm& form, TObject* sender) {
              (static_cast<Form&>(form).*method)(sender);
            }};
  } else {
    return {PublishedMember::Kind::kMethod, name, {}, nullptr, nullptr};
  }
}
