/*
 * Adds a test button for printing a ticket. A click writes the hand-off file from the list lines
 * or the sheet, whichever view is shown, dated by the chosen draw's end date. It then remembers
 * that file as SaveDialog1's name and folder, and shows Form8 modally with the file's content and
 * fixed limits.
 */
#include "output/fenster/Scheinknopf.h"

#include "output/fenster/anders.h"
#include "output/scheinuebergabe.h"
#include "output/tippdatei.h"
#include "plattform/fenster/befehl.h"
#include "plattform/fenster/dienste.h"
#include "plattform/fenster/elemente.h"
#include "plattform/fenster/steuerelemente.h"

#include <QStyle>
#include <QToolButton>

Scheinknopf::Scheinknopf(Programmzustand& zustand, Tippablage& tipps, Ziehungswahl& ziehung, QWidget* seite)
    : QObject(seite), z_(zustand), tipps_(tipps), ziehung_(ziehung) {
  setObjectName(QStringLiteral("Scheinknopf"));
  SpeedButton27 =
      plattform::neu<QToolButton>(seite, plattform::Elementart::SpeedButton, "SpeedButton27", QRect(140, 284, 25, 25));
  SpeedButton27->setIcon(seite->style()->standardIcon(QStyle::SP_FileIcon));
  plattform::setzeHint(SpeedButton27, QStringLiteral("Schein drucken (Test)"));
  SpeedButton27->setToolTip(QStringLiteral("Schein drucken (Test)"));
  plattform::verbinde(SpeedButton27, &QToolButton::clicked, this, &Scheinknopf::SpeedButton27Click);
}

void Scheinknopf::SpeedButton27Click() {
  const QString pfad = schein::uebergabeSchreiben(z_.Home, ziehung_.endeDatum(), tipps_.listenansichtGezeigt(),
                                                  tipps_.blatt(), tipps_.listenzeilen());
  z_.SaveDialog1.FileName = pfad;
  z_.SaveDialog1.InitialDir = tippdatei::tippordner(z_.Home);
  // The file is written and remembered even when Form8 does not exist; only the display is skipped
  // then.
  if (!Form8) return;
  Form8->Meldungen = &z_.Meldungen;
  Form8->eurozahlenVerbergen();
  Form8->memoLaden(schein::uebergabeLesen(pfad));
  // Form8's limits: numbers up to 55, at most 10 tips, and extra numbers up to SternenzahlMax from
  // the program state.
  Form8->MaxZahl = 55;
  Form8->TippanzahlMax = 10;
  Form8->MaxEuroZahl = z_.SternenzahlMax;
  Form8->schluessel = QStringLiteral("\\SOFTWARE\\Kestrell\\Zelano");
  plattform::zeigeModal(Form8);
}
