#pragma once
// cBaseEnemy: the common base of everything the stroke can hit or that hurts
// the kid on contact. It keeps the target kid and the level's stroke, the
// numbers a kind copies from its stats record (health, damage taken, attack
// power, speed), the hit flash that stuns an enemy after a slash, the hold
// meter that shrinks an enemy the stroke keeps grabbed, and the rise out of
// the ground every kind starts with.
//
// The shared Update runs only while the kid is alive (or the kind acts after
// its death) and has not won: it steps the kind's UpdateKind, times the
// flash, and shrinks a held enemy until its meter is full, which sets damage
// to health so that the kind's own death trigger fires. Released early, the
// enemy grows back at the same rate. The meter scales the size the enemy was
// set up with. Otherwise the enemy stands frozen, its body stopped.
//
// Contacts reach the enemy through the shared collision callback: a body
// named "Stroke..." calls OnStrokeHit and then the stroke's OnEnemyContact
// (which may grab the enemy), a body named "Kid..." calls OnTouchKid, and
// anything else is ignored. The handlers only write fields; the kind's state
// machine reacts on its next update.
//
// The base also holds what several kinds share: the set-up of a model and a
// box body under the kind's names, the facing in the ground plane, the
// possession of the kid, and the ghost's burst (it narrows, stretches to four
// times its height and is gone in a quarter of a second).
//
// An enemy leaves play once: Remove deactivates it and queues it with the
// game factory, guarded by the entity's queued flag.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Vector3.h"
#include "engine/entity/cEntity.h"
#include "engine/physics/iPhysicsCmp.h"
#include "game/data/cEnemyStatsTable.h"

namespace Game {

class cKid;
class cStroke;

// The names a kind of enemy is set up under.
struct sEnemyNames {
    const char* stats_name;   // its record in the enemy stats table; null for a kind without one
    const char* entity_name;  // the entity's name once set up
    const char* group;        // the collision group of its body
    const char* body_name;    // its physics object's tag, which contact callbacks read
};

class cBaseEnemy : public Engine::cEntity {
public:
    // Hold meter defaults: it fills at hold_rate per second up to hold_max.
    static constexpr float kHoldRate = 1.0f;
    static constexpr float kHoldMax = 100.0f;
    // The flash peaks at kFlashIntensity after kFlashTime seconds and fades in as long.
    static constexpr float kFlashIntensity = 0.5f;
    static constexpr float kFlashTime = 0.1f;
    // A rise lifts the enemy from this height to where it was placed, in kRiseDuration seconds.
    static constexpr float kRiseDepth = -5.0f;
    static constexpr float kRiseDuration = 1.0f;
    // The smallest scale the hold meter shrinks an enemy to.
    static constexpr float kHeldScale = 0.2f;
    // The back ease-out overshoot of the hold meter, half the usual amount.
    static constexpr float kHoldOvershoot = 0.5f * 1.70158f;
    // A body without a loaded mesh is a cube of this half size.
    static constexpr float kDefaultHalfSize = 0.5f;
    static constexpr float kRestitution = 0.1f;
    // The burst stretches the enemy to this height in kBurstTime seconds.
    static constexpr float kBurstHeight = 4.0f;
    static constexpr float kBurstTime = 0.25f;

    // Makes the entity live and gives every enemy field its starting value.
    void Init(const std::string& entity_name) override;
    // Tears the entity down and puts every enemy field back to its starting value.
    void Reset() override;
    // The shared per-frame step (see the banner).
    void Update(float dt) override;

    // (Re)starts the enemy at position with fresh numbers from its stats record.
    virtual void Spawn(const Engine::Vector3& at);
    // The stroke grabs (true) or lets go (false).
    virtual void SetHeld(bool is_held);
    // The kind's own per-frame work, called by Update.
    virtual void UpdateKind(float dt);
    // The enemy's body touched the kid's.
    virtual void OnTouchKid();
    // The enemy's body touched the stroke's.
    virtual void OnStrokeHit();

    // The callback every enemy's physics object carries: routes the contact by
    // the other body's name. The object's owner must be the enemy.
    static std::int32_t OnCollision(Engine::iPhysicsCmp* self, Engine::iPhysicsCmp* other);
    // Whether a body's name begins with prefix (contacts are told apart by it).
    static bool StartsWith(const std::string& text, const char* prefix);

    // Runs one step of the hit flash: up to the peak, then down, then done.
    void RunHitFlash();
    // Starts a hit flash: the enemy is stunned until it ends.
    void StartHitFlash();
    // Starts the rise from under the ground to the current position.
    void BeginRise();
    // One step of the rise; fires the spawn mark and plays its sound the first time.
    void UpdateRise(float dt);
    // Whether the rise has run its whole duration.
    bool RiseOver() const { return rise_elapsed / rise_duration > 1.0f; }
    // Deactivates the enemy and queues it with the game factory, once.
    void Remove();
    // When held, makes the stroke let go of the enemy.
    void LeaveStroke();
    // The scale the hold meter gives at meter value m: 1 empty, 0.2 full, with a small overshoot.
    float HeldScale(float m) const;
    // The back ease-out from 0.2 to 1.0 over duration at t with overshoot s;
    // 1.0 at t = duration, 0.2 at t = 0. A duration that is not above 0
    // counts as worn out: 0.2, never a division by it.
    static float BackOutScale(float t, float duration, float s);
    // Whether the enemy's damage has reached its health.
    bool IsDead() const { return health <= damage; }
    // The direction the enemy looks in, in the ground plane.
    const Engine::Vector3& Facing() const { return facing; }
    // Turns the enemy to look along direction (its ground-plane part); a direction without one changes nothing.
    void Face(const Engine::Vector3& direction);

    cKid* kid = nullptr;        // the target, set by whoever spawns the enemy
    cStroke* stroke = nullptr;  // the level's stroke, set likewise
    bool grabbable = true;
    bool acts_after_kid_death = false;
    bool spawn_effect_shown = false;
    bool spawn_sound_played = false;
    bool held = false;
    bool dying = false;
    bool boss_freeze_pending = true;
    float hold_rate = kHoldRate;
    float hold_max = kHoldMax;
    float hold_meter = 0.0f;
    float rise_duration = kRiseDuration;
    float rise_elapsed = 0.0f;
    Engine::Vector3 rise_from;
    Engine::Vector3 rise_to;
    bool risen = false;
    float flash_intensity = kFlashIntensity;
    bool flash_on = true;
    bool flash_done = true;
    float health = 0.0f;
    float damage = 0.0f;
    float attack = 0.0f;
    float speed = 0.0f;
    float base_speed = 0.0f;
    float flash_time = kFlashTime;
    float flash_timer = 0.0f;
    bool touched_kid = false;

protected:
    // The sound of an enemy coming out of the ground (and of a ghost bursting).
    inline static const std::string kRiseSound = "Engine";
    inline static const std::string kSlashSound = "SlashMonster";

    // Checks the kind's stats record (when it has one), names the entity and
    // places it, creates its model and its body under names and turns it a
    // random whole number of degrees. False, logged, with nothing created,
    // when the record is missing.
    bool SetUpBody(const sEnemyNames& names, const Engine::Vector3& at, const Engine::Vector3& size);
    // Fresh numbers for a spawn: health, speed and attack power from the
    // record named stats_name, no damage and no touch of the kid. Without the
    // record (the table was reloaded without it) the enemy is logged and
    // removed, and nothing is returned.
    std::optional<sEnemyStats> TakeSpawnStats(const char* stats_name);
    // Plays a model animation; false when there is no model or it has no such animation.
    bool Animate(const std::string& animation, bool loop, float animation_speed);
    // Whether the animation last asked for has played to its end, or never started.
    bool AnimationOver() const;
    // Sets the speed of whatever animation the model plays.
    void SetAnimationSpeed(float animation_speed);
    // Stops the body.
    void StopBody();
    // Shows or hides the model.
    void ShowModel(bool shown);
    // Whether a slash lands now: the last flash is over, the enemy alive and the stroke slashing.
    bool SlashLands() const;
    // Stops the stroke and fires the slash sparks along the way it was cutting.
    void SparksFromSlash();
    // The kid is reached: the stroke lets go, the enemy leaves, the kid takes
    // the attack, a splatter shows and (with_sound) the possession is heard.
    void PossessKid(bool with_sound);
    // The burst begins: the death animation once, a burst sound unless one is sounding.
    void BeginBurst();
    // One step of the burst; at its end the splatter, the stroke lets go and the enemy leaves.
    void UpdateBurst(float dt);

    // Writes the flash colour offset on the model, when there is one.
    void SetColourOffset(float value);
    // Writes a colour offset channel by channel on the model, when there is one.
    void SetColourOffset(float red, float green, float blue, float alpha);
    // Whether the update may run: a kid, alive (or acting after its death), not yet winning.
    bool KidInPlay() const;
    // Makes the enemy the owner of its physics object and gives it its contact callback.
    void AttachPhysics();
    // The contact callback the enemy's body carries: the shared one unless a kind routes its own.
    virtual Engine::PhysicsCallback ContactCallback() const { return &cBaseEnemy::OnCollision; }
    // Plays a sound once at full volume, when there is a sound manager.
    static void PlaySound(const std::string& sound);
    // The same, unless that sound is already playing.
    static void PlaySoundUnlessPlaying(const std::string& sound);
    // Whether the sound is playing now.
    static bool SoundPlaying(const std::string& sound);

    // The scale the enemy was set up with; the hold meter shrinks it from there.
    Engine::Vector3 setup_scale{1.0f, 1.0f, 1.0f};
    Engine::Vector3 facing{1.0f, 0.0f, 0.0f};
    // Whether the model took the animation last asked for.
    bool animation_shown = false;
    float death_timer = 0.0f;
    bool death_started = false;
    Engine::Vector3 death_scale{1.0f, 1.0f, 1.0f};

private:
    // Every enemy field back to its starting value.
    void ClearEnemyFields();
    void CreateModel();
    void CreateBody(const sEnemyNames& names);
    // Shrinks or grows the enemy by the hold meter.
    void UpdateHold(float dt);
    // Scales the enemy by the hold meter.
    void ApplyHeldScale();
    // With the kid gone, the boss stops its animation on the first frame, once.
    void FreezeBoss();
};

}  // namespace Game
