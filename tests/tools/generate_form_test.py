#!/usr/bin/env python3
"""The form generator run as the build runs it, on small descriptions and class declarations.

What the framework cannot take stops it with exit status 1 and one line, "PATH:LINE: error: ...",
naming what it refuses, and it writes no code; what it can take becomes the calls that it asks
for. That the program's own description becomes code that compiles is the build itself.

    generate_form_test.py [unittest arguments]
"""

import os
import subprocess
import sys
import tempfile
import unittest

GENERATOR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                         "generate_form.py")

HEADER = """#pragma once
#include "framework/framework.h"

class TTestForm : public TForm {
 public:
  explicit TTestForm(TComponent* Owner = nullptr);

  TLabel* Label1 = nullptr;
  TStringGrid* StringGrid1 = nullptr;
  TButton* Button1 = nullptr;

  void Button1Click(TObject* Sender);
  void Untyped();
};
"""

LABEL = """  <widget class="TLabel" name="Label1">
   <property name="text">
    <string>Числа:</string>
   </property>
  </widget>
"""
GRID = """  <widget class="TStringGrid" name="StringGrid1"/>
"""
BUTTON = """  <widget class="TButton" name="Button1">
   <property name="OnClick" stdset="0">
    <string>Button1Click</string>
   </property>
  </widget>
"""


def description(controls=LABEL + GRID + BUTTON, tail="", form_settings=""):
    """A description of a TTestForm: line 4 opens the form, line 5 is the first of
    `form_settings`, then `controls`, then `tail` after the form."""
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<ui version="4.0">\n'
            " <class>TTestForm</class>\n"
            ' <widget class="QWidget" name="TestForm">\n'
            f"{form_settings}{controls}"
            " </widget>\n"
            f"{tail}"
            "</ui>\n")


def label_with(setting):
    """Label1 with one more setting, whose <property> stands on line 9."""
    return description(LABEL.replace("  </widget>\n", setting + "  </widget>\n") + GRID + BUTTON)


def grid_with(setting):
    """StringGrid1 with the setting, whose <property> stands on line 11."""
    grid = f'  <widget class="TStringGrid" name="StringGrid1">\n{setting}  </widget>\n'
    return description(LABEL + grid + BUTTON)


def number(name, value):
    return f'   <property name="{name}"><number>{value}</number></property>\n'


def options(names):
    return f'   <property name="Options"><string notr="true">{names}</string></property>\n'


# Descriptions refused: (name, description, line, what the message must name[, header]).
REFUSED = [
    ("UnknownSetting", label_with('   <property name="Wobble"><number>1</number></property>\n'),
     9, ["Wobble", "Label1", "TLabel"]),
    ("SettingOfAnotherClass", label_with(number("ColCount", 3)), 9, ["ColCount", "Label1"]),
    ("ValueTheSettingCannotTake",
     label_with('   <property name="geometry"><string>wide</string></property>\n'),
     9, ["geometry", "Label1", "<string>", "<rect>"]),
    ("NumberAsText", grid_with('   <property name="RowCount"><number>one</number></property>\n'),
     11, ["one"]),
    ("NumberBeyond32Bits", grid_with(number("RowCount", 2**31)), 11, [str(2**31)]),
    ("NoColumns", grid_with(number("ColCount", 0)), 11, ["0", "1"]),
    ("NegativeWidth", grid_with(number("DefaultColWidth", -1)), 11, ["-1"]),
    ("FixedCols", grid_with(number("FixedCols", 1)), 11, ["StringGrid1", "FixedCols 1"]),
    ("FixedRows", grid_with(number("FixedRows", 2)), 11, ["StringGrid1", "FixedRows 2"]),
    ("UnknownOption", grid_with(options("goEditing|goSorting")), 11,
     ["goSorting", "Options", "StringGrid1"]),
    ("EmptyOptionName", grid_with(options("goEditing||goTabs")), 11, ["empty", "Options"]),
    ("BoolNeitherTrueNorFalse",
     label_with('   <property name="AutoSize"><bool>yes</bool></property>\n'), 9, ["yes"]),
    ("RectWithoutItsHeight",
     label_with('   <property name="geometry"><rect><x>1</x><y>2</y><width>3</width></rect>'
                "</property>\n"), 9, ["<rect>", "height"]),
    ("FontPartNotRead",
     description(form_settings='  <property name="font"><font><weight>75</weight></font>'
                               "</property>\n"), 5, ["<weight>", "<font>"]),
    ("FormStandingAwayFromItsCorner",
     description(form_settings='  <property name="geometry"><rect><x>5</x><y>0</y><width>9</width>'
                               "<height>9</height></rect></property>\n"), 5, ["5,0", "Left"]),
    ("FormSettingUnknown",
     description(form_settings='  <property name="windowOpacity"><double>0.5</double>'
                               "</property>\n"), 5, ["windowOpacity", "TForm"]),
    ("SettingTwice", label_with('   <property name="text"><string>b</string></property>\n'), 9,
     ["Label1", "text", "twice"]),
    ("TwoValues",
     label_with('   <property name="AutoSize"><bool>true</bool><bool>false</bool></property>\n'),
     9, ["AutoSize", "2 values"]),
    ("UnknownClass", description(LABEL + GRID + BUTTON + '  <widget class="TMemo" name="Memo1"/>\n'),
     16, ["TMemo", "Memo1"]),
    ("HandlerOfAnotherType",
     description(LABEL + GRID + BUTTON.replace("Button1Click", "Untyped")), 13,
     ["Untyped", "TNotifyEvent", "OnClick", "Button1"]),
    ("MissingHandler", description(LABEL + GRID + BUTTON.replace("Button1Click", "Button2Click")),
     13, ["Button2Click", "Button1", "TTestForm"]),
    ("EventTheControlLacks",
     label_with('   <property name="OnClick"><string>Button1Click</string></property>\n'), 9,
     ["OnClick", "Label1", "TLabel", "event"]),
    ("UnknownEvent", description(LABEL + GRID + BUTTON.replace("OnClick", "OnDblClick")), 12,
     ["OnDblClick", "Button1", "TButton"]),
    ("FieldOfAnotherClass",
     description(LABEL + GRID + BUTTON.replace('class="TButton"', 'class="TLabel"')), 11,
     ["Button1", "TLabel", "TButton"]),
    ("ControlWithoutField",
     description(LABEL + GRID + BUTTON + '  <widget class="TButton" name="Button2"/>\n'), 16,
     ["Button2", "TTestForm", "field"]),
    ("FieldWithoutControl", description(LABEL + GRID), 4, ["Button1", "TTestForm", "field"]),
    ("TwoControlsOfOneName", description(LABEL + GRID + BUTTON + GRID), 16, ["StringGrid1", "10"]),
    ("UnknownBuddy",
     label_with('   <property name="buddy"><cstring>StringGrid9</cstring></property>\n'), 9,
     ["StringGrid9", "buddy", "Label1"]),
    ("BuddyThatTakesNoFocus",
     label_with('   <property name="buddy"><cstring>Label1</cstring></property>\n'), 9,
     ["Label1", "buddy", "focus"]),
    ("UnknownTabStop",
     description(tail=" <tabstops>\n  <tabstop>Edit1</tabstop>\n </tabstops>\n"), 18,
     ["Edit1", "tab order"]),
    ("TabStopTwice",
     description(tail=" <tabstops>\n  <tabstop>Button1</tabstop>\n  <tabstop>Button1</tabstop>\n"
                      " </tabstops>\n"), 19, ["Button1", "twice"]),
    ("SignalConnection",
     description(tail=" <connections>\n  <connection/>\n </connections>\n"), 18,
     ["connects signals", "OnClick"]),
    ("Layout", description(LABEL + GRID + BUTTON + '  <layout class="QVBoxLayout" name="l"/>\n'),
     16, ["<layout>", "TestForm"]),
    ("ControlHoldingAControl",
     description(LABEL + GRID + BUTTON.replace("  </widget>\n", '   <widget class="TLabel" '
                                                                'name="Label2"/>\n  </widget>\n')),
     15, ["Button1", "<widget>"]),
    ("FormOfAnotherBaseClass",
     description().replace('class="QWidget" name="TestForm"', 'class="QDialog" name="TestForm"'),
     4, ["QDialog", "QWidget"]),
    ("ElementNotRead", description(tail=" <author>me</author>\n"), 17, ["<author>"]),
    ("SecondForm", description(tail=' <widget class="QWidget" name="Other"/>\n'), 17,
     ["second <widget>"]),
    ("SecondTabOrder",
     description(tail=" <tabstops/>\n <tabstops>\n  <tabstop>Edit1</tabstop>\n </tabstops>\n"),
     18, ["second <tabstops>"]),
    ("NoFormClassDeclared", description().replace("<class>TTestForm", "<class>TForm2"), 3,
     ["TForm2", "unit1.h"]),
    ("MalformedXml", description().replace(" </widget>\n</ui>", "</ui>"), 16,
     ["well-formed", "mismatched tag"]),
    ("TextAfterTheDocument", description() + "<ui/>\n", 18, ["well-formed", "junk"]),
    ("IllFormedName", description().replace("<class>", "<1class>"), 3, ["well-formed"]),
    ("NoWidgetName", description().replace(' name="StringGrid1"', ""), 10, ["name", "<widget>"]),
]

# Descriptions taken: (name, description, what the code must hold).
TAKEN = [
    ("ProgramsOwnVocabulary", description(), [
        'form.SetName("TestForm");',
        'form.Label1 = &form.MakeControl<TLabel>("Label1");',
        'form.Label1->SetCaption("Числа:");',
        "form.Button1->SetOnClick([&form](TObject* Sender) { form.Button1Click(Sender); });",
        "form.Loaded();"]),
    ("OptionsWithSpacesInStoredOrder", grid_with(options("goTabs | goEditing")),
     ["form.StringGrid1->SetOptions(goEditing | goTabs);"]),
    ("NoOptions", grid_with(options("")), ["form.StringGrid1->SetOptions(GridOptions{0});"]),
    ("NoFixedCells", grid_with(number("FixedCols", 0) + number("FixedRows", 0)),
     ["form.StringGrid1->SetFixedCols(0);", "form.StringGrid1->SetFixedRows(0);"]),
    ("TextOfSpacesAndQuotes",
     label_with('   <property name="accessibleName"><string> "a\\b" </string></property>\n'),
     ['form.Label1->SetAccessibleName(" \\"a\\\\b\\" ");']),
    ("ControlCharacters",
     label_with('   <property name="accessibleName"><string>a&#9;b&#10;c</string></property>\n'),
     ['form.Label1->SetAccessibleName("a\\011b\\012c");']),
    ("AnotherEncoding",
     description().replace('encoding="UTF-8"', 'encoding="ISO-8859-1"').replace(
         "Числа:", "Zahl&#228;").encode("utf-8").replace(b"&#228;", b"\xe4"),
     ['form.Label1->SetCaption("Zahlä");']),
    ("FontParts",
     description(form_settings='  <property name="font"><font><family>Sans</family>'
                               "<pointsize>9</pointsize><bold>true</bold></font></property>\n"),
     ['form.SetFont(StoredFont{.family = "Sans", .point_size = 9, .bold = true, .italic = {}});']),
    ("TabOrderAndBuddy",
     label_with('   <property name="buddy"><cstring>StringGrid1</cstring></property>\n')
     .replace("</ui>", " <tabstops>\n  <tabstop>StringGrid1</tabstop>\n"
                       "  <tabstop>Button1</tabstop>\n </tabstops>\n</ui>"),
     ["form.Label1->SetFocusControl(form.StringGrid1);\n"
      "  form.SetTabOrder({form.StringGrid1, form.Button1});\n  form.Loaded();"]),
]


class Generator(unittest.TestCase):
    def run_generator(self, text, header=HEADER):
        with tempfile.TemporaryDirectory() as folder:
            paths = [os.path.join(folder, name) for name in ("unit1.ui", "unit1.h", "out.cpp")]
            with open(paths[0], "wb") as file:
                file.write(text.encode("utf-8") if isinstance(text, str) else text)
            with open(paths[1], "w", encoding="utf-8") as file:
                file.write(header)
            done = subprocess.run([sys.executable, GENERATOR, *paths], capture_output=True,
                                  text=True, encoding="utf-8", check=False)
            code = None
            if os.path.exists(paths[2]):
                with open(paths[2], encoding="utf-8") as file:
                    code = file.read()
            return done, paths[0], code

    def test_refused_descriptions_stop_naming_place_and_name(self):
        for name, text, line, named in REFUSED:
            with self.subTest(name):
                done, path, code = self.run_generator(text)
                self.assertEqual(done.returncode, 1, done.stderr)
                self.assertTrue(done.stderr.startswith(f"{path}:{line}: error: "), done.stderr)
                self.assertEqual(done.stderr.count("\n"), 1, done.stderr)
                for word in named:
                    self.assertIn(word, done.stderr)
                self.assertIsNone(code, "code was written")

    def test_taken_descriptions_become_their_calls(self):
        for name, text, expected in TAKEN:
            with self.subTest(name):
                done, _, code = self.run_generator(text)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(done.stderr, "")
                for fragment in expected:
                    self.assertIn(fragment, code)

    def test_wrong_arguments_get_the_usage(self):
        done = subprocess.run([sys.executable, GENERATOR, "only-one"], capture_output=True,
                              text=True, check=False)
        self.assertEqual(done.returncode, 2)
        self.assertIn("Usage:", done.stderr)


if __name__ == "__main__":
    unittest.main()
