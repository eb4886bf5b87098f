/*
 * Maps control names to the kind of hover hint they show, and checks whether a text is a web
 * address that may be opened. The table is a compile-time array handed out as a span. The address
 * check parses with QUrl and accepts only absolute http or https addresses that spell out their
 * host.
 */
#include "shell/hinweise.h"

#include <QUrl>
#include <array>

namespace hinweise {
namespace {
using enum Art;
// Each group takes the kind of the handler named in its heading, and each name occurs once. The 88
// entries fill the array exactly, so a new entry needs the size raised: more initializers than the
// size do not compile, and fewer would leave empty entries at the end.
constexpr std::array<Eintrag, 88> kTabelle{{
    // Label30MouseMove
    {"Label28", Label}, {"Label30", Label}, {"Label31", Label}, {"Label32", Label}, {"Label33", Label},
    {"Label34", Label}, {"Label43", Label}, {"Label44", Label}, {"Label46", Label}, {"Label48", Label},
    {"Label61", Label}, {"Label62", Label}, {"Label63", Label}, {"Label64", Label},
    // SpeedButton4MouseMove
    {"BitBtn4", SpeedButton}, {"BitBtn7", SpeedButton}, {"Button6", SpeedButton},
    {"Listenansicht", SpeedButton}, {"OnlineTipp", SpeedButton}, {"SpeedButton2", SpeedButton},
    {"SpeedButton4", SpeedButton}, {"SpeedButton5", SpeedButton}, {"SpeedButton6", SpeedButton},
    {"SpeedButton7", SpeedButton}, {"SpeedButton8", SpeedButton}, {"SpeedButton9", SpeedButton},
    {"SpeedButton10", SpeedButton}, {"SpeedButton11", SpeedButton}, {"SpeedButton13", SpeedButton},
    {"SpeedButton15", SpeedButton}, {"SpeedButton16", SpeedButton}, {"SpeedButton21", SpeedButton},
    {"SpeedButton27", SpeedButton},  // "Schein drucken (Test)", a page button like the others
    {"SpeedButton28", SpeedButton}, {"SpeedButton29", SpeedButton}, {"SpeedButton30", SpeedButton},
    {"Standardansicht", SpeedButton}, {"Tipp1Edit", SpeedButton}, {"Tipp2Edit", SpeedButton},
    {"Tipp3Edit", SpeedButton}, {"Tipp4Edit", SpeedButton}, {"Tipp5Edit", SpeedButton},
    {"Tipp6Edit", SpeedButton}, {"Tipp7Edit", SpeedButton}, {"Tipp8Edit", SpeedButton},
    {"Tipp9Edit", SpeedButton}, {"Tipp10Edit", SpeedButton}, {"Tipp11Edit", SpeedButton},
    {"Tipp12Edit", SpeedButton}, {"auswertung", SpeedButton},
    // BitBtn7MouseMove
    {"BitBtn1", BitBtn}, {"BitBtn2", BitBtn}, {"BitBtn3", BitBtn}, {"BitBtn6", BitBtn}, {"BitBtn8", BitBtn},
    {"BitBtn9", BitBtn},
    // Button6MouseMove
    {"Button2", Button}, {"Button3", Button}, {"Button4", Button}, {"Button5", Button},
    // CheckBox16MouseMove
    {"CheckBox1", CheckBox}, {"CheckBox2", CheckBox}, {"CheckBox3", CheckBox}, {"CheckBox4", CheckBox},
    {"CheckBox5", CheckBox}, {"CheckBox6", CheckBox}, {"CheckBox7", CheckBox}, {"CheckBox8", CheckBox},
    {"CheckBox9", CheckBox}, {"CheckBox10", CheckBox}, {"CheckBox11", CheckBox}, {"CheckBox12", CheckBox},
    {"CheckBox13", CheckBox}, {"CheckBox14", CheckBox}, {"CheckBox18", CheckBox}, {"CheckBox23", CheckBox},
    {"CheckBox24", CheckBox}, {"CheckBox27", CheckBox}, {"CheckBox28", CheckBox},
    // Edit85MouseMove
    {"Edit40", Edit}, {"Edit41", Edit}, {"Edit42", Edit}, {"Edit84", Edit}, {"Edit85", Edit}, {"Edit86", Edit},
    {"Edit87", Edit}, {"Edit91", Edit}, {"Edit92", Edit},
}};
}  // namespace

// The span views the static array, so it stays valid for the whole run.
std::span<const Eintrag> tabelle() { return kTabelle; }

bool oeffenbareAdresse(const QString& adresse) {
  // Empty or overlong text is refused before QUrl parses it.
  if (adresse.isEmpty() || adresse.size() > kMaxAdresse) return false;
  // StrictMode makes QUrl mark the address invalid instead of repairing stray characters, so the
  // next check rejects it.
  const QUrl url(adresse, QUrl::StrictMode);
  if (!url.isValid() || url.isRelative()) return false;
  // The scheme is compared in lower case, so "HTTPS" passes and "ftp" or "file" do not; mid()
  // below can skip the scheme as typed because lowering keeps its length.
  const QString schema = url.scheme().toLower();
  if (schema != QLatin1String("http") && schema != QLatin1String("https")) return false;
  // The text must name the host itself ("http:foo" has none).
  return !url.host().isEmpty() && adresse.mid(schema.size()).startsWith(QLatin1String("://"));
}

}  // namespace hinweise
