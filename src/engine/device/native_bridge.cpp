/*
 * Passes calls to native targets, looked up by class and field, and brings answers back as
 * messages to named objects. Calls run at once, whereas answers queue up until Step delivers them
 * in the input phase.
 */
#include "engine/device/native_bridge.h"

#include "engine/scene/world.h"

namespace quillabo {
namespace {

std::string Spell(std::string_view method, NativeArguments arguments) {
    std::string line(method);
    auto append = [&]<class T>(const T& value) {
        if constexpr (!std::is_same_v<T, std::monostate>) line += fmt::format(" {}", value);
    };
    for (const NativeValue& argument : arguments) std::visit(append, argument);
    return line;
}

}  // namespace

NativeValue NativeObject::Invoke(std::string_view method, NativeArguments arguments) const {
    // What Find did not find has no target: calling it does nothing and leaves no trace.
    if (!target) return {};
    // The debug flag is asked before every line of debug output, and would drown the trace.
    if (method != "getDebugMode") world->log().Write(LogKind::Native, Spell(method, arguments));
    return (*target)(method, arguments);
}

NativeObject NativeBridge::Find(std::string_view className, std::string_view field) const {
    auto found = targets.find({className, field});
    return found == targets.end() ? NativeObject() : NativeObject(world, found->second);
}

void NativeBridge::Publish(std::string_view className, std::string_view field, NativeTarget target) {
    targets[{className, field}] = std::move(target);
}

void NativeBridge::Answer(std::string objectName, std::string method, std::string text) {
    answers.push_back({std::move(objectName), std::move(method), std::move(text)});
}

void NativeBridge::Step(Phase phase) {
    if (phase != Phase::Input) return;
    // The queue is emptied first, so an answer that arrives during delivery waits for the next
    // input phase. If no object has the name, the answer is dropped.
    for (const Message& answer : std::exchange(answers, {}))
        if (auto receiver = world.Find(answer.objectName)) receiver->SendMessage(answer.method, answer.text);
}

}  // namespace quillabo
