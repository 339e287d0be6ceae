#pragma once

namespace zent {

// The texts of the handshake with which the controller and the tool recognise each other.

// The five letters the tool answers the controller's "at+gmm" with; the controller confirms with
// "$" and the same letters.
inline constexpr char IdentificationReply[] = "PZENT";
// The controller's confirmation text.
inline constexpr char ConfirmationText[] = "$PZENT";
// What the controller sends to ask who is on the line.
inline constexpr char ModemModelQuery[] = "at+gmm";

}  // namespace zent
