// Turns the overlay's icons and tools into messages for the game view.
#include "shell/hud/base_game_ui_controller.h"
#include "shell/hud/base_game_view_controller.h"
#include "shell/pages/game_page_manager.h"
#include "shell/tools/collision_trigger_tool.h"
#include "shell/widgets/second_scroll_view.h"
#include "shell/widgets/tool_icon_button.h"

namespace quillabo {
namespace {

/// Of the "Tool" that ends a tool's name.
constexpr size_t suffixLength = 4;

// Number 1 with "spoonTool" gives "OnTool1spoonHover". The last four letters go whatever they are,
// and a shorter name is cut to nothing.
std::string HoverMessage(int number, std::string_view toolName) {
    toolName.remove_suffix(std::min(toolName.size(), suffixLength));
    return fmt::format("OnTool{}{}Hover", number, toolName);
}

Ref<BaseGameViewController> GameView(World& world) {
    return GamePageManager::gamePageInstance(world)->baseGameViewController;
}

}  // namespace

void BaseGameUIController::SetupSecondIcon(Ref<Object> vg) {
    vg->SetActive(false);
    for (Ref<Object> icon : vg->ChildList()) {
        Event<>& click = icon->Require<ToolIconButton>()->onClickEvent;
        // Wiring a column twice must not send its message twice. This also drops listeners that
        // others have added.
        click.Clear();
        // The message is put together now, so renaming the column later does not change it.
        click.Add(this, [this, icon, message = "OnChange" + vg->name] {
            // The view is looked up at each click and not kept from the time of wiring.
            GameView(world())->object().SendMessage(message, icon);
            if (auto view = secondBar ? secondBar->GetInChildren<SecondScrollView>() : nullptr)
                view->CloseBtnAnimation();
        });
    }
}

void BaseGameUIController::SetUpAllCollisionTriggerTools(Ref<Object> p) {
    Ref<BaseGameViewController> view = GameView(world());
    tools = p->GetAllInChildren<BaseTool>(Among::All);
    int activeTools = 0;
    for (Ref<BaseTool> tool : tools) {
        // The dictionary is not emptied here, so a second call with the same tools throws as well.
        if (!view->allToolsDic.emplace(tool->name(), tool).second) throw Error("two tools are named {}", tool->name());
        // Counted before the message is made, so an active tool includes itself. An inactive one
        // shares the number of the active tool before it: active, inactive, active gives 1, 1, 2.
        if (tool->object().activeSelf()) ++activeTools;
        auto trigger = tool->Get<CollisionTriggerTool>();
        if (!trigger) continue;
        trigger->onHoverCollisionsEvt.Add(view, [view, trigger, message = HoverMessage(activeTools, tool->name())] {
            view->object().SendMessage(message, trigger, Receiver::Required);
        });
    }
}

}  // namespace quillabo
