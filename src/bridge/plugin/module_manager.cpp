/*
 * Registers the module manager as a component; its behaviour is in the header.
 */
#include "bridge/plugin/module_manager.h"

namespace quillabo {

QUILLABO_COMPONENT(ModuleManager);

}  // namespace quillabo
