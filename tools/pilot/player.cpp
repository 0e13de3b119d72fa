/*
 * Plays the game through a routine that lives in the world and moves on as the session steps. Live
 * looks around every few frames, and Act picks what to do: a wanted button first, then something
 * armed, then a hint to copy. The chosen gesture goes through the finger, which spends frames on
 * it. Attempt counts repeats and sets `stuck`, which ends Live, and PlayUntil reads the end of
 * that routine as Stuck. Pictures are only asked for inside the routine; PlayUntil saves them
 * between steps.
 */
#include "pilot/player.h"

#include "interaction/touch/sprite_drag.h"

namespace quillabo::pilot {
namespace {

// All of these are counted in frames, 60 to the second: a ponder lasts 600 and patience 7200.
constexpr int glanceFrames = 6, reactionFrames = 30, idleShotFrames = 54;
constexpr int ponderFrames = 10 * 60, patienceFrames = 120 * 60, longestCarryFrames = 20 * 60, mostAttempts = 40;
// In world units, like the bounds it is compared with; Handle converts to pixels just for its
// message.
constexpr float smallestTarget = 1.09f;

}  // namespace

// The player's routine runs on a bare component of the hidden root, which no scene sees.
Player::Player(Session& session, PlayerOptions options)
    : session(session),
      world(session.world()),
      options(std::move(options)),
      errand(this->options.goal, this->options.operation),
      finger(world),
      random(world.options().seed + static_cast<uint64_t>(world.frame())) {
    // Started last, when every member that Live uses has been set up. The current frame is part of
    // the random seed, so players made at different frames of one run do not share a seed.
    life = world.root().GetOrAdd<Component>()->Run(Live());
}

Player::~Player() {
    // The routine works on this object's members, so it must stop before they go. It may stop in
    // mid-gesture, hence the Up, which keeps the pointer from staying down for whoever plays next.
    life.Stop();
    auto& input = world.Get<Input>();
    input.Push({InputEvent::Kind::Up, input.pointerPosition()});
}

Outcome Player::Play(int64_t frames) {
    return PlayUntil([this] { return errand.Done(world); }, frames);
}

Outcome Player::PlayUntil(FunctionRef<bool()> condition, int64_t frames) {
    auto over = [&] {
        // The exchange clears the name, so each request is saved once. There is room for one: a
        // second request before the next check replaces the first. A hint at frame 420 becomes
        // 000420-hint.png.
        if (!wantedShot.empty())
            session.SaveShot(options.shots / fmt::format("{:06}-{}.png", world.frame(), std::exchange(wantedShot, "")));
        // Asked before every step, whatever the condition is; the result is not needed here.
        errand.Done(world);
        return !life.running() || condition();
    };
    if (!session.StepUntil(over, frames)) return Outcome::OutOfTime;
    // A routine that has ended means Stuck, even if the condition holds at the same check.
    return life.running() ? Outcome::Finished : Outcome::Stuck;
}

Routine Player::Live() {
    // `idle` grows by a glance at a time, and starts over after each action.
    for (int idle = 0; !stuck; idle += glanceFrames) {
        co_await Frames(glanceFrames);
        if (SeesSomethingToDo()) {
            co_await Frames(options.style == Style::Tidy ? reactionFrames : random.Range(0, reactionFrames));
            co_await Act();
            idle = 0;
        } else if (idle > patienceFrames) {
            world.log().Warning("pilot: nothing to do in {}", session.scene());
            stuck = true;
        } else if (auto toy = idle > ponderFrames ? world.FindWithTag("Toy") : nullptr; toy && HowToPlay(*toy)) {
            // What is learnt here makes SeesSomethingToDo true at a later glance, provided that
            // the toy still exists and nothing covers the screen.
            std::tie(learnt, learntIn) = std::pair(HowToPlay(*toy), toy);  // It came too late to see the hint.
        } else if (Errs(0.1f)) {
            co_await Fidget();
        } else if (idle % (2 * idleShotFrames) == idleShotFrames) {
            // This comes at idle 54, 162, 270 and so on. The equality is met only because 54 and
            // 108 are both multiples of the 6 frames of a glance.
            WantShot("watch");
        }
    }
    WantShot("stuck");
}

bool Player::SeesSomethingToDo() {
    // Asked before the check for a cover, so that a button on a page over the world still counts.
    if (errand.WantedButton(world)) return true;
    if (!IsReachable(world, Vec2(0))) return false;  // Something covers the screen.
    // The hint belongs to one toy and is dropped once that toy is gone.
    if (!learntIn) learnt.reset();
    return learnt || CurrentHint(world) || !FindArmed(world).empty();
}

Routine Player::Act() {
    // Fidgeting takes frames, so it comes before anything is looked up; buttons and armed things
    // may change meanwhile.
    if (Errs(0.2f)) co_await Fidget();
    if (auto button = errand.WantedButton(world)) co_return co_await Click(button);

    auto hint = CurrentHint(world);
    auto armed = FindArmed(world);
    if (armed.empty()) {
        // The hint is remembered together with its toy, so that it can be repeated after the hand
        // has vanished.
        if (world.FindWithTag("Toy") && hint) std::tie(learnt, learntIn) = std::pair(hint, world.FindWithTag("Toy"));
        if (hint || learnt) co_await Imitate(hint ? *hint : *learnt);
        co_return;
    }

    // A hint belongs to the armed thing that would take a touch at its starting point.
    auto hinted = std::ranges::find_if(armed, [&](const Armed& each) { return hint && Takes(each, hint->from); });
    if (hint && hinted == armed.end())
        Complain(fmt::format("the hint at {:.2f} {:.2f} does not start on {}", hint->from.x, hint->from.y,
                             armed[0].area->object().path()));
    if (hinted != armed.end() && !Errs(0.5f)) co_return co_await Handle(*hinted, hint);

    // Whatever has no point to touch is dropped. Handle relies on this, since without a hint it
    // uses the result of PointOn unchecked.
    std::erase_if(
        armed, [](const Armed& each) { return !PointOn(*each.area, [&](Vec2 point) { return Takes(each, point); }); });
    if (armed.empty()) co_return Attempt("reach what is armed", {});
    // The tidy player chooses by its count of repeats. With two things armed, 0 picks the first;
    // if the same attempt is then made again, the count is 1 and picks the second.
    int choice = options.style == Style::Tidy ? attempts : random.Range(0, 1000);
    co_await Handle(armed[static_cast<size_t>(choice) % armed.size()], {});
}

Routine Player::Click(Ref<Object> button) {
    // Counted before it is known whether the button can be clicked, so one that stays out of reach
    // ends in `stuck` too.
    Attempt("click " + button->path(), {});
    WantShot("click-" + button->name);
    // The picture is saved between steps, so this wait gets it taken before the tap.
    co_await NextFrame();
    if (auto point = ClickPoint(button)) co_await finger.Tap(*point);
}

Routine Player::Handle(Armed armed, std::optional<Hint> hint) {
    Vec2 grip = hint ? hint->from : *PointOn(*armed.area, [&](Vec2 point) { return Takes(armed, point); });
    Vec2 size = armed.area->bounds().size();
    std::string path = armed.area->object().path();
    if (std::min(size.x, size.y) < smallestTarget)
        Complain(
            fmt::format("{} is only {:.0f} x {:.0f} pixels", path, size.x * pixelsPerUnit, size.y * pixelsPerUnit));
    Attempt((armed.drag ? "drag " : "touch ") + path, grip);
    WantShot((armed.drag ? "drag-" : "touch-") + armed.area->name());

    // This is decided before drags, so a thing that is both held and dragged is held.
    if (WantsHolding(armed)) co_return co_await Hold(armed, grip);
    // Without a hint both ends are the grip, and the swipe becomes a tap.
    if (!armed.drag) co_return co_await finger.Swipe(grip, hint ? hint->to : grip);
    co_await (Errs(0.45f) ? Fumble(armed.drag, grip) : Carry(armed.drag, grip, hint));
}

Routine Player::Hold(Armed armed, Vec2 grip) {
    co_await finger.Press(grip);
    for (int frame = 0, frames = Errs(0.5f) ? random.Range(1, 150) : longestCarryFrames; frame < frames; ++frame) {
        // The game ends the hold by removing or disabling the collider; the count is only a limit,
        // 1200 frames for the tidy player.
        if (!armed.area || !armed.area->activeAndEnabled()) break;
        if (frame == 2 * reactionFrames) WantShot("holding");
        co_await NextFrame();
    }
    co_await finger.Lift();
}

Routine Player::Carry(Ref<SpriteDrag> drag, Vec2 grip, std::optional<Hint> hint) {
    // The targets as they were at the start. Once the game changes them, onTheWay turns false and
    // Steer takes over with the new ones.
    ColliderList targets = TargetsOf(*drag);
    auto onTheWay = [&] {
        return drag && IsArmed(*drag) && drag->isDragging() && TargetsOf(*drag) == targets &&
               std::ranges::none_of(targets, [&](const Ref<Collider>& target) { return IsProbeOn(*drag, target); });
    };
    co_await finger.Press(grip);

    if (targets.empty()) {  // A thing to play with: move it as shown, or at least about.
        // Without a hint that moves, it goes one unit outwards and half a unit up: from (-2, 1) to
        // (-3, 1.5).
        Vec2 far = hint && hint->to != hint->from ? hint->to : grip + Vec2(grip.x > 0 ? 1 : -1, 0.5f);
        co_await finger.Slide(far, Finger::usualSpeed / 2);
        co_await Frames(reactionFrames);
        WantShot("holding");
        co_await Frames(reactionFrames);
    } else {
        // Doing exactly what the hand shows must be enough.
        for (int frames = 0; hint && onTheWay(); ++frames) {
            co_await finger.Nudge(hint->to);
            // The hand's path gets its own travelling time and 60 frames more: a hint 3 units long
            // has about 85 frames to bring the probe onto a target.
            if (frames < 2 * reactionFrames + glm::distance(hint->from, hint->to) / Finger::usualSpeed) continue;
            Complain(fmt::format("the hint does not lead {} to its target", drag->object().path()));
            break;
        }
        co_await Steer(drag, longestCarryFrames);
    }
    co_await finger.Lift();
}

// Holds the tool's probe on its first target, rubbing in small circles, for as long as the game wants it anywhere.
Routine Player::Steer(Ref<SpriteDrag> drag, int frames) {
    // Only six unwanted frames in a row end it, so a target that lapses for a moment does not make
    // the player let go.
    for (int frame = 0, unwanted = 0; frame < frames && unwanted < glanceFrames; ++frame) {
        ColliderList targets = drag && IsArmed(*drag) && drag->isDragging() ? TargetsOf(*drag) : ColliderList();
        if (targets.empty()) {
            ++unwanted;
            co_await NextFrame();
            continue;
        }
        unwanted = 0;
        // At frames 50, 170, 290 and so on.
        if (frame % 120 == 50) WantShot("rubbing");
        Vec2 spot = PointOn(*targets[0], [](Vec2) { return true; }).value_or(targets[0]->position());
        // The circle has a radius of 0.15 and turns 15 degrees a frame, 24 frames a round. The
        // error is measured from the probe, not the finger, so the offset between them need not be
        // known.
        Vec2 error = spot + Rotated({0.15f, 0}, static_cast<float>(frame) * 15) - Vec2(drag->probePosition());
        // Moving by part of the error settles without overshooting much, and Nudge still caps the
        // step: an error of 1 asks for 0.4 but moves 0.12, while 0.2 moves 0.08.
        co_await finger.Nudge(finger.point() + error * 0.4f);
    }
}

Routine Player::Imitate(Hint hint) {
    Attempt("follow the hint", hint.from);
    WantShot("hint");
    if (hint.from == hint.to) {  // Poking a toy twice in one spot would be no fun.
        // Attempt has just updated the count, so the first poke at a learnt toy is exact and
        // repeats land 0.8 units away in a random direction.
        Vec2 stray = learnt && attempts > 0 ? Rotated({0.8f, 0}, random.Range(0.0f, 360.0f)) : Vec2(0);
        co_await finger.Tap(hint.from + stray);
        co_await Frames(reactionFrames / 2);
        co_return WantShot("poked");
    }

    co_await finger.Press(hint.from);
    co_await Frames(glanceFrames);
    // The clumsy player sometimes stops at some point in the first half of the pull.
    co_await finger.Slide(Lerp(hint.from, hint.to, Errs(0.4f) ? random.Range(0.0f, 0.5f) : 1), Finger::usualSpeed / 2);
    WantShot("pulling");
    co_await Frames(glanceFrames);
    co_await (Errs(0.1f) ? finger.LookAway() : finger.Lift());
    co_await Frames(reactionFrames / 2);
    WantShot("let-go");
}

Vec2 Player::SomewhereInPlay() {
    return ToWorld(world, world.screenSize() * Vec2(random.Value(), random.Value()));
}

// Taps and grabs at whatever is there, in season or out; but keeps off the buttons, which would end the errand.
Routine Player::Fidget() {
    auto props = world.root().GetAllInChildren<Collider>();
    Vec2 point = props.empty() || random.Chance(0.3f) ? SomewhereInPlay()
                                                      : Vec2(props[random.Next() % props.size()]->position());
    // The position of a prop may be off the screen or under the interface, where a touch would not
    // reach it.
    if (!IsReachable(world, point)) co_return;
    co_await finger.Swipe(point, random.Chance(0.5f) ? point : SomewhereInPlay(), 3 * Finger::usualSpeed);
}

Routine Player::Fumble(Ref<SpriteDrag> drag, Vec2 grip) {
    // The drag is given up at a random stage, by lifting or by losing focus, perhaps far from any
    // target.
    co_await finger.Press(grip);
    if (random.Chance(0.6f)) co_await Steer(drag, random.Range(1, 70));
    if (random.Chance(0.5f)) co_await finger.Slide(SomewhereInPlay(), 2 * Finger::usualSpeed);
    co_await (random.Chance(0.3f) ? finger.LookAway() : finger.Lift());
}

void Player::Attempt(const std::string& what, Vec2 where) {
    std::string attempt = fmt::format("{} at {:.1f} {:.1f}", what, where.x, where.y);
    // Attempts are compared as text, with places rounded to a tenth. The first counts 0, so the
    // 41st in a row reaches 40 and gives up.
    attempts = attempt == std::exchange(lastAttempt, attempt) ? attempts + 1 : 0;
    if (attempts < mostAttempts) return;
    world.log().Warning("pilot: tried {} times to {}", attempts, attempt);
    stuck = true;
}

void Player::Complain(const std::string& complaint) {
    // Each complaint is made once per player. It is logged as a warning, so a single one makes the
    // whole run count as failed.
    if (options.style == Style::Tidy && options.inspects && complaints.insert(complaint).second)
        world.log().Warning("pilot: {}", complaint);
}

void Player::WantShot(std::string_view name) {
    if (!options.shots.empty() && world.frame() >= options.firstShot && world.frame() <= options.lastShot)
        wantedShot = name;
}

}  // namespace quillabo::pilot
