// The symbol editor's "Speichern unter... + Beenden" stores its content as a
// new element through the libraries' save-as dialog; the libraries install
// the dialog when they start.
#pragma once

void ZoInstallSymbolEditSaveAs();
