#include "engine/fenster/Zeichentakt.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>

Zeichentakt::Zeichentakt(QWidget* fenster, QObject* eltern) : QObject(eltern), fenster_(fenster) {
  wecker_.setSingleShot(true);
  wecker_.setTimerType(Qt::PreciseTimer);
  connect(&wecker_, &QTimer::timeout, this, [this] {
    if (tiefe_ == 0 || !wartet_) return;
    if (!faellig()) return wecken();
    // A timer's slot must let no exception out; what failed shows again at the run's own tick.
    try {
      zeichnen();
    } catch (...) {
    }
  });
  fenster_->installEventFilter(this);
}

Zeichentakt::Takt::Takt(Zeichentakt& z) : z_(z) {
  if (z_.tiefe_++ > 0) return;
  z_.uhr_.start();
  if (z_.amAnfang) z_.amAnfang();
}

Zeichentakt::Takt::~Takt() {
  if (--z_.tiefe_ > 0) return;
  z_.wecker_.stop();
  z_.uhr_.invalidate();
  if (z_.amEnde) z_.amEnde();
  if (z_.wartet_) {
    // The repaint manager posts no new request while the held one is pending: this one ends it.
    z_.wartet_ = false;
    QCoreApplication::postEvent(z_.fenster_, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
  }
}

void Zeichentakt::zeichnen() {
  uhr_.start();
  if (vorDemZeichnen) vorDemZeichnen();
  wartet_ = false;
  wecker_.stop();
  frei_ = true;
  QEvent e(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(fenster_, &e);
  frei_ = false;
}

void Zeichentakt::wecken() {
  const qint64 restMs = std::max<qint64>(0, (kAbstandNs - uhr_.nsecsElapsed() + 999'999) / 1'000'000);
  wecker_.start(static_cast<int>(restMs));
}

bool Zeichentakt::eventFilter(QObject* o, QEvent* e) {
  if (o == fenster_ && e->type() == QEvent::UpdateRequest && tiefe_ > 0 && !frei_) {
    // Painted at the tick, never from inside whatever asked for it.
    wartet_ = true;
    if (!wecker_.isActive()) wecken();
    return true;
  }
  return QObject::eventFilter(o, e);
}
