#pragma once
#include <string>
#include <string_view>

#include "engine/core/FieldIO.h"

namespace engine {

// Keyboard keys. Printable keys use their (lower-case) character; the others follow from 256.
enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Quote = '\'',
    Comma = ',',
    Minus = '-',
    Period = '.',
    Slash = '/',
    Alpha0 = '0',
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Semicolon = ';',
    Equals = '=',
    LeftBracket = '[',
    Backslash = '\\',
    RightBracket = ']',
    BackQuote = '`',
    A = 'a',
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    UpArrow = 256,
    DownArrow,
    RightArrow,
    LeftArrow,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    Last
};

// "Escape", "BackQuote", "F", "LeftAlt", "Alpha1", ... None for an unknown name.
KeyCode keyCodeFromName(std::string_view name);
std::string keyName(KeyCode key);

// Keys in data files are written by name ("BackQuote") or by number.
template <>
struct FieldIO<KeyCode> {
    static void read(const Json& j, KeyCode& out, LoadContext& ctx);
};

}  // namespace engine
