// Small form classes and descriptions of them, for the tests of building forms from descriptions
// on either platform: one with a label and a button, one with a grid.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/common/form_description_reader.h"
#include "framework/framework.h"

class TTestForm : public TForm {
 public:
  TLabel* Label1 = nullptr;
  TButton* Button1 = nullptr;
  void Button1Click(TObject* Sender) { senders.push_back(Sender); }
  void Untyped() {}

  std::vector<TObject*> senders;
};

inline constexpr std::array kTestFormPublished{
    PublishedField<&TTestForm::Label1>("Label1"),
    PublishedField<&TTestForm::Button1>("Button1"),
    PublishedMethod<&TTestForm::Button1Click>("Button1Click"),
    PublishedMethod<&TTestForm::Untyped>("Untyped"),
};

// A description of a TTestForm holding `controls`, in Designer's vocabulary.
inline std::string TestFormDescription(const std::string& controls, const std::string& tail = "") {
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0"><class>TTestForm</class><widget class="QWidget" name="TestForm">)" +
         controls + "</widget>" + tail + "</ui>";
}

inline void BuildTestForm(TTestForm& form, const std::string& description) {
  BuildForm(form, ReadFormDescription(description), kTestFormPublished);
}

class TGridTestForm : public TForm {
 public:
  TStringGrid* StringGrid1 = nullptr;
};

inline constexpr std::array kGridTestFormPublished{
    PublishedField<&TGridTestForm::StringGrid1>("StringGrid1"),
};

inline void BuildGridTestForm(TGridTestForm& form, const std::string& description) {
  BuildForm(form, ReadFormDescription(description), kGridTestFormPublished);
}

inline const std::string kTestLabel = R"(<widget class="TLabel" name="Label1">
  <property name="text"><string>Числа:</string></property>
  <property name="buddy"><cstring>Button1</cstring></property></widget>)";
inline const std::string kTestButton = R"(<widget class="TButton" name="Button1">
  <property name="geometry"><rect><x>16</x><y>112</y><width>75</width><height>25</height></rect></property>
  <property name="OnClick" stdset="0"><string>Button1Click</string></property></widget>)";

// A grid named StringGrid1 with `settings` among its stored properties, for a TGridTestForm, and
// such settings.
inline std::string TestGrid(const std::string& settings) {
  return R"(<widget class="TStringGrid" name="StringGrid1">)" + settings + "</widget>";
}

inline std::string NumberSetting(const std::string& setting, int value) {
  return R"(<property name=")" + setting + R"(" stdset="0"><number>)" + std::to_string(value) +
         "</number></property>";
}

inline std::string OptionsSetting(const std::string& names) {
  return R"(<property name="Options" stdset="0"><string notr="true">)" + names +
         "</string></property>";
}
