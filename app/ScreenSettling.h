#pragma once
// Whether the screen is still coming to rest: a screen fader at work (a screen change fades in
// over a second) or a typed title still being typed out. The screenshot's --until waits for it,
// and so do the bot's fingers on the end screens, so the shot of a screen always comes before
// the bot taps it away, however slowly frames come.
bool screenSettling();
