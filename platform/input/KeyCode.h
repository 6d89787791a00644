#pragma once
// Keyboard keys the game and the window layer agree on. Escape is the device back key.

namespace platform {

enum class KeyCode {
  None,
  Escape,
  Space,
  Return,
  Backspace,
  Tab,
  Delete,
  Left,
  Right,
  Up,
  Down,
  LeftShift,
  RightShift,
  LeftControl,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  PageUp,
  PageDown,
  F1,
  F12,
  F3,
  Count  // number of key codes, not a key
};

}  // namespace platform
