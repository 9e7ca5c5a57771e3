// The program's main window and its one command, Find.
#pragma once

#include "framework/qt/t_form.h"
#include "ui_unit1.h"  // generated from unit1.ui

class TForm1 : public TForm, public Ui::TForm1 {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* owner = nullptr);

 public slots:
  // Find: reads the source row, adds its last odd number to every odd number, and shows the
  // result row; a cell that is no integer stops it with the conversion error.
  void Button1Click(TObject* Sender);
};

// The main form, set once as the program starts.
extern TForm1* Form1;
