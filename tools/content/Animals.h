#pragma once
// The animals of the hunting and flock stages: prize stags, boars that charge the player,
// sheep to keep safe and the wolves that prey on them. Each is a whole object placed under its
// stage's organiser, so it wakes with that stage only.
#include <string>

#include "Json.h"
#include "Models.h"

namespace gen {

enum class AnimalKind { Stag, Boar, Sheep, Wolf };

// `path` is the object's own path in the scene (its hit zones point back at it); it first walks
// to `firstTarget`.
Object animalObject(AnimalKind kind, const std::string& name, const std::string& path, const V3& at,
                    const V3& firstTarget);
// The animator each kind drives ("Animators/<name>"): "Walk", "Run", "Attack", "Eat", "Die",
// "Hit". Its clips' curves fit that kind's build, so each has its own.
Object animalAnimator(AnimalKind kind);
// The kind's name ("Stag", ...) and the measures its parts and curves are built from.
const char* animalName(AnimalKind kind);
models::AnimalRig animalRig(AnimalKind kind);

}  // namespace gen
