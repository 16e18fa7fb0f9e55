// The keys that open the register, preferences and exponent dialogs.

#include "engine/abacord.h"

void TAbacord::EexKey() {}
void TAbacord::PreferencesKey() {}
void TAbacord::RecallKey() {}
void TAbacord::StoreKey() {}
