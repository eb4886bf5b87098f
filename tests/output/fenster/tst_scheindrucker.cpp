#include <QtTest>

#include <QComboBox>
#include <QDialog>
#include <QPlainTextEdit>

#include "hilfen/fenster/cupsdienst.h"
#include "hilfen/fenster/fenstertest.h"
#include "hilfen/fenster/pdfdruck.h"
#include "output/fenster/anders.h"
#include "plattform/fenster/berichtsdruck.h"
#include "plattform/registry.h"

// The coupon dialog with an office printer: a CUPS server of the test's own whose cups-pdf queue
// offers only standard papers, A4 by default, and is the default printer.

class TstScheindrucker : public QObject {
  Q_OBJECT
  std::unique_ptr<CupsDienst> cups;

 private slots:
  void initTestCase() {
    cups = std::make_unique<CupsDienst>();
    if (cups->grund().isEmpty() && cups->warteschlange("buero", false, "A4")) cups->befehl("lpadmin", {"-d", "buero"});
    if (!cups->grund().isEmpty()) QSKIP(qPrintable(QStringLiteral("no CUPS server of the test's own: ") + cups->grund()));
  }
  void cleanupTestCase() { cups.reset(); }

  // "Seite" opens on A4, the paper the coupon prints on, and OK without a change leaves the
  // coupon's page to the preview and the store; "&Drucken" then tells which paper it prints on
  // and puts the coupon in A4's top-left corner, every mark where the preview shows it.
  void seiteUndDrucken() {
    Fenstertest<TForm8> d;
    plattform::setzeBerichtsdruck(nullptr);
    d.form.Memo1->setPlainText("1,12,23,34,55\n5,16,27,38,49\n10,20,30,40,50");
    d.form.show();
    QSizeF gezeigt;
    beimDialog("QPageSetupDialog", [&](QDialog& e) {
      gezeigt = e.findChild<QComboBox*>("pageSizeCombo")->currentData().value<QPageSize>().size(QPageSize::Millimeter);
      e.accept();
    });
    d.klick("Seite");
    QCOMPARE(gezeigt.toSize(), QSize(210, 297));
    const plattform::Berichtsseite& seite = d.form.frxPreview1->bericht().seiten.at(0);
    QCOMPARE(seite.PaperSize, plattform::kPapierEigen);
    QCOMPARE(QSizeF(seite.PaperWidth, seite.PaperHeight), QSizeF(105, 198));
    QCOMPARE(d.ctl("Vorschauseite")->size(), QSize(397, 749));

    beimDialog("QPrintDialog", [](QDialog& e) {
      auto* liste = e.findChild<QComboBox*>("printers");
      liste->setCurrentIndex(liste->findText("buero"));
      e.accept();
    });
    d.klick("BitBtn1");
    QCOMPARE(d.meldungen().size(), 1);
    QVERIFY2(d.meldungen()[0].contains("A4"), qPrintable(d.meldungen()[0]));
    const QString pdf = cups->naechstesPdf();
    QVERIFY2(!pdf.isEmpty(), "cups-pdf wrote nothing");
    const std::optional<QSizeF> groesse = pdfGroesse(pdf);
    QVERIFY(groesse);
    QCOMPARE(groesse->toSize(), QSize(210, 297));
    QCOMPARE(std::count_if(seite.objekte.begin(), seite.objekte.end(),
                           [](const plattform::Berichtsobjekt& o) { return o.Visible && !o.Text.isEmpty(); }),
             15);
    const QString abweichung = markenAbweichung(pdf, seite);
    QVERIFY2(abweichung.isEmpty(), qPrintable(abweichung));

    d.form.done(0);
    plattform::Registry reg;
    QVERIFY(reg.OpenKeyReadOnly(QStringLiteral("\\SOFTWARE\\Kestrell\\Kalvatro\\druck")));
    QCOMPARE(reg.ReadString("PaperSize"), QStringLiteral("256"));
    QCOMPARE(reg.ReadString("PaperWidth"), QStringLiteral("105"));
    QCOMPARE(reg.ReadString("PaperHeight"), QStringLiteral("198"));
  }
};

QTEST_MAIN(TstScheindrucker)
#include "tst_scheindrucker.moc"
