#pragma once
#include <QString>
#include <memory>

class QLockFile;

// One running copy per data folder: a second copy would append to the history and write the
// settings and lists from what it read at its own start, over what the first copy wrote. The
// lock file lies in the data folder; the lock of a copy that was killed (its process is gone),
// and a lock file that names no process, are taken over.
class Startsperre {
 public:
  enum class Stand {
    gehalten,  // this copy holds the lock until the object goes
    belegt,    // another running copy holds it: this one must end without touching anything
    ohne,      // the folder cannot hold a lock (cannot be created or written); the start goes on
  };

  // Creates the data folder when it is missing (one level, as the start does), then takes the
  // lock without waiting.
  explicit Startsperre(const QString& datenordner);
  ~Startsperre();
  Startsperre(const Startsperre&) = delete;
  Startsperre& operator=(const Startsperre&) = delete;

  Stand stand() const { return stand_; }
  static QString dateiname() { return QStringLiteral("zahlenkenner.lock"); }

 private:
  std::unique_ptr<QLockFile> datei_;
  Stand stand_ = Stand::ohne;
};
