#pragma once

#include "skinkit/button_skin.h"
#include "skinkit/subclass_wnd.h"

class QKeyEvent;
class QMouseEvent;
class QPushButton;

namespace skinkit {

// Gives a push button the faces and the shape of a button skin. The button still emits clicked(), for the mouse and
// for the space bar. While the skin is not loaded, it keeps its usual look.
class CSkinButton : public CSubclassWnd {
 public:
  // `skin` must outlive this object.
  CSkinButton(QPushButton& button, const CButtonSkin& skin);

 private:
  bool WindowProc(QEvent& event) override;

  QPushButton& Button() const;
  ButtonFaceState FaceState() const;
  CMyBitmap DrawFace() const;
  void DrawCaption(QPainter& painter) const;
  void OnPaint();

  bool OnMouseButton(const QMouseEvent& event);
  bool Takes(const QKeyEvent& event) const;
  bool OnKeyDown(const QKeyEvent& event);
  bool OnKeyUp(const QKeyEvent& event);
  void OnMouseMove(QPoint point);
  void OnLButtonDown();
  void OnLButtonUp();
  void OnKillFocus();
  void OnEnable();
  void SetState(bool hover, bool pressed);

  const CButtonSkin* m_pSkin;
  bool m_bHover = false;
  bool m_bPressed = false;
};

}  // namespace skinkit
