/*
 * Drives one Particle2D from a component's life cycle and hands its mesh to the batcher. The
 * emitter is made by the first call that needs it, and takes its own copy of configValues then, so
 * later changes to those wait for ResetParticle. Update advances the simulation, and drawing only
 * reads the result. The template holds all of this for both components, which add just their brush
 * and material.
 */
#include "core/particles/particle2d_player.h"

#include "core/particles/pex_config.h"
#include "core/particles/plist_config.h"
#include "engine/assets/content.h"
#include "engine/render/batcher.h"
#include "engine/scene/world.h"

namespace quillabo {

template <class Base>
void Particle2DPlayer<Base>::Describe(Description& d) {
    Base::Describe(d);
    d.Field("speedScale", &Particle2DPlayer::speedScale);
    d.Field("playOnAwake", &Particle2DPlayer::playOnAwake);
    d.Field("delayPlay", &Particle2DPlayer::delayPlay);
    d.Field("prewarm", &Particle2DPlayer::prewarm);
    d.Field("autoRemove", &Particle2DPlayer::autoRemove);
    d.Field("simulationSpace", &Particle2DPlayer::simulationSpace);
    d.Field("configValues", &Particle2DPlayer::configValues);
    d.Shorthand("effectConfig", &Particle2DPlayer::effectConfig, &Particle2DPlayer::setEffectConfig);
    d.Method("Play", &Particle2DPlayer::Play);
    d.Method("Stop", &Particle2DPlayer::Stop);
}

// Replaces the settings but not the picture, which is carried over from the old values. An emitter
// that already exists keeps its copy until ResetParticle.
template <class Base>
void Particle2DPlayer<Base>::setEffectConfig(const std::string& file) {
    World& world = this->world();
    auto parse = file.ends_with(".plist") ? PlistConfig::ParsePlistConfig : PexConfig::ParsePexConfig;
    Particle2DConfig read = parse(world.Get<Content>().Read(file), world.log(), file);
    read.sprite = configValues.sprite;
    read.texture = configValues.texture;
    configValues = std::move(read);
    m_effectConfig = file;
}

template <class Base>
std::shared_ptr<Texture> Particle2DPlayer<Base>::mainTexture() const {
    if (configValues.sprite) return configValues.sprite->texture();
    // The material is asked last, and a missing material leaves the result null, in which case
    // nothing is drawn.
    return configValues.texture || !drawnWith() ? configValues.texture : drawnWith()->mainTexture();
}

// Made on first use, so that a script may play an effect in the frame in which it switches it on.
template <class Base>
Particle2D& Particle2DPlayer<Base>::Emitter() {
    if (!m_Particle2D) ResetParticle();
    return *m_Particle2D;
}

// Applies configValues to the emitter, making it if need be. Calling it again keeps the same
// emitter and its random sequence.
template <class Base>
void Particle2DPlayer<Base>::ResetParticle() {
    // The handle's index sets the sequences of different components apart, while the same seed and
    // index repeat the same one.
    if (!m_Particle2D) m_Particle2D.emplace(this->world().options().seed + this->handle().index);
    // Stored in the values handed over below, because DrawParticles takes its texture from the
    // emitter's copy.
    configValues.texture = mainTexture();
    m_Particle2D->simulationSpace = simulationSpace;
    m_Particle2D->Init(this->object(), playsAtOnce());
    m_Particle2D->SetParticle2DConfigVO(configValues, prewarm);
}

template <class Base>
void Particle2DPlayer<Base>::Play() {
    Emitter().Play();
}

template <class Base>
void Particle2DPlayer<Base>::Stop(bool clear) {
    Emitter().Stop(clear);
}

// An effect without a delay is started by Init, inside ResetParticle. With a delayPlay of 0.5,
// Init is told not to play and Play is invoked later instead.
template <class Base>
void Particle2DPlayer<Base>::Start() {
    Emitter();
    if (playOnAwake && !playsAtOnce()) this->Invoke("Play", delayPlay);
}

template <class Base>
void Particle2DPlayer<Base>::Update() {
    Particle2D& emitter = Emitter();
    // An effect that was never started has no particles and emits nothing, so without this test
    // autoRemove would destroy it before its first Play.
    if (!emitter.isPlaying()) return;
    emitter.simulationSpace = simulationSpace;
    emitter.AdvanceTime(this->world().deltaTime() * speedScale);
    // Both tests are needed: a fresh emitter has no particles yet, and one that has stopped
    // emitting may still have live ones.
    if (autoRemove && !emitter.config().isLooop && emitter.isOver() && !emitter.isEmitting()) this->object().Destroy();
}

// Takes the brush by value, since it puts its own texture in. The mesh is in the owner's space,
// hence the object's matrix.
template <class Base>
void Particle2DPlayer<Base>::DrawParticles(Batcher& batcher, Brush brush) {
    if (!m_Particle2D || !m_Particle2D->isPlaying() || m_Particle2D->isOver()) return;
    brush.texture = m_Particle2D->config().texture.get();
    if (brush.texture) batcher.DrawMesh(m_Particle2D->BuildMesh(), this->object().localToWorld(), brush);
}

// The template's bodies are visible only in this file, so another base class needs its own line
// here to link.
template class Particle2DPlayer<Renderer>;
template class Particle2DPlayer<Graphic>;

QUILLABO_COMPONENT(Particle2DSystem);
QUILLABO_COMPONENT(Particle2DCanvas);

void Particle2DSystem::Describe(Description& d) {
    Particle2DPlayer::Describe(d);
    d.Field("color", &Particle2DSystem::color);
}

void Particle2DSystem::Submit(Batcher& batcher) {
    DrawParticles(batcher, brush(color));
}

void Particle2DCanvas::Draw(Batcher& batcher, const Brush& brush) {
    DrawParticles(batcher, brush);
}

}  // namespace quillabo
