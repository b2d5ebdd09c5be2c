/*
 * Gives names to the integers that drive the robbers' animators and to the props in their hands.
 * Each ENUM is a separate scope, so a name may occur in two lists with different numbers: counted
 * from zero, DumbellInRightHand is 4 for both robbers, but LoveLetter is 26 in Parvo's list and 19
 * in Dunsk's. A prop number therefore has meaning only together with the robber it belongs to. The
 * body states are one shared list for both robbers, and a suffix in the name marks the states made
 * for one of them. The face has its own integer, so a face can be combined with any body state.
 */
#pragma once

#include "engine/game.hpp"

// The robbers' animator vocabulary. Level data stores these as numbers: only ever add at the end.

// The animator integer "State".
// clang-format off
ENUM(Enemy_States,
    Idle, Walk, Run, Work, Attack, Sit, LookAround, SitAndWatchTV, SitAndReadBook, Yawn, StandAndTalkAboutMovie,
    SitInLoop, WatchPortrait, GangnumDance, SnakeDance, HeadSpinDance, DoExercise, Drinking,
    HappyToSeeCar_Parvo, ListeningToBossAboutCar_Dunsk, ScoldingDunskToTurnOnTheSwitch_Parvo,
    PuzzledToSeeSwitchOff_Dunsk, SearchingChest, SetHair, RelaxingOnPoolChair, SearchingCabnet, EatingFood,
    SearchingFridge, ApplyingPerfume, TakingBath, JumpingOnTrampoline, ReadingBookSitting,
    ScaredByHorrorMovie_Dunsk, ScaredByHorrorMovie_Parvo, OilSplatterOnFace_Parvo, SitInCarAndStart_Dunsk,
    SitAndSleepOnChair, StandAndTalkAboutNewpaper, StandAndOrderAboutNewpaper, SitAndEatLegPiece,
    StandAndListenToBoss, BringStupidThings, ScoldAroundStupidThings, ShowJewellaryBox_Dunsk, RatOnHead_Parvo,
    ParvoWatchingSafeOnTv, DunskReadingRobberyBook, ParvoElectricuted, DunskElectricuted,
    ListeningToBossAboutOreoCookies, HandDetectionOnChin, ShowJewellaryBoxDetect_Dunsk,
    EatingOreoCookiesAndSpit, BringOreoCookies, WatchingTVGeneric, BringOreoCookies_Detect,
    BringOreoCookies_Fail, EatingOreoCookiesAndDrinkMilk, PlanningForBirthday_Dunsk, ApplyFoamSpray,
    CelebratingBirthdayAndFireCaughtOnHead_Dunsk, CelebratingBirthdayAndFireCaughtOnHead_Parvo,
    PlanningForBirthday_Parvo, RunningAfterFire_Parvo, DipHeadInTub_Parvo,
    CelebratingBirthdayAndFireOnHeadFail_Parvo, RunningAfterFireFail_Parvo, DipHeadInTubFail_Parvo,
    TakeOutHeadFromPool, FootStuckInTrap, TalkAboutAntiqueClock_Parvo, TalkAboutAntiqueClock_Dunsk,
    FallWhileStealingClock_Parvo, FallWhileStealingClock_Dunsk, SuccessfullyStealingClock_Parvo,
    SuccessfullyStealingClock_Dunsk, TalkingBesidesFireplace_Parvo, TalkingBesidesFireplace_Dunsk,
    BraggingAboutHimself_Parvo, PickingUpCoinNearFireplace_Dunsk, GoingInsideTheFireplace_Parvo,
    GoingInsideTheFireplace_Dunsk, FireplaceLevelSuccess_Parvo, FireplaceLevelSuccess_Dunsk,
    FireplaceLevelFlying_Dunsk, FireplaceLevelFlying_Parvo, FreezeRobbersTalking_Parvo,
    FreezeRobbersTalking_Dunsk, PoolPartyTalking_Parvo, PoolPartyTalking_Dunsk, PoolPartyEndSuccess_Parvo,
    PoolPartyEndSuccess_Dunsk, FreezeRobbersEndSuccess_Parvo, FreezeRobbersEndSuccess_Dunsk,
    CrystalBallStart_Parvo, CrystalBallStart_Dunsk, LogLevelStart_Parvo, LogLevelStart_Dunsk,
    HalloweenLevelStart_Parvo, HalloweenLevelStart_Dunsk, GluedToCeilingLevelStart_Parvo,
    GluedToCeilingLevelStart_Dunsk, JackLevelStart_Parvo, JackLevelStart_Dunsk, ChritmasLevelStart_Parvo,
    ChristmasLevelStart_Dunsk, TakingBathLoop, WatchingBike_Dunsk, ThrownOutOfWindow_Parvo);
// clang-format on

// The animator integer "FaceState".
ENUM(Enemy_Face_States, IdleFace, AngryFace, HappyFace, ScaredFace, ShockedFace, PainFace, LowHitOnFace, Sleep);
// The animator integer "HoldItemTwoHandsState".
ENUM(Enemy_Hold_Item_WithTwoHands, OneItem, TwoItems);
// The position in the list is the number: MainLayer is 0, OneArmLayer 1, TwoArmLayer 2, FaceLayer
// 3 and LeftArmLayer 4. A name put in the middle would shift the ones after it: a new entry before
// FaceLayer would turn 3 into 4, and code that uses the name would then reach a different layer
// than before. Unlike the states and the props, these are not values of an animator integer.
ENUM(AnimationLayerNames, MainLayer, OneArmLayer, TwoArmLayer, FaceLayer, LeftArmLayer);

// The props in each robber's hands, by their index in the robber's prop list.
// clang-format off
ENUM(EnemyHoldingItems_Parvo,
    tv_remote, LegPieceInLeftHand, LegPieceInRightHand, Popcorn, DumbellInRightHand, DumbellInLeftHand, Glass,
    Perfume, StarsOnHead, CurrentInBody, OreoCookies, GlassOfMilk, FireLighter, Sweating, SweatingHard,
    WerewolfRemote, WhiteFrizz, HoneyCoat, FeatherCoat, PeckingBirds, BlackEye, BeetJuiceFace, JarLid, SootFace,
    GlowingHair, HairOnFire, LoveLetter, GluedChair);
// clang-format on
// clang-format off
ENUM(EnemyHoldingItems_Dunsk,
    stupidThings, chestOpenWithRat, BookForSafe, BoxForDetect, DumbellInRightHand, DumbellInLeftHand, Glass,
    Perfume, CurrentInBody, Tray, GlassOfMilk, TrayForDetect, GlassOfMilkForDetect, TrayForFail,
    GlassOfMilkForFail, FoamSpray, MobilePhone, Strawberry, Towel, LoveLetter);
// clang-format on
