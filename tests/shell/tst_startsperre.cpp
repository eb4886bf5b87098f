#include <QtTest>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "hilfen/testumgebung.h"
#include "shell/startsperre.h"

// The lock of the data folder within one process; two real processes are tested in
// programm/tst_zweitekopie.
class TstStartsperre : public QObject {
  Q_OBJECT
 private slots:
  // A free folder (made when missing) is locked with this process's id; a second lock on it is
  // refused while the first is held and taken once it is given up.
  void nehmenUndFreigeben() {
    QTemporaryDir wurzel;
    const QString ordner = wurzel.filePath(QStringLiteral("ZahlenKennerQV"));
    const QString datei = ordner + QLatin1Char('/') + Startsperre::dateiname();
    {
      const Startsperre erste(ordner);
      QCOMPARE(erste.stand(), Startsperre::Stand::gehalten);
      QCOMPARE(Testumgebung::lies(datei).split('\n').value(0), QByteArray::number(QCoreApplication::applicationPid()));
      const Startsperre zweite(ordner);
      QCOMPARE(zweite.stand(), Startsperre::Stand::belegt);
      QVERIFY(QFile::exists(datei));
    }
    QVERIFY(!QFile::exists(datei));
    QCOMPARE(Startsperre(ordner).stand(), Startsperre::Stand::gehalten);
  }

  // Lock files no running copy holds are taken over: one cut short to nothing, one of garbage,
  // one of a process that is gone.
  void verwaisteDatei_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::newRow("leer") << QByteArray();
    QTest::newRow("Unsinn") << QByteArray("\xff\xfe\x00zz", 5);
    QTest::newRow("Prozess beendet") << QByteArray("999999999\nzahlenkenner\n") + QSysInfo::machineHostName().toUtf8() + "\n";
  }
  void verwaisteDatei() {
    QFETCH(QByteArray, inhalt);
    QTemporaryDir wurzel;
    const QString datei = wurzel.filePath(Startsperre::dateiname());
    Testumgebung::schreibe(datei, inhalt);
    const Startsperre sperre(wurzel.path());
    QCOMPARE(sperre.stand(), Startsperre::Stand::gehalten);
    QCOMPARE(Testumgebung::lies(datei).split('\n').value(0), QByteArray::number(QCoreApplication::applicationPid()));
  }

  // What stands under the lock's name but cannot be a lock is replaced at once: reading it as
  // one would never end (a link to /dev/zero, a pipe) or read megabytes. A link's target stays.
  void keineSperrdatei_data() {
    QTest::addColumn<QString>("art");
    QTest::newRow("Verweis auf /dev/zero") << "null";
    QTest::newRow("Verweis ins Leere") << "leer";
    QTest::newRow("Pipe") << "pipe";
    QTest::newRow("2 MiB ohne Zeilenende") << "gross";
  }
  void keineSperrdatei() {
    QFETCH(QString, art);
    QTemporaryDir wurzel;
    const QString datei = wurzel.filePath(Startsperre::dateiname());
    if (art == "null") QVERIFY(QFile::link(QStringLiteral("/dev/zero"), datei));
    if (art == "leer") QVERIFY(QFile::link(wurzel.filePath(QStringLiteral("fehlt")), datei));
    if (art == "pipe") QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {datei}), 0);
    if (art == "gross") Testumgebung::schreibe(datei, QByteArray(2 << 20, '7'));
    const Startsperre sperre(wurzel.path());
    QCOMPARE(sperre.stand(), Startsperre::Stand::gehalten);
    QVERIFY(!QFileInfo(datei).isSymLink());
    QCOMPARE(Testumgebung::lies(datei).split('\n').value(0), QByteArray::number(QCoreApplication::applicationPid()));
    QVERIFY(!QFileInfo::exists(wurzel.filePath(QStringLiteral("fehlt"))));
  }

  // A folder under the lock's name is left alone; the start goes on without a lock instead of
  // taking it for a running copy at every start.
  void ordnerStattSperre() {
    QTemporaryDir wurzel;
    const QString datei = wurzel.filePath(Startsperre::dateiname());
    QVERIFY(QDir().mkdir(datei));
    QCOMPARE(Startsperre(wurzel.path()).stand(), Startsperre::Stand::ohne);
    QVERIFY(QFileInfo(datei).isDir());
  }

  // A data folder that cannot be made holds no lock; the start goes on and reports the folder.
  void ohneOrdner() {
    QTemporaryDir wurzel;
    const QString ordner = wurzel.filePath(QStringLiteral("fehlt/ZahlenKennerQV"));
    QCOMPARE(Startsperre(ordner).stand(), Startsperre::Stand::ohne);
    QVERIFY(!QFileInfo::exists(ordner));
  }
};

QTEST_GUILESS_MAIN(TstStartsperre)
#include "tst_startsperre.moc"
