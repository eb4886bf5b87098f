/*
 * Starts a cupsd of the test's own, as root, in a temporary folder: it checks for the tools,
 * writes the two server settings files and a cups-pdf settings file, starts the server, points
 * this process's environment at its socket and waits until lpstat reports the scheduler running.
 * Each failure stores its reason in grund_ and returns early, so later calls see a server that is
 * not running. befehl runs CUPS commands under LC_ALL=C so their output can be matched.
 * warteschlange adds cups-pdf queues, and naechstesPdf hands out each finished PDF once. The free
 * functions measure a PDF, rasterise its first page and compare the marks found on it with those
 * of the preview.
 */
#include "hilfen/fenster/cupsdienst.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <QTransform>
#include <cmath>

#include "plattform/fenster/berichtsdruck.h"
#include <unistd.h>

namespace {

const QString kTreiber = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
const QString kBackend = QStringLiteral("/usr/lib/cups/backend/cups-pdf");

// True only when the file opened, was emptied, took every byte and flushed; an existing file is
// overwritten.
bool schreiben(const QString& pfad, const QByteArray& inhalt) {
  QFile f(pfad);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhalt) == inhalt.size() && f.flush();
}

// The driver without its sizes of its own, as an office printer's: no custom page size, no
// variable paper, no limits for one.
QByteArray ohneEigeneGroessen(const QByteArray& ppd) {
  QByteArray aus;
  // Set while a dropped keyword's quoted value runs on past its own line; such lines are skipped
  // up to the next one that starts with "*End".
  bool imWert = false;
  for (const QByteArray& zeile : ppd.split('\n')) {
    if (imWert) {
      imWert = !zeile.startsWith("*End");
      continue;
    }
    static const QList<QByteArray> weg = {"*CustomPageSize", "*ParamCustomPageSize", "*VariablePaperSize",
                                          "*MaxMediaWidth", "*MaxMediaHeight", "*NonUIOrderDependency: 100 AnySetup *CustomPageSize"};
    if (std::any_of(weg.begin(), weg.end(), [&](const QByteArray& w) { return zeile.startsWith(w); })) {
      // A line with exactly one quote opens a value that runs on, as in `*CustomPageSize True: "`
      // followed by code lines; a line with no quote or with two quotes is dropped alone.
      imWert = zeile.count('"') == 1;
      continue;
    }
    aus += zeile + '\n';
  }
  return aus;
}

}  // namespace

CupsDienst::CupsDienst() : ordner_(QStringLiteral("/tmp/zk-cups-XXXXXX")) {
  // Root is checked first, so an unprivileged run touches nothing.
  if (geteuid() != 0) {
    grund_ = QStringLiteral("a CUPS server of the test's own needs root");
    return;
  }
  for (const QString& p : {QStringLiteral("/usr/sbin/cupsd"), QStringLiteral("/usr/sbin/lpadmin"),
                           QStringLiteral("/usr/bin/lpstat"), QStringLiteral("/usr/bin/lpoptions"),
                           QStringLiteral("/usr/bin/gs"), QStringLiteral("/usr/bin/pdfinfo"),
                           QStringLiteral("/usr/bin/pdftoppm"), kBackend, kTreiber})
    if (!QFileInfo::exists(p)) {
      // Only the first missing path is named.
      grund_ = p + QStringLiteral(" is missing (packages cups, cups-client, cups-bsd, printer-driver-cups-pdf, "
                                  "ghostscript, poppler-utils)");
      return;
    }
  if (!ordner_.isValid()) {
    grund_ = QStringLiteral("no temporary folder");
    return;
  }
  const QDir o(ordner_.path());
  // A failed folder does not return at once: its reason is kept and stops the start below, so the
  // last folder that failed is the one named.
  for (const char* d : {"root/ppd", "spool/tmp", "cache", "state", "log", "pdf", "etc", "home"})
    if (!o.mkpath(QString::fromLatin1(d))) grund_ = QStringLiteral("cannot make ") + o.filePath(QString::fromLatin1(d));
  // The filters run as the user lp: they must reach the folder.
  QFile::setPermissions(o.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                      QFileDevice::ExeOther);
  // 0x7777 sets every read, write and execute flag for owner, user, group and others, so the
  // filters running as lp can write their temporary files.
  QFile::setPermissions(o.filePath(QStringLiteral("spool/tmp")), QFileDevice::Permissions(0x7777));
  const QString socket = o.filePath(QStringLiteral("cups.sock"));
  // The server listens only on the socket inside the folder, with no browsing, no web interface
  // and no authentication, and it allows every request.
  const QByteArray dienst = QStringLiteral(
                                "LogLevel info\nListen %1\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                                "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n")
                                .arg(socket)
                                .toUtf8();
  // Moves every root, spool, cache, state and log path into the folder, so nothing of the system's
  // own CUPS is used.
  const QByteArray dateien = QStringLiteral(
                                 "ServerRoot %1/root\nRequestRoot %1/spool\nTempDir %1/spool/tmp\nCacheDir %1/cache\n"
                                 "StateDir %1/state\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                 "PageLog %1/log/page_log\n")
                                 .arg(o.path())
                                 .toUtf8();
  // Also catches a folder that could not be made above.
  if (!grund_.isEmpty() || !schreiben(o.filePath(QStringLiteral("root/cupsd.conf")), dienst) ||
      !schreiben(o.filePath(QStringLiteral("root/cups-files.conf")), dateien)) {
    if (grund_.isEmpty()) grund_ = QStringLiteral("cannot write the server's settings");
    return;
  }
  // cups-pdf reads its settings from /etc/cups alone, by the name in the queue's address. A
  // mount namespace of the server's own lays the folder's "etc" over /etc/cups; where the
  // system allows none, the file goes into /etc/cups under a name of this run and goes at the end.
  kennung_ = QStringLiteral("zk%1").arg(QCoreApplication::applicationPid());
  // A trial unshare tells whether mount namespaces are allowed here.
  const bool eigenerNamensraum = QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("true")}) == 0;
  konfiguration_ = (eigenerNamensraum ? o.filePath(QStringLiteral("etc")) : QStringLiteral("/etc/cups")) +
                   QStringLiteral("/cups-pdf-%1.conf").arg(kennung_);
  const QByteArray pdfKonfiguration =
      QStringLiteral("Out %1/pdf\nAnonDirName %1/pdf\nLabel 1\nLog %1/log\n").arg(o.path()).toUtf8();
  if (!schreiben(konfiguration_, pdfKonfiguration)) {
    grund_ = QStringLiteral("cannot write ") + konfiguration_;
    return;
  }
  // A private file goes with the temporary folder; only a file in the real /etc/cups stays named,
  // so that the destructor removes it.
  if (eigenerNamensraum) konfiguration_.clear();

  // exec puts cupsd in the shell's place, and -f keeps it in the foreground, so cupsd_ follows the
  // server itself and terminate() reaches it.
  const QString start = QStringLiteral("exec /usr/sbin/cupsd -f -c %1/root/cupsd.conf -s %1/root/cups-files.conf").arg(o.path());
  cupsd_.setProcessChannelMode(QProcess::MergedChannels);
  // Output and errors go to one file, which is read when the server fails to come up.
  cupsd_.setStandardOutputFile(o.filePath(QStringLiteral("log/cupsd.out")));
  if (eigenerNamensraum)
    cupsd_.start(QStringLiteral("unshare"),
                 {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                  QStringLiteral("mount --bind %1/etc /etc/cups && ").arg(o.path()) + start});
  else
    cupsd_.start(QStringLiteral("sh"), {QStringLiteral("-c"), start});
  if (!cupsd_.waitForStarted(10000)) {
    grund_ = QStringLiteral("cupsd does not start: ") + cupsd_.errorString();
    return;
  }
  // These are set only after the start and are meant for what runs later: the CUPS library and
  // every befehl call find the server by CUPS_SERVER. HOME moves the user's own lpoptions file
  // into the folder, and unsetting PRINTER and LPDEST keeps a default destination from the
  // caller's environment out.
  qputenv("CUPS_SERVER", socket.toUtf8());
  qputenv("CUPS_SERVERROOT", o.filePath(QStringLiteral("root")).toUtf8());
  qputenv("HOME", o.filePath(QStringLiteral("home")).toUtf8());
  qunsetenv("PRINTER");
  qunsetenv("LPDEST");
  // Polls every 100 ms, for up to 30 s, until the socket exists and lpstat says the scheduler
  // runs.
  const QDeadlineTimer frist(30000);
  const auto laeuft = [this] {
    const std::optional<QString> r = befehl(QStringLiteral("lpstat"), {QStringLiteral("-r")});
    return r && r->trimmed() == QLatin1String("scheduler is running");
  };
  while (!QFileInfo::exists(socket) || !laeuft()) {
    // Gives up when cupsd has exited or the time is up; the reason is then cupsd's own output.
    if (cupsd_.state() == QProcess::NotRunning || frist.hasExpired()) {
      QFile log(o.filePath(QStringLiteral("log/cupsd.out")));
      log.open(QIODevice::ReadOnly);
      grund_ = QStringLiteral("cupsd did not come up: ") + QString::fromLocal8Bit(log.readAll()).trimmed();
      return;
    }
    QThread::msleep(100);
  }
  // Each failed lpstat poll stored its reason through befehl, so a successful start must clear it.
  grund_.clear();
}

// Asks cupsd to stop, kills it after 10 s and then waits up to 5 s more for it to end.
CupsDienst::~CupsDienst() {
  if (cupsd_.state() != QProcess::NotRunning) {
    cupsd_.terminate();
    if (!cupsd_.waitForFinished(10000)) cupsd_.kill();
    cupsd_.waitForFinished(5000);
  }
  // Empty unless the cups-pdf file went into the real /etc/cups.
  if (!konfiguration_.isEmpty()) QFile::remove(konfiguration_);
}

std::optional<QString> CupsDienst::befehl(const QString& programm, const QStringList& argumente) {
  QProcess p;
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  // LC_ALL=C keeps the output in English, so that texts such as "scheduler is running" can be
  // compared. The environment is copied at each call, so the CUPS_SERVER set by the constructor
  // applies.
  umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  p.setProcessEnvironment(umgebung);
  p.start(programm, argumente);
  // A timeout after 60 s, a crash or a nonzero exit code each count as failure; the reason is the
  // command line followed by its error output.
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    grund_ = programm + QLatin1Char(' ') + argumente.join(QLatin1Char(' ')) + QStringLiteral(": ") +
             QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    return std::nullopt;
  }
  return QString::fromLocal8Bit(p.readAllStandardOutput());
}

bool CupsDienst::warteschlange(const QString& name, bool eigeneGroessen, const QString& papier) {
  // No new reason is stored here: grund_ already says why the server is not running.
  if (cupsd_.state() != QProcess::Running) return false;
  QString treiber = kTreiber;
  if (!eigeneGroessen) {
    QFile f(kTreiber);
    // The stripped copy is named after the queue and kept in the folder, e.g. "office.ppd" for the
    // queue "office".
    treiber = QDir(ordner_.path()).filePath(name + QStringLiteral(".ppd"));
    if (!f.open(QIODevice::ReadOnly) || !schreiben(treiber, ohneEigeneGroessen(f.readAll()))) {
      grund_ = QStringLiteral("cannot write ") + treiber;
      return false;
    }
  }
  // -E enables the queue and lets it take jobs. The address "cups-pdf:/zk4321" makes cups-pdf read
  // cups-pdf-zk4321.conf, which sends its output to the folder's pdf directory. PageSize becomes
  // the queue's default paper.
  return befehl(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                                            QStringLiteral("cups-pdf:/") + kennung_, QStringLiteral("-P"), treiber,
                                            QStringLiteral("-o"), QStringLiteral("PageSize=") + papier})
      .has_value();
}

QString CupsDienst::naechstesPdf() {
  const QDir pdfs(QDir(ordner_.path()).filePath(QStringLiteral("pdf")));
  // Waits up to two minutes, polling every 200 ms.
  const QDeadlineTimer frist(120000);
  while (!frist.hasExpired()) {
    // A job is done when CUPS lists none unfinished; cups-pdf has then closed its file.
    const std::optional<QString> offen = befehl(QStringLiteral("lpstat"), {QStringLiteral("-o")});
    // A failed lpstat does not end the wait; it only stores a reason and the loop tries again.
    if (offen && offen->trimmed().isEmpty()) {
      // Time with Reversed lists the oldest file first. Each path is kept in gesehen_, so a file
      // is returned once only and several jobs come out in the order they were written.
      for (const QFileInfo& f : pdfs.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time | QDir::Reversed))
        if (!gesehen_.contains(f.filePath())) {
          gesehen_ << f.filePath();
          return f.filePath();
        }
    }
    QThread::msleep(200);
  }
  return {};
}

std::optional<QSizeF> pdfGroesse(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdfinfo"), {pdf});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return std::nullopt;
  static const QRegularExpression groesse(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)"));
  const auto t = groesse.match(QString::fromLocal8Bit(p.readAllStandardOutput()));
  if (!t.hasMatch()) return std::nullopt;
  // pdfinfo gives points, 72 to the inch: 595.28 x 841.89 pts becomes 210.0 x 297.0 mm.
  return QSizeF(t.captured(1).toDouble() * 25.4 / 72, t.captured(2).toDouble() * 25.4 / 72);
}

QImage pdfBild(const QString& pdf, int dpi) {
  QTemporaryDir d;
  QProcess p;
  // Renders page 1 only, in grey. -singlefile writes "seite.png" with no page number, into a
  // folder that goes away when the function returns, after the image has been read.
  p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                       QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                                       QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, d.filePath(QStringLiteral("seite"))});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  return QImage(d.filePath(QStringLiteral("seite.png")));
}

QList<QPointF> marken(const QImage& bild, int dpi) {
  const QImage b = bild.convertToFormat(QImage::Format_Grayscale8);
  const int w = b.width(), h = b.height();
  // One flag per pixel, so each dark pixel joins exactly one mark.
  QList<bool> gesehen(qsizetype(w) * h, false);
  // A grey value below 128 counts as dark.
  const auto dunkel = [&](int x, int y) { return b.constScanLine(y)[x] < 128; };
  QList<QPointF> punkte;
  // An explicit stack instead of recursion, so a large dark area cannot overflow the call stack.
  QList<QPoint> stapel;
  for (int y0 = 0; y0 < h; ++y0)
    for (int x0 = 0; x0 < w; ++x0) {
      if (gesehen[qsizetype(y0) * w + x0] || !dunkel(x0, y0)) continue;
      QRect rand(x0, y0, 1, 1);
      stapel = {QPoint(x0, y0)};
      gesehen[qsizetype(y0) * w + x0] = true;
      while (!stapel.isEmpty()) {
        const QPoint q = stapel.takeLast();
        rand |= QRect(q, QSize(1, 1));
        // The eight neighbours count, so pixels that touch only at a corner form one mark.
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int x = q.x() + dx, y = q.y() + dy;
            if (x < 0 || y < 0 || x >= w || y >= h || gesehen[qsizetype(y) * w + x] || !dunkel(x, y)) continue;
            gesehen[qsizetype(y) * w + x] = true;
            stapel << QPoint(x, y);
          }
      }
      // A single pixel at (x, y) gives the centre (x + 0.5, y + 0.5).
      const QPointF mitte = QRectF(rand).center();
      // Pixels become millimetres: at 200 dpi a centre at (400, 200) px is (50.8, 25.4) mm.
      punkte << mitte * 25.4 / dpi;
    }
  return punkte;
}

QString markenAbweichung(const QString& pdf, const plattform::Berichtsseite& seite, int drehung) {
  constexpr int dpi = 200;
  // The preview is drawn at a scale of 200/96, so both pictures are measured at the same 200 dpi.
  const QList<QPointF> soll = marken(plattform::seitenbild(seite, dpi / 96.0, false), dpi);
  const QList<QPointF> ist = marken(pdfBild(pdf, dpi).transformed(QTransform().rotate(drehung)), dpi);
  QString fehler;
  // No drawn marks at all also counts as a failure, so a page without marks can never pass.
  if (soll.isEmpty() || ist.size() != soll.size())
    fehler += QStringLiteral("%1 marks printed, %2 drawn; ").arg(ist.size()).arg(soll.size());
  // Each drawn mark is checked against its nearest printed one. A printed mark with no drawn one
  // shows only in the count above, and 1e9 stays as the distance when nothing was printed.
  for (const QPointF& p : soll) {
    double naechste = 1e9;
    for (const QPointF& q : ist) naechste = std::min(naechste, std::hypot(p.x() - q.x(), p.y() - q.y()));
    if (naechste > 0.3) fehler += QStringLiteral("(%1, %2) mm off by %3 mm; ").arg(p.x()).arg(p.y()).arg(naechste);
  }
  return fehler;
}
