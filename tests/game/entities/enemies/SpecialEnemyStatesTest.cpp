// The special enemies' state machines as tables: from a state, with what
// holds when the next step runs, to the state the step leaves the enemy in.
// Rows listing two conditions show which trigger is tested first.

#include <functional>
#include <string>
#include <vector>

#include "game/entities/enemies/cBombEnemy.h"
#include "game/entities/enemies/cChaserEnemy.h"
#include "game/entities/enemies/cDragEnemy.h"
#include "game/entities/enemies/cJackInBox.h"
#include "game/entities/enemies/cShieldEnemy.h"
#include "game/entities/enemies/cTeleportEnemy.h"
#include "game/entities/enemies/cWitchEnemy.h"
#include "game/entities/enemies/cWitchEnemy3.h"
#include "tests/game/entities/enemies/SpecialEnemyFixture.h"

namespace {

using Engine::Vector3;
namespace Types = Game::GAME_ENT_TYPES;

// Far from the kid (at the origin) and the stroke, so that nothing touches it by chance.
constexpr Vector3 kAway{10.0f, 0.0f, 10.0f};

// Drives the special enemies' state machines row by row. Each row gets a fresh enemy, forced into
// a state, prepared, and stepped once.
class SpecialEnemyStatesTest : public EnemyTest::SpecialEnemyFixture {
public:
    // One table row: a label for failure messages, the forced starting state, a callback that sets
    // up the condition, and the state expected after one step.
    template <typename T, typename E>
    struct Row {
        const char* when;
        E from;
        std::function<void(T&, SpecialEnemyStatesTest&)> prepare;
        E to;
    };

    // For each row: a fresh enemy put into the row's state, prepared, one step.
    template <typename T, typename E>
    void Check(Game::EntityTypeId type, const std::vector<Row<T, E>>& rows) {
        // Resets the kid's damage and status, and the kid's and stroke's places, before every row,
        // so that one row's possession or grab cannot change the next row.
        for (const Row<T, E>& row : rows) {
            SCOPED_TRACE(std::string(row.when) + ", type " + std::to_string(static_cast<int>(type)));
            kid->damage = 0.0f;
            kid->status = 0;
            Place(*kid, {0.0f, 0.0f, 0.0f});
            Place(*stroke, {0.0f, 0.5f, 50.0f});
            // kAway keeps the new enemy clear of the kid at the origin and of the parked stroke,
            // unless the row's prepare moves them.
            T* enemy = Special<T>(type, kAway);
            ASSERT_NE(enemy, nullptr);
            // Enter forces the row's starting state directly, without the transitions that would
            // normally lead there.
            enemy->Enter(row.from);
            // prepare runs after Enter, so the timers and flags it sets are the ones the next step
            // sees.
            row.prepare(*enemy, *this);
            Step();
            // Compares as int so one Check can serve every enemy's own state enum.
            EXPECT_EQ(static_cast<int>(enemy->State()), static_cast<int>(row.to));
            // Releases any grab and removes the enemy, then steps once more so the removal is
            // processed before the next row takes a fresh object from the pool.
            enemy->LeaveStroke();
            enemy->Remove();
            Step();
        }
    }

    // The kid right beside the enemy, at its height.
    void KidBeside(const Game::cBaseEnemy& enemy, float distance) {
        // Offsets the kid along x only, so the distance to the enemy is exactly the given value.
        Place(*kid, enemy.position + Vector3{distance, 0.0f, 0.0f});
    }
    // The stroke on the enemy, holding it.
    void HeldByStroke(Game::cBaseEnemy& enemy) {
        // A hold needs both sides: the stroke on the enemy with grabbed pointing at it, and the
        // enemy marked as held.
        Place(*stroke, enemy.position);
        stroke->grabbed = &enemy;
        enemy.SetHeld(true);
    }
};

// The prepare for rows that test the state with nothing added.
template <typename T>
void Nothing(T&, SpecialEnemyStatesTest&) {}

// "slashed to death" leads to Arm, not to a separate death state: in Chase, a killed bomb arms
// just like a triggered one. Arm ends only when arm_timer reaches arm_time.
TEST_F(SpecialEnemyStatesTest, Bomb) {
    using S = Game::eBombState;
    using B = Game::cBombEnemy;
    Check<B, S>(Types::BOMB_ENEMY,
                {
                    {"rising", S::Rise, Nothing<B>, S::Rise},
                    {"risen", S::Rise, [](B& b, auto&) { b.rise_elapsed = b.rise_duration; }, S::Idle},
                    {"idle, always", S::Idle, Nothing<B>, S::Chase},
                    {"chasing", S::Chase, Nothing<B>, S::Chase},
                    {"chasing, triggered", S::Chase, [](B& b, auto&) { b.triggered = true; }, S::Arm},
                    {"chasing, slashed to death", S::Chase, [](B& b, auto&) { b.damage = b.health; }, S::Arm},
                    {"arming", S::Arm, Nothing<B>, S::Arm},
                    {"armed long enough", S::Arm, [](B& b, auto&) { b.arm_timer = b.arm_time; }, S::Explode},
                });
}

// Rise always gives way to Idle after one step, and Idle always gives way to Chase. Only caught
// leaves Chase.
TEST_F(SpecialEnemyStatesTest, Chaser) {
    using S = Game::eChaserState;
    using C = Game::cChaserEnemy;
    Check<C, S>(Types::CHASER_ENEMY, {
                                         {"rising, always after one step", S::Rise, Nothing<C>, S::Idle},
                                         {"idle, always", S::Idle, Nothing<C>, S::Chase},
                                         {"chasing", S::Chase, Nothing<C>, S::Chase},
                                         {"chasing, caught the kid", S::Chase, [](C& c, auto&) { c.caught = true; },
                                          S::Caught},
                                     });
}

TEST_F(SpecialEnemyStatesTest, DragEnemy) {
    using S = Game::eDragState;
    using D = Game::cDragEnemy;
    // Each lambda sets one trigger. Timers are set to exactly their end value, to show that
    // reaching the end is enough.
    const auto risen = [](D& d, auto&) { d.rise_elapsed = d.rise_duration; };
    const auto sought = [](D& d, auto&) { d.seek_timer = d.seek_time; };
    const auto rolled = [](D& d, auto&) { d.walk_timer = d.walk_end; };
    const auto held = [](D& d, SpecialEnemyStatesTest& t) { t.HeldByStroke(d); };
    const auto crashed = [](D& d, auto&) { d.crashed = true; };
    const auto touched = [](D& d, auto&) { d.touched_kid = true; };
    // The combined rows show the order of checks. In Seek an expired timer beats a hold. In Walk a
    // hold beats a crash. Once Held, a crash kills. The paired lambdas use the comma operator, so
    // the left one runs first.
    Check<D, S>(Types::DRAG_ENEMY,
                {
                    {"rising", S::Rise, Nothing<D>, S::Rise},
                    {"risen", S::Rise, risen, S::Seek},
                    {"seeking", S::Seek, Nothing<D>, S::Seek},
                    {"sought long enough", S::Seek, sought, S::Walk},
                    {"seeking, held", S::Seek, held, S::Held},
                    {"seeking, crashed", S::Seek, crashed, S::Die},
                    {"seeking, touched the kid", S::Seek, touched, S::Possess},
                    {"sought long enough and held", S::Seek, [&](D& d, auto& t) { sought(d, t), held(d, t); }, S::Walk},
                    {"rolling", S::Walk, Nothing<D>, S::Walk},
                    {"rolling, held", S::Walk, held, S::Held},
                    {"rolled long enough", S::Walk, rolled, S::Seek},
                    {"rolling, crashed", S::Walk, crashed, S::Die},
                    {"rolling, touched the kid", S::Walk, touched, S::Possess},
                    {"rolling, held and crashed", S::Walk, [&](D& d, auto& t) { held(d, t), crashed(d, t); }, S::Held},
                    {"held", S::Held, held, S::Held},
                    {"let go", S::Held, Nothing<D>, S::Seek},
                    {"held, crashed", S::Held, [&](D& d, auto& t) { held(d, t), crashed(d, t); }, S::Die},
                });
}

// Flashing after a slash does not stop the chase. With both death and a touch, Die wins, so death
// is checked before the touch.
TEST_F(SpecialEnemyStatesTest, ShieldDoll) {
    using S = Game::eShieldState;
    using D = Game::cShieldEnemy;
    Check<D, S>(Types::SHIELD_ENEMY,
                {
                    {"rising", S::Rise, Nothing<D>, S::Rise},
                    {"risen", S::Rise, [](D& d, auto&) { d.rise_elapsed = d.rise_duration; }, S::Chase},
                    {"chasing", S::Chase, Nothing<D>, S::Chase},
                    {"chasing, flashing after a slash", S::Chase, [](D& d, auto&) { d.StartHitFlash(); }, S::Chase},
                    {"chasing, dead", S::Chase, [](D& d, auto&) { d.damage = d.health; }, S::Die},
                    {"chasing, touched the kid", S::Chase, [](D& d, auto&) { d.touched_kid = true; }, S::Possess},
                    {"chasing, dead and touched the kid", S::Chase,
                     [](D& d, auto&) {
                         d.damage = d.health;
                         d.touched_kid = true;
                     },
                     S::Die},
                });
}

TEST_F(SpecialEnemyStatesTest, Teleporter) {
    using S = Game::eTeleportState;
    using T = Game::cTeleportEnemy;
    // Marks the teleporter dead by setting damage to exactly its health.
    const auto dead = [](T& t, auto&) { t.damage = t.health; };
    const auto touched = [](T& t, auto&) { t.touched_kid = true; };
    // In Walk, was_hit is checked before death: a teleporter hit to death goes back to Seek rather
    // than to Die. Either timer reaching its end swaps Seek and Walk.
    Check<T, S>(Types::TELEPORT_ENEMY,
                {
                    {"rising", S::Rise, Nothing<T>, S::Rise},
                    {"risen", S::Rise, [](T& t, auto&) { t.rise_elapsed = t.rise_duration; }, S::Seek},
                    {"seeking", S::Seek, Nothing<T>, S::Seek},
                    {"seeking, dead", S::Seek, dead, S::Die},
                    {"sought long enough", S::Seek, [](T& t, auto&) { t.seek_timer = t.seek_time; }, S::Walk},
                    {"seeking, touched the kid", S::Seek, touched, S::Possess},
                    {"walking", S::Walk, Nothing<T>, S::Walk},
                    {"walked long enough", S::Walk, [](T& t, auto&) { t.walk_timer = t.walk_end; }, S::Seek},
                    {"walking, hit", S::Walk, [](T& t, auto&) { t.was_hit = true; }, S::Seek},
                    {"walking, dead", S::Walk, dead, S::Die},
                    {"walking, touched the kid", S::Walk, touched, S::Possess},
                    {"walking, hit to death", S::Walk,
                     [](T& t, auto&) {
                         t.was_hit = true;
                         t.damage = t.health;
                     },
                     S::Seek},
                });
}

TEST_F(SpecialEnemyStatesTest, JackInTheBox) {
    using S = Game::eJackState;
    using J = Game::cJackInBox;
    // 1.9 and 2.1 lie on either side of the distance at which the box wakes and at which a scare
    // ends.
    const auto near = [](J& j, SpecialEnemyStatesTest& t) { t.KidBeside(j, 1.9f); };
    const auto far = [](J& j, SpecialEnemyStatesTest& t) { t.KidBeside(j, 2.1f); };
    const auto dead = [](J& j, auto&) { j.damage = j.health; };
    // Idle always returns to Dormant, even with the kid near. Death is checked in Rise and in
    // Scare, and in Scare it is checked before the kid's distance.
    Check<J, S>(Types::JACK_IN_BOX,
                {
                    {"dormant, the kid 2.1 away", S::Dormant, far, S::Dormant},
                    {"dormant, the kid 1.9 away", S::Dormant, near, S::Rise},
                    {"rising", S::Rise, Nothing<J>, S::Rise},
                    {"risen", S::Rise, [](J& j, auto&) { j.rise_elapsed = j.rise_duration; }, S::Scare},
                    {"rising, dead", S::Rise, dead, S::Die},
                    {"scaring, the kid near", S::Scare, near, S::Scare},
                    {"scaring, the kid gone", S::Scare, far, S::Idle},
                    {"scaring, dead", S::Scare, [&](J& j, auto& t) { near(j, t), dead(j, t); }, S::Die},
                    {"idle, always", S::Idle, near, S::Dormant},
                });
}

// Witch rows that need no animation to end (those come after the table).
template <typename W>
std::vector<SpecialEnemyStatesTest::Row<W, Game::eWitchState>> WitchRows(bool third) {
    using S = Game::eWitchState;
    // Makes the witch held by the stroke, through the shared hold helper.
    const auto held = [](W& w, SpecialEnemyStatesTest& t) { t.HeldByStroke(w); };
    const auto dead = [](W& w, auto&) { w.damage = w.health; };
    const auto touched = [](W& w, auto&) { w.touched_kid = true; };
    // Rows that all witch kinds share. Grab and release transitions that wait on the cloak's
    // animations are tested separately below.
    std::vector<SpecialEnemyStatesTest::Row<W, S>> rows = {
        {"rising", S::Rise, Nothing<W>, S::Rise},
        {"risen", S::Rise, [](W& w, auto&) { w.rise_elapsed = w.rise_duration; }, S::Guard},
        {"walking", S::Walk, Nothing<W>, S::Walk},
        // Beyond her health: walking heals her a little before the trigger looks.
        {"walking, dead", S::Walk, [](W& w, auto&) { w.damage = w.health + 1.0f; }, S::Die},
        {"walking, touched the kid", S::Walk, touched, S::Possess},
        {"walking, held", S::Walk, held, S::GrabStart},
        {"held", S::Held, held, S::Held},
        {"held, dead", S::Held, [&](W& w, auto& t) { held(w, t), dead(w, t); }, S::Die},
        {"let go", S::Held, Nothing<W>, S::Release},
        {"opening the cloak", S::GrabStart, held, S::GrabStart},
        {"closing the cloak", S::Release, Nothing<W>, S::Release},
    };
    // The third witch never stays on guard: Guard always moves to GrabStart.
    if (third) {
        rows.push_back({"on guard, always", S::Guard, Nothing<W>, S::GrabStart});
        return rows;
    }
    rows.push_back({"on guard", S::Guard, Nothing<W>, S::Guard});
    rows.push_back({"on guard, touched the kid", S::Guard, [](W& w, auto&) { w.touched_kid = true; }, S::Possess});
    // With the guard down, the witch goes to Held even when nothing holds her.
    rows.push_back({"guard dropped", S::Guard, [](W& w, auto&) { w.guard = false; }, S::Held});
    // A grab drops the guard at the end of the step; the machine sees it in the next.
    rows.push_back({"on guard, grabbed", S::Guard, held, S::Guard});
    return rows;
}

// WITCH_ENEMY and WITCH_ENEMY2 are both built as cWitchEnemy and must follow the same table.
TEST_F(SpecialEnemyStatesTest, Witch) {
    Check<Game::cWitchEnemy, Game::eWitchState>(Types::WITCH_ENEMY, WitchRows<Game::cWitchEnemy>(false));
    Check<Game::cWitchEnemy, Game::eWitchState>(Types::WITCH_ENEMY2, WitchRows<Game::cWitchEnemy>(false));
}

TEST_F(SpecialEnemyStatesTest, ThirdWitch) {
    // The third witch is also a cWitchEnemy, but is checked against the table in which the guard
    // leads straight to GrabStart.
    Check<Game::cWitchEnemy, Game::eWitchState>(Types::WITCH_ENEMY3, WitchRows<Game::cWitchEnemy>(true));
}

// The cloak's animations decide the two remaining witch transitions: once
// each has played, and not before.
TEST_F(SpecialEnemyStatesTest, AWitchHoldsOnceHerCloakHasOpenedAndWalksOnceItHasClosed) {
    using S = Game::eWitchState;
    Game::cWitchEnemy* witch = Special<Game::cWitchEnemy>(Types::WITCH_ENEMY, kAway);
    ASSERT_NE(witch, nullptr);
    // Forced into GrabStart while held, she must stay there for the first step, because the
    // opening animation has not ended yet.
    witch->Enter(S::GrabStart);
    HeldByStroke(*witch);
    Step();
    EXPECT_EQ(witch->State(), S::GrabStart);
    // The fixture's animations have two frames, so the opening ends well within 0.5 s and she
    // becomes Held.
    EXPECT_TRUE(RunUntil([&] { return witch->State() != S::GrabStart; }, 0.5f));
    EXPECT_EQ(witch->State(), S::Held);

    // Once the stroke lets go, she switches to Release on the next step. She then stays in Release
    // until the closing animation ends, and only after that walks.
    witch->LeaveStroke();
    Step();
    EXPECT_EQ(witch->State(), S::Release);
    Step();
    EXPECT_EQ(witch->State(), S::Release) << "the cloak closes after the opening has finished, not at once";
    EXPECT_TRUE(RunUntil([&] { return witch->State() != S::Release; }, 0.5f));
    EXPECT_EQ(witch->State(), S::Walk);
}

}  // namespace
