// The base of the program's windows. A form is built from its stored description by the code that
// the build makes of it (tools/generate_form.py); its stored place and size are those of its outer
// frame; when the user makes it smaller than the area its
// controls cover, scroll bars reach them. F6 and Shift+F6 move the focus to the next and the
// previous control in tab order from any control, also from one that keeps Tab for itself.
#pragma once

#include <QList>
#include <QPoint>
#include <QSize>
#include <QWidget>
#include <initializer_list>

#include "framework/qt/t_component.h"

class QScrollBar;

class TForm : public QWidget, public TObject {
  Q_OBJECT

 public:
  static constexpr const char* kClassName = "TForm";

  explicit TForm(TComponent* owner = nullptr);
  ~TForm() override;

  void SetName(const String& name) { setObjectName(QString::fromStdString(name)); }
  void SetCaption(const String& caption) { setWindowTitle(QString::fromStdString(caption)); }
  // The outer size, frame included.
  void SetSize(int width, int height) { resize(width, height); }
  void SetFont(const StoredFont& font);
  void SetLeft(int left);
  void SetTop(int top);

  // A new control of the form, after those made before; the form owns it.
  template <class Control>
  Control& MakeControl(const String& name) {
    auto* control = new Control(this);
    control->setObjectName(QString::fromStdString(name));
    return *control;
  }
  // The order in which Tab moves the focus through the controls, first to last.
  void SetTabOrder(std::initializer_list<TObject*> controls);
  // Completes the form once its description has been read into it: notes the outer size and the
  // area that the controls cover, and lets auto-sized labels fit their captions as the event loop
  // first runs.
  void Loaded();

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FitOuterSize();
  void FitLabels();
  void FitControlsExtent();
  void CreateScrollBars();
  void UpdateScrollBars();
  void ScrollTo(QPoint offset);
  void ScrollIntoView(const QWidget* control);
  QList<QWidget*> ChildWidgets() const;
  QWidget* ControlOf(QWidget* widget) const;
  void AddControlKeys();
  void FocusNextControl(bool forward);
  void NameTaskbarEntry();

  int left_ = 0;
  int top_ = 0;
  QSize outer_size_;
  bool outer_size_fitted_ = false;
  QSize controls_extent_;
  QPoint scroll_offset_;
  QScrollBar* horizontal_bar_ = nullptr;
  QScrollBar* vertical_bar_ = nullptr;
  QWidget* scroll_corner_ = nullptr;
  QMetaObject::Connection focus_follower_;
};
