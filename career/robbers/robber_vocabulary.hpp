/*
 * Gives names to the integers that select robber views, animation layers, faces, held props, body
 * states and tasks. Apart from the camera numbers, fixed at 1 and 2, each value is its position
 * counted from zero, so inserting or removing a name renumbers every name after it. Task names
 * also matter as text: the task manager makes the chosen name the last part of a resource path, so
 * a renamed entry finds its template only if that is renamed too. Uneven spellings such as
 * Procupine_Parvo1 are therefore part of the key. TaskName::None, the zero, stands for no linked
 * task.
 */
#pragma once

#include "engine/game.hpp"

// What the robbers' animators, task templates and level data say in numbers. The numbers are stored in level and task
// content: only ever add at the end.

// Identifies a robber's picture-in-picture view: the robber's index plus one.
ENUM(SecondaryCameraOfRobber, Parvo = 1, Dunsk = 2);

// The animator's layers, by index.
ENUM(AnimationLayerNames, MainLayer, OneArmLayer, TwoArmLayer, FaceLayer, LeftArmLayer);

// Faces have a numbering of their own, from IdleFace at 0 to Sleep at 7, and it does not line up
// with Enemy_States: the number 7 is Sleep here but SitAndWatchTV there, and 4 is ShockedFace here
// but Attack there. A bare integer therefore means nothing until it is known which of the two
// enums it belongs to. A face squeezed in after HappyFace would take the number 3, and content
// that stored 3 for ScaredFace would show the new face instead, with the later ones each off by
// one. A value-initialised variable holds IdleFace.
ENUM(Enemy_Face_States, IdleFace, AngryFace, HappyFace, ScaredFace, ShockedFace, PainFace, LowHitOnFace, Sleep);

// The number is one less than the count in the name: OneItem is 0 and TwoItems is 1. A count of
// items must not be cast to this type, since a count of 1 would read as TwoItems and a count of 2
// matches no name. The arm layers above do follow the count, OneArmLayer being 1 and TwoArmLayer
// 2, because MainLayer takes the zero; so neither enum can stand in for the other. There is no
// value for empty hands either: a value-initialised variable already says OneItem.
ENUM(Enemy_Hold_Item_WithTwoHands, OneItem, TwoItems);

// Indexes into a robber's list of props in hand, one list for each robber.
ENUM(EnemyHoldingItems_Parvo, tv_remote, LegPieceInLeftHand, LegPieceInRightHand, Popcorn, DumbellInRightHand,
     DumbellInLeftHand, Glass, Perfume, StarsOnHead, CurrentInBody, OreoCookies, GlassOfMilk, FireLighter, Sweating);
// The same prop can sit at a different index for each robber, so an index is only good with the
// list of the robber it was written for. Entries 4 to 7, from DumbellInRightHand to Perfume,
// happen to agree in both enums, but CurrentInBody is 9 for Parvo and 8 here, and GlassOfMilk is
// 11 for Parvo and 10 here. Index 8 taken from this enum would pick StarsOnHead in Parvo's list.
// The lengths differ as well: a list that covers all the names needs 14 entries for Parvo and 18
// for Dunsk, and their order has to follow the enum.
ENUM(EnemyHoldingItems_Dunsk, stupidThings, chestOpenWithRat, BookForSafe, BoxForDetect, DumbellInRightHand,
     DumbellInLeftHand, Glass, Perfume, CurrentInBody, Tray, GlassOfMilk, TrayForDetect, GlassOfMilkForDetect,
     TrayForFail, GlassOfMilkForFail, FoamSpray, MobilePhone, Strawberry);

// clang-format off
ENUM(Enemy_States,
    Idle, Walk, Run, Work, Attack, Sit, LookAround, SitAndWatchTV, SitAndReadBook, Yawn, StandAndTalkAboutMovie,
    SitInLoop, WatchPortrait, GangnumDance, SnakeDance, HeadSpinDance, DoExercise, Drinking, HappyToSeeCar_Parvo,
    ListeningToBossAboutCar_Dunsk, ScoldingDunskToTurnOnTheSwitch_Parvo, PuzzledToSeeSwitchOff_Dunsk, SearchingChest,
    SetHair, RelaxingOnPoolChair, SearchingCabnet, EatingFood, SearchingFridge, ApplyingPerfume, TakingBath,
    JumpingOnTrampoline, ReadingBookSitting, ScaredByHorrorMovie_Dunsk, ScaredByHorrorMovie_Parvo,
    OilSplatterOnFace_Parvo, SitInCarAndStart_Dunsk, SitAndSleepOnChair, StandAndTalkAboutNewpaper,
    StandAndOrderAboutNewpaper, SitAndEatLegPiece, StandAndListenToBoss, BringStupidThings, ScoldAroundStupidThings,
    ShowJewellaryBox_Dunsk, RatOnHead_Parvo, ParvoWatchingSafeOnTv, DunskReadingRobberyBook, ParvoElectricuted,
    DunskElectricuted, ListeningToBossAboutOreoCookies, HandDetectionOnChin, ShowJewellaryBoxDetect_Dunsk,
    EatingOreoCookiesAndSpit, BringOreoCookies, WatchingTVGeneric, BringOreoCookies_Detect, BringOreoCookies_Fail,
    EatingOreoCookiesAndDrinkMilk, PlanningForBirthday_Dunsk, ApplyFoamSpray,
    CelebratingBirthdayAndFireCaughtOnHead_Dunsk, CelebratingBirthdayAndFireCaughtOnHead_Parvo,
    PlanningForBirthday_Parvo, RunningAfterFire_Parvo, DipHeadInTub_Parvo,
    CelebratingBirthdayAndFireOnHeadFail_Parvo, RunningAfterFireFail_Parvo, DipHeadInTubFail_Parvo,
    TakeOutHeadFromPool, FootStuckInTrap, TalkAboutAntiqueClock_Parvo, TalkAboutAntiqueClock_Dunsk,
    FallWhileStealingClock_Parvo, FallWhileStealingClock_Dunsk, SuccessfullyStealingClock_Parvo,
    SuccessfullyStealingClock_Dunsk, TalkingBesidesFireplace_Parvo, TalkingBesidesFireplace_Dunsk,
    BraggingAboutHimself_Parvo, PickingUpCoinNearFireplace_Dunsk, GoingInsideTheFireplace_Parvo,
    GoingInsideTheFireplace_Dunsk, FireplaceLevelSuccess_Parvo, FireplaceLevelSuccess_Dunsk,
    FireplaceLevelFlying_Dunsk, FireplaceLevelFlying_Parvo, FreezeRobbersTalking_Parvo, FreezeRobbersTalking_Dunsk,
    PoolPartyTalking_Parvo, PoolPartyTalking_Dunsk, PoolPartyEndSuccess_Parvo, PoolPartyEndSuccess_Dunsk,
    FreezeRobbersEndSuccess_Parvo, FreezeRobbersEndSuccess_Dunsk, CrystalBallStart_Parvo, CrystalBallStart_Dunsk,
    LogLevelStart_Parvo, LogLevelStart_Dunsk, HalloweenLevelStart_Parvo, HalloweenLevelStart_Dunsk,
    GluedToCeilingLevelStart_Parvo, GluedToCeilingLevelStart_Dunsk, JackLevelStart_Parvo, JackLevelStart_Dunsk,
    ChritmasLevelStart_Parvo, ChristmasLevelStart_Dunsk, TakingBathLoop, WatchingBike_Dunsk);

// The names are those of the task templates, "Tasks/<Robber>/<TaskName>".
ENUM(TaskName,
    None, SitAndWatchTV1, SitAndWatchTV2, SitAndWatchTV3, SearchingChest1, SearchingChest2, SearchingChest3,
    SearchingChest4, SearchingChest5, WatchPortrait1, WatchPortrait2, SitAndReadBook1, SitAndReadBook2,
    SitAndReadBook3, SetHair1, SetHair2, SearchCabnets1, SearchCabnets2, SearchCabnets3, SearchCabnets4,
    SearchCabnets5, SitOnSofa1, SitOnSofa2, SitOnSofa3, SitOnSofa4, SitOnSofa5, GrabItemOnGround, GangnumDance,
    SnakeDance, HeadSpinDance, WatchingTVEatingPopCorn, EatingFood1, EatingFood2, EatingFood3, EatingFood4,
    SearchingInFridge, DoingExercise1, DoingExercise2, SitOnChairAndSleep1, SitOnChairAndSleep2, SitOnChairAndSleep3,
    ApplyingPerfume1, ApplyingPerfume2, ApplyingPerfume3, TakingBath1, TakingBath2, DrinkingJuice1, DrinkingJuice2,
    DrinkingJuice3, RelaxingOnPoolChair1, RelaxingOnPoolChair2, Yawn, JumpingOnTrampoline, StandAndTalkAboutMovie1,
    StandAndTalkAboutMovie2, SitInLoop1, HappyToSeeCar_Parvo1, HappyToSeeCar_Parvo2, ListeningToBossAboutCar_Dunsk1,
    ListeningToBossAboutCar_Dunsk2, ScoldingDunskToTurnOnTheSwitch_Parvo1, ScoldingDunskToTurnOnTheSwitch_Parvo2,
    PuzzledToSeeSwitchOff_Dunsk1, PuzzledToSeeSwitchOff_Dunsk2, ReadingBookSitting1, ReadingBookSitting2,
    ReadingBookSitting3, WatchingHorrorMovie1, WatchingHorrorMovie2, AntiqueClock_Parvo1, EatingLegPiece1,
    ListeningToBossWhileBossEating1, ParvoScoldDunsk_1, ParvoScoldDunsk_2, BringStupidThing_1, BringStupidThing_2,
    ParvoWatchingSafeOnTv_1, ParvoWatchingSafeOnTv_2, DunskReadingRobberyBook_1, DunskReadingRobberyBook_2,
    EatingLegPiece2, ListeningToBossAboutOreoCookies_Dunsk1, ListeningToBossAboutOreoCookies_Dunsk2,
    PlanningForBirthday1, PlanningForBirthday2, PlanningForBirthday_Parvo1, PlanningForBirthday_Parvo2,
    AntiqueClock_Parvo2, AntiqueClock_Dunsk1, AntiqueClock_Dunsk2, Fireplace_Parvo1, Fireplace_Parvo2,
    Fireplace_Dunsk1, Fireplace_Dunsk2, FreezeTheRobbers_Parvo1, FreezeTheRobbers_Parvo2, FreezeTheRobbers_Dunsk1,
    FreezeTheRobbers_Dunsk2, PoolParty_Parvo1, PoolParty_Parvo2, PoolParty_Dunsk1, PoolParty_Dunsk2,
    PoolParty_DunskDummy, CrystalBall_Parvo1, CrystalBall_Parvo2, CrystalBall_Dunsk1, CrystalBall_Dunsk2,
    LogLevel_Parvo1, LogLevel_Parvo2, LogLevel_Dunsk1, LogLevel_Dunsk2, Bubbles_Parvo1, Bubbles_Parvo2,
    Bubbles_Dunsk1, Bubbles_Dunsk2, Exercise_Parvo1, Exercise_Parvo2, Exercise_Dunsk1, Exercise_Dunsk2,
    Halloween_Parvo1, Halloween_Parvo2, Halloween_Dunsk1, Halloween_Dunsk2, Helmet_Parvo1, Helmet_Parvo2,
    Helmet_Dunsk1, Helmet_Dunsk2, Jack_Parvo1, Jack_Parvo2, Jack_Dunsk1, Jack_Dunsk2, TurkeyLevel_Parvo1,
    TurkeyLevel_Dunsk1, TurkeyLevel_Parvo2, TurkeyLevel_Dunsk2, Procupine_Parvo1, Procupine_Parvo2, Procupine_Dunsk1,
    Procupine_Dunsk2, FireWorks_Parvo1, FireWorks_Parvo2, FireWorks_Dunsk1, FireWorks_Dunsk2, Valentine_Parvo1,
    Valentine_Parvo2, Valentine_Dunsk1, Valentine_Dunsk2, Snooker_Parvo1, Snooker_Parvo2, Snooker_Dunsk1,
    Snooker_Dunsk2, Yawn2, WatchPortrait3, TakingBath3, Easter_Parvo1, Easter_Parvo2, Easter_Dunsk1, Easter_Dunsk2,
    AprilFool_Parvo1, AprilFool_Parvo2, AprilFool_Dunsk1, AprilFool_Dunsk2, Knob_Parvo1, Knob_Parvo2, Knob_Dunsk1,
    Knob_Dunsk2, Pizza_Parvo1, Pizza_Parvo2, Pizza_Dunsk1, Pizza_Dunsk2, SmokeBomb_Parvo1, SmokeBomb_Parvo2,
    SmokeBomb_Dunsk1, SmokeBomb_Dunsk2, WashingMachine_Parvo1, WashingMachine_Parvo2, WashingMachine_Dunsk1,
    WashingMachine_Dunsk2, Cigare_Parvo1, Cigare_Parvo2, Cigare_Dunsk1, Cigare_Dunsk2, PoisonIvy_Parvo1,
    PoisonIvy_Parvo2, PoisonIvy_Dunsk1, PoisonIvy_Dunsk2, TakingBathLoop, Monkey_Parvo1, Monkey_Parvo2,
    Monkey_Dunsk1, Monkey_Dunsk2, Concrete_Parvo, Concrete_Dunsk, Ghost_Parvo1, Ghost_Parvo2, Ghost_Dunsk1,
    Ghost_Dunsk2, Circus_Parvo, Circus_Dunsk, LovePotion_Dunsk, LovePotion_Parvo, WatchingBike_Dunsk,
    MotorCycle_Parvo, MotorCycle_Dunsk, ChristmasGift_Parvo, ChristmasGift_Dunsk, ChristmasDate_Parvo,
    ChristmasDate_Dunsk, ExplosiveDisplay_Parvo, ExplosiveDisplay_Dunsk, LightUpRobber_Parvo, LightUpRobber_Dunsk,
    CementLevel_Parvo, CementLevel_Dunsk, DroneLevel_Parvo, DroneLevel_Dunsk, TreasureLevel_Parvo,
    TreasureLevel_Dunsk, SnoozOclockLevel_Parvo, SnoozOclockLevel_Dunsk, GemMakingLevel_Parvo, GemMakingLevel_Dunsk,
    EasterMagic_Parvo, EasterMagic_Dunsk, EasterUnderground_Parvo, EasterUnderground_Dunsk, GrillLevel_Parvo,
    GrillLevel_Dunsk, HotDog_Parvo, HotDog_Dunsk, BirdLevel_Parvo, BirdLevel_Dunsk, Carnival_Dunsk, Carnival_Parvo,
    VolleyBall_Dunsk, VolleyBall_Parvo, Halloween2022_Parvo, Halloween2022_Dunsk, RideABike_Parvo, RideABike_Dunsk,
    ChristmasSnowBallLevel_Parvo, ChristmasSnowBallLevel_Dunsk, WinterLevel_HotTub_Dunsk, WinterLevelHotTub_Parvo,
    Valentine2023_Parvo, Valentine2023_Dunsk, FootBall2023_Parvo, FootBall2023_Dunsk, TeddyBear2023_Parvo,
    TeddyBear2023_Dunsk, Halloween2023_Parvo, Halloween2023_Dunsk, JumpingOnTrampolineInfinite, ComeToMainGate);
// clang-format on
