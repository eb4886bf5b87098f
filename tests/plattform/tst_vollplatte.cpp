// Every writer on a real full disk (a small tmpfs): the new file cannot be written completely,
// the old one stays byte for byte, no temp file is left, and the failure names the file.
#include <QtTest>

#include "hilfen/kleineplatte.h"
#include "hilfen/testumgebung.h"
#include "output/tippausdruck.h"
#include "output/tippdatei.h"
#include "plattform/fehler.h"
#include "plattform/registry.h"
#include "plattform/textdatei.h"
#include "plattform/zwischendateien.h"
#include "shell/sprachdateien.h"
#include "shell/werteliste.h"
#include "shell/ziehungsdaten.h"
#include "stats/historienanalyse.h"

#include <functional>

namespace {

// Lines of about `bytes` bytes in all, each naming its version.
QStringList zeilen(const QString& version, int bytes) {
  QStringList z;
  for (int n = 0; n * 40 < bytes; ++n) z << version + QStringLiteral(" %1 ").arg(n) + QString(30, QLatin1Char('x'));
  return z;
}

std::vector<Ziehung> ziehungen(int anzahl, int zahl) {
  std::vector<Ziehung> s(static_cast<std::size_t>(anzahl));
  for (int i = 0; i < anzahl; ++i) {
    s[static_cast<std::size_t>(i)].setzeDatum(QDate(2020, 1, 1).addDays(i));
    for (int k = 0; k < 5; ++k) s[static_cast<std::size_t>(i)].Ziehungszahlen[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(zahl + k);
  }
  return s;
}

// The settings store in ordner with that many values.
void einstellungen(const QString& ordner, int werte, bool neu) {
  qputenv("ZK_REGISTRY_DIR", ordner.toUtf8());
  plattform::Registry::verwerfen();
  plattform::Registry r;
  QVERIFY(r.OpenKey(QStringLiteral("\\SOFTWARE\\Kestrell\\Zelano"), true));
  for (int n = 0; n < werte; ++n)
    r.WriteString(QStringLiteral("Wert%1").arg(n), neu ? QStringLiteral("neu neu neu neu") : QStringLiteral("alt"));
  r.CloseKey();
}

// A writer: the files it writes below the folder, and the write itself, small (the old state) or
// large (more than the disk has left).
struct Schreiber {
  QStringList dateien;
  std::function<void(const QString& ordner, bool gross)> schreibe;
};

const std::map<QString, Schreiber>& schreiber() {
  using tippdatei::Form;
  static const std::map<QString, Schreiber> alle{
      {QStringLiteral("Einstellungen"),
       {{QStringLiteral("HKEY_CURRENT_USER.reg")},
        [](const QString& ordner, bool gross) { einstellungen(ordner, gross ? 3000 : 50, gross); }}},
      // As large as a real store (a few KiB): it fits into a write buffer whole.
      {QStringLiteral("Einstellungen klein"),
       {{QStringLiteral("HKEY_CURRENT_USER.reg")},
        [](const QString& ordner, bool gross) { einstellungen(ordner, 150, gross); }}},
      {QStringLiteral("Tippdatei Blatt"),
       {{QStringLiteral("t.zpk")},
        [](const QString& ordner, bool gross) {
          tippdatei::Blatt blatt{};
          blatt[0] = {gross ? QStringLiteral("9") : QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                      QStringLiteral("4"), QStringLiteral("5"), QString(), QString()};
          tippdatei::schreibe(ordner + QStringLiteral("t.zpk"), Form::voll, blatt, {});
        }}},
      {QStringLiteral("Tippdatei Liste"),
       {{QStringLiteral("l.zpk")},
        [](const QString& ordner, bool gross) {
          tippdatei::schreibe(ordner + QStringLiteral("l.zpk"), Form::liste, {},
                              gross ? zeilen(QStringLiteral("neu"), 300000) : zeilen(QStringLiteral("alt"), 2000));
        }}},
      {QStringLiteral("Werteliste"),
       {{QStringLiteral("w.zpn")},
        [](const QString& ordner, bool gross) {
          Werteliste w;
          w.setzeRoh(3, true, gross ? QStringLiteral("7") : QStringLiteral("2"));
          w.speichern(ordner + QStringLiteral("w.zpn"), 55);
        }}},
      {QStringLiteral("Sprachexport"),
       {{QStringLiteral("Zelano.txt"), QStringLiteral("Zelano.txt.trans")},
        [](const QString& ordner, bool gross) {
          const QString v = gross ? QStringLiteral("neu") : QStringLiteral("alt");
          sprache::schreibeExport(ordner + QStringLiteral("Zelano.txt"),
                                  {zeilen(v, gross ? 200000 : 2000), zeilen(v, gross ? 80000 : 800)});
        }}},
      {QStringLiteral("Tipp.txt"),
       {{QStringLiteral("Tipp.txt")},
        [](const QString& ordner, bool gross) {
          tippausdruck::schreibe(ordner, gross ? zeilen(QStringLiteral("neu"), 300000) : zeilen(QStringLiteral("alt"), 500));
        }}},
      {QStringLiteral("Test.txt"),
       {{QStringLiteral("Test.txt")},
        [](const QString& ordner, bool gross) {
          schreibeTestbericht(ordner, gross ? zeilen(QStringLiteral("neu"), 300000) : zeilen(QStringLiteral("alt"), 500));
        }}},
      {QStringLiteral("Klickskript"),
       {{QStringLiteral("20260101.qzt")},
        [](const QString& ordner, bool gross) {
          plattform::schreibeTextZeilen(ordner + QStringLiteral("20260101.qzt"),
                                        gross ? zeilen(QString::fromUtf8("neü"), 300000) : zeilen(QStringLiteral("alt"), 500));
        }}},
      {QStringLiteral("Warenkorb"),
       {{QStringLiteral("Meldung.htm")},
        [](const QString& ordner, bool gross) {
          plattform::schreibeDateiAtomar(ordner + QStringLiteral("Meldung.htm"),
                                         gross ? QByteArray(300000, 'n') : QByteArray("<p>Mitteilung</p>"));
        }}},
      {QStringLiteral("Historie anhaengen"),
       {{QStringLiteral("ZahlenQV.dat")},
        [](const QString& ordner, bool gross) {
          const Ziehungsdaten d(ordner, QStringLiteral("ZahlenQV.dat"));
          const auto s = ziehungen(gross ? 10000 : 20, gross ? 20 : 1);
          d.anhaengen(std::span<const Ziehung>(s));
        }}},
      {QStringLiteral("Historie ersetzen"),
       {{QStringLiteral("ZahlenQV.dat")},
        [](const QString& ordner, bool gross) {
          const Ziehungsdaten d(ordner, QStringLiteral("ZahlenQV.dat"));
          d.ersetzen(ziehungen(gross ? 10000 : 20, gross ? 20 : 1), d.tempEingabe());
        }}},
  };
  return alle;
}

// Names in the folder that no writer left on purpose: temp files, pair markers, history temps.
QStringList reste(const QString& ordner) {
  QStringList r;
  for (const QString& name : QDir(ordner).entryList(QDir::Files | QDir::Hidden))
    if (!plattform::stammVonZwischenname(name).isEmpty() || name.endsWith(QLatin1String(".paar")) ||
        name.endsWith(QLatin1Char('~')))
      r << name;
  return r;
}

}  // namespace

class TstVollplatte : public QObject {
  Q_OBJECT

 private slots:
  // 0, 12 and 100 KiB left, as a nearly full disk has: every write that needs more fails whole.
  void alteDateiBleibt_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("frei");
    for (const auto& [name, s] : schreiber()) {
      QTest::newRow(qPrintable(name + QStringLiteral(" 0 KiB"))) << name << qint64(0);
      // The small writers fit into a few KiB: only an empty disk stops them.
      if (name == QLatin1String("Tippdatei Blatt") || name == QLatin1String("Werteliste") ||
          name == QLatin1String("Einstellungen klein"))
        continue;
      QTest::newRow(qPrintable(name + QStringLiteral(" 12 KiB"))) << name << qint64(12 * 1024);
      QTest::newRow(qPrintable(name + QStringLiteral(" 100 KiB"))) << name << qint64(100 * 1024);
    }
  }
  void alteDateiBleibt() {
    QFETCH(QString, name);
    QFETCH(qint64, frei);
    Testumgebung u;
    KleinePlatte platte(1024 * 1024);
    if (!platte.bereit()) QSKIP(qPrintable(platte.grund()));
    const Schreiber& s = schreiber().at(name);
    const QString ordner = platte.pfad();
    s.schreibe(ordner, false);
    if (QTest::currentTestFailed()) return;
    QList<QByteArray> vorher;
    for (const QString& d : s.dateien) {
      vorher << Testumgebung::lies(ordner + d);
      QVERIFY2(!vorher.last().isEmpty(), qPrintable(d));
    }
    platte.fuellen(frei);
    QVERIFY(platte.frei() <= frei);
    QString meldung;
    try {
      s.schreibe(ordner, true);
    } catch (const plattform::Fehler& f) {
      meldung = f.text();
    }
    QVERIFY2(!meldung.isEmpty(), "the write reported success");
    // The message names the file that could not be written (the first of a pair at least).
    QVERIFY2(meldung.contains(s.dateien.first()) || meldung.contains(s.dateien.last()), qPrintable(meldung));
    for (int i = 0; i < s.dateien.size(); ++i)
      QVERIFY2(Testumgebung::lies(ordner + s.dateien[i]) == vorher[i], qPrintable(s.dateien[i]));
    QCOMPARE(reste(ordner), QStringList());
    // With room again the same write goes through.
    platte.leeren();
    s.schreibe(ordner, true);
    for (int i = 0; i < s.dateien.size(); ++i) QVERIFY(Testumgebung::lies(ordner + s.dateien[i]) != vorher[i]);
  }
};

QTEST_GUILESS_MAIN(TstVollplatte)
#include "tst_vollplatte.moc"
