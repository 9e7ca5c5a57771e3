/*
 * Turns a form's XML text into a FormDescription in a single forward pass, by recursive descent:
 * ReadDocument takes the top-level parts in whatever order they come, and the form, its controls,
 * their settings and the values are read by ever smaller functions. They share one current node,
 * which each step overwrites, so a name or attribute needed later is copied before reading on.
 * Each function must stop exactly on its element's end, because its caller takes the next end it
 * meets for its own. Whatever is refused leaves through Fail as an EReadError.
 */
#include "framework/common/form_description_reader.h"

#include <charconv>
#include <string_view>
#include <system_error>

#include "framework/common/form_description.h"
#include "framework/common/xml_reader.h"

// The header only declares this destructor; code that throws or destroys an EReadError links
// against this definition.
EReadError::~EReadError() = default;

namespace {

// Being [[noreturn]], it lets ReadValue, Attribute and ReadText end in a call to it without
// returning a value. `what` is a clause without a full stop, which is added here.
[[noreturn]] void Fail(std::string_view what) {
  throw EReadError("The form description cannot be read: " + String(what) + ".");
}

// Walks the document one element at a time; each function is called on a start element and
// returns after reading its end.
class DesignerFormReader {
 public:
  explicit DesignerFormReader(XmlReader& reader) : reader_(reader) {}

  FormDescription ReadDocument() {
    if (!NextStart() || node_.name != "ui") Fail("it has no <ui> element");
    FormDescription form;
    // Tracked apart from the form's contents, since a form with no settings and no controls is
    // still a form.
    bool has_form = false;
    while (NextChildStart()) {
      if (node_.name == "class") {
        form.class_name = ReadText();
      } else if (node_.name == "widget") {
        if (has_form) Fail("it describes more than one form");
        has_form = true;
        ReadForm(form);
      } else if (node_.name == "tabstops") {
        while (NextChildStart()) {
          if (node_.name != "tabstop") Fail("<tabstops> holds a <" + node_.name + ">");
          form.tab_order.push_back(ReadText());
        }
      } else if (node_.name == "connections") {
        // An empty <connections> passes: NextChildStart then meets its end and returns false,
        // which also consumes the element.
        if (NextChildStart()) Fail("it connects signals; events are bound by their On settings");
      } else if (node_.name == "customwidgets" || node_.name == "resources") {
        SkipElement();  // what Designer needs to show the controls; the framework knows them
      } else {
        Fail("it holds a <" + node_.name + "> element");
      }
    }
    // Checked only after the whole <ui> is read, because the class and the form may come in either
    // order.
    if (!has_form) Fail("it describes no form");
    if (form.class_name.empty()) Fail("it names no form class");
    return form;
  }

 private:
  void ReadForm(FormDescription& form) {
    form.name = Attribute("name");
    while (NextChildStart()) {
      if (node_.name == "property") {
        form.settings.push_back(ReadProperty(form.name));
      } else if (node_.name == "widget") {
        form.controls.push_back(ReadControl());
      } else {
        Fail("the form " + form.name + " holds a <" + node_.name + ">");
      }
    }
  }

  // The braces evaluate left to right, and both attributes are copied before the loop moves the
  // shared node on to the first property. Only properties may follow, so a control nested in
  // another is refused here.
  ControlDescription ReadControl() {
    ControlDescription control{Attribute("class"), Attribute("name"), {}};
    while (NextChildStart()) {
      if (node_.name != "property") {
        Fail("the control " + control.name + " holds a <" + node_.name + ">");
      }
      control.settings.push_back(ReadProperty(control.name));
    }
    return control;
  }

  StoredSetting ReadProperty(const String& owner) {
    StoredSetting setting{Attribute("name"), {}};
    if (!NextChildStart()) Fail("the setting " + setting.name + " of " + owner + " has no value");
    setting.value = ReadValue(owner, setting.name);
    // ReadValue has consumed the value's own end, so the next thing should be the property's end.
    // This call both consumes that end and catches a second value.
    if (NextChildStart()) Fail("the setting " + setting.name + " of " + owner + " has two values");
    return setting;
  }

  StoredValue ReadValue(const String& owner, const String& setting) {
    const String kind = node_.name;
    if (kind == "number") return ReadNumber();
    if (kind == "bool") return ReadBool();
    // Enumerations and sets stay plain text here; their names are given a meaning where the
    // setting is applied, as StoredGridOptions does for a grid's options.
    if (kind == "string" || kind == "enum" || kind == "set") return ReadText();
    if (kind == "cstring") return ControlName{ReadText()};
    if (kind == "rect") return ReadRect();
    if (kind == "font") return ReadFont();
    Fail("the setting " + setting + " of " + owner + " holds a <" + kind +
         "> value, which the framework does not read");
  }

  std::int32_t ReadNumber() {
    const String text = ReadText();
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number that fits 32 bits: "12px" stops before the end, " 12"
    // fails on its leading space, and "2147483648" is out of range.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
      Fail("\"" + text + "\" is not a number");
    }
    return value;
  }

  bool ReadBool() {
    const String text = ReadText();
    if (text != "true" && text != "false") Fail("\"" + text + "\" is not true or false");
    return text == "true";
  }

  StoredRect ReadRect() {
    StoredRect rect;
    while (NextChildStart()) {
      // Copied because ReadNumber moves the shared node to the part's end. A part left out stays
      // 0, and a part given twice keeps its last value.
      const String part = node_.name;
      const std::int32_t value = ReadNumber();
      if (part == "x") {
        rect.left = value;
      } else if (part == "y") {
        rect.top = value;
      } else if (part == "width") {
        rect.width = value;
      } else if (part == "height") {
        rect.height = value;
      } else {
        Fail("a <rect> holds a <" + part + ">");
      }
    }
    return rect;
  }

  StoredFont ReadFont() {
    StoredFont font;
    while (NextChildStart()) {
      // A part that is absent stays nullopt, which differs from a stored false: only the absent
      // one is left to the parent.
      const String part = node_.name;
      if (part == "family") {
        font.family = ReadText();
      } else if (part == "pointsize") {
        font.point_size = ReadNumber();
      } else if (part == "bold") {
        font.bold = ReadBool();
      } else if (part == "italic") {
        font.italic = ReadBool();
      } else {
        Fail("a <font> holds a <" + part + ">, which the framework does not read");
      }
    }
    return font;
  }

  // Returns a copy, so the result outlasts the next step of the reader. An attribute that is
  // present but empty is accepted.
  String Attribute(std::string_view name) const {
    for (const auto& [key, value] : node_.attributes) {
      if (key == name) return value;
    }
    Fail("a <" + node_.name + "> has no " + String(name) + " attribute");
  }

  // The text of the current element, which holds no element of its own.
  String ReadText() {
    const String element = node_.name;
    String text;
    // Text may arrive in several pieces, which are joined unchanged, blanks included. An element
    // without text gives the empty string.
    while (Next()) {
      if (node_.kind == XmlNode::Kind::kEndElement) return text;
      if (node_.kind == XmlNode::Kind::kStartElement) Fail("a <" + element + "> holds elements");
      text += node_.text;
    }
    Fail("it ends inside a <" + element + ">");
  }

  void SkipElement() {
    // Starts at 1 for the element whose start is already read. For <a><b></b></a> the depth goes
    // 1, 2, 1, 0, and the loop stops on </a>.
    int depth = 1;
    while (depth > 0 && Next()) {
      if (node_.kind == XmlNode::Kind::kStartElement) ++depth;
      if (node_.kind == XmlNode::Kind::kEndElement) --depth;
    }
  }

  // Moves to the next child element of the current element: true on its start, false on the
  // current element's end. Text between elements is ignored.
  bool NextChildStart() {
    while (Next()) {
      if (node_.kind == XmlNode::Kind::kStartElement) return true;
      if (node_.kind == XmlNode::Kind::kEndElement) return false;
    }
    Fail("it ends inside an element");
  }

  bool NextStart() {
    while (Next()) {
      if (node_.kind == XmlNode::Kind::kStartElement) return true;
    }
    return false;
  }

  bool Next() { return reader_.Next(node_); }

  XmlReader& reader_;
  XmlNode node_;
};

}  // namespace

FormDescription ReadFormDescription(std::string_view document) {
  XmlReader reader(document);
  return DesignerFormReader(reader).ReadDocument();
}
