#pragma once
// The game's models: rigs of built-in shapes with their materials, and the transform curves
// that move their parts. Every template that shows a soldier, vehicle, gun or animal takes its
// parts from here, so one file says what each thing looks like.
#include <string>
#include <vector>

#include "Json.h"

namespace gen::models {

// A shape: a built-in mesh placed, turned and sized in its parent, with its material.
Obj shape(const std::string& name, const std::string& mesh, const V3& at, const V3& size,
          const Object& material, const V3& turn = {});

// A dark patch on the ground under a character or vehicle, `width` by `length` metres.
Obj blobShadow(float width, float length);
// Puts a model and every part under it on one layer.
void setLayer(Object& o, int layer);

// The enemy soldier of a model ("1".."3": the uniform) and firing type ("1".."5": the kit).
// `soldierBody` is the root's "Model" child (its origin at the hips; hips, torso with the drawn
// head "Torso/HeadModel", arms, legs); `soldierHeadgear` the faces and helmet drawn there (in a
// sphere of 0.34 m); `soldierGun` the gun in his hands, pointing along +Z from the rifle's grip.
// `soldierHeads` (under HeadModel) and `soldierKits` (under Torso) are the alternatives one of
// each of which a soldier wears.
Obj soldierBody(const std::string& model, const std::string& type);
// The model of the player's own side: their uniform, no enemy's.
inline const char* const kOwnSide = "Own";
std::vector<Obj> soldierHeadgear(const std::string& model, const std::string& type);
const std::vector<std::string>& soldierHeads();
const std::vector<std::string>& soldierKits();
Obj soldierGun(const std::string& type);
// Where the soldier's head and gun sit at rest (root space), as the templates place them.
V3 soldierHeadAt();
V3 soldierGunAt();

// The transform curves of a soldier's animator state clip ("idle", "walk", "run", "crouch",
// "fire", "hit", "reload", "roll", "attack", "die", "throw", "dying", "limp", and "aim" and
// "aimfire": the rifle shouldered, and its kick there), `length` seconds
// long. Every clip keys every joint, so a state never keeps a limb where the last one left it;
// only "limp" (the dead body falling loose) keys the limbs alone.
Object soldierCurves(const std::string& clip, float length);
// The same for a soldier of the player's side, who has no head hit zone of his own: his drawn
// head rides on the torso.
Object ownSoldierCurves(const std::string& clip, float length);
// One key of a clip held still (the model showcase shows each state's telling pose).
Object soldierPose(const std::string& clip, int keyIndex);

// Vehicles: the parts under the root of each, and the parts that turn with the tank's gun
// mount (drawn under its yaw-only frame).
std::vector<Obj> tankBody(const Object& paint);
std::vector<Obj> tankTurret(const Object& paint);
std::vector<Obj> armouredCarBody(const Object& paint);
Obj armouredCarGun();
std::vector<Obj> helicopterBody(const Object& paint);
// The helicopter's looping rotor spin (an Animation on the root, playing by itself).
Object rotorSpin();
// The gun turret under its nose (drawn in its gun mount).
Obj chinGun();
// The player's mounted machine gun in its swivel's frame, seen from behind and above by its
// gunner: spade grips with his hands on them, receiver, jacketed barrel ending at `muzzle`,
// the ammunition box, and the rocket pod beside it with its tube mouths at `pod`.
std::vector<Obj> mountedMachineGun(const V3& muzzle, const V3& pod);
std::vector<Obj> emplacementBody();
Obj emplacementGun();

// The player's view models: the gun of each catalogue kind ("Model", muzzle toward +Z from the
// grip) and the hands on it ("Grip"). `dressViewModel` puts both into a built view model on
// `layer` and gives its behaviours' clips (fire, reload, ready, hide, swings, the bow's draw)
// the curves that move them; parts the gun's code shows and hides keep their own shapes.
Obj viewGun(int gunId);
Obj viewHands(int gunId);
void dressViewModel(int gunId, int layer, Object& gun);
// At the hip the gun in hand is turned this far in toward the crosshair (degrees about the
// eye's up), so the eye sees its side and its length and not only its back; aimed, its root
// turns back by as much, so it lies along the look.
constexpr float kHeldYaw = -9;
// Where an aimed gun's grip sits in the eye's frame: its sights just under the look, seen a
// little from above, its hands low in the view.
V3 viewAimAt(int gunId);
// The bow's nocked arrow in its gun's root frame (straight, not turned in): the nock, drawn
// back to the hand below the eye, and the head ahead of the riser, near the look.
V3 viewBowNock();
V3 viewBowHead();

// The effects' looks laid over the template written at resource `path` (Effects.cpp): the
// explosion's flash, fire, smoke and debris; each surface's chips, sparks, splash or blood and
// its mark; tracers behind rounds; the rocket's fiery trail and smoke; a burning vehicle's
// flames; brass cases. Other templates are left as they are.
void dressEffect(const std::string& path, Object& t);
// "Weapons/AirStrikeBlast": the bombs of an air strike bursting on one enemy.
Object airStrikeBlast();

// An animal's build, in its root's space (feet at y 0, facing +Z): the trunk's size and height,
// the legs' length and the hips' places (x and z either side), the neck's joint at the trunk's
// front, its length and the pitch it carries the head at (degrees, + nose down), the head's size.
struct AnimalRig {
    V3 body;
    float legLength = 0, trunkY = 0, legX = 0, legZ = 0;
    V3 neckAt;
    float neckLength = 0, neckPitch = 0, head = 0;
};
// The neck's pitch when grazing: near upright down.
constexpr float kGrazePitch = 75;
struct PartPose {
    V3 at, turn;  // place and Euler angles in the root
};
// The head's pitch with the neck at `pitch`: it follows the neck's, less of it.
float animalHeadPitch(const AnimalRig& rig, float neckPitch);
// The neck joint and the head at the neck's end at `pitch`, standing.
PartPose animalNeck(const AnimalRig& rig, float pitch);
PartPose animalHead(const AnimalRig& rig, float pitch);
// An animal's animator clips given the curves that move its parts: a stride in the walk and the
// run (legs swinging from the hips, diagonal pairs together), the neck down to graze, butting,
// flinching, and the fall onto its side as it dies, legs stiff.
void dressAnimalAnimator(Object& controller, const AnimalRig& rig);

// The props' looks (PropModels.cpp), drawn over their own shapes and never colliding:
// `barrelParts` in the barrel's drum frame (rims, ribs, a hazard band, the bung), `crateParts`
// in the crate's unit cube (edge boards and braces), `lampFitting` on a lamp post round its
// glass head at `headHeight` (base, collar, cage, hood: dark when the glass is gone),
// `ladderRails` beside a ladder's rungs, `doorPanelParts` on a sliding door's panel (rails,
// braces, handles, rollers) and `doorFrame` round its doorway, `firePitParts` (stones, ash,
// logs, embers) and `fuelTankParts` in a fuel tank's drum frame (dome, hatch, rings, pipe,
// valve, a warning sign).
std::vector<Obj> barrelParts();
std::vector<Obj> crateParts();
std::vector<Obj> lampFitting(float headHeight);
std::vector<Obj> ladderRails(float length);
std::vector<Obj> doorPanelParts();
std::vector<Obj> doorFrame();
std::vector<Obj> firePitParts();
std::vector<Obj> fuelTankParts();
// A wall of sandbags filling a box of `size` (in the box's unit frame): staggered rows of
// squashed bags two deep, in two shades of `mat`'s colour.
std::vector<Obj> sandbagWall(const V3& size, const Object& mat);

// The environment scene's solids textured by their surface (Surfaces.cpp): concrete, metal and
// wood by their tags, crates as crates, the ground with `groundTexture`, each tiled to its size.
void dressSurfaces(Object& scene, const std::string& groundTexture);

}  // namespace gen::models
