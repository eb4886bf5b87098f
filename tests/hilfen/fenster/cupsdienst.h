#pragma once
#include <QImage>
#include <QList>
#include <QPointF>
#include <QProcess>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

#include "plattform/reportvorlage.h"

// A CUPS server of the test's own: cupsd on a socket in a temporary folder, with its own
// settings, spool and logs, and cups-pdf queues that write their PDFs into that folder. The
// process's print support and the CUPS commands talk to it alone (CUPS_SERVER, and the user's
// own options in the folder too). It needs root, cupsd, the cups-pdf backend and its PPD,
// Ghostscript, pdfinfo and pdftoppm; where one lacks or the server does not start, grund() says
// why and nothing else works. Make it before anything asks for a printer: the CUPS library
// reads where its server is once.
class CupsDienst {
 public:
  CupsDienst();
  ~CupsDienst();
  CupsDienst(const CupsDienst&) = delete;
  CupsDienst& operator=(const CupsDienst&) = delete;

  QString grund() const { return grund_; }
  // A cups-pdf queue with `papier` ("A4", "Letter") as its default paper; without sizes of its
  // own its driver offers only its standard papers. False with the failure in grund().
  bool warteschlange(const QString& name, bool eigeneGroessen, const QString& papier);
  // A CUPS command (lpadmin, lpoptions, lpstat ...) against this server; its output, or nothing
  // with the failure in grund().
  std::optional<QString> befehl(const QString& programm, const QStringList& argumente);
  // The PDF of the next job that cups-pdf finishes (up to two minutes); empty when none came.
  QString naechstesPdf();

 private:
  QString grund_;
  QTemporaryDir ordner_;
  QString konfiguration_;  // cups-pdf's settings file, removed at the end where it is no private one
  QString kennung_;
  QProcess cupsd_;
  QStringList gesehen_;
};

// The size of a PDF's first page in millimetres as pdfinfo gives it.
std::optional<QSizeF> pdfGroesse(const QString& pdf);
// The first page of a PDF drawn at `dpi` by pdftoppm; null when it fails.
QImage pdfBild(const QString& pdf, int dpi);
// The dark marks of a picture, each a set of touching dark pixels: the centres of their bounding
// boxes in millimetres from the top-left corner.
QList<QPointF> marken(const QImage& bild, int dpi);
// Where the marks of a printed page lie against the page as the preview draws it: empty when
// every drawn mark lies within 0.3 mm of one printed, and nothing else is printed; otherwise what
// differs. (A driver's A5 of 421 pt is 1.5 pt wider than Qt's, and CUPS centres the page on it:
// 0.26 mm.)
// A landscape page comes out turned on the sheet as it is fed; `drehung` turns the printed page
// back (degrees clockwise) before it is compared.
QString markenAbweichung(const QString& pdf, const plattform::Berichtsseite& seite, int drehung = 0);
