#pragma once
#include <string_view>

namespace engine {

struct ClassData;
class GameObject;

// Names called by string are checked when the call is made, not only when it comes due. With the
// check on, an invoke or invokeRepeating of a name the behaviour's class does not bind, and a
// message (sendMessage and its kin) whose name no class binds at all, are logged as errors at
// once. A message that some class binds but nothing on its way does is dropped as always: many
// go to objects that may or may not take them. Test programs switch the check on
// (tests/support/NameCheckOn.cpp); the game leaves it off, and an unbound invoke still warns
// when it comes due either way.
namespace NameCheck {

void setEnabled(bool on);
bool enabled();

// A message sent for whoever may bind it, though no class does yet: not an error.
void allowUnbound(std::string_view method);

// Whether the class binds `method`, with or without an argument.
bool binds(const ClassData& data, std::string_view method);
// Whether a component on `go` (with `subtree`, on it or below, active or not) binds `method`.
bool boundOn(const GameObject& go, std::string_view method, bool subtree);
// Whether `method` may be sent at all: some registered class binds it, or it is allowed unbound.
bool known(std::string_view method);

}  // namespace NameCheck
}  // namespace engine
