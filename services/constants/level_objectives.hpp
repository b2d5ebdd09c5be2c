/*
 * Holds the objective texts as compile-time arrays, one for each episode, with level n at index n
 * - 1. Episodes 0 to 5 own their texts; episodes 6 to 10 are put together from those by fixed
 * index, so they must be declared after them. An array takes its length from its list, and that
 * length is part of its type. Inserting or moving a text in episodes 2 to 5 can therefore also
 * change what a later episode says.
 */
#pragma once

#include <array>

// What the objective screen says about each career level; level 1 comes first.
namespace Constant::Levels {

// Three texts, so the valid indexes are 0 to 2. The elements are deduced as const char pointers to
// the literals.
inline constexpr std::array levelObjectivesEP0{
    "Gorwen's beauty regime is about to get a much needed upgrade!",
    "Tea time! Make sure Gorwen remembers this slice of cake.",
    "Gorwen loves her favourite chair. It is about to let her down.",
};

// Fourteen texts. No later episode borrows from this list, so its order matters to this episode
// alone. The first text holds a typographic apostrophe, which takes three bytes in UTF-8, so its
// byte length is more than its number of characters.
inline constexpr std::array levelObjectivesEP1{
    "The burglars are about to watch a movie they won’t forget.",
    "Someone has a sweet tooth. Give that cookie jar some bite!",
    "A slippery floor is the quickest way to show a robber out.",
    "Time to brush up! Swap the toothpaste for something fiery.",
    "A pinch of salt, a cup of soap: dinner is served.",
    "The robbers have an uninvited guest of their own. Bring cheese!",
    "No party is complete without a cake that goes off with a bang.",
    "They want to sit down? Make sure they stay seated.",
    "The doorbell could use a little more spark.",
    "Turn up the heat and smoke the robbers out of their beds.",
    "The bees have a new home, and the robbers are about to find it.",
    "A nice warm bath is a sticky business today.",
    "Lifting weights is harder when the labels lie.",
    "Eight legs, one remote control and a robber who hates spiders.",
};

// Thirteen texts, picked by index further down: 0 goes to episode 6, 1 and 2 to episode 10, and 3
// to 5 and 7 to 10 to episode 9. A text added at the end disturbs none of these.
inline constexpr std::array levelObjectivesEP2{
    "There is a full moon tonight. Give the robbers something to howl about!",
    "Wrap up a present that packs a punch.",
    "This turkey has no intention of staying for dinner.",
    "Blow the robbers away with a brand new hairstyle.",
    "A spoonful of something special makes for a very long nap.",
    "Eat your greens! Especially the prickly ones.",
    "Send the robbers' holiday off like a rocket.",
    "A mud mask does wonders for a guilty face.",
    "All that glitters is not gold. Some of it has an angry mother.",
    "Build a slingshot and take a shot at justice.",
    "One pizza with extra surprises, coming right up!",
    "Something in this house stinks, and it is about to get worse.",
    "Their getaway smoke bomb needs a new recipe.",
};

// Eleven texts; indexes 5 to 8 become levels 2 to 5 of episode 6. A comma left out between two
// literals would join them into one text and move the later ones down by one, and it would still
// compile.
inline constexpr std::array levelObjectivesEP3{
    "Leave the robbers a gem that will knock them off their feet.",
    "Nothing says 'well done' like a firecracker.",
    "A fresh towel, an itchy leaf and a robber in the shower.",
    "Concrete shoes are all the rage this season.",
    "There is some monkey business in the jewellery box.",
    "Checkmate! Let a ghost make the next move.",
    "The clown in the box is dying to meet the robbers.",
    "A doll, a sock and a lock of hair: put a spell on Dunsk.",
    "This liquorice will keep the robbers on the run.",
    "Loosen a nut and let the plumbing do the rest.",
    "Teach the robbers that some ropes are best left alone.",
};

// Ten texts; episode 7 opens with indexes 0 to 2, and episode 10 uses 3 and 4 as its levels 3 and
// 4.
inline constexpr std::array levelObjectivesEP4{
    "I guess Parvo and Dunsk will find out the hard way that all's flare in love and war!",
    "Two love letters, two envelopes. What could go wrong?",
    "Roses are red, and so is Parvo's face.",
    "The robbers are going sledding. Grease the runners!",
    "It is time these two lost their marbles.",
    "Special delivery by drone, straight to the top of the head.",
    "Freeze the remote and watch their plan go cold.",
    "Give the robbers a wake-up call they can feel.",
    "Swap the suitcase and let them run off with nothing.",
    "A little paint turns the master plan into a masterpiece.",
};

// Twelve texts. Episode 6 takes index 8, episode 7 index 10, episode 8 indexes 3 and 4, and
// episode 10 index 9.
inline constexpr std::array levelObjectivesEP5{
    "Change the channel on the robbers' quiet night in.",
    "The robbers are on a roll. Help it along with a skateboard.",
    "Honey and bird seed make a fine feathered coat.",
    "Take the robbers on a smacking underground adventure!",
    "Scare the heck outta the robbers with the magic wand!",
    "Hot, hotter, hottest: spice up the robbers' supper.",
    "Hoist the sail and send the robbers out to sea.",
    "Anyone for volleyball? This serve is a real cannonball.",
    "Drive the robbers batty with a new pet.",
    "Mend the fence so that the snow lands just right.",
    "A new perfume, fresh from the gutter, gift-wrapped with love.",
    "Snakes alive! Well, nearly.",
};

// The later episodes replay levels of the earlier ones.
inline constexpr std::array levelObjectivesEP6{levelObjectivesEP2[0], levelObjectivesEP3[5], levelObjectivesEP3[6],
                                               levelObjectivesEP3[7], levelObjectivesEP3[8], levelObjectivesEP5[8]};
// Level 4 leaves episode 4 for index 10 of episode 5, the perfume.
inline constexpr std::array levelObjectivesEP7{levelObjectivesEP4[0], levelObjectivesEP4[1], levelObjectivesEP4[2],
                                               levelObjectivesEP5[10]};
// Level 1 is the underground adventure and level 2 the magic wand. An index past the end of its
// source would not compile, as these are constant expressions.
inline constexpr std::array levelObjectivesEP8{levelObjectivesEP5[3], levelObjectivesEP5[4]};
// Index 6, the rocket, is passed over: level 3 is index 5, but level 4 is index 7, the mud mask.
inline constexpr std::array levelObjectivesEP9{levelObjectivesEP2[3], levelObjectivesEP2[4], levelObjectivesEP2[5],
                                               levelObjectivesEP2[7], levelObjectivesEP2[8], levelObjectivesEP2[9],
                                               levelObjectivesEP2[10]};
// Draws on three episodes: level 1 is the present that packs a punch, level 5 the fence and the
// snow.
inline constexpr std::array levelObjectivesEP10{levelObjectivesEP2[1], levelObjectivesEP2[2], levelObjectivesEP4[3],
                                                levelObjectivesEP4[4], levelObjectivesEP5[9]};

}  // namespace Constant::Levels
