/*
 * Registers the marker of a character's model with its two fields.
 */
#include "party/characters/model_info.hpp"

COMPONENT(ModelInfo, Component, FIELDS(isAdult, characterName));
