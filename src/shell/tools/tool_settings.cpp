/*
 * Finds the tools and colliders of a scene and links them by name. ToolTargetSetting is driven by
 * two flags that Update polls: one fills the lists, the other reads them to give each named tool
 * its targets. The linking therefore needs lists filled by a check or through the fields. The
 * other classes here only describe their fields.
 */
#include "shell/tools/tool_settings.h"

#include "engine/scene/world.h"
#include "interaction/canvasdrag/canvas_drag.h"

namespace quillabo {

QUILLABO_COMPONENT(ToolTargetSetting);
QUILLABO_COMPONENT(ToolTargetGenerator);
QUILLABO_COMPONENT(ToolSoundSetting);

void ToolTargetSetting::Describe(Description& d) {
    d.Field("startCheck", &ToolTargetSetting::startCheck);
    d.Field("startSetupToolsTarget", &ToolTargetSetting::startSetupToolsTarget);
    d.Field("toolTargetNames", &ToolTargetSetting::toolTargetNames);
    d.Field("targets", &ToolTargetSetting::targets);
    d.Field("tools", &ToolTargetSetting::tools);
}

void ToolTargetSetting::Update() {
    // The flag is cleared as it is read, so one setting gives one check. With both flags up, the
    // check comes first and the setup works on fresh lists.
    if (std::exchange(startCheck, false)) StartCheck();
    if (startSetupToolsTarget) StartSetupToolTarget();
}

void ToolTargetSetting::StartCheck() {
    StartCheckTools();
    StartCheckTargets();
}

void ToolTargetSetting::StartCheckTools() {
    auto drags = world().root().GetAllInChildren<CanvasDrag>();
    tools.assign(drags.begin(), drags.end());
    // Names belong to tools by index. Five tools and no names give five empty entries; a list that
    // has entries is left as it is.
    if (toolTargetNames.empty()) toolTargetNames.resize(tools.size());
}

void ToolTargetSetting::StartCheckTargets() {
    auto colliders = world().root().GetAllInChildren<Collider>();
    targets.assign(colliders.begin(), colliders.end());
    for (Ref<Object> target : targets) {
        // Counts repeats, not finds: starting from an empty map, three targets of one name leave
        // 2, and the name is listed once.
        if (toolTarget.try_emplace(target->name, 0).second) {
            checkedToolTargetNames.push_back(target->name);
        } else {
            ++toolTarget[target->name];
        }
    }
}

void ToolTargetSetting::StartSetupToolTarget() {
    startSetupToolsTarget = false;
    for (size_t i = 0; i < std::min(tools.size(), toolTargetNames.size()); ++i) {
        Ref<CollisionTriggerTool> tool = tools[i] ? tools[i]->Get<CollisionTriggerTool>() : nullptr;
        // An empty name has to be skipped here, since find would match it in the name of every
        // target.
        if (tool && !toolTargetNames[i].empty()) Link(*tool, toolTargetNames[i]);
    }
    world().log().Info("Target设置完成!");
}

/// Through the tool's own methods, since it has started by now and no longer reads its fields.
void ToolTargetSetting::Link(CollisionTriggerTool& tool, std::string_view targetName) const {
    tool.ClearAllTargets();
    tool.draggingTips.clear();
    // A part of the name is enough: Hair would link both Hair01 and LongHair.
    for (Ref<Object> target : targets)
        if (target && target->name.find(targetName) != std::string::npos)
            tool.AddCollider(target->Get<Collider>(), target->TryFind("Arrow"));
    tool.startDragVoice = nullptr;
}

void ToolTargetGenerator::Describe(Description& d) {
    d.Field("targetTransform", &ToolTargetGenerator::targetTransform);
    d.Field("targetTemplate", &ToolTargetGenerator::targetTemplate);
    d.Field("targetNames", &ToolTargetGenerator::targetNames);
    d.Field("targetFind", &ToolTargetGenerator::targetFind);
    d.Field("lastTargetSetCache", &ToolTargetGenerator::lastTargetSetCache);
}

void ToolSoundSetting::ToolData::Describe(Description& d) {
    d.Field("toolName", &ToolData::toolName);
    d.Field("tool", &ToolData::tool);
    d.Field("pickVoClip", &ToolData::pickVoClip);
    d.Field("pickVoPath", &ToolData::pickVoPath);
    d.Field("dragingClip", &ToolData::dragingClip);
    d.Field("dragingSoundPath", &ToolData::dragingSoundPath);
    d.Field("startDragClip", &ToolData::startDragClip);
    d.Field("startDragSoundPath", &ToolData::startDragSoundPath);
}

void ToolSoundSetting::Describe(Description& d) {
    d.Field("searchParents", &ToolSoundSetting::searchParents);
    d.Field("toolPickClipPath", &ToolSoundSetting::toolPickClipPath);
    d.Field("tools", &ToolSoundSetting::tools);
    d.Field("toolDatas", &ToolSoundSetting::toolDatas);
}

}  // namespace quillabo
