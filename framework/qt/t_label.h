// A line of static text; with AutoSize it takes the size of its caption in its font.
#pragma once

#include <QLabel>

#include "framework/qt/t_control.h"

class TLabel : public QLabel, public TControl {
  Q_OBJECT

 public:
  explicit TLabel(QWidget* parent = nullptr);

  void SetCaption(const String& caption) { setText(QString::fromStdString(caption)); }
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool auto_size);
  // The control that the label names (its buddy); false for an object that cannot take the focus.
  bool SetFocusControl(TObject* control);

  // Sizes the label to its caption, keeping its top-left corner; called once its form's
  // description has been read, and whenever its font changes.
  void AdjustBounds();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  bool auto_size_ = true;
};
