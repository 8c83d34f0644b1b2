/*
 * Simulates particles and adds each living one to the draw list as a sprite. `Start` opens a
 * round; each frame then moves the particles there are before it emits new ones, so a newborn is
 * not aged by the frame that made it. Emission and living particles are separate state: a stopped
 * effect keeps getting frames until its last particle has died.
 */
#include "engine/render/particle_effect.h"

#include "engine/base/static.h"
#include "engine/reflect/describe.h"
#include "engine/rx/time.h"
#include "engine/scene/transform.h"

namespace quoits {
namespace {

Static<std::uint64_t> effectsMade;

/// The value at `t`, from 0 to 1, of keys at even steps; `neutral` when there are none.
template <class T>
T Sample(const std::vector<T>& keys, float t, const T& neutral) {
    if (keys.empty()) return neutral;
    // With three keys and `t` = 0.75, `place` is 1.5: halfway between keys 1 and 2. A single key
    // gives place 0 for any `t`, and so a constant.
    const float place = Clamp01(t) * static_cast<float>(keys.size() - 1);
    return Lerp(At(keys, FloorToInt(place)), At(keys, CeilToInt(place)), place - std::floor(place));
}

template <class Action>
void ForEachEffect(const SceneObject& top, const Action& action) {
    // Inactive objects are visited too, so `Stop` and `Clear` reach effects that are not running;
    // `Play` leaves those out itself.
    top.Visit(Search::IncludeInactive, [&](const SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (auto* effect = dynamic_cast<ParticleEffect*>(component.get())) action(*effect);
        }
    });
}

}  // namespace

QUOITS_TYPE(ParticleRange, void, min, max);
QUOITS_TYPE(ParticleBurst, void, time, count);
QUOITS_TYPE(ParticleEffect, Drawable, sprite, material, playOnEnable, useUnscaledTime, duration, looping,
            rate, bursts, maxParticles, area, direction, spread, lifetime, speed, size, rotation, spin,
            colors, gravity, drag, sizeOverLife, colorOverLife)
    .Operation<&ParticleEffect::Play>("Play")
    .Operation<&ParticleEffect::Stop>("Stop")
    .Operation<&ParticleEffect::Clear>("Clear");

// The seed is the running count with this effect included, so effects made one after another start
// from different seeds.
ParticleEffect::ParticleEffect() : _random(++*effectsMade) {}

void ParticleEffect::Play() {
    ForEachEffect(Object(), [](ParticleEffect& effect) {
        if (effect.IsRunning()) effect.Start();
    });
}

void ParticleEffect::Stop() {
    ForEachEffect(Object(), [](ParticleEffect& effect) { effect._emitting = false; });
}

void ParticleEffect::Clear() {
    ForEachEffect(Object(), [](ParticleEffect& effect) { effect._particles.clear(); });
}

void ParticleEffect::Draw(DrawList& list, const Affine& worldToScreen) {
    if (_particles.empty() || GetComponent<RectTransform>()) return;
    DrawParticles(list, {.toScreen = worldToScreen * GetTransform().Place().toWorld});
}

void ParticleEffect::DrawParticles(DrawList& list, const Paint& paint) const {
    // Scales the longer side to 1: a 200 by 100 sprite becomes 1 by 0.5. A particle's `size` is
    // thus the length of that side.
    const Vec2 shape = sprite ? sprite.Size() / std::max(sprite.Size().x, sprite.Size().y) : Vec2(1);
    const Rect rect{-shape * sprite.Pivot(), shape * (1.0F - sprite.Pivot())};
    Paint own{.clip = paint.clip, .material = material, .crisp = false};
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const float angle = (particle.rotation + particle.spin * particle.age) * kDegreesToRadians;
        // Where the sprite's x axis lands. Its perpendicular serves as the y axis below, so one
        // matrix both turns and scales evenly.
        const Vec2 axis =
            Vec2(std::cos(angle), std::sin(angle)) * particle.size * Sample(sizeOverLife, life, 1.0F);
        own.toScreen = paint.toScreen * Affine{axis, {-axis.y, axis.x}, particle.position};
        own.color = paint.color * particle.color * Sample(colorOverLife, life, kWhite);
        list.AddSprite(own, sprite, rect);
    }
}

void ParticleEffect::OnEnable() {
    if (playOnEnable) Start();
}

void ParticleEffect::OnDisable() {
    _emitting = false;
    _particles.clear();
}

void ParticleEffect::OnFrame() {
    if (!IsPlaying()) return;
    const float seconds = useUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    Move(seconds);
    if (_emitting) Emit(seconds);
}

void ParticleEffect::Start() {
    _emitting = true;
    _time = _owed = 0;
}

void ParticleEffect::Move(float seconds) {
    // Exponential, so that drag does not depend on the frame rate: two half steps multiply to the
    // same factor as one whole step.
    const float keptSpeed = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + gravity * seconds) * keptSpeed;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEffect::Emit(float seconds) {
    // The frame covers `from` up to but not including the new `_time`, so a burst on the border of
    // two frames fires once, and one at 0 fires in the first frame that takes time.
    const float from = std::exchange(_time, _time + seconds);
    for (const ParticleBurst& burst : bursts) {
        if (burst.time >= from && burst.time < _time) Spawn(burst.count);
    }
    // The fraction is carried over: at rate 10 and frames of 0.25 seconds, the first owes 2.5 and
    // spawns 2, the next owes 3 and spawns 3. Whole particles that `maxParticles` turns away are
    // not owed later.
    _owed += rate * (std::min(_time, duration) - from);
    Spawn(FloorToInt(_owed));
    _owed -= std::floor(_owed);

    // A round that stands exactly at `duration` goes on for one more frame, which lets a burst set
    // at that very time fire.
    if (_time <= duration) return;
    _time = 0;
    _emitting = looping;
}

void ParticleEffect::Spawn(int count) {
    const auto pick = [this](const ParticleRange& range) { return _random.Range(range.min, range.max); };
    // Centred on zero: direction 90 with spread 60 gives angles from 60 to 120.
    const auto around = [this](float width) { return _random.Range(-0.5F, 0.5F) * width; };
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) {
        const float angle = (direction + around(spread)) * kDegreesToRadians;
        // Braced initialisers run in written order, so the order of these fields fixes which
        // random number each one gets.
        _particles.push_back(
            {.position = {around(area.x), around(area.y)},
             .velocity = Vec2(std::cos(angle), std::sin(angle)) * pick(speed),
             .lifetime = pick(lifetime),
             .size = pick(size),
             .rotation = pick(rotation),
             .spin = pick(spin),
             .color = colors.empty() ? kWhite : At(colors, _random.Range(0, SizeOf(colors)))});
    }
}

}  // namespace quoits
