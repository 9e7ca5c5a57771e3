#include "tests/support/main_window.h"

#include <QApplication>
#include <QTest>

MainWindowTest::MainWindowTest() : form_(std::make_unique<TForm1>()) {
  form_->show();
  QApplication::setActiveWindow(form_.get());
  [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(form_.get());
}

MainWindowTest::~MainWindowTest() = default;

void TypeKeys(const QString& text) {
  for (const QChar character : text) {
    // Printable ASCII keys have the code of their upper-case character; others type text only.
    const char16_t code = character.toUpper().unicode();
    const auto key = code >= 0x20 && code < 0x7F ? static_cast<Qt::Key>(code) : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key, QString(character),
                        Qt::NoModifier);
  }
}

void MainWindowTest::ClickCell(TStringGrid* grid, int column) {
  const QRect cell = grid->visualRect(grid->model()->index(0, column));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

void MainWindowTest::TypeInto(int column, const QString& text) {
  TStringGrid* grid = form_->StringGrid1;
  ClickCell(grid, column);
  if (text.isEmpty() && grid->Cells(column, 0).empty()) return;
  if (text.isEmpty()) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  } else {
    TypeKeys(text);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

void MainWindowTest::TypeRow(const QStringList& texts) {
  for (int column = 0; column < texts.size(); ++column) TypeInto(column, texts[column]);
}

void MainWindowTest::ClickFind() { QTest::mouseClick(form_->Button1, Qt::LeftButton); }

QStringList MainWindowTest::Row(TStringGrid* grid) const {
  QStringList row;
  for (int column = 0; column < grid->ColCount(); ++column)
    row << QString::fromStdString(grid->Cells(column, 0));
  return row;
}
