#include <QtTest>

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <memory>

#include "hilfen/fenster/fenstertest.h"
#include "plattform/fenster/fensterliste.h"
#include "programm/Hauptprogramm.h"
#include "programm/LottoZahlen.h"

// The small screen of a laptop (1366 x 768 at a display scale of 1.5) under a real window manager,
// which puts a caption around each window only after it is shown: an X server of the test's own
// (Xvfb) with openbox on it, and Qt's X11 platform.
namespace {

struct Anzeige {
  QProcess xvfb;
  QProcess wm;
  QString grund;  // why the test cannot run here; empty when the display is up

  Anzeige() {
    for (const QString& p : {QStringLiteral("/usr/bin/Xvfb"), QStringLiteral("/usr/bin/openbox")})
      if (!QFileInfo::exists(p)) {
        grund = p + QStringLiteral(" is missing (packages xvfb, openbox)");
        return;
      }
    // A display number no other X server holds.
    for (int n = 140 + QCoreApplication::applicationPid() % 200; n < 400 && xvfb.state() != QProcess::Running; ++n) {
      const QString nr = QString::number(n);
      if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(nr)) ||
          QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(nr)))
        continue;
      xvfb.start(QStringLiteral("/usr/bin/Xvfb"), {QLatin1Char(':') + nr, QStringLiteral("-screen"), QStringLiteral("0"),
                                                   QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
      const QDeadlineTimer frist(30000);
      while (xvfb.state() != QProcess::NotRunning && !QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(nr)) &&
             !frist.hasExpired())
        xvfb.waitForFinished(100);
      if (xvfb.state() != QProcess::Running || !QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(nr))) {
        xvfb.kill();
        xvfb.waitForFinished(5000);
        continue;
      }
      qputenv("DISPLAY", (QLatin1Char(':') + nr).toLatin1());
    }
    if (xvfb.state() != QProcess::Running) {
      grund = QStringLiteral("Xvfb does not start");
      return;
    }
    wm.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    wm.start(QStringLiteral("/usr/bin/openbox"), {});
    if (!wm.waitForStarted(10000)) grund = QStringLiteral("openbox does not start");
  }
  ~Anzeige() {
    for (QProcess* p : {&wm, &xvfb}) {
      p->terminate();
      if (!p->waitForFinished(10000)) p->kill();
      p->waitForFinished(5000);
    }
  }
};

Anzeige* anzeige = nullptr;

}  // namespace

class TstFensterrahmen : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (!anzeige->grund.isEmpty()) QSKIP(qPrintable(QStringLiteral("no X display of the test's own: ") + anzeige->grund));
    // The window manager is up once it frames a window that appears: one that appeared before
    // it came up keeps its place and tells no frame.
    bool gerahmt = false;
    const QDeadlineTimer frist(60000);
    while (!gerahmt && !frist.hasExpired()) {
      QWidget probe;
      probe.resize(100, 100);
      probe.show();
      gerahmt = QTest::qWaitFor([&] { return probe.frameGeometry().height() > probe.height(); }, 1000);
    }
    if (!gerahmt) QSKIP("openbox put no frame around a window");
  }

  // The main window and the coupon window, framed by the window manager, lie whole within the
  // free area of the screen: the coupon window's row of buttons at its bottom edge is in reach.
  void gerahmteFensterBleibenImBildschirm() {
    Fensterumgebung u;
    Programmfenster p;
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget* form8 = plattform::programmfenster(QStringLiteral("Form8"));
    QVERIFY(form8);
    QVERIFY2(frei.height() < form8->height(), "the screen must be smaller than the coupon window");
    for (QWidget* w : {static_cast<QWidget*>(&p.form1()), form8}) {
      QVERIFY(fenstertest::zeigen(w));
      QVERIFY(QTest::qWaitFor([&] { return w->frameGeometry().height() > w->height(); }, 30000));
      // The window manager may take a moment to follow the move that fits the framed window.
      const bool drin = QTest::qWaitFor([&] { return frei.contains(w->frameGeometry()); }, 10000);
      QVERIFY2(drin,
               qPrintable(QStringLiteral("%1 at %2,%3 %4 x %5 with its frame, the screen's free area %6 x %7")
                              .arg(w->objectName())
                              .arg(w->frameGeometry().x())
                              .arg(w->frameGeometry().y())
                              .arg(w->frameGeometry().width())
                              .arg(w->frameGeometry().height())
                              .arg(frei.width())
                              .arg(frei.height())));
    }
    for (const char* n : {"BitBtn2", "Seite", "BitBtn3", "BitBtn1"}) {
      auto* b = fenstertest::ctl<QPushButton>(form8, QString::fromLatin1(n));
      QVERIFY2(frei.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())), n);
    }
  }
};

int main(int argc, char** argv) {
  Anzeige a;
  anzeige = &a;
  if (a.grund.isEmpty()) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_SCALE_FACTOR", "1.5");
  }
  QApplication app(argc, argv);
  TstFensterrahmen t;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&t, argc, argv);
}

#include "tst_fensterrahmen.moc"
