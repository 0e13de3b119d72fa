// Events about one or two objects, which scene files can bind methods to.
#pragma once

#include "engine/scene/event.h"

namespace quillabo {

using BindableEvent1 = Event<Ref<Object>>;
using BindableEvent2 = Event<Ref<Object>, Ref<Object>>;

}  // namespace quillabo
