/*
 * Turns the text of scene attributes into object references, rectangles, layer masks and event
 * bindings. ParseBindings finds its targets through ReadContext::Resolve, and a reference that
 * cannot be settled throws instead of yielding null.
 */
#include "engine/scene/value.h"

#include "engine/scene/world.h"

namespace quillabo {
namespace {

void CollectMatches(Object& scope, const Object* searched, std::string_view path, std::vector<Object*>& matches) {
    if (auto match = scope.TryFind(path)) matches.push_back(match.get());
    for (Object& child : scope.children())
        if (&child != searched) CollectMatches(child, nullptr, path, matches);
}

}  // namespace

Object& ReadContext::Resolve(std::string_view path) const {
    const Object* searched = nullptr;
    // Each turn widens the scope by one holder. A path that fits from the scope itself wins at
    // once; otherwise exactly one match in its subtree is needed, and several throw rather than
    // let the order of objects decide. The subtree just left is passed over, as it gave no match.
    for (Object* scope = &object; scope; searched = scope, scope = scope->holder()) {
        if (auto direct = scope->TryFind(path)) return *direct;
        if (path.starts_with('.')) break;
        std::vector<Object*> matches;
        CollectMatches(*scope, searched, path, matches);
        if (matches.size() == 1) return *matches.front();
        if (matches.size() > 1) throw Error("\"{}\" could be {} or {}", path, matches[0]->path(), matches[1]->path());
    }
    throw Error("there is no object \"{}\"", path);
}

Entity& ReadContext::Resolve(std::string_view path, std::string_view type, FunctionRef<bool(Entity&)> accepts) const {
    Object& target = Resolve(path);
    if (accepts(target)) return target;
    for (Component& component : target.components())
        if (accepts(component)) return component;
    throw Error("\"{}\" has no {}", path, type);
}

Rect ParseRect(std::string_view text) {
    Vec4 v = ParseVec4(text);
    return {v.x, v.y, v.z, v.w};
}

LayerMask ParseLayerMask(std::string_view text) {
    auto named = [](std::string_view name) { return LayerMask(Layer(ParseChoice(name, enumNames<Layer>))); };
    LayerMask mask;
    for (auto word : Words(text)) {
        if (word == "All") {
            mask = LayerMask::All();
        } else if (word.starts_with('-')) {
            // Takes a layer out with OR and NOT alone: mask 1111 less 0100 is ~(0000 | 0100) =
            // 1011. Words apply from left to right, so a later "All" undoes an earlier minus.
            mask = ~(~mask | named(word.substr(1)));
        } else if (word != "None") {
            mask = mask | named(word);
        }
    }
    return mask;
}

std::vector<Binding> ParseBindings(std::string_view text, const ReadContext& context) {
    std::vector<Binding> bindings;
    for (auto call : Split(text, ';')) {
        Binding binding{.target = context.object};
        // The literal is cut off before the colon is looked for, as it may hold colons itself.
        // "door:Open(3)" has its bracket at 9, so the literal is 12 - 9 - 2 = 1 character long and
        // "door:Open" remains.
        if (size_t open = call.find('('); open != call.npos && call.ends_with(')')) {
            binding.literal = call.substr(open + 1, call.size() - open - 2);
            call = call.substr(0, open);
        }
        if (size_t colon = call.rfind(':'); colon != call.npos) {
            binding.target = context.Resolve(call.substr(0, colon));
            call.remove_prefix(colon + 1);
        }
        binding.method = call;
        if (!binding.target->Understands(call)) throw Error("{} has no method {}", binding.target->path(), call);
        bindings.push_back(std::move(binding));
    }
    return bindings;
}

}  // namespace quillabo
