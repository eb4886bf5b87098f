// A new user's first week with the program, through the main window and its real controls, in
// the order the steps come: a language switch and back, two tips checked in both views, the list
// emptied, the history changed three ways under the chart, hand-offs no program takes, the
// coupon's print dialog, and what the messages and labels tell.
#include <QtTest>

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>
#include <QToolButton>

#include "hilfen/fenster/fenstertest.h"
#include "hilfen/fenster/pdfdruck.h"
#include "hilfen/historie.h"
#include "hilfen/standin.h"
#include "output/fenster/anders.h"
#include "plattform/fenster/balkendiagramm.h"
#include "plattform/fenster/berichtsdruck.h"
#include "plattform/fenster/datumswahl.h"
#include "plattform/fenster/steuerelemente.h"
#include "plattform/formate.h"
#include "plattform/registry.h"
#include "programm/Einstellungen.h"
#include "programm/LottoZahlen.h"
#include "shell/fenster/Internetseite.h"
#include "shell/fenster/LoEingab.h"
#include "shell/fenster/Tippschein.h"
#include "shell/fenster/Ziehungsanzeige.h"
#include "shell/ziehungsdaten.h"
#include "stats/fenster/Diagrammseite.h"

namespace {

const QDate kTag(2018, 3, 1);
const QColor kLimette(0, 255, 0);

QDate heute() { return QDate::currentDate(); }

struct Woche : Fenstertest<TForm1> {
  explicit Woche(const std::vector<Ziehung>& h = {}) {
    if (!h.empty()) historie(h);
  }
  // Shows the window as the program starts it and waits for the show road (its download finds
  // no server here); what that reported is forgotten.
  void oeffnen() {
    QVERIFY(zeigen());
    QTRY_VERIFY_WITH_TIMEOUT(!ctl<QLabel>("Label35")->text().isEmpty() && !form.zustand().downloadLaeuft, 30000);
    QTest::qWait(50);
    u.dialoge().gezeigt.clear();
  }
  QString datei() const { return u.home() + QStringLiteral("ZahlenQV.dat"); }
  void historie(const std::vector<Ziehung>& h) { Testumgebung::schreibe(datei(), alsDatei(h)); }
  std::vector<Ziehung> gespeichert() const { return Ziehungsdaten::zerlege(Testumgebung::lies(datei())); }
  QString text(const char* label) { return ctl<QLabel>(label)->text(); }
  QString panel(int i) { return form.StatusBar1->panel(i); }
  QString titel() { return form.Diagramm->Chart1->untenTitel(); }
  const Meldungstabelle& m() { return form.zustand().Meldungen; }
  plattform::DatumsWahl* ende() { return form.ziehungsanzeige->DateTimePicker1; }
  void zeigeAb(const QDate& d) {
    ende()->setzeDatum(d);
    klick("SpeedButton5");
  }
  // Typed into the five fields of a sheet row, each left with Tab as a user leaves it.
  void tippe(int k, const QStringList& zahlen) {
    for (int i = 0; i < 5; ++i) {
      QLineEdit* feld = form.Schein->zeile(k).Zahlen[static_cast<std::size_t>(i)];
      feld->setFocus();
      feld->selectAll();
      QTest::keyClicks(feld, zahlen.at(i));
      QTest::keyClick(feld, Qt::Key_Tab);
    }
  }
  // Fills the manual entry dialog once it shows and confirms it.
  void beantworte(const QDate& tag, const QStringList& zahlen) {
    if (!Form3 || !Form3->isVisible()) {
      QTimer::singleShot(5, &form, [this, tag, zahlen] { beantworte(tag, zahlen); });
      return;
    }
    Form3->DateTimePicker1->setDate(tag);
    for (int i = 0; i < 5; ++i) {
      QLineEdit* feld = Form3->Edit[static_cast<std::size_t>(i + 1)];
      feld->setFocus();
      feld->selectAll();
      QTest::keyClick(feld, Qt::Key_Backspace);
      QTest::keyClicks(feld, zahlen.at(i));
    }
    QTest::mouseClick(Form3->BitBtn2, Qt::LeftButton);
  }
  QString treffer(int k) { return form.Schein->zeile(k).Treffer->text(); }
  bool gruen(int k, int i) {
    return form.Schein->zeile(k).Zahlen[static_cast<std::size_t>(i)]->palette().color(QPalette::Base) == kLimette;
  }
  // The draws of the history within the chart's date window.
  int imFenster() {
    const QDate von = form.ziehungsanzeige->DateTimePicker2->Datum();
    const QDate bis = ende()->Datum();
    int n = 0;
    for (const Ziehung& z : gespeichert()) n += z.datum() >= von && z.datum() <= bis ? 1 : 0;
    return n;
  }
  // The frequency chart's title counts n draws.
  bool zaehlt(int n) { return titel().contains(m().text(7) + QString::number(n) + QStringLiteral("    ")); }
};

}  // namespace

class TstErsteWoche : public QObject {
  Q_OBJECT
 private slots:
  // A switch composes again what the program composed from the message table and the hints:
  // the sum label, the chart's title, a run's message and a hint in the status bar. The draw
  // label keeps the regional setting's day name. Back in German all of it is German again.
  void sprachwechselUndZurueck() {
    const QLocale vorher;
    const auto zurueck = qScopeGuard([vorher] { QLocale::setDefault(vorher); });
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Woche f(abwechselnd(kTag, 10));
    f.oeffnen();
    f.zeigeAb(kTag.addDays(9));  // the 13:00 draw of the last day: 19..23, sum 105
    f.klick("BitBtn4");          // a run ends with its own message in panel 1
    QTRY_VERIFY(!f.form.zustand().Berechnunglaeuft);
    const int laufende = f.m().indexVon(f.panel(1));
    QVERIFY2(laufende == 29 || laufende == 30, qPrintable(f.panel(1)));
    f.zeigeAb(kTag.addDays(9));
    f.klick("SpeedButton2");
    const QString summeDe = f.text("Label13");
    const QString titelDe = f.titel();
    const QString ziehung = f.text("Label29");
    QCOMPARE(summeDe, QStringLiteral("Quersumme:  105"));
    QVERIFY(titelDe.startsWith(QStringLiteral("Zahlenverteilung")));
    QCOMPARE(f.text("Label35"), ziehung);
    QVERIFY(ziehung.startsWith(QStringLiteral("Sa 10.03.18")));
    const QString laufDe = f.panel(1);

    f.form.sprachmenue->menuepunkt(2)->trigger();
    QCOMPARE(f.meldungen(), QStringList());
    QVERIFY(f.m().text(8) != QStringLiteral("Quersumme: "));
    QCOMPARE(f.text("Label13"), f.m().text(8) + QStringLiteral(" 105"));
    QVERIFY(f.titel().startsWith(f.m().text(6)));
    QVERIFY(f.zaehlt(f.imFenster()));
    QCOMPARE(f.panel(1), f.m().text(laufende));
    QVERIFY(f.panel(1) != laufDe);
    QCOMPARE(f.text("Label29"), ziehung);
    QCOMPARE(f.text("Label35"), ziehung);
    // The calculate button keeps the new caption through the next run.
    const QString berechnen = f.ctl<QPushButton>("BitBtn4")->text();
    QVERIFY(berechnen != QStringLiteral("Tipps berechnen"));
    f.klick("BitBtn4");
    QTRY_VERIFY(!f.form.zustand().Berechnunglaeuft);
    QCOMPARE(f.ctl<QPushButton>("BitBtn4")->text(), berechnen);
    f.klick("SpeedButton2");  // the run showed its pool's statistics: the frequency again
    fenstertest::bewege(f.ctl("SpeedButton6"));
    const QString hintEn = f.panel(1);
    QVERIFY(hintEn != QStringLiteral("vorhergehende Ziehung anzeigen"));
    QCOMPARE(hintEn, plattform::hint(f.ctl("SpeedButton6")));

    f.form.sprachmenue->menuepunkt(1)->trigger();
    QCOMPARE(f.meldungen(), QStringList());
    QCOMPARE(f.text("Label13"), summeDe);
    QCOMPARE(f.titel(), titelDe);
    QCOMPARE(f.panel(1), QStringLiteral("vorhergehende Ziehung anzeigen"));
    QCOMPARE(f.text("Label29"), ziehung);
  }

  // Two rows typed into the sheet; in the list view the draw goes back two days; back on
  // "Standard" the sheet's hits and colours are those of the draw now shown.
  void standardZeigtDieTrefferDerGezeigtenZiehung() {
    Woche f(abwechselnd(kTag, 3));
    f.oeffnen();
    f.zeigeAb(kTag.addDays(2));  // 13:00 of the third day: 5 6 7 8 9
    f.tippe(1, {"1", "20", "21", "22", "23"});
    f.tippe(2, {"9", "30", "31", "32", "33"});
    QCOMPARE(f.treffer(1), QStringLiteral("0"));
    QCOMPARE(f.treffer(2), QStringLiteral("1"));
    f.klick("Listenansicht");  // the questions answered No: the list stays as it is
    f.zeigeAb(kTag);           // 13:00 of the first day: 1 2 3 4 5
    QVERIFY(f.text("Label29").contains(QStringLiteral("  1  2  3  4  5")));
    f.klick("Standardansicht");
    QCOMPARE(f.treffer(1), QStringLiteral("1"));
    QCOMPARE(f.treffer(2), QStringLiteral("0"));
    QVERIFY(f.gruen(1, 0));
    for (int i = 0; i < 5; ++i) QVERIFY(!f.gruen(2, i));
  }

  // "Löschen aller Tipps" in the list view: the row count in panel 0 is the empty list's.
  void loeschenAllerTippsZaehltDieLeereListe() {
    Woche f(abwechselnd(kTag, 3));
    f.oeffnen();
    f.zeigeAb(kTag);
    f.tippe(1, {"1", "2", "3", "20", "21"});
    f.tippe(2, {"4", "30", "31", "32", "33"});
    f.u.dialoge().antworten = {true, false};  // take the rows over, keep the list
    f.klick("Listenansicht");
    QCOMPARE(f.ctl<QListWidget>("Gewinnzahlen")->count(), 2);
    QVERIFY2(f.panel(0).startsWith(QStringLiteral("2 Rows  3+0")), qPrintable(f.panel(0)));
    f.u.dialoge().antworten = {true};
    f.klick("SpeedButton11");
    QCOMPARE(f.ctl<QListWidget>("Gewinnzahlen")->count(), 0);
    QCOMPARE(f.panel(0), QStringLiteral("0 Rows  0+0 max win"));
  }

  // The chart page after every change of the history: the start's download, a draw entered by
  // hand, the draws of a day deleted. Each time the title counts the draws the window holds.
  void diagrammFolgtDerHistorie() {
    StandInServer server;
    QVERIFY(server.laeuft());
    Woche f(abwechselnd(heute().addDays(-6), 4));  // the last three days are missing
    server.alsServerDesProgramms();
    for (int t = 2; t >= 0; --t) {
      QByteArray tag;
      for (int mittag : {1, 0}) {
        tag += plattform::yyyymmdd(heute().addDays(-t)).toLatin1();
        for (int k = 0; k < 5; ++k) tag += ',' + QByteArray::number(10 + 3 * t + k + mittag * 20);
        tag += mittag ? ";1;\r\n" : ";0;\r\n";
      }
      server.setzeZiehungen(heute().addDays(-t), tag);
    }
    QVERIFY(f.zeigen());
    QTRY_VERIFY_WITH_TIMEOUT(f.gespeichert().size() > 8, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!f.form.zustand().downloadLaeuft, 30000);
    const int nachDownload = f.imFenster();
    QVERIFY(nachDownload > 8);
    QVERIFY2(f.zaehlt(nachDownload), qPrintable(f.titel()));
    f.u.dialoge().gezeigt.clear();

    // A draw entered by hand on a day the history lacks, within the chart's window.
    QTimer::singleShot(0, &f.form, [&f] { f.beantworte(heute().addDays(-8), {"2", "12", "22", "32", "42"}); });
    f.klick("BitBtn8");
    QCOMPARE(f.meldungen(), QStringList());
    const int nachEingabe = f.imFenster();
    QCOMPARE(nachEingabe, nachDownload + 1);
    QVERIFY2(f.zaehlt(nachEingabe), qPrintable(f.titel()));

    // The draws of the shown day deleted.
    f.zeigeAb(heute().addDays(-5));
    f.klick("BitBtn6");
    QCOMPARE(f.meldungen(), QStringList());
    QVERIFY(f.imFenster() < nachEingabe);
    QVERIFY2(f.zaehlt(f.imFenster()), qPrintable(f.titel()));
  }

  // No program takes the hand-off: the user reads which file and where it lies, or which
  // address, and the command goes no further (no question whether the list was edited).
  void uebergabeOhneProgramm_data() {
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<bool>("liste");
    QTest::addColumn<QString>("datei");  // in the data folder; empty: the address of the link
    QTest::newRow("Tipp ausdrucken") << "BitBtn7" << false << "Tipp.txt";
    QTest::newRow("Tippliste bearbeiten") << "SpeedButton28" << true << "gewinnzahlen.txt";
    QTest::newRow("Verweis") << "Label43" << false << QString();
  }
  void uebergabeOhneProgramm() {
    QFETCH(QString, knopf);
    QFETCH(bool, liste);
    QFETCH(QString, datei);
    Woche f(abwechselnd(kTag, 3));
    f.oeffnen();
    f.zeigeAb(kTag);
    f.tippe(1, {"1", "2", "3", "4", "5"});
    if (liste) {
      f.u.dialoge().antworten = {true, false};
      f.klick("Listenansicht");
    }
    f.u.dialoge().gezeigt.clear();
    f.u.shell().erfolg = false;
    f.klick(knopf);
    const QString ordner = QDir::toNativeSeparators(QDir::cleanPath(f.u.home()));
    const QString erwartet =
        datei.isEmpty() ? QStringLiteral("Kein Programm konnte die Adresse %1 öffnen.").arg(Internetseite::urlVorgabe())
                        : QStringLiteral("Kein Programm konnte die Datei %1 öffnen. Sie liegt im Ordner %2.").arg(datei, ordner);
    QCOMPARE(f.meldungen(), QStringList{erwartet});
    QCOMPARE(f.u.shell().aufrufe.size(), 1);
  }

  // The coupon dialog belongs to the main window it is opened from, and "&Drucken" opens the
  // print dialog over the coupon dialog, not over the main window behind it.
  void druckdialogGehoertZumSchein() {
    plattform::setzeBerichtsdruck(nullptr);  // Qt's own print dialog
    Woche f(abwechselnd(kTag, 1));
    TForm8 form8;  // made after the main window, as the program makes it
    f.form.StartAbschliessen();
    f.oeffnen();
    f.tippe(1, {"1", "2", "3", "4", "5"});
    f.u.dialoge().antworten = {true};  // print this coupon
    QWindow* ueberSchein = nullptr;
    QWidget* ueberDruck = nullptr;
    bool gezeigt = false;
    beimDialog("TForm8", [&](QDialog& schein) {
      ueberSchein = schein.windowHandle()->transientParent();
      beimDialog("QPrintDialog", [&](QDialog& druck) {
        gezeigt = true;
        ueberDruck = druck.parentWidget();
        druck.reject();
      });
      fenstertest::klick(fenstertest::ctl(&schein, "BitBtn1"));
      schein.done(0);
    });
    f.klick("SpeedButton27");
    QVERIFY(gezeigt);
    QCOMPARE(ueberSchein, f.form.windowHandle());
    QCOMPARE(ueberDruck, static_cast<QWidget*>(&form8));
  }

  // The coupon button shows its hint in panel 1 as the other page buttons do.
  void hintDesScheinknopfs() {
    Woche f(abwechselnd(kTag, 1));
    f.oeffnen();
    f.form.setzeStatus(1, QStringLiteral("vorher"));
    fenstertest::bewege(f.ctl("SpeedButton27"));
    QCOMPARE(f.panel(1), QStringLiteral("Schein drucken (Test)"));
  }

  // After a restart at a stored size of 640 x 560, the sum label shows a three-digit sum whole,
  // also in a desktop's usual 10-point font, in which the designed label is too narrow for it.
  void dreistelligeSummeNachNeustart() {
    const QFont vorher = QApplication::font();
    const auto zurueck = qScopeGuard([vorher] { QApplication::setFont(vorher); });
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    Fensterumgebung u;
    {
      plattform::Registry r;
      QVERIFY(r.OpenKey(Einstellungen::schluessel(), true));
      r.WriteInteger(QStringLiteral("height"), 560);
      r.WriteInteger(QStringLiteral("width"), 640);
      r.CloseKey();
      plattform::Registry::verwerfen();
    }
    Testumgebung::schreibe(u.home() + QStringLiteral("ZahlenQV.dat"), alsDatei({satz(kTag, {51, 52, 53, 54, 55}, false)}));
    TForm1 form;
    QCOMPARE(form.Height(), 560);
    form.ziehungsanzeige->DateTimePicker1->setzeDatum(kTag);
    fenstertest::klick(form.ziehungsanzeige->SpeedButton5);
    QLabel* summe = form.ziehungsanzeige->Label13;
    QCOMPARE(summe->text(), QStringLiteral("Quersumme:  265"));
    QVERIFY2(summe->fontMetrics().horizontalAdvance(summe->text()) <= summe->contentsRect().width(),
             qPrintable(QStringLiteral("%1 px for %2 px").arg(summe->fontMetrics().horizontalAdvance(summe->text())).arg(summe->contentsRect().width())));
    const QLabel* los = form.ziehungsanzeige->Losnummer;
    QVERIFY(summe->geometry().right() <= los->geometry().right());
  }
};

QTEST_MAIN(TstErsteWoche)
#include "tst_ersteWoche.moc"
