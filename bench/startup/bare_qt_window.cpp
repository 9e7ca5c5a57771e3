// The baseline of start-up: a plain Qt window with the main window's five widgets at their
// places, without any of the program's code. It runs until it is ended, as the program does.
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Form1"));
  window.setGeometry(192, 125, 377, 243);
  QFont font = window.font();
  font.setPointSize(8);  // as the main window's description sets it
  window.setFont(font);

  QStandardItemModel source(1, 5);
  QStandardItemModel result(1, 5);
  auto* source_label = new QLabel(QStringLiteral("Исходный массив:"), &window);
  source_label->setGeometry(16, 8, 95, 13);
  auto* source_grid = new QTableView(&window);
  source_grid->setModel(&source);
  source_grid->setGeometry(16, 24, 329, 25);
  auto* result_label = new QLabel(QStringLiteral("Искомый массив:"), &window);
  result_label->setGeometry(16, 64, 92, 13);
  auto* result_grid = new QTableView(&window);
  result_grid->setModel(&result);
  result_grid->setGeometry(16, 80, 329, 25);
  // The main window's grids show no headers; painting them would load the baseline only.
  for (QTableView* grid : {source_grid, result_grid}) {
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
  }
  auto* button = new QPushButton(QStringLiteral("Найти"), &window);
  button->setGeometry(16, 112, 75, 25);

  window.show();
  return QApplication::exec();
}
