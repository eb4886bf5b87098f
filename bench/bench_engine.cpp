// The generation run in the core over plain values: a sheet of twelve tips with the default
// options beside a tight reference loop (same pool, same seed, same rules, 64-bit masks),
// and long list runs with the history rules on; then the same runs through the main window,
// shown on the bench's platform (offscreen by default, xcb under Xvfb).
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QElapsedTimer>
#include <QLineEdit>
#include <algorithm>
#include <bit>
#include <cstdio>
#include <vector>

#include "demodaten.h"
#include "engine/generierungslauf.h"
#include "hilfen/fenster/fenstertest.h"
#include "hilfen/historie.h"
#include "hilfen/testlauf.h"
#include "plattform/fenster/datumswahl.h"
#include "plattform/fenster/steuerelemente.h"
#include "programm/LottoZahlen.h"
#include "shell/fenster/Parameterseite.h"
#include "shell/fenster/Tippschein.h"
#include "plattform/textdatei.h"
#include "plattform/zufall.h"
#include "shell/fenster/Ziehungsanzeige.h"

using namespace engine;

namespace {

// Two demo draws a day from 08.02.2018 on.
std::vector<Ziehung> demo(int tage) {
  std::vector<Ziehung> s;
  const QDate erster(2018, 2, 8);
  for (int i = 0; i < tage; ++i) {
    const QDate d = erster.addDays(i);
    const standin::Datum tag{std::chrono::year(d.year()), std::chrono::month(static_cast<unsigned>(d.month())),
                                   std::chrono::day(static_cast<unsigned>(d.day()))};
    for (bool mittag : {true, false}) {
      const auto z = standin::demo::ziehung(tag, mittag);
      s.push_back(Testlauf::ziehung(d, {z[0], z[1], z[2], z[3], z[4]}, mittag));
    }
  }
  return s;
}

void vorbereiten(Testlauf& env, const std::vector<Ziehung>& saetze) {
  env.saetze = saetze;
  env.dtp1 = saetze.back().datum();
  env.p.DateTimePicker2 = QDate(2018, 2, 7);
}

struct Referenzergebnis {
  std::vector<std::array<int, 5>> reihen;
  int lauf = 0;
};

// The same run as one tight loop: the pool, the three reference draws and the end date as the
// core run found them, every default rule on masks, the loosening steps inline.
Referenzergebnis referenz(const Zahlentopf& topf, const std::array<Maske, 3>& ziehungen, const std::vector<Ziehung>& saetze,
                          const QDate& ende, int laufMax) {
  Berechnungsparameter p;
  const qint64 endTag = tagzahl(ende);
  std::vector<Maske> fenster, neue;
  for (const Ziehung& z : saetze) {
    const qint64 t = *z.tag();
    if (t > tagzahl(p.DateTimePicker2) && t <= endTag) fenster.push_back(z.maske());
    if (t > endTag - 14 * p.UpDown18 && t <= endTag) neue.push_back(z.maske());
  }
  Referenzergebnis e;
  std::vector<Maske> tipps;
  int lauf = 0;
  int upDown4 = p.UpDown4, upDown5 = p.UpDown5, upDown6 = p.UpDown6;
  const std::uint32_t bereich = static_cast<std::uint32_t>(topf.Topfende + 1);
  for (int t = 1; t <= 12; ++t) {
    std::array<int, 6> r{};
    bool angenommen = false;
    if (t == 1 || lauf < laufMax) {
      while (!angenommen && lauf < laufMax) {
        ++lauf;
        if (lauf == laufMax - 20000) upDown6 = 6;
        if (lauf == laufMax - 10000) upDown5 = 2, upDown4 = 1;
        if (lauf == laufMax - 5000) upDown5 = 3, upDown4 = 2;
        Maske m = 0;
        for (int j = 1; j <= 5;) {
          const int v = topf.plaetze[plattform::Zufall::Random(bereich)];
          if (v == 0 || ((m >> v) & 1u)) continue;
          m |= Maske{1} << v;
          r[static_cast<std::size_t>(j++)] = v;
        }
        std::sort(r.begin() + 1, r.end());
        const int qs = r[1] + r[2] + r[3] + r[4] + r[5];
        bool gut = true;
        if (t >= 2) {
          int mx = 0, mn = 6;
          for (Maske a : tipps) {
            const int h = std::popcount(a & m);
            if (h > p.UpDown3 || h < p.UpDown9) {
              gut = false;
              break;
            }
            mx = std::max(mx, h);
            mn = std::min(mn, h);
          }
          gut = gut && !(mn > p.UpDown3) && !(mx < p.UpDown9);
        }
        gut = gut && !((r[1] + 1 == r[2] && r[2] + 1 == r[3]) || (r[2] + 1 == r[3] && r[3] + 1 == r[4]) ||
                       (r[3] + 1 == r[4] && r[4] + 1 == r[5]));
        gut = gut && qs >= p.UpDown1 && qs <= p.UpDown2;
        gut = gut && !(upDown4 > 0 && std::popcount(ziehungen[0] & m) > upDown4);
        gut = gut && !(upDown5 > 0 && std::popcount(ziehungen[1] & m) > upDown5);
        gut = gut && !(p.UpDown11 > 0 && std::popcount(ziehungen[2] & m) > p.UpDown11);
        if (gut)
          for (Maske a : fenster)
            if (std::popcount(a & m) >= upDown6) {
              gut = false;
              break;
            }
        if (gut)
          for (Maske a : neue)
            if (std::popcount(a & m) >= p.UpDown17) {
              gut = false;
              break;
            }
        if (gut) angenommen = true;
        else r = {};
      }
    }
    if (lauf >= laufMax) r = {};
    e.reihen.push_back({r[1], r[2], r[3], r[4], r[5]});
    tipps.push_back(maskeVon(std::span<const int, 5>(r.data() + 1, 5)));
  }
  e.lauf = lauf;
  return e;
}

double ms(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// A list built in the core batch by batch, as the calculate button builds it, from an empty list.
struct Kernliste {
  double ms = 0;
  QStringList zeilen;
  int stapel = 0, kandidaten = 0;
};
Kernliste kernliste(const std::vector<Ziehung>& saetze, int anzahl, bool vorgaben) {
  Testlauf env;
  vorbereiten(env, saetze);
  if (!vorgaben) {
    env.p.UpDown3 = 4;
    env.p.UpDown9 = 0;
  }
  env.liste = true;
  env.UpDown8Max = 6500;
  env.UpDown8 = anzahl;
  plattform::Zufall::RandSeed = 4711u;
  Generierung g(env);
  QElapsedTimer t;
  t.start();
  g.BrechnungStart();
  return {ms(t), env.zeilen, env.komplettchecks, env.eingaben};
}

// The sheet of twelve in the core, defaults.
double kernschein(const std::vector<Ziehung>& saetze, const QDate& ende) {
  Testlauf env;
  vorbereiten(env, saetze);
  env.dtp1 = ende;
  env.UpDown8 = 12;
  plattform::Zufall::RandSeed = 4711u;
  Generierung g(env);
  QElapsedTimer t;
  t.start();
  g.Label28Click();
  return ms(t);
}

// A main window over the history, shown and on the screen as a user sees it; the history is
// written before the window is built, which reads it. The dates are set once the window has
// gone through its show, which sets the end date to today.
struct Hauptfenster {
  Fensterumgebung u;
  bool geschrieben;
  TForm1 form;
  bool gezeigt = false;
  Hauptfenster(const std::vector<Ziehung>& saetze, const QDate& ende)
      : geschrieben((Testumgebung::schreibe(u.home() + "ZahlenQV.dat", alsDatei(saetze)), true)) {
    form.show();
    gezeigt = QTest::qWaitForWindowExposed(&form);
    QTest::qWait(100);
    form.findChild<plattform::DatumsWahl*>("DateTimePicker1")->setzeDatum(ende);
    form.findChild<plattform::DatumsWahl*>("DateTimePicker2")->setzeDatum(QDate(2018, 2, 7));
  }
};

// A click on a button of the shown window, timed as the user waits for it: to the command's
// end, and on to the window painted with its result (its last paint comes when the event loop
// is back). What the window had still to paint before is painted first, outside the time.
struct Klickzeit {
  double ende = 0, gemalt = 0;
};
Klickzeit klickBisGemalt(QWidget* knopf) {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  QElapsedTimer t;
  t.start();
  QTest::mouseClick(knopf, Qt::LeftButton);
  Klickzeit k;
  k.ende = ms(t);
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  k.gemalt = ms(t);
  return k;
}

// A figure through a window that is not on the screen would hide what the user waits for.
int nichtGezeigt() {
  std::printf("the main window was not shown on the platform %s: no figure through the window\n",
              qPrintable(QGuiApplication::platformName()));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as soon as it is measured
  const std::vector<Ziehung> demo5500 = demo(2760);
  const std::vector<Ziehung> demo20000 = demo(10000);
  std::printf("histories: %zu and %zu records\n", demo5500.size(), demo20000.size());

  // Sheet of twelve, defaults, budget 50,000: core and reference side by side, median of 5.
  std::vector<double> kern, ref;
  for (int runde = 0; runde < 5; ++runde) {
    Testlauf env;
    vorbereiten(env, demo5500);
    env.UpDown8 = 12;
    plattform::Zufall::RandSeed = 4711u;
    Generierung g(env);
    QElapsedTimer t;
    t.start();
    g.Label28Click();
    kern.push_back(ms(t));
    std::array<Maske, 3> ziehungen{};
    const int n = static_cast<int>(demo5500.size());
    for (int i = 0; i < 3; ++i) ziehungen[static_cast<std::size_t>(i)] = demo5500[static_cast<std::size_t>(n - 1 - i)].maske();
    plattform::Zufall::RandSeed = 4711u;
    t.restart();
    const Referenzergebnis r = referenz(g.topf(), ziehungen, demo5500, env.dtp1, env.LaufMax);
    ref.push_back(ms(t));
    for (int tt = 1; tt <= 12; ++tt)
      if (env.reihe(tt) != r.reihen[static_cast<std::size_t>(tt - 1)]) {
        std::printf("row %d differs from the reference\n", tt);
        return 1;
      }
    if (r.lauf != g.ergebnis().Lauf || r.lauf != env.LaufMax) {
      std::printf("budget: core %d, reference %d, LaufMax %d\n", g.ergebnis().Lauf, r.lauf, env.LaufMax);
      return 1;
    }
  }
  std::sort(kern.begin(), kern.end());
  std::sort(ref.begin(), ref.end());
  std::printf("sheet of 12, defaults, 50000 candidates: core %.1f ms, reference %.1f ms\n", kern[2], ref[2]);
  std::printf("ratio core/reference: %.2f\n", kern[2] / ref[2]);

  // Long lists, built batch by batch as the calculate button does, in the core.
  struct Liste {
    const char* name;
    const std::vector<Ziehung>* saetze;
    int anzahl;
    bool vorgaben;  // the default options, else UpDown3 4 and UpDown9 0
    bool imFenster;
  };
  const std::vector<Liste> listen{{"6000-tip list, demo history", &demo5500, 6000, false, true},
                                  {"1000-tip list, defaults, demo history", &demo5500, 1000, true, true},
                                  {"6500-tip list, 20000-record history", &demo20000, 6500, false, false}};
  for (const Liste& l : listen) {
    if (l.imFenster) continue;
    const Kernliste k = kernliste(*l.saetze, l.anzahl, l.vorgaben);
    std::printf("%s: %lld lines in %.0f ms (%d batches, %d candidates)\n", l.name, static_cast<long long>(k.zeilen.size()), k.ms,
                k.stapel, k.kandidaten);
  }

  // The same runs through the main window, shown on the platform the bench runs on, as a user
  // waits for it: started with BitBtn4, a new window for each list. Each window run follows a
  // core run of the same history, options and seed, so that both meet the machine's load of
  // the moment; the medians of both are set against each other. The rows are printed (the
  // lists as a checksum), so that a change of the window's side can be checked for the same
  // results.
  {
    // The sheet: median of 5 runs on the same window; the first run also pays for what the
    // window sets up once (fonts, the chart's first layout).
    Hauptfenster h(demo5500, demo5500.back().datum());
    if (!h.gezeigt) return nichtGezeigt();
    h.form.Schein->UpDown8->setPosition(12);
    std::vector<double> mal, gemalt, kernmal;
    for (int runde = 0; runde < 5; ++runde) {
      kernmal.push_back(kernschein(demo5500, demo5500.back().datum()));
      plattform::Zufall::RandSeed = 4711u;
      const Klickzeit k = klickBisGemalt(h.form.Schein->BitBtn4);
      mal.push_back(k.ende);
      gemalt.push_back(k.gemalt);
    }
    const double mal0 = mal.front();
    QStringList reihen;
    for (int k = 1; k <= 12; ++k) {
      QStringList z;
      for (QLineEdit* e : h.form.Schein->zeile(k).Zahlen) z << e->text();
      reihen << z.join(QLatin1Char(' '));
    }
    std::printf("sheet of 12, defaults, through the shown window: %.1f ms (first run %.1f ms), core %.1f ms, %.2f times the core "
                "run; painted after %.1f ms, %.2f times (rows %s)\n",
                median(mal), mal0, median(kernmal), median(mal) / median(kernmal), median(gemalt), median(gemalt) / median(kernmal),
                qPrintable(reihen.join(QStringLiteral(", "))));
  }
  for (const Liste& l : listen) {
    if (!l.imFenster) continue;
    std::vector<double> mal, gemalt, kernmal;
    QStringList zeilen;
    Kernliste kern;
    for (int runde = 0; runde < 3; ++runde) {
      kern = kernliste(*l.saetze, l.anzahl, l.vorgaben);
      kernmal.push_back(kern.ms);
      Hauptfenster h(*l.saetze, l.saetze->back().datum());
      if (!h.gezeigt) return nichtGezeigt();
      if (!l.vorgaben) {
        h.form.Parameter->UpDown3->setPosition(4);
        h.form.Parameter->UpDown9->setPosition(0);
      }
      h.form.Schein->listenansichtBeimStart();
      h.form.Schein->UpDown8->setPosition(l.anzahl);
      plattform::Zufall::RandSeed = 4711u;
      const Klickzeit k = klickBisGemalt(h.form.Schein->BitBtn4);
      mal.push_back(k.ende);
      gemalt.push_back(k.gemalt);
      const QStringList z = h.form.Schein->listenzeilen();
      if (runde > 0 && z != zeilen) {
        std::printf("%s: run %d gives another list\n", l.name, runde + 1);
        return 1;
      }
      zeilen = z;
    }
    std::printf("%s: core %.0f ms (runs %.0f, %.0f, %.0f; %lld lines, %d batches, %d candidates); through the shown window "
                "%.0f ms (runs %.0f, %.0f, %.0f), %.2f times the core; painted after %.0f ms, %.2f times (checksum %08x, %s the "
                "core's list)\n",
                l.name, median(kernmal), kernmal[0], kernmal[1], kernmal[2], static_cast<long long>(kern.zeilen.size()), kern.stapel,
                kern.kandidaten, median(mal), mal[0], mal[1], mal[2], median(mal) / median(kernmal), median(gemalt),
                median(gemalt) / median(kernmal),
                static_cast<unsigned>(qHash(zeilen.join(QLatin1Char('\n')))), zeilen == kern.zeilen ? "same as" : "NOT");
  }
  // The back-test over 52 weeks through the shown window (BitBtn9, scripted answers), three
  // times, beside 52 core runs over the same weeks (three times): the generator takes the seed
  // again, the end date a week on.
  {
    const QDate neuester = demo5500.back().datum();
    const QDate start = neuester.addDays(-51 * 7);
    std::vector<double> mal, gemalt, kernmal;
    QStringList bericht;
    for (int runde = 0; runde < 3; ++runde) {
      Hauptfenster h(demo5500, start);
      if (!h.gezeigt) return nichtGezeigt();
      h.form.Schein->UpDown8->setPosition(12);
      h.u.dialoge().antworten = {true, QStringLiteral("4711")};
      const Klickzeit k = klickBisGemalt(h.form.findChild<QPushButton*>("BitBtn9"));
      mal.push_back(k.ende);
      gemalt.push_back(k.gemalt);
      const QStringList b = plattform::ausAnsi(Testumgebung::lies(h.u.home() + "Test.txt")).split(QStringLiteral("\r\n"));
      if (runde > 0 && b != bericht) {
        std::printf("back-test: run %d gives another report\n", runde + 1);
        return 1;
      }
      bericht = b;
      double kernwochen = 0;
      for (int w = 0; w < 52; ++w) kernwochen += kernschein(demo5500, start.addDays(7 * w));
      kernmal.push_back(kernwochen);
    }
    std::printf("back-test, 52 weeks through the shown window: %.0f ms (runs %.0f, %.0f, %.0f); 52 core runs over the same "
                "weeks: %.0f ms; %.2f times the core runs; painted after %.0f ms, %.2f times\n",
                median(mal), mal[0], mal[1], mal[2], median(kernmal), median(mal) / median(kernmal), median(gemalt),
                median(gemalt) / median(kernmal));
    std::printf("back-test report: %s\n", qPrintable(bericht.join(QStringLiteral(" | ")).simplified()));
  }
  return 0;
}
