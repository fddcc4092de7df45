#pragma once
// The animals of the hunting and flock stages: prize stags, boars that charge the player,
// sheep to keep safe and the wolves that prey on them. Each is a whole object placed under its
// stage's organiser, so it wakes with that stage only.
#include <string>

#include "Json.h"

namespace gen {

enum class AnimalKind { Stag, Boar, Sheep, Wolf };

// `path` is the object's own path in the scene (its hit zones point back at it); it first walks
// to `firstTarget`.
Object animalObject(AnimalKind kind, const std::string& name, const std::string& path, const V3& at,
                    const V3& firstTarget);
// The animator every animal drives: "Walk", "Run", "Attack", "Eat", "Die", "Hit".
Object animalAnimator();

}  // namespace gen
