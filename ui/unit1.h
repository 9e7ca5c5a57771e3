// The program's main window and its one command, Find.
#pragma once

#include "framework/framework.h"

class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* Owner = nullptr);

  // Stored as the form is built from its description.
  TLabel* Label1 = nullptr;
  TStringGrid* StringGrid1 = nullptr;
  TStringGrid* StringGrid2 = nullptr;
  TLabel* Label2 = nullptr;
  TButton* Button1 = nullptr;

  // Find: reads the source row, adds its last odd number to every odd number, and shows the
  // result row; a cell that is no integer stops it with the conversion error.
  void Button1Click(TObject* Sender);
};

// The main form, set once as the program starts.
extern TForm1* Form1;

// Builds the form from its description, unit1.ui, in the code that the build makes of it
// (tools/generate_form.py): its settings, its controls in their fields and its handler.
void LoadForm(TForm1& form);
