// The application object: one for the program. It makes the default title, owns the forms,
// runs the message loop and is the one error display for errors that leave event handlers.
#pragma once

#include <QString>
#include <exception>
#include <memory>
#include <vector>

#include "framework/qt/t_form.h"

class QApplication;
class OutsideDestructionWatch;
class TerminationSignals;

class TApplication {
 public:
  TApplication(int& argc, char** argv);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  const QString& Title() const { return title_; }
  // The first form created; closing it ends the program.
  TForm* MainForm() const { return main_form_; }

  // Runs the start-up hook that a unit may register; this program registers none.
  void Initialize() {}

  // Makes a form owned by the application and stores it in `reference`; the first form made
  // becomes the main form. A form that cannot be made or kept is gone, and neither is set.
  template <class Form>
  void CreateForm(Form*& reference) {
    if (!main_form_) PrepareMainForm();
    auto form = std::make_unique<Form>();
    Form& made = *form;
    components_.push_back(std::move(form));
    reference = &made;
    if (!main_form_) main_form_ = &made;
  }

  // Shows the main form as the launcher asked and runs the message loop until the program is
  // told to end.
  void Run();
  // Ends the message loop.
  void Terminate();

  // The error display: shows the error's message in a modal error box; the program runs on.
  void HandleException(std::exception_ptr error) noexcept;

 private:
  // Makes sure that memory will not run out while the main form is built and first painted.
  static void PrepareMainForm();

  std::unique_ptr<QApplication> qt_;  // first made, last destroyed
  std::unique_ptr<OutsideDestructionWatch> outside_destruction_;
  QString title_;
  bool terminated_ = false;
  TerminationSignals* termination_signals_ = nullptr;
  std::vector<std::unique_ptr<TForm>> components_;
  TForm* main_form_ = nullptr;
};

// The program's application object, while it exists.
extern TApplication* Application;
