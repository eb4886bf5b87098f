/*
 * Puts a control's hint into status panel 1 while the mouse moves over it. binden looks up the
 * main window's controls by the names in hinweise::tabelle, records each one's kind in art_, turns
 * on mouse tracking and filters its events. eventFilter routes each mouse move to the handler for
 * that kind, and every handler ends in zeigeHint. Only controls that exist when binden runs are
 * bound.
 */
#include "shell/fenster/Statushinweise.h"

#include "plattform/fenster/befehl.h"
#include "plattform/fenster/steuerelemente.h"
#include "shell/panelschnittstellen.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

Statushinweise::Statushinweise(Statusanzeige& status, QWidget* fenster, QObject* eltern)
    : QObject(eltern), status_(status), fenster_(fenster) {
  setObjectName(QStringLiteral("Statushinweise"));
}

void Statushinweise::binden() {
  for (const hinweise::Eintrag& e : hinweise::tabelle()) {
    const QString name = QString::fromLatin1(e.name);
    for (QWidget* w : fenster_->findChildren<QWidget*>(name)) {
      // Controls inside other top-level windows are skipped. Already recorded controls are skipped
      // too, so a second binden installs no second filter.
      if (w->window() != fenster_ || art_.contains(w)) continue;
      art_.insert(w, e.art);
      w->setMouseTracking(true);  // moves without a pressed button reach the control
      w->installEventFilter(this);
      // The entry goes with its control, so a freed pointer can never match a later object at the
      // same address.
      connect(w, &QObject::destroyed, this, [this](QObject* o) { art_.remove(o); });
    }
  }
}

bool Statushinweise::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseMove) {
    const auto it = art_.constFind(o);
    if (it != art_.cend()) {
      plattform::mitMeldung([&] {
        switch (*it) {
          case hinweise::Art::Label: Label30MouseMove(o); break;
          case hinweise::Art::SpeedButton: SpeedButton4MouseMove(o); break;
          case hinweise::Art::BitBtn: BitBtn7MouseMove(o); break;
          case hinweise::Art::Button: Button6MouseMove(o); break;
          case hinweise::Art::CheckBox: CheckBox16MouseMove(o); break;
          case hinweise::Art::Edit: Edit85MouseMove(o); break;
        }
      });
    }
  }
  // The move is never consumed, so the control still receives it.
  return QObject::eventFilter(o, e);
}

// The status panel gets a function rather than a text and reads the hint anew each time. The
// QPointer makes it return an empty text once the control is gone.
void Statushinweise::zeigeHint(QObject* Sender) {
  // The hint as it stands whenever it is read: a language switch gives the new one.
  if (auto* w = qobject_cast<QWidget*>(Sender))
    status_.setzeStatus(1, std::function<QString()>([w = QPointer<QWidget>(w)] { return w ? plattform::hint(w) : QString(); }));
}

void Statushinweise::Label30MouseMove(QObject* Sender) { zeigeHint(Sender); }
void Statushinweise::SpeedButton4MouseMove(QObject* Sender) { zeigeHint(Sender); }
void Statushinweise::BitBtn7MouseMove(QObject* Sender) { zeigeHint(Sender); }
void Statushinweise::Button6MouseMove(QObject* Sender) { zeigeHint(Sender); }
void Statushinweise::CheckBox16MouseMove(QObject* Sender) { zeigeHint(Sender); }
void Statushinweise::Edit85MouseMove(QObject* Sender) { zeigeHint(Sender); }
