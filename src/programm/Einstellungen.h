#pragma once
#include <QString>

class TForm1;

// The settings: one typed value per persisted control under the current user's key
// "\SOFTWARE\Kestrell\Zelano", read at start into the controls and written back at exit.
namespace Einstellungen {
// The key below HKEY_CURRENT_USER; created when missing, at start and at exit.
const QString& schluessel();
// At creation: every group in its order; a failure inside a group ends that group only.
void lesen(TForm1& form);
// The stored language (0 when none or unreadable), read without creating or writing anything.
int gespeicherteSprache();
// Once every window exists: "Edit1F8" to "Edit6F8" into the coupon dialog's Edit1 to Edit6, in a
// group of their own; a value of another type is skipped.
void scheinLesen();
// Shutdown: the write-back in its order, the list-view files right after the window size. The
// first failure ends it and is raised (TForm1::FormClose tells a file that could not be written);
// what was written before it still goes into the store, and a store that cannot be written then
// is told here.
void schreiben(TForm1& form);
}  // namespace Einstellungen
