/*
 * Tests the draw download against local servers: reading one answer line, choosing the first day
 * to ask from the newest stored record, when the evaluation opens, and the whole day loop with its
 * requests, stored records, messages and end day. Fenster records every callback the download
 * makes on its window, and Lauf ties a temporary home, the history file in it, an HTTP client,
 * that window and a message table together, then runs ladeZiehungen over them once. Expected
 * records come from satz and mitReserve, and each test compares the whole history read back from
 * disk. cleanup switches simulated file errors off after every test.
 */
#include <QtTest>

#include <cmath>
#include <csignal>
#include <limits>

#include "hilfen/rohserver.h"
#include "hilfen/standin.h"
#include "plattform/dateien.h"
#include "plattform/formate.h"
#include "plattform/http.h"
#include "plattform/meldung.h"
#include "hilfen/historie.h"
#include "shell/meldungstabelle.h"
#include "shell/sprachdateien.h"
#include "shell/ziehungsdaten.h"
#include "shell/ziehungsdownload.h"

using Zahlen = std::array<int, 5>;
// These declarations let five numbers and lists of records serve as QTest data columns.
Q_DECLARE_METATYPE(Zahlen)
Q_DECLARE_METATYPE(std::vector<Ziehung>)
using Antworten = QMap<int, QByteArray>;  // day counted from today -> body

namespace {

// Expected in status panel 1 once for each request the server answers, as statustexte checks.
const QString kGewaehr = QStringLiteral("Keine Gewähr für die Richtigkeit der Zahlen!");

// Days are counted from the current date, so the loop, which runs up to today, ends at a known day
// in every run.
QDate heute() { return QDate::currentDate(); }
QString tagText(int abHeute) { return plattform::yyyymmdd(heute().addDays(abHeute)); }

// An answer line as the server writes it.
QByteArray zeile(int abHeute, Zahlen z, const char* ende) {
  // For example zeile(0, {1,2,3,4,5}, "1;") gives today's date then ",1,2,3,4,5;1;"; the tests
  // pair "1;" with 13:00 records and "0;" with 20:30 ones, and `ende` may also carry the line
  // break.
  QByteArray s = tagText(abHeute).toLatin1();
  for (int n : z) s += "," + QByteArray::number(n);
  return s + ";" + ende;
}
// A full day's answer: the 13:00 line first, then the 20:30 line, each ended by CRLF.
QByteArray mittagUndAbend(int abHeute, Zahlen m, Zahlen a) {
  return zeile(abHeute, m, "1;") + "\r\n" + zeile(abHeute, a, "0;") + "\r\n";
}

// The window as plain fields; stops itself after `stoppNach` requests when set.
struct Fenster : Downloadfenster {
  QString host;
  QString port = QStringLiteral("80");
  // Negative means never stop; a count stops the loop after that many calls of
  // eingabenVerarbeiten.
  int stoppNach = -1;
  // Status texts by panel, answers shown, unreadable-line messages and history faults, each in the
  // order they came.
  QStringList panel0, panel1, antworten, meldungen, historienmeldungen;
  QList<QDate> gezeigteTage, gelesen, gespeicherte;
  QDate beginn;
  // Counts eingabenVerarbeiten calls; tage expects one per requested day except a day whose answer
  // could not be read.
  int eingaben = 0;

  QString proxyHost() const override { return host; }
  QString proxyPort() const override { return port; }
  void beginnt(const QDate& t) override { beginn = t; }
  void tagZeigen(const QDate& t) override { gezeigteTage << t; }
  // Any panel number other than 0 is recorded as panel 1.
  void status(int p, const QString& t) override { (p == 0 ? panel0 : panel1) << t; }
  void antwortZeigen(const QString& t) override { antworten << t; }
  void zeileGelesen(const QDate& t) override { gelesen << t; }
  void gespeichert(const QDate& t) override { gespeicherte << t; }
  void unlesbar(const QString& t) override { meldungen << t; }
  void historieFehlerhaft(const QString& t) override { historienmeldungen << t; }
  void eingabenVerarbeiten() override { ++eingaben; }
  // True lets the loop go on: with stoppNach = 2 it turns false once two calls have been counted,
  // which ersterTagUndStopp checks as two requested days.
  bool stoppGezeigt() const override { return stoppNach < 0 || eingaben < stoppNach; }
};

struct Lauf {
  QTemporaryDir home;
  // Declared after `home`, so the temporary folder exists when its path is taken here; reordering
  // the members would build the path from a folder not yet made.
  Ziehungsdaten historie{home.path() + QLatin1Char('/'), QStringLiteral("ZahlenQV.dat")};
  plattform::HttpClient http;
  Fenster fenster;
  Meldungstabelle meldungen;

  explicit Lauf(const std::vector<Ziehung>& saetze) {
    // Rows with an empty list append nothing, so the download starts from a history with no
    // records.
    if (!saetze.empty()) historie.anhaengen(saetze);
  }
  // One complete download run against the given server base URL.
  Downloadergebnis laden(const QString& server) { return ladeZiehungen(historie, http, fenster, server, meldungen); }
  std::vector<Ziehung> gespeichert() const { return historie.lesen(); }
};

// Gives the reserve bytes 0xA0, 0xA1, 0xA2 and so on by index, so a test can see whether they
// reach new records.
Ziehung mitReserve(Ziehung z) {
  for (std::size_t i = 0; i < z.Reserve.size(); ++i) z.Reserve[i] = static_cast<std::uint8_t>(0xA0 + i);
  return z;
}

}  // namespace

class TstZiehungsdownload : public QObject {
  Q_OBJECT

 private slots:
  // Runs after each test function, so a simulated write failure left by schreibfehler cannot reach
  // the next test.
  void cleanup() { plattform::simuliereDateifehler(plattform::Dateifehler::keiner); }

  // The first field is never checked ("x" and empty pass); five numbers from 1 to 55 and a
  // semicolon are needed; a missing time slot reads as 0, and blanks and control characters around
  // numbers are ignored. Values that would wrap in a byte are refused: 300 would be 44 and 256
  // would be 0.
  void antwortzeile_data() {
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<bool>("lesbar");
    QTest::addColumn<Zahlen>("zahlen");
    QTest::addColumn<int>("mittag");
    const Zahlen z{1, 2, 3, 4, 5};
    QTest::newRow("zwei semikolons") << "20240115,1,2,3,4,5;1;" << true << z << 1;
    QTest::newRow("ein semikolon") << "20240115,1,2,3,4,5;" << true << z << 0;
    QTest::newRow("ziehungszeit 0") << "x,1,2,3,4,5;0;" << true << z << 0;
    QTest::newRow("reihenfolge der zeile") << "x,55,1,30,2,9;7;" << true << Zahlen{55, 1, 30, 2, 9} << 7;
    QTest::newRow("leeres vorfeld, rest danach") << ",1,2,3,4,5;1;mehr;text" << true << z << 1;
    QTest::newRow("blanks und steuerzeichen") << "x, 1 ,\t2,3\x01,4 ,  5 ; 1 ;" << true << z << 1;
    QTest::newRow("ziehungszeit 255") << "x,1,2,3,4,5;255;" << true << z << 255;
    QTest::newRow("leer") << "" << false << Zahlen{} << 0;
    QTest::newRow("kein komma") << "20240115" << false << Zahlen{} << 0;
    QTest::newRow("vier zahlen") << "x,1,2,3,4;" << false << Zahlen{} << 0;
    QTest::newRow("ohne semikolon") << "x,1,2,3,4,5" << false << Zahlen{} << 0;
    QTest::newRow("buchstabe") << "x,1,a,3,4,5;" << false << Zahlen{} << 0;
    QTest::newRow("dezimalbruch") << "x,1,2.5,3,4,5;" << false << Zahlen{} << 0;
    QTest::newRow("hexadezimal") << "x,$1F,2,3,4,5;" << false << Zahlen{} << 0;
    QTest::newRow("leere zahl") << "x,1,,3,4,5;" << false << Zahlen{} << 0;
    QTest::newRow("null") << "x,0,2,3,4,5;" << false << Zahlen{} << 0;
    QTest::newRow("56") << "x,1,2,3,4,56;" << false << Zahlen{} << 0;
    QTest::newRow("300 (waere 44)") << "x,300,2,3,4,5;" << false << Zahlen{} << 0;
    QTest::newRow("negativ") << "x,-3,2,3,4,5;" << false << Zahlen{} << 0;
    QTest::newRow("ziehungszeit 256 (waere 0)") << "x,1,2,3,4,5;256;" << false << Zahlen{} << 0;
    QTest::newRow("leere ziehungszeit") << "x,1,2,3,4,5;;" << false << Zahlen{} << 0;
  }

  void antwortzeile() {
    QFETCH(QString, zeile);
    QFETCH(bool, lesbar);
    QFETCH(Zahlen, zahlen);
    QFETCH(int, mittag);
    // An empty optional marks the line as unreadable.
    const auto a = liesAntwortzeile(zeile);
    QCOMPARE(a.has_value(), lesbar);
    if (!a) return;
    for (std::size_t i = 0; i < 5; ++i) QCOMPARE(int(a->zahlen[i]), zahlen[i]);
    QCOMPARE(int(a->mittag), mittag);
  }

  // An empty, zero, infinite or pre-2018 date starts on 08.02.2018; a 20:30 record starts the next
  // day; a 13:00 record starts on its own day and skips that day's first line, so a 13:00 record
  // before 2018 starts on 07.02.2018.
  void beginn_data() {
    QTest::addColumn<double>("tagzahl");  // NaN: empty history
    QTest::addColumn<bool>("mittag");
    QTest::addColumn<QDate>("erster");
    QTest::addColumn<bool>("ueberspringen");
    const double d = plattform::alsTagzahl(QDate(2024, 1, 15));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("leer") << nan << false << QDate(2018, 2, 8) << false;
    QTest::newRow("20:30") << d << false << QDate(2024, 1, 16) << false;
    QTest::newRow("13:00") << d << true << QDate(2024, 1, 15) << true;
    QTest::newRow("vor dem kleinsten datum") << plattform::alsTagzahl(QDate(2017, 12, 31)) << false << QDate(2018, 2, 8)
                                             << false;
    QTest::newRow("vor dem kleinsten datum, 13:00") << plattform::alsTagzahl(QDate(2017, 12, 31)) << true
                                                    << QDate(2018, 2, 7) << true;
    QTest::newRow("datum 0") << 0.0 << false << QDate(2018, 2, 8) << false;
    QTest::newRow("unlesbares datum") << std::numeric_limits<double>::infinity() << false << QDate(2018, 2, 8) << false;
  }

  void beginn() {
    QFETCH(double, tagzahl);
    QFETCH(bool, mittag);
    QFETCH(QDate, erster);
    QFETCH(bool, ueberspringen);
    std::optional<Ziehung> neuester;
    if (!std::isnan(tagzahl)) {
      Ziehung z = mitReserve(satz(QDate(2024, 1, 15), {1, 2, 3, 4, 5}, mittag));
      // The raw day number is written over the real date so that NaN, infinity and 0 reach
      // downloadBeginn.
      z.Ziehungstag = tagzahl;
      neuester = z;
    }
    const Downloadbeginn b = downloadBeginn(neuester);
    QCOMPARE(b.tag, erster);
    QCOMPARE(b.ersteZeileUeberspringen, ueberspringen);
    // The result carries the newest record's reserve bytes, or a value-initialised array when
    // there is no record.
    const std::array<std::uint8_t, 16> reserve = neuester ? neuester->Reserve : std::array<std::uint8_t, 16>{};
    QCOMPARE(b.reserve, reserve);
  }

  void auswertung_data() {
    QTest::addColumn<int>("bester");
    QTest::addColumn<bool>("liste");
    QTest::addColumn<bool>("offen");
    QTest::addColumn<bool>("oeffnet");
    // Rows pair 200 with two hits and 199 with one; the dialog opens only from list view, with at
    // least 200 and no skip left open.
    QTest::newRow("zwei treffer in der liste") << 200 << true << false << true;
    QTest::newRow("fuenf treffer in der liste") << 500 << true << false << true;
    QTest::newRow("ein treffer") << 199 << true << false << false;
    QTest::newRow("standardansicht") << 300 << false << false << false;
    QTest::newRow("ueberspringen noch offen") << 300 << true << true << false;
  }

  void auswertung() {
    QFETCH(int, bester);
    QFETCH(bool, liste);
    QFETCH(bool, offen);
    QFETCH(bool, oeffnet);
    QCOMPARE(auswertungOeffnen(bester, liste, offen), oeffnet);
  }

  // The day loop against the real stand-in: which days are asked for, in which order, and what
  // is stored. Days are counted from today; the server answers the days in `antworten`, every
  // other day with 404.
  void tage_data() {
    QTest::addColumn<std::vector<Ziehung>>("historie");
    QTest::addColumn<Antworten>("antworten");
    QTest::addColumn<QList<int>>("angefragt");
    QTest::addColumn<std::vector<Ziehung>>("neu");
    QTest::addColumn<bool>("meldung");
    QTest::addColumn<bool>("offen");

    const QDate h = heute();
    const Zahlen a{11, 22, 33, 44, 55}, b{1, 9, 17, 25, 33}, c{5, 4, 3, 2, 1};
    auto z = [&](int tag, Zahlen n, bool mittag) { return satz(h.addDays(tag), n, mittag); };

    // History ends yesterday at 20:30: only today is asked, and both of its lines are stored.
    QTest::newRow("gestern 20:30") << std::vector{z(-1, c, false)} << Antworten{{0, mittagUndAbend(0, a, b)}}
                                   << QList<int>{0} << std::vector{z(0, a, true), z(0, b, false)} << false << false;
    // Today's 13:00 draw is stored, so its line is skipped and only the 20:30 draw is added.
    QTest::newRow("heute 13:00, zwei zeilen")
        << std::vector{z(0, a, true)} << Antworten{{0, mittagUndAbend(0, a, b)}} << QList<int>{0}
        << std::vector{z(0, b, false)} << false << false;
    QTest::newRow("heute 13:00, nur die erste zeile")
        << std::vector{z(0, a, true)} << Antworten{{0, zeile(0, a, "1;\r\n")}} << QList<int>{0}
        << std::vector<Ziehung>{} << false << false;
    // A 404 for the day of a stored 13:00 draw leaves the skip open.
    QTest::newRow("heute 13:00, tag fehlt noch") << std::vector{z(0, a, true)} << Antworten{}
                                                  << QList<int>{0} << std::vector<Ziehung>{} << false << true;
    // With today's 20:30 draw stored nothing is missing, so no day is asked.
    QTest::newRow("heute 20:30") << std::vector{z(0, a, false)} << Antworten{{0, mittagUndAbend(0, b, c)}}
                                 << QList<int>{} << std::vector<Ziehung>{} << false << false;
    QTest::newRow("vor drei tagen")
        << std::vector{z(-3, c, false)}
        << Antworten{{-2, mittagUndAbend(-2, a, b)}, {-1, mittagUndAbend(-1, b, c)}, {0, mittagUndAbend(0, c, a)}}
        << QList<int>{-2, -1, 0}
        << std::vector{z(-2, a, true), z(-2, b, false), z(-1, b, true), z(-1, c, false), z(0, c, true), z(0, a, false)}
        << false << false;
    // A day answered with 404 is asked, then passed over; the loop goes on to the next day.
    QTest::newRow("404 an einem tag")
        << std::vector{z(-3, c, false)}
        << Antworten{{-1, mittagUndAbend(-1, b, c)}, {0, mittagUndAbend(0, c, a)}} << QList<int>{-2, -1, 0}
        << std::vector{z(-1, b, true), z(-1, c, false), z(0, c, true), z(0, a, false)} << false << false;
    // A line with one semicolon is a 20:30 draw, and a bare LF also ends a line.
    QTest::newRow("ein und zwei semikolons")
        << std::vector{z(-1, c, false)} << Antworten{{0, zeile(0, a, "") + "\n" + zeile(0, b, "1;")}}
        << QList<int>{0} << std::vector{z(0, a, false), z(0, b, true)} << false << false;
    // An empty second line is unreadable: the first line is kept, the message shows that day's
    // answer, and the next day is never asked.
    QTest::newRow("leere zweite zeile")
        << std::vector{z(-3, c, false)}
        << Antworten{{-2, zeile(-2, a, "1;\r\n\r\n")}, {-1, mittagUndAbend(-1, b, c)}} << QList<int>{-2}
        << std::vector{z(-2, a, true)} << true << false;
    // 300 in the second line makes that line unreadable; the 13:00 line before it is still stored.
    QTest::newRow("zahl ausserhalb 1..55")
        << std::vector{z(-2, c, false)}
        << Antworten{{-1, zeile(-1, a, "1;\r\n") + zeile(-1, {300, 1, 2, 3, 4}, "0;")},
                                 {0, mittagUndAbend(0, b, c)}}
        << QList<int>{-1} << std::vector{z(-1, a, true)} << true << false;
    // The skip belongs to the day of the stored 13:00 draw: when that day's answer does not
    // come, the next day's first line is a draw of its own.
    QTest::newRow("13:00-tag ohne antwort") << std::vector{z(-1, a, true)}
                                            << Antworten{{0, mittagUndAbend(0, b, c)}} << QList<int>{-1, 0}
                                            << std::vector{z(0, b, true), z(0, c, false)} << false << false;
  }

  void tage() {
    QFETCH(std::vector<Ziehung>, historie);
    QFETCH(Antworten, antworten);
    QFETCH(QList<int>, angefragt);
    QFETCH(std::vector<Ziehung>, neu);
    QFETCH(bool, meldung);
    QFETCH(bool, offen);

    StandInServer server;
    for (auto it = antworten.begin(); it != antworten.end(); ++it) server.setzeZiehungen(heute().addDays(it.key()), *it);
    // Only the newest record gets reserve bytes and extras, so the test shows which record new
    // draws copy from.
    historie.back() = mitReserve(historie.back());
    historie.back().Ziehungszahlen[6] = 3;  // extras of the newest record are not carried
    historie.back().Ziehungszahlen[7] = 4;
    Lauf lauf(historie);
    const Downloadergebnis e = lauf.laden(server.url());

    QStringList tage;
    for (int t : angefragt) tage << tagText(t);
    // The asked days are compared in order, not as a set.
    QCOMPARE(server.angefragteTage(), tage);
    QCOMPARE(e.anfragen, int(angefragt.size()));
    // New records take the newest record's reserve bytes; their extras stay as satz made them.
    for (Ziehung& z : neu) z.Reserve = historie.back().Reserve;
    std::vector<Ziehung> erwartet = historie;
    erwartet.insert(erwartet.end(), neu.begin(), neu.end());
    QCOMPARE(lauf.gespeichert(), erwartet);
    QCOMPARE(e.gespeichert, int(neu.size()));
    QCOMPARE(lauf.fenster.gespeicherte.size(), qsizetype(neu.size()));
    QCOMPARE(e.unlesbareZeile, meldung);
    QCOMPARE(lauf.fenster.meldungen.size(), meldung ? 1 : 0);
    // The message is the whole answer of the last asked day, read as Latin-1.
    if (meldung) QCOMPARE(lauf.fenster.meldungen[0], QString::fromLatin1(antworten.value(angefragt.last())));
    QCOMPARE(e.ueberspringenOffen, offen);
    // The picker stands on the day after the last one requested, or on the day whose answer
    // could not be read.
    const QDate ende = angefragt.isEmpty() ? downloadBeginn(historie.back()).tag
                                           : heute().addDays(angefragt.last() + (meldung ? 0 : 1));
    QCOMPARE(e.tag, ende);
    QCOMPARE(lauf.fenster.gezeigteTage.last(), ende);
    // In "leere zweite zeile" one day is asked and its answer is unreadable, so 1 - 1 = 0 calls.
    QCOMPARE(lauf.fenster.eingaben, int(angefragt.size()) - (meldung ? 1 : 0));
    // None of these histories has a fault to report.
    QCOMPARE(lauf.fenster.historienmeldungen, QStringList{});
  }

  // Histories the download cannot simply continue: a record dated in the future, records out of
  // date order. The download says what is wrong before its first request, begins after the
  // newest record not in the future, fetches the days missing since, and appends no draw (day
  // and time slot) that the history holds.
  void faulePlaetzeInDerHistorie_data() {
    QTest::addColumn<std::vector<Ziehung>>("historie");
    QTest::addColumn<Antworten>("antworten");
    QTest::addColumn<QList<int>>("angefragt");
    QTest::addColumn<std::vector<Ziehung>>("neu");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<int>("schonGespeichert");

    const QDate h = heute();
    const Zahlen a{11, 22, 33, 44, 55}, b{1, 9, 17, 25, 33}, c{5, 4, 3, 2, 1};
    auto z = [&](int tag, Zahlen n, bool mittag) { return satz(h.addDays(tag), n, mittag); };
    const Meldungstabelle m;
    const QString laden = m.text(Meldungstabelle::kLadenAbNeuesterZiehung);
    auto zukunft = [&](int tag) {
      // The short date of the record that lies in the future.
      return m.text(Meldungstabelle::kZiehungInZukunft).arg(plattform::kurzesDatum(h.addDays(tag)));
    };
    // First the date of the record that breaks the order, then the newer date listed before it:
    // for days -6, -2, -2, -4 that is (-4, -2).
    auto ungeordnet = [&](int frueher, int spaeter) {
      return m.text(Meldungstabelle::kZiehungenUngeordnet)
          .arg(plattform::kurzesDatum(h.addDays(frueher)), plattform::kurzesDatum(h.addDays(spaeter)));
    };
    Antworten alle;
    // On odd days (C++ gives -1 % 2 == -1, which counts as true) the lines are a then c; on even
    // days b then a.
    for (int t = -6; t <= 0; ++t) alle[t] = mittagUndAbend(t, t % 2 ? a : b, t % 2 ? c : a);

    // The record 200 days ahead is ignored; the download goes on after day -2's 20:30 draw.
    QTest::newRow("letzte ziehung in der zukunft")
        << std::vector{z(-3, c, false), z(-2, a, true), z(-2, b, false), z(200, c, false)} << alle
        << QList<int>{-1, 0} << std::vector{z(-1, a, true), z(-1, c, false), z(0, b, true), z(0, a, false)}
        << zukunft(200) + " " + laden << 0;
    QTest::newRow("nicht nach datum geordnet")
        << std::vector{z(-6, c, false), z(-2, a, true), z(-2, b, false), z(-4, c, false)} << alle
        << QList<int>{-1, 0} << std::vector{z(-1, a, true), z(-1, c, false), z(0, b, true), z(0, a, false)}
        << ungeordnet(-4, -2) + " " + laden << 0;
    // The newest record is day -1's 13:00 draw, so day -1's first line is skipped and only its
    // 20:30 draw is added.
    QTest::newRow("ungeordnet, die neueste ziehung um 13:00")
        << std::vector{z(-3, c, false), z(-1, a, true), z(-2, b, false)} << alle << QList<int>{-1, 0}
        << std::vector{z(-1, c, false), z(0, b, true), z(0, a, false)} << ungeordnet(-2, -1) + " " + laden << 0;
    // Only the future date 400 is named; 30 appears as the newer date in the order fault.
    QTest::newRow("beides")
        << std::vector{z(-2, a, false), z(30, b, false), z(-3, c, false), z(400, a, true)} << alle
        << QList<int>{-1, 0} << std::vector{z(-1, a, true), z(-1, c, false), z(0, b, true), z(0, a, false)}
        << zukunft(400) + " " + ungeordnet(-3, 30) + " " + laden << 0;
    // A server that sends the stored 13:00 draw twice: the skip takes the first line, the
    // history's own record the second.
    QTest::newRow("antwort wiederholt eine gespeicherte ziehung")
        << std::vector{z(-1, c, false), z(0, a, true)} << Antworten{{0, zeile(0, a, "1;\r\n") + zeile(0, a, "1;\r\n")}}
        << QList<int>{0} << std::vector<Ziehung>{} << QString() << 1;
  }

  void faulePlaetzeInDerHistorie() {
    QFETCH(std::vector<Ziehung>, historie);
    QFETCH(Antworten, antworten);
    QFETCH(QList<int>, angefragt);
    QFETCH(std::vector<Ziehung>, neu);
    QFETCH(QString, meldung);
    QFETCH(int, schonGespeichert);

    StandInServer server;
    for (auto it = antworten.begin(); it != antworten.end(); ++it) server.setzeZiehungen(heute().addDays(it.key()), *it);
    for (Ziehung& z : historie) z = mitReserve(z);
    Lauf lauf(historie);
    const Downloadergebnis e = lauf.laden(server.url());

    QStringList tage;
    for (int t : angefragt) tage << tagText(t);
    QCOMPARE(server.angefragteTage(), tage);
    // Every record here got the same pattern, so new records are expected with it too.
    for (Ziehung& z : neu) z = mitReserve(z);
    std::vector<Ziehung> erwartet = historie;
    erwartet.insert(erwartet.end(), neu.begin(), neu.end());
    QCOMPARE(lauf.gespeichert(), erwartet);
    QCOMPARE(e.schonGespeichert, schonGespeichert);
    QCOMPARE(lauf.fenster.historienmeldungen, meldung.isEmpty() ? QStringList{} : QStringList{meldung});
    QCOMPARE(lauf.fenster.meldungen, QStringList{});
  }

  // The history's message, with both faults and the longest dates, reaches the user whole in the
  // box in every shipped language and in the C and German regional settings.
  void historienmeldungUngekuerzt_data() {
    QTest::addColumn<QString>("endung");
    const QDir land(QStringLiteral(ZK_QUELLDATEN "/land"));
    const QStringList dateien = land.entryList({sprache::meldungsName(QStringLiteral("*"))}, QDir::Files);
    // At least two files are needed, so a glob that finds nothing fails instead of running no
    // rows.
    QVERIFY(dateien.size() > 1);
    for (const QString& datei : dateien) {
      const QString endung = QFileInfo(datei).suffix();
      QTest::newRow(qPrintable(endung)) << endung;
    }
  }
  void historienmeldungUngekuerzt() {
    QFETCH(QString, endung);
    const std::optional<sprache::Sprachstand> stand =
        sprache::liesSprache(QStringLiteral(ZK_QUELLDATEN "/land/Zelano.txt"), endung);
    QVERIFY(stand && stand->meldungen);
    Meldungstabelle tabelle;
    tabelle.ersetzen(*stand->meldungen);
    const Historienbefund befund{QDate(2027, 12, 31), QDate(2026, 9, 30), QDate(2026, 12, 31)};
    const QLocale vorher;
    // The message is built under both locales, since the default locale is changed before each
    // call.
    for (const QLocale& ort : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
      QLocale::setDefault(ort);
      const QString text = historienmeldung(befund, tabelle);
      QVERIFY(text.contains(tabelle.text(Meldungstabelle::kLadenAbNeuesterZiehung)));
      // meldungstext returning the text unchanged shows it fits the box whole.
      QCOMPARE(plattform::meldungstext(text), text);
    }
    // Puts back the default locale so later tests format as before.
    QLocale::setDefault(vorher);
  }

  // Hostile answers, the same for every day asked: one over the bound is a failed request (the
  // loop goes on, nothing is stored, nothing is said); a trickling server ends each request at
  // the deadline; more lines than a day has draws are a damaged answer: nothing of it is
  // stored, a short message says so, and the loop ends.
  void feindlicheAntworten_data() {
    QTest::addColumn<QByteArray>("antwort");  // status line, headers, blank line, body
    QTest::addColumn<qint64>("fuellung");     // then that many bytes 'x' without a line break
    QTest::addColumn<int>("tropfenMs");
    QTest::addColumn<int>("abHeute");         // the newest stored 20:30 draw, counted from today
    QTest::addColumn<int>("anfragen");
    QTest::addColumn<bool>("meldung");
    QTest::addColumn<int>("hoechstensMs");
    const QByteArray ende = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
    auto zeilen = [&](int n) {
      QByteArray b;
      for (int i = 0; i < n; ++i) b += zeile(0, {1 + i % 50, 2 + i % 50, 3 + i % 50, 4 + i % 50, 5 + i % 50}, "0;\r\n");
      return b;
    };
    // The history ends three days ago, so days -2, -1 and 0 are asked; each fails at the bound,
    // nothing is stored and nothing is said, all within 3 s.
    QTest::newRow("300 MiB ohne zeilenende") << ende << 300LL * 1024 * 1024 << 0 << -3 << 3 << false << 3000;
    QTest::newRow("100000 gültige zeilen") << ende + zeilen(100000) << qint64(0) << 0 << -3 << 3 << false << 3000;
    // kAntwortGrenze - 2 digits plus CRLF fill the bound exactly, and the line after it goes over.
    QTest::newRow("eine zeile über der grenze") << ende + QByteArray(kAntwortGrenze - 2, '1') + "\r\n" + zeile(0, {1, 2, 3, 4, 5}, "0;")
                                                << qint64(0) << 0 << -3 << 3 << false << 3000;
    // One request for today; each ends at the HTTP deadline, hence the limit of kFristMs plus 2000
    // ms.
    QTest::newRow("tröpfelnder server") << ende + mittagUndAbend(0, {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}) << qint64(0) << 500
                                        << -1 << 1 << false << plattform::HttpClient::kFristMs + 2000;
    // Three draws for one day is more than its two slots, so the answer counts as damaged after
    // one request.
    QTest::newRow("drei gültige zeilen") << ende + zeilen(3) << qint64(0) << 0 << -3 << 1 << true << 3000;
    QTest::newRow("hundert gültige zeilen") << ende + zeilen(100) << qint64(0) << 0 << -3 << 1 << true << 3000;
  }
  void feindlicheAntworten() {
    QFETCH(QByteArray, antwort);
    QFETCH(qint64, fuellung);
    QFETCH(int, tropfenMs);
    QFETCH(int, abHeute);
    QFETCH(int, anfragen);
    QFETCH(bool, meldung);
    QFETCH(int, hoechstensMs);
    // The raw server sends the same bytes, then `fuellung` filler bytes, for every request, at the
    // given drip pace.
    Rohserver roh(antwort, {tropfenMs, fuellung});
    const std::vector<Ziehung> h{satz(heute().addDays(abHeute), {1, 2, 3, 4, 5}, false)};
    Lauf lauf(h);
    QElapsedTimer uhr;
    uhr.start();
    const Downloadergebnis e = lauf.laden(roh.url());
    QVERIFY2(uhr.elapsed() < hoechstensMs, qPrintable(QString::number(uhr.elapsed())));
    QCOMPARE(roh.anfragen(), anfragen);
    QCOMPARE(e.anfragen, anfragen);
    QCOMPARE(lauf.gespeichert(), h);
    QCOMPARE(e.gespeichert, 0);
    QCOMPARE(e.unlesbareZeile, meldung);
    const QDate erster = heute().addDays(abHeute + 1);
    // The expected message is built from a fresh message table and the first day asked.
    QCOMPARE(lauf.fenster.meldungen, meldung ? QStringList{zuVieleZiehungen(Meldungstabelle(), erster)} : QStringList());
    // After a damaged answer the picker stays on its day; else the loop went through to today.
    QCOMPARE(e.tag, meldung ? erster : heute().addDays(1));
    // A shown answer never holds more than kAntwortGrenze characters.
    for (const QString& a : lauf.fenster.antworten) QVERIFY(a.size() <= kAntwortGrenze);
  }

  void statustexte() {
    StandInServer server;
    server.setzeZiehungen(heute(), mittagUndAbend(0, {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}));
    // History ends two days ago: yesterday gets 404, today 200, so there are two status pairs.
    Lauf lauf({satz(heute().addDays(-2), {1, 2, 3, 4, 5}, false)});
    lauf.laden(server.url());
    QCOMPARE(lauf.fenster.panel0, (QStringList{"Loading", "HTTP/1.1 404 Not Found", "Loading", "HTTP/1.1 200 OK"}));
    QCOMPARE(lauf.fenster.panel1, (QStringList{kGewaehr, kGewaehr}));
    QCOMPARE(lauf.fenster.antworten, QStringList{QString::fromLatin1(mittagUndAbend(0, {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}))});
    QCOMPARE(lauf.fenster.beginn, heute().addDays(-1));
    // One entry for each of today's two lines.
    QCOMPARE(lauf.fenster.gelesen, (QList<QDate>{heute(), heute()}));
  }

  // With an empty history, or one older than the picker's lowest date, the first day asked for
  // is 08.02.2018; a stop ends the loop after the day being requested.
  void ersterTagUndStopp_data() {
    QTest::addColumn<std::vector<Ziehung>>("historie");
    QTest::newRow("leer") << std::vector<Ziehung>{};
    QTest::newRow("vor 2018") << std::vector{satz(QDate(2017, 12, 30), {1, 2, 3, 4, 5}, false)};
  }

  void ersterTagUndStopp() {
    QFETCH(std::vector<Ziehung>, historie);
    StandInServer server;
    // Only the second day has an answer; 08.02.2018 gets 404 and is still counted.
    server.setzeZiehungen(QDate(2018, 2, 9), "20180209,1,2,3,4,5;1;\r\n20180209,6,7,8,9,10;0;\r\n");
    Lauf lauf(historie);
    // Stops after two requests, so the loop ends on 10.02.2018 and later days are never asked.
    lauf.fenster.stoppNach = 2;
    const Downloadergebnis e = lauf.laden(server.url());
    QCOMPARE(server.angefragteTage(), (QStringList{"20180208", "20180209"}));
    QCOMPARE(e.tag, QDate(2018, 2, 10));
    QCOMPARE(lauf.gespeichert().size(), historie.size() + 2);
    QCOMPARE(lauf.gespeichert().back().datum(), QDate(2018, 2, 9));
  }

  void proxy() {
    StandInServer server;
    server.setzeZiehungen(heute(), mittagUndAbend(0, {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}));
    Lauf lauf({satz(heute().addDays(-1), {1, 2, 3, 4, 5}, false)});
    lauf.fenster.host = QStringLiteral("127.0.0.1");
    lauf.fenster.port = QString::number(server.port());
    QCOMPARE(lauf.laden(QStringLiteral("http://download.invalid")).gespeichert, 2);
    // A proxy sees the full URL in the request line, which shows the request went through it.
    QVERIFY(server.anfragen().value(0).startsWith(QStringLiteral("http://download.invalid/zahlen/")));
  }

  void proxyPortKeineZahl() {
    StandInServer server;
    server.setzeZiehungen(heute(), mittagUndAbend(0, {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}));
    const std::vector<Ziehung> h{satz(heute().addDays(-1), {1, 2, 3, 4, 5}, false)};
    Lauf lauf(h);
    // "8o" is not a whole number; the conversion error escapes before any request and nothing is
    // stored.
    lauf.fenster.port = QStringLiteral("8o");
    try {
      lauf.laden(server.url());
      QFAIL("conversion error expected");
    } catch (const plattform::Fehler& f) {
      QCOMPARE(f.text(), QStringLiteral("'8o' ist kein gültiger Integerwert"));
    }
    QCOMPARE(server.anfragen(), QStringList{});
    QCOMPARE(lauf.gespeichert(), h);
  }

  void keinServer() {
    const std::vector<Ziehung> h{satz(heute().addDays(-2), {1, 2, 3, 4, 5}, false)};
    Lauf lauf(h);
    StandInServer weg;
    const QString url = weg.url();
    // Stopped after its URL is taken, so both days are asked and both fail to connect.
    weg.stoppen(SIGTERM);
    const Downloadergebnis e = lauf.laden(url);
    QCOMPARE(e.anfragen, 2);
    QCOMPARE(e.tag, heute().addDays(1));
    QCOMPARE(lauf.gespeichert(), h);
    QVERIFY(lauf.fenster.meldungen.isEmpty());
    // After a failed connection the last status text in panel 0 is empty.
    QCOMPARE(lauf.fenster.panel0.last(), QString());
  }

  // A record that cannot be appended ends the download; what the disk holds stays whole.
  void schreibfehler() {
    StandInServer server;
    server.setzeZiehungen(heute().addDays(-1), mittagUndAbend(-1, {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}));
    server.setzeZiehungen(heute(), mittagUndAbend(0, {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}));
    const std::vector<Ziehung> h{satz(heute().addDays(-2), {1, 2, 3, 4, 5}, false)};
    Lauf lauf(h);
    // The first append throws, so only yesterday is asked and the file stays as it was.
    plattform::simuliereDateifehler(plattform::Dateifehler::schreiben);
    QVERIFY_THROWS_EXCEPTION(plattform::Fehler, lauf.laden(server.url()));
    // Switched off before reading back, so the check reads the file with no simulated fault.
    plattform::simuliereDateifehler(plattform::Dateifehler::keiner);
    QCOMPARE(server.angefragteTage(), QStringList{tagText(-1)});
    QCOMPARE(lauf.gespeichert(), h);
  }
};

QTEST_GUILESS_MAIN(TstZiehungsdownload)
#include "tst_ziehungsdownload.moc"
