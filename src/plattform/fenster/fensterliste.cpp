#include "plattform/fenster/fensterliste.h"

#include <QEvent>
#include <QFont>
#include <QPointer>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <algorithm>

namespace plattform {
namespace {
QList<QPointer<QWidget>>& liste() {
  static QList<QPointer<QWidget>> l;
  return l;
}

QSize rahmenVon(const QWidget* w) { return w->frameGeometry().size() - w->size(); }

// Fits a window that is being shown into the free area of its screen, and again once the window
// manager has put its frame around it: at the show the frame is not known yet, and a caption
// added then would push the window's bottom edge (the coupon window's buttons) off the screen.
// A window the user moves later keeps its frame and is left where the user puts it.
class Bildschirmgrenze final : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (!o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    if (e->type() == QEvent::Show) {
      inDenBildschirm(w);
      rahmen_ = rahmenVon(w);
    } else if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && w->isVisible() && rahmenVon(w) != rahmen_) {
      rahmen_ = rahmenVon(w);
      inDenBildschirm(w);
    }
    return false;
  }

 private:
  QSize rahmen_;
};
}  // namespace

void inDenBildschirm(QWidget* fenster) {
  // A maximised or full-screen window has the size its window manager gives it.
  if (fenster->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  const QScreen* s = fenster->screen();
  if (!s) return;
  const QRect frei = s->availableGeometry();
  // The frame (caption, borders) counts as the window manager draws it; before the first
  // show it is not known yet and counts as none.
  const QSize rahmen = rahmenVon(fenster);
  const QSize hoechstens = (frei.size() - rahmen).boundedTo(fenster->maximumSize()).expandedTo(fenster->minimumSize());
  if (fenster->width() > hoechstens.width() || fenster->height() > hoechstens.height())
    fenster->resize(fenster->size().boundedTo(hoechstens));
  const QRect g = fenster->frameGeometry();
  const int x = std::clamp(g.x(), frei.left(), std::max(frei.left(), frei.right() + 1 - g.width()));
  const int y = std::clamp(g.y(), frei.top(), std::max(frei.top(), frei.bottom() + 1 - g.height()));
  if (x != g.x() || y != g.y()) fenster->move(x, y);
}

QFont entwurfsschrift() {
  QFont f(QStringLiteral("Arial"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(11);
  return f;
}

void setzeEntwurfsschrift(QWidget* fenster) {
  if (fenster) fenster->setFont(entwurfsschrift());
}

void fensterAnmelden(QWidget* fenster) {
  if (!fenster) return;
  setzeEntwurfsschrift(fenster);
  auto& l = liste();
  l.removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
  if (l.contains(fenster)) return;
  l.append(fenster);
  fenster->installEventFilter(new Bildschirmgrenze(fenster));
}

QList<QWidget*> programmfenster() {
  QList<QWidget*> r;
  for (const QPointer<QWidget>& w : liste())
    if (w) r.append(w);
  return r;
}

QWidget* programmfenster(const QString& name) {
  for (QWidget* w : programmfenster())
    if (w->objectName() == name) return w;
  return nullptr;
}

}  // namespace plattform
