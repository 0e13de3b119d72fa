/*
 * Registers the component; its methods are all in the header.
 */
#include "core/events/messenger_behaviour.h"

namespace quillabo {

QUILLABO_COMPONENT(MessengerBehaviour);

}  // namespace quillabo
