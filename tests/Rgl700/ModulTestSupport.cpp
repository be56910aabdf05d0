/*
 * Registers TestModul with wxWidgets so that it can be created by name.
 */
#include "ModulTestSupport.h"

namespace pelkotest
{
wxIMPLEMENT_DYNAMIC_CLASS(TestModul, r700ZocoModul);
}
