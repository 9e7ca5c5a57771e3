// The application's error display on Qt: an error that leaves an event handler is shown, with a
// final "." by its rule, in a modal error box captioned with the application title; the program
// runs on. The box is the program's own dialog, also used by the last resort.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QString>
#include <exception>
#include <string_view>

class QAbstractButton;

// A box with the error icon, a text shown as plain text and one OK button. Enter, Esc and its
// close button close it too. A very long text is shown in a read-only view of fixed size that
// scrolls through all of it, so that the box stays on the screen and quick to lay out. Whatever
// its title bar or the window system asks of it, it stays in view until it is closed: hidden or
// minimised by the desktop, it comes back as soon as a window that it blocks is activated, and
// while it shows, a close request for such a window is refused.
class ErrorBox : public QDialog {
  Q_OBJECT

 public:
  ErrorBox(const QString& caption, const QString& text, QWidget* parent);

  const QString& Text() const { return text_; }
  QAbstractButton* OkButton() const { return ok_; }

  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void StayInView(Qt::WindowState state);
  void ShowAgain();
  void BringBack();

  bool showing_again_ = false;
  QElapsedTimer shown_;  // since the box was last shown
  QString text_;
  QAbstractButton* ok_ = nullptr;
};

// Shows `message` (UTF-8) by the error display's rules in a box captioned `caption`, modal for the
// whole program and placed over the active window; then gives that window, and so the control that
// had the focus in it, the focus back.
void ShowErrorBox(const QString& caption, std::string_view message);
