/*
 * Runs a jigsaw whose pieces break apart and are dragged back to their slots. OnShow runs Crack,
 * which scatters the pieces and then allows dragging. OnPartHover takes a piece out of the child's
 * hand and flies it into its slot, and Settle counts it when it has landed. The last one runs
 * Complete, which can reveal the finished picture, closes the popup and has the result reported.
 */
#include "shell/popups/jigsaw_second_pop_controller.h"

#include <cctype>

#include "core/audio/audio_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "interaction/canvasdrag/canvas_drag.h"
#include "shell/loading/block_layer.h"
#include "shell/tools/collision_trigger_tool.h"

namespace quillabo {
namespace {

constexpr float beat = 0.3f, scatterTime = 2, hintTime = 2;
constexpr float snapTime = 0.5f, swell = 1.2f, swellTime = 0.4f, spinDelay = 1, spinTime = 1.5f;
constexpr Vec3 twoTurns{0, 0, 720};
constexpr float lightTime = 0.2f, lightOffDelay = 0.4f;
constexpr float revealTime = 1, admireTime = 1.5f;

/// Through the whole angle, not the short way.
Tween Spin(Ref<Object> part, Vec3 angles, float duration) {
    // A piece at 90 degrees bound for a slot at 30 plus two turns, which is 750, is turned by 660
    // degrees.
    return tween::LocalRotate(part, angles - part->localEulerAngles(), duration).Relative();
}

// Names are compared character by character, so "part10" comes before "part2".
bool InAlphabeticalOrder(const Ref<Object>& a, const Ref<Object>& b) {
    // The letter is unsigned because std::tolower is undefined for the negative values a plain
    // char can have.
    auto folded = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::lexicographical_compare(a->name, b->name, {}, folded, folded);
}

}  // namespace

QUILLABO_COMPONENT(JigsawSecondPopController);

void JigsawSecondPopController::Describe(Description& d) {
    using Self = JigsawSecondPopController;
    BasePopUp::Describe(d);
    d.Field("topPartsPoints", &Self::topPartsPoints);
    d.Field("topParts", &Self::topParts);
    d.Field("bottomPartsPoints", &Self::bottomPartsPoints);
    d.Field("maskLight", &Self::maskLight);
    d.Field("maskLights", &Self::maskLights);
    d.Field("handTip", &Self::handTip);
    d.Field("currentText", &Self::currentText);
    d.Field("totalText", &Self::totalText);
    d.Field("doneImage", &Self::doneImage);
    d.Field("doneParticle", &Self::doneParticle);
    d.Field("crackSoundName", &Self::crackSoundName);
    d.Field("placeSoundName", &Self::placeSoundName);
    d.Field("finishShowDoneImage", &Self::finishShowDoneImage);
    d.Field("jigsawFinishedEvent", &Self::jigsawFinishedEvent);
    d.Method("OnPartHover", &Self::OnPartHover);
    d.Method("ShowLight", &Self::ShowLight);
    d.Method("HideLight", &Self::HideLight);
}

// ---- Opening

void JigsawSecondPopController::OnStart() {
    BasePopUp::OnStart();
    // Settle waits for this same number, so each place needs a piece.
    totalText->setText(std::to_string(bottomPartsPoints->childCount()));
    // Crack moves the pieces itself; a drag in the meantime would work against its tweens.
    AllowDrags(false);
}

void JigsawSecondPopController::OnShow() {
    BasePopUp::OnShow();
    Run(Crack());
}

Routine JigsawSecondPopController::Crack() {
    co_await Seconds(beat);
    AudioManager::Instance(world()).PlaySoundEffect(crackSoundName);
    // Taken while the pieces are all still in topParts. Later one may hang under another parent,
    // and Sort needs the full list.
    m_Childs = topParts->ChildList();
    for (const Ref<Object>& part : m_Childs) {
        // Pieces and places are paired by name, so each piece needs a namesake here. Local values
        // are carried over, which fits only if both parents have the same frame.
        Ref<Object> place = bottomPartsPoints->Find(part->name);
        tween::LocalMove(part, place->localPosition(), scatterTime).SetEase(Ease::InOutQuart);
        tween::Scale(part, place->localScale(), scatterTime);
        Spin(part, place->localEulerAngles(), scatterTime);
    }
    co_await Seconds(scatterTime);
    AllowDrags(true);

    co_await Seconds(beat);
    if (!handTip) co_return;
    handTip->setPosition(bottomPartsPoints->Child(0)->position());
    handTip->SetActive(true);
    tween::Move(handTip, topPartsPoints->Child(0)->position(), hintTime).SetLoops(-1);
}

void JigsawSecondPopController::AllowDrags(bool allowed) {
    // OnPartHover destroys the CanvasDrag of a placed piece, so this is meant for the time before
    // the first one is placed.
    for (Object& part : topParts->children()) part.Require<CanvasDrag>()->setEnabled(allowed);
}

// ---- Placing

void JigsawSecondPopController::OnPartHover(Ref<CollisionTriggerTool> tool) {
    Ref<Object> part = tool;
    Ref<Collider> slot = tool->currentCollider();
    // Let go at once: a release later in this frame would send the piece home.
    tool->drager()->setEnabled(false);
    // Ends a tween that still moves the piece, which would pull against the flight to the slot.
    tween::Kill(part);

    AudioManager::Instance(world()).PlaySoundEffect("UI/Click");
    // The flight lasts until 0.5 s and the swelling from 0.5 to 0.9 s; shrinking and spinning run
    // together from 1 to 2.5 s. The two scale tweens therefore never overlap.
    tween::Move(part, slot->position(), snapTime);
    tween::Scale(part, swell, swellTime).SetDelay(snapTime);
    tween::Scale(part, 1, spinTime).SetEase(Ease::InBack).SetDelay(spinDelay);
    Spin(part, slot->object().localEulerAngles() + twoTurns, spinTime)
        .SetEase(Ease::InOutQuart)
        .SetDelay(spinDelay)
        .OnComplete(this, [this, part] { Settle(part); });
    HideLight();

    // Without its collider the slot cannot catch another piece, and without its tool the piece
    // cannot be placed twice, so m_Count stays right. The tool goes last because drager() is
    // reached through it.
    slot->DestroyComponent();
    tool->drager()->DestroyComponent();
    tool->DestroyComponent();
}

void JigsawSecondPopController::Settle(Ref<Object> part) {
    part->SetParent(topParts);
    Sort();
    if (!placeSoundName.empty()) AudioManager::Instance(world()).PlaySoundEffect(placeSoundName);
    SparkleAt(part);
    currentText->setText(std::to_string(++m_Count));
    if (m_Count == bottomPartsPoints->childCount()) Run(Complete());
}

void JigsawSecondPopController::Sort() {
    std::ranges::sort(m_Childs, InAlphabeticalOrder);
    // Goes upwards so that, once all pieces are back, each call leaves those already set at 0 to i
    // - 1 alone. Pieces under another parent are passed over.
    for (int i = 0; i < std::ssize(m_Childs); ++i)
        if (m_Childs[i]->parent() == topParts) m_Childs[i]->setSiblingIndex(i);
}

void JigsawSecondPopController::HideLight() {
    FadeLights(0, lightOffDelay);
}

void JigsawSecondPopController::FadeLights(float alpha, float delay) {
    auto fade = [=](Ref<Image> light) {
        // Drops a fade still waiting out its delay, so that an earlier HideLight cannot darken the
        // lights after a newer call.
        tween::Kill(light);
        tween::Fade(light, alpha, lightTime).SetDelay(delay);
    };
    if (maskLight) fade(maskLight);
    std::ranges::for_each(maskLights, fade);
}

void JigsawSecondPopController::SparkleAt(Ref<Object> place) {
    doneParticle->object().setPosition(place->position());
    doneParticle->Play();
    AudioManager::Instance(world()).PlaySoundEffect("UI/shiny");
}

// ---- Finishing

Routine JigsawSecondPopController::Complete() {
    // Blocks input while the picture is admired. It is removed before Close, because CloseAnim
    // shows and removes the layer itself.
    BlockLayer::Show(world());
    if (finishShowDoneImage) {
        for (Object& part : topParts->children()) tween::Fade(part.Require<Image>(), 0, beat);
        tween::Fade(doneImage, 1, revealTime);
    }
    // Raised as the reveal begins, whereas OnFinished waits until the popup has closed.
    jigsawFinishedEvent.Raise();
    co_await Seconds(revealTime);
    SparkleAt(doneImage);
    co_await Seconds(admireTime);
    BlockLayer::Remove(world());
    // Added only now, so a jigsaw that is closed unfinished reports nothing.
    onCloseEvent.Add(this, &JigsawSecondPopController::Report);
    Close();
}

void JigsawSecondPopController::Report() {
    OnFinished.Raise();
    const std::string& name = object().name;
    // "JigsawPopup" gives "Jigsaw", and so OnJigsawDone. Without "Popup" in it, find returns npos
    // and the whole name is used.
    ReportDone(name.substr(0, name.find("Popup")));
}

}  // namespace quillabo
