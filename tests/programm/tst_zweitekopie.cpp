#include <QtTest>

#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>

#include "hilfen/historie.h"
#include "shell/meldungstabelle.h"
#include "shell/startsperre.h"

// The real program started twice on one data folder and settings store, as two processes.
namespace {

// The folders of one account: data, settings store, home.
struct Konto {
  QTemporaryDir wurzel;
  QString appdata() const { return wurzel.filePath(QStringLiteral("appdata")); }
  QString home() const { return appdata() + QStringLiteral("/ZahlenKennerQV/"); }
  QString registry() const { return wurzel.filePath(QStringLiteral("registry")); }
  QString sperrdatei() const { return home() + Startsperre::dateiname(); }

  // Today's 20:30 draw: the history is up to date, the show road asks no server. The stored
  // language 2 (English) when `englisch`.
  void anlegen(bool englisch) const {
    Testumgebung::schreibe(home() + QStringLiteral("ZahlenQV.dat"),
                           alsDatei({satz(QDate::currentDate(), {1, 2, 3, 4, 5}, false)}));
    QByteArray ablage = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\SOFTWARE\\Kestrell\\Zelano]\r\n";
    if (englisch) ablage += "\"Sprache\"=dword:00000002\r\n";
    Testumgebung::schreibe(registry() + QStringLiteral("/HKEY_CURRENT_USER.reg"), ablage);
  }

  // Every file below the data folder and the store's folder with its size, time and content.
  QStringList abbild() const {
    QStringList l;
    for (const QString& ordner : {appdata(), registry()}) {
      QDirIterator it(ordner, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
      while (it.hasNext()) {
        const QFileInfo f(it.next());
        QByteArray summe;
        if (f.isFile()) summe = QCryptographicHash::hash(Testumgebung::lies(f.filePath()), QCryptographicHash::Sha1).toHex();
        l << QStringLiteral("%1 %2 %3 %4").arg(f.filePath()).arg(f.size()).arg(f.lastModified().toMSecsSinceEpoch()).arg(QString::fromLatin1(summe));
      }
    }
    l.sort();
    return l;
  }
};

// One run of the program offscreen, its message boxes reported on stderr and closed.
class Programm {
 public:
  explicit Programm(const Konto& k) {
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), k.wurzel.path());
    env.insert(QStringLiteral("APPDATA"), k.appdata());
    env.insert(QStringLiteral("ZK_REGISTRY_DIR"), k.registry());
    env.insert(QStringLiteral("XDG_DATA_HOME"), k.wurzel.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), k.wurzel.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), k.wurzel.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ZK_DOWNLOAD_URL"), QStringLiteral("http://127.0.0.1:9"));
    env.insert(QStringLiteral("ZK_WEB_URL"), QStringLiteral("http://127.0.0.1:9"));
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ZK_MELDUNGSPROTOKOLL));
    // The preloaded helper comes before the sanitizer's runtime in the list of libraries.
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:verify_asan_link_order=0"));
    p_.setProcessEnvironment(env);
    p_.setProgram(QStringLiteral(ZK_PROGRAMM_EXE));
    p_.start();
  }
  ~Programm() {
    if (p_.state() != QProcess::NotRunning) {
      p_.kill();
      p_.waitForFinished();
    }
  }
  qint64 pid() const { return p_.processId(); }
  // Waits until the main window has been shown; false when the program ended or took too long.
  bool hauptfenster() {
    QDeadlineTimer frist(120000);
    while (!frist.hasExpired()) {
      if (ausgabe().contains("hauptfenster\n")) return true;
      if (p_.state() == QProcess::NotRunning) return false;
      p_.waitForReadyRead(200);
    }
    return false;
  }
  // The exit code once it ended by itself; -1 when it still ran after two minutes.
  int ende() {
    if (!p_.waitForFinished(120000)) return -1;
    return p_.exitStatus() == QProcess::NormalExit ? p_.exitCode() : -1;
  }
  void signal(int s) { ::kill(static_cast<pid_t>(p_.processId()), s); }
  QByteArray ausgabe() {
    fehler_ += p_.readAllStandardError();
    return fehler_;
  }
  QStringList meldungen() {
    QStringList l;
    for (const QByteArray& z : ausgabe().split('\n'))
      if (z.startsWith("meldung: ")) l << QString::fromUtf8(z.mid(9));
    return l;
  }

 private:
  QProcess p_;
  QByteArray fehler_;
};

QByteArray pidInDerSperre(const Konto& k) { return Testumgebung::lies(k.sperrdatei()).split('\n').value(0); }

}  // namespace

class TstZweiteKopie : public QObject {
  Q_OBJECT
 private slots:
  // A second start on the data folder of a running copy says so in the stored language (the
  // first copy's data and store stay byte for byte as they are) and ends with exit code 1; the
  // first copy runs on and closes normally.
  void zweiteKopie_data() {
    QTest::addColumn<bool>("englisch");
    QTest::newRow("Deutsch") << false;
    QTest::newRow("Englisch") << true;
  }
  void zweiteKopie() {
    QFETCH(bool, englisch);
    Konto k;
    k.anlegen(englisch);
    Programm erste(k);
    QVERIFY2(erste.hauptfenster(), erste.ausgabe().constData());
    QCOMPARE(pidInDerSperre(k), QByteArray::number(erste.pid()));
    const QStringList vorher = k.abbild();

    Programm zweite(k);
    QCOMPARE(zweite.ende(), 1);
    const QString ordner = QDir::toNativeSeparators(k.appdata() + QStringLiteral("/ZahlenKennerQV"));
    const QString text = englisch ? QStringLiteral("The program is already running with the data in %1.")
                                  : Meldungstabelle().text(Meldungstabelle::kLaeuftBereits);
    QCOMPARE(zweite.meldungen(), QStringList{text.arg(ordner)});
    QCOMPARE(k.abbild(), vorher);

    QVERIFY(erste.meldungen().isEmpty());
    erste.signal(SIGTERM);
    QCOMPARE(erste.ende(), 0);
    QVERIFY(!QFile::exists(k.sperrdatei()));
  }

  // A copy killed with SIGKILL leaves its lock behind; the next start takes it over, runs as
  // usual and, closed, writes its settings and gives the lock up.
  void verwaisteSperre() {
    Konto k;
    k.anlegen(false);
    {
      Programm erste(k);
      QVERIFY2(erste.hauptfenster(), erste.ausgabe().constData());
      erste.signal(SIGKILL);
      QCOMPARE(erste.ende(), -1);
    }
    QVERIFY(QFile::exists(k.sperrdatei()));
    const QString ablage = k.registry() + QStringLiteral("/HKEY_CURRENT_USER.reg");
    const QByteArray ablageVorher = Testumgebung::lies(ablage);

    Programm naechste(k);
    QVERIFY2(naechste.hauptfenster(), naechste.ausgabe().constData());
    QCOMPARE(pidInDerSperre(k), QByteArray::number(naechste.pid()));
    naechste.signal(SIGTERM);
    QCOMPARE(naechste.ende(), 0);
    QCOMPARE(naechste.meldungen(), QStringList{});
    QVERIFY(Testumgebung::lies(ablage) != ablageVorher);  // the close wrote the settings
    QVERIFY(!QFile::exists(k.sperrdatei()));
  }
};

QTEST_MAIN(TstZweiteKopie)
#include "tst_zweitekopie.moc"
