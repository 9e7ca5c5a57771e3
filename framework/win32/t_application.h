// The application object: one for the program. It makes the default title, owns the forms, has
// the window with no visible area that is the program's one taskbar entry (title and MAINICON)
// and the owner of the forms and the error box, runs the message loop and is the one error
// display for errors that leave event handlers.
#pragma once

#include <windows.h>

#include <exception>
#include <memory>

#include "framework/win32/t_form.h"

class TApplication : public TComponent {
 public:
  // The arguments are the program's command line, which the application object does not read.
  TApplication(int& argc, char** argv);
  ~TApplication() override;

  const String& Title() const { return title_; }
  HWND Handle() const { return handle_; }
  // The first form created; closing it ends the program.
  TForm* MainForm() const { return main_form_; }

  // Runs the start-up hook that a unit may register; this program registers none.
  void Initialize() {}

  // Makes a form owned by the application and stores it in `reference`; the first form made
  // becomes the main form. A form that cannot be made or kept is gone, and neither is set.
  template <class Form>
  void CreateForm(Form*& reference) {
    Form& form = Adopt(std::make_unique<Form>(this));
    reference = &form;
    if (!main_form_) main_form_ = &form;
  }

  // Shows the main form as the launcher asked and runs the message loop until the program is
  // told to end.
  void Run();
  // Ends the message loop.
  void Terminate();
  // Minimises the program to its taskbar entry; restoring the entry shows the main form again.
  void Minimize();

  // The error display: shows the error's message in a modal error box; the program runs on.
  void HandleException(std::exception_ptr error) noexcept;
  void ShowException(const String& message);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam);
  void Restore();

  String title_;
  HWND handle_ = nullptr;
  bool terminated_ = false;
  TForm* main_form_ = nullptr;
  bool main_form_placed_ = true;  // the main form has been shown at its stored place
};

// The program's application object, while it exists.
extern TApplication* Application;
