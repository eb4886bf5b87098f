/*
 * Builds and runs the tip sheet page: twelve rows, each with five number fields, two hidden extra
 * fields, a clickable label that locks the row when red, an edit button and labels for hits and
 * sum. A list view lays two parallel list boxes over the rows: Gewinnzahlen holds tip lines and
 * Gewinne their results. Komplettcheck checks the sheet against the current draw and colours the
 * hits. Listengewinncheck checks the list, only the newly appended lines while the cache in
 * geprueft_ stays valid; model signals drop that cache. listeAufschieben lets callers collect
 * visibility changes in sichtWunsch_ and apply them together. The list is loaded from the Home
 * directory at start and written back at close.
 */
#include "shell/fenster/Tippschein.h"

#include <utility>

#include "shell/fenster/Laufsperre.h"

#include "plattform/fehler.h"
#include "plattform/fenster/dienste.h"
#include "plattform/fenster/fensterliste.h"
#include "plattform/fenster/steuerelemente.h"
#include "plattform/formate.h"
#include "plattform/textdatei.h"
#include "plattform/fenster/befehl.h"
#include "shell/listenzeile.h"
#include "shell/tippcheck.h"

#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <QToolButton>
#include <algorithm>
#include <optional>

// Remembers whether this was a left press; accepting it keeps the matching release on this label.
void Klicklabel::mousePressEvent(QMouseEvent* e) {
  gedrueckt_ = e->button() == Qt::LeftButton;
  QLabel::mousePressEvent(e);
  if (gedrueckt_) e->accept();  // keeps the release here
}

void Klicklabel::mouseReleaseEvent(QMouseEvent* e) {
  // A click needs a left press and a left release both on this label. Dragging out and releasing
  // elsewhere emits nothing.
  const bool klick = gedrueckt_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  gedrueckt_ = false;
  QLabel::mouseReleaseEvent(e);
  if (klick) emit geklickt();
}

namespace {

// The object names of one row's controls, as numbers that are joined to "Edit" or "Label".
struct Zeilenname {
  const char* label;
  const char* caption;
  int ersteZahl;  // EditN of the first number field; the next four follow
  int extra1;
  int extra2;
  int treffer;  // LabelN
  int summe;    // LabelN
};

// Row 9's label is Label62 and row 10's Label61.
constexpr std::array<Zeilenname, 12> kZeilen = {{
    {"Label28", "1. Tipp", 1, 6, 93, 22, 36},
    {"Label30", "2. Tipp", 7, 12, 94, 23, 37},
    {"Label31", "3. Tipp", 13, 18, 95, 24, 38},
    {"Label32", "4. Tipp", 19, 24, 96, 25, 39},
    {"Label33", "5. Tipp", 25, 30, 97, 26, 40},
    {"Label34", "6. Tipp", 31, 36, 98, 27, 41},
    {"Label46", "7. Tipp", 43, 48, 99, 45, 49},
    {"Label48", "8. Tipp", 49, 54, 100, 47, 50},
    {"Label62", "9. Tipp", 56, 61, 101, 65, 67},
    {"Label61", "10. Tipp", 62, 67, 102, 66, 68},
    {"Label63", "11. Tipp", 68, 73, 103, 69, 71},
    {"Label64", "12. Tipp", 74, 79, 104, 70, 72},
}};

// Row tops run about 17 px apart; the five number fields of a row sit 32 px apart.
constexpr std::array<int, 12> kZeilenY = {69, 86, 103, 120, 137, 153, 170, 187, 204, 221, 238, 256};
constexpr std::array<int, 5> kZahlX = {112, 144, 176, 208, 240};
constexpr int kFeldHoehe = 17;

// The long hint goes to the labels of rows 1 to 6, the short one to rows 7 to 12.
const QString kHintLang = QStringLiteral(
    "Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet! Sind nur bis zu 3 Zahlen eingegeben werden die "
    "restlichen berechnet.");
const QString kHintKurz = QStringLiteral("Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!");
const QString kHintEditA = QStringLiteral("Klicken Sie hier um den Tipp zu ändern oder per Zufallsgenerator erzeugen wollen");
// Used on the edit buttons of rows 5 to 8; the other rows get kHintEditA.
const QString kHintEditB =
    QStringLiteral("Klicken Sie hier um Tipp 1 mit dem Tippformular zu ändern oder per Zufallsgenerator erzeugen wollen");

// For example name("Edit", 7) gives "Edit7".
QByteArray name(const char* praefix, int n) { return QByteArray(praefix) + QByteArray::number(n); }

// List box lines hold TABs; they are drawn at tab stops every 20 dialog units. Only the start
// of a line that no box could show whole is measured and drawn: laying out megabytes of text
// for one row would hold the window for minutes.
class TabDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // sizeHint and paint both look only at this many leading characters.
  static constexpr qsizetype kZeichenMax = 256;
  // 20 dialog units, where a horizontal unit is a quarter of the average character width; at an
  // average of 8 px this gives 20*8/4 = 40 px.
  static int tabweite(const QFont& f) { return 20 * QFontMetrics(f).averageCharWidth() / 4; }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem o(option);
    initStyleOption(&o, index);
    // Truncating before measuring makes a huge line cost no more than a line of 256 characters.
    o.text.truncate(kZeichenMax);
    const QWidget* w = o.widget;
    QStyle* stil = w ? w->style() : QApplication::style();
    QSize s = stil->sizeFromContents(QStyle::CT_ItemViewItem, &o, QSize(), w);
    const QFontMetrics fm(o.font);
    // The width is that of the tab-expanded text plus 4, matching the 2 px inset on each side that
    // paint uses.
    s.setWidth(fm.size(Qt::TextSingleLine | Qt::TextExpandTabs, o.text, tabweite(o.font)).width() + 4);
    return s;
  }
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem o(option);
    initStyleOption(&o, index);
    const QString text = o.text.left(kZeichenMax);
    // With the text cleared, the style draws only the background, selection and focus; the text is
    // drawn afterwards with tab stops.
    o.text.clear();
    const QWidget* w = o.widget;
    QStyle* stil = w ? w->style() : QApplication::style();
    stil->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
    QTextOption to(Qt::AlignLeft | Qt::AlignVCenter);
    to.setWrapMode(QTextOption::NoWrap);
    to.setTabStopDistance(tabweite(o.font));
    p->save();
    p->setFont(o.font);
    // The pen follows the selection, so a selected line stays readable on its highlight.
    p->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    p->drawText(QRectF(o.rect.adjusted(2, 0, -2, 0)), text, to);
    p->restore();
  }
};

}  // namespace

Tippschein::Tippschein(Programmzustand& zustand, Statusanzeige& status, QWidget* seite)
    // A child of the page, created before its controls: it goes first when the page is torn
    // down, so no focus change of a dying field reaches the checks.
    : QObject(seite), z_(zustand), status_(status) {
  setObjectName(QStringLiteral("Tippschein"));
  // The palette colours are taken once. Fields are reset to fensterfarbe_, and Label30Click
  // compares labels against fenstertextfarbe_.
  fensterfarbe_ = QApplication::palette().color(QPalette::Base);
  fenstertextfarbe_ = QApplication::palette().color(QPalette::WindowText);
  baueZeilen(seite);
  baueListe(seite);
  baueUntereLeiste(seite);
}

void Tippschein::baueZeilen(QWidget* seite) {
  using plattform::neu;
  Standardansicht = neu<QToolButton>(seite, plattform::Elementart::SpeedButton, "Standardansicht", QRect(46, 40, 140, 24));
  Standardansicht->setText(QStringLiteral("Standard"));
  plattform::setzeHint(Standardansicht, QStringLiteral("Hier können auch bis zu 12 Tipp berechnet und ausgewertet werden"));
  Listenansicht = neu<QToolButton>(seite, plattform::Elementart::SpeedButton, "Listenansicht", QRect(193, 40, 140, 24));
  Listenansicht->setText(QStringLiteral("Listenansicht"));
  plattform::setzeHint(Listenansicht, QStringLiteral("Hier können auch größere Liste geladen und ausgewertet werden"));
  plattform::verbinde(Standardansicht, &QToolButton::clicked, this, &Tippschein::StandardansichtClick);
  plattform::verbinde(Listenansicht, &QToolButton::clicked, this, &Tippschein::ListenansichtClick);

  // Row k takes its names from kZeilen[k-1] and its top from kZeilenY[k-1].
  for (int k = 1; k <= 12; ++k) {
    const Zeilenname& n = kZeilen[static_cast<size_t>(k - 1)];
    const int y = kZeilenY[static_cast<size_t>(k - 1)];
    Tippzeile& z = zeilen_[static_cast<size_t>(k - 1)];

    z.Label = neu<Klicklabel>(seite, plattform::Elementart::Label, n.label, QRect(46, y + 2, 60, 14));
    z.Label->setText(QString::fromUtf8(n.caption));
    z.Label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    z.Label->setCursor(Qt::PointingHandCursor);
    plattform::setzeHint(z.Label, k <= 6 ? kHintLang : kHintKurz);
    setzeSchriftfarbe(z.Label, fenstertextfarbe_);
    // The lambda captures this label, so each row's click toggles only its own label.
    Klicklabel* label = z.Label;
    plattform::verbinde(label, &Klicklabel::geklickt, this, [this, label] { Label30Click(label); });

    for (int i = 0; i < 5; ++i) {
      z.Zahlen[static_cast<size_t>(i)] =
          neu<QLineEdit>(seite, plattform::Elementart::Edit, name("Edit", n.ersteZahl + i).constData(), QRect(kZahlX[static_cast<size_t>(i)], y, 25, kFeldHoehe));
    }
    z.Extras[0] = neu<QLineEdit>(seite, plattform::Elementart::Edit, name("Edit", n.extra1).constData(), QRect(288, y, 25, kFeldHoehe));
    z.Extras[1] = neu<QLineEdit>(seite, plattform::Elementart::Edit, name("Edit", n.extra2).constData(), QRect(312, y, 25, kFeldHoehe));
    // Indices 0 to 4 are the number fields and 5 to 6 the hidden extras. Every field's focus loss
    // runs through eventFilter.
    for (int i = 0; i < 7; ++i) {
      QLineEdit* feld = z.feld(i);
      feld->setFont(plattform::entwurfsschrift());
      feld->setFrame(true);
      faerbe(feld, fensterfarbe_);
      feld->installEventFilter(this);
      // Number fields are held to 1..55; extras are held to SternenzahlMax.
      if (i < 5) {
        plattform::verbinde(feld, &QLineEdit::textChanged, this, [this, feld] { Edit1Change(feld); });
      } else {
        feld->hide();
        plattform::verbinde(feld, &QLineEdit::textChanged, this, [this, feld] { Edit6Change(feld); });
      }
    }

    // For example row 3's button is named "Tipp3Edit".
    z.Edit = neu<QToolButton>(seite, plattform::Elementart::SpeedButton, name("Tipp", k).append("Edit").constData(), QRect(271, y, 15, kFeldHoehe));
    z.Edit->setText(QStringLiteral("…"));
    plattform::setzeHint(z.Edit, (k >= 5 && k <= 8) ? kHintEditB : kHintEditA);

    z.Treffer = neu<QLabel>(seite, plattform::Elementart::Label, name("Label", n.treffer).constData(), QRect(344, y + 2, 40, 14));
    z.Summe = neu<QLabel>(seite, plattform::Elementart::Label, name("Label", n.summe).constData(), QRect(424, y + 2, 40, 14));
    for (QLabel* l : {static_cast<QLabel*>(z.Label), z.Treffer, z.Summe}) l->setFont(plattform::entwurfsschrift());
    // Hit count and sum are written by the checks: a language switch gives them its hint only.
    plattform::setzeTag(z.Treffer, 1);
    plattform::setzeTag(z.Summe, 1);
  }
  // The extras' names in the draw text: hints that are never shown.
  plattform::setzeHint(zeilen_[0].Treffer, QStringLiteral("E1"));
  plattform::setzeHint(zeilen_[1].Treffer, QStringLiteral("E2"));
  zeilen_[0].Treffer->setToolTip(QString());
  zeilen_[1].Treffer->setToolTip(QString());

  SpeedButton11 = neu<QToolButton>(seite, plattform::Elementart::SpeedButton, "SpeedButton11", QRect(54, 284, 25, 25));
  SpeedButton11->setIcon(seite->style()->standardIcon(QStyle::SP_TrashIcon));
  plattform::setzeHint(SpeedButton11, QStringLiteral("Löschen aller Tipps"));
  plattform::verbinde(SpeedButton11, &QToolButton::clicked, this, &Tippschein::SpeedButton11Click);
}

void Tippschein::baueListe(QWidget* seite) {
  using plattform::neu;
  // Both boxes lie over the row area and stay hidden until the list view is shown.
  Gewinnzahlen = neu<QListWidget>(seite, plattform::Elementart::ohne, "Gewinnzahlen", QRect(46, 71, 324, 217));
  Gewinne = neu<QListWidget>(seite, plattform::Elementart::ohne, "Gewinne", QRect(418, 68, 63, 217));
  for (QListWidget* box : {Gewinnzahlen, Gewinne}) {
    box->setFont(plattform::entwurfsschrift());
    box->setUniformItemSizes(true);
    box->setSelectionMode(QAbstractItemView::SingleSelection);
    // Each box owns its delegate.
    box->setItemDelegate(new TabDelegate(box));
    box->hide();
  }
  // Pressing or clicking in either box selects the same row in the other, so a line and its result
  // stay side by side.
  plattform::verbinde(Gewinnzahlen, &QListWidget::clicked, this, &Tippschein::GewinnzahlenClick);
  plattform::verbinde(Gewinnzahlen, &QListWidget::pressed, this, &Tippschein::GewinnzahlenMouseDown);
  plattform::verbinde(Gewinne, &QListWidget::clicked, this, &Tippschein::GewinneClick);
  plattform::verbinde(Gewinne, &QListWidget::pressed, this, &Tippschein::GewinneMouseDown);
  // A list box also reports a click when the arrow keys move its selection.
  plattform::verbinde(Gewinnzahlen, &QListWidget::currentRowChanged, this, [this] {
    if (Gewinnzahlen->hasFocus()) GewinnzahlenClick();
  });
  plattform::verbinde(Gewinne, &QListWidget::currentRowChanged, this, [this] {
    if (Gewinne->hasFocus()) GewinneClick();
  });
  // The list check keeps its results while lines are only appended (see Listengewinncheck).
  const auto vergessen = [this] { geprueft_.zeilen = -1; };
  QAbstractItemModel* zeilen = Gewinnzahlen->model();
  // Appending keeps the cache, while an insert before the checked lines drops it. With 100 lines
  // checked, an insert at row 100 keeps the cache and one at row 50 drops it.
  connect(zeilen, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int erste, int) {
    if (erste < geprueft_.zeilen) geprueft_.zeilen = -1;
  });
  // Any removal, move, reset, layout change or data change in either box drops the cache.
  for (QAbstractItemModel* m : {zeilen, Gewinne->model()}) {
    connect(m, &QAbstractItemModel::rowsRemoved, this, vergessen);
    connect(m, &QAbstractItemModel::rowsMoved, this, vergessen);
    connect(m, &QAbstractItemModel::modelReset, this, vergessen);
    connect(m, &QAbstractItemModel::layoutChanged, this, vergessen);
    connect(m, &QAbstractItemModel::dataChanged, this, vergessen);
  }
  // Lines that Listengewinncheck adds itself (gewinneSchreiben_ set) keep the cache; any other
  // insert into Gewinne drops it.
  connect(Gewinne->model(), &QAbstractItemModel::rowsInserted, this, [this] {
    if (!gewinneSchreiben_) geprueft_.zeilen = -1;
  });

  SpeedButton28 = neu<QToolButton>(seite, plattform::Elementart::SpeedButton, "SpeedButton28", QRect(195, 284, 25, 25));
  SpeedButton28->setIcon(seite->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  plattform::setzeHint(SpeedButton28, QStringLiteral("Tippliste bearbeiten"));
  SpeedButton28->hide();
  plattform::verbinde(SpeedButton28, &QToolButton::clicked, this, &Tippschein::SpeedButton28Click);
}

void Tippschein::baueUntereLeiste(QWidget* seite) {
  using plattform::neu;
  Panel3 = neu<QFrame>(seite, plattform::Elementart::Panel, "Panel3", QRect(46, 318, 446, 40));
  Panel3->setFrameShape(QFrame::StyledPanel);
  // The button's caption doubles as the run flag: laeuftBerechnung compares it with message 20.
  BitBtn4 = neu<QPushButton>(Panel3, plattform::Elementart::BitBtn, "BitBtn4", QRect(8, 7, 130, 26));
  BitBtn4->setText(QStringLiteral("Tipps berechnen"));
  plattform::setzeHint(BitBtn4, QStringLiteral("Starten Sie hier die Berechnung der Tippreihen."));
  Edit80 = neu<QLineEdit>(Panel3, plattform::Elementart::Edit, "Edit80", QRect(150, 9, 40, 21));
  Edit80->setFont(plattform::entwurfsschrift());
  // The tip count runs from 1 to 12, starting at 5; the list view raises the maximum to 6000.
  UpDown8 = neu<plattform::UpDown>(Panel3, plattform::Elementart::ohne, "UpDown8", QRect(190, 9, 16, 21));
  UpDown8->setMin(1);
  UpDown8->setMax(12);
  UpDown8->setPosition(5);
  UpDown8->setAssociate(Edit80);
}

// Focus loss to another window or to a popup does not count as leaving the field, so it runs no
// check.
bool Tippschein::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusOut) {
    // Leaving a field for another control of the window; switching windows is no exit.
    const Qt::FocusReason grund = static_cast<QFocusEvent*>(e)->reason();
    if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) plattform::mitMeldung([this] { Edit1Exit(); });
  }
  return QObject::eventFilter(o, e);
}

// A row is locked while its label's text colour is red; Label30Click toggles it.
bool Tippschein::gesperrt(int k) const { return zeile(k).Label->palette().color(QPalette::WindowText) == rot(); }

bool Tippschein::listenansichtGezeigt() const {
  // While visibility changes are deferred, a pending wish for Gewinnzahlen wins over its current
  // state, so callers see the view that will apply.
  return sichtWunsch_[0] ? *sichtWunsch_[0] : !Gewinnzahlen->isHidden();
}

QStringList Tippschein::listenzeilen() const {
  QStringList zeilen;
  const int n = Gewinnzahlen->count();
  zeilen.reserve(n);
  for (int i = 0; i < n; ++i) zeilen.append(Gewinnzahlen->item(i)->text());
  return zeilen;
}

tippblatt::Blatt Tippschein::blatt() const {
  tippblatt::Blatt b;
  for (int k = 1; k <= 12; ++k)
    for (int i = 0; i < 7; ++i) b[static_cast<size_t>(k - 1)][static_cast<size_t>(i)] = zeile(k).feld(i)->text();
  return b;
}

int Tippschein::tippanzahl() const { return UpDown8->Position(); }

void Tippschein::zeileSetzen(int k, const tippblatt::Feldtexte& texte) {
  for (int i = 0; i < 7; ++i) zeile(k).feld(i)->setText(texte[static_cast<size_t>(i)]);
}

void Tippschein::listeErsetzen(const QStringList& zeilen) {
  Gewinnzahlen->clear();
  Gewinnzahlen->addItems(zeilen);
}

// An unchanged colour sets no new palette.
void Tippschein::faerbe(QLineEdit* feld, const QColor& farbe) {
  QPalette p = feld->palette();
  if (p.color(QPalette::Base) == farbe) return;
  p.setColor(QPalette::Base, farbe);
  feld->setPalette(p);
}

void Tippschein::setzeSchriftfarbe(QLabel* label, const QColor& farbe) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, farbe);
  label->setPalette(p);
}

// Writing the cleaned text fires textChanged again; the second call writes nothing once the check
// returns the same text.
void Tippschein::Edit1Change(QLineEdit* feld) {
  const QString neu = tippcheck::gueltigerFeldtext(feld->text(), 55);
  if (neu != feld->text()) feld->setText(neu);
}

void Tippschein::Edit6Change(QLineEdit* feld) {
  const QString neu = tippcheck::gueltigerFeldtext(feld->text(), z_.SternenzahlMax);
  if (neu != feld->text()) feld->setText(neu);
}

// Without sortieren, leaving a field changes nothing.
void Tippschein::Edit1Exit() {
  if (z_.sortieren) Komplettcheck();
}

void Tippschein::Label30Click(Klicklabel* label) {
  if (abgelehntWeilBerechnungLaeuft(z_)) return;
  const QColor jetzt = label->palette().color(QPalette::WindowText);
  // A label in the normal text colour turns red; a label in any other colour goes back to the
  // normal colour.
  setzeSchriftfarbe(label, jetzt == fenstertextfarbe_ ? rot() : fenstertextfarbe_);
}

bool Tippschein::laeuftBerechnung() const { return BitBtn4->text() == z_.M(20); }

void Tippschein::SpeedButton11Click() {
  if (abgelehntWeilBerechnungLaeuft(z_)) return;
  // Asks for confirmation (messages 71 and 72) unless the calculate button shows the stop caption.
  if (!laeuftBerechnung() && !plattform::dialoge().frage(z_.M(71), z_.M(72))) return;
  alleTippsLoeschen();
}

// In the list view both boxes are emptied. On the sheet, every row that is not locked loses its
// texts, field colours, hits and sum.
void Tippschein::alleTippsLoeschen() {
  if (listenansichtGezeigt()) {
    Gewinnzahlen->clear();
    Gewinne->clear();
    // The row count and the best result in the status bar are those of the empty list.
    Listengewinncheck();
    return;
  }
  for (int k = 1; k <= 12; ++k) {
    if (gesperrt(k)) continue;
    const Tippzeile& z = zeile(k);
    // A list run empties the sheet once per batch: an empty field is left as it is.
    for (int i = 0; i < 7; ++i) {
      if (!z.feld(i)->text().isEmpty()) z.feld(i)->clear();
      faerbe(z.feld(i), fensterfarbe_);
    }
    if (!z.Treffer->text().isEmpty()) z.Treffer->clear();
    if (!z.Summe->text().isEmpty()) z.Summe->clear();
  }
}

std::array<std::array<QString, 7>, 12> Tippschein::zeilentexte() const {
  std::array<std::array<QString, 7>, 12> t;
  for (int k = 1; k <= 12; ++k)
    for (int i = 0; i < 7; ++i) t[static_cast<size_t>(k - 1)][static_cast<size_t>(i)] = zeile(k).feld(i)->text();
  return t;
}

// Two or more hits show in red, fewer in black.
void Tippschein::trefferZeigen(int k, int treffer) {
  const Tippzeile& z = zeile(k);
  z.Treffer->setText(QString::number(treffer));
  setzeSchriftfarbe(z.Treffer, treffer >= 2 ? rot() : QColor(0, 0, 0));
}

QString Tippschein::trefferHint(int k) const { return plattform::hint(zeile(k).Treffer); }

// Fields 1 to 5 take draw numbers 1 to 5, and the extras take draw numbers 7 and 8; draw number 6
// is not shown.
void Tippschein::ersteZeileSetzen(const Ziehung& d) {
  const Tippzeile& z = zeile(1);
  for (int i = 0; i < 5; ++i) z.feld(i)->setText(QString::number(d.zahl(i + 1)));
  for (int i = 0; i < 2; ++i) z.feld(5 + i)->setText(QString::number(d.zahl(7 + i)));
}

void Tippschein::listeZeigen() { zeigeListe(true); }

void Tippschein::nurLesen(bool an) {
  for (const Tippzeile& z : zeilen_)
    for (int i = 0; i < 7; ++i) z.feld(i)->setReadOnly(an);
}

// Index 2 is SpeedButton28, so this also toggles the list edit button, which setzeListenboxen
// leaves alone.
void Tippschein::zeigeListe(bool an) {
  for (std::size_t box = 0; box < 3; ++box) setzeSicht(box, an);
}

void Tippschein::setzeListenboxen(bool sichtbar) {
  setzeSicht(0, sichtbar);
  setzeSicht(1, sichtbar);
}

QWidget* Tippschein::listenbox(std::size_t box) const {
  // box must be 0, 1 or 2.
  const std::array<QWidget*, 3> boxen{Gewinnzahlen, Gewinne, SpeedButton28};
  return boxen[box];
}

// While deferral is on, only the wish is stored, and a later wish for the same box replaces it.
void Tippschein::setzeSicht(std::size_t box, bool an) {
  if (aufschieben_)
    sichtWunsch_[box] = an;
  else
    listenbox(box)->setVisible(an);
}

// Turning deferral off applies the stored wishes at once.
void Tippschein::listeAufschieben(bool an) {
  aufschieben_ = an;
  if (!an) listeAnwenden();
}

void Tippschein::listeAnwenden() {
  for (std::size_t box = 0; box < 3; ++box) {
    const std::optional<bool> an = std::exchange(sichtWunsch_[box], std::nullopt);
    // Each wish is taken out of sichtWunsch_ and applied once, and setVisible runs only when the
    // wish differs from the current state.
    if (an && listenbox(box)->isHidden() == *an) listenbox(box)->setVisible(*an);
  }
}

void Tippschein::StandardansichtClick() {
  if (abgelehntWeilBerechnungLaeuft(z_)) return;
  // Read before switching views, since standardansichtZeigen hides the list.
  const bool warListe = listenansichtGezeigt();
  standardansichtZeigen();
  // The draw may have changed while the list was shown: the sheet's hits are those of the draw
  // shown now.
  if (warListe) Komplettcheck();
}

void Tippschein::standardansichtZeigen() {
  UpDown8->setMax(12);  // takes the position down to 12 and shows it in Edit80
  zeigeListe(false);
}

void Tippschein::ListenansichtClick() {
  if (abgelehntWeilBerechnungLaeuft(z_)) return;
  // The list view allows up to 6000 tips.
  UpDown8->setMax(6000);
  zeigeListe(true);
  auto& dlg = plattform::dialoge();
  // If the user agrees (messages 65 and 66), a second question (67 and 68) decides whether the
  // list is emptied first. Then each row whose first field holds a number is appended in short
  // form, and rows with an empty first field are skipped.
  if (dlg.frage(z_.M(65), z_.M(66))) {
    if (dlg.frage(z_.M(67), z_.M(68))) Gewinnzahlen->clear();
    QStringList neu;
    for (int k = 1; k <= 12; ++k) {
      const Tippzeile& z = zeile(k);
      if (z.Zahlen[0]->text().isEmpty()) continue;
      neu.append(listenzeile::kurzform({z.Zahlen[0]->text(), z.Zahlen[1]->text(), z.Zahlen[2]->text(),
                                        z.Zahlen[3]->text(), z.Zahlen[4]->text()}));
    }
    Gewinnzahlen->addItems(neu);
  }
  Listengewinncheck();
}

// Appends without asking, in long form with the extras, and keeps the current lines.
void Tippschein::ListenansichtOhneClick() {
  zeigeListe(true);
  QStringList neu;
  for (int k = 1; k <= 12; ++k) {
    const Tippzeile& z = zeile(k);
    if (z.Zahlen[0]->text().isEmpty()) continue;
    neu.append(listenzeile::langform({z.Zahlen[0]->text(), z.Zahlen[1]->text(), z.Zahlen[2]->text(),
                                      z.Zahlen[3]->text(), z.Zahlen[4]->text()},
                                     z.Extras[0]->text(), z.Extras[1]->text()));
  }
  Gewinnzahlen->addItems(neu);
  Listengewinncheck();
}

QString Tippschein::listendatei() const { return z_.Home + QStringLiteral("gewinnzahlen.txt"); }

void Tippschein::SpeedButton28Click() {
  if (abgelehntWeilBerechnungLaeuft(z_)) return;
  const QString datei = listendatei();
  // The list is written first so that the editor opens it as shown; if writing fails, nothing
  // further happens.
  if (!plattform::mitMeldung([&] { plattform::schreibeAnsiZeilen(datei, listenzeilen()); })) return;
  // The user wrote the list file anew: it holds the list again, and the close keeps it so.
  listendateiAbgelehnt_ = false;
  // Without an editor there is nothing to take back: the message names the file to edit.
  if (!plattform::bearbeitenOderMelden(datei)) return;
  // After editing, the file is loaded back only if the user agrees (messages 74 and 75).
  if (!plattform::dialoge().frage(z_.M(74), z_.M(75))) return;
  plattform::mitMeldung([&] { listeErsetzen(listenzeile::liesDatei(datei, listenzeile::Kodierung::ansi)); });
}

void Tippschein::GewinnzahlenClick() { Gewinne->setCurrentRow(Gewinnzahlen->currentRow()); }
void Tippschein::GewinnzahlenMouseDown() { GewinnzahlenClick(); }
void Tippschein::GewinneClick() { Gewinnzahlen->setCurrentRow(Gewinne->currentRow()); }
void Tippschein::GewinneMouseDown() { GewinneClick(); }

// Statistik is reset even when sortieren is off; the method then returns 0 and changes no row.
int Tippschein::Komplettcheck() {
  z_.Statistik = {};
  if (!z_.sortieren) return 0;
  std::array<std::array<QString, 7>, 12> texte;
  for (int k = 1; k <= 12; ++k)
    for (int i = 0; i < 7; ++i) texte[static_cast<size_t>(k - 1)][static_cast<size_t>(i)] = zeile(k).feld(i)->text();
  // Checks all twelve rows' texts against the draw z_.Zahl and the current z_.Stand.
  const tippcheck::Scheinergebnis e = tippcheck::pruefeSchein(z_.Zahl, texte, z_.Stand);
  for (int k = 1; k <= 12; ++k) {
    const Tippzeile& z = zeile(k);
    const tippcheck::Scheinzeile& r = e.zeilen[static_cast<size_t>(k - 1)];
    // An incomplete row loses its hit count and field colours, but its sum label is left as it
    // was.
    if (!r.vollstaendig) {
      z.Treffer->clear();
      for (int i = 0; i < 7; ++i) faerbe(z.feld(i), fensterfarbe_);
      continue;
    }
    // A complete row gets its sum, has its five numbers rewritten in the order the check returns
    // them, and has each hit field coloured lime.
    z.Summe->setText(QString::number(r.summe));
    for (size_t i = 0; i < 5; ++i) z.Zahlen[i]->setText(QString::number(r.zahlen[i]));
    for (size_t i = 0; i < 5; ++i) faerbe(z.Zahlen[i], r.stand.Treffer[i + 1] ? limette() : fensterfarbe_);
    z.Treffer->setText(QString::number(r.stand.Gewinn));
    setzeSchriftfarbe(z.Treffer, r.stand.Gewinn < 2 ? QColor(0, 0, 0) : rot());
    // The sound is played once for each row with two or more hits.
    if (r.stand.Gewinn >= 2) plattform::klang().spielen(z_.SoundName);
  }
  z_.Statistik = e.statistik;
  return e.bester;
}

int Tippschein::Listengewinncheck() {
  // Lines appended since the last check are checked alone, so that a list built batch by batch
  // costs no more than one check of each line; the results equal a check of the whole list.
  const int n = Gewinnzahlen->count();
  Listenpruefung& g = geprueft_;
  const bool weiter = g.zeilen >= 0 && g.zeilen <= n && g.zahl == z_.Zahl && Gewinne->count() == g.zeilen;
  QStringList neu;
  neu.reserve(n - (weiter ? g.zeilen : 0));
  for (int i = weiter ? g.zeilen : 0; i < n; ++i) neu.append(Gewinnzahlen->item(i)->text());
  const tippcheck::Listenergebnis e = tippcheck::pruefeListe(z_.Zahl, neu);
  // With the flag set, the rows this method adds to Gewinne do not drop the cache.
  gewinneSchreiben_ = true;
  if (weiter) {
    // What clearing the box does to its view: no current or selected line, the top shown.
    Gewinne->clearSelection();
    if (Gewinne->currentRow() != -1) Gewinne->setCurrentRow(-1);
    Gewinne->scrollToTop();
    // The new lines' statistics are added cell by cell to the stored ones, the best result is kept
    // as the larger of the two, and the two-hit counts are summed.
    for (int z = 0; z < 7; ++z)
      for (int s = 0; s < 3; ++s) g.statistik[z][s] += e.statistik[z][s];
    g.bester = std::max(g.bester, e.bester);
    g.mitZweiTreffern += e.mitZweiTreffern;
  } else {
    // A full check starts again from an empty result box and fresh totals for the current draw.
    Gewinne->clear();
    g = Listenpruefung{};
    g.zahl = z_.Zahl;
    g.statistik = e.statistik;
    g.bester = e.bester;
    g.mitZweiTreffern = e.mitZweiTreffern;
  }
  Gewinne->addItems(e.gewinne);
  gewinneSchreiben_ = false;
  // When no line was checked, letzter keeps the result of the last line checked earlier.
  if (!neu.isEmpty()) g.letzter = e.letzter;
  g.zeilen = n;
  z_.Statistik = g.statistik;
  // An empty list leaves z_.Stand as it was; otherwise Stand takes the last line's hits, positions
  // 1 to 5.
  if (n > 0) {
    z_.Stand.Gewinn = g.letzter.Gewinn;
    for (int k = 1; k <= 5; ++k) z_.Stand.Treffer[static_cast<size_t>(k)] = g.letzter.Treffer[static_cast<size_t>(k)];
    z_.Stand.Zusatz = g.letzter.Zusatz;
    z_.Stand.Super = g.letzter.Super;
  }
  // One call for the whole list: each call replaces the sound still playing, so a call per
  // winning line would end in the same single sound.
  if (g.mitZweiTreffern > 0) plattform::klang().spielen(z_.SoundName);
  // Status panel 0 shows the line count and the best result.
  status_.setzeStatus(0, tippcheck::listenstatus(n, g.bester));
  return g.bester;
}

void Tippschein::listenansichtBeimStart() {
  zeigeListe(true);
  UpDown8->setMax(6000);
}

void Tippschein::listeBeimStartLaden() {
  const QString datei = listendatei();
  // The list holds what its file holds in either view: a run started in the standard view shows
  // the list and appends to it, and the list written at exit must keep the saved tips. A file
  // that is no tip list (or one beyond the size read, such as a large list loaded with LF line
  // ends and written with CR LF) is refused whole and stays as it is: nothing of it reaches the
  // list, and the close of this run writes no list file over it, even after a run.
  if (QFile::exists(datei)) {
    // A file that is not found is no error, and the list keeps its current lines.
    try {
      listeErsetzen(listenzeile::liesDatei(datei, listenzeile::Kodierung::ansi));
    } catch (...) {
      // The flag is set before the exception is passed on to the caller, so the close will not
      // overwrite the refused file.
      listendateiAbgelehnt_ = true;
      throw;
    }
  }
  // Hidden, the list is checked when it is shown.
  if (listenansichtGezeigt()) Listengewinncheck();
}

// Writes nothing for a refused file, a hidden list or an empty list; otherwise the same lines go
// to both gewinnzahlen.txt and gewinnzahlen.zpk.
void Tippschein::listendateienSchreiben() {
  if (listendateiAbgelehnt_ || !listenansichtGezeigt() || Gewinnzahlen->count() == 0) return;
  const QStringList zeilen = listenzeilen();
  plattform::schreibeAnsiZeilen(listendatei(), zeilen);
  plattform::schreibeAnsiZeilen(z_.Home + QStringLiteral("gewinnzahlen.zpk"), zeilen);
}
