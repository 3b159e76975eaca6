#include "skinkit/skin_button.h"

#include <QPainter>
#include <QPushButton>
#include <QtEvents>

namespace skinkit {
namespace {

constexpr QColor kDisabledText{100, 100, 100};

}  // namespace

CSkinButton::CSkinButton(QPushButton& button, const CButtonSkin& skin) : m_pSkin(&skin) {
  Subclass(&button);
  button.setMouseTracking(true);
  button.setAutoDefault(false);  // Enter is for the dialog's default button, wherever the focus is.
}

QPushButton& CSkinButton::Button() const { return *static_cast<QPushButton*>(Window()); }

bool CSkinButton::WindowProc(QEvent& event) {
  switch (event.type()) {
    case QEvent::Paint:
      if (!m_pSkin->IsLoaded()) break;
      OnPaint();
      return true;
    case QEvent::MouseMove:
      if (!Button().isEnabled()) break;
      OnMouseMove(static_cast<QMouseEvent&>(event).pos());
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      return OnMouseButton(static_cast<QMouseEvent&>(event)) || Default();
    case QEvent::KeyPress:
      return OnKeyDown(static_cast<QKeyEvent&>(event)) || Default();
    case QEvent::KeyRelease:
      return OnKeyUp(static_cast<QKeyEvent&>(event)) || Default();
    case QEvent::Leave:
      SetState(false, m_bPressed);
      break;
    case QEvent::FocusOut:
      OnKillFocus();
      break;
    case QEvent::EnabledChange:
      OnEnable();
      break;
    default:
      break;
  }
  return Default();
}

ButtonFaceState CSkinButton::FaceState() const {
  if (!Button().isEnabled()) return ButtonFaceState::Disabled;
  if (m_bHover) return m_bPressed ? ButtonFaceState::Pressed : ButtonFaceState::Hover;
  return Button().hasFocus() ? ButtonFaceState::Focused : ButtonFaceState::Normal;
}

CMyBitmap CSkinButton::DrawFace() const {
  CMyBitmap face(Button().size());
  if (face.IsLoaded()) {
    QPainter painter(face.Canvas());
    m_pSkin->DrawState(painter, Button().size(), FaceState());
  }
  return face;
}

void CSkinButton::DrawCaption(QPainter& painter) const {
  const QPushButton& button = Button();
  painter.setPen(button.isEnabled() ? button.palette().color(QPalette::ButtonText) : kDisabledText);
  painter.drawText(button.rect(), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, button.text());
}

void CSkinButton::OnPaint() {
  QPushButton& button = Button();
  const CMyBitmap face = DrawFace();
  const QRegion shape = face.CreateRegion(kMagenta);
  if (shape != button.mask()) button.setMask(shape);

  QPainter painter(&button);
  painter.setClipRegion(shape);
  face.DrawToRect(painter, button.rect());
  DrawCaption(painter);
}

// The second press of a double click is dropped, so that a double click counts once.
bool CSkinButton::OnMouseButton(const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton || !Button().isEnabled()) return false;
  if (event.type() == QEvent::MouseButtonPress) OnLButtonDown();
  if (event.type() == QEvent::MouseButtonRelease) OnLButtonUp();
  return true;
}

bool CSkinButton::Takes(const QKeyEvent& event) const { return event.key() == Qt::Key_Space && Button().isEnabled(); }

bool CSkinButton::OnKeyDown(const QKeyEvent& event) {
  if (!Takes(event)) return false;
  if (!event.isAutoRepeat()) OnLButtonDown();
  return true;
}

bool CSkinButton::OnKeyUp(const QKeyEvent& event) {
  if (!Takes(event)) return false;
  if (!event.isAutoRepeat()) OnLButtonUp();
  return true;
}

void CSkinButton::OnMouseMove(QPoint point) {
  const QRegion shape = Button().mask();
  SetState(shape.isEmpty() ? Button().rect().contains(point) : shape.contains(point), m_bPressed);
}

void CSkinButton::OnLButtonDown() { SetState(true, true); }

void CSkinButton::OnLButtonUp() {
  const bool isClick = m_bHover && m_bPressed;
  SetState(false, false);
  if (isClick) Button().click();  // Last, because it may destroy the dialog and this hook with it.
}

// The release of a held space bar will go elsewhere.
void CSkinButton::OnKillFocus() { SetState(m_bHover && Button().underMouse(), false); }

void CSkinButton::OnEnable() { SetState(false, false); }

void CSkinButton::SetState(bool hover, bool pressed) {
  if (hover == m_bHover && pressed == m_bPressed) return;
  m_bHover = hover;
  m_bPressed = pressed;
  Button().setDown(hover && pressed);
  Button().update();
}

}  // namespace skinkit
