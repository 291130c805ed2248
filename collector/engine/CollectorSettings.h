// The collector's settings database "settei.db": the saved main-window rectangle and the keys
// of koumokutb that the code-list page and the timer page write.
#pragma once
#include "base/VoCompat.h"

class CollectorApliElement;

// Opens (or creates) the settings database, reads the window rectangle into the application
// object and copies every stored key over its default; a missing koumokutb is created and the
// defaults stay. With the code-list auto flag on, the code list is the symbol table whatever
// path was stored. 1 when the database opened.
int ReadCollectorSettings(CollectorApliElement* app);

// Saves the main-window rectangle into the settings database; 1 when it opened.
int SaveCollectorWindowRect(CollectorApliElement* app);
