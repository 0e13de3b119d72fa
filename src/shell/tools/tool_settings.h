// Aids for whoever builds a scene with collision tools. Each names its object after itself when it starts.
#pragma once

#include <map>

#include "shell/tools/collision_trigger_tool.h"

namespace quillabo {

/// Lists the scene's tools and colliders, and links them by name. Each flag asks for its step in the next frame.
class ToolTargetSetting : public Component {
public:
    static void Describe(Description& d);

    bool startCheck = false, startSetupToolsTarget = false;
    /// For each of `tools`, a part of its targets' names. A tool with an empty one, or none, is left alone.
    std::vector<std::string> toolTargetNames;

    // What the scans have found, in the order of the hierarchy.
    std::vector<Ref<Object>> targets, tools;
    std::vector<std::string> checkedToolTargetNames;
    /// How often a collider's name was met again, over all scans.
    std::map<std::string, int> toolTarget;

    void StartCheck();
    void StartCheckTools();
    void StartCheckTargets();
    void StartSetupToolTarget();

private:
    void Start() override { object().name = "[ToolTargetSetting]"; }
    void Update() override;
    void Link(CollisionTriggerTool& tool, std::string_view targetName) const;
};

/// Only keeps notes.
class ToolTargetGenerator : public Component {
public:
    static void Describe(Description& d);

    Ref<Object> targetTransform, targetTemplate;
    std::vector<std::string> targetNames;
    std::vector<Ref<Object>> targetFind, lastTargetSetCache;

private:
    void Start() override { object().name = "[ToolTargetGenerator]"; }
};

/// Only keeps notes.
class ToolSoundSetting : public Component {
public:
    struct ToolData {
        static void Describe(Description& d);

        std::string toolName;
        Ref<CollisionTriggerTool> tool;
        BaseTool::Clip pickVoClip, dragingClip, startDragClip;
        std::string pickVoPath, dragingSoundPath, startDragSoundPath;
    };

    static void Describe(Description& d);

    std::vector<Ref<Object>> searchParents;
    std::string toolPickClipPath = "UI/tools_picked";
    std::vector<Ref<CollisionTriggerTool>> tools;
    std::vector<ToolData> toolDatas;

private:
    void Start() override { object().name = "[ToolSoundSetting]"; }
};

}  // namespace quillabo
