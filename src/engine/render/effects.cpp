/*
 * Builds camera-facing triangles for ribbons, trails and particles, afresh at each Submit, in a
 * mesh that the renderer keeps. Late updates advance the state that Submit reads: a trail records
 * where its object has been and drops what is too old, while a particle system moves, removes and
 * emits particles and counts down to its stopped event. The draw items carry plain pointers to the
 * mesh and material, so the renderer must outlive their use.
 */
#include "engine/render/effects.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

constexpr float kTeleportDistance = 3;  // in one frame

MaterialPtr SeeThrough(TexturePtr texture) {
    MaterialPtr material = Material::Unlit(kWhite, std::move(texture), Blend::Alpha);
    // A fluttering particle is mirrored for half of each turn, which reverses the winding of its
    // triangles; with one side only it would blink out.
    material->doubleSided = true;
    return material;
}

// Makes the mesh on first use. Later calls clear the vectors but keep their capacity, so refilling
// them each frame seldom allocates.
MeshData& Emptied(MeshPtr& mesh) {
    if (!mesh) mesh = Mesh::From({});
    MeshData& data = mesh->Edit();
    data.vertices.clear();
    data.indices.clear();
    return data;
}

// Between the last two pairs of vertices.
void JoinLastFour(MeshData& data) {
    // Needs at least four vertices, or the unsigned subtraction wraps. With exactly four, the
    // triangles are 0, 1, 3 and 0, 3, 2, which share the diagonal from 0 to 3.
    const auto first = std::uint32_t(data.vertices.size() - 4);
    data.indices.insert(data.indices.end(),
                        {first, first + 1, first + 3, first, first + 3, first + 2});
}

Bounds Grown(const Bounds& bounds, float margin) {
    return {bounds.min - margin, bounds.max + margin};
}

float Draw(ParticleSystem::Range range) { return DressingRandom().Range(range.min, range.max); }

}  // namespace

LineRenderer::LineRenderer() { material = SeeThrough(nullptr); }

Bounds LineRenderer::WorldBounds() const {
    // Starts from the first point, not the object, since the points are in world space and may lie
    // far from it.
    Bounds bounds = Bounds::Around(points.empty() ? Position() : points.front(), kZero);
    for (Vec3 point : points) bounds.Include(point);
    return Grown(bounds, widthMultiplier * width.Evaluate(0));
}

void LineRenderer::Submit(const Camera& camera, std::vector<DrawItem>& items) {
    // One point gives no direction, and `last` would be 0 in the division below; with none it
    // would wrap around.
    if (points.size() < 2) return;
    MeshData& data = Emptied(ribbon);
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const float along = float(i) / last;
        // The direction runs between both neighbours, so that bends are smooth; the ends use their
        // single neighbour. Of four points, the first takes 1 - 0, the second 2 - 0 and the last 3
        // - 2.
        const Vec3 heading = points[std::min(i + 1, last)] - points[i > 0 ? i - 1 : 0];
        // Perpendicular to both the ribbon and the line of sight, which is what turns the face to
        // the camera. Each edge lies half a width from the point.
        const Vec3 side = Normalized(Cross(heading, camera.Position() - points[i])) *
                          (widthMultiplier * width.Evaluate(along) / 2);
        data.vertices.push_back({points[i] - side, kUp, {along, 0}, color.Evaluate(along)});
        data.vertices.push_back({points[i] + side, kUp, {along, 1}, color.Evaluate(along)});
        if (i > 0) JoinLastFour(data);
    }
    items.push_back({ribbon.get(), material.get()});
}

// Points and times run in parallel, newest first, so they must be emptied together.
void TrailRenderer::Clear() {
    points.clear();
    times.clear();
}

void TrailRenderer::OnLateUpdate() {
    if (!Graphics::IsOn()) return;
    // Without this the ribbon would stretch across the gap. The limit is a distance per update,
    // whatever the frame time.
    if (!points.empty() && Distance(points.front(), Position()) > kTeleportDistance) Clear();
    // An object at rest adds no points, as equal neighbours would leave the ribbon without a
    // direction.
    if (points.empty() || points.front() != Position()) {
        points.insert(points.begin(), Position());
        times.push_front(Time::Now());
    }
    // The oldest are at the back, so the search can end at the first one that is young enough.
    while (!times.empty() && Time::Now() - times.back() > seconds) {
        times.pop_back();
        points.pop_back();
    }
}

ParticleSystem::ParticleSystem() : ParticleSystem(Settings{}) {}

ParticleSystem::ParticleSystem(Settings settings) : settings(std::move(settings)) {
    material = SeeThrough(Texture::SoftDot());
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (settings.playsOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Clear();
    // Set directly rather than through Stop, so that no countdown begins and `stopped` is not
    // raised later.
    emitting = false;
    secondsToSilence = 0;
}

void ParticleSystem::Play() {
    if (emitting || !IsLive()) return;
    emitting = true;
    emittedFor = 0;
    // The burst goes out with the next late update, together with that frame's share of the rate:
    // a burst of 10 at 30 a second over 0.1 seconds makes 13.
    owed = float(settings.burst);
}

void ParticleSystem::Stop() {
    // The exchange keeps a second Stop from restarting the countdown. The longest lifetime covers
    // even a particle born in this very update.
    if (std::exchange(emitting, false)) secondsToSilence = settings.lifetime.max;
}

void ParticleSystem::OnLateUpdate() {
    const float seconds = Time::Delta();
    // Moving comes before emitting, so new particles are first drawn at age 0 where they were
    // born.
    MoveParticles(seconds);
    if (emitting) {
        owed += settings.rate * seconds;
        if (Graphics::IsOn()) Emit(int(owed));
        // The fraction is carried over: at 0.4 particles a frame, `owed` reads 0.4, 0.8, then 1.2,
        // which emits one and leaves 0.2. It is also taken off with graphics off, so no backlog
        // builds up.
        owed -= std::floor(owed);
        emittedFor += seconds;
        if (!settings.loops && emittedFor >= settings.duration) Stop();
    } else if (secondsToSilence > 0 && (secondsToSilence -= seconds) <= 0) {
        // Reached once per countdown, because the first test fails from then on. It goes by time,
        // not by the particle count, as no particles are made without graphics.
        stopped.Raise();
    }
}

void ParticleSystem::Emit(int count) {
    Random& random = DressingRandom();
    for (int i = 0; i < count; ++i) {
        const Vec3 place = Vec3(random.Value(), random.Value(), random.Value()) - 0.5f;
        const Vec2 aim = random.InsideUnitCircle() * settings.spread;
        particles.push_back({
            .position = Position() + Object().ToWorldDirection(place * settings.area),
            .velocity =
                Object().ToWorldDirection(Euler(aim.x, aim.y, 0) * kForward) * Draw(settings.speed),
            .color = random.Pick(settings.colors),
            .age = 0,
            .lifetime = Draw(settings.lifetime),
            .size = Draw(settings.size),
            .angle = random.Range(0.0f, 2 * kPi),
            .spin = random.Range(-settings.spin, settings.spin) * kDegToRad,
        });
    }
}

void ParticleSystem::MoveParticles(float seconds) {
    for (Particle& particle : particles) {
        // Drag grows with speed, so a falling particle settles where the two cancel: gravity 10
        // and drag 2 give a speed of 5.
        particle.velocity += (settings.gravity - particle.velocity * settings.drag) * seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles,
                  [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds = Bounds::Around(Position(), kZero);
    for (const Particle& particle : particles) bounds.Include(particle.position);
    // The corners of a square of size 1 are 0.71 from its centre, so this margin has room for
    // sizeOverLife values up to about 1.4.
    return Grown(bounds, settings.size.max);
}

void ParticleSystem::Submit(const Camera& camera, std::vector<DrawItem>& items) {
    if (particles.empty()) return;
    MeshData& data = Emptied(quads);
    const Vec3 right = camera.Object().Right(), up = camera.Object().Up();
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const float half = particle.size * settings.sizeOverLife.Evaluate(life) / 2;
        const float angle = particle.angle + particle.spin * particle.age;
        // Flutter squashes the height by a cosine, like a sheet seen turning end over end. The
        // particle's own angle sets the phase, so that they don't all turn in step.
        const float flip =
            settings.flutter > 0
                ? std::cos(particle.angle + 2 * kPi * settings.flutter * particle.age)
                : 1;
        const Vec3 across = (right * std::cos(angle) + up * std::sin(angle)) * half;
        const Vec3 along = (up * std::cos(angle) - right * std::sin(angle)) * (half * flip);
        const Color color =
            WithAlpha(particle.color, particle.color.a * settings.alphaOverLife.Evaluate(life));
        // The corners come in pairs, left then right and each bottom first, as JoinLastFour
        // expects.
        for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
            const Vec3 corner =
                particle.position + across * (2 * uv.x - 1) + along * (2 * uv.y - 1);
            data.vertices.push_back({corner, kUp, uv, color});
        }
        JoinLastFour(data);
    }
    items.push_back({quads.get(), material.get()});
}

}  // namespace engine
