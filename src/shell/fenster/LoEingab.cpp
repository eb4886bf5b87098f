/*
 * Builds the dialog for entering one draw by hand: a date picker and eight number fields, each
 * paired with an up-down, of which only the first five are shown. fuelle loads a reference draw
 * into the controls and sets the up-down ranges; eingabe reads the controls back into a copy of
 * that reference. Call fuelle before showing the dialog, and pass eingabe the same reference,
 * because unreadable hidden fields fall back to the reference's values.
 */
#include "shell/fenster/LoEingab.h"

#include "plattform/fenster/befehl.h"
#include "plattform/fenster/fensterliste.h"
#include "plattform/formate.h"
#include "shell/fenster/Sprachmenue.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

TForm3* Form3 = nullptr;

using plattform::neu;

TForm3::TForm3(QWidget* eltern) : QDialog(eltern) {
  setObjectName(QStringLiteral("Form3"));
  plattform::setzeEntwurfsschrift(this);
  setWindowTitle(QStringLiteral("Zahlen der Ziehung eingeben"));
  setFixedSize(252, 128);

  DateTimePicker1 = neu<plattform::DatumsWahl>(this, plattform::Elementart::ohne, "DateTimePicker1", QRect(16, 12, 120, 24));
  DateTimePicker1->setMinimumDate(QDate(100, 1, 1));  // any date may be entered
  DateTimePicker1->setzeDatum(Ziehung::vorschlagLeereHistorie().datum());

  // Fields sit 44 px apart, each with its up-down 26 px to its right: k=1 at x=16 (up-down at 42),
  // k=5 at x=192 (up-down at 218).
  for (int k = 1; k <= 8; ++k) {
    const int x = 16 + (k - 1) * 44;
    const QByteArray name = "Edit" + QByteArray::number(k);
    const QByteArray ud = "UpDown" + QByteArray::number(k);
    Edit[k] = neu<QLineEdit>(this, plattform::Elementart::Edit, name.constData(), QRect(x, 48, 26, 22));
    UpDown[k] = neu<plattform::UpDown>(this, plattform::Elementart::ohne, ud.constData(), QRect(x + 26, 48, 14, 22));
    UpDown[k]->setAssociate(Edit[k]);
    UpDown[k]->setMin(1);
    if (k > 5) {
      // Mittagsziehung and the two extra numbers are carried through the dialog, never edited.
      Edit[k]->hide();
      UpDown[k]->hide();
    }
  }
  UpDown[6]->setMax(50);

  BitBtn1 = neu<QPushButton>(this, plattform::Elementart::BitBtn, "BitBtn1", QRect(16, 88, 100, 28), QStringLiteral("Abbrechen"));
  BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  BitBtn2 = neu<QPushButton>(this, plattform::Elementart::BitBtn, "BitBtn2", QRect(136, 88, 100, 28), QStringLiteral("OK"));
  BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  BitBtn2->setDefault(true);
  plattform::verbinde(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
  plattform::verbinde(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
  wendeLetzteSpracheAn(this);
}

void TForm3::fuelle(const Ziehung& referenz, int sternenzahlMax) {
  // The five main numbers range up to 55, and fields 7 and 8 up to sternenzahlMax; field 6 keeps
  // the 50 set in the constructor.
  for (int k = 1; k <= 5; ++k) UpDown[k]->setMax(55);
  UpDown[7]->setMax(sternenzahlMax);
  UpDown[8]->setMax(sternenzahlMax);
  // An invalid date leaves the picker on the date it already shows, at first use the suggestion
  // for an empty history.
  if (referenz.datum().isValid()) DateTimePicker1->setzeDatum(referenz.datum());
  // The texts are set directly: a stored value outside an up-down's range stays in the field.
  for (int k = 1; k <= 8; ++k) Edit[k]->setText(QString::number(referenz.zahl(k)));
}

Ziehung TForm3::eingabe(const Ziehung& referenz) const {
  Ziehung z = referenz;
  z.setzeDatum(DateTimePicker1->Datum());
  for (int k = 1; k <= 8; ++k) {
    int wert = 0;
    if (k <= 5) {
      // The visible numbers come from the up-down positions, not from the field texts.
      wert = UpDown[k]->Position();
    } else {
      const auto v = plattform::liesGanzzahl(Edit[k]->text());
      // Hidden fields are parsed from their text. Unreadable text keeps the reference value, and a
      // readable one is clamped to fit a byte, so "300" gives 255 and "-4" gives 0.
      wert = v ? std::clamp(*v, 0, 255) : referenz.zahl(k);
    }
    // Field k goes to slot k-1 of Ziehungszahlen.
    z.Ziehungszahlen[static_cast<std::size_t>(k - 1)] = static_cast<std::uint8_t>(wert);
  }
  return z;
}
