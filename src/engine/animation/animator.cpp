/*
 * Blends the numbers of a clip's curves into the fields of an object tree. CrossFade picks the
 * clip and Bind turns its tracks into drives, one per number, which remember the value to go back
 * to. In each animation phase Animate moves the clock on, lets Write set the fields and then fires
 * the events that were passed. A drive that the new clip has no curve for stays in the list until
 * it has faded back to rest.
 */
#include "engine/animation/animator.h"

#include "engine/scene/scene_builder.h"

namespace quillabo {
namespace {

/// A field that is further than this from what was written has been set by someone else.
constexpr float roundingError = 1e-4f;

/// <Animate> is an animator with one clip, which loops and is relative unless it says otherwise.
void ExpandAnimate(SceneBuilder& builder, Object& object, const XmlNode& element) {
    Ref<Animator> animator = object.Add<Animator>();
    // The element is captured by reference, so the XML tree must still exist when the builder runs
    // this.
    builder.Later(element, [animator, &element] {
        auto clip = std::make_shared<Clip>(Clip{.loop = true, .relative = true});
        clip->Read(element, animator->object());
        animator->clips.push_back(std::move(clip));
    });
}

}  // namespace

QUILLABO_COMPONENT(Animator);
QUILLABO_SCENE_ELEMENT("Animate", ExpandAnimate);

void Animator::Describe(Description& d) {
    d.Field("Clip", &Animator::clips);
    d.Field("playOnEnable", &Animator::playOnEnable);
    d.Field("speed", &Animator::speed);
    d.Method("Play", &Animator::Play);
    d.Method("Stop", &Animator::Stop);
}

void Animator::Awake() {
    JoinAnimationPhase(*this);
}

void Animator::OnEnable() {
    // A clip that was only paused is still in m_clip and goes on from where it was. After Stop
    // there is none, and the first clip starts afresh.
    if (playOnEnable && !m_clip && !clips.empty()) Play(clips.front()->name);
}

// An animator that is merely disabled is paused.
void Animator::OnDisable() {
    if (!object().activeInHierarchy()) Stop();
}

const Clip* Animator::FindClip(std::string_view state) const {
    auto found = std::ranges::find(clips, state, &Clip::name);
    return found == clips.end() ? nullptr : found->get();
}

void Animator::Play(const std::string& state) {
    CrossFade(state, 0);
}

void Animator::CrossFade(const std::string& state, float seconds) {
    auto found = std::ranges::find(clips, state, &Clip::name);
    if (found == clips.end()) throw Error("{} has no clip \"{}\"", path(), state);
    m_clip = *found;
    m_time = m_fadeTime = 0;
    m_fadeLength = seconds;
    m_ended = false;
    // Every field in motion fades from where it stands now. Bind gives a curve back to those that
    // the new clip moves as well; the others head for rest.
    for (Drive& drive : m_drives) {
        drive.curve = nullptr;
        drive.fadeFrom = drive.channel.Get();
    }
    for (const Clip::Track& track : m_clip->tracks) Bind(track);
}

void Animator::Stop() {
    m_clip = nullptr;
    // The list is emptied before the first Set, since setting "active" runs hooks that may play a
    // clip and add drives.
    for (const Drive& drive : std::exchange(m_drives, {})) drive.channel.Set(drive.rest);
}

void Animator::Bind(const Clip::Track& track) {
    Ref<Object> target = object().TryFind(track.path);
    if (!target) return;  // Scripts move bones out of their rigs.
    std::vector<Channel> channels = Channel::Find(*target, track.field);
    // A curve of two numbers on a field of three moves the first two. A curve of one number keeps
    // all channels, as its value fills every part.
    if (track.curve.width() > 1 && track.curve.width() < std::ssize(channels))
        channels.erase(channels.begin() + track.curve.width(), channels.end());

    for (int part = 0; const Channel& channel : channels) {
        // A field that is already driven keeps its rest; reading it anew would take a value from
        // mid-animation for the resting one.
        auto drive = std::ranges::find(m_drives, channel, &Drive::channel);
        if (float now = channel.Get(); drive == m_drives.end())
            drive = m_drives.insert(drive, {channel, now, now, now});
        // Points into the clip, which m_clip keeps alive.
        drive->curve = &track.curve;
        drive->part = part++;
        drive->scales = track.field.starts_with("scale");
    }
}

void Animator::Animate(float deltaTime) {
    if (!playing()) return;
    // This copy keeps the clip and its events alive if a hook or an event stops the animator or
    // plays something else.
    std::shared_ptr<const Clip> clip = m_clip;
    float from = m_time, to = from + deltaTime * speed;
    m_fadeTime += deltaTime * speed;
    // 0.2 seconds into a fade of 0.5 the weight is 0.4. Play's fade of 0 gives 1 at once, without
    // a division.
    float weight = m_fadeTime < m_fadeLength ? m_fadeTime / m_fadeLength : 1;
    m_time = clip->loop ? std::fmod(to, clip->length) : to;
    // The end must be exceeded, not just reached, because IsPassed leaves out `to`: in a clip of
    // length 1, an event at 1 fires in the step from 1.0 to 1.1, which is also the one that ends
    // it. An unfinished fade keeps the clip playing. This is set before the events fire, so that
    // one of them can play a clip again.
    m_ended = !clip->loop && to > clip->length && weight == 1;

    // By index: a curve on "active" runs hooks, and they may play or stop.
    for (size_t i = 0; i < m_drives.size(); ++i) Write(m_drives[i], weight);
    if (weight == 1) std::erase_if(m_drives, [](const Drive& drive) { return !drive.curve; });

    for (const AnimationEvent& event : clip->events)
        if (event.IsPassed(from, to, clip->loop ? clip->length : 0)) event.Fire(object());
}

void Animator::Write(Drive& drive, float weight) const {
    float value = drive.curve ? drive.curve->At(m_time)[drive.part] : drive.rest;
    if (drive.curve && m_clip->relative) {
        // If 5 was written and a script has since set 8, then 8 is the new rest, and a curve at 1
        // gives 9.
        if (float now = drive.channel.Get(); std::abs(now - drive.written) > roundingError) drive.rest = now;
        value = drive.scales ? drive.rest * value : drive.rest + value;
    }
    // There is nothing between two pictures, or between on and off.
    bool stepped = drive.curve && drive.curve->keys().back().manner == Curve::Manner::Step;
    drive.written = stepped ? value : Lerp(drive.fadeFrom, value, weight);
    // Set may run hooks that replace m_drives and this drive with it, so the written value is
    // stored first and the channel is copied.
    Channel(drive.channel).Set(drive.written);
}

}  // namespace quillabo
