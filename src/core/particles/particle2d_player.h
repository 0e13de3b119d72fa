// Runs a Particle2D in a scene: Particle2DSystem in the world (scale its object by 0.01, since the configuration is in
// pixels), Particle2DCanvas on a canvas.
//
//     <Particle2DCanvas effectConfig="samples/particles/fountain.pex" playOnAwake="true">
//       <configValues sprite="common/particles/star" isLooop="false"/>
//     </Particle2DCanvas>
#pragma once

#include "core/particles/particle2d.h"
#include "engine/canvas/graphic.h"
#include "engine/render/renderer.h"

namespace quillabo {

template <class Base>
class Particle2DPlayer : public Base {
public:
    static void Describe(Description& d);

    float speedScale = 1;
    bool playOnAwake = false;
    float delayPlay = 0;
    bool prewarm = false;
    /// Destroys its object when an effect that does not loop is over.
    bool autoRemove = false;
    Particle2D::Space simulationSpace = Particle2D::Space::World;
    /// Taken when it starts, and by `ResetParticle`.
    Particle2DConfig configValues;

    const std::string& effectConfig() const { return m_effectConfig; }
    /// Reads `configValues`, all but the picture, from a .pex or .plist file under content/.
    void setEffectConfig(const std::string& file);

    void Play();
    void Stop(bool clear);
    void ResetParticle();
    Particle2D& Emitter();
    /// The sprite's, else the configuration's own, else the material's.
    std::shared_ptr<Texture> mainTexture() const;

protected:
    void DrawParticles(Batcher& batcher, Brush brush);

private:
    virtual const Material* drawnWith() const = 0;

    void Start() override;
    void Update() override;
    bool playsAtOnce() const { return playOnAwake && delayPlay <= 0; }

    std::string m_effectConfig;
    std::optional<Particle2D> m_Particle2D;
};

class Particle2DSystem : public Particle2DPlayer<Renderer> {
public:
    static void Describe(Description& d);

    Color color;

    void Submit(Batcher& batcher) override;

private:
    const Material* drawnWith() const override { return sharedMaterial().get(); }
};

class Particle2DCanvas : public Particle2DPlayer<Graphic> {
public:
    Particle2DCanvas() { raycastTarget = false; }

private:
    void Draw(Batcher& batcher, const Brush& brush) override;
    const Material* drawnWith() const override { return material.get(); }
};

}  // namespace quillabo
