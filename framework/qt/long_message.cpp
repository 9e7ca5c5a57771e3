#include "framework/qt/long_message.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>

namespace {

// Beyond these a message no longer fits a box on a small screen.
constexpr qsizetype kLongMessageCharacters = 2000;
constexpr qsizetype kLongMessageLines = 20;

// The size of the view, in average characters and in lines of the box's font.
constexpr int kViewColumns = 64;
constexpr int kViewLines = 16;

bool IsLong(const QString& message) {
  return message.size() > kLongMessageCharacters || message.count(u'\n') > kLongMessageLines;
}

}  // namespace

void FitLongMessage(QMessageBox& box) {
  const QString message = box.text();
  if (!IsLong(message)) return;
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  const int index = grid && label ? grid->indexOf(label) : -1;
  if (index < 0) return;  // a box built otherwise keeps its label
  int row = 0;
  int column = 0;
  int rows = 0;
  int columns = 0;
  grid->getItemPosition(index, &row, &column, &rows, &columns);

  auto* view = new QPlainTextEdit(&box);
  view->setReadOnly(true);
  view->setFocusPolicy(Qt::NoFocus);  // the OK button keeps the focus: Enter and Esc close the box
  view->setFrameShape(QFrame::NoFrame);
  view->setWordWrapMode(QTextOption::WrapAnywhere);  // a text without blanks wraps too
  QPalette palette = view->palette();
  palette.setBrush(QPalette::Base, palette.window());  // reads like the label it stands for
  view->setPalette(palette);
  view->setPlainText(message);
  const QFontMetrics metrics(view->font());
  view->setFixedSize(kViewColumns * metrics.averageCharWidth(), kViewLines * metrics.lineSpacing());

  label->hide();
  grid->addWidget(view, row, column, rows, columns);
}
