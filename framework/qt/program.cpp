#include "framework/qt/program.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <cstdio>
#include <optional>

#include "framework/qt/exception_info.h"
#include "framework/qt/last_resort.h"
#include "framework/qt/t_application.h"

namespace {

// An address inside the handler that caught the error, which identifies where it was caught.
[[gnu::noinline]] const void* CatchAddress() { return __builtin_return_address(0); }

void ShowLastResort(const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stderr);
  if (!qApp) return;  // no display to show a box on
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"), text,
                  QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.exec();
}

}  // namespace

int RunProgram(int& argc, char** argv, const std::function<void()>& entry) noexcept {
  std::optional<TApplication> application;
  try {
    application.emplace(argc, argv);
    entry();
    return 0;
  } catch (...) {
    try {
      const QString module = qApp ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                                  : QString::fromLocal8Bit(argc > 0 ? argv[0] : "");
      ShowLastResort(LastResortText(CurrentExceptionClassName(), module, CatchAddress(),
                                    ExceptionMessage(std::current_exception())));
    } catch (...) {
      std::fputs("An error escaped the program, and it could not be reported.\n", stderr);
    }
    return 1;  // the application object and its forms go as `application` goes out of scope
  }
}
