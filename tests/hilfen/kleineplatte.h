#pragma once
#include <QString>
#include <QTemporaryDir>

// A small file system of the test's own (a tmpfs), mounted when the test runs as root, so that a
// write meets a real full disk. Without root, or where mounting is not allowed, bereit() is false
// and grund() says why (the test skips with it).
class KleinePlatte {
 public:
  explicit KleinePlatte(qint64 groesse = 1024 * 1024);
  ~KleinePlatte();
  KleinePlatte(const KleinePlatte&) = delete;
  KleinePlatte& operator=(const KleinePlatte&) = delete;

  bool bereit() const { return bereit_; }
  QString grund() const { return grund_; }
  QString pfad() const;  // the mount point, with a trailing '/'

  // Fills the file system with a filler file until no more than `frei` bytes are left (a
  // multiple of the page size); leeren() removes the filler again.
  void fuellen(qint64 frei);
  void leeren();
  qint64 frei() const;

 private:
  QTemporaryDir punkt_;
  bool bereit_ = false;
  QString grund_;
};
