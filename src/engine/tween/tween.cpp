/*
 * Implements the handles through which tweens are set up, and the timeline that lets one tween
 * drive others. A handle points only weakly at a TweenState, which the world's Tweener keeps
 * alive, so the setters here just write fields that Seek reads later. A Sequence is itself a tween
 * whose motion is a Timeline: inserting an item takes it over from the Tweener, and the sequence's
 * progress, turned into seconds, becomes the item's time.
 */
#include "engine/tween/tween.h"

#include "engine/scene/world.h"
#include "engine/tween/tweener.h"

namespace quillabo {
namespace {

Tween::Callback WhileAlive(Owner user, Tween::Callback callback) {
    return [user, callback = std::move(callback)] {
        if (user && callback) callback();
    };
}

class Nothing final : public Motion {
    void Apply(float) override {}
};

/// The motion of a sequence: it seeks each of its tweens to the time that it has reached itself.
class Timeline final : public Motion {
public:
    // The length is measured here, so a delay or loop count that the item gets later does not
    // lengthen the sequence. An item at 1 with a delay of 0.5 and a duration of 2 makes it at
    // least 3.5 long.
    void Insert(double at, std::shared_ptr<TweenState> tween) {
        tween->nested = true;
        length = std::max(length, at + tween->length());
        items.push_back({at, std::move(tween)});
    }

    void Apply(float progress) override {
        if (progress < reached) {  // A new round: finish the last one first.
            Play(1);
            // The items keep `begun`, so a new round starts from the values read in the first.
            for (Item& item : items) item.done = false;
        }
        Play(progress);
    }

    void End() override {
        for (Item& item : items)
            if (!item.done) item.tween->Kill();
    }

    double length = 0, lastAppended = 0;

private:
    struct Item {
        double at;
        std::shared_ptr<TweenState> tween;
        bool done = false;
    };

    // An item whose turn has not come gets a negative time; Seek then returns false, and it is
    // tried again on the next call.
    void Play(float progress) {
        reached = progress;
        for (Item& item : items)
            if (!item.done) item.done = item.tween->Seek(progress * length - item.at);
    }

    std::vector<Item> items;
    float reached = 0;
};

Timeline& TimelineOf(TweenState& sequence) {
    return static_cast<Timeline&>(*sequence.motion);
}

}  // namespace

Tween::Tween(Owner target, float duration, std::unique_ptr<Motion> motion) {
    // The arguments fill the first three fields of TweenState by position, so their order there
    // matters.
    auto made = std::make_shared<TweenState>(target, std::move(motion), duration);
    target->world().Get<Tweener>().Add(made);
    state = made;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    if (auto tween = state.lock()) std::tie(tween->ease, tween->overshoot) = std::pair(ease, overshoot);
    return *this;
}

// Seek prefers a curve to an Ease, whichever was set last.
Tween Tween::SetEase(std::function<float(float)> curve) const {
    if (auto tween = state.lock()) tween->curve = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (auto tween = state.lock()) tween->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
    if (auto tween = state.lock()) std::tie(tween->loops, tween->loop) = std::pair(count, loop);
    return *this;
}

Tween Tween::Relative() const {
    if (auto tween = state.lock()) tween->relative = true;
    return *this;
}

Tween Tween::OnStart(Callback callback) const {
    if (auto tween = state.lock()) tween->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(Callback callback) const {
    if (auto tween = state.lock()) tween->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    if (auto tween = state.lock()) tween->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnStart(Owner user, Callback callback) const {
    return OnStart(WhileAlive(user, std::move(callback)));
}

Tween Tween::OnUpdate(Owner user, Callback callback) const {
    return OnUpdate(WhileAlive(user, std::move(callback)));
}

Tween Tween::OnComplete(Owner user, Callback callback) const {
    return OnComplete(WhileAlive(user, std::move(callback)));
}

// An item that has played out inside a sequence is not marked over, so it counts as active until
// the sequence releases it.
bool Tween::active() const {
    auto tween = state.lock();
    return tween && !tween->over && tween->target;
}

void Tween::Kill() const {
    if (auto tween = state.lock()) tween->Kill();
}

void Tween::Complete() const {
    if (auto tween = state.lock()) quillabo::Complete(*tween);
}

// Linear keeps the items' time even; the usual OutQuad would rush the early ones.
Sequence::Sequence(Owner owner) : Tween(owner, 0, std::make_unique<Timeline>()) {
    SetEase(Ease::Linear);
}

Sequence Sequence::Insert(float at, const Tween& tween) const {
    auto sequence = state.lock(), item = tween.state.lock();
    if (!sequence || !item) return *this;
    TimelineOf(*sequence).Insert(at, item);
    sequence->duration = static_cast<float>(TimelineOf(*sequence).length);
    return *this;
}

// With A of 2 seconds appended, B of 3 joined and C appended, A and B begin at 0 and C at 3.
Sequence Sequence::Append(const Tween& tween) const {
    if (auto sequence = state.lock()) TimelineOf(*sequence).lastAppended = TimelineOf(*sequence).length;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    auto sequence = state.lock();
    return sequence ? Insert(static_cast<float>(TimelineOf(*sequence).lastAppended), tween) : *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    return active() ? Append(Tween(state.lock()->target, seconds, std::make_unique<Nothing>())) : *this;
}

// A tween without duration ends on the first Seek that reaches it, which is what calls the
// callback.
Sequence Sequence::AppendCallback(Callback callback) const {
    if (!active()) return *this;
    return Append(Tween(state.lock()->target, 0, std::make_unique<Nothing>()).OnComplete(std::move(callback)));
}

}  // namespace quillabo
