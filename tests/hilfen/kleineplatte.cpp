/*
 * Mounts a tmpfs of a chosen size on a temporary folder, so that a test's writes meet a real full
 * disk, and unmounts it when the object is destroyed. The constructor stops at the first condition
 * that fails, records the reason in grund_, and sets bereit_ only after the mount succeeds. The
 * destructor unmounts only when bereit_ is set. fuellen() fills the disk with one filler file and
 * then gives back the requested room, frei() measures what is left, and leeren() deletes the
 * filler.
 */
#include "hilfen/kleineplatte.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

KleinePlatte::KleinePlatte(qint64 groesse) {
  if (::geteuid() != 0) {
    grund_ = QStringLiteral("mounting a small tmpfs needs root; the full-disk cases run in CI");
    return;
  }
  if (!punkt_.isValid()) {
    grund_ = QStringLiteral("no temporary folder for the mount point");
    return;
  }
  const QByteArray optionen = "size=" + QByteArray::number(groesse) + ",mode=0755";
  // MS_NOSUID and MS_NODEV stop set-id bits and device files from taking effect on the mount, and
  // the size option caps it at groesse bytes.
  if (::mount("tmpfs", QFile::encodeName(punkt_.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
              optionen.constData()) != 0) {
    grund_ = QStringLiteral("a tmpfs cannot be mounted here: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    return;
  }
  bereit_ = true;
}

KleinePlatte::~KleinePlatte() {
  // MNT_DETACH detaches the mount even if a file on it is still open.
  if (bereit_) ::umount2(QFile::encodeName(punkt_.path()).constData(), MNT_DETACH);
}

QString KleinePlatte::pfad() const { return punkt_.path() + QLatin1Char('/'); }

qint64 KleinePlatte::frei() const {
  struct statvfs st {};
  if (::statvfs(QFile::encodeName(punkt_.path()).constData(), &st) != 0) return -1;
  // Blocks available to non-root times the fragment size; for example, 256 blocks of 4096 bytes
  // give 1048576. The result is -1 when statvfs fails.
  return static_cast<qint64>(st.f_bavail) * static_cast<qint64>(st.f_frsize);
}

void KleinePlatte::fuellen(qint64 frei) {
  const QByteArray fueller = QFile::encodeName(pfad() + QStringLiteral(".fueller"));
  const int fd = ::open(fueller.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  if (fd < 0) return;
  static const QByteArray block(64 * 1024, 'F');
  // Loops until write returns 0 or -1, which on a full tmpfs means no further byte fits.
  while (::write(fd, block.constData(), static_cast<size_t>(block.size())) > 0) {
  }
  // Back to what is to stay free; tmpfs gives the pages back at once.
  struct stat st {};
  ::fstat(fd, &st);
  const qint64 groesse = static_cast<qint64>(st.st_size);
  ::ftruncate(fd, std::max<qint64>(0, groesse - frei));
  ::close(fd);
}

void KleinePlatte::leeren() { QFile::remove(pfad() + QStringLiteral(".fueller")); }
