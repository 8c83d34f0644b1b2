#pragma once

#include <vector>

#include "engine/base/error.h"
#include "engine/ports/random.h"
#include "engine/render/drawable.h"

namespace quoits {

/// Each particle gets a number from `min` to `max`. A scene writes it as [min, max].
struct ParticleRange {
    float min = 0;
    float max = 0;
};

struct ParticleBurst {
    /// Seconds after the effect starts.
    float time = 0;
    int count = 0;
};

/// Small sprites that are thrown out, drift and fade. They live in the object's own space, so lengths are
/// world units in the world and interface units under a canvas. Their chance is their own: playing an effect
/// does not advance the game's random source.
class ParticleEffect final : public Drawable {
public:
    /// Unset for plain squares.
    Sprite sprite;
    Material material;
    bool playOnEnable = true;
    bool useUnscaledTime = false;

    /// For how many seconds it emits, or how long one round takes when it is looping.
    float duration = 1;
    bool looping = false;
    /// Particles a second.
    float rate = 0;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 500;

    /// The size of the box, centred on the object, in which particles start.
    Vec2 area;
    /// Particles leave within `spread` degrees in all around `direction`, which counts counter-clockwise from
    /// +x.
    float direction = 90;
    float spread = 360;
    ParticleRange lifetime{1, 1};
    ParticleRange speed{1, 1};
    /// Of the sprite's longer side.
    ParticleRange size{0.1F, 0.1F};
    /// In degrees, and degrees a second.
    ParticleRange rotation;
    ParticleRange spin;
    /// Each particle takes one of these; white when there are none.
    std::vector<Color> colors;

    Vec2 gravity;
    /// Without gravity, speed falls to 1/e of itself in 1/`drag` seconds.
    float drag = 0;
    /// Factors at even steps from a particle's birth to its death, with straight lines between them.
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife;

    ParticleEffect();

    /// These three reach the effects below this object too. `Play` starts emitting from the beginning, and
    /// like `Stop` leaves the living particles alone; `Clear` removes them, as switching the effect off does.
    void Play();
    void Stop();
    void Clear();

    /// Whether this effect is emitting or has living particles.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    int ParticleCount() const { return SizeOf(_particles); }

    /// Draws nothing on an interface object: its canvas calls `DrawParticles` in its turn.
    void Draw(DrawList& list, const Affine& worldToScreen) override;
    /// `paint` maps the object's own space.
    void DrawParticles(DrawList& list, const Paint& paint) const;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    bool WantsFrames() const override { return IsPlaying(); }

    void Start();
    void Move(float seconds);
    void Emit(float seconds);
    void Spawn(int count);

    RandomGenerator _random;
    std::vector<Particle> _particles;
    bool _emitting = false;
    /// Seconds into the round.
    float _time = 0;
    /// The fraction of a particle that `rate` has still to emit.
    float _owed = 0;
};

}  // namespace quoits
