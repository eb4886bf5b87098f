/*
 * Supplies the window tests: Fensterumgebung installs scripted dialog, shell and sound doubles
 * through the plattform setters and keeps plain pointers to them. klick and bewege first bring
 * forward every tab page that holds the control, then work it with QTest's mouse.
 */
#include "hilfen/fenster/fenstertest.h"

#include <QTest>
#include <memory>

#include "plattform/fenster/dienste.h"

Fensterumgebung::Fensterumgebung() {
  auto d = std::make_unique<SkriptDialoge>();
  auto s = std::make_unique<ShellProtokoll>();
  auto k = std::make_unique<KlangProtokoll>();
  // The pointers are taken before the objects move into plattform, which owns them from then on.
  dialoge_ = d.get();
  shell_ = s.get();
  klang_ = k.get();
  plattform::setzeDialoge(std::move(d));
  plattform::setzeShell(std::move(s));
  plattform::setzeKlang(std::move(k));
}

namespace fenstertest {

void fehlt(const QString& name, const QObject* wurzel) {
  qFatal("control %s missing in %s", qPrintable(name), qPrintable(wurzel->objectName()));
}

namespace {
void nachVorn(QWidget* w) {
  for (QWidget* p = w; p; p = p->parentWidget()) {
    QWidget* stapel = p->parentWidget();
    // A QTabWidget keeps its pages in an inner stacked widget, so a page's tab widget is its
    // grandparent.
    if (auto* tabs = stapel ? qobject_cast<QTabWidget*>(stapel->parentWidget()) : nullptr) {
      if (tabs->indexOf(p) >= 0) tabs->setCurrentWidget(p);
    }
  }
}
}  // namespace

void klick(QWidget* w) {
  nachVorn(w);
  QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

void bewege(QWidget* w) {
  nachVorn(w);
  // A page that just came to the front is shown and laid out before the mouse reaches it.
  QCoreApplication::processEvents();
  QTest::mouseMove(w, w->rect().center());
  // Two moves to different points, so the widget sees a move with a changed position.
  QTest::mouseMove(w, w->rect().center() + QPoint(1, 0));
}

bool zeigen(QWidget* fenster) {
  fenster->show();
  return QTest::qWaitForWindowExposed(fenster);
}

}  // namespace fenstertest
