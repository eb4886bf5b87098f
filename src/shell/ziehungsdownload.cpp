/*
 * Fetches the draws missing from the history one day at a time over HTTP and appends the new ones.
 * ladeZiehungen reads the history, reports a draw dated in the future or out of order, and lets
 * downloadBeginn choose the first day from the newest draw up to today. Each answer line is parsed
 * by liesAntwortzeile and built into a record by downloadSatz, then counted against the draws
 * already held so that none is stored twice. The window shows progress, supplies the proxy and
 * ends the loop once its stop button is hidden.
 */
#include "shell/ziehungsdownload.h"

#include "plattform/fehler.h"
#include "plattform/formate.h"
#include "plattform/http.h"
#include "plattform/textdatei.h"
#include "shell/meldungstabelle.h"
#include "shell/ziehungsdaten.h"

#include <QHash>

namespace {

constexpr int kZeitlimitMs = 5000;
constexpr int kWeiterleitungen = 15;

// Delphi's Trim: blanks and control characters at both ends.
QStringView getrimmt(QStringView s) {
  while (!s.isEmpty() && s.front().unicode() <= 0x20) s = s.mid(1);
  while (!s.isEmpty() && s.back().unicode() <= 0x20) s.chop(1);
  return s;
}

// Both bounds are inclusive, and blanks around the number are ignored.
std::optional<int> zahlImBereich(QStringView text, int von, int bis) {
  const auto wert = plattform::liesGanzzahl(getrimmt(text).toString());
  if (!wert || *wert < von || *wert > bis) return std::nullopt;
  return wert;
}

// A draw is a day and its time slot; as a number the 20:30 draw follows the 13:00 draw of its day.
qint64 ziehungsschluessel(const Ziehung& z) { return z.datum().toJulianDay() * 2 + (z.mittag() ? 0 : 1); }

}  // namespace

// Example: "x,3,17,22,40,51;1;" skips everything up to the first comma, then reads 3, 17, 22, 40
// and 51 (each 1..55, the last one ended by a semicolon) and 1 as the time field. Without a second
// semicolon the time field is absent and a.mittag keeps its default. A missing separator or a
// number out of range rejects the line.
std::optional<Antwortzeile> liesAntwortzeile(const QString& zeile) {
  QStringView rest(zeile);
  const auto komma = rest.indexOf(QLatin1Char(','));
  if (komma < 0) return std::nullopt;
  rest = rest.mid(komma + 1);
  Antwortzeile a;
  for (int i = 0; i < 5; ++i) {
    const QLatin1Char ende(i < 4 ? ',' : ';');
    const auto pos = rest.indexOf(ende);
    if (pos < 0) return std::nullopt;
    const auto zahl = zahlImBereich(rest.left(pos), 1, 55);
    if (!zahl) return std::nullopt;
    a.zahlen[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(*zahl);
    rest = rest.mid(pos + 1);
  }
  const auto pos = rest.indexOf(QLatin1Char(';'));
  if (pos >= 0) {
    const auto zeit = zahlImBereich(rest.left(pos), 0, 255);
    if (!zeit) return std::nullopt;
    a.mittag = static_cast<std::uint8_t>(*zeit);
  }
  return a;
}

QString antworttext(const QByteArray& inhalt) { return plattform::ausAnsi(inhalt); }

QStringList antwortzeilen(const QString& text) { return plattform::zerlegeZeilen(text); }

QString zuVieleZiehungen(const Meldungstabelle& meldungen, const QDate& tag) {
  return meldungen.text(Meldungstabelle::kZuVieleZiehungen).arg(plattform::kurzesDatum(tag));
}

QString ziehungsanfrage(const QString& server, const QDate& tag) {
  return server + QStringLiteral("/zahlen/lotto_neu.asp?Programm=Zelano&Datum=") + plattform::yyyymmdd(tag);
}

// A newest 20:30 draw on day D starts the download at D + 1. A newest 13:00 draw starts it at D
// itself and marks the first line of that day's answer, the stored 13:00 draw, to be skipped.
Downloadbeginn downloadBeginn(const std::optional<Ziehung>& neuester) {
  Downloadbeginn b;
  b.tag = kKleinstesDatum;
  if (neuester) {
    const QDate d = neuester->datum();
    if (d.isValid() && d >= kKleinstesDatum) b.tag = d;
    b.reserve = neuester->Reserve;
    b.ersteZeileUeberspringen = neuester->mittag();
  }
  if (!b.ersteZeileUeberspringen) b.tag = b.tag.addDays(1);
  return b;
}

Ziehung downloadSatz(const QDate& tag, const Antwortzeile& zeile, const std::array<std::uint8_t, 16>& reserve) {
  Ziehung z;
  z.setzeDatum(tag);
  for (std::size_t i = 0; i < 5; ++i) z.Ziehungszahlen[i] = zeile.zahlen[i];
  z.Ziehungszahlen[5] = zeile.mittag;
  z.Reserve = reserve;
  return z;
}

// Draws after today are ignored, and on equal keys the later record wins because of >=. A record
// without a valid date is returned only when no dated record qualifies.
std::optional<Ziehung> neuesterBisHeute(const std::vector<Ziehung>& saetze, const QDate& heute) {
  const Ziehung* bester = nullptr;
  const Ziehung* ohneDatum = nullptr;
  for (const Ziehung& z : saetze) {
    const QDate d = z.datum();
    if (!d.isValid()) {
      ohneDatum = &z;
      continue;
    }
    if (d > heute) continue;
    if (!bester || ziehungsschluessel(z) >= ziehungsschluessel(*bester)) bester = &z;
  }
  if (bester) return *bester;
  if (ohneDatum) return *ohneDatum;
  return std::nullopt;
}

// Records without a valid date are skipped and do not reset vorher. Only the first step backwards
// is kept: dates 1, 5, 4 give frueher 4 and spaeter 5. Equal dates, as a day's two draws have, are
// no step back.
Historienbefund pruefeHistorie(const std::vector<Ziehung>& saetze, const QDate& heute) {
  Historienbefund b;
  QDate vorher;
  for (const Ziehung& z : saetze) {
    const QDate d = z.datum();
    if (!d.isValid()) continue;
    if (d > heute && (!b.zukunft.isValid() || d > b.zukunft)) b.zukunft = d;
    if (!b.frueher.isValid() && vorher.isValid() && d < vorher) {
      b.frueher = d;
      b.spaeter = vorher;
    }
    vorher = d;
  }
  return b;
}

QString historienmeldung(const Historienbefund& befund, const Meldungstabelle& meldungen) {
  QStringList teile;
  if (befund.zukunft.isValid())
    teile << meldungen.text(Meldungstabelle::kZiehungInZukunft).arg(plattform::kurzesDatum(befund.zukunft));
  if (befund.frueher.isValid())
    teile << meldungen.text(Meldungstabelle::kZiehungenUngeordnet)
                 .arg(plattform::kurzesDatum(befund.frueher), plattform::kurzesDatum(befund.spaeter));
  teile << meldungen.text(Meldungstabelle::kLadenAbNeuesterZiehung);
  return teile.join(QLatin1Char(' '));
}

bool auswertungOeffnen(int besterTreffer, bool listenansicht, bool ueberspringenOffen) {
  return besterTreffer >= 200 && listenansicht && !ueberspringenOffen;
}

Downloadergebnis ladeZiehungen(const Ziehungsdaten& historie, plattform::HttpClient& http, Downloadfenster& fenster,
                               const QString& server, const Meldungstabelle& meldungen) {
  historie.erzeugeLeerWennFehlt();
  const std::vector<Ziehung> saetze = historie.lesen();
  const QDate heute = QDate::currentDate();
  if (const Historienbefund befund = pruefeHistorie(saetze, heute); befund.fehlerhaft())
    fenster.historieFehlerhaft(historienmeldung(befund, meldungen));
  const Downloadbeginn beginn = downloadBeginn(neuesterBisHeute(saetze, heute));
  // How often the history holds each draw.
  QHash<qint64, int> gehalten;
  for (const Ziehung& z : saetze)
    if (z.datum().isValid()) ++gehalten[ziehungsschluessel(z)];

  Downloadergebnis e;
  e.ueberspringenOffen = beginn.ersteZeileUeberspringen;
  // The day is the download's own: the picker only shows it, and a command that moves the
  // picker while input is handled cannot send the download back over stored days.
  QDate tag = beginn.tag;
  fenster.tagZeigen(tag);
  fenster.beginnt(tag);
  std::vector<Ziehung> neue;

  // The date is read again on each pass, so a download running past midnight goes on to the new
  // day.
  while (tag <= QDate::currentDate() && fenster.stoppGezeigt()) {
    // The proxy is read from the window for every request, so a change in the options applies from
    // the next day on.
    http.setzeProxy(fenster.proxyHost(), plattform::StrToInt(fenster.proxyPort()));
    http.setzeZeitlimits(kZeitlimitMs, kZeitlimitMs);
    http.setzeWeiterleitungen(kWeiterleitungen);
    http.setzeGrenze(kAntwortGrenze);
    fenster.status(0, plattform::uebersetzt(QStringLiteral("Loading")));

    std::optional<plattform::HttpAntwort> antwort;
    ++e.anfragen;
    try {
      antwort = http.get(ziehungsanfrage(server, tag));
    } catch (const plattform::HttpFehler&) {
      // No connection, a time-out or an error status: nothing of this day is stored.
    }
    fenster.status(0, http.Statuszeile());
    fenster.status(1, meldungen.text(2));

    if (antwort && antwort->status < 400) {
      const QString text = antworttext(antwort->inhalt);
      fenster.antwortZeigen(text);
      http.trennen();
      neue.clear();
      const QStringList zeilen = antwortzeilen(text);
      // The loop breaks before the day is advanced, so the returned tag is the rejected day.
      if (zeilen.size() > kZiehungenProTag) {
        // Damaged as a whole: nothing of it is stored, and the skip stays as it was.
        e.unlesbareZeile = true;
        fenster.unlesbar(zuVieleZiehungen(meldungen, tag));
        break;
      }
      for (const QString& zeile : zeilen) {
        if (e.ueberspringenOffen) {
          e.ueberspringenOffen = false;
          // Only the first line of the stored 13:00 draw's own day is that draw; when its
          // answer did not come, the next day's first line is a new draw.
          if (tag == beginn.tag) continue;
        }
        fenster.zeileGelesen(tag);
        const auto gelesen = liesAntwortzeile(zeile);
        if (!gelesen) {
          e.unlesbareZeile = true;
          break;
        }
        const Ziehung satz = downloadSatz(tag, *gelesen, beginn.reserve);
        // Each matched copy takes one off its count; once the count reaches zero, further
        // identical lines are stored.
        if (int& schon = gehalten[ziehungsschluessel(satz)]; schon > 0) {
          --schon;
          ++e.schonGespeichert;
          continue;
        }
        neue.push_back(satz);
      }
      if (!neue.empty()) {
        historie.anhaengen(neue);
        e.gespeichert += static_cast<int>(neue.size());
        for (std::size_t i = 0; i < neue.size(); ++i) fenster.gespeichert(tag);
      }
      // Records read before the unreadable line have already been appended; the loop ends without
      // advancing the day.
      if (e.unlesbareZeile) {
        fenster.unlesbar(text);
        break;
      }
    }
    tag = tag.addDays(1);
    fenster.tagZeigen(tag);
    fenster.eingabenVerarbeiten();
  }
  // The day the loop stopped on: the first day not yet requested, or the day whose answer was
  // rejected.
  e.tag = tag;
  return e;
}
