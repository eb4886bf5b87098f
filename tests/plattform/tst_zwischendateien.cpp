// Temp names, the leftovers of killed writes, and the language export's pair, down to a real
// process killed with SIGKILL while it writes.
#include <QtTest>

#include "hilfen/testumgebung.h"
#include "plattform/fehler.h"
#include "plattform/registry.h"
#include "plattform/textdatei.h"
#include "plattform/zwischendateien.h"
#include "shell/sprachdateien.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <QRandomGenerator>
#include <array>
#include <csignal>

using namespace plattform;

namespace {

constexpr const char* kSchleife = "ZK_TEST_SCHREIBSCHLEIFE";

// One version of the export: master and template each begin with the version's number and are
// large enough that a write takes a while.
sprache::Exportzeilen version(int n) {
  sprache::Exportzeilen z;
  const QString kopf = QStringLiteral("Version %1").arg(n);
  z.stamm << kopf;
  z.vorlage << kopf;
  const QString text = kopf + QString(20000, QLatin1Char('t'));
  for (int i = 0; i < 200; ++i) {
    z.stamm << QStringLiteral("Form1") << QStringLiteral("Label%1").arg(i) << text << QString() << QStringLiteral("0");
    z.vorlage << text << QString();
  }
  return z;
}

// The child: exports versions 1 and 2 by turns and writes the store after each, until it is
// killed. Both are made once, so that the writes take most of its time.
int schreibschleife(const QString& ordner) {
  qputenv("ZK_REGISTRY_DIR", ordner.toUtf8());
  const std::array<sprache::Exportzeilen, 2> versionen{version(1), version(2)};
  for (int n = 0;; n = 1 - n) {
    sprache::schreibeExport(ordner + QStringLiteral("/Zelano.txt"), versionen[static_cast<std::size_t>(n)]);
    Registry r;
    r.OpenKey(QStringLiteral("\\SOFTWARE\\Kestrell\\Zelano"), true);
    r.WriteString(QStringLiteral("Version"), QString::number(n) + QString(20000, QLatin1Char('v')));
    r.CloseKey();
  }
}

QString ersteZeile(const QString& pfad) {
  const QStringList z = leseZeilenMitBom(pfad);
  return z.isEmpty() ? QString() : z.first();
}

// A temp file of the template lies in the folder.
bool vorlageImBau(const QString& ordner) {
  for (const QString& name : QDir(ordner).entryList(QDir::Files))
    if (plattform::stammVonZwischenname(name) == QLatin1String("Zelano.txt.trans")) return true;
  return false;
}

bool istEigen(const QString& name) {
  return name == QLatin1String("Zelano.txt") || name == QLatin1String("Zelano.txt.trans") ||
         name == QLatin1String("HKEY_CURRENT_USER.reg");
}

}  // namespace

class TstZwischendateien : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { schreibfehlerNach(-1); }

  void stammVonZwischenname_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stamm");
    QTest::newRow("Einstellungen") << "HKEY_CURRENT_USER.reg.AbCdEf" << "HKEY_CURRENT_USER.reg";
    QTest::newRow("gemischt") << "t.zpk.aBcdeF" << "t.zpk";
    QTest::newRow("klein wie ein Wort") << "Zelano.txt.backup" << "";
    QTest::newRow("gross wie ein Wort") << "Zelano.txt.BACKUP" << "";
    QTest::newRow("Wort mit Grossbuchstaben") << "Zelano.txt.Backup" << "";
    QTest::newRow("Ziffer") << "t.zpk.abc1ef" << "";
    QTest::newRow("fuenf") << "t.zpk.abcde" << "";
    QTest::newRow("sieben") << "t.zpkabcdefg" << "";
    QTest::newRow("ohne Stamm") << ".abcdef" << "";
    QTest::newRow("Umlaut") << QString::fromUtf8("t.zpk.abcdeä") << "";
    QTest::newRow("Datei selbst") << "gewinnzahlen.txt" << "";
  }
  void stammVonZwischenname() {
    QFETCH(QString, name);
    QFETCH(QString, stamm);
    QCOMPARE(plattform::stammVonZwischenname(name), stamm);
  }
  // Every name the writers make is taken for a temp name of its file again.
  void zwischennameGehoertZurDatei() {
    for (int i = 0; i < 2000; ++i) {
      const QString n = zwischenname(QStringLiteral("/a/b/Zelano.txt"));
      QCOMPARE(n.size(), QStringLiteral("/a/b/Zelano.txt").size() + 7);
      QCOMPARE(plattform::stammVonZwischenname(QFileInfo(n).fileName()), QStringLiteral("Zelano.txt"));
    }
  }

  // The pair fails at each of its writes: the template, then the marker. The old pair stays, and
  // neither a temp file nor a marker is left.
  void paarFehlschlag_data() {
    QTest::addColumn<int>("erlaubt");
    QTest::newRow("Stamm") << 0;
    QTest::newRow("Vorlage") << 1;
    QTest::newRow("Marke") << 2;
  }
  void paarFehlschlag() {
    QFETCH(int, erlaubt);
    QTemporaryDir d;
    const QString stamm = d.filePath(QStringLiteral("Zelano.txt"));
    schreibePaarAtomar(stamm, "alt1", sprache::vorlageName(stamm), "alt2");
    QCOMPARE(QDir(d.path()).entryList(QDir::Files), (QStringList{"Zelano.txt", "Zelano.txt.trans"}));
    schreibfehlerNach(erlaubt);
    QVERIFY_THROWS_EXCEPTION(Schreibfehler, schreibePaarAtomar(stamm, "neu1", sprache::vorlageName(stamm), "neu2"));
    schreibfehlerNach(-1);
    QCOMPARE(Testumgebung::lies(stamm), QByteArray("alt1"));
    QCOMPARE(Testumgebung::lies(sprache::vorlageName(stamm)), QByteArray("alt2"));
    QCOMPARE(QDir(d.path()).entryList(QDir::Files), (QStringList{"Zelano.txt", "Zelano.txt.trans"}));
  }

  // A pair whose master cannot be put in place (a folder holds its name) keeps its marker and both
  // temp files, through a start too; once the folder is gone, the next start finishes the pair.
  void paarWartetAufSeinenPlatz() {
    QTemporaryDir d;
    const QString stamm = d.filePath(QStringLiteral("Zelano.txt"));
    const QString vorlage = sprache::vorlageName(stamm);
    QVERIFY(QDir().mkpath(stamm));
    Testumgebung::schreibe(vorlage, "alt2");
    QVERIFY_THROWS_EXCEPTION(Schreibfehler, schreibePaarAtomar(stamm, "neu1", vorlage, "neu2"));
    QCOMPARE(Testumgebung::lies(vorlage), QByteArray("alt2"));
    entferneZwischendateien(d.path(), istEigen);
    QCOMPARE(QDir(d.path()).entryList(QDir::Files).size(), 4);  // template, marker, both temp files
    QCOMPARE(Testumgebung::lies(vorlage), QByteArray("alt2"));
    QVERIFY(QDir(stamm).removeRecursively());
    entferneZwischendateien(d.path(), istEigen);
    QCOMPARE(QDir(d.path()).entryList(QDir::Files), (QStringList{"Zelano.txt", "Zelano.txt.trans"}));
    QCOMPARE(Testumgebung::lies(stamm), QByteArray("neu1"));
    QCOMPARE(Testumgebung::lies(vorlage), QByteArray("neu2"));
  }

  // A file named like a marker that names anything but temp files of its pair is no marker of
  // the program: nothing is renamed or removed.
  void fremdeMarkeBewegtNichts_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::newRow("fremde Datei") << QByteArray("brief.doc.AbCdEf\n");
    QTest::newRow("anderer Ordner") << QByteArray("../Zelano.txt.AbCdEf\n");
    QTest::newRow("leer") << QByteArray();
    QTest::newRow("Text") << QByteArray("Einkaufsliste: Paar Schuhe\n");
    QTest::newRow("Pipe ohne Schreiber") << QByteArray("<pipe>");  // reading it would wait for ever
  }
  void fremdeMarkeBewegtNichts() {
    QFETCH(QByteArray, inhalt);
    QTemporaryDir d;
    Testumgebung::schreibe(d.filePath(QStringLiteral("Zelano.txt")), "alt");
    Testumgebung::schreibe(d.filePath(QStringLiteral("brief.doc.AbCdEf")), "fremd");
    if (inhalt == "<pipe>")
      QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {d.filePath(QStringLiteral("Zelano.txt.paar"))}), 0);
    else
      Testumgebung::schreibe(d.filePath(QStringLiteral("Zelano.txt.paar")), inhalt);
    entferneZwischendateien(d.path(), istEigen);
    QCOMPARE(Testumgebung::lies(d.filePath(QStringLiteral("Zelano.txt"))), QByteArray("alt"));
    QCOMPARE(Testumgebung::lies(d.filePath(QStringLiteral("brief.doc.AbCdEf"))), QByteArray("fremd"));
    QVERIFY(QFileInfo::exists(d.filePath(QStringLiteral("Zelano.txt.paar"))));
  }

  // A real process that exports and writes the store in a loop is killed with SIGKILL at a random
  // moment, again and again. Whenever no marker is there, master and template are of one version;
  // after the leftovers are removed as the next start does, they always are, no temp file is
  // left, and the store is one whole version.
  void getoetetesSchreiben() {
    QTemporaryDir d;
    const QString stamm = d.filePath(QStringLiteral("Zelano.txt"));
    const QString vorlage = sprache::vorlageName(stamm);
    const QString ablage = d.filePath(QStringLiteral("HKEY_CURRENT_USER.reg"));
    int gemischtOhneMarke = 0;
    for (int runde = 0; runde < 12; ++runde) {
      QProcess kind;
      QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
      umgebung.insert(QString::fromLatin1(kSchleife), d.path());
      kind.setProcessEnvironment(umgebung);
      kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
      kind.start(QCoreApplication::applicationFilePath(), {});
      QVERIFY(kind.waitForStarted(60000));
      // At least one whole round first (on the first run); then every other kill comes at a
      // random moment, the others as soon as the template is being written: the moment a master
      // written on its own would already stand beside the old template.
      QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(ablage), 120000);
      if (runde % 2 == 0) {
        QTest::qWait(static_cast<int>(QRandomGenerator::global()->bounded(20, 400)));
      } else {
        const QDeadlineTimer frist(60000);
        while (!frist.hasExpired() && !vorlageImBau(d.path())) QThread::usleep(100);
      }
      QCOMPARE(kind.state(), QProcess::Running);
      kind.kill();
      QVERIFY(kind.waitForFinished(60000));
      QCOMPARE(kind.exitStatus(), QProcess::CrashExit);

      if (!QFileInfo::exists(paarmarke(stamm)) && ersteZeile(stamm) != ersteZeile(vorlage)) ++gemischtOhneMarke;
      entferneZwischendateien(d.path(), istEigen);
      QCOMPARE(QDir(d.path()).entryList(QDir::Files), (QStringList{"HKEY_CURRENT_USER.reg", "Zelano.txt", "Zelano.txt.trans"}));
      QVERIFY(ersteZeile(stamm).startsWith(QLatin1String("Version ")));
      QCOMPARE(ersteZeile(stamm), ersteZeile(vorlage));
      Registry::verwerfen();
      qputenv("ZK_REGISTRY_DIR", d.path().toUtf8());
      Registry r;
      QVERIFY(r.OpenKeyReadOnly(QStringLiteral("\\SOFTWARE\\Kestrell\\Zelano")));
      QVERIFY(r.ReadString(QStringLiteral("Version")).endsWith(QString(20000, QLatin1Char('v'))));
      Registry::verwerfen();
    }
    QCOMPARE(gemischtOhneMarke, 0);
  }
};

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsSet(kSchleife)) return schreibschleife(qEnvironmentVariable(kSchleife));
  QCoreApplication app(argc, argv);
  TstZwischendateien t;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&t, argc, argv);
}
#include "tst_zwischendateien.moc"
