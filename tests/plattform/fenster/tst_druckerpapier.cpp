#include <QtTest>

#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRadioButton>

#include "hilfen/fenster/cupsdienst.h"
#include "hilfen/fenster/fenstertest.h"
#include "hilfen/fenster/pdfdruck.h"
#include "plattform/fenster/berichtsdruck.h"

using plattform::Berichtsseite;

// The coupon printed through a CUPS server of the test's own onto cups-pdf queues, one whose
// driver takes sizes of its own and one with standard papers only, each with A4 or Letter as its
// default paper. What CUPS writes is measured: the page size and where the marks lie on it.

namespace {

// The coupon's page, 105 x 198 mm of its own size (turned: 198 x 105), with a mark near each
// corner and one inside.
plattform::VorbereiteterBericht schein(bool quer = false) {
  Berichtsseite s;
  s.Name = "Page1";
  s.PaperSize = plattform::kPapierEigen;
  s.PaperWidth = quer ? 198 : 105;
  s.PaperHeight = quer ? 105 : 198;
  s.Querformat = quer;
  const auto p = [quer](double l, double t) { return quer ? QPointF(t, l) : QPointF(l, t); };
  int i = 0;
  for (const QPointF& q : {p(20, 20), p(350, 30), p(30, 700), p(340, 710), p(180, 380)})
    s.objekte.push_back(marke(qPrintable(QStringLiteral("Zahl%1_1").arg(++i)), q.x(), q.y(), "X"));
  plattform::VorbereiteterBericht b;
  b.seiten = {s};
  b.name = QStringLiteral("Quintavola-Spielschein");
  return b;
}

// Within a millimetre: a driver gives its papers in whole points.
bool gleicheGroesse(const QSizeF& a, const QSizeF& b) {
  return qAbs(a.width() - b.width()) < 1 && qAbs(a.height() - b.height()) < 1;
}

// What the user does in the printer's properties before printing.
enum class Eigenschaften { nicht, ok, a5 };

}  // namespace

Q_DECLARE_METATYPE(Eigenschaften)

class TstDruckerpapier : public QObject {
  Q_OBJECT
  std::unique_ptr<CupsDienst> cups;

 private slots:
  void initTestCase() {
    cups = std::make_unique<CupsDienst>();
    if (cups->grund().isEmpty())
      for (const auto& [name, eigen, papier] : {std::tuple{"eigenA4", true, "A4"}, std::tuple{"eigenLetter", true, "Letter"},
                                                std::tuple{"festA4", false, "A4"}, std::tuple{"festLetter", false, "Letter"}})
        if (!cups->warteschlange(QString::fromLatin1(name), eigen, QString::fromLatin1(papier))) break;
    if (!cups->grund().isEmpty()) QSKIP(qPrintable(QStringLiteral("no CUPS server of the test's own: ") + cups->grund()));
  }
  void cleanupTestCase() { cups.reset(); }

  // "&Drucken" on each queue: a printer with sizes of its own prints the coupon's page; one
  // without is named before printing and gets its default paper (the user's own options
  // count), the coupon in its top-left corner; a paper the user confirms in the printer's
  // properties is the one the job asks for. The marks lie where the preview shows them.
  void drucken_data() {
    QTest::addColumn<QString>("drucker");
    QTest::addColumn<Eigenschaften>("eigenschaften");
    QTest::addColumn<bool>("quer");
    QTest::addColumn<QString>("lpoptions");  // the user's own option for the queue
    QTest::addColumn<QSizeF>("papier");       // mm, as the sheet is fed
    QTest::addColumn<QString>("meldung");     // the paper the message names; empty: no message
    const QSizeF coupon(105, 198), a4(210, 297), letter(215.9, 279.4), a5(148, 210);
    const auto nicht = Eigenschaften::nicht;
    QTest::newRow("eigene Groessen, A4") << "eigenA4" << nicht << false << "" << coupon << "";
    QTest::newRow("eigene Groessen, Letter") << "eigenLetter" << nicht << false << "" << coupon << "";
    QTest::newRow("eigene Groessen, Eigenschaften OK") << "eigenLetter" << Eigenschaften::ok << false << "" << coupon << "";
    QTest::newRow("eigene Groessen, Eigenschaften A5") << "eigenA4" << Eigenschaften::a5 << false << "" << a5 << "";
    QTest::newRow("feste Papiere, A4") << "festA4" << nicht << false << "" << a4 << "A4";
    QTest::newRow("feste Papiere, Letter") << "festLetter" << nicht << false << "" << letter << "Letter";
    QTest::newRow("feste Papiere, lpoptions A4") << "festLetter" << nicht << false << "media=A4" << a4 << "A4";
    QTest::newRow("feste Papiere, Eigenschaften OK") << "festLetter" << Eigenschaften::ok << false << "" << letter << "";
    QTest::newRow("eigene Groessen, quer") << "eigenA4" << nicht << true << "" << coupon << "";
    QTest::newRow("feste Papiere, quer") << "festA4" << nicht << true << "" << a4 << "A4";
    QTest::newRow("feste Papiere, Eigenschaften A5") << "festA4" << Eigenschaften::a5 << false << "" << a5 << "";
  }
  void drucken() {
    QFETCH(QString, drucker);
    QFETCH(Eigenschaften, eigenschaften);
    QFETCH(bool, quer);
    QFETCH(QString, lpoptions);
    QFETCH(QSizeF, papier);
    QFETCH(QString, meldung);
    Fensterumgebung u;
    plattform::setzeBerichtsdruck(nullptr);  // the real printer
    if (!lpoptions.isEmpty()) QVERIFY2(cups->befehl("lpoptions", {"-p", drucker, "-o", lpoptions}), qPrintable(cups->grund()));
    auto zuruecksetzen = qScopeGuard([&] {
      if (!lpoptions.isEmpty()) cups->befehl("lpoptions", {"-p", drucker, "-r", lpoptions.section('=', 0, 0)});
    });
    bool gewaehlt = false;
    beimDialog("QPrintDialog", [&](QDialog& d) {
      auto* liste = d.findChild<QComboBox*>("printers");
      liste->setCurrentIndex(liste->findText(drucker));
      gewaehlt = liste->currentText() == drucker;
      if (eigenschaften != Eigenschaften::nicht) {
        beimDialog("QPrintPropertiesDialog", [&](QDialog& e) {
          if (eigenschaften == Eigenschaften::a5) {
            auto* c = e.findChild<QComboBox*>("pageSizeCombo");
            c->setCurrentIndex(c->findText("A5"));
          }
          e.accept();
        });
        d.findChild<QPushButton*>("properties")->click();
      }
      d.accept();
    });
    const plattform::VorbereiteterBericht b = schein(quer);
    QVERIFY(plattform::berichtsdruck().drucken(b));
    QVERIFY(gewaehlt);
    if (meldung.isEmpty()) {
      QCOMPARE(u.meldungen(), QStringList());
    } else {
      QCOMPARE(u.meldungen().size(), 1);
      QVERIFY2(u.meldungen()[0].contains(meldung) && u.meldungen()[0].contains(QString::fromUtf8(quer ? "198 × 105 mm" : "105 × 198 mm")),
               qPrintable(u.meldungen()[0]));
    }
    const QString pdf = cups->naechstesPdf();
    QVERIFY2(!pdf.isEmpty(), "cups-pdf wrote nothing");
    const std::optional<QSizeF> groesse = pdfGroesse(pdf);
    QVERIFY(groesse);
    QVERIFY2(gleicheGroesse(*groesse, papier), qPrintable(QStringLiteral("%1 x %2 mm").arg(groesse->width()).arg(groesse->height())));
    QCOMPARE(b.seiten[0].objekte.size(), 5u);
    // The driver turns a landscape page a quarter to the left onto the sheet.
    const QString abweichung = markenAbweichung(pdf, b.seiten[0], quer ? 90 : 0);
    QVERIFY2(abweichung.isEmpty(), qPrintable(abweichung));
  }

  // "Seite" with the printer as default: it opens on the coupon's page, or on a printer without
  // that size on the paper the coupon prints on; Cancel and OK without a change keep the
  // coupon; a paper chosen there is taken.
  void seiteEinrichten_data() {
    QTest::addColumn<QString>("drucker");
    QTest::addColumn<QString>("tun");      // "OK", "Abbrechen", "A5"
    QTest::addColumn<QSizeF>("gezeigt");  // the paper it opens on, mm
    QTest::addColumn<bool>("geaendert");
    QTest::addColumn<QSizeF>("danach");
    QTest::addColumn<int>("codeDanach");
    const QSizeF coupon(105, 198), a5(148, 210);
    const QSizeF a4(210, 297), letter(215.9, 279.4);
    QTest::newRow("eigene Groessen, OK") << "eigenA4" << "OK" << coupon << false << coupon << 256;
    QTest::newRow("feste Papiere A4, OK") << "festA4" << "OK" << a4 << false << coupon << 256;
    QTest::newRow("feste Papiere Letter, OK") << "festLetter" << "OK" << letter << false << coupon << 256;
    QTest::newRow("feste Papiere, Abbrechen") << "festA4" << "Abbrechen" << a4 << false << coupon << 256;
    QTest::newRow("feste Papiere, A5") << "festLetter" << "A5" << letter << true << a5 << 11;
  }
  void seiteEinrichten() {
    QFETCH(QString, drucker);
    QFETCH(QString, tun);
    QFETCH(QSizeF, gezeigt);
    QFETCH(bool, geaendert);
    QFETCH(QSizeF, danach);
    QFETCH(int, codeDanach);
    Fensterumgebung u;
    plattform::setzeBerichtsdruck(nullptr);
    QVERIFY2(cups->befehl("lpadmin", {"-d", drucker}), qPrintable(cups->grund()));
    Berichtsseite s = schein().seiten[0];
    QSizeF format;
    beimDialog("QPageSetupDialog", [&](QDialog& d) {
      auto* c = d.findChild<QComboBox*>("pageSizeCombo");
      // An entry of the printer, or a size of its own in mm.
      format = c->currentData().isValid() ? c->currentData().value<QPageSize>().size(QPageSize::Millimeter)
                                          : QSizeF(d.findChild<QDoubleSpinBox*>("pageWidth")->value(),
                                                   d.findChild<QDoubleSpinBox*>("pageHeight")->value());
      if (tun == "A5") c->setCurrentIndex(c->findText("A5"));
      if (tun == "Abbrechen") d.reject();
      else d.accept();
    });
    QCOMPARE(plattform::berichtsdruck().seiteEinrichten(s), geaendert);
    QVERIFY2(gleicheGroesse(format, gezeigt), qPrintable(QStringLiteral("%1 x %2 mm").arg(format.width()).arg(format.height())));
    QCOMPARE(s.PaperSize, codeDanach);
    QVERIFY(gleicheGroesse(QSizeF(s.PaperWidth, s.PaperHeight), danach));
    QVERIFY(!s.Querformat);
  }
};

QTEST_MAIN(TstDruckerpapier)
#include "tst_druckerpapier.moc"
