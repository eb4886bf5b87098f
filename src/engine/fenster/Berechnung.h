#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <functional>

#include "engine/fenster/Zeichentakt.h"
#include "engine/generierungslauf.h"
#include "engine/laufumgebung.h"
#include "shell/programmzustand.h"

class Parameterseite;
class Statusanzeige;
class QTabWidget;
class QWidget;
class Tippschein;
class TForm6;
class Ziehungsanzeige;
namespace plattform {
class StatusLeiste;
}

// What the run works on in the main window.
struct Berechnungsorte {
  Programmzustand* zustand = nullptr;
  Parameterseite* parameter = nullptr;
  Tippschein* schein = nullptr;
  Ziehungsanzeige* ziehungen = nullptr;
  plattform::StatusLeiste* status = nullptr;
  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;  // "Tipp-Übersicht"
  QWidget* TabSheet5 = nullptr;  // "Diagramm"
  QWidget* fenster = nullptr;    // the main window
  Statusanzeige* anzeige = nullptr;  // the same status bar, its message texts following a language switch
};

// The generation run in the main window: the environment of the run over the window's
// controls, the calculate button BitBtn4 and the menu command Berechnen1. Closing the window
// while a run goes stops it; the window closes once the run has finished.
class Berechnung : public QObject, public engine::Laufumgebung {
  Q_OBJECT
 public:
  Berechnung(const Berechnungsorte& orte, QObject* eltern);

  void BrechnungStart();   // BitBtn4
  void Berechnen1Click();  // Berechnen1, Ctrl+R
  void Label28Click();     // one run, as the back-test starts it
  engine::Generierung& generierung() { return lauf_; }
  // The window's paints at the screen's pace while a command of the run goes; the back-test
  // holds it over all its weeks.
  Zeichentakt& zeichentakt() { return *takt_; }

  // The chart page shows a statistic of the pool, and is emptied by the history filters. A
  // statistic that may wait is drawn only if the chart is seen before it is emptied;
  // diagrammAbgleichen draws what waits, before anyone may see the chart.
  std::function<void(engine::Topfstatistik, const statistik::Zahlenstatistik&, bool aufschieben)> imDiagramm;
  std::function<void()> diagrammLeeren;
  std::function<void()> diagrammAbgleichen;
  // The chart follows the run's commands only in what it answers while held; the screen shows
  // it at the window's ticks and when the command ends (the back-test draws a new statistic
  // every week, and each lays out the chart's axes anew).
  std::function<void(bool halten)> diagrammZurueckhalten;

  // Laufumgebung
  const Berechnungsparameter& optionen() override;
  void setzeCheckBox8(bool an) override;
  void setzeUpDown4(int wert) override;
  void setzeUpDown5(int wert) override;
  void setzeUpDown6(int wert) override;
  int upDown7() override;
  int laufMax() override;
  void setzeLaufMax(int wert) override;
  int upDown8() override;
  void setzeUpDown8(int maximum, int position) override;
  bool listeSichtbar() override;
  int listenzeilen() override;
  QString listenzeile(int i) override;
  void StandardansichtClick() override;
  void ListenansichtOhneClick() override;
  void listeZeigen() override;
  void setzeListeSichtbar(bool sichtbar) override;
  bool SpeedButton5Click() override;
  bool SpeedButton6Click() override;
  std::array<int, 9> Zahl() override;
  QDate Datum1() override;
  void setzeAktuelleZiehung(const std::array<int, 9>& zahl, const QDate& datum) override;
  QDate DateTimePicker1() override;
  void setzeDateTimePicker1(const QDate& d) override;
  std::vector<Ziehung> historie() override;
  void alleTippsLoeschen() override;
  engine::Zeilenstand Tippzeile(int t) override;
  void schreibeZeile(int t, const std::array<int, 8>& reihe) override;
  void setzeSummenlabel(int t, int summe) override;
  int Komplettcheck() override;
  QString knopftext() override;
  void setzeKnopftext(const QString& text) override;
  QString& Tippsberechnen() override;
  bool laeuftBerechnung() override;
  void setzeSortieren(bool wert) override;
  void setzeBerechnunglaeuft(bool wert) override;
  QString meldung(int index) override;
  void setzePanel(int panel, const QString& text) override;
  void zeichneStatus() override;
  void zeichneFenster() override;
  void sanduhr(bool an) override;
  void zeigeTippUebersicht() override;
  void zeigeStatistik(engine::Topfstatistik art, const statistik::Zahlenstatistik& s) override;
  void leereDiagramm() override;
  void nachricht(const QString& text) override;
  Werteliste& werteliste() override;
  engine::Zahlenwahlergebnis zeigeZahlenwahl() override;
  void kandidat(int t, const std::array<int, 8>& reihe, int qs) override;
  void positionsende(int t) override;
  bool eingabenVerarbeiten() override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  template <class F>
  void befehl(F&& f);
  void liesOptionen();
  void vorDemZeichnen();
  TForm6* form6();

  Berechnungsorte o_;
  engine::Generierung lauf_;
  Berechnungsparameter p_;
  int upDown6Max_ = -1;  // the range UpDown6 had before a loosening step raised it
  bool sanduhr_ = false;
  bool schliessen_ = false;
  int tiefe_ = 0;  // commands of the run in progress, nested ones included
  bool entsperren_ = false;  // the sheet still locked after a batch, unlocked when next seen
  void eingabenJetzt(qint64 jetzt);
  Zeichentakt* takt_;
  // Since the run started: the last input handling.
  QElapsedTimer uhr_;
  qint64 eingabeZeit_ = 0;
  int ohneUhr_ = 0;  // candidates since the clock was read
  // The newest candidate and the tips of this run so far, shown at the window's ticks.
  int tippsImLauf_ = 0;
  int kandidatT_ = 0;
  std::array<int, 8> kandidatReihe_{};
  int kandidatQs_ = 0;
  bool kandidatGezeigt_ = true;
  TForm6* eigenesForm6_ = nullptr;
  // The list's lines as read, valid for the first zeilenGelesen_ of them.
  QStringList zeilen_;
  int zeilenGelesen_ = 0;
  void abgleichen();
  // The page the run asked for last, not yet shown.
  QWidget* seite_ = nullptr;
  void zeigeSeite(QWidget* seite);
  void seiteZeigen();
};
