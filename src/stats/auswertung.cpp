/*
 * Supports the prize evaluation: it lays out the twelve prize classes for a draw date, takes their
 * counts from the hit-class table, recalculates prizes and their total from the count and quota
 * texts, and fetches and parses the server's quota answer for one day. A downloaded answer goes
 * through liesQuotenantwort into quotenfelder, whose texts feed neuberechnen just as typed ones
 * do. rechenbar runs that same path to judge an answer before it is used. holeQuoten expects a
 * client set up by richteQuotenclientEin and disconnects after its one request.
 */
#include "stats/auswertung.h"

#include "plattform/fehler.h"
#include "plattform/formate.h"
#include "plattform/http.h"
#include "plattform/textdatei.h"
#include "shell/meldungstabelle.h"

#include <algorithm>
#include <cmath>

namespace auswertung {
namespace {

// Used as both the connect and the read time-out of the quota client.
constexpr int kZeitlimitMs = 5000;

// Blanks and control characters at both ends.
QString getrimmt(const QString& s) {
  // Any code unit up to 0x20 counts, so tabs, line breaks and NUL go too: " \t12,5\r" gives
  // "12,5", and a text of blanks only gives an empty one.
  qsizetype a = 0;
  qsizetype b = s.size();
  while (a < b && s.at(a).unicode() <= 0x20) ++a;
  while (b > a && s.at(b - 1).unicode() <= 0x20) --b;
  return s.mid(a, b - a);
}

// Takes the text up to the next ";" and drops it with its ";"; with no ";" left the field is
// empty and the rest stays.
QString naechstesFeld(QStringView& rest) {
  // Example: with rest "7;8" the field is "7" and rest becomes "8"; a further call finds no ";",
  // returns an empty field and leaves "8" in place.
  const auto pos = rest.indexOf(QLatin1Char(';'));
  if (pos < 0) return {};
  QString feld = rest.left(pos).toString();
  rest = rest.mid(pos + 1);
  return feld;
}

// The reason phrase of a status line "HTTP/1.1 404 Not Found".
QString grund(const QString& statuszeile) {
  // Everything after the second blank is the phrase, so "Not Found" keeps its inner blank; a line
  // with fewer than two blanks gives an empty phrase.
  const auto erstes = statuszeile.indexOf(QLatin1Char(' '));
  if (erstes < 0) return {};
  const auto zweites = statuszeile.indexOf(QLatin1Char(' '), erstes + 1);
  return zweites < 0 ? QString() : statuszeile.mid(zweites + 1);
}

}  // namespace

std::array<Gewinnklasse, kKlassen> gewinnklassen(const QDate& datum) {
  // An invalid date counts as on or after the switch, so an unknown draw date gets the current
  // rows; rows 4 and 5 change their labels and cells but keep their odds texts.
  const bool neu = !datum.isValid() || datum >= kUmstellung;
  auto k = [](const char* name, const char* chance, int treffer, int extras) {
    return Gewinnklasse{QString::fromUtf8(name), QString::fromUtf8(chance), treffer, extras};
  };
  return {
      k("2 + E", "1:35", 2, 1),
      k("1 + E + E", "1:80", 1, 2),
      k("3", "1:399", 3, 0),
      neu ? k("3 + E", "1:418", 3, 1) : k("2 + S + S", "1:418", 2, 2),
      neu ? k("2 + E + E", "1:499", 2, 2) : k("3 + S", "1:499", 3, 1),
      k("3 + E + E", "1:5992", 3, 2),
      k("4", "1:17.578", 4, 0),
      k("4 + E", "1:21.972", 4, 1),
      k("4 + E + E", "1 : 263.668", 4, 2),
      k("5", "1 : 3.955.019", 5, 0),
      k("5 + E", "1 : 4.943.773", 5, 1),
      k("5 + E + E", "1 : 59.325.280", 5, 2),
  };
}

std::array<int, kKlassen> anzahlen(const tippcheck::Statistiktabelle& statistik, const QDate& datum) {
  std::array<int, kKlassen> n{};
  const auto klassen = gewinnklassen(datum);
  for (int i = 0; i < kKlassen; ++i) {
    const auto& k = klassen[static_cast<size_t>(i)];
    // Each row reads the table at its own hits and extras: row "2 + E" takes statistik[2][1], row
    // "5" takes statistik[5][0], and the date decides which cells rows 4 and 5 take.
    n[static_cast<size_t>(i)] = statistik[static_cast<size_t>(k.treffer)][static_cast<size_t>(k.extras)];
  }
  return n;
}

const std::array<QString, kKlassen>& durchschnittsquoten() {
  // Built once on the first call and returned by reference, so the texts live as long as the
  // program.
  static const std::array<QString, kKlassen> q = {
      QStringLiteral("8"),   QStringLiteral("10"),   QStringLiteral("15"),    QStringLiteral("15"),
      QStringLiteral("20"),  QStringLiteral("50"),   QStringLiteral("100"),   QStringLiteral("200"),
      QStringLiteral("5000"), QStringLiteral("50000"), QStringLiteral("250000"), QStringLiteral("10000000")};
  return q;
}

QString ergebnistext(double wert, QChar dezimal) { return plattform::festkomma(wert, 7, 2, dezimal); }
QString summentext(double wert, QChar dezimal) { return plattform::festkomma(wert, 9, 2, dezimal); }
QString quotentext(double wert, QChar dezimal) { return plattform::festkomma(wert, 9, 2, dezimal); }
QString einsatztext(double wert, QChar dezimal) { return plattform::festkomma(wert, 9, 0, dezimal); }

Neuberechnung neuberechnen(const std::array<QString, kKlassen>& anzahl, const std::array<QString, kKlassen>& quote,
                           QChar dezimal) {
  Neuberechnung n;
  // The enabled flags are set first and for every row, so they hold even when a later field stops
  // the recalculation.
  for (size_t i = 0; i < kKlassen; ++i) {
    const auto a = plattform::liesGanzzahl(anzahl[i]);
    n.aktiv[i] = a && *a > 0;
  }
  double summe = 0;
  for (size_t i = 0; i < kKlassen; ++i) {
    // Within a row the quota is checked before the count, so a row where both fail to read reports
    // the quota.
    std::optional<double> q = quote[i] == QLatin1String("-") ? 0.0 : plattform::liesReal(quote[i], dezimal);
    if (!q) {
      n.fehler = plattform::keinGleitkommawert(quote[i]).text();
      return n;
    }
    const auto a = plattform::liesGanzzahl(anzahl[i]);
    if (!a) {
      n.fehler = plattform::keinIntegerwert(anzahl[i]).text();
      return n;
    }
    // A prize beyond every number stops here: the message names the product, whose factors
    // both read.
    const double ergebnis = *q * *a;
    if (!std::isfinite(ergebnis)) {
      n.fehler = plattform::uebersetzt(QStringLiteral("Der Gewinn %1 × %2 ist keine endliche Zahl."),
                                       {anzahl[i].trimmed(), quote[i].trimmed()});
      return n;
    }
    // The result is kept only as its shown text: a quota of 8 and a count of 3 give the text of 24
    // with two decimals.
    n.ergebnisse << ergebnistext(ergebnis, dezimal);
  }
  // The total adds the results as they are shown.
  for (size_t i = 0; i < kKlassen; ++i) {
    const QString& e = n.ergebnisse.at(static_cast<qsizetype>(i));
    // Each result text is read back, so the total is the sum of the shown two-decimal figures
    // rather than of the unrounded products.
    const auto wert = plattform::liesReal(e, dezimal);
    if (!wert) {
      n.fehler = plattform::keinGleitkommawert(e).text();
      return n;
    }
    summe += *wert;
    // Finite results can still add up beyond range, so the check runs after each addition.
    if (!std::isfinite(summe)) {
      n.fehler = plattform::uebersetzt(QStringLiteral("Die Summe der Gewinne ist keine endliche Zahl."));
      return n;
    }
  }
  n.summe = summentext(summe, dezimal);
  return n;
}

bool enthaeltQuote(const Quotenantwort& antwort) {
  return std::any_of(antwort.quoten.begin(), antwort.quoten.end(), [](const auto& q) { return q.has_value(); });
}

QString quotenanfrage(const QString& server, const QDate& datum) {
  return server + QStringLiteral("/zahlen/lotto_neu.asp?Programm=Kalvatro&Datum=") + plattform::yyyymmdd(datum);
}

std::optional<double> liesServerzahl(QString feld) {
  // Only the first three dots go: "1.234.567,89" becomes "1234567,89" and reads as 1234567.89,
  // while a fourth dot stays in the text for liesReal to judge.
  for (int i = 0; i < 3; ++i) {
    const auto punkt = feld.indexOf(QLatin1Char('.'));
    if (punkt < 0) break;
    feld.remove(punkt, 1);
  }
  return plattform::liesReal(feld, QLatin1Char(','));
}

Quotenantwort liesQuotenantwort(const QString& text) {
  Quotenantwort a;
  QStringView rest(text);
  const auto komma = rest.indexOf(QLatin1Char(','));
  // Without a "," no lead is skipped and the whole text is parsed as fields.
  if (komma >= 0) rest = rest.mid(komma + 1);
  naechstesFeld(rest);  // the drawn numbers
  a.einsatz = liesServerzahl(getrimmt(naechstesFeld(rest)));
  // Fields are taken in answer order, so quoten[0] gets the highest class; a field without its ";"
  // comes back empty and that quota stays unread.
  for (auto& quote : a.quoten) {
    QString feld = getrimmt(naechstesFeld(rest));
    // Dots first: "1.234,56 EUR" keeps its number whole.
    for (int i = 0; i < 3; ++i) {
      const auto punkt = feld.indexOf(QLatin1Char('.'));
      if (punkt < 0) break;
      feld.remove(punkt, 1);
    }
    // The cut follows the dot removal, so "1.234,56 EUR" reads as 1234.56; a field of blanks only
    // is already empty after trimming.
    const auto blank = feld.indexOf(QLatin1Char(' '));
    if (blank >= 0) feld.truncate(blank);
    // A class without winner becomes 0 rather than an unread quota, so its field later shows a
    // figure instead of "-".
    if (feld == QLatin1String("unbesetzt")) feld = QStringLiteral("0");
    quote = plattform::liesReal(feld, QLatin1Char(','));
  }
  return a;
}

bool rechenbar(const Quotenantwort& antwort, std::array<QString, kKlassen> anzahl, QChar dezimal) {
  // A count the user left unreadable is no fault of the answer.
  for (QString& a : anzahl)
    if (!plattform::liesGanzzahl(a)) a = QStringLiteral("0");
  // With unreadable counts replaced by zero only the quotas can make it fail: a quota text that
  // does not read, or a prize or total that is not finite.
  return neuberechnen(anzahl, quotenfelder(antwort, dezimal), dezimal).fehler.isEmpty();
}

std::array<QString, kKlassen> quotenfelder(const Quotenantwort& antwort, QChar dezimal) {
  std::array<QString, kKlassen> felder;
  for (size_t i = 0; i < kKlassen; ++i) {
    const auto& q = antwort.quoten[i];
    // The order flips: quoten[0], the highest class, lands in felder[11], row "5 + E + E"; an
    // unread quota becomes "-", which neuberechnen reads as 0.
    felder[kKlassen - 1 - i] = q ? quotentext(*q, dezimal) : QStringLiteral("-");
  }
  return felder;
}

void richteQuotenclientEin(plattform::HttpClient& http, const QString& proxy, const QString& port) {
  // The port is converted before any other setting, so a port that is not a whole number raises
  // before the time-outs, redirects or bound change.
  http.setzeProxy(proxy, plattform::StrToInt(port));
  http.setzeZeitlimits(kZeitlimitMs, kZeitlimitMs);
  http.setzeWeiterleitungen(0);
  // Inside namespace auswertung this is auswertung::kAntwortGrenze, 64 KiB.
  http.setzeGrenze(kAntwortGrenze);
}

Quotenabruf holeQuoten(plattform::HttpClient& http, const QString& server, const QDate& datum,
                       const Meldungstabelle& meldungen) {
  Quotenabruf r;
  QString fehlertext;
  bool uebertragungsfehler = false;
  try {
    // Only HttpFehler is caught here; any other exception leaves before the disconnect below.
    http.get(quotenanfrage(server, datum));
  } catch (const plattform::HttpFehler& f) {
    r.fehler = true;
    using G = plattform::HttpFehler::Grund;
    // Time-out and no connection have their own texts; every other reason gets the general
    // transfer text, which the panel shows only when the failure is not a status error.
    fehlertext = meldungen.text(f.grund() == G::Zeitlimit          ? Meldungstabelle::kServerZeitlimit
                                : f.grund() == G::KeineVerbindung ? Meldungstabelle::kServerNichtErreicht
                                                                  : Meldungstabelle::kUebertragungFehlgeschlagen);
    uebertragungsfehler = !f.statusfehler();
  }
  // The connection is closed after success and failure alike, before the last answer is read.
  http.trennen();
  // The last answer is read even after a failure, so status, size and text show what the client
  // last received.
  const plattform::HttpAntwort& antwort = http.letzteAntwort();
  r.status = antwort.status;
  r.bytes = antwort.inhalt.size();
  r.text = plattform::ausAnsi(antwort.inhalt);
  if (!r.fehler) {
    r.panel0 = plattform::uebersetzt(QStringLiteral("Received %1 bytes"), {QString::number(r.bytes)});
  } else if (uebertragungsfehler) {
    // No answer, a time-out or an answer over its bound: the client's reason.
    r.panel0 = plattform::uebersetzt(QStringLiteral("Failed : %1 "), {QString::number(r.status)}) + fehlertext;
  } else {
    // For "HTTP/1.1 404 Not Found" the panel reads "Failed : 404 " followed by "Not Found".
    r.panel0 = plattform::uebersetzt(QStringLiteral("Failed : %1 "), {QString::number(r.status)}) + grund(antwort.statuszeile);
  }
  // A failure with a status below 400 is still taken when its text holds a ";"; a status of 400 or
  // more, or a text without ";", is never taken.
  r.genommen = (!r.fehler || r.status < 400) && r.text.contains(QLatin1Char(';'));
  return r;
}

QString mitWert(const QString& vorlage, const QString& wert) {
  QString s = vorlage;
  // Only the first "%s" is filled: "bis %s" with "12" gives "bis 12", and a template without "%s"
  // comes back unchanged.
  const auto pos = s.indexOf(QLatin1String("%s"));
  if (pos >= 0) s.replace(pos, 2, wert);
  return s;
}

}  // namespace auswertung
