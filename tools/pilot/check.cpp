#include "pilot/check.h"

#include "core/resources/csv.h"
#include "engine/assets/content.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/scenes.h"
#include "host/game.h"

namespace quillabo::pilot {
namespace {

class Checker {
public:
    /// Runs `check` in a new world for each XML or CSV file of a folder. It gets the name that the game knows it by.
    void Each(std::string_view folder, std::string_view ending, void (*check)(World&, const std::string&)) {
        for (const std::string& file : World().Get<Content>().List(folder, ending)) {
            auto note = [&](LogKind kind, std::string_view text) {
                if (kind == LogKind::Warning || kind == LogKind::Error)
                    problems.push_back(fmt::format("{}: {}", file, text));
            };
            World world({.logSink = note});
            std::string name = file.substr(folder.size() + 1, file.size() - folder.size() - 1 - ending.size());
            world.root().Guard([&] { check(world, name); });
        }
    }

    std::vector<std::string> problems;
};

bool IsGroup(World& world, const std::string& scene) {
    const Content& content = world.Get<Content>();
    std::string file = fmt::format("scenes/{}.xml", scene);
    return content.Exists(file) && LoadXml(content, file)->name == "Group";
}

void CheckScene(World& world, const std::string& name) {
    // Groups, and files in folders, are parts of scenes, and are checked with them.
    bool included = name.find('/') != name.npos || IsGroup(world, name);
    if (!included) StartGame(world, {.scene = name});
}

// Only a look at the roots of all templates, read past the content's reports: each has a check of its own.
bool IsBuiltUpon(const Content& content, const std::string& name) {
    return std::ranges::any_of(content.List("templates", ".xml"), [&](const std::string& file) {
        return ParseXml(ReadFile(content.Locate(file)), file).Text("template", "") == name;
    });
}

void CheckTemplate(World& world, const std::string& name) {
    if (IsBuiltUpon(world.Get<Content>(), name)) return;  // It may leave something to those, and is checked with them.
    auto shelf = world.Create("shelf");
    shelf->SetActive(false);  // A template may need its scene in order to wake.
    Instantiate(world, name, shelf);
}

/// Puts one element on an object of its own, through a template that exists only in memory.
void CheckOnObject(World& world, const std::string& element) {
    world.Get<Content>().Supply("templates/Checked.xml", fmt::format(R"(<Object active="false">{}</Object>)", element));
    Instantiate(world, "Checked");
}

void CheckRig(World& world, const std::string& name) {
    bool whole = LoadXml(world.Get<Content>(), fmt::format("rigs/{}.xml", name))->name == "Rig";
    if (whole) CheckOnObject(world, fmt::format(R"(<Rig file="{}"/>)", name));
}

void CheckSkeleton(World& world, const std::string& name) {
    bool whole = LoadXml(world.Get<Content>(), fmt::format("skeletons/{}.xml", name))->name == "Skeleton";
    if (whole) CheckOnObject(world, fmt::format(R"(<SkeletonAnimation file="{}"/>)", name));
}

void CheckSoundTable(World& world, const std::string& group) {
    std::string file = fmt::format("tables/{}_sounds.csv", group);
    for (const CSV::Row& row : CSV::Records(world.Get<Content>().Read(file), 2, file, world.log()))
        if (!row[1].empty() && !AudioClip::Load(world, row[1])) world.log().Error("{} has no clip {}", row[0], row[1]);
}

}  // namespace

std::vector<std::string> CheckContent() {
    Checker checker;
    checker.Each("scenes", ".xml", CheckScene);
    checker.Each("samples", ".xml", CheckScene);
    checker.Each("templates", ".xml", CheckTemplate);
    checker.Each("rigs", ".xml", CheckRig);
    checker.Each("skeletons", ".xml", CheckSkeleton);
    checker.Each("tables", "_sounds.csv", CheckSoundTable);
    return checker.problems;
}

}  // namespace quillabo::pilot
