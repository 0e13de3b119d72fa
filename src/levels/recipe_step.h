// The base of a recipe's steps: the verbs in which their sub-steps are written.
//
// A verb that gives a Routine does nothing until it is awaited. One that gives a Tween starts at once: await it, or
// go on while it runs. Wherever an object is wanted, any component on it will do. Distances are world units.
#pragma once

#include "core/bone2d/armature.h"
#include "core/util/display_objects.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "interaction/touch/sprite_drag_hover_listener.h"
#include "levels/gaming.h"

namespace quillabo {

class BaseGameUIController;
class LevelPageManager;
class SkeletonAnimation;

/// A place and a tilt in the parent's space.
struct WorkPose {
    Vec2 at{0};
    float angle = 0;
};

/// The way of the hinting hand, as offsets from what it points at.
struct Sweep {
    Vec2 from{0}, to{0};
    float seconds = 2;
};

struct LidOptions {
    /// The prompt before the tap, if any.
    std::string voice{};
    std::string sound = "openLid";
    /// How far a loose lid lifts before it slides out.
    float rise = 0.5f;
};

struct PourOptions {
    /// The recipe's usual time unless given.
    std::optional<float> seconds{};
    /// The slot's picture grows from nothing as it fades in.
    bool grow = false;
};

struct RubOptions {
    bool autoBack = true;
    bool showHand = true;
};

struct JumpOptions {
    float seconds = 0.5f;
    float power = 1;
    /// The size on landing, if it is to change.
    std::optional<float> scale{};
    /// Degrees that it turns in the air.
    float spin = 0;
};

class RecipeStep : public Component {
public:
    static void Describe(Description& d);

    /// The rig whose slots the ingredients fill, in a step that has one.
    Ref<Armature> slime;
    /// The parent for a tool that is lifted out of its holder.
    Ref<Object> tools;

    virtual Routine GameFlow() = 0;

protected:
    using Listener = SpriteDragHoverListener;
    using Props = std::vector<Ref<Object>>;
    enum class Tools { AsPlaced, Hidden };

    static constexpr float slideTime = 0.6f, punchTime = 0.7f;

    /// Makes every SpriteDrag below the step a tool that waits to be armed. The first thing that a flow does.
    void InitTools(Tools start);

    Gaming& gaming() const;
    LevelPageManager& page() const;
    BaseGameUIController& overlay() const;
    float pourTime() const { return gaming().commonPourDuration; }
    float rubRate() const { return gaming().HoverFadeSpeed; }

    // ---- Sound. Voices, sounds and loops are keys of the level's table; an effect is a path.

    void Voice(std::string_view key, float delay = 0) { Sound(key, delay); }
    void Sound(std::string_view key, float delay = 0);
    void Effect(std::string_view path, float delay = 0);
    /// A voice that is heard to its end; with the sound off there is no wait.
    Routine Say(std::string key);
    void LoopOn(std::string_view key);
    void LoopOff(std::string_view key);

    // ---- Rewards

    void Award();
    void LongAward(int index);
    /// With `newParticle` it leaves a sparkle that is still running where it is.
    void Sparkle(Ref<Object> at, bool newParticle = false);
    void Sparkle(Vec3 at, bool newParticle = false);
    void BigStar();

    // ---- Motion

    static Tween SlideIn(Ref<Object> prop, float seconds = slideTime);
    static Tween SlideOut(Ref<Object> prop, float seconds = slideTime);
    static Tween DropIn(Ref<Object> prop, float seconds = slideTime);
    static Tween LeaveUpward(Ref<Object> prop, float seconds = slideTime);
    static Tween Punch(Ref<Object> prop, float seconds = punchTime, float amount = 0.1f);
    /// Two hops on the spot.
    static Tween Hop(Ref<Object> prop);
    // In the parent's space. Each moves only the axes that it names.
    static Tween Rise(Ref<Object> prop, float by, float seconds);
    static Tween MoveBy(Ref<Object> prop, Vec2 by, float seconds);
    static Tween MoveTo(Ref<Object> prop, Vec2 at, float seconds);
    /// In the world, to the x and y of `place`. The prop keeps its depth.
    static Tween MoveOnto(Ref<Object> prop, Ref<Object> place, float seconds);
    static Tween JumpOnto(Ref<Object> prop, Ref<Object> place, JumpOptions jump = {});
    static Tween Pose(Ref<Object> tool, WorkPose pose, float seconds);
    Tween Pose(Ref<Object> tool, WorkPose pose) const;
    static Tween Upright(Ref<Object> tool, float seconds);
    /// Sets the scale to nothing, shows it and lets it grow to 1.
    static Tween Grow(Ref<Object> prop, float seconds);
    /// Shows frames 0 and 1 in turn, a tenth of a second each: a thread that is being turned.
    static Routine Twist(Ref<DisplayObjects> frames, int firstFrame, int flips);
    /// One stroke's worth of the swelling and shrinking of slime that is being worked.
    static void Wobble(Ref<Slot> slot, int stroke);
    /// Waits until a tool that is gliding back has arrived.
    static Routine AtHome(Ref<SpriteDrag> tool);
    /// Plays an animation once.
    static Routine Act(Ref<SkeletonAnimation> skeleton, std::string animation);

    // ---- The slime's slots, and sprites

    /// These throw, naming the slot, if it is missing. The second gives "6powder_2" for "6powder_" and 2.
    Ref<Slot> GetSlot(std::string_view name) const;
    Ref<Slot> GetSlot(std::string_view prefix, int number) const;
    /// The slot of a piece: its place among its siblings, counted from 1.
    Ref<Slot> SlotFor(std::string_view prefix, Ref<Object> piece) const;
    static Ref<Collider> TargetOf(Ref<Object> slot);
    /// The targets of the slots numbered 1 to `count`.
    ColliderList TargetsOf(std::string_view prefix, int count) const;
    static Tween Fade(Ref<Slot> slot, float alpha, float seconds);
    static Tween Fade(Ref<SpriteRenderer> sprite, float alpha, float seconds);
    /// Fades the contents of a tool out as they pour from its mouth, lowering their level as they go.
    static Tween Drain(Ref<SpriteRenderer> contents, float seconds);
    static void Reveal(Ref<Slot> slot) { slot->color = Color::white; }

    // ---- Hints

    void Hint(Vec3 from, Vec3 to, float seconds = 2) { gaming().ShowHandTip(from, to, seconds); }
    void Hint(Ref<Object> from, Ref<Object> to, float seconds = 2) { Hint(from->position(), to->position(), seconds); }
    void Hint(Ref<Object> around, Sweep sweep);
    void HideHint() { gaming().HideHandTip(); }
    void MarkerOn(Ref<Object> at) { gaming().ShowCircleIndicator(at); }
    void MarkerOff() { gaming().HideCircleIndicator(); }

    // ---- What the child does. Only a press is needed for a tap or a swipe; they differ in the size of the area.

    Routine Tap(Ref<Object> prop) { return gaming().WaitHiddenTouch(prop, {}, true); }
    Routine TapUnhinted(Ref<Object> prop) { return gaming().WaitHiddenTouch(prop, {}, false); }
    /// With a sweeping hand in place of the tapping one.
    Routine Tap(Ref<Object> prop, Sweep hint);
    Routine Swipe(Ref<Object> prop, Sweep hint);

    /// Prompt, tap and sound.
    Routine TapLid(Ref<Object> lid, LidOptions options);
    /// Prompt, tap, sound; the lid lifts and slides out.
    Routine OpenLid(Ref<Object> lid, LidOptions options = {});
    /// The same for a hinged lid, which changes to its frame 1 and stays.
    Routine FlipLid(Ref<DisplayObjects> lid, LidOptions options = {});
    static Routine LiftOff(Ref<Object> lid, float rise = 0.5f);

    /// Ends with the tool frozen where it entered the target.
    static Routine DragOnto(Ref<Object> tool, Ref<Object> target);
    /// With the marker on the target meanwhile.
    Routine DragOntoMarker(Ref<Object> tool, Ref<Object> target);
    /// Runs a routine for each prop, side by side, and waits for them all. `routineFor` is no coroutine itself.
    Routine Together(Props props, std::function<Routine(Ref<Object>)> routineFor);
    /// `DragOnto` for one of several pieces on offer: it shows no hint of its own, and hides the step's on arrival.
    Routine Receive(Ref<Object> piece, Ref<Object> target);
    /// Lets the child drag the tool, with `target` among its targets, and waits for nothing: for sub-steps that offer
    /// several tools at once and listen to them themselves.
    static Ref<Listener> Arm(Ref<Object> tool, Ref<Object> target);
    static void Disarm(Ref<Object> tool);

    /// Until the slot is full, with progress and a sparkle. `speed` multiplies the rub rate.
    Routine Rub(Ref<Object> tool, Ref<Slot> slot, float speed = 1);
    Routine Rub(Ref<Object> tool, ColliderList targets, float speed = 1);
    /// Calls `stroke` in every frame that the tool is over the target, until it returns true. The target survives.
    /// As long as the rub is awaited, `stroke` may use the routine's locals by reference.
    static Routine RubUntil(Ref<Object> tool, Ref<Object> target, std::function<bool()> stroke,
                            RubOptions options = {});

    // ---- A tool at work: the looped sound and the particles of its SpriteDragEffect

    static void WorkOn(Ref<Object> tool);
    static void WorkOff(Ref<Object> tool);
    static void WorkSoundOnce(Ref<Object> tool);
    /// Works for as long as the tween runs.
    static Routine WorkDuring(Ref<Object> tool, Tween tween);
    /// Works while the slot fades in and the tool's child "pour", if it has one, drains.
    Routine Pour(Ref<Object> tool, Ref<Slot> slot, PourOptions options = {});

    // ---- The progress bar. Its key is by custom the name of the tool.

    void ShowProgress(const std::string& key);
    void SetProgress(const std::string& key, float progress);
    void HideProgress();

    // ---- Between stages

    /// Covers the screen, calls `onCover` and uncovers it.
    Routine CrossFade(std::function<void()> onCover);
    Routine NextStep();
    void Advert();
    Routine NextStepAndAdvert();
    /// The end of a recipe's last flow: counts the recipe, and waits for the next-step button.
    Routine FinishRecipe();

private:
    mutable Ref<Gaming> _gaming;
};

}  // namespace quillabo
