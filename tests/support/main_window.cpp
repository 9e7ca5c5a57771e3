#include "tests/support/main_window.h"

#include <QApplication>
#include <QTest>

#include "tests/support/wayland_frames.h"

// Shown at once, so that a fixture's constructor meets the window as the user would.
MainWindowTest::MainWindowTest() : form_(std::make_unique<TForm1>()) {
  form_->show();
  QApplication::setActiveWindow(form_.get());
  EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get())) << "the main window did not become active";
}

MainWindowTest::~MainWindowTest() { AwaitLastFrameAnswered(form_.get()); }

void MainWindowTest::ClickCell(TStringGrid* grid, int column) {
  const QRect cell = grid->visualRect(grid->model()->index(0, column));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

void MainWindowTest::TypeInto(int column, const QString& text) {
  TStringGrid* grid = form_->StringGrid1;
  ClickCell(grid, column);
  if (text.isEmpty() && grid->Cells(column, 0).empty()) return;
  if (text.isEmpty()) {
    Key(Qt::Key_Backspace);
  } else {
    TypeKeys(text);
  }
  Key(Qt::Key_Return);
}

void MainWindowTest::TypeRow(const QStringList& texts) {
  for (int column = 0; column < texts.size(); ++column) TypeInto(column, texts[column]);
}

void MainWindowTest::ClickFind() {
  // A user's click comes through the event queue, behind what the window system has queued
  // before it, such as giving the window back its activation once a box has closed.
  QCoreApplication::processEvents();
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
}

QStringList MainWindowTest::Row(TStringGrid* grid) const {
  QStringList row;
  for (int column = 0; column < grid->ColCount(); ++column)
    row << QString::fromStdString(grid->Cells(column, 0));
  return row;
}
