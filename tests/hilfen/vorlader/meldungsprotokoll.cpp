// Loaded with LD_PRELOAD into the real program by the tests that start it as a process: each
// message box is written to stderr as "meldung: <text>" and closed, so that a program that
// reports something never waits for a click, and "hauptfenster" is written once the main window
// has been shown and its show road has had time to run.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

void starte() {
  auto* uhr = new QTimer;
  QObject::connect(uhr, &QTimer::timeout, [runden = 0]() mutable {
    if (QWidget* box = QApplication::activeModalWidget()) {
      if (auto* m = qobject_cast<QMessageBox*>(box)) std::fprintf(stderr, "meldung: %s\n", qPrintable(m->text()));
      box->close();
      return;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() != QLatin1String("Form1") || !w->isVisible()) continue;
      if (++runden == 10) std::fprintf(stderr, "hauptfenster\n");
    }
  });
  uhr->start(50);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(starte)
