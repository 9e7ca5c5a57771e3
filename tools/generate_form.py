#!/usr/bin/env python3
"""Writes the C++ that builds a form from its Qt Designer description, as the program is built.

    generate_form.py DESCRIPTION.ui CLASS_HEADER.h OUTPUT.cpp

The code made defines `void LoadForm(TFormClass& form)`, which gives the form its stored settings,
creates its controls in the stored order with their stored settings (each class's defaults for the
rest), stores each control in the form's field of its name, binds each event to the form's method
of the name it gives, sets the tab order and completes the form. It calls only what
framework/framework.h states, so that every platform compiles the same code.

A description that the framework cannot take stops the build with the place and the name, as a
compiler error does: "ui/unit1.ui:39: error: a TLabel has no setting Wobble (Label1)". The fields
and handlers are those that the class declaration in CLASS_HEADER.h names: pointers to the
framework's classes, and `void Name(TObject* Sender)` for a handler.
"""

import os
import re
import sys
import tempfile
from xml.parsers import expat

INT32_MIN = -(2**31)
INT32_MAX = 2**31 - 1


class DescriptionError(Exception):
    """A fault of the description (or of the class declaration), with its file and line."""

    def __init__(self, path, line, text):
        super().__init__(f"{path}:{line}: error: {text}")


class Element:
    __slots__ = ("name", "attributes", "line", "children", "text")

    def __init__(self, name, attributes, line):
        self.name = name
        self.attributes = attributes
        self.line = line
        self.children = []
        self.text = ""


def read_document(path, data):
    """The document's root element; expat checks that it is well-formed."""
    parser = expat.ParserCreate()
    roots, open_elements = [], []

    def start(name, attributes):
        element = Element(name, attributes, parser.CurrentLineNumber)
        (open_elements[-1].children if open_elements else roots).append(element)
        open_elements.append(element)

    def end(_name):
        open_elements.pop()

    def characters(text):
        if open_elements:
            open_elements[-1].text += text

    parser.StartElementHandler = start
    parser.EndElementHandler = end
    parser.CharacterDataHandler = characters
    try:
        parser.Parse(data, True)
    except expat.ExpatError as error:
        raise DescriptionError(
            path, error.lineno,
            f"the description is not well-formed XML: {expat.errors.messages[error.code]}")
    return roots[0]


# The class declaration: its fields (pointers to the framework's classes) and methods.
FIELD = re.compile(r"^\s*(T\w+)\s*\*\s*(\w+)\s*(?:=\s*nullptr\s*)?;")
METHOD = re.compile(r"^\s*void\s+(\w+)\s*\(([^)]*)\)\s*;")
NOTIFY_PARAMETERS = re.compile(r"^\s*TObject\s*\*\s*\w*\s*$")


class FormClass:
    def __init__(self, path, name, fields, methods):
        self.path = path
        self.name = name
        self.fields = fields    # name: (class, line)
        self.methods = methods  # name: (parameters, line)


def read_form_class(path, text, class_name):
    lines = text.splitlines()
    start = re.compile(r"^\s*class\s+" + re.escape(class_name) + r"\s*:\s*public\s+TForm\s*\{")
    for first, line in enumerate(lines):
        if start.match(line):
            break
    else:
        return None
    fields, methods = {}, {}
    for number in range(first + 1, len(lines)):
        line = lines[number]
        if re.match(r"^\s*\};", line):
            break
        if match := FIELD.match(line):
            fields[match.group(2)] = (match.group(1), number + 1)
        elif match := METHOD.match(line):
            methods[match.group(1)] = (match.group(2), number + 1)
    return FormClass(path, class_name, fields, methods)


def cpp_string(text):
    """A C++ string literal of the UTF-8 text, in which every character stands as written."""
    out = []
    for character in text:
        if character in '"\\':
            out.append("\\" + character)
        elif ord(character) < 0x20 or ord(character) == 0x7F:
            out.append(f"\\{ord(character):03o}")
        else:
            out.append(character)
    return '"' + "".join(out) + '"'


# The options of a string grid, and those it does not do, which a description may not ask for.
GRID_OPTIONS = [
    "goFixedVertLine", "goFixedHorzLine", "goVertLine", "goHorzLine", "goRangeSelect",
    "goDrawFocusSelected", "goRowSizing", "goColSizing", "goRowMoving", "goColMoving",
    "goEditing", "goTabs", "goRowSelect", "goAlwaysShowEditor", "goThumbTracking",
]
GRID_OPTIONS_NOT_HONOURED = {
    "goDrawFocusSelected", "goRowSizing", "goColSizing", "goRowMoving", "goColMoving",
    "goRowSelect", "goAlwaysShowEditor", "goThumbTracking",
}


class Reader:
    """Reads one description into lines of C++, or raises DescriptionError at its first fault."""

    def __init__(self, path, header_path, header_text):
        self.path = path
        self.header_path = header_path
        self.header_text = header_text
        self.form_class = None
        self.code = []
        self.controls = {}  # name: (class, element)
        self.late = []      # what refers to controls that may come later

    def fail(self, element, text):
        raise DescriptionError(self.path, element.line, text)

    # Values, each from the one element that a <property> holds.

    def text_of(self, element):
        if element.children:
            self.fail(element.children[0],
                      f"a <{element.name}> holds a <{element.children[0].name}>; it holds text")
        return element.text

    def number(self, element, minimum=INT32_MIN):
        text = self.text_of(element)
        if not re.fullmatch(r"[+-]?[0-9]+", text) or not INT32_MIN <= int(text) <= INT32_MAX:
            self.fail(element, f'"{text}" is not a 32-bit whole number')
        if int(text) < minimum:
            self.fail(element, f"{int(text)} is less than {minimum}, the least it can be")
        return int(text)

    def boolean(self, element):
        text = self.text_of(element)
        if text not in ("true", "false"):
            self.fail(element, f'"{text}" is neither true nor false')
        return text

    def parts(self, element, known):
        """The child elements of a <rect> or <font>, by name, each at most once."""
        found = {}
        for part in element.children:
            if part.name not in known:
                self.fail(part, f"a <{element.name}> holds a <{part.name}>, which the framework "
                                f"does not read; it reads {', '.join(known)}")
            if part.name in found:
                self.fail(part, f"a <{element.name}> holds two <{part.name}>")
            found[part.name] = part
        if element.text.strip():
            self.fail(element, f"a <{element.name}> holds the text {element.text.strip()!r}")
        return found

    def rect(self, element):
        parts = self.parts(element, ("x", "y", "width", "height"))
        for name in ("x", "y", "width", "height"):
            if name not in parts:
                self.fail(element, f"a <rect> without its <{name}>")
        x, y = self.number(parts["x"]), self.number(parts["y"])
        return x, y, self.number(parts["width"], 0), self.number(parts["height"], 0)

    def font(self, element):
        parts = self.parts(element, ("family", "pointsize", "bold", "italic"))
        values = {"family": "{}", "point_size": "{}", "bold": "{}", "italic": "{}"}  # the desktop's
        if "family" in parts:
            values["family"] = cpp_string(self.text_of(parts["family"]))
        if "pointsize" in parts:
            values["point_size"] = str(self.number(parts["pointsize"], 1))
        for name in ("bold", "italic"):
            if name in parts:
                values[name] = self.boolean(parts[name])
        return "StoredFont{" + ", ".join(f".{name} = {value}" for name, value in values.items()) + "}"

    def options(self, element, control):
        names = [name.strip() for name in self.text_of(element).split("|")]
        if names == [""]:
            names = []
        for name in names:
            if name not in GRID_OPTIONS:
                self.fail(element, f"{name or 'an empty name'} is no grid option (Options of {control})")
            if name in GRID_OPTIONS_NOT_HONOURED:
                self.fail(element, f"{control} asks for the option {name}, which a TStringGrid "
                                   f"does not honour")
        ordered = [name for name in GRID_OPTIONS if name in names]
        return " | ".join(ordered) if ordered else "GridOptions{0}"

    # Settings: name -> (kinds of value element taken, what it becomes).

    def setting_value(self, prop, owner, kinds):
        values = prop.children
        setting = prop.attributes["name"]
        if len(values) != 1:
            self.fail(prop, f"{setting} of {owner} holds {len(values)} values, not one")
        value = values[0]
        if value.name not in kinds:
            self.fail(value, f"{setting} of {owner} holds a <{value.name}>; it takes "
                             + " or ".join(f"<{kind}>" for kind in kinds))
        return value

    def form_setting(self, prop, name):
        setting = prop.attributes["name"]
        target = "form"
        if setting in ("Left", "Top"):
            value = self.number(self.setting_value(prop, name, ("number",)))
            return f"{target}.Set{setting}({value});"
        if setting == "geometry":
            value = self.setting_value(prop, name, ("rect",))
            x, y, width, height = self.rect(value)
            if (x, y) != (0, 0):
                self.fail(value, f"the geometry of the form {name} stands at {x},{y}; a form "
                                 f"stands at 0,0 in it and on the screen at Left and Top")
            return f"{target}.SetSize({width}, {height});"
        if setting == "windowTitle":
            value = self.setting_value(prop, name, ("string",))
            return f"{target}.SetCaption({cpp_string(self.text_of(value))});"
        if setting == "font":
            value = self.setting_value(prop, name, ("font",))
            return f"{target}.SetFont({self.font(value)});"
        self.fail(prop, f"a TForm has no {self.kind_of(setting)} {setting} ({name})")

    @staticmethod
    def kind_of(setting):
        return "event" if re.fullmatch(r"On[A-Z]\w*", setting) else "setting"

    def control_setting(self, prop, class_name, name):
        setting = prop.attributes["name"]
        target = f"form.{name}->"
        if setting == "geometry":
            x, y, width, height = self.rect(self.setting_value(prop, name, ("rect",)))
            return f"{target}SetStoredBounds({x}, {y}, {width}, {height});"
        if setting in ("accessibleName", "accessibleDescription"):
            value = self.setting_value(prop, name, ("string",))
            member = "SetAccessibleName" if setting == "accessibleName" else "SetAccessibleDescription"
            return f"{target}{member}({cpp_string(self.text_of(value))});"
        if class_name in ("TLabel", "TButton") and setting == "text":
            value = self.setting_value(prop, name, ("string",))
            return f"{target}SetCaption({cpp_string(self.text_of(value))});"
        if class_name == "TLabel" and setting == "AutoSize":
            value = self.setting_value(prop, name, ("bool",))
            return f"{target}SetAutoSize({self.boolean(value)});"
        if class_name == "TLabel" and setting == "buddy":
            value = self.setting_value(prop, name, ("cstring",))
            self.late.append((value, name, self.text_of(value)))
            return None
        if class_name == "TButton" and setting == "OnClick":
            value = self.setting_value(prop, name, ("string",))
            handler = self.handler(value, name, setting, self.text_of(value))
            return (f"{target}SetOnClick([&form](TObject* Sender) "
                    f"{{ form.{handler}(Sender); }});")
        if class_name == "TStringGrid":
            minimum = {"ColCount": 1, "RowCount": 1, "DefaultColWidth": 0,
                       "DefaultRowHeight": 0, "GridLineWidth": 0}
            if setting in minimum:
                value = self.number(self.setting_value(prop, name, ("number",)), minimum[setting])
                return f"{target}Set{setting}({value});"
            if setting in ("FixedCols", "FixedRows"):
                element = self.setting_value(prop, name, ("number",))
                value = self.number(element)
                if value != 0:
                    self.fail(element, f"{name} has {setting} {value}, but a TStringGrid has no "
                                       f"fixed cells: it takes 0 only")
                return f"{target}Set{setting}(0);"
            if setting == "Options":
                value = self.setting_value(prop, name, ("string", "set"))
                return f"{target}SetOptions({self.options(value, name)});"
        self.fail(prop, f"a {class_name} has no {self.kind_of(setting)} {setting} ({name})")

    def handler(self, element, control, event, method):
        methods = self.form_class.methods
        if method not in methods:
            self.fail(element, f"{event} of {control} is {method}, but {self.form_class.name} "
                               f"has no method {method} ({self.header_path})")
        parameters, line = methods[method]
        if not NOTIFY_PARAMETERS.match(parameters):
            self.fail(element, f"{event} of {control} is {method}, but {self.form_class.name}::"
                               f"{method} ({self.header_path}:{line}) is not a TNotifyEvent, "
                               f"void {method}(TObject* Sender)")
        return method

    # Elements.

    def attribute(self, element, name):
        if name not in element.attributes:
            self.fail(element, f"a <{element.name}> without its {name} attribute")
        return element.attributes[name]

    def properties(self, element, owner):
        """The <property> children, each setting named once; other children are refused."""
        seen = set()
        for child in element.children:
            if child.name != "property":
                yield child
                continue
            setting = self.attribute(child, "name")
            if setting in seen:
                self.fail(child, f"{owner} has {setting} twice")
            seen.add(setting)
            yield child

    def read(self, root):
        if root.name != "ui":
            self.fail(root, f"the description's root is a <{root.name}>, not a <ui>")
        class_element = form = None
        once = set()
        for child in root.children:
            if child.name in once:
                self.fail(child, f"the description holds a second <{child.name}>")
            if child.name in ("class", "widget", "tabstops", "connections"):
                once.add(child.name)
            if child.name == "class":
                class_element = child
            elif child.name == "widget":
                form = child
            elif child.name == "tabstops":
                pass  # read once every control is known
            elif child.name == "connections":
                if child.children:
                    self.fail(child.children[0], "the description connects signals; events are "
                                                 "bound by their On settings, such as OnClick")
            elif child.name not in ("customwidgets", "resources"):
                # customwidgets and resources are what Designer needs; the framework knows its own
                self.fail(child, f"the description holds a <{child.name}>, which the framework "
                                 f"does not read")
        if class_element is None:
            self.fail(root, "the description names no form class (<class>)")
        if form is None:
            self.fail(root, "the description holds no form (<widget>)")
        class_name = self.text_of(class_element).strip()
        self.form_class = read_form_class(self.header_path, self.header_text, class_name)
        if self.form_class is None:
            self.fail(class_element, f"{self.header_path} declares no class {class_name} : "
                                     f"public TForm")
        self.read_form(form, class_name)
        return class_name

    def read_form(self, form, class_name):
        if self.attribute(form, "class") != "QWidget":
            self.fail(form, f"the form is a {form.attributes['class']}; in Designer a form is a "
                            f"QWidget")
        name = self.attribute(form, "name")
        self.code.append(f"form.SetName({cpp_string(name)});")
        for child in self.properties(form, name):
            if child.name == "property":
                self.code.append(self.form_setting(child, name))
            elif child.name == "widget":
                self.read_control(child)
            else:
                self.fail(child, f"the form {name} holds a <{child.name}>, which the framework "
                                 f"does not read")
        for field, (field_class, line) in self.form_class.fields.items():
            if field not in self.controls:
                self.fail(form, f"{class_name} has the field {field_class}* {field} "
                                f"({self.header_path}:{line}), but the form has no control "
                                f"{field}")

    def read_control(self, element):
        class_name = self.attribute(element, "class")
        name = self.attribute(element, "name")
        if class_name not in ("TLabel", "TButton", "TStringGrid"):
            self.fail(element, f"{name} is a {class_name}, which the framework does not have; "
                               f"it has TLabel, TButton and TStringGrid")
        if name in self.controls:
            self.fail(element, f"the form has two controls named {name}, the first at line "
                               f"{self.controls[name][1].line}")
        fields = self.form_class.fields
        if name not in fields:
            self.fail(element, f"{name} has no field: {self.form_class.name} declares no "
                               f"{class_name}* {name} ({self.header_path})")
        if fields[name][0] != class_name:
            self.fail(element, f"{name} is a {class_name}, but {self.form_class.name}::{name} "
                               f"({self.header_path}:{fields[name][1]}) holds a {fields[name][0]}")
        self.controls[name] = (class_name, element)
        self.code.append(f"form.{name} = &form.MakeControl<{class_name}>({cpp_string(name)});")
        for child in self.properties(element, name):
            if child.name != "property":
                self.fail(child, f"the control {name} holds a <{child.name}>, which the "
                                 f"framework does not read")
            line = self.control_setting(child, class_name, name)
            if line:
                self.code.append(line)

    def finish(self, tab_order):
        for value, label, buddy in self.late:
            if buddy not in self.controls:
                self.fail(value, f"the buddy of {label} is {buddy}, but the form has no control "
                                 f"{buddy}")
            if self.controls[buddy][0] == "TLabel":
                self.fail(value, f"the buddy of {label} is {buddy}, a TLabel, which cannot take "
                                 f"the focus")
            self.code.append(f"form.{label}->SetFocusControl(form.{buddy});")
        if tab_order is not None:
            names = []
            for stop in tab_order.children:
                if stop.name != "tabstop":
                    self.fail(stop, f"<tabstops> holds a <{stop.name}>")
                name = self.text_of(stop).strip()
                if name not in self.controls:
                    self.fail(stop, f"the tab order names {name}, but the form has no control "
                                    f"{name}")
                if name in names:
                    self.fail(stop, f"the tab order names {name} twice")
                names.append(name)
            if names:
                self.code.append("form.SetTabOrder({" + ", ".join(f"form.{name}" for name in names)
                                 + "});")
        self.code.append("form.Loaded();")


def generate(path, data, header_path, header_text):
    """The C++ source made from the description; raises DescriptionError."""
    root = read_document(path, data)
    reader = Reader(path, header_path, header_text)
    class_name = reader.read(root)
    reader.finish(next((child for child in root.children if child.name == "tabstops"), None))
    body = "".join(f"  {line}\n" for line in reader.code)
    return (f"// Made by tools/generate_form.py from {path}, the description of {class_name}, as "
            f"the\n// program is built: edit the description, not this file.\n"
            f"#include \"{header_path}\"\n\n"
            f"void LoadForm({class_name}& form) {{\n{body}}}\n")


def write_if_changed(path, text):
    """Writes the file only when its text changes, through a file beside it that takes its place."""
    try:
        with open(path, encoding="utf-8") as existing:
            if existing.read() == text:
                return
    except FileNotFoundError:
        pass
    folder = os.path.dirname(os.path.abspath(path))
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", dir=folder, delete=False) as made:
        made.write(text)
    os.replace(made.name, path)


def main(arguments):
    if len(arguments) != 3:
        print(f"Usage: {os.path.basename(sys.argv[0])} DESCRIPTION.ui CLASS_HEADER.h OUTPUT.cpp",
              file=sys.stderr)
        return 2
    description, header, output = arguments
    try:
        with open(description, "rb") as file:
            data = file.read()
        with open(header, encoding="utf-8") as file:
            header_text = file.read()
    except OSError as error:
        print(f"{error.filename}: error: {error.strerror}", file=sys.stderr)
        return 1
    try:
        code = generate(description, data, header, header_text)
    except DescriptionError as error:
        print(error, file=sys.stderr)
        return 1
    write_if_changed(output, code)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
