#include "plattform/textdatei.h"

#include "plattform/fehler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "plattform/zwischendateien.h"

namespace plattform {
namespace {
// 0x80..0x9F of Windows-1252; 0 marks the five unassigned bytes (kept as the control character of the same value).
constexpr std::array<char16_t, 32> kCp1252 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

QString ausAnsi(const QByteArray& bytes) {
  // Latin-1 in one step, then the 32 bytes where Windows-1252 differs from it.
  QString s = QString::fromLatin1(bytes);
  char16_t* p = reinterpret_cast<char16_t*>(s.data());
  const qsizetype n = s.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = p[i];
    if (c >= 0x80 && c <= 0x9F && kCp1252[c - 0x80] != 0) p[i] = kCp1252[c - 0x80];
  }
  return s;
}

QByteArray zuAnsi(const QString& text) {
  QByteArray out;
  out.reserve(text.size());
  for (const QChar ch : text) {
    const char16_t c = ch.unicode();
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      out.append(static_cast<char>(c));
      continue;
    }
    char ersatz = '?';
    for (int i = 0; i < 32; ++i) {
      if (kCp1252[i] == c || (kCp1252[i] == 0 && c == 0x80 + i)) {
        ersatz = static_cast<char>(0x80 + i);
        break;
      }
    }
    out.append(ersatz);
  }
  return out;
}

bool ansiDarstellbar(const QString& text) {
  for (const QChar ch : text) {
    const char16_t c = ch.unicode();
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) continue;
    bool gefunden = false;
    for (int i = 0; i < 32 && !gefunden; ++i) gefunden = kCp1252[i] == c || (kCp1252[i] == 0 && c == 0x80 + i);
    if (!gefunden) return false;
  }
  return true;
}

QStringList zerlegeZeilen(const QString& text) {
  QStringList zeilen;
  qsizetype start = 0;
  const qsizetype n = text.size();
  const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = p[i];
    if (c == u'\r' || c == u'\n') {
      zeilen.append(text.mid(start, i - start));
      if (c == u'\r' && i + 1 < n && p[i + 1] == u'\n') ++i;
      start = i + 1;
    }
  }
  if (start < n) zeilen.append(text.mid(start));
  return zeilen;
}

DateiZuGross::DateiZuGross(const QString& pfad)
    : Fehler(QStringLiteral("Die Datei %1 ist zu groß."), {pfad}) {}

NichtGeoeffnet::NichtGeoeffnet(const QString& pfad)
    : Fehler(QStringLiteral("Die Datei %1 kann nicht geöffnet werden."), {pfad}) {}

Schreibfehler::Schreibfehler(const QString& pfad, const QString& grund, bool verweigert)
    : Fehler(QStringLiteral("Die Datei %1 kann nicht geschrieben werden."), {pfad}), grund_(grund), verweigert_(verweigert) {}

static QByteArray liesAlles(const QString& pfad) {
  QFile f(pfad);
  if (!f.open(QIODevice::ReadOnly)) throw NichtGeoeffnet(pfad);
  return f.readAll();
}

std::optional<QByteArray> liesHoechstens(const QString& pfad, qint64 max) {
  // Checked before opening: opening a pipe would wait for a writer.
  const QFileInfo info(pfad);
  if (info.exists() && !info.isFile() && !info.isDir()) return std::nullopt;
  QFile f(pfad);
  if (!f.open(QIODevice::ReadOnly)) throw NichtGeoeffnet(pfad);
  if (f.size() > max) return std::nullopt;
  // In pieces up to one byte beyond the bound: a file that grows while it is read, or one whose
  // size is not known up front, still stops there, and a small file takes no large buffer.
  QByteArray inhalt;
  inhalt.reserve(std::min(f.size(), max) + 1);
  char stueck[64 * 1024];
  for (;;) {
    const qint64 n = f.read(stueck, static_cast<qint64>(sizeof stueck));
    if (n < 0) throw NichtGeoeffnet(pfad);
    if (n == 0) break;
    inhalt.append(stueck, static_cast<qsizetype>(n));
    if (inhalt.size() > max) return std::nullopt;
  }
  return inhalt;
}

QStringList leseAnsiZeilen(const QString& pfad) { return zerlegeZeilen(ausAnsi(liesAlles(pfad))); }

QString dekodiereMitBom(const QByteArray& bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
  if (bytes.startsWith("\xFF\xFE")) {
    QStringDecoder d(QStringDecoder::Utf16LE);
    return d(bytes.mid(2));
  }
  if (bytes.startsWith("\xFE\xFF")) {
    QStringDecoder d(QStringDecoder::Utf16BE);
    return d(bytes.mid(2));
  }
  return ausAnsi(bytes);
}

QStringList leseZeilenMitBom(const QString& pfad) { return zerlegeZeilen(dekodiereMitBom(liesAlles(pfad))); }

QStringList leseZeilenMitBom(const QString& pfad, qint64 grenze) {
  const std::optional<QByteArray> bytes = liesHoechstens(pfad, grenze);
  if (!bytes) throw DateiZuGross(pfad);
  return zerlegeZeilen(dekodiereMitBom(*bytes));
}

namespace {
int& schreibfehlerZaehler() {
  static int n = -1;
  return n;
}

QString& verweigerterOrdner() {
  static QString ordner;
  return ordner;
}

const QString kVerweigert = QStringLiteral("Zugriff verweigert.");
const QString kPlatte = QStringLiteral("Auf dem Datenträger ist nicht genügend Speicherplatz.");

// The failure of a system call on pfad, in the program's words where it has them.
Schreibfehler systemfehler(const QString& pfad, int fehlernummer) {
  switch (fehlernummer) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return Schreibfehler(pfad, kPlatte, false);
    case EACCES:
    case EPERM:
    case EROFS:
      return Schreibfehler(pfad, kVerweigert, true);
    default:
      return Schreibfehler(pfad, QString::fromLocal8Bit(std::strerror(fehlernummer)), false);
  }
}

// The file a write replaces: a link is followed, so that the link stays and its target gets the
// new content.
QString schreibziel(const QString& pfad) {
  const QFileInfo info(pfad);
  return info.isSymLink() ? info.symLinkTarget() : pfad;
}

// Makes the rename in a folder durable; a folder that cannot be synced loses nothing that was
// there before, so a failure here is no failure of the write.
void ordnerSynchronisieren(const QString& ordner) {
  const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool schreibeGanz(int fd, const char* daten, qint64 n) {
  while (n > 0) {
    const ssize_t k = ::write(fd, daten, static_cast<size_t>(n));
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) {
      if (k == 0) errno = ENOSPC;
      return false;
    }
    daten += k;
    n -= k;
  }
  return true;
}

// The old file's permissions go over to the new one; a new file gets what the umask allows.
void rechteUebernehmen(int fd, const QString& ziel) {
  struct stat st {};
  if (::stat(QFile::encodeName(ziel).constData(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);
}
}  // namespace

void schreibfehlerNach(int n) { schreibfehlerZaehler() = n; }
void zugriffVerweigertIn(const QString& ordner) {
  verweigerterOrdner() = ordner.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(ordner).absoluteFilePath());
}

QString schreibeZwischendatei(const QString& ziel, const QByteArray& inhalt) {
  const QString& gesperrt = verweigerterOrdner();
  if (!gesperrt.isEmpty() && QDir::cleanPath(QFileInfo(ziel).absolutePath()) == gesperrt)
    throw Schreibfehler(ziel, kVerweigert, true);
  // A file that may not be written is not replaced either (the rename alone would not ask).
  const QByteArray zielName = QFile::encodeName(ziel);
  if (::access(zielName.constData(), F_OK) == 0 && ::access(zielName.constData(), W_OK) != 0)
    throw systemfehler(ziel, errno);
  QString temp;
  int fd = -1;
  for (int versuch = 0; fd < 0; ++versuch) {
    temp = zwischenname(ziel);
    fd = ::open(QFile::encodeName(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && (errno != EEXIST || versuch == 100)) throw systemfehler(ziel, errno);
  }
  rechteUebernehmen(fd, ziel);
  const auto aufgeben = [&](int fehlernummer) {
    ::close(fd);
    ::unlink(QFile::encodeName(temp).constData());
    return systemfehler(ziel, fehlernummer);
  };
  int& n = schreibfehlerZaehler();
  if (n == 0) {
    // The test hook breaks off half-way, as a full disk would.
    schreibeGanz(fd, inhalt.constData(), inhalt.size() / 2);
    throw aufgeben(ENOSPC);
  }
  if (n > 0) --n;
  // Every write and the sync are checked: a file system may take the bytes into its cache and
  // report the full disk only when they go to the disk.
  if (!schreibeGanz(fd, inhalt.constData(), inhalt.size()) || ::fsync(fd) != 0) throw aufgeben(errno);
  if (::close(fd) != 0) {
    const int fehlernummer = errno;
    ::unlink(QFile::encodeName(temp).constData());
    throw systemfehler(ziel, fehlernummer);
  }
  return temp;
}

void setzeZwischendateiEin(const QString& ziel, const QString& temp, bool tempBehalten) {
  if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(ziel).constData()) != 0) {
    const int fehlernummer = errno;
    if (!tempBehalten) ::unlink(QFile::encodeName(temp).constData());
    throw systemfehler(ziel, fehlernummer);
  }
  ordnerSynchronisieren(QFileInfo(ziel).absolutePath());
}

void schreibeDateiAtomar(const QString& pfad, const QByteArray& inhalt) {
  const QString ziel = schreibziel(pfad);
  setzeZwischendateiEin(ziel, schreibeZwischendatei(ziel, inhalt));
}

void schreibeAnsiZeilen(const QString& pfad, const QStringList& zeilen) {
  QByteArray inhalt;
  for (const QString& z : zeilen) {
    inhalt.append(zuAnsi(z));
    inhalt.append("\r\n");
  }
  schreibeDateiAtomar(pfad, inhalt);
}

void schreibeTextZeilen(const QString& pfad, const QStringList& zeilen) {
  bool ansi = true;
  for (const QString& z : zeilen) ansi = ansi && ansiDarstellbar(z);
  if (ansi) {
    schreibeAnsiZeilen(pfad, zeilen);
    return;
  }
  QByteArray inhalt("\xEF\xBB\xBF");
  for (const QString& z : zeilen) {
    inhalt.append(z.toUtf8());
    inhalt.append("\r\n");
  }
  schreibeDateiAtomar(pfad, inhalt);
}

}  // namespace plattform
