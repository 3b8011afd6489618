#include "tests/support/LevelPlans.h"

#include "game/entities/eGameEntityTypes.h"

namespace TestSupport {

namespace Types = Game::GAME_ENT_TYPES;

PlaythroughBot::Plan LevelPlan(int level_number) {
    PlaythroughBot::Plan plan;
    // The witches' wood: each witch is slashed out of her guard, then held until she shrinks away; the
    // third is grabbed again and again instead, since her every opening counts and holding on barely hurts her.
    if (level_number == 5) {
        plan.hold_kinds = {Types::WITCH_ENEMY, Types::WITCH_ENEMY2, Types::WITCH_ENEMY3};
        plan.regrab_kinds = {Types::WITCH_ENEMY3};
    }
    // The quarry: a drag enemy dies only smashed into another, so each is grabbed and carried into the next.
    if (level_number == 6) plan.throw_kinds = {Types::DRAG_ENEMY};
    // The long night: the first witch on the green is slashed out of her guard and held; the third, rising in
    // the orchard, is grabbed again and again.
    if (level_number == 9) {
        plan.hold_kinds = {Types::WITCH_ENEMY, Types::WITCH_ENEMY3};
        plan.regrab_kinds = {Types::WITCH_ENEMY3};
    }
    // The boss's stronghold: the kid stops out of the hammers' reach and fights the boss; a witch it summoned is held
    // when she stands in the way on.
    if (level_number == 10) {
        plan.fights_boss = true;
        plan.hold_kinds = {Types::WITCH_ENEMY};
    }
    return plan;
}

}  // namespace TestSupport
