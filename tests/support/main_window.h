// A freshly built main window, shown and active, for tests that drive it with real events.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>

#include "tests/support/keys.h"
#include "tests/support/qt_printers.h"
#include "ui/unit1.h"

class MainWindowTest : public testing::Test {
 protected:
  MainWindowTest();
  ~MainWindowTest() override;

  // Types `text` into column `column` of the source grid the way a user does: a click on the
  // cell, the keys, then Enter.
  void TypeInto(int column, const QString& text);
  void ClickCell(TStringGrid* grid, int column);
  void TypeRow(const QStringList& texts);
  void ClickFind();
  QStringList Row(TStringGrid* grid) const;

  std::unique_ptr<TForm1> form_;
};
