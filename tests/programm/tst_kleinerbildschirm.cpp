#include <QtTest>

#include <QPushButton>
#include <QScreen>

#include "hilfen/fenster/fenstertest.h"
#include "plattform/fenster/fensterliste.h"
#include "programm/Hauptprogramm.h"
#include "programm/LottoZahlen.h"

// A laptop's screen of 1366 x 768 at a display scale of 1.5 (QT_SCALE_FACTOR, set by the test's
// registration) leaves the windows 910 x 512: less than the coupon window's designed height.
class TstKleinerBildschirm : public QObject {
  Q_OBJECT

 private slots:
  // Every window opens within the free area of the screen, and every button of the coupon
  // window shows whole there, in reach of the mouse.
  void fensterPassenUndKnoepfeBleibenErreichbar() {
    Fensterumgebung u;
    Programmfenster p;
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget* form8 = plattform::programmfenster(QStringLiteral("Form8"));
    QVERIFY(form8);
    QVERIFY2(frei.height() < form8->height(), "the screen must be smaller than the coupon window");
    for (QWidget* w : plattform::programmfenster()) {
      QVERIFY(fenstertest::zeigen(w));
      QVERIFY2(frei.contains(w->frameGeometry()), qPrintable(w->objectName()));
      if (w != &p.form1()) w->hide();
    }
    QVERIFY(fenstertest::zeigen(form8));
    for (const char* n : {"BitBtn2", "Seite", "BitBtn3", "BitBtn1"}) {
      auto* b = fenstertest::ctl<QPushButton>(form8, QString::fromLatin1(n));
      QVERIFY2(b->isVisible(), n);
      QCOMPARE(b->visibleRegion().boundingRect(), b->rect());
      QVERIFY2(frei.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())), n);
    }
    // The page and the preview keep to the room above the buttons.
    const QWidget* knoepfe = fenstertest::ctl(form8, QStringLiteral("Panel1"));
    for (const char* n : {"PageControl1", "frxPreview1"})
      QVERIFY2(fenstertest::ctl(form8, QString::fromLatin1(n))->geometry().bottom() < knoepfe->y(), n);
  }
};

QTEST_MAIN(TstKleinerBildschirm)
#include "tst_kleinerbildschirm.moc"
