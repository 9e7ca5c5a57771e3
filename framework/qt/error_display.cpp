#include "framework/qt/error_display.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTextDocument>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <string_view>

#include "framework/common/error_text.h"
#include "framework/common/event_dispatch.h"
#include "framework/common/long_text.h"
#include "framework/qt/accessible_controls.h"
#include "framework/qt/last_resort.h"
#include "framework/qt/t_application.h"

namespace {

using long_text::kTextColumns;
using long_text::kViewLines;

std::u16string_view Utf16(const QString& text) {
  return {QStringView(text).utf16(), static_cast<std::size_t>(text.size())};
}

// The view lays each line out whole, and a line of many megabytes takes minutes and gigabytes;
// so a very long line is shown as lines of this many characters, each wrapped in the view.
constexpr qsizetype kViewLineCharacters = 1000;

// `text` with a line break in every run of more than kViewLineCharacters characters without one,
// never between the two halves of a surrogate pair.
QString WithShortLines(const QString& text) {
  QString shown;
  shown.reserve(text.size() + text.size() / kViewLineCharacters);
  qsizetype run = 0;
  for (const QChar character : text) {
    if (run >= kViewLineCharacters && character != u'\n' && !character.isLowSurrogate()) {
      shown += u'\n';
      run = 0;
    }
    shown += character;
    run = character == u'\n' ? 0 : run + 1;
  }
  return shown;
}

// A system message box reads from left to right unless asked otherwise. Qt takes the direction of
// a text from its first strong character, and a cell's text that opens with a Hebrew or Arabic
// letter would turn the whole message around, its final "." at the left.
void ReadLeftToRight(QTextDocument* document) {
  QTextOption option = document->defaultTextOption();
  option.setTextDirection(Qt::LeftToRight);
  document->setDefaultTextOption(option);
}

QWidget* TextWidget(const QString& text, QWidget* parent) {
  const QFontMetrics metrics(parent->font());
  if (long_text::FitsALabel(Utf16(text))) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);  // the text may hold anything a user typed
    label->setText(text);
    label->setWordWrap(true);
    // As wide as its longest line, up to the most a line may take; a word-wrapped label would
    // otherwise choose a narrow width of its own.
    int widest = 0;
    for (const QString& line : text.split(u'\n')) {
      widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    const int most = kTextColumns * metrics.averageCharWidth();
    label->setMinimumWidth(std::min(widest + metrics.averageCharWidth(), most));
    label->setMaximumWidth(most);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A selectable label lays its text out in a document of its own.
    for (QTextDocument* document : label->findChildren<QTextDocument*>()) {
      ReadLeftToRight(document);
    }
    return label;
  }
  auto* view = new QPlainTextEdit(parent);
  view->setReadOnly(true);
  view->setFocusPolicy(Qt::NoFocus);  // the OK button keeps the focus: Enter and Esc close the box
  view->setFrameShape(QFrame::NoFrame);
  view->setWordWrapMode(QTextOption::WrapAnywhere);  // a text without blanks wraps too
  QPalette palette = view->palette();
  palette.setBrush(QPalette::Base, palette.window());  // reads like the label it stands for
  view->setPalette(palette);
  ReadLeftToRight(view->document());
  view->setPlainText(WithShortLines(text));
  view->setFixedSize(kTextColumns * metrics.averageCharWidth(), kViewLines * metrics.lineSpacing());
  return view;
}

}  // namespace

ErrorBox::ErrorBox(const QString& caption, const QString& text, QWidget* parent)
    : QDialog(parent), text_(text) {
  InstallAccessibleControls();  // also for a box shown before any form exists
  setWindowTitle(caption);
  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("icon"));
  const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  icon->setPixmap(style()
                      ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
                      .pixmap(QSize(size, size), devicePixelRatio()));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* layout = new QGridLayout(this);
  layout->addWidget(icon, 0, 0, Qt::AlignTop);
  layout->addWidget(TextWidget(text, this), 0, 1);
  layout->addWidget(buttons, 1, 0, 1, 2);
  // A Wayland compositor ends a client whose maximised or full-screen window keeps a size other
  // than the one it was given, and its title bar offers both to any window; there the box takes
  // whatever size it is given.
  layout->setSizeConstraint(QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
                                ? QLayout::SetMinimumSize
                                : QLayout::SetFixedSize);
  static_cast<QPushButton*>(ok_)->setDefault(true);
  ok_->setFocus();
}

void ErrorBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  connect(windowHandle(), &QWindow::windowStateChanged, this, &ErrorBox::StayInView,
          Qt::UniqueConnection);
  shown_.start();
  qApp->installEventFilter(this);
  if (showing_again_) return;
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

// A minimised box has no taskbar entry to come back from on every desktop, while the window under
// it waits for it to be closed; so the box comes back at once. Minimised, a Wayland window cannot
// ask to be shown again: a new one is shown in its place.
void ErrorBox::StayInView(Qt::WindowState state) {
  if (state != Qt::WindowMinimized) return;
  windowHandle()->setWindowStates(Qt::WindowNoState);
  QMetaObject::invokeMethod(this, &ErrorBox::ShowAgain, Qt::QueuedConnection);
}

void ErrorBox::ShowAgain() {
  if (!isVisible()) return;  // closed meanwhile
  const QScopedValueRollback<bool> again(showing_again_, true);
  setVisible(false);
  setVisible(true);
  activateWindow();
}

void ErrorBox::hideEvent(QHideEvent* event) {
  if (!showing_again_) qApp->removeEventFilter(this);
  QDialog::hideEvent(event);
}

namespace {

// A window of the program's own that a shown box blocks: every other one that has a title bar.
bool BlockedWindow(const QObject* watched, const QWidget* box) {
  if (!watched->isWidgetType()) return false;
  const auto* widget = static_cast<const QWidget*>(watched);
  return widget->isWindow() && widget != box &&
         (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog);
}

}  // namespace

// The desktop may minimise or hide the box without a word to the program (a Wayland compositor
// never tells it), and Qt's Wayland client hands a compositor's close request to the window
// itself, past the box that blocks it.
bool ErrorBox::eventFilter(QObject* watched, QEvent* event) {
  if ((event->type() == QEvent::WindowActivate || event->type() == QEvent::Close) &&
      BlockedWindow(watched, this)) {
    QMetaObject::invokeMethod(this, &ErrorBox::BringBack, Qt::QueuedConnection);
    if (event->type() == QEvent::Close) {
      event->ignore();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// A window that it blocks was activated or asked to close: the box comes back into view and takes
// the activation. On Wayland a window can neither leave its minimised state nor raise itself, so a
// box that is not the active window is shown again in its place, once it has been shown a moment:
// a compositor activates the window under a box shown again before it activates the new one.
void ErrorBox::BringBack() {
  if (!isVisible()) return;
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    constexpr qint64 kSettleMs = 500;
    if (!isActiveWindow() && shown_.elapsed() >= kSettleMs) ShowAgain();
    return;
  }
  if (windowState() & Qt::WindowMinimized) setWindowState(windowState() & ~Qt::WindowMinimized);
  raise();
  activateWindow();
}

// Hidden to be shown again, the box stays open: a dialog's own hiding would end it.
void ErrorBox::setVisible(bool visible) {
  if (showing_again_) {
    QWidget::setVisible(visible);  // NOLINT(bugprone-parent-virtual-call)
  } else {
    QDialog::setVisible(visible);
  }
}

void ShowErrorBox(const QString& caption, std::string_view message) {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  const QPointer<QWidget> active = QApplication::activeWindow();
  ErrorBox box(caption, QString::fromStdString(WithFinalPeriod(message)), active);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  // Not every platform activates the window under a closed box again by itself.
  if (active && active->isVisible()) active->activateWindow();
}

void ReportEventError(std::exception_ptr error) noexcept {
  try {
    if (Application) {
      ShowErrorBox(Application->Title(), ExceptionText(std::move(error)));
    } else {
      std::fprintf(stderr, "%s\n", ExceptionText(std::move(error)).c_str());
    }
  } catch (...) {
    // Not even the box could be shown (memory is exhausted), and Qt may have been left half way
    // through showing it: the program cannot go on.
    EndInLastResort();
  }
}
