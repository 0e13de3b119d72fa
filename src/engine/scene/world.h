// One running game: every object, the clock, the random generator, and every service and singleton. Nothing is
// process-wide, so each test starts from a new world.
#pragma once

#include <filesystem>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/component.h"
#include "engine/scene/system.h"

namespace quillabo {

struct XmlNode;

struct WorldOptions {
    /// Holds content/ and what the build made of it: atlases/ and streaming/.
    std::filesystem::path shareFolder;
    /// Where preferences and pictures are written. Empty: nothing is stored.
    std::filesystem::path dataFolder;
    glm::ivec2 screenSize{768, 1136};
    uint64_t seed = 1;
    /// Wait for worker threads instead of polling them, so that frame counts never depend on the machine.
    bool waitForLoads = true;
    Log::Sink logSink;
};

class World {
public:
    static constexpr float frameTime = 1.0f / 60, fixedDeltaTime = 1.0f / 50;

    explicit World(WorldOptions options = {});
    ~World();

    /// Advances by one frame.
    void Step(bool draw = false);

    const WorldOptions& options() const { return m_options; }
    Vec2 screenSize() const { return m_options.screenSize; }
    const Log& log() const { return m_log; }
    /// For what decides the course of the game. What is only for show keeps a generator of its own.
    Random& random() { return m_random; }

    // ---- Clock

    float timeScale = 1;
    int64_t frame() const { return m_frame; }
    /// Game time, which stands still while the time scale is 0.
    double time() const { return m_time; }
    float deltaTime() const { return m_deltaTime; }
    /// Seconds since launch, counted in frames.
    double realTime() const { return static_cast<double>(m_frame) / 60; }
    /// Whether game time has come to `moment`, rounding errors aside.
    bool Reached(double moment) const { return m_time >= moment - 1e-5; }

    // ---- Objects

    /// The hidden object that holds the top level. It lives as long as the world, so it can own anything.
    Object& root() const { return *m_root; }
    Ref<Object> Create(std::string name, Ref<Object> parent = nullptr);
    /// The element of a scene or template file that an entity was written as, or null if it was not.
    using Origins = FunctionRef<const XmlNode*(const Entity&)>;
    /// Lets `build` make and wire objects under `bench`, where no hook runs; then moves them under `parent` with
    /// their local poses and wakes them together. If `build` throws, nothing is left behind. While they wake,
    /// `origins` tells where they were written.
    std::vector<Ref<Object>> Assemble(
        Ref<Object> parent, FunctionRef<void(Object& bench)> build,
        Origins origins = [](const Entity&) -> const XmlNode* { return nullptr; });
    /// Where an entity that is being woken by `Assemble` was written, so that the errors of its first hooks can say.
    /// Null at any other time.
    const XmlNode* OriginOf(const Entity& entity) const;
    /// Destroys, at once, every top-level object that is not kept across scenes. Only between frames.
    void ClearScene();

    /// These look at active objects only, and give null if there is none. `path` may be a single name.
    Ref<Object> Find(std::string_view path) const;
    Ref<Object> FindWithTag(std::string_view tag) const;
    template <class T>
    Ref<T> FindComponent() const {
        return m_root->GetInChildren<T>();
    }
    /// Changes whenever any object is made, destroyed, moved in the tree or switched on or off.
    uint64_t hierarchyVersion() const { return m_hierarchyVersion; }
    size_t entityCount() const { return m_table.slots.size() - m_table.vacant.size(); }
    void SendFocus(bool focused);

    // ---- Services: the engine's systems, the platform's interfaces, and all that the game calls static

    /// The world's one T, made on first use: by `T::CreateDefault(world)`, `T(world)` or `T()`.
    /// If T is a System it is stepped from then on.
    template <class T>
    T& Get() {
        size_t id = ServiceId<T>();
        if (id < m_services.size() && m_services[id]) return *static_cast<T*>(m_services[id]);
        if constexpr (requires { T::CreateDefault(*this); }) {
            return Provide<T>(T::CreateDefault(*this));
        } else if constexpr (std::is_constructible_v<T, World&> && !std::is_aggregate_v<T>) {
            return Provide(std::make_unique<T>(*this));
        } else {
            return Provide(std::make_unique<T>());
        }
    }

    /// Gives the world its T before anything asks for it: how the host and the tests choose a back end.
    template <class T>
    T& Provide(std::unique_ptr<T> service) {
        T& provided = *service;
        System* system = nullptr;
        if constexpr (std::is_polymorphic_v<T>) system = dynamic_cast<System*>(&provided);
        Adopt(ServiceId<T>(), {service.release(), [](void* owned) { delete static_cast<T*>(owned); }}, system);
        return provided;
    }

private:
    friend class Component;
    friend class Object;
    using OwnedService = std::unique_ptr<void, void (*)(void*)>;
    using Components = std::vector<Ref<Component>>;

    template <class T>
    static size_t ServiceId() {
        static const size_t id = NextServiceId();
        return id;
    }
    static size_t NextServiceId();
    void Adopt(size_t id, OwnedService service, System* system);

    void Enrol(Entity& entity);
    void Retire(Entity& entity);
    void RunPhase(Phase phase);
    void StartPending();
    void RunHook(Components& components, void (Component::*hook)());
    void DestroyDoomed();
    void Dismiss(Component& component);
    void DestroyNow(Object& object);
    void DestroyNow(Component& component);
    // Scratch lists, so that switching objects on and off does not allocate.
    Components BorrowList();
    void ReturnList(Components list);

    WorldOptions m_options;
    Log m_log;
    Random m_random;
    EntityTable m_table;
    std::unique_ptr<Object> m_root;

    std::vector<void*> m_services;
    std::vector<OwnedService> m_ownedServices;
    std::vector<System*> m_systems;

    Components m_starting, m_fixedUpdating, m_updating, m_lateUpdating;
    std::vector<Components> m_spareLists;
    std::vector<Ref<Entity>> m_doomed;
    /// Of the builds that are waking what they made, innermost last: one may wake another by making a template.
    std::vector<Origins> m_waking;

    int64_t m_frame = 0;
    double m_time = 0, m_fixedTime = 0;
    float m_deltaTime = frameTime;
    uint64_t m_hierarchyVersion = 0;
};

}  // namespace quillabo
