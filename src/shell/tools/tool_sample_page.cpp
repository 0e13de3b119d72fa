// The script of the sample scene TrayTools: what its tools' events cannot do by being bound to each other.
#include "core/audio/audio_manager.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite_renderer.h"
#include "shell/pages/game_page_manager.h"
#include "shell/tools/common_tool_logic_manager.h"
#include "shell/tools/scribble_tool.h"
#include "shell/tools/tool_progress.h"
#include "shell/tools/tweezer_logic.h"
#include "shell/tools/tweezer_plate.h"
#include "shell/tools/ui_tool_complete_check.h"

namespace quillabo {

// Joins three tools to shared logic, sounds and rewards by subscribing to their events in Init.
// Hover collisions of the spatula and applicator go to CommonToolLogicManager, which is given
// Finish to call back. The tweezers are handled here: PickPearl puts a pearl's sprite on the tip,
// DropPearl hands it from the tip to the plate, and that sprite is the state the two share. The
// tweezers finish once no targets are left.
class ToolSamplePage : public GamePageManager {
public:
    static void Describe(Description& d) {
        GamePageManager::Describe(d);
        d.Field("spatula", &ToolSamplePage::spatula);
        d.Field("applicator", &ToolSamplePage::applicator);
        d.Field("tweezers", &ToolSamplePage::tweezers);
        d.Field("plate", &ToolSamplePage::plate);
        d.Method("Cheer", &ToolSamplePage::Cheer);
        d.Method("PutPenAway", &ToolSamplePage::PutPenAway);
    }

private:
    static constexpr float workPerMove = 0.04f;

    void Init() override {
        // The handlers capture the manager itself through this reference, not the local name, so
        // they can run after Init has returned.
        auto& logic = CommonToolLogicManager::Instance(world());
        spatula->onHoverCollisionsEvt.Add(
            this, [this, &logic] { logic.HandleHookTool(spatula, [this] { Finish(spatula); }, workPerMove); });
        applicator->onHoverCollisionsEvt.Add(this, [this, &logic] {
            logic.HandleDisplaySlot(applicator, [this] { Finish(applicator); }, workPerMove, true);
        });
        applicator->onToolEnd.Add(this, [this] { HideToolProgress(world()); });
        tweezers->onToolStart.Add(this, [this] { plate->Show(); });
        tweezers->onHoverCollisionsEvt.Add(this, &ToolSamplePage::PickPearl);
        tweezers->onToolEnd.Add(this, &ToolSamplePage::DropPearl);
    }

    void PickPearl() {
        AudioManager::Instance(world()).PlaySoundEffect("fx/pluck");
        // The collider leads to the sprite, so this must come before the next line removes it.
        tweezers->Require<TweezerLogic>()->AddItem(tweezers->currentCollider()->Require<SpriteRenderer>());
        tweezers->RemoveCurrentCollider();
    }

    void DropPearl() {
        auto tip = tweezers->Require<TweezerLogic>();
        // No sprite at the tip means that nothing is held, so letting go is silent.
        if (!tip->tweezerItemImage->sprite()) return;
        AudioManager::Instance(world()).PlaySoundEffect("fx/clink");
        plate->AddImageToPlate(tip->tweezerItemImage);
        tip->ClearItem();
        // Counted at the drop, not at the pick, so the last pearl completes the tool only once it
        // has gone to the plate.
        if (tweezers->targetColliderCount() > 0) return;
        Finish(tweezers);
        After(1.5f, [this] { plate->Hide(); });
    }

    void Finish(Ref<Object> tool) {
        tool->Require<UIToolCompleteCheck>()->SetComplete();
        PlayRandomAwardSoundImmediately();
    }

    void Cheer() {
        PlaySmallParticleAt(world().Find("slime"));
        PlayRandomAwardSoundImmediately();
    }

    void PutPenAway() { ScribbleTool::DisableCurrentScribbleTool(world()); }

    Ref<CollisionTriggerTool> spatula, applicator, tweezers;
    Ref<TweezerPlate> plate;
};

QUILLABO_COMPONENT(ToolSamplePage);

}  // namespace quillabo
