#include "career/robbers/identity.hpp"

COMPONENT(NeighborIndexHandler, Component, FIELDS(neighborIndex));
